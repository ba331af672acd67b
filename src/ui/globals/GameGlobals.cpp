/*
 * Holds the state that the HUD and the windows share, and the rules that read it. Constructing a
 * GameGlobals prepares that state: it fills the window name lists, measures the HUD from its
 * anchors, derives the scales and opens the features that have no closed tip. After that the
 * static methods work on the same data: window open and close calls keep two lists of open names
 * and notify the HUD when these change, and feature checks consult the open set. The hostility
 * check instead combines the map, the route mode and the protected ids with the own player's data.
 */
#include "ui/globals/GameGlobals.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "ui/GameServices.h"
#include "ui/UIFactory.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/globals/SceneOverlayHost.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/AnchoredWidget.h"
#include "ui/widgets/IconCell.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UIRenderPanel.h"

namespace ui {

// The width of the window shortcut bar beside the standard window row.
static constexpr int32_t kShortcutBarWidth = 63;
// Together with the shortcut bar this is the area the constructor fits into the HUD: 63 + 974 =
// 1037 wide and 535 high.
static constexpr int32_t kStandardRowWidth = 974;
static constexpr int32_t kStandardRowHeight = 535;

// The starting values given here are repeated in StaticInit, so change both together. The
// constinit ones are set at compile time and can be read by other static initialisers whatever
// their order.
constinit bool GameGlobals::AllOpen = false;
std::unordered_set<std::string> GameGlobals::OpenFeatures;
constinit float GameGlobals::SlideInTime = 0.5f;
constinit float GameGlobals::SlideOutTime = 1.5f;
constinit float GameGlobals::ViewMoveTime = 0.3f;
constinit float GameGlobals::BarSlideTime = 0.5f;
std::vector<std::string> GameGlobals::FeatureWindows;
std::vector<std::string> GameGlobals::TrackedWindows;
std::vector<std::string> GameGlobals::UnstackedWindows;
std::vector<std::string> GameGlobals::Module48FeatureWindows;
std::vector<std::string> GameGlobals::WritingWindows;
std::string GameGlobals::ViewNameOne;
std::string GameGlobals::ViewNameTwo;
std::string GameGlobals::ViewNameThree;
std::string GameGlobals::LastFeatureWindow;
std::string GameGlobals::PreviousExclusiveWindow;
std::string GameGlobals::LastClosedExclusiveWindow;
std::vector<std::string> GameGlobals::OpenNameListOne;
std::vector<std::string> GameGlobals::OpenNameListTwo;
engine::Handle<engine::Transform> GameGlobals::UiRootTransform;
constinit engine::Vector3 GameGlobals::LastViewPosition;
std::shared_ptr<const framework::JsonValue> GameGlobals::TipTable;
constinit float GameGlobals::CoverWidth = 1.0f;
constinit float GameGlobals::CoverHeight = 1.0f;
constinit bool GameGlobals::OpenAllFlagB = true;
constinit bool GameGlobals::FlagC = false;
constinit float GameGlobals::WindowOpenStartTime = 0;
constinit float GameGlobals::SharedFloat = 0;
constinit float GameGlobals::LastClickTime = 0;
constinit int32_t GameGlobals::MarginWidth = 100;
constinit int32_t GameGlobals::MarginHeight = 86;
constinit int32_t GameGlobals::PanelDepthCounter = 0;
// An id of 0 means that no entity is protected.
constinit int64_t GameGlobals::ProtectedEntityA = 0;
constinit int64_t GameGlobals::ProtectedEntityB = 0;
constinit int32_t GameGlobals::RouteMode = 0;
std::shared_ptr<void> GameGlobals::SharedObject;
constinit bool GameGlobals::WritingEnabled = true;
constinit bool GameGlobals::Switch03 = false;
constinit bool GameGlobals::Switch04 = true;
constinit bool GameGlobals::Switch06 = true;
constinit bool GameGlobals::Switch09 = true;
constinit bool GameGlobals::ShowModule36Entry = true;
constinit bool GameGlobals::Module41Enabled = true;
constinit bool GameGlobals::Switch08 = true;
constinit bool GameGlobals::ShowPreviewEntry = true;
constinit bool GameGlobals::ShowPairedEntry = true;
constinit bool GameGlobals::ListedEntrySwitch = false;
constinit bool GameGlobals::AllowFeatureF = false;
constinit bool GameGlobals::Switch20 = false;
constinit bool GameGlobals::ShowSwitchEntryA = true;
constinit bool GameGlobals::ShowSwitchEntryC = true;
constinit bool GameGlobals::Switch28 = true;
constinit bool GameGlobals::Switch22 = true;
constinit bool GameGlobals::Switch30 = true;
constinit bool GameGlobals::Switch35 = true;
constinit bool GameGlobals::Switch25 = true;
constinit bool GameGlobals::Switch33 = true;
constinit bool GameGlobals::ShowSwitchEntryB = true;
constinit bool GameGlobals::Switch31 = true;
constinit bool GameGlobals::ShowSwitchEntryD = false;
constinit bool GameGlobals::Switch24 = false;
constinit bool GameGlobals::Switch23 = false;
constinit bool GameGlobals::Switch26 = false;
constinit bool GameGlobals::Switch29 = false;
constinit bool GameGlobals::Switch21 = false;
constinit bool GameGlobals::Switch34 = true;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Keeps each name at most once, which is why RemoveIfPresent can stop after erasing the first
// match.
void AddUnlessPresent(std::vector<std::string>& list, const std::string& name) {
    if (!Contains(list, name)) list.push_back(name);
}

void RemoveIfPresent(std::vector<std::string>& list, const std::string& name) {
    auto it = std::find(list.begin(), list.end(), name);
    if (it != list.end()) list.erase(it);
}

// Appends without clearing, so filling a list twice would double its names; the constructor guards
// against that.
template <std::size_t N>
void Fill(std::vector<std::string>& list, const std::array<std::string_view, N>& names) {
    for (std::string_view n : names) list.emplace_back(n);
}

void Send(const char* name, engine::Value body) {
    framework::Facade::InstanceBase().SendNotification(name, std::move(body));
}

float LocalX(const engine::Handle<engine::GameObject>& o) { return o->transform()->localPosition().x; }
float LocalY(const engine::Handle<engine::GameObject>& o) { return o->transform()->localPosition().y; }

}  // namespace

