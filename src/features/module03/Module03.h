// Module03, the six-tab entry window: its notifications, its proxy (the
// entry and tracked lists, the enter request), its command, its mediator,
// the window with its tab strip and badge dots, the tab panels on one panel
// base (the entry list, the selected entry's details, countdown, reward
// icons and action button) and the entry cell. The data are in
// features/module03/Module03Data.h.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module03/Module03Data.h"
#include "features/module03/Module03Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/TouchMask.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "scene/SceneNames.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class EntityData;
class ItemData;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0521;
class Msg0724;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ItemIconCell;
class ScrollBox;
class ScalableView;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

// The arguments of an enter request: the entry and its kind + 1.

struct Module03Enter {
    int32_t entryId = 0;
    int32_t kind = 0;
};

struct Module03Note {
    static constexpr framework::NotificationDef<int32_t> PickEntry{"Module03Note.PickEntry"};
    static constexpr framework::NotificationDef<> RequestEntries{"Module03Note.RequestEntries"};
    static constexpr framework::NotificationDef<> LoadFixedEntries{"Module03Note.LoadFixedEntries"};
    static constexpr framework::NotificationDef<Module03Enter> Enter{"Module03Note.Enter"};
    // The map entry's mode for the map (sent by the scene's map entry).
    static constexpr framework::NotificationDef<bool> OverlayMode{scene::names::kMapModeNote};
    static constexpr framework::NotificationDef<bool> Tracker{names::kModule03TrackerNote};
    static constexpr framework::NotificationDef<int32_t> Selection{"Module03Note.Selection"};
    // The tab to show (the entry lists changed, or a panel asks for its tab).
    static constexpr framework::NotificationDef<int32_t> EntriesChanged{"Module03Note.EntriesChanged"};
    static constexpr framework::NotificationDef<int32_t> ShowPanel{"Module03Note.ShowPanel"};
    static constexpr framework::NotificationDef<> ShowModel{"Module03Note.ShowModel"};
};

class Module03Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module03Proxy";

    Module03Proxy();
    void RequestEntries();
    void SendAction(const Module03Enter& enter);
    // The page request that Module65 sends as well (field 1 the value).
    void SendMsg0173(int32_t value);
    void ForwardSelection(int32_t id);
    void SetOverlayMode(bool flag);
    void ShowTracker(bool flag);
    void LoadFixedEntries();
    void ApplyFixedEntries(std::vector<Module03Entry> list);
    void OnTrackList(const net::Msg0724& m);
    void OnEntryList(const net::Msg0521& m);
    // The replies as they arrive: the lists are emptied first, so a payload
    // that does not decode leaves them empty (and sends nothing).
    void OnTrackPacket(const framework::NetPacket& packet);
    void OnEntryPacket(const framework::NetPacket& packet);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module03Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module03Proxy> proxy;
};

class Module03EntryCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<ui::GameSprite> kindIcon, openMark, lockMark, selectionFrame;
    int32_t entryId = 0;

    // A sprite's path in the module's UI bundle.
    static std::string SpritePath(const char* sprite);

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    // The cell's clean-up: its four sprites go, and the UI bundle is given back.
    void HookC() override;
    void SetData(const engine::Value& item);
    void SetSelected(bool selected);
    void OnClick(engine::GameObject*);
};

// Where an entry's model stands in a panel.
struct Module03Placement {
    float scale = 1;
    engine::Vector3 rotation{15, 180, 0};
    engine::Vector3 position{444, -364, -213};
};

// One row of the side list: a tracked entry's place and time left.
struct Module03Place {
    std::string Name;
    int32_t Seconds = 0;
    float X = 0, Y = 0;
    int32_t TargetMapId = 0;
    int32_t ConfigValue = 0;
};

class Module03PlaceCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, timeLabel;
    int32_t targetMapId = 0;
    std::array<float, 2> position{0, 0};
    int32_t seconds = 0;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void SetSeconds(int32_t value);
    void OnClick(engine::GameObject*);
    // The time text: hours, minutes and seconds, or the time-out text.
    static std::string TimeText(int32_t value);
};

// The side panel of the main screen while the overlay mode is on: the
// tracked entries of the selected kind (3 or 4) with their countdowns, four
// mode buttons and an arrow that slides the frame away and back.
class Module03SidePanel : public engine::MonoBehaviour {
public:
    static Module03SidePanel* Current() { return dynamic_cast<Module03SidePanel*>(current_.get()); }
    static inline bool NewsFlag = false;
    static constexpr float kOutX = -473, kAwayX = -746, kFrameY = -18;

