// The parts of the main screen's HUD, each a component on its own root
// object under the HUD root: the own character's frame, the target frame,
// the feature menu with its two entry lists, the tabbed panel under the
// player frame, the row of pending-entry buttons and the skill slots of
// the side panel. The controller (Module82Controller.h) builds and lays
// them out and passes the HUD notifications on to them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "features/module82/Module82Names.h"
#include "features/module93/Module93SlotView.h"
#include "features/names/FeatureNames.h"
#include "features/names/MainScreenNames.h"
#include "features/requesthub/MenuCounterWidget.h"
#include "features/windows/EntryBar.h"
#include "framework/resources/Json.h"
#include "scene/SceneNames.h"
#include "scene/entity/BarPairWidget.h"
#include "scene/entity/TargetHealthBar.h"
#include "scene/main/LocalPlayerEntry.h"
#include "uikit/input/UIEventRelay.h"

namespace net {
class Msg0373;
class Msg0828;
}  // namespace net
namespace framework {
class EntityData;
class LoadParam;
struct Module75Data;
}  // namespace framework
namespace scene {
class TextItem;
class PkModePanel;
}  // namespace scene
namespace scene {
class TextItem;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace framework {
class LoadParam;
}  // namespace framework
namespace ui {
class IconCell;
class CellGroupView;
class RatingView;
class SpriteNumber;
class SpriteButton;
class GameSprite;
class ScalableView;
}  // namespace ui

namespace features {

class IModule97PanelHost;
class Module82IconGroup;
class Module82MapPanels;
class TargetListPanel;

// "1,234,567" for 1234567; a minus sign before the digits.
std::string FormatThousands(int64_t value);
// The whole percentage of value / maximum limited to 1..100 (a maximum of
// 0 counts as full for a positive value and as 1 for none).
int32_t GaugePercent(int64_t value, int64_t maximum);

// Moves the object's local position by a tween (local coordinates, the
// row ease) over the seconds.
void SlideTo(engine::GameObject* object, engine::Vector3 target, float seconds);

// The own character's values the player frame shows.
struct OwnFrameValues {
    int32_t level = 0;
    std::string name;
    int32_t portrait = 1;
    int64_t valueOne = 0, maximumOne = 0;
    int64_t valueTwo = 0, maximumTwo = 0;
    int64_t power = 0;
};
// From the own character's record and its scene actor (values 0 without one).
OwnFrameValues ReadOwnFrameValues();

class Module82PlayerFrame : public engine::MonoBehaviour {
public:
    void Build();
    void Refresh();
    void RefreshBarOne();
    void RefreshBarTwo(int64_t value);
    void ApplyRating(bool flag);
    // Shows the effect over the frame, loading its bundle the first time.
    void ShowEffect();
    void OnEffectLoaded(framework::LoadParam& request);
    // A minute after it showed, the effect goes again.
    void OnEffectTimer();
    // The count button's tint, made when missing; -1 keeps a positive count.
    void SetCountState(int32_t count);
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void SetActive(bool active);
    void Slide(bool show);
    void ShowRatingVisible(bool visible);
    // A 15 x 15 mark on the rating view.
    void ShowRatingMark(bool shown);
    // A 15 x 15 mark on the frame itself (an entry of the entry bar shows
    // its badge).
    void ShowRootMark(bool shown);
    // The tip with the expiry moment (Unix seconds; below 1 none).
    void ShowExpiryTip();
    // The moment as local date and time, taken with the time zone's offset
    // at that moment, not at 1970 (which would be an hour off under daylight
    // saving): "2026-03-29 12:00".
    static std::string ExpiryDate(int64_t unixSeconds);
    // Module98's window, unless the scene keeps the frame's buttons idle or
    // forbids leaving (a notice says so).
    void OnWindowButton(engine::GameObject* clicked);
    // Whether the frame's buttons act here; false also shows the blocked
    // notice while the scene forbids leaving.
    static bool FrameButtonsAct();
    // The tip with the own points and their limit (styled from 11 points;
    // "unlimited" by the flag) and the level's figure level x 90 + 500.
    static void ShowPointsTip();
    static std::string PointsTipText();
    // The effect over the anchor: its bundle loaded, the copy shown for two
    // seconds (60 frames of the main channel), the bundle released.
    void LoadEffect();
    void OnAnchorEffectLoaded(framework::LoadParam& loaded);
    void HideEffect();
    void SetAnchorHidden(bool hidden);
    engine::Handle<engine::GameObject> anchor, effectObject;
    int64_t expirySeconds = 0;
    // The portrait cell (the frame's first child view).
    engine::GameObject* PortraitObject() const;

    engine::Handle<uikit::UIRenderPanel> panel;
    // The frame and both bars, driven by the gauge on the holder.
    engine::Handle<engine::GameObject> barHolder;
    engine::Handle<scene::BarPairWidget> barGauge;
    engine::Handle<uikit::UIAtlasSprite> frame, barOne, barTwo, portraitFrame;
    engine::Handle<ui::CellGroupView> portrait;
    engine::Handle<uikit::UILabel> levelLabel, nameLabel, barOneLabel, barTwoLabel, powerCaption;
    engine::Handle<ui::SpriteNumber> powerNumber;
    engine::Handle<ui::RatingView> rating;
    // The count button's object (its sprite goes below level 20 and on the
    // maps 60000-69999).
    engine::Handle<engine::GameObject> countButton;
    int32_t countState = 0;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<uikit::UIAtlasSprite> ratingMark, rootMark;
    // The PK mode selector under the frame.
    engine::Handle<scene::PkModePanel> routeMarker;
    int32_t x = 0, y = 0, z = 0;
    int64_t lastPower = 0;
    int64_t powerChange = 0;
    int64_t barTwoValue = 0;
    bool pending = false;
    bool built = true;
    bool ratingFlag = false;
};

class Module82Item : public engine::MonoBehaviour {
public:
    // The portrait's tap runs the handler given, else OnPortraitClick.
    void Build(uikit::UIObjectEventHandler::Callback onPortraitClick = nullptr);
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void Refresh(bool shown);
    // Refresh unless the map leaves the frame alone, or a scene that blocks
    // feature jumps asks to show it.
    void RefreshChecked(bool shown);
    void SetEntity(const std::shared_ptr<framework::EntityData>& entity);
    void SetGauge(int64_t value, int64_t maximum);
    // A player shown: its action popup beside the portrait.
    void OnPortraitClick(engine::GameObject* clicked);
    // A tap on the frame: the player menu of another player (not on map
    // 40005 nor the 600 band).
    void OnClick(engine::GameObject* clicked);
    static constexpr int32_t kPlayerKind = 259;