// Puts the statics back to their starting values. Emptying FeatureWindows also makes the next
// constructor call fill the name lists again, and until then the window checks find no name.
void GameGlobals::StaticInit() {
    AllOpen = false;
    OpenFeatures.clear();
    SlideInTime = 0.5f;
    SlideOutTime = 1.5f;
    ViewMoveTime = 0.3f;
    BarSlideTime = 0.5f;
    FeatureWindows.clear();
    TrackedWindows.clear();
    UnstackedWindows.clear();
    Module48FeatureWindows.clear();
    WritingWindows.clear();
    ViewNameOne.clear();
    ViewNameTwo.clear();
    ViewNameThree.clear();
    LastFeatureWindow.clear();
    PreviousExclusiveWindow.clear();
    LastClosedExclusiveWindow.clear();
    OpenNameListOne.clear();
    OpenNameListTwo.clear();
    UiRootTransform = nullptr;
    LastViewPosition = engine::Vector3(0, 0, 0);
    TipTable = nullptr;
    CoverWidth = 1.0f;
    CoverHeight = 1.0f;
    OpenAllFlagB = true;
    FlagC = false;
    WindowOpenStartTime = 0;
    SharedFloat = 0;
    LastClickTime = 0;
    MarginWidth = 100;
    MarginHeight = 86;
    PanelDepthCounter = 0;
    ProtectedEntityA = 0;
    ProtectedEntityB = 0;
    RouteMode = 0;
    SharedObject = nullptr;
    WritingEnabled = true;
    Switch03 = false;
    Switch04 = true;
    Switch06 = true;
    Switch09 = true;
    ShowModule36Entry = true;
    Module41Enabled = true;
    Switch08 = true;
    ShowPreviewEntry = true;
    ShowPairedEntry = true;
    ListedEntrySwitch = false;
    AllowFeatureF = false;
    Switch20 = false;
    ShowSwitchEntryA = true;
    ShowSwitchEntryC = true;
    Switch28 = true;
    Switch22 = true;
    Switch30 = true;
    Switch35 = true;
    Switch25 = true;
    Switch33 = true;
    ShowSwitchEntryB = true;
    Switch31 = true;
    ShowSwitchEntryD = false;
    Switch24 = false;
    Switch23 = false;
    Switch26 = false;
    Switch29 = false;
    Switch21 = false;
    Switch34 = true;
}