    engine::Handle<engine::GameObject> root;
    engine::Handle<uikit::UIAtlasSprite> background, arrow, newsBadge, goButton;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 4> modeButtons;
    // The sideways strip of the mode buttons (its content the clip object).
    engine::Handle<ui::ScrollBox> scroller;
    std::unique_ptr<ui::ScrollGrid> list;
    std::vector<Module03Entry> shownEntries, previousEntries;
    std::vector<Module03Place> places;
    bool ticking = false;
    bool rebuild = true;
    bool dragEnabled = false;
    int32_t mode = 0;
    int32_t nudgeCount = 0;
    engine::Vector3 restPosition{};
    // An object taken into the frame, with where it came from.
    struct Adopted {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::GameObject> parent;
        engine::Vector3 position{};
    };
    std::array<Adopted, 3> adopted;  // mode 1, mode 2, mode 3

    Module03SidePanel();
    ~Module03SidePanel() override;
    void Build();
    // The scroller's callback once it has built its content: the strip
    // clips and drags sideways, and takes the four mode buttons.
    void OnScrollerBuilt(engine::GameObject*);
    void RefreshFromTracked();
    void RefreshBadge();
    // The main screen's badge of the panel: NewsFlag, then RefreshBadge.
    void SetBadge(bool shown);
    void SetMode(int32_t m);
    void ToggleSlide(engine::GameObject* = nullptr);
    void SnapBack();
    // Each time the panel is shown again the mode buttons shift by a pixel
    // and back, so the clipped strip lays them out anew.
    void Nudge();
    void Tick();
    // The go button of maps 40103 and 40113: stops the automatic play first
    // and travels once the own character stands idle.
    void GoToFixedPlace(engine::GameObject* = nullptr);
    // True takes the object into the frame, false gives it back.
    void AdoptPanel1(bool adopt);
    void AdoptPanel2(bool adopt);
    void AdoptObject3(bool adopt);
    // What the main screen does before the panel goes: the adopted objects
    // go back, the mode-2 panel hides, the panel tears down.
    void GiveBack();
    // The same, and the panel goes.
    void GiveBackAndRemove();
    void WaitIdleThenTravel();
    static void TravelToFixedPlace();
    void Teardown();
    bool HasChangedEntries() const;
    // The kind the panel shows on a map (the remembered kind elsewhere).
    static int32_t KindForMap(int32_t mapId, int32_t remembered);
    // The panel builds its frame (and takes the other panels in) only for
    // the two kinds with a list: on a map, with the remembered kind.
    static bool HasFrameOn(int32_t mapId);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { Nudge(); }
    void OnDestroy() override;

private:
    void BuildModeButtons();
    void Reload();
    void Adopt(size_t slot, engine::GameObject* object, bool adopt, const engine::Vector3& at);
    void ShowAdopted(size_t slot, bool show);
    static inline engine::Handle<engine::Object> current_;
};

class Module03PanelBase : public engine::MonoBehaviour, public ui::ITabPage {
public:
    // The divider bundle's path and a picture's path in it.
    static std::string DividerBundlePath();
    static std::string DividerPath(const char* picture);
    // The placement of a model id (the default for ids without their own).
    static Module03Placement PlacementOf(int64_t modelId);

    // The container the item link's item is shown from.
    static constexpr int32_t kItemLinkContainer = 4;
    // Which of the seven detail labels each kind (0-4) shows.
    static const std::array<std::array<bool, 7>, 5> kKindVisibility;
    // The point of the last kind-3 entry a panel travelled to.
    static inline engine::Vector2 TravelPosition{0, 0};

    engine::Handle<uikit::UILabel> headerLabel;
    std::unique_ptr<ui::ScrollGrid> entryList;
    int32_t pageCounter = 1;
    int32_t pageLimit = 0;
    engine::Handle<uikit::UIAtlasSprite> frameA, frameB, frameC;
    // The five divider and badge pictures of the panel's divider bundle and
    // the two decorative buttons over dividers 4 and 5.
    engine::Handle<ui::GameSprite> divider1, divider2, divider3, divider4, divider5;
    engine::Handle<uikit::UIAtlasSprite> tabButtonA, tabButtonB;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<uikit::UILabel> line1Label, line2Label, detailLabel1, itemLinkLabel, detailLabel3, detailLabel4,
        noteLabel, countdownLabel, levelLabel, countLabel, emptyLabel;
    bool built = false;
    std::vector<engine::Handle<uikit::UILabel>> detailLabels;
    std::vector<Module03Entry> listData, entries;
    std::array<engine::Handle<ui::ItemIconCell>, 6> rewardCells;
    int32_t selectedIndex = 0;
    int64_t selectedId = 0;
    int32_t remainingSeconds = 0;
    std::optional<Module03Enter> enterArgs;
    bool retried = false;
    int32_t shownKind = 0;
    int32_t selectedEntryId = 0;
    // The loaded models by entry id, one shown at a time.
    std::map<int64_t, engine::Handle<ui::ScalableView>> models;
    bool modelLoaded = false;
    // The records of the models being loaded (one at a time).
    std::vector<std::shared_ptr<framework::EntityData>> modelData;