    engine::Handle<ui::CellGroupView> portrait;
    engine::Handle<uikit::UIAtlasSprite> portraitFrame;
    engine::Handle<uikit::UILabel> levelLabel, nameLabel, percentLabel;
    // The two-bar gauge (its first bar the health, the second full); it
    // keeps the id of the entity it shows.
    engine::Handle<scene::BarPairWidget> gauge;
    int32_t syncs = 0;  // how often the gauge took a new entity
    std::shared_ptr<framework::EntityData> data;
    int32_t x = 0, y = 0, z = 0;
};

// One configured entry of the menu table.
struct Module82MenuRow {
    std::string name;
    int32_t level = 0;
    int32_t kind = 0;
    std::string icon;
};
// The rows of the menu table in key order 1..N (missing keys skipped). A
// row that is no table is skipped too, or, with `brokenRow` given, ends the
// list there with its key in `brokenRow` (0 while every row is a table).
std::vector<Module82MenuRow> ReadMenuRows(const framework::JsonValue* table, std::size_t* brokenRow = nullptr);

// The activity timer of the HUD: one at a time (its instance), with the
// time and the map ids the activity runs on.
class ActivityTimerView : public engine::MonoBehaviour {
public:
    static inline ActivityTimerView* Instance = nullptr;
    int32_t seconds = 0;
    std::vector<int32_t> ids;
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void Setup(int32_t time, std::vector<int32_t> mapIds) {
        seconds = time;
        ids = std::move(mapIds);
    }
};

class Module82FeatureMenu : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSize = 70;
    static constexpr int32_t kCellSize = 75;
    static constexpr int32_t kStep = 80;
    // At exactly this level the full refresh adds the quest list's two
    // client-side quests.
    static constexpr int32_t kLevelQuestsLevel = 33;
    static inline Module82FeatureMenu* instance = nullptr;
    // The entries whose visibility follows a feature or a switch (any other
    // entry follows the map flag alone), and their features.
    static constexpr std::pair<const char*, const char*> kListOneFeatureEntries[] = {
        {"MenuFeatureAEntry", "MenuFeatureA"},
        {"GroupOneEntry", "GroupOneFeature"},
        {"GroupTwoEntry", "GroupTwoFeature"},
        {"MenuFeatureBEntry", "MenuFeatureB"},
        {"MenuFeatureCEntry", "MenuFeatureC"}};
    static constexpr const char* kFeatureA = "MenuFeatureA";
    static constexpr const char* kPreviewEntry = "MenuFeatureAPreviewEntry";
    static constexpr const char* kFeatureDEntry = "MenuFeatureDEntry";
    // The server's entry switch opens this feature (Module01's window's name).
    static constexpr const char* kFeatureD = names::kModule01WindowName;
    static constexpr const char* kModule36Entry = "Module36Entry";
    static constexpr const char* kFeatureEEntry = "MenuFeatureE";
    static constexpr const char* kFeatureE = "MenuFeatureE";
    // Module05's entry: its feature opens and closes with its row's level,
    // whether or not the entry is built.
    static constexpr const char* kModule05Entry = "Module05Window";
    static constexpr const char* kFeatureFEntry = "MenuFeatureFEntry";
    static constexpr const char* kFeatureF = "MenuFeatureF";

    void Build();
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void BuildEntries();
    void Refresh(bool mapFlag);
    // Whether the entry of that name in list 1 or 2 shows under the map flag.
    bool EntryVisible(const std::string& name, int32_t list, bool mapFlag);
    void RefreshAll();
    void SetVisible(bool visible);
    void SetAutoButtonHidden(bool hidden);
    void SetAutoState(bool on);
    void SetScaledButtonShown(bool shown);
    // A message about a menu entry (its name and value) makes the menu look
    // at the map again.
    void OnEntryMessage(const engine::Value& table);
    // Both icon groups again, and their anchors by the map and the groups'
    // features.
    void RefreshGroupAnchors();
    void Slide(bool show);
    void ClearEntryMark(const std::string& name);
    // The badge of an entry of the menu or of an icon group, and the group's
    // anchor badge; StateFeature shows while feature 1010 or 1026 is on. The
    // id-list feature without an entry of its own badges its dynamic entry.
    void SetBadge(const std::string& name, bool shown);
    void ShowIdListBadge(bool shown);
    // The entry name of a dynamic id (empty, logged, when it has none).
    static std::string DynamicEntryName(int32_t id);
    void SetFeatureDEntryShown(bool shown, bool layout);
    void ToggleEntry(const std::string& name, bool shown);
    void SetFlagListEntry(const std::vector<int32_t>& values);
    void SetDynamicEntryIds(const std::vector<int32_t>& ids);
    // The activity entries of the table's activity list (each named by its
    // id): created, captioned, counted down, marked or removed by state. The
    // table is kept for the next refresh; a value that is no table clears it.
    void ApplyActivityStates(const engine::Value& table);
    // The limited entry by the state table's state (0 shows it and opens its
    // feature, 1 removes it and closes the feature) and its badge by the
    // table's mark. A table without an int32 state and a bool mark changes
    // nothing.
    void ApplyLimitedEntryState(const engine::Value& table);
    // The counted entry's number badge; shown from a count of 1.
    void SetCountEntry(int32_t count);
    // The paired entry while its feature is open and the server shows it;
    // otherwise, while the loading overlay shows, the preview entry by its
    // switch instead.
    void RefreshPairedEntries();
    // The paired entry's badge on, its mark off, the preview no longer pending.
    void AcknowledgePairedEntry();
    // The preview entry's badge, and its mark unless the preview is held.
    void SetPreviewBadge(bool shown);
    void SetFeatureFEntryShown(bool shown);
    // The feature E entry shows while its feature is open.
    void RefreshFeatureEEntry();
    void SetFeatureEBadge(bool shown);
    // Icon group one loses its special entry once the start-up state has
    // started its list pass or found the update stamp.
    void HideGroupOneSpecialEntry();
    // The entity display filter's mode from the first display option set in
    // the game settings (modes 1-4; none set keeps the mode), applied.
    static void ApplyDisplayMode();
    // The counter beside the scaled button takes the record's value: a
    // non-zero value shows there and keeps the marked cell hidden.
    void SetCounterValue(const scene::TextItem* record);
    void SetCounterLayout(bool shown);
    // The marked cell shows while shown and neither forced off nor counting;
    // with the settings' mark option it carries the menu mark.
    void ShowMarkedCell(bool shown, bool force);

