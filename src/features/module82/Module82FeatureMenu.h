// The feature menu of the main screen: its two entry lists read from the
// menu table, the icon groups' anchors, the auto button and the activity
// entries.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "features/module82/Module82IconGroup.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/MenuCounterWidget.h"
#include "framework/resources/Json.h"
#include "scene/main/LocalPlayerEntry.h"

namespace framework {
class LoadParam;
}  // namespace framework
namespace scene {
class TextItem;
}  // namespace scene
namespace ui {
class IconCell;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
}  // namespace uikit

namespace features {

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

}  // namespace features
