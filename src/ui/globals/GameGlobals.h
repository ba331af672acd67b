// The game-wide switches and shared values: the set of open features and
// the feature-open test, the switches the server sets through Module82's
// switch message, the window-name lists the window framework consults and
// the names of the windows open now, the cover size and tween durations of
// the HUD, the panel-depth counter and the fit-to-screen scale.
//
// Everything is static, and every static holds its start value from the
// program's start on: the values are constants of the definitions
// (constant initialisation, before any code runs), so no initialiser of
// another file can find them unset. The HUD controller constructs one throw-away
// GameGlobals at each main-scene start; the constructor fills the window
// lists (first start only), measures the HUD span between the screen
// anchors and opens every feature that has no closed-feature tip.
//
// Which windows cover the main screen: every opened window that is not in
// TrackedWindows (the popups and overlays that leave the main screen
// visible) is kept in OpenNameListTwo; when the last of them closes, the HUD
// is expanded again (HudExpanded with 1), and an opening sends HudExpanded
// with 2. The windows of FeatureWindows replace each other; the open ones
// are kept in OpenNameListOne.
//
// The start-up's reset of shared state calls ResetOpenFeatures (and
// FeatureBadgeState::ResetStates). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"
#include "ui/globals/GlobalsNames.h"

namespace engine {
class Transform;
}

namespace framework {
class EntityData;
class LocalPlayerData;
}  // namespace framework

namespace ui {

// Whether the main screen is covered (2) or shown again (1): the HUD slides
// out and back in on it; the covering windows, the guide and the story's
// talk window send it.
inline constexpr framework::NotificationDef<int32_t> kHudExpandedNote{globals_names::kHudExpanded};

class AnchoredWidget;
class IconCell;

// A position in the UI root's space.
struct PositionHolder {
    float x = 0;
    float y = 0;
    float z = 0;
};

class GameGlobals {
public:
    // The per-start set-up (see the file comment).
    GameGlobals();

    // ---- open features
    static bool AllOpen;
    static std::unordered_set<std::string> OpenFeatures;
    // True when every feature is open or the name is open (names compare
    // exactly); otherwise false, after showing the closed-feature tip when
    // showTip is set.
    static bool IsFeatureOpen(const std::string& name, bool showTip);
    // Adds or removes the name. Every add also tells a waiting guided unlock
    // (IGuideHooks), even for a name already open.
    static void SetFeatureOpen(const std::string& name, bool open);
    // AllOpen and OpenAllFlagB become true.
    static void OpenAll();
    // The start-up's reset of shared state: an empty set of open features.
    static void ResetOpenFeatures();

    // ---- code-built HUD buttons
    // The atlas the scaled buttons' looks come from.
    static constexpr const char* kScaledButtonAtlas = "shared";
    static constexpr float kShrunkScale = 0.9f;
    // An icon button named `name` at (x, y) of the size, with the two looks
    // and the caption; with shrinkOnPress it shrinks while pressed instead
    // of growing. Null (with a log line) when it cannot be made.
    static engine::Handle<IconCell> CreateScaledButton(engine::GameObject* parent, const std::string& name,
                                                       const std::string& spriteOne, const std::string& spriteTwo,
                                                       const std::string& caption, int32_t width, int32_t height,
                                                       int32_t x, int32_t y, bool shrinkOnPress);
    // A code-placed widget named `name` under the parent (its layer, its
    // local position (x, y, 0)) with the extent (a, b) and the three looks;
    // each look that is not empty becomes the simple asset path of the
    // anchored-widget prefix and its sprite name. The raw form takes the
    // names as they are.
    static engine::Handle<AnchoredWidget> CreateAnchoredWidget(engine::GameObject* parent, const std::string& name,
                                                               const std::string& s1, const std::string& s2,
                                                               const std::string& s3, int32_t a, int32_t b, int32_t x,
                                                               int32_t y);
    static engine::Handle<AnchoredWidget> CreateAnchoredWidgetRaw(engine::GameObject* parent, const std::string& name,
                                                                  const std::string& s1, const std::string& s2,
                                                                  const std::string& s3, int32_t x, int32_t y,
                                                                  int32_t a, int32_t b);
    // The feature-tip table, fetched once (kept only when it is an object;
    // a missing table is asked for again on the next call).
    static const framework::JsonValue* GetTipTable();
    // Shows the text at name + kFeatureTipSuffix of the tip table as a
    // notice when it is not empty.
    static void ShowClosedTip(const std::string& name);

    // ---- tween durations (seconds)
    static float SlideInTime;
    static float SlideOutTime;
    static float ViewMoveTime;
    static float BarSlideTime;

    // ---- window lists (registry or object names)
    static std::vector<std::string> FeatureWindows;    // replace each other
    static std::vector<std::string> TrackedWindows;    // do not cover the main screen
    static std::vector<std::string> UnstackedWindows;  // get no backdrop
    static std::vector<std::string> Module48FeatureWindows;
    static std::vector<std::string> WritingWindows;
    static bool InSecondSet(const std::string& name);
    static bool IsOverlayWindow(const std::string& name);
    static bool IsUntrackedWindow(const std::string& name);