    ui::IconCell* FindEntry(const std::string& name) const;
    // The guide's locator: the entry of that name, else the anchor of the
    // icon group that holds it (group two first); a hidden entry is shown
    // and laid out at once. An unknown name locates nothing.
    ui::IconCell* LocateButton(const std::string& name);
    void RevealLocated();
    // Stops the guide, or points it at the located entry.
    void GuideToLocated(bool stop);
    // A button of list 1 or 2 (75 x 75, its sprite by its name).
    ui::IconCell* CreateEntry(const std::string& name, int32_t list);
    // An entry of either list is taken out and destroyed; a relayout
    // follows in every case.
    void RemoveEntry(ui::IconCell* entry);
    // The active list-one entries before the named one; -1 when list one
    // has no entry of that name.
    int32_t VisibleIndexOf(const std::string& name) const;
    // The auto group and the quick button by the map (the group shown or
    // not); ShowAutoButton places them as last asked.
    void PlaceAutoButton(bool show);
    void ShowAutoButton();
    // The effect of every entry of both lists on or off, while the menu's
    // root is active.
    void SetButtonEffects(bool on);
    void EnableButtonEffects() { SetButtonEffects(true); }
    static engine::Vector3 GridPosition(engine::Vector2 anchor, int32_t index, int32_t list);
    static bool UpdateMapFlagFor(int32_t mapId);
    bool UpdateMapFlag();
    void RequestLayout();
    void Layout();
    // Moves every shown entry by tween to its slot (expanded) or to the
    // point where the folded rows gather (collapsed); nothing while the map
    // shows no menu.
    void StartTween();
    static constexpr float kFoldedX = 350, kFoldedY = -120, kFoldedZ = 700;
    // How far the auto group stands from the quick button's place.
    static constexpr int32_t kAutoGroupOffset = 70;
    void BuildGroups();
    // The tap dispatcher of every entry: a named row opens its window,
    // toggles a group or sends its notification; another name is a number
    // handed to Module42, or ignored.
    void OnEntryClick(engine::GameObject* clicked);
    // A point on map 10400 between 500 and 799 units from (5326, 5207).
    static scene::TravelTarget RandomTownTarget();
    void OnExpandToggle(engine::GameObject* clicked);
    void OnAutoButton(engine::GameObject* clicked);
    // The scaled button's tap, dispatched as an entry's.
    void OnScaledButton(engine::GameObject* clicked);
    // Once built: the refresh by the kept map flag, then a layout.
    void RefreshIfReady();
    // Stores the flag and lays the counter and the marked cell out again.
    void SetSuppressed(bool flag);
    // The entries of both lists take taps or not.
    void SetCellsEnabled(bool enabled);
    // Icon group one's entries again from the menu table.
    void RefreshGroupOne();
    // Group one's update entry carries its badge while the resource update
    // has started its list pass and the server's start state is not set.
    void RefreshGroupBadge();
    // The tap dispatcher's fixed buttons by their features and switches,
    // both rows by the map, and a relayout.
    void RefreshSpecialButtons();
    // The rule of a fixed button under the map's answer: none for a name
    // without one; otherwise whether it shows (a rule that only switches its
    // button off answers its current state while it holds).
    std::optional<bool> SpecialButtonRule(const std::string& name, bool allowed, bool active) const;
    // Module40's item button goes and the rows close up.
    void RemoveFixedButton();
    // Main-channel callbacks, run once: Module77's button shows by its
    // switch, or goes.
    void ShowSwitchButton();
    void HideSwitchButton();
    // A button replaced by a short effect: 20 ticks later Module62's window
    // closes and the effect's bundle loads; the effect stands where the
    // button was, which goes, and after 15 more ticks the effect goes too.
    void ScheduleButtonSwap(const std::string& name);
    void OnSwapDue();
    void OnSwapEffectLoaded(framework::LoadParam& loaded);
    void EndSwapEffect();
    std::string swapName;
    engine::Handle<engine::GameObject> swapEffect;

