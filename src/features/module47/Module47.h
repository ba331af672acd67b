// Module47, the collection of entries filled with pieces: its proxy (three
// requests, four server messages), its command, its mediator, its window
// with the entry list, the picture with the piece slots, the piece list and
// the detail panel, and the two cell kinds of the lists. The notifications,
// bodies and shared data are features/module47/Module47Data.h; the slow motion
// the module also owns is SlowMotionEffect.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/module47/Module47Data.h"
#include "features/module47/Module47Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/WindowBase.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0885;
class Msg0889;
class Msg0890;
class Msg0891;
class Msg1139;
}  // namespace net
namespace ui {
class ScrollGrid;
class TextureView;
}  // namespace ui

namespace features {

class Module47Window;

class Module47Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule47ProxyName;
    Module47Proxy();

    void RequestEntries();
    void PlacePieces(const Module47PlaceBody& body);
    void ChooseOption(const Module47OptionBody& body);

    void OnEntryList(const net::Msg0889& m);
    void OnEntryUpdated(const net::Msg0890& m);
    void OnEntryRefreshed(const net::Msg0891& m);
    void OnMarkedIds(const net::Msg0885& m);

    static Module47Entry EntryOf(const net::Msg1139& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module47Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module47Proxy> proxy;
};

class Module47Mediator : public WindowMediator<Module47Window> {
public:
    static constexpr const char* NAME = names::kModule47MediatorName;
    explicit Module47Mediator(Module47Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The seven stats of an entry, numbered 1..7 in the order of the stat keys
// (index k - 1), with which of them an object holds.
struct Module47Stats {
    std::array<int32_t, 7> values{};
    std::array<bool, 7> present{};
    int32_t operator[](int32_t k) const { return values[size_t(k - 1)]; }
};

// The right-hand panel: icon, level, progress, stats, score, gain, option
// and the level-progress button of the selected entry.
class Module47DetailPanel : public engine::MonoBehaviour {
public:
    static const std::array<const char*, 7> kStatKeys;
    static const std::array<int32_t, 7> kStatNameTexts;
    // The display rows: the stat number shown in each row.
    static const std::array<int32_t, 7> kDisplayOrder;

    // The panel's own sprites (icon, icon frame, strip overlay), released
    // with the panel.
    std::vector<engine::Handle<ui::GameSprite>> sprites;
    std::optional<Module47Entry> entry;
    const framework::JsonValue* row = nullptr;
    engine::Handle<ui::GameSprite> icon;
    engine::Handle<ui::GroupedToggle> optionToggle;
    engine::Handle<ui::SpriteButton> levelButton;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<uikit::UILabel> levelLabel, nextLevelLabel, scoreLabel, statsLabel, gainLabel, topLevelLabel;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> markers;
    // The progress bar as last set: range, value and caption.
    int64_t barRange = 0, barValue = 0;
    std::string barCaption;

    void Start() override {
        if (!levelLabel) Build();
    }
    void Build();
    void Show(const Module47Entry& shown);
    void OnOptionToggled(bool value);
    void OnLevelUpClick(engine::GameObject*);
    void OnDestroy() override;

    static Module47Stats StatsOf(const framework::JsonValue* object);
    static Module47Stats MergePieceStats(const framework::JsonValue* row);
    static Module47Stats SumStats(const std::vector<Module47Stats>& objects);
    static Module47Stats DiffStats(const Module47Stats& a, const Module47Stats& b);
    static std::vector<int32_t> PlacedStatIndices(const framework::JsonValue* row, const Module47Entry& entry);
    // Null numbers: all seven.
    static float ComputeScore(const Module47Stats& stats, const std::optional<std::vector<int32_t>>& numbers);
    static std::string FormatScore(float score);
    static std::string FormatStats(const Module47Stats& stats, const std::optional<std::vector<int32_t>>& numbers,
                                   bool withNames, bool completed);

private:
    void SetBar(int64_t range, int64_t value, const std::string& caption);
};

// One entry of the entry list.
class Module47EntryCell : public ui::ListCell {
public:
    static inline engine::Handle<ui::GameSprite> selectionFrame;

    // The sprites Refresh made, released when the cell shows another entry.
    std::vector<engine::Handle<ui::GameSprite>> sprites;
    std::optional<Module47Entry> entry;
    const framework::JsonValue* row = nullptr;
    engine::Handle<ui::GameSprite> background, iconSprite, titleSprite, newMarker;
    engine::Handle<uikit::UIAtlasSprite> dot;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void Refresh();
    void ShowSelection();
    void OnClick(engine::GameObject*);
    // The recycle hook: the sprites of the shown entry are released.
    void HookC() override;
};

// One piece item of the piece list.
class Module47PieceCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<ui::GameSprite> frame;
    std::shared_ptr<framework::ItemData> item;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject*);
    // The recycle hook: the frame is released.
    void HookC() override;
};

class Module47Window : public ui::WindowBase {
public:
    static Module47Window* Instance();
    // The entry to select when the list arrives (0: the first).
    static inline int32_t selectedId = 0;

    std::shared_ptr<Module47Mediator> mediator;
    std::vector<Module47Entry> entries;
    std::optional<Module47Entry> selected;
    std::vector<engine::Handle<ui::GameSprite>> pieceSlots;
    std::string pictureName;
    // The window's background picture and the selected entry's picture.
    engine::Handle<ui::TextureView> backgroundPicture, picture;
    engine::Handle<uikit::UILabel> notCompletedLabel;
    engine::Handle<Module47DetailPanel> detailPanel;
    std::unique_ptr<ui::ScrollGrid> entryGrid, pieceGrid;
    // The remembered entry's list scroll (the walk's counter) and its target.
    int32_t scrollCounter = 0;
    float scrollTarget = 0;

    Module47Window();
    ~Module47Window() override;

    void SetEntries(const std::vector<Module47Entry>& list);
    void UpdateAndSelect(const Module47Entry& entry);
    void MergeEntry(const Module47Entry& entry);
    const Module47Entry* FindEntry(int32_t id) const;
    void SelectEntry(int32_t id);
    void SelectRemembered();
    void ScrollToRemembered();
    void MarkSelectedCell();
    // The entry's picture has loaded: placed by its height, then its slots.
    void OnPictureLoaded(const std::string& path);
    void OnHeldPieceClick(engine::GameObject* slot);
    void OnMissingPieceClick(engine::GameObject* slot);
    void Close() override;
    // The walk of SelectRemembered over the ids: the entry it selects (0:
    // none) and the counter it ends with.
    static std::pair<int32_t, int32_t> RememberedWalk(const std::vector<int32_t>& ids, int32_t remembered);

protected:
    void OnBuilt() override;

private:
    void ReloadEntries();
    void ClearPieces();
    void BuildPieceSlots(int32_t entryId);
};

void RegisterModule47();
// Registers its test scenes (client --scene list names them).
void RegisterModule47Scenes();
void InstallModule47Services();

}  // namespace features