// Needs the HUD anchors, the UI root and the feature-tip table in place, and runs in a fixed
// order: lists, HUD size, scales, root and cover size, guide settings, features. It throws when
// the anchors or the tip table are missing, and what was stored before that point stays.
GameGlobals::GameGlobals() {
    // FeatureWindows stands for all five lists: they are filled together, so a later instance
    // finds them ready and adds no duplicates.
    if (FeatureWindows.empty()) {
        Fill(FeatureWindows, globals_names::kFeatureWindows);
        Fill(TrackedWindows, globals_names::kTrackedWindows);
        Fill(UnstackedWindows, globals_names::kUnstackedWindows);
        Fill(Module48FeatureWindows, globals_names::kModule48FeatureWindows);
        Fill(WritingWindows, globals_names::kWritingWindows);
    }
    // Unlike the fixed lists above, the lists of open windows start empty with each new instance.
    OpenNameListOne = {};
    OpenNameListTwo = {};

    // A missing anchor is the main scene's error: the measurement needs all three.
    const auto& topLeft = HudScreenAnchors::TopLeftAnchor;
    const auto& topRight = HudScreenAnchors::TopRightAnchor;
    const auto& bottomLeft = HudScreenAnchors::BottomLeftAnchor;
    if (!topLeft || !topRight || !bottomLeft) throw std::logic_error("game globals: the HUD anchors are not placed");
    using framework::SceneContext;
    // The size is the distance between anchors, so their sign does not matter: a left anchor at x
    // = -568 and a right one at 568 give a width of 1136. The local positions compare only if the
    // anchors share one parent space.
    SceneContext::HudWidth = std::fabs(LocalX(topLeft) - LocalX(topRight));
    SceneContext::HudHeight = std::fabs(LocalY(topLeft) - LocalY(bottomLeft));
    // For a HUD of 1136 x 640 the margins leave 1036 x 554. The height alone would allow 554 / 535
    // = 1.036, but 1037 units of width do not fit at that scale, so the result is 1036 / 1037,
    // about 0.999.
    SceneContext::ContentScale = FitScale(kShortcutBarWidth + kStandardRowWidth, kStandardRowHeight, false,
                                          SceneContext::HudWidth, SceneContext::HudHeight);
    const float w = SceneContext::HudWidth;
    float h = SceneContext::HudHeight;
    // Scales against a 1136 x 640 design and lets the tighter side decide. At 1024 x 768 the full
    // height would need a width of 1363.2, so h drops to about 577 and the scale is 0.90; on a
    // wider HUD such as 1386 x 640 h stays and the scale is 1.
    if (h / 640.0f * 1136.0f > w) h = h * (w / (h / 640.0f * 1136.0f));
    SceneContext::DesignScale = h / 640.0f;

    UiRootTransform = engine::Handle<engine::Transform>(UIRoots::UIRoot()->transform());
    // The cover is 100 units larger than the HUD in both directions.
    CoverWidth = SceneContext::HudWidth + 100;
    CoverHeight = SceneContext::HudHeight + 100;

    // Comes before the features are opened, because SetFeatureOpen can call the same hooks.
    if (auto* guide = engine::Service<IGuideHooks>::Get()) guide->LoadSettings();

    const framework::JsonValue* tips = GetTipTable();
    if (tips == nullptr) throw std::runtime_error("game globals: no feature-tip table");
    // Collected first: opening a feature may reach code that reads the table.
    std::vector<std::string> open;
    // A feature whose tip is missing or empty starts open. One with a tip text starts closed, and
    // that text is what ShowClosedTip shows for it.
    for (const auto& [key, value] : tips->AsObject()) {
        if (ConfigPath::GetString(tips, key + globals_names::kFeatureTipSuffix).value_or("").empty())
            open.push_back(key);
    }
    for (const auto& key : open) SetFeatureOpen(key, true);
}

// ---------------------------------------------------------------- features