    engine::Handle<engine::GameObject> listOneHolder, listTwoHolder;
    engine::Handle<ui::IconCell> toggleCell, scaledButton;
    engine::Handle<Module82IconGroup> groupOne, groupTwo;
    engine::Handle<ui::IconCell> locatedButton;
    std::string locatedName;
    engine::Handle<uikit::UIAtlasSprite> autoButton;
    engine::Handle<engine::GameObject> autoGroup;
    bool autoShown = false, autoPlaced = false;
    std::vector<engine::Handle<ui::IconCell>> listOne, listTwo;
    std::vector<int32_t> dynamicIds;
    engine::Vector3 home{};
    engine::Vector2 gridAnchor{-75, -42};
    std::shared_ptr<const framework::JsonValue> menuTable;
    int32_t x = 0, y = 0, z = 0;
    int32_t layouts = 0;
    bool ready = false;
    bool expanded = true;
    bool mapFlag = true;
    bool autoOn = false;
    bool featureFAllowed = false;
    engine::Value activityTable;
    engine::Handle<ui::IconCell> trackedEntry;
    engine::Handle<MenuCounterWidget> counter;
    engine::Handle<ui::IconCell> markedCell;
    bool counting = false;
    bool markedShown = false;
    bool suppressed = false;
    // Set while the preview entry must not be marked.
    bool previewHold = false;
    // The paired preview has not been looked at yet.
    static inline bool PreviewPending = true;
    static inline bool SecondPending = true;
    // Module62's button still carries its marker.
    static inline bool Module62MarkerFlag = true;
    // The activity Module42's button opens its list on.
    static constexpr int32_t kEscortActivityId = 100000031;
    // Module77's button was tapped.
    bool row25Tapped = false;
};

// The tabbed side panel under the player frame: tab buttons above three
// pages (page A: the map page of tabs 0, 1 and 4 with its list; page B:
// Module97's party panel of tab 2; page C: the target record list of tab 3)
// and a toggle that slides the panel 300 units out to the left and back.
// The tabs a map offers are placed in the order given and the first is
// selected; the selected group at full alpha, the rest at half.
class Module82Ui : public engine::MonoBehaviour {
public:
    static constexpr int32_t kTabs = 5;
    static constexpr float kSlideInX = 325, kSlideOutX = 252, kSlideOutNarrowX = 188;
    static constexpr float kSlideDistance = 300;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr const char* kRecordPageNote = "Module75PageNotification";
    // The last panel built.
    static inline Module82Ui* Instance = nullptr;
    static inline bool ThirdTabHidden = false;
    // The configuration table handed over last (SetPendingTable).
    static inline std::string PendingTable;
    static void SetPendingTable(const std::string& table) { PendingTable = table; }

    // The tab ids a map-info kind offers (none for kind 2 and unknown kinds).
    static std::optional<std::vector<int32_t>> TabSetForKind(int32_t kind);
    // The update mark on the primary UI object: the download entry of its
    // group one, when it is there and shown, carries its badge once the
    // update flow has finished complete and the main screen's switch
    // (StartupState::UpdateMarkHidden) is clear.
    static void RefreshUpdateMark(Module82FeatureMenu* primary);

    void Build();
    void SetPosition(int32_t z, int32_t x, int32_t y);
    void SetActive(bool active);
    void SetShown(bool shown);
    void SetHidden(bool off) { gameObject()->SetActive(!off); }
    // The tab set of the map-info record's kind, shown for the record's map;
    // a kind without a tab set changes nothing.
    void ApplyTabSet(const scene::TextItem& record);
    // Whether the tab set shows the map panels (the last one applied).
    bool MapPanelsShown() const { return mapPanelsShown; }
    // Offers the tabs of the ids (0-4) for the map `value` and selects the
    // first.
    void SetTabs(int32_t value, const std::vector<int32_t>& ids);
    void ArrangeTabs(const std::vector<int32_t>& ids);
    engine::GameObject* TabButton(int32_t id) const;
    void OnTabTap(engine::GameObject* sender);
    void OnSlideTap(engine::GameObject* sender);
    // The end button as the panel was built: its sprite, at its place.
    void ResetEndButton();
    void SetSlidOut(bool out);
    void SetThirdTabShown(bool shown);
    bool SlidIn() const;
    // The record list of page C again from the own character's records, or
    // the cells showing one record; nothing without the list.
    void ReloadRecordList();
    void RefreshRecord(const framework::Module75Data& record);
    engine::GameObject* ContentObject() const { return pageA.get(); }
    // The position last given to SetPosition.
    engine::Vector3 RestPosition() const { return home; }
    float TabAlpha(int32_t id) const;

    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<uikit::UIAtlasSprite> tab[kTabs];
    // A second button of tab 2 (no sprite, an empty label); it is not
    // offered by id but dims and lights with tab 2.
    engine::Handle<uikit::UIAtlasSprite> tab2b;
    engine::Handle<uikit::UIAtlasSprite> slideButton;
    // Which of its two sprites the slide button was given last (the atlas
    // shows a stand-in for a sprite it lacks): the out sprite while the
    // panel shows.
    bool slideSpriteOut = true;
    engine::Handle<engine::GameObject> pageA, pageB, recordPage;
    // Module97's party panel (none without the module).
    IModule97PanelHost* module97Page = nullptr;
    // The record list of page C (none without it).
    engine::Handle<TargetListPanel> recordList;
    // The map-dependent panels on the map page.
    std::shared_ptr<Module82MapPanels> mapPanels;
    bool mapPanelsShown = false;
    // The quest list on the first page (none without the quest views).
    engine::Handle<engine::GameObject> questList;
    engine::Vector3 home{};
    int32_t x = 0, y = 0, z = 0;
    bool hidden = false;

protected:
    // A panel that goes is no longer the last one built.
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
using Module82SidePanel = Module82Ui;

class Module82EntryRow : public engine::MonoBehaviour {
public:
    static constexpr int32_t kCellWidth = 55, kCellHeight = 51, kGap = 10;
    // The entry whose repeats each get a cell of their own.
    static constexpr const char* kRepeatedEntry = "Module82EntryB";