    // ---- windows open now
    static std::string ViewNameOne;
    static std::string ViewNameTwo;
    // The window of the last open request a view sent: the switchable
    // window a newly shown one closed last (it closes without flying back).
    static std::string ViewNameThree;
    static std::string LastFeatureWindow;
    static std::string PreviousExclusiveWindow;
    static std::string LastClosedExclusiveWindow;
    static std::vector<std::string> OpenNameListOne;  // open windows of FeatureWindows
    static std::vector<std::string> OpenNameListTwo;  // open windows that cover the main screen
    static void AddCoveringWindow(const std::string& name);
    static void RemoveCoveringWindow(const std::string& name);
    // A window opened: unless it is an overlay it covers the main screen
    // (kept, and HudExpanded with 2 is sent).
    static void OnCoveringWindowOpened(const std::string& name);
    // A window closed: unless it is an overlay it is dropped; when none is
    // left, HudExpanded with 1 is sent.
    static void OnCoveringWindowClosed(const std::string& name);
    static void AddExclusiveWindow(const std::string& name);
    static void RemoveExclusiveWindow(const std::string& name);
    static bool AnyExclusiveWindowOpen();
    // The main screen's overlay host: whether its window is open (the
    // registry's view of that name).
    static bool SceneOverlayHostOpen();
    // A window of FeatureWindows opened: it becomes the current one.
    static void OnExclusiveWindowOpened(const std::string& name);
    // A window of FeatureWindows closed: dropped and remembered; when none
    // is left and the overlay host exists, the scene is restored
    // (the entry bar shown with 10, SceneFocus with false).
    static void OnExclusiveWindowClosed(const std::string& name);

    // ---- HUD measurements and other shared values
    static engine::Handle<engine::Transform> UiRootTransform;
    static engine::Vector3 LastViewPosition;
    static std::shared_ptr<const framework::JsonValue> TipTable;
    static float CoverWidth;
    static float CoverHeight;
    static bool OpenAllFlagB;
    static bool FlagC;
    static float WindowOpenStartTime;
    static float SharedFloat;
    static float LastClickTime;
    static int32_t MarginWidth;
    static int32_t MarginHeight;
    static int32_t PanelDepthCounter;
    static std::shared_ptr<void> SharedObject;

    // ---- server switches (true: available), in the order of the switch
    // message's use; SwitchOfField gives the one a message field sets.
    static bool WritingEnabled;  // field 2
    static bool Switch03;
    static bool Switch04;
    static bool Switch06;
    static bool Switch09;
    static bool ShowModule36Entry;  // field 10
    static bool Module41Enabled;    // field 11
    static bool Switch08;
    static bool ShowPreviewEntry;   // field 12
    static bool ShowPairedEntry;    // field 5
    static bool ListedEntrySwitch;  // field 17
    static bool AllowFeatureF;      // field 18
    static bool Switch20;
    // Fields 19 and 32 also give the player option popup its extra options:
    // A adds option 5 to three of its lists, B option 11 to one (read when a
    // popup is made).
    static bool ShowSwitchEntryA;  // field 19
    static bool ShowSwitchEntryC;  // field 27
    static bool Switch28;
    static bool Switch22;
    static bool Switch30;
    static bool Switch35;
    static bool Switch25;
    static bool Switch33;
    static bool ShowSwitchEntryB;  // field 32
    static bool Switch31;
    static bool ShowSwitchEntryD;  // set from Msg1003, not from the switch message
    static bool Switch24;
    static bool Switch23;
    static bool Switch26;
    static bool Switch29;
    static bool Switch21;
    static bool Switch34;
    // The item action buttons' two switches: fields 3 (the send window of a
    // shop item) and 26 (a marked item's shop).
    static inline bool& FeatureSwitchS = Switch03;
    static inline bool& FeatureSwitchT = Switch26;
    // The switch that field `field` of the switch message sets; none for
    // field 1 (the Module48 feature) and the unused fields 7, 13-16.
    static bool* SwitchOfField(int field);

    // ---- utilities
    // The size of one cell when count cells across and rows down fit width
    // x height (less the margins unless ignoreMargins).
    static float FitScale(int32_t count, int32_t rows, bool ignoreMargins, float width, float height);
    // The next depth for a panel above the UI root: seeded from the UI root
    // panel's depth while the counter is 0.
    static int32_t NextPanelDepth();
    // The object's position in the UI root's space; (0, 0, 0) for none.
    static PositionHolder PositionUnderRoot(engine::GameObject* object);

    // ---- hostility
    // The kind codes the rule reads: other players, and the kind of the
    // entities the guarding modules name.
    static constexpr int32_t kPlayerKind = 259;
    static constexpr int32_t kProtectedKind = 261;
    // The title under which a player's side on the contest map is kept in
    // its stat table, and the two sides.
    static constexpr int32_t kGroupStatKey = 22;
    static constexpr int32_t kGroupSideA = 1000059;
    static constexpr int32_t kGroupSideB = 1000060;
    // The entities two guarding modules protect (0: none); they set these.
    static int64_t ProtectedEntityA;
    static int64_t ProtectedEntityB;
    // The shared route state's mode (2: team fights, 3: guild fights on the
    // free-fight map); its owner keeps it here.
    static int32_t RouteMode;
    // Whether the entity may be treated as an opponent of the local player,
    // by the local player's map and the groups. Without the local player's
    // data (before the login) nothing is hostile, rather than failing the
    // picking or targeting step that asked.
    static bool IsHostile(const framework::EntityData& entity);
    static bool IsHostile(const framework::EntityData& entity, const framework::LocalPlayerData& own);

    // Always false (the entity code tests it before one of its steps).
    static bool AlwaysFalse() { return false; }

    // Every static back to its start value (for tests: the program starts
    // with them, see the definitions).
    static void StaticInit();
};

}  // namespace ui