bool GameGlobals::IsFeatureOpen(const std::string& name, bool showTip) {
    // AllOpen overrides the set without changing it, so the single features count again once the
    // flag is cleared.
    if (AllOpen) return true;
    if (OpenFeatures.count(name) > 0) return true;
    // Only a closed feature shows its tip, so callers that merely ask pass false to stay silent.
    if (showTip) ShowClosedTip(name);
    return false;
}

void GameGlobals::SetFeatureOpen(const std::string& name, bool open) {
    // Closing is silent: the guide hooks hear only of openings.
    if (!open) {
        OpenFeatures.erase(name);
        return;
    }
    // Inserted before the hook runs, so a check made from inside OnFeatureOpened already finds the
    // feature open. Opening a feature that is open already calls the hook again.
    OpenFeatures.insert(name);
    if (auto* guide = engine::Service<IGuideHooks>::Find(); guide && guide->FeatureEntryListActive())
        guide->OnFeatureOpened(name);
}

// Sets flags only: OpenFeatures is not filled and the guide hooks are not called for the features
// this opens.
void GameGlobals::OpenAll() {
    AllOpen = true;
    OpenAllFlagB = true;
}

// Leaves AllOpen as it is, so after OpenAll every feature still counts as open.
void GameGlobals::ResetOpenFeatures() { OpenFeatures = {}; }

const framework::JsonValue* GameGlobals::GetTipTable() {
    // A missing table or one that is no object is not kept, and the next call asks for it again.
    // The returned pointer borrows from TipTable, so do not hold it across StaticInit.
    if (!TipTable) {
        auto table = framework::ConfigTables::Instance().Get(globals_names::kTipTableName);
        if (table && table->IsObject()) TipTable = table;
    }
    return TipTable.get();
}

void GameGlobals::ShowClosedTip(const std::string& name) {
    const std::string text = ConfigPath::GetString(GetTipTable(), name + globals_names::kFeatureTipSuffix).value_or("");
    // A feature without a tip text is refused without a notice.
    if (!text.empty()) framework::services::ShowNotice(text);
}

// ---------------------------------------------------------------- window lists

engine::Handle<IconCell> GameGlobals::CreateScaledButton(engine::GameObject* parent, const std::string& name,
                                                         const std::string& spriteOne, const std::string& spriteTwo,
                                                         const std::string& caption, int32_t width, int32_t height,
                                                         int32_t x, int32_t y, bool shrinkOnPress) {
    engine::Handle<IconCell> cell =
        UIFactory::CreateIconCell(parent, name, spriteOne, spriteTwo, caption, x, y, nullptr, kScaledButtonAtlas, true);
    if (!cell) {
        engine::Debug::LogError("game globals: no scaled button " + name);
        return {};
    }
    cell->SetSize(width, height);
    // The press scale must already be on the cell, as it is not added here. Without one the caller
    // gets an empty handle, the same answer as when the cell could not be made.
    if (shrinkOnPress) {
        engine::Handle<uikit::UIPressScale> press = cell->gameObject()->GetComponent<uikit::UIPressScale>();
        if (!press) {
            engine::Debug::LogError("game globals: the scaled button " + name + " has no press scale");
            return {};
        }
        press->pressedScale = engine::Vector3(kShrunkScale, kShrunkScale, kShrunkScale);
    }
    return cell;
}

engine::Handle<AnchoredWidget> GameGlobals::CreateAnchoredWidgetRaw(engine::GameObject* parent, const std::string& name,
                                                                    const std::string& s1, const std::string& s2,
                                                                    const std::string& s3, int32_t x, int32_t y,
                                                                    int32_t a, int32_t b) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(name);
    engine::Handle<AnchoredWidget> widget = go->AddComponent<AnchoredWidget>();
    widget->SetExtent(a, b);
    widget->SetSpriteNames(s1, s2, s3);
    // Without a parent the object keeps its own layer and stays unparented. With one it takes the
    // parent's layer, so that it is drawn with its surroundings.
    if (parent) {
        go->SetLayer(parent->layer());
        go->transform()->SetParent(parent->transform(), false);
    }
    // Set after the parenting, so the change of parent cannot alter it.
    widget->SetPosition(x, y, 0);
    return widget;
}