    void AddEntry(const Module82Entry& entry);
    void RemoveEntry(const std::string& name);
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetVisible(bool visible);
    void Slide(bool up);
    // Every cell at its place in the row; adding and removing entries lay the
    // row out once at the end of the frame (a list of many entries arrives
    // as many adds in one frame). Only the cells within the screen's width
    // (and one cell beyond each edge) have a button: the others keep their
    // entry and get their button when the row closes up and brings them into
    // view, so a list of thousands costs the buttons that show.
    void Layout();
    // A tap acts on its entry: the travel offer, the newest queued request,
    // the information notice or the exchange invitation.
    void OnCellTap(engine::GameObject* clicked);
    // The travel offer accepted: the own character travels to its meeting
    // point and the offer's cell goes.
    void OnTravelAccepted();
    void OnInfoClosed() {}
    // The invitation's answer goes out as Module82InvitationAnswer: its
    // request id as decimal text and the yes or no text.
    void OnInvitationAccepted();
    void OnInvitationRefused();
    // The x of cell i of n: 65 i - (55 n + 10 (n - 1)) / 2.
    static int32_t CellX(int32_t index, int32_t count);
    // How far from the row's centre a cell is in view: half the screen's
    // width in the row's units and one cell more.
    static float Reach();
    bool InView(int32_t index, int32_t count) const;
    // The cells that have their button now.
    int32_t Built() const;

    struct Cell {
        engine::Handle<ui::IconCell> cell;  // none while out of view
        Module82Entry entry;
    };
    std::vector<Cell> cells;
    // The cell of the last tap and the invitation its dialog shows.
    engine::Handle<ui::IconCell> tappedCell;
    std::shared_ptr<net::Msg0828> invitation;
    bool layoutDue = false;
    // The layouts done, for the tests.
    int32_t layouts = 0;

protected:
    void LateUpdate() override;

private:
    void TakeQueuedRequest();
    void ShowInvitation(std::shared_ptr<net::Msg0828> request);
    void AnswerInvitation(const char* answer);
};

// The side panel at the bottom right: the attack button and four skill
// buttons on an arc of radius 140 around it (195 degrees, then 38 less per
// button). It slides with the HUD and tells the chat of its slide state.
class Module82Panel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSlots = 5;
    static constexpr float kRadius = 140;
    static constexpr float kFirstAngle = 195, kAngleStep = 38;
    static constexpr const char* kSlideStateNote = names::kSidePanelSlideNote;
    static inline Module82Panel* current = nullptr;

    // The local position of slot i (0 the centre).
    static engine::Vector3 SlotPosition(int32_t index);

    void Build();
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void Slide(bool shown);
    // Slots 1-4 ready or not.
    void SetReadyAll(bool ready);
    // Slots 1-4 from entries 1-4 of the list, each showing its skill's
    // icon; a shorter list leaves the missing slots empty (0).
    void FillSlots(const std::vector<int32_t>& skillIds);
    // Every slot's object on or off (the own character's effect 5006 holds
    // the slots off).
    void SetSlotsEnabled(bool enabled);
    // The slot's own cooldown (the seconds the skill table gives at the
    // skill's id + kCooldownSuffix) and the shared cooldown of the others.
    void OnSkillUsed(int32_t skillId);
    void SetSharedCooldown(int32_t skipId, bool on);
    // Greys the slots whose skill costs more than the value (all usable:
    // none); a skill without a record keeps its slot as it is.
    void RefreshUsable(bool allUsable, int32_t value);
    int32_t FindSlot(int32_t skillId) const;
    // The extra icon of the value beside the ring, made once; the side
    // panel's atlas is loaded with it.
    void ShowValueIcon(int32_t value);
    void ApplyValue(int32_t value);
    void OnAtlasLoaded(framework::LoadParam& request);
    // The timed effect beside the ring, while no effect icon shows: its
    // seconds computed, its icon (named by the effect id) made and its
    // prefab's bundle loaded.
    void ShowTimedEffect(int32_t effectId);
    // The effect's seconds from Module100's table: the thresholds of the
    // effect's last digit pick the row of the own effect level.
    int32_t ComputeEffectDuration(int32_t effectId);
    int32_t GetEffectDuration() const { return effectSeconds; }
    // The prefab's copy beside the icon (a former one goes first), removed
    // with the icon after the effect's seconds of main-channel ticks.
    void OnEffectPrefabLoaded(framework::LoadParam& loaded);
    void RemoveEffect();
    engine::Handle<ui::GameSprite> effectIcon;
    engine::Handle<engine::GameObject> effectObject;
    int32_t effectSeconds = 0;
    // Taps: a skill button uses its skill unless the player cannot act, it
    // is not ready (cooling), greyed (a notice), dimmed by the shared
    // cooldown or tapped faster than the navigator allows; the attack button
    // only needs ready.
    void OnSkillClick(engine::GameObject* clicked);
    void OnAttackClick(engine::GameObject* clicked);
    // The skill of slot `index` (0 for none).
    int32_t SkillAt(int32_t index) const;
    static Module93SlotView* SlotViewOf(engine::GameObject* clicked);

    // ---- the guide's hint on a slot
    // Points the guide at slot `index`: keeps `done` (none for no callback)
    // and puts the hint (made on that slot on first use, shown again after)
    // at kHintAt. An index without a slot only logs and keeps nothing.
    void ShowGuideHint(int32_t index, std::function<void()> done);
    // While the guide session still names a guided skill the hint only
    // hides (the attack button's guide starts again two seconds later);
    // otherwise it goes and the kept callback runs once.
    void EndGuideHint();
    // Points the guide at the slot of the skill the session names
    // (targetItem): the hint on it and the guide's marker, whose tap ends
    // the hint. No named skill ends the hint; a skill on no slot does
    // nothing. While the panel is slid away it waits until it is back.
    void StartGuide();
    // The wait for the panel's return, every 15 ticks of the main channel.
    void WaitForHome();
    // A tap on a slot ends a shown hint.
    void HideHintIfShown();
    static constexpr engine::Vector3 kHintAt{-260, 0, 0};
    engine::Handle<ui::ScalableView> hint;
    std::function<void()> guideDone;

    static constexpr const char* kCooldownSuffix = ".cooldown";
    static constexpr int32_t kCannotUseTextId = 110339;

