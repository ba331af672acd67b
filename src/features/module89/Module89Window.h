// Module89's views: the ranking window (a tab strip of ranking kinds, the
// kind's ranking list, the own row, the selected entry's figure with two
// buttons), its tab cell, its row cell and the model stage.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module89/Module89.h"
#include "features/windows/CountdownListEntry.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class LoadParam;
class PlayerData;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ScalableView;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class ModelPreview;

class Module89TabCell : public ui::ListCell {
public:
    engine::Handle<ui::GameSprite> icon;
    engine::Handle<ui::GameSprite> highlight;
    int32_t kind = 1;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void SetSelected(bool on);
    void OnClick(engine::GameObject*);
    void HookC() override;
};

class Module89RankCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> rankLabel, nameLabel, valueLabel, extraLabel;
    engine::Handle<ui::SpriteButton> viewButton;
    engine::Handle<uikit::UIAtlasSprite> highlight;
    engine::Handle<ui::GameSprite> divider;
    std::optional<CountdownListEntry> entry;
    bool pendingOwnRow = false;
    std::shared_ptr<const net::Msg1061> ownRow;
    int32_t ownRowKind = 0;
    bool built = false;

    void OnBuild() override { Build(); }
    void Build() override;
    // The list's hand-over: refreshed 0.1 s later.
    void HookB(const engine::Value& item) override;
    void Refresh();
    void SetOwnRow(std::shared_ptr<const net::Msg1061> row, int32_t kind);
    void SetSelected(bool on);
    void OnClick(engine::GameObject*);
    void OnViewPlayer(engine::GameObject*);
    void HookC() override;

    // The ranking value as the list kind shows it (kinds 2, 4, 5, 9; the
    // decimal value otherwise).
    static std::string ValueText(int32_t kind, int32_t value);
    // The grade name of a kind-9 value: empty up to 999.
    static std::string FormatGrade(int32_t value);
};

class Module89ModelStage : public engine::MonoBehaviour {
public:
    std::unique_ptr<ModelPreview> preview;
    std::shared_ptr<framework::PlayerData> player;
    engine::Handle<engine::GameObject> model;
    // The model's effects: A of effects 1-3, B of effect 4.
    engine::Handle<engine::GameObject> effectA;
    engine::Handle<engine::GameObject> effectB;
    engine::Handle<engine::GameObject> marker;
    // The player's title, made by ShowPlayer.
    engine::Handle<ui::ScalableView> title;
    std::string modelName;
    std::string loadedPath;

    static inline engine::Handle<Module89ModelStage> Current;
    static void SetCurrent(Module89ModelStage* stage) { Current = engine::Handle<Module89ModelStage>(stage); }

    Module89ModelStage();
    ~Module89ModelStage() override;
    void ShowPlayer(std::shared_ptr<framework::PlayerData> record);
    void ShowModel(const std::string& folderKind, const std::string& key);
    void OnModelLoaded(framework::LoadParam& loaded);
    // Attaches the effect the load's user data names to the model.
    void OnEffectLoaded(framework::LoadParam& loaded);
    // The title's model is drawn with the stage.
    void OnTitleLoaded();
    void SetVisible(bool visible);
    void Clear();
};

class Module89Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr int32_t kSelfViewText = 110077;

    static inline engine::Handle<Module89Window> Instance;
    static inline bool IsOpen = false;
    static inline engine::Handle<engine::GameObject> ShortcutBar;
    // An object other windows show again when they close; the board only
    // clears it.
    static inline engine::Handle<engine::GameObject> ReturnObject;
    // The ranking list's panel springs back once dragged this far down.
    static constexpr float kListSpringY = -250;

    Module89Window();
    ~Module89Window() override;

    std::shared_ptr<Module89Mediator> mediator;
    std::unique_ptr<ui::ScrollGrid> rankingList;
    std::unique_ptr<ui::ScrollGrid> tabStrip;
    bool built = false;
    // Show was asked for before the widgets existed.
    bool showPending = false;
    engine::Handle<uikit::UILabel> headerLabel;
    engine::Handle<Module89RankCell> ownRow;
    engine::Handle<Module89ModelStage> stage;
    engine::Handle<ui::GameSprite> viewButton, friendButton;
    int64_t targetId = 0;
    int32_t currentKind = 0;

    void BuildLayout();
    void BuildTabs();
    void OnListData(const Module89Body& body);
    void AppendPage(const std::vector<engine::Value>& rows);
    void RequestNextPage();
    void OnListDragFinished();
    void OnDetails(const net::Msg0307& m);
    void OnViewButton(engine::GameObject*);
    void OnFriendButton(engine::GameObject*);
    void Show() override;
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