engine::Handle<AnchoredWidget> GameGlobals::CreateAnchoredWidget(engine::GameObject* parent, const std::string& name,
                                                                 const std::string& s1, const std::string& s2,
                                                                 const std::string& s3, int32_t a, int32_t b, int32_t x,
                                                                 int32_t y) {
    // An empty sprite name is passed on as it is; prefixing it would turn "no sprite" into a path
    // made of the prefix alone.
    const auto look = [](const std::string& sprite) {
        return sprite.empty()
                   ? sprite
                   : framework::AssetPaths::SimplePath(std::string(globals_names::kAnchoredWidgetPrefix) + sprite);
    };
    // The two methods order their numbers differently: this one takes a, b, x, y and the raw one
    // x, y, a, b. As all four are int32_t, the compiler does not notice a mix-up.
    return CreateAnchoredWidgetRaw(parent, name, look(s1), look(s2), look(s3), x, y, a, b);
}

// These three checks read FeatureWindows, TrackedWindows and UnstackedWindows, in that order,
// whatever their own names suggest. Before the first GameGlobals is constructed the lists are
// empty and each check answers false.
bool GameGlobals::InSecondSet(const std::string& name) { return Contains(FeatureWindows, name); }
bool GameGlobals::IsOverlayWindow(const std::string& name) { return Contains(TrackedWindows, name); }
bool GameGlobals::IsUntrackedWindow(const std::string& name) { return Contains(UnstackedWindows, name); }

// OpenNameListTwo holds the covering windows that are open now, OpenNameListOne the exclusive
// ones.
void GameGlobals::AddCoveringWindow(const std::string& name) { AddUnlessPresent(OpenNameListTwo, name); }
void GameGlobals::RemoveCoveringWindow(const std::string& name) { RemoveIfPresent(OpenNameListTwo, name); }

void GameGlobals::OnCoveringWindowOpened(const std::string& name) {
    // Windows in TrackedWindows are neither counted nor announced; the close method skips them by
    // the same test, which keeps the two in balance.
    if (IsOverlayWindow(name)) return;
    AddCoveringWindow(name);
    // Sent on each opening, also when other covering windows are open already.
    Send(globals_names::kHudExpanded, engine::Value(int32_t(2)));
}

void GameGlobals::OnCoveringWindowClosed(const std::string& name) {
    if (IsOverlayWindow(name)) return;
    RemoveCoveringWindow(name);
    // Only the last covering window to close brings the HUD back: with A and B open, closing A
    // sends nothing and closing B sends 1. While SceneOverlayHost is busy even the last one sends
    // nothing. A name that was not listed also sends 1 if the list is empty.
    if (!OpenNameListTwo.empty() || SceneOverlayHost::Busy) return;
    Send(globals_names::kHudExpanded, engine::Value(int32_t(1)));
}

void GameGlobals::AddExclusiveWindow(const std::string& name) { AddUnlessPresent(OpenNameListOne, name); }
void GameGlobals::RemoveExclusiveWindow(const std::string& name) { RemoveIfPresent(OpenNameListOne, name); }
bool GameGlobals::AnyExclusiveWindowOpen() { return !OpenNameListOne.empty(); }

bool GameGlobals::SceneOverlayHostOpen() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // An overlay host that was not registered counts as closed.
    if (!registry.Contains(globals_names::kSceneOverlayHostName)) return false;
    const RegisteredView* host = registry.Get(globals_names::kSceneOverlayHostName, false);
    return host && host->IsOpen();
}

void GameGlobals::OnExclusiveWindowOpened(const std::string& name) {
    if (!InSecondSet(name)) return;
    // The old name must be saved before it is overwritten: opening A and then B leaves B as the
    // last window and A as the previous one. Closing a window does not roll these back.
    PreviousExclusiveWindow = LastFeatureWindow;
    LastFeatureWindow = name;
    AddExclusiveWindow(name);
}

void GameGlobals::OnExclusiveWindowClosed(const std::string& name) {
    if (!InSecondSet(name)) return;
    RemoveExclusiveWindow(name);
    // Recorded for each feature window that closes, even when others remain open and the method
    // returns just below.
    LastClosedExclusiveWindow = name;
    if (AnyExclusiveWindowOpen()) return;
    // The entry bar and the scene focus change only when no exclusive window is left and the
    // overlay host is open; otherwise the close goes unannounced.
    if (!SceneOverlayHostOpen()) return;
    Send(globals_names::kShowEntryBar, engine::Value(int32_t(10)));
    Send(globals_names::kSceneFocus, engine::Value(false));
}