    // Slot 0 the attack button, 1-4 the skill buttons: each shows its skill,
    // its cooldown and whether it can be paid for (greyed) or waits for the
    // shared cooldown (dimmed).
    std::vector<engine::Handle<Module93SlotView>> slots;
    engine::Handle<ui::GameSprite> valueIcon;
    // The value the icon shows (0: none yet) and whether the atlas arrived.
    int32_t shownValue = 0;
    bool atlasLoaded = false;
    int32_t x = 0, y = 0, z = 0;

protected:
    void OnDestroy() override;

private:
    // The hint on the slot, of the asset: made on first use, shown again
    // after.
    void CreateHint(int32_t index, const char* asset);
};

}  // namespace features

namespace features {

// The target frame shown instead of the target frame for entities flagged
// for it: a portrait and a row of the target's status icons (40 x 40, slot
// i at (50 i - 97, -61)) that tell their status's text when tapped. Every
// change of the status registry refreshes the icons.
class Module82AltTargetFrame : public engine::MonoBehaviour {
public:
    static constexpr const char* kRootName = "Module82AltFrame";
    // The child that carries the target's health bar.
    static constexpr const char* kModelHolderName = "Module82AltFrameModel";
    static constexpr const char* kContainerName = "Module82AltFrameStatuses";
    static constexpr const char* kCellPrefix = "Module82AltStatus_";
    static constexpr const char* kStatusTable = scene::names::kStatusTable;
    static constexpr const char* kIconKeySuffix = names::kModule82StatusIconKeySuffix;
    static constexpr const char* kTextKeySuffix = names::kModule82StatusTextKeySuffix;
    static constexpr const char* kIconPathPrefix = names::kModule82StatusIconPathPrefix;
    static inline Module82AltTargetFrame* current = nullptr;

    static engine::Vector3 SlotPosition(int32_t slot) { return engine::Vector3(float(50 * slot - 97), -61, 0); }

    void Build();
    void SetTarget(const std::shared_ptr<framework::EntityData>& data);
    // The target's hit points: the frame shows itself; 0 or less hides it.
    void SetHp(int32_t hp);
    void SetVisible(bool visible);
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void RefreshStatuses();
    void OnStatusClick(engine::GameObject* clicked);
    // The request hub's guide signal: without a record the target notice
    // shows and the guide overlay and the hub's countdown close; with one
    // the countdown starts (kind 3; the signal's seconds on the countdown
    // maps, none elsewhere).
    static constexpr int32_t kNoticeY = 150;
    static constexpr int32_t kSignalKind = 3;
    void ShowPopup(const net::Msg0373* record);

    std::shared_ptr<framework::EntityData> target;
    engine::Handle<ui::CellGroupView> portrait;
    engine::Handle<engine::GameObject> modelHolder;
    engine::Handle<scene::TargetHealthBar> healthBar;
    engine::Handle<engine::GameObject> container;
    std::map<int32_t, engine::Handle<ui::CellGroupView>> cells;
    int32_t hp = 0;

protected:
    void OnDestroy() override;

private:
    ui::CellGroupView* CreateStatusCell(int32_t statusId, int32_t slot);
    const framework::JsonValue* StatusTable() const;
};

// The drawer of feature entry buttons that slides up from below the bottom
// anchor: nine entries in slot order, those of closed features hidden and
// the rest packed into consecutive slots; a tap outside the entries or five
// seconds hide it again. One per run, made on first use.
class EntryButtonBar : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = names::kModule82EntryBarName;
    static constexpr const char* kEntryPrefix = names::kModule82BarEntryPrefix;
    static constexpr const char* kIconName = names::kModule82BarIconName;
    static constexpr const char* kHideMethod = "Hide";
    static constexpr const char* kResetHighlightsMethod = "ResetEntryHighlights";
    // The feature-badge table's list of feature ids whose badge marks an
    // entry, at this prefix + the entry's name.
    static constexpr const char* kBadgeListPrefix = names::kModule82BarBadgeListPrefix;
    static constexpr float kAutoHideSeconds = 5.0f;
    // The reach of a tap's ray into the bar and through it.
    static constexpr float kTapRayLength = 100, kPassRayLength = 500;
    static constexpr int32_t kCellSize = 78, kIconSize = 74, kCellY = 60;
    // Entry ids in slot order, the icon each shows and the window it opens.
    struct EntryRow {
        const char* id;
        const char* icon;
        const char* window;
    };
    static const std::vector<EntryRow>& Entries();
    static inline bool IsShown = false;

    static EntryButtonBar* Instance();
    // The x of slot k at the scale, truncated: -450, -335, ... at 1.
    static int32_t SlotX(int32_t slot, float scale);

    void Init();
    void RefreshOpenStates();
    void LayoutEntries();
    void Show(int32_t depth);
    void Hide();
    void Slide(bool show);
    ui::IconCell* FindCell(const std::string& name) const;
    ui::IconCell* FindEntry(const std::string& id);
    void OnEntryClick(engine::GameObject* clicked);
    void OnBackgroundClick(engine::GameObject* clicked);
    // The window an entry opens (the Module89 entry opens Module41's until
    // its own feature is open, the Module78 entry the guide's target window
    // while a guide runs); empty for none.
    static std::string WindowOf(const std::string& entryName);
    // False lays the guide's touch mask over the entry FindEntry found; true
    // ends that step and allows hiding again.
    void SetEntryGuide(bool done);
    // The entry's badge: on when one of its listed features has state 1 and
    // its window's feature is open.
    void RefreshEntryBadge(const std::string& entryName);
    bool HasActiveBadge() const;
    void ScheduleHighlightReset();
    void ResetEntryHighlights();
    // A held touch that lands on the bar's own background hides the bar and
    // hands the touch to what lies under it.
    void HandleTouch(bool held, engine::Vector3 position);
    void PassTouchThrough(engine::Vector3 position);

    std::vector<engine::Handle<ui::IconCell>> cells;
    engine::Handle<engine::GameObject> child;
    bool ready = false;
    bool hidingAllowed = true;
    bool hintHidden = false;
    bool touchBusy = false;
    std::string pendingEntryName;
    engine::Handle<ui::IconCell> pendingEntry;
    float AnchorY() const;

protected:
    // The highlight reset follows the first start.
    void Start() override {
        Init();
        ScheduleHighlightReset();
    }
    void Update() override;
};

}  // namespace features