    Module03PanelBase();
    ~Module03PanelBase() override;

    virtual void BuildPanel() {}
    virtual int32_t GetKind() const { return -1; }
    // The page of the window's tab strip: shown, it activates; hidden, it
    // does nothing; its title is its tab's, its name its class's.
    void OnShow() override { Activate(); }
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    // A page's second line under its title: none by default.
    virtual std::string GetSubtitle() const { return {}; }
    std::string GetName() const override;
    virtual bool NeedsRefresh() const { return false; }
    virtual void SetNeedsRefresh(bool) {}

    void Activate();
    void BuildLayout();
    void RefreshKind(int32_t tab);
    void ShowKind(int32_t kind);
    void RetryShowKind();
    void SelectEntry(int32_t id);
    void SetKindLook(int32_t kind);
    void ApplyVisibility(int32_t kind);
    int32_t IndexOfEntry(int64_t id);
    void StartCountdown(int32_t seconds, int64_t endFlag);
    void StopCountdown();
    void OnCountdownTick();
    void OnActionClicked(engine::GameObject*);
    // The item link shows the fixed item's window; the note opens the
    // selected entry's detail window (none without a detail id).
    void OnItemLinkClicked(engine::GameObject*);
    void OnDetailClicked(engine::GameObject*);
    void ConfirmEnter();
    void ConfirmEnterWithCost();
    void RequestNextPage();
    void ShowModel(int64_t id);
    void LoadModel(int64_t id);
    void LoadModelAt(size_t index, int64_t id);
    void ShowCurrentModel();
    void DestroyModels();
    void OnModelPlaced();
    // The level text of a configured level value.
    static std::string LevelText(const std::string& configured, int32_t formatText);
    // The item of one element of an entry's reward list, as the reward grid
    // shows it (null when the element names no known item).
    static std::shared_ptr<framework::ItemData> RewardItem(const framework::JsonValue& element);

protected:
    void OnDestroy() override;

private:
    void FillDetails(const Module03Entry& entry, int32_t levelFormat);
    void ShowRewards(const Module03Entry& entry);
    const Module03Entry* Selected();
    int64_t endFlag_ = 0;
};

// The tab panels: their tab, and whether they ask the server or show the
// stored entries when first built.
template <int32_t Tab>
class Module03Panel : public Module03PanelBase {
public:
    static inline bool RefreshFlag = false;
    int32_t GetKind() const override { return Tab; }
    bool NeedsRefresh() const override { return RefreshFlag; }
    void SetNeedsRefresh(bool flag) override { RefreshFlag = flag; }
    void BuildPanel() override;
};

class Module03Window;

class Module03Mediator : public WindowMediator<Module03Window> {
public:
    static constexpr const char* NAME = names::kModule03MediatorName;

    explicit Module03Mediator(Module03Window* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module03Window : public ui::WindowBase {
public:
    static inline int32_t Depth = 0;
    // The window's own object, from its build on (gone with the window).
    static inline engine::Handle<engine::GameObject> RootObject;
    static Module03Window* Instance() { return dynamic_cast<Module03Window*>(instance_.get()); }

    // The module's UI bundle (the tab dots' picture) and the dot's path.
    static std::string UiBundlePath();
    static std::string DotPath();

    // The tab strip holding the six pages, each page's panel in tab order.
    engine::Handle<ui::TabBar> tabs;
    std::vector<engine::Handle<Module03PanelBase>> panels;
    engine::Handle<ui::GameSprite> lastDot;
    std::vector<engine::Handle<ui::GameSprite>> TabDots;

    void Build();
    // While a guide runs, only tab 3's button takes a tap.
    void StartGuideStep();
    // The touch region over one tab button, in screen pixels.
    static std::shared_ptr<TouchRegion> GuideRegion(int32_t tab);
    // Selects a tab of the strip as a tap on it would.
    void SelectTab(int32_t tab);
    int32_t SelectedTab() const;
    void OnEntries(int32_t kind);
    void OnSelection(int32_t id);
    void OnShowModel();
    void Open(int32_t argument) override;
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    static inline engine::Handle<engine::Object> instance_;
};

// The detail window the entry note opens: the detail of DetailWindowArgs
// (its id and mode), read each time it opens.
class DetailWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 420, kHeight = 260;
    engine::Handle<uikit::UILabel> textLabel;
    int64_t shownId = 0;
    int32_t shownMode = 0;

    void Open(int32_t argument) override;
    // Closing brings back the entry model the detail link hid.
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterModule03();
// Registers its test scenes (client --scene list names them).
void RegisterModule03Scenes();

}  // namespace features