// ---------------------------------------------------------------- switches

bool* GameGlobals::SwitchOfField(int field) {
    // Maps a switch number to the variable itself, so the caller reads or writes the shared flag
    // directly. The numbers have gaps (1, 7 and 13 to 16), and these give null like any number
    // above 35, so test the result before use. Some numbers lead to flags with other names, such
    // as 27 to ShowSwitchEntryC, and ShowSwitchEntryD has no number.
    switch (field) {
        case 2:
            return &WritingEnabled;
        case 3:
            return &Switch03;
        case 4:
            return &Switch04;
        case 5:
            return &ShowPairedEntry;
        case 6:
            return &Switch06;
        case 8:
            return &Switch08;
        case 9:
            return &Switch09;
        case 10:
            return &ShowModule36Entry;
        case 11:
            return &Module41Enabled;
        case 12:
            return &ShowPreviewEntry;
        case 17:
            return &ListedEntrySwitch;
        case 18:
            return &AllowFeatureF;
        case 19:
            return &ShowSwitchEntryA;
        case 20:
            return &Switch20;
        case 21:
            return &Switch21;
        case 22:
            return &Switch22;
        case 23:
            return &Switch23;
        case 24:
            return &Switch24;
        case 25:
            return &Switch25;
        case 26:
            return &Switch26;
        case 27:
            return &ShowSwitchEntryC;
        case 28:
            return &Switch28;
        case 29:
            return &Switch29;
        case 30:
            return &Switch30;
        case 31:
            return &Switch31;
        case 32:
            return &ShowSwitchEntryB;
        case 33:
            return &Switch33;
        case 34:
            return &Switch34;
        case 35:
            return &Switch35;
        default:
            return nullptr;
    }
}

// ---------------------------------------------------------------- utilities

float GameGlobals::FitScale(int32_t count, int32_t rows, bool ignoreMargins, float width, float height) {
    // The margins are subtracted from local copies. Unless they are ignored, width and height must
    // be larger than MarginWidth and MarginHeight for a positive scale.
    if (!ignoreMargins) {
        width -= float(MarginWidth);
        height -= float(MarginHeight);
    }
    // The result is the smaller of height / rows and width / count, so both directions fit. With
    // 10 by 5 cells in 100 x 100 and no margins, a cell could be 20 high, but ten of them need
    // 200, so the height is halved and the result is 10. Both counts must be above 0.
    const float cell = height / float(rows);
    if (float(count) * cell > width) height = height * (width / (float(count) * cell));
    return height / float(rows);
}

int32_t GameGlobals::NextPanelDepth() {
    // A counter of 0 means that counting has not begun. The first call starts from the root
    // panel's depth, so a root at depth 5 gives 6, then 7, and new panels lie above the root.
    // StaticInit makes the count start over.
    if (PanelDepthCounter == 0) {
        auto panel = UIRoots::UIRoot()->GetComponent<uikit::UIRenderPanel>();
        if (!panel) throw std::logic_error("game globals: the UI root has no panel");
        PanelDepthCounter = panel->GetDepth();
    }
    return ++PanelDepthCounter;
}

PositionHolder GameGlobals::PositionUnderRoot(engine::GameObject* object) {
    // A null object or one whose handle is no longer valid gives a default holder instead of an
    // error.
    if (object == nullptr || !engine::Handle<engine::GameObject>(object)) return {};
    engine::Transform* t = object->transform();
    engine::Transform* parent = t->parent();
    const engine::Vector3 local = t->localPosition();
    // Falls back to the current UI root when the constructor has not stored one or StaticInit has
    // cleared it.
    engine::Transform* root = UiRootTransform ? UiRootTransform.get() : UIRoots::UIRoot()->transform();
    // Moves the object under the root for a moment while it keeps its place in the world, so its
    // local position becomes the position relative to the root. Parent and position are restored
    // before the method returns.
    t->SetParent(root, true);
    const engine::Vector3 r = t->localPosition();
    t->SetParent(parent, true);
    // Written back from the saved copy, because converting to the root's space and back can leave
    // small rounding errors that would add up over repeated calls.
    t->SetLocalPosition(local);
    return PositionHolder{r.x, r.y, r.z};
}