namespace features {

// A popup of further feature entries that opens from an anchor entry of the
// feature menu: a background that grows with the rows of four, an own panel
// above the windows and a full-screen collider that closes it. Its entries
// are the menu table's rows of its group whose level is reached.
class Module82IconGroup : public engine::MonoBehaviour {
public:
    static constexpr int32_t kCellWidth = 75, kCellHeight = 75, kGap = 6, kColumns = 4;
    static constexpr int32_t kBackgroundWidth = 325;

    virtual ~Module82IconGroup() = default;
    void Build(ui::IconCell* anchor, int32_t group);
    ui::IconCell* FindEntry(const std::string& name) const;
    ui::IconCell* AddEntry(const std::string& name, const std::string& icon = "");
    // The group's entries from the menu table's rows of its group: a row
    // whose level is reached is added when missing, another removed.
    virtual void RebuildEntries();
    // Runs first in every relayout.
    virtual void PrepareLayout() {}
    virtual void RemoveEntry(ui::IconCell* entry);
    // Lays the shown entries out in rows of four.
    void Refresh();
    // Each known entry shown or hidden by its feature and switch, then the
    // layout.
    void RefreshEntries();
    // While a guide runs: the guide pointed at the entry the menu's guide
    // locates, or the guide ended when this popup lacks it.
    void PointGuideAtEntry();
    void SetShown(bool shown);
    // Shows a hidden popup (its entries refreshed, the guide pointed at its
    // entry) or hides a shown one.
    void Toggle();
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void UpdateAnchorBadge();
    void OnClose(engine::GameObject* clicked);
    void OnEntryClick(engine::GameObject* clicked);
    // On map 60100 only level 1 reaches; elsewhere level >= minLevel.
    static bool IsLevelReached(int32_t minLevel);
    // The local position of entry k: columns 81 apart, rows 80 apart.
    static engine::Vector2 EntryPosition(int32_t index);

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<ui::IconCell> anchor;
    std::vector<engine::Handle<ui::IconCell>> entries;
    std::shared_ptr<const framework::JsonValue> menuTable;
    int32_t group = 0;
    bool shown = false;
    bool anyBadge = false;
};

// The two groups: one instance each and the feature their anchor follows.
// The menu table's rows of kind 3 belong to group one, of kind 2 to group two.
class Module82IconGroupOne : public Module82IconGroup {
public:
    static constexpr const char* kFeature = "GroupOneFeature";
    static constexpr const char* kAnchorEntry = "GroupOneEntry";
    static constexpr int32_t kKind = names::kModule82GroupOneKind;
    static inline Module82IconGroupOne* instance = nullptr;
    // A new group under the parent, opened from the anchor; it becomes the
    // instance, and the feature badges get their states.
    static engine::Handle<Module82IconGroupOne> Create(engine::GameObject* parent, ui::IconCell* anchor);
    // Group one's own rebuild: a row whose level is not reached removes its
    // entry whatever its group; the listed entry follows the session list
    // and the switch; the rows of its kind are added.
    void RebuildEntries() override;
    // With the session value listed, the switch's state decides whether the
    // entry is there; an unlisted value changes nothing.
    void ApplyListedEntry(const std::string& name);
    // The link entry, only while the external link has an id; with it the
    // feature badges get their states and the link's badge (kLinkBadgeId)
    // is refreshed.
    void AddLinkEntry(const std::string& name, const std::string& icon);
    static constexpr int32_t kLinkBadgeId = 1046;
    // Before each relayout: the group's feature opens at its first shown
    // entry (never closed here).
    void PrepareLayout() override;
    // Module99's entry (added and its feature opened when missing), its
    // badge by the table's count; a table without an int32 count fails.
    static void ApplyModule99Entry(const engine::Value& table);
    // Module99's entry's badge by its pending count.
    static void RefreshModule99Badge();
    // Module86's entry while it has a countdown or a badge: the countdown
    // runs on it and its frame grows with the badge.
    static void ApplyModule86Entry(const engine::Value& table);
    // Module15's entry while its feature is open, badged from a count of 1.
    static void ApplyModule15Entry(int32_t count);
};
class Module82IconGroupTwo : public Module82IconGroup {
public:
    static constexpr const char* kFeature = "GroupTwoFeature";
    static constexpr const char* kAnchorEntry = "GroupTwoEntry";
    static constexpr const char* kBadgeEntry = "GroupTwoBadgeEntry";
    static constexpr int32_t kKind = names::kModule82GroupTwoKind;
    static inline Module82IconGroupTwo* instance = nullptr;
    static engine::Handle<Module82IconGroupTwo> Create(engine::GameObject* parent, ui::IconCell* anchor);
    // As the base, Module27's entry only while its feature is announced open.
    void RebuildEntries() override;
    // Group two's feature, and so its anchor, stays open exactly while one
    // of its entries shows.
    void PrepareLayout() override;
    // The badge of every entry named kBadgeEntry.
    static void SetNamedBadge(bool shown);
    // Module27's entry is in the group only while the server has the
    // feature open (its open push until its close push).
    static inline bool module27Open = false;
    static void ApplyModule27Entry(bool open);
};

}  // namespace features

namespace features {

// The thin level-progress bar across the bottom of the main screen: a strip
// with ten tick marks, a caption at its left end and a fill for the own
// character's progress towards the next level. Made on first use.
class Module82PlayerInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "Module82PlayerInfo";
    static constexpr const char* kLevelTable = names::kModule82LevelTable;
    static constexpr const char* kLevelTableMaxKey = names::kModule82LevelTableMaxKey;
    static constexpr int32_t kStripWidth = 1136, kFullWidth = 1090, kFillHeight = 7;

    static Module82PlayerInfo* Instance();
    // The fill width for the level and progress against the level table
    // (levels above 1000 count from 1; a missing or zero need shows none).
    static int32_t FillWidth(const framework::JsonValue* table, int32_t level, int64_t progress);
    void Build();
    void Refresh();

