// Module53's pick window: the current entry in a panel at the top (its
// card, description, stat and the amount still needed, a select-all toggle
// and the confirm button) above a list of up to six other entries, each
// with a tick box. A confirm posts the pick request with the ticked ids and
// lets every ticked entry's model fly to the current entry's card; the
// server's hand-over done takes them out of the list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class JsonValue;
class LoadParam;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module53ModelCell;
class Module53PickCell;

// The entry's description, stat and remaining texts as the panel and the
// cells show them (kind configuration of table 4).
struct Module53PickTexts {
    static std::string Description(const net::Msg1031& e);
    static std::string Stat(const net::Msg1031& e);
    // Empty at or above the top level (the count of the kind's level list).
    static std::string Remaining(const net::Msg1031& e);
};

class Module53PickPanel : public engine::MonoBehaviour {
public:
    engine::Handle<Module53ModelCell> card;
    engine::Handle<uikit::UILabel> descriptionLabel, statLabel, remainLabel;
    engine::Handle<ui::GroupedToggle> selectAll;
    engine::Handle<ui::SpriteButton> button;
    std::shared_ptr<Module53Selection> data;
    bool built = false;

    void SetData(const std::shared_ptr<Module53Selection>& holder);
    void Build();
    void RefreshView();
    void OnSelectAllToggle(engine::GameObject*);
    void OnConfirmClick(engine::GameObject*);

protected:
    void Start() override { Build(); }
};

// One entry of the pick list (the panel set's own pick cell is another class).
class Module53PickListCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<Module53PickCell> icon;
    engine::Handle<uikit::UILabel> statLabel, remainLabel;
    engine::Handle<ui::GroupedToggle> toggle;
    engine::Handle<ui::GameSprite> inUseMark;
    Module53Record entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Refresh(data); }
    void Refresh(const engine::Value& data);
    void HookC() override { Release(); }
    void Release();
};

// The list order: model index (field 7) descending, then level descending.
struct Module53PickOrder {
    static bool Before(const Module53Record& a, const Module53Record& b);
};

class Module53PickWindow : public ui::WindowBase {
public:
    static inline std::vector<int32_t> SeenKinds;
    static constexpr size_t kListSize = 6;

    engine::Handle<uikit::UIAtlasSprite> closeButton, listBackground;
    engine::Handle<Module53PickPanel> panel;
    std::unique_ptr<ui::ScrollGrid> grid;
    std::string modelName;
    std::vector<std::string> modelNames;

    Module53PickWindow();
    ~Module53PickWindow() override;

    void Build();
    void SetAllToggles(bool state);
    void Confirm();
    void RemoveChosen();
    void RefreshCurrent();
    void OnCloseClick(engine::GameObject*);
    void OnModelLoaded(framework::LoadParam& loaded);
    void Close() override;
    std::vector<Module53PickListCell*> Cells() const;
    // The six listed entries: the store's first six, padded with empty ones, sorted.
    std::vector<Module53Record> ListedEntries(bool noteKinds);

protected:
    void Start() override;
    void OnBuilt() override;
};

class Module53PickMediator : public WindowMediator<Module53PickWindow> {
public:
    static constexpr const char* NAME = names::kModule53PickMediatorName;

    explicit Module53PickMediator(Module53PickWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

}  // namespace features