// ---------------------------------------------------------------- hostility

namespace {

// Both ends belong to the range.
bool Between(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Both stat tables hold the side title with the same one of the two sides.
bool SameContestSide(const framework::EntityData& entity, const framework::EntityData& own) {
    const auto theirs = entity.Stats.find(GameGlobals::kGroupStatKey);
    const auto mine = own.Stats.find(GameGlobals::kGroupStatKey);
    if (theirs == entity.Stats.end() || mine == own.Stats.end()) return false;
    // Equal titles are not enough: two entities that share some third title are not on the same
    // side.
    if (theirs->second != mine->second) return false;
    return theirs->second == GameGlobals::kGroupSideA || theirs->second == GameGlobals::kGroupSideB;
}

bool SameGuild(const framework::PlayerData* player, const framework::LocalPlayerData& own) {
    // A group id of 0 means no guild, so two players without one do not count as guild mates.
    return player != nullptr && player->GroupId != 0 && player->GroupId == own.GroupId;
}

bool IsTeamMember(const framework::PlayerData* player, const framework::LocalPlayerData& own) {
    // Entities that are not players, and everyone while no team is active, count as outside the
    // team; the caller then treats them as hostile.
    if (player == nullptr || !own.TeamActive || own.TeamMembers.empty()) return false;
    return std::find(own.TeamMembers.begin(), own.TeamMembers.end(), player->EntityId) != own.TeamMembers.end();
}

}  // namespace

bool GameGlobals::IsHostile(const framework::EntityData& entity) {
    const auto own = framework::DataManager::Instance().LocalPlayer;
    // Picking and targeting can ask before the own character arrives: then
    // nothing is hostile, rather than the pick failing.
    if (!own) {
        engine::Debug::LogWarning("game globals: hostility asked before the own character exists");
        return false;
    }
    return IsHostile(entity, *own);
}

// The rules are tried from top to bottom and the first that applies decides, so their order
// matters. What no rule covers is hostile.
bool GameGlobals::IsHostile(const framework::EntityData& entity, const framework::LocalPlayerData& own) {
    const int32_t map = own.MapId;
    // Null for entities that carry no player data. The group and team rules need that data, while
    // others look only at Kind.
    const auto* player = dynamic_cast<const framework::PlayerData*>(&entity);
    // On maps 20000 to 29999 players are not hostile, except on 28100 to 28740. A player on map
    // 25000 is spared here, while one on 28500 goes on to the rules below.
    if (Between(map, 20000, 29999) && entity.Kind == kPlayerKind && !Between(map, 28100, 28740)) return false;
    if (map == 30001 && player != nullptr && SameContestSide(entity, own)) return false;
    // Compares the group ids directly, so two ids of 0 match here, unlike in SameGuild.
    if ((map == 30501 || map == 30502) && player != nullptr && player->GroupId == own.GroupId) return false;
    // An id of 0 names no entity: it guards nothing.
    const auto guarded = [&](int64_t id) { return id != 0 && entity.EntityId == id; };
    if (entity.Kind == kProtectedKind && (guarded(ProtectedEntityA) || guarded(ProtectedEntityB))) return false;
    // Entities with the neutral model are spared on every map, since this comes before the map
    // rules that can answer true.
    if (entity.ModelName && *entity.ModelName == globals_names::kNeutralModelName) return false;
    // On this map the sides are turned round: players are spared and everything else is hostile.
    if (map == 40001) return entity.Kind != kPlayerKind;
    // Route mode 2 spares only the own team and mode 3 only the own guild. In other modes this map
    // falls through to the rule for maps above 40000, where everything is hostile.
    if (map == 40004 && RouteMode == 2) return !IsTeamMember(player, own);
    if (map == 40004 && RouteMode == 3) return !SameGuild(player, own);
    // Must stay below the rules for 40001 and 40004, which it would otherwise swallow.
    if (map > 40000) return true;
    if (map == 30201 || map == 30301) return !SameGuild(player, own);
    return true;
}

}  // namespace ui