    engine::Handle<uikit::UIAtlasSprite> strip, fill, caption;
    bool built = false;

protected:
    void Start() override { Build(); }
};

}  // namespace features

namespace features {

// The minimap at the top-right corner: the map's name, a picture of the map
// clipped to a 142 x 106 window that scrolls with the own character, and a
// marker per scene entity; a tap opens the map window. Refreshed every 0.1 s.
class MiniMapWidget : public engine::MonoBehaviour {
public:
    static constexpr const char* kClassName = "MiniMapWidget";
    static constexpr const char* kRefreshMethod = "Refresh";
    static constexpr const char* kMapWindow = "Module83Window";
    static constexpr float kClipWidth = 142, kClipHeight = 106;
    // The entity kinds that get a marker: the own character, characters of
    // the world, monsters and other players.
    static constexpr int32_t kSelfKind = 262, kNpcKind = 257, kMonsterKind = 261, kPlayerKind = 259;
    static inline MiniMapWidget* Instance = nullptr;

    // The holder's offset that keeps the point (in picture units from the
    // picture's centre) inside the window without leaving the picture.
    static engine::Vector2 ScrollOffset(engine::Vector2 point, engine::Vector2 picture);

    void Refresh();
    void RefreshMap();
    void UpdateMarkers();
    void OnButtonClick(engine::GameObject* clicked);
    // The marker sprite of an entity kind; none for a kind without marker.
    static const char* MarkerSprite(int32_t kind);
    // The marker position of a map point.
    engine::Vector3 MarkerPosition(engine::Vector2 mapPoint) const;

    engine::Handle<engine::GameObject> mapHolder;
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UIAtlasSprite> frame;
    // The map's picture (by its download path; its size from its widget).
    engine::Handle<ui::CellGroupView> mapImage;
    std::map<std::string, engine::Handle<uikit::UIAtlasSprite>> markers;
    engine::Vector2 pictureSize{};
    engine::Vector2 scale{};
    std::string lastMapKey;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace features

namespace features {

// One status of the own character: its id, values, end time (-1 for none)
// and, on the countdown map, its remaining seconds.
struct OwnStatus {
    int32_t id = 0;
    std::vector<int32_t> values;
    int64_t endTime = -1;
    bool counting = false;
    int32_t remainingSeconds = 0;
    bool operator==(const OwnStatus&) const = default;
};

// "{0}" of the text becomes the value; "{{" and "}}" become single braces.
std::string FormatOnce(const std::string& text, int32_t value);
// "mm:ss" of whole seconds (hours fold into the minutes).
std::string ClockText(int32_t seconds);

// The row of the own character's statuses above the bottom-centre anchor:
// a 40 x 40 icon per status 45 units apart; a tap shows its description.
// On map 40007 the statuses with a countdown entry count their seconds.
class Module82BottomInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* kStatusTable = scene::names::kStatusTable;
    static constexpr const char* kIconKeySuffix = names::kModule82StatusIconKeySuffix;
    static constexpr const char* kTextKeySuffix = names::kModule82StatusTextKeySuffix;
    static constexpr const char* kCountdownKeySuffix = names::kModule82StatusCountdownKeySuffix;
    static constexpr const char* kTickMethod = "TickCountdowns";
    static constexpr int32_t kCountdownMap = 40007;
    static constexpr int32_t kSlotStep = 45, kCellSize = 40;
    static inline Module82BottomInfo* instance = nullptr;

    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void SetStatuses(const std::vector<OwnStatus>& list);
    bool HasStatus(int32_t id) const;
    const OwnStatus* FindStatus(int32_t id) const;
    void OnStatusClick(engine::GameObject* clicked);
    // The description of a status with its values and, for a timed one, its end.
    std::string Description(const OwnStatus& status) const;
    void TickCountdowns();

    std::map<int32_t, engine::Handle<ui::CellGroupView>> cells;
    std::map<int32_t, engine::Handle<uikit::UILabel>> countdownLabels;
    std::vector<OwnStatus> statuses;
    bool ticking = false;
};

}  // namespace features

namespace features {

// A centred waiting text under a small dark square, with a collider far
// larger than the screen that swallows every touch. Whoever opens it
// removes its object; the next Instance builds a new one.
class WaitBlocker : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "WaitBlocker";
    static constexpr int32_t kTextId = 107536;
    static WaitBlocker* Instance();
    void Show() { gameObject()->SetActive(true); }

    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UIAtlasSprite> square;

protected:
    void Start() override;
};

// The frame rate and frame time in a text line at the upper left, shown by a
// debug command; its button switches the longer form and asks for the
// detail window.
class PerformanceMonitor : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "PerformanceMonitor";
    static constexpr const char* kDetailWindow = "PerformanceDetailWindow";
    static constexpr int32_t kPanelDepth = 200;
    static inline bool shown = false;
    static PerformanceMonitor* Instance();
    void Show();
    // "FPS 30.0  33.3ms" for the rate and the time; the expanded form adds
    // the memory in use and the device's: "FPS 30.0  33.3ms  12.5MB / 16000MB".
    static std::string Line(float frameRate, float frameTime);
    static std::string ExpandedLine(float frameRate, float frameTime, double usedMiB, int32_t deviceMB);
    // On Android the device's own figures in whole megabytes: its memory in
    // use (total less free) and its total.
    static std::string DeviceLine(float frameRate, float frameTime, int32_t totalMB, int32_t freeMB);
    // The label's text for the monitor's form (on Android the device's
    // figures).
    std::string Text() const;
    void OnToggle(engine::GameObject* clicked);
    // The toggle shows the sprite (every state of the button shows it).
    void SetToggleSprite(const char* sprite);

    engine::Handle<uikit::UILabel> label;
    engine::Handle<ui::SpriteButton> toggle;
    float interval = 1.0f;
    float lastTime = 0;
    int32_t frames = 0;
    float frameRate = 0, frameTime = 0;
    bool expanded = true;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace features
