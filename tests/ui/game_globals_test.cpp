// The game globals and the feature badges: the feature-open test, the
// per-start set-up from the screen anchors and the tip table, the window
// bookkeeping the window framework drives, and the badge states.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "ui/GameServices.h"
#include "ui/RegisterTypes.h"
#include "ui/Services.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/globals/SceneOverlayHost.h"
#include "ui/widgets/AnchoredWidget.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"

using engine::GameObject;
using framework::ConfigTables;
using framework::JsonArray;
using framework::JsonObject;
using framework::JsonValue;
using ui::FeatureBadgeState;
using ui::GameGlobals;
using ui::HudScreenAnchors;
namespace names = ui::globals_names;

namespace {

// Drives the static state of GameGlobals, FeatureBadgeState and HudScreenAnchors and checks both
// what they store and what they send out. Configuration tables are injected before the code that
// reads them, screen sizes are written before the anchors are placed, and windows are opened
// through the registry so that the real bookkeeping runs. Outgoing effects are caught by a notice
// log, notification recorders and this fake of the guide hooks. Since the state outlives a test,
// the fixture resets it before and after each one.
struct GuideFake : ui::IGuideHooks {
    void LoadSettings() override { ++loads; }
    void RunDeferredStep() override {}
    // Answers whether a guided unlock is waiting; while false, opening a feature is not reported
    // to OnFeatureOpened.
    bool FeatureEntryListActive() const override { return active; }
    void OnFeatureOpened(const std::string& name) override { opened.push_back(name); }
    bool active = false;
    int loads = 0;
    std::vector<std::string> opened;
};

// Adds nothing to its base; it is a class the registry can create by name, so the tests can open
// windows that have no content.
class CoverView : public ui::RegisteredView {};

class Globals : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        engine::Class<CoverView>("CoverView").Base<ui::RegisteredView>();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        ConfigTables::Instance().Reset();
        // Returns the switches, lists and open features to their defaults, so tests may overwrite
        // the lists freely.
        GameGlobals::StaticInit();
        FeatureBadgeState::ResetForTests();
        HudScreenAnchors::Reset();
        // Gives the scene its usual measures; PlaceAnchors writes its own width and height over
        // them when a test needs a certain screen.
        framework::SceneMath::Initialise();
    }
    void TearDown() override {
        HudScreenAnchors::Reset();
        GameGlobals::StaticInit();
        FeatureBadgeState::ResetForTests();
        ConfigTables::Instance().Reset();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // Installs the given rows as the whole tip table, replacing any table a test set before.
    static void SetTips(JsonObject tips) {
        ConfigTables::Instance().SetTableForTests(names::kTipTableName, JsonValue(std::move(tips)));
    }
    // A feature's entry: a list whose first item is its closed-feature tip.
    static JsonValue Tip(const std::string& text) { return JsonValue(JsonArray{JsonValue(text)}); }
    // Six anchors placed on a virtual screen of w x h.
    void PlaceAnchors(int w, int h) {
        // The size has to be written before Place is called, because the anchors' positions are
        // worked out from it.
        framework::SceneMath::ScreenWidth = w;
        framework::SceneMath::ScreenHeight = h;
        for (auto& a : anchors) a = GameObject::Create("Anchor");
        HudScreenAnchors::Place(anchors[0].get(), anchors[1].get(), anchors[2].get(), anchors[3].get(),
                                anchors[4].get(), anchors[5].get());
    }
    // Creates, names and opens a window without stepping the engine, so the lists and
    // notifications checked afterwards come from the Open call itself.
    ui::RegisteredView* Open(const std::string& name) {
        ui::ComponentRegistry::Instance().AddEntry(name, "CoverView");
        ui::RegisteredView* v = ui::ComponentRegistry::Instance().Get(name, true);
        v->SetObjectName(name);
        v->Open(0);
        return v;
    }
    engine::Handle<GameObject> anchors[6];
    ui::test::NoticeLog notices;
    GuideFake guide;
    // Declared after the fake it points to: members are destroyed in reverse order, so the service
    // slot goes before the fake does.
    engine::ScopedService<ui::IGuideHooks> guideSlot{&guide};
};

// The order of decision is all open first, then the set of open names, and the tip last. A tip
// appears when the feature is closed, the caller asks for it and the table has text for it.
TEST_F(Globals, FeatureOpenTestByAllOpenSetAndTip) {
    SetTips(JsonObject{{"Mail", Tip("信箱未开启")}, {"Quiet", Tip("")}});
    struct Row {
        bool allOpen;
        const char* open;  // the one open name, or none
        const char* asked;
        bool showTip;
        bool result;
        std::vector<std::string> notices;
    };
    const Row rows[] = {
        {true, nullptr, "Mail", true, true, {}},     // all open: no tip even when asked
        {false, "Mail", "Mail", true, true, {}},     // in the set
        {false, "Mail", "mail", false, false, {}},   // letter case differs: closed
        {false, nullptr, "Mail", false, false, {}},  // closed, no tip asked
        {false, nullptr, "Mail", true, false, {"信箱未开启"}},
        {false, nullptr, "Quiet", true, false, {}},    // closed with an empty tip
        {false, nullptr, "Unknown", true, false, {}},  // no row in the tip table
    };
    for (const Row& r : rows) {
        // Empties the open set and the all-open flag left by the row before, so that each row
        // stands alone.
        GameGlobals::StaticInit();
        notices.shown.clear();
        GameGlobals::AllOpen = r.allOpen;
        // Rows without an open name leave the set empty.
        if (r.open) GameGlobals::SetFeatureOpen(r.open, true);
        EXPECT_EQ(GameGlobals::IsFeatureOpen(r.asked, r.showTip), r.result) << r.asked;
        EXPECT_EQ(notices.shown, r.notices) << r.asked;
    }
    // All open outlasts a removal.
    GameGlobals::StaticInit();
    GameGlobals::SetFeatureOpen("Mail", true);
    GameGlobals::OpenAll();
    // Takes the name back out of the open set; the all-open flag still answers for it.
    GameGlobals::SetFeatureOpen("Mail", false);
    EXPECT_TRUE(GameGlobals::IsFeatureOpen("Mail", false));
    EXPECT_TRUE(GameGlobals::OpenAllFlagB);
}

TEST_F(Globals, EveryAddTellsAWaitingGuidedUnlock) {
    GameGlobals::SetFeatureOpen("A", true);
    EXPECT_TRUE(guide.opened.empty()) << "no list is active";
    // The first add came before this, so it was not reported. The two adds that follow both are,
    // although the name is already in the set, and the removal is not: the log holds the name
    // twice.
    guide.active = true;
    GameGlobals::SetFeatureOpen("A", true);
    GameGlobals::SetFeatureOpen("A", true);
    GameGlobals::SetFeatureOpen("A", false);
    EXPECT_EQ(guide.opened, (std::vector<std::string>{"A", "A"}));
    GameGlobals::SetFeatureOpen("B", true);
    GameGlobals::ResetOpenFeatures();
    EXPECT_TRUE(GameGlobals::OpenFeatures.empty());
}

TEST_F(Globals, TipTableIsAskedForAgainUntilItExists) {
    // A missing table gives null, and that null is not remembered: the next call looks again and
    // finds the table set in between.
    EXPECT_EQ(GameGlobals::GetTipTable(), nullptr);
    SetTips(JsonObject{{"Mail", Tip("x")}});
    ASSERT_NE(GameGlobals::GetTipTable(), nullptr);
    EXPECT_NE(GameGlobals::GetTipTable()->Find("Mail"), nullptr);
}

TEST_F(Globals, FitScaleTakesTheTighterSide) {
    struct Row {
        int count, rows;
        bool ignore;
        float w, h, expected;
    };
    // The scale is the smaller of width / count and height / rows: 100 / 10 = 10 beats 100 / 5 =
    // 20, and with a count of 1 the 20 wins over 100. Without the ignore flag the width first
    // loses 100, so 1136 leaves 1036 for 1037 columns and 960 leaves 860.
    for (const Row& r :
         {Row{10, 5, true, 100, 100, 10}, Row{1, 5, true, 100, 100, 20},
          Row{1037, 535, false, 1136, 640, 1036.0f / 1037}, Row{1037, 535, false, 960, 640, 860.0f / 1037}})
        EXPECT_NEAR(GameGlobals::FitScale(r.count, r.rows, r.ignore, r.w, r.h), r.expected, 1e-4)
            << r.count << " " << r.w;
}

TEST_F(Globals, AnchorsSitOnTheVirtualScreen) {
    // The odd width shows that halves are whole numbers: 961 / 2 gives 480 on both sides, so the
    // left and right anchors stay symmetrical.
    PlaceAnchors(961, 640);
    EXPECT_EQ(HudScreenAnchors::TopLeftAnchor->transform()->localPosition(), engine::Vector3(-480, 320, 0));
    EXPECT_EQ(HudScreenAnchors::BottomRightAnchor->transform()->localPosition(), engine::Vector3(480, -320, 0));
    EXPECT_EQ(HudScreenAnchors::BottomCentreAnchor->transform()->localPosition(), engine::Vector3(0, -320, 0));
    HudScreenAnchors::TopLeftAnchor->transform()->SetLocalPosition(engine::Vector3(-10.7f, 3.2f, 0));
    // The result is cut towards zero, not rounded down: -10.7 + 5 = -5.7 becomes -5, and 3.2 + 5 =
    // 8.2 becomes 8. Rounding down would give -6 for x.
    EXPECT_EQ(HudScreenAnchors::At(HudScreenAnchors::TopLeftAnchor.get(), engine::Vector3(5, 5, 0)),
              engine::Vector3(-5, 8, 0));
}

TEST_F(Globals, EachStartMeasuresTheHudAndOpensFeaturesWithoutATip) {
    // The three shapes a row can take here: a list with an empty tip, a list with text, and a
    // value that is no list at all. The first and the last count as having no tip, so a start
    // opens those features.
    SetTips(JsonObject{{"Open1", Tip("")}, {"Closed", Tip("未开启")}, {"Open2", JsonValue(JsonObject{})}});
    struct Row {
        int w, h;
        float design;
    };
    // The design scale follows the tighter side against 1136 x 640: 960 / 1136 is about 0.845, and
    // 500 / 640 = 0.78125.
    for (const Row& r : {Row{1136, 640, 1.0f}, Row{960, 640, 960.0f / 1136}, Row{1136, 500, 0.78125f}}) {
        PlaceAnchors(r.w, r.h);
        // Constructing the object is the start. Its results go to static members, so they remain
        // after it is destroyed at the end of the pass.
        GameGlobals globals;
        EXPECT_FLOAT_EQ(framework::SceneContext::HudWidth, float(r.w));
        EXPECT_FLOAT_EQ(framework::SceneContext::HudHeight, float(r.h));
        EXPECT_NEAR(framework::SceneContext::DesignScale, r.design, 1e-5) << r.w << "x" << r.h;
        // The cover is 100 larger than the screen in both directions, 1236 x 740 for the first
        // row.
        EXPECT_FLOAT_EQ(GameGlobals::CoverWidth, float(r.w + 100));
        EXPECT_FLOAT_EQ(GameGlobals::CoverHeight, float(r.h + 100));
    }
    // One load of the guide settings for each of the three starts.
    EXPECT_EQ(guide.loads, 3);
    EXPECT_TRUE(GameGlobals::IsFeatureOpen("Open1", false));
    EXPECT_TRUE(GameGlobals::IsFeatureOpen("Open2", false));
    EXPECT_FALSE(GameGlobals::IsFeatureOpen("Closed", false));
    // The lists are filled at the first start only.
    EXPECT_EQ(GameGlobals::FeatureWindows.size(), 39u);
    EXPECT_EQ(GameGlobals::TrackedWindows.size(), 23u);
    EXPECT_EQ(GameGlobals::UnstackedWindows.size(), 14u);
    EXPECT_EQ(GameGlobals::Module48FeatureWindows.size(), 5u);
    EXPECT_EQ(GameGlobals::WritingWindows.size(), 7u);
    // Module36's full window covers the main screen; its result popup over
    // it leaves the screen as it is.
    EXPECT_FALSE(GameGlobals::IsOverlayWindow("Module36Window"));
    EXPECT_TRUE(GameGlobals::IsOverlayWindow("Module36ResultPopup"));
    // A start without anchors or without the tip table is an error.
    HudScreenAnchors::Reset();
    // The tip table is still installed at this point, so the missing anchors alone cause the
    // throw.
    EXPECT_THROW(GameGlobals{}, std::logic_error);
}

TEST_F(Globals, PanelDepthsAndPositionsUnderTheRoot) {
    GameObject* root = ui::UIRoots::UIRoot();
    auto panel = root->GetComponent<uikit::UIRenderPanel>();
    // The root may come without a panel, and the depths below count up from that panel's depth, so
    // one is added when needed.
    if (!panel) panel = root->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(7);
    // A depth is the root panel's depth plus a counter raised on each call: 7 + 1 = 8, then 7 + 2
    // = 9. Setting the counter back to 0 starts again at 8.
    EXPECT_EQ(GameGlobals::NextPanelDepth(), 8);
    EXPECT_EQ(GameGlobals::NextPanelDepth(), 9);
    GameGlobals::PanelDepthCounter = 0;
    EXPECT_EQ(GameGlobals::NextPanelDepth(), 8);

    // A null object is accepted and gives an x of 0.
    EXPECT_EQ(GameGlobals::PositionUnderRoot(nullptr).x, 0);
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->transform()->SetLocalPosition(engine::Vector3(12, -7, 3));
    ui::PositionHolder p = GameGlobals::PositionUnderRoot(child.get());
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, -7);
    // Measuring must not leave the child moved or under another parent, so both are compared with
    // their values from before the call.
    EXPECT_EQ(child->transform()->parent(), root->transform());
    EXPECT_EQ(child->transform()->localPosition(), engine::Vector3(12, -7, 3));
}

TEST_F(Globals, AnchoredWidgetsSitUnderTheirParentWithTheirLooks) {
    GameObject* root = ui::UIRoots::UIRoot();
    // Set on the root before the widget is made, since the widget takes over its parent's layer.
    root->SetLayer(5);
    // The numbers are the extent first, 80 by 40, and then the position, 12 and -30. The raw form
    // further down takes them the other way round, so the two calls are easy to mix up.
    auto widget = GameGlobals::CreateAnchoredWidget(root, "Entry", "a", "", "c", 80, 40, 12, -30);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->gameObject()->name(), "Entry");
    EXPECT_EQ(widget->gameObject()->layer(), 5);
    EXPECT_EQ(widget->transform()->parent(), root->transform());
    EXPECT_EQ(widget->transform()->localPosition(), engine::Vector3(12, -30, 0));
    EXPECT_EQ(widget->extentA, 80);
    EXPECT_EQ(widget->extentB, 40);
    // Names that are not empty get this prefix and are turned into a path. An empty name skips
    // both steps, as a prefix on its own would name no sprite.
    const std::string prefix = ui::globals_names::kAnchoredWidgetPrefix;
    EXPECT_EQ(widget->spriteNames[0], framework::AssetPaths::SimplePath(prefix + "a"));
    EXPECT_EQ(widget->spriteNames[1], "") << "an empty look stays empty";
    EXPECT_EQ(widget->spriteNames[2], framework::AssetPaths::SimplePath(prefix + "c"));
    // The raw form: position before the extent, names as given.
    auto raw = GameGlobals::CreateAnchoredWidgetRaw(root, "Raw", "a", "b", "c", 3, 4, 5, 6);
    EXPECT_EQ(raw->transform()->localPosition(), engine::Vector3(3, 4, 0));
    EXPECT_EQ(raw->extentA, 5);
    EXPECT_EQ(raw->spriteNames[1], "b");
}

TEST_F(Globals, SwitchesStartAsTheServerLeavesThemAndFieldsNameThem) {
    EXPECT_TRUE(GameGlobals::WritingEnabled);
    EXPECT_FALSE(GameGlobals::Switch03);
    EXPECT_TRUE(GameGlobals::Switch04);
    EXPECT_FALSE(GameGlobals::ShowSwitchEntryD);
    // The lookup returns the address of the switch itself, so a caller can write through it; field
    // numbers without a switch give null.
    EXPECT_EQ(GameGlobals::SwitchOfField(2), &GameGlobals::WritingEnabled);
    EXPECT_EQ(GameGlobals::SwitchOfField(11), &GameGlobals::Module41Enabled);
    EXPECT_EQ(GameGlobals::SwitchOfField(32), &GameGlobals::ShowSwitchEntryB);
    for (int unused : {1, 7, 13, 14, 15, 16, 36}) EXPECT_EQ(GameGlobals::SwitchOfField(unused), nullptr) << unused;
}

TEST_F(Globals, CoveringWindowsDriveTheHud) {
    ui::test::NotificationRecorder log({names::kHudExpanded});
    // A tracked name is kept off the covering list: with both windows open, WindowA alone is in
    // it.
    GameGlobals::TrackedWindows = {"Popup"};
    ui::RegisteredView* a = Open("WindowA");
    ui::RegisteredView* popup = Open("Popup");
    EXPECT_EQ(GameGlobals::OpenNameListTwo, (std::vector<std::string>{"WindowA"}));
    GameGlobals::OnCoveringWindowOpened("WindowA");  // twice: one entry
    EXPECT_EQ(GameGlobals::OpenNameListTwo.size(), 1u);
    popup->Close();
    ASSERT_EQ(log.entries.size(), 2u);
    a->Close();
    ASSERT_EQ(log.entries.size(), 3u);
    // A body of 2 goes out when a window covers the HUD, and 1 when the last one has closed and
    // the HUD may expand again.
    EXPECT_EQ(log.entries[0].body.As<int32_t>(), 2);
    EXPECT_EQ(log.entries[2].body.As<int32_t>(), 1);
    EXPECT_TRUE(GameGlobals::OpenNameListTwo.empty());
    // While the overlay host is busy the last close empties the list and
    // sends nothing.
    ui::RegisteredView* b = Open("WindowB");
    // The flag is static and is not cleared by the fixture itself, so it is raised for this one
    // close and lowered straight after.
    ui::SceneOverlayHost::Busy = true;
    b->Close();
    ui::SceneOverlayHost::Busy = false;
    EXPECT_TRUE(GameGlobals::OpenNameListTwo.empty());
    ASSERT_EQ(log.entries.size(), 4u) << "only the open of WindowB";
    EXPECT_EQ(log.entries[3].body.As<int32_t>(), 2);
}

// A window that renames its object once shown still leaves the lists it
// entered under its registry name when it closes, and the HUD comes back.
TEST_F(Globals, ARenamedWindowLeavesTheListsItWasShownUnder) {
    ui::test::NotificationRecorder log({names::kHudExpanded});
    // Makes the window a feature window as well, so it enters the exclusive list in addition to
    // the covering one and both must let it go.
    GameGlobals::FeatureWindows = {"WindowA"};
    ui::RegisteredView* a = Open("WindowA");
    // From here the object's name and the listed name differ. A close that searched for ModuleA
    // would leave WindowA in the list, and the HUD would stay hidden.
    a->SetObjectName("ModuleA");
    EXPECT_EQ(GameGlobals::OpenNameListTwo, (std::vector<std::string>{"WindowA"}));
    EXPECT_TRUE(GameGlobals::AnyExclusiveWindowOpen());
    a->Close();
    EXPECT_TRUE(GameGlobals::OpenNameListTwo.empty());
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries.back().body.As<int32_t>(), 1) << "the HUD is shown again";
}

// A popup its own class opens straight from the registry (no window-open
// request names it) is shown under its registry name, and its close over a
// window takes it off the covering list, so the HUD comes back after both.
TEST_F(Globals, APopupOpenedFromTheRegistryLeavesTheCoveringList) {
    ui::test::NotificationRecorder log({names::kHudExpanded});
    ui::RegisteredView* a = Open("WindowA");
    ui::ComponentRegistry::Instance().AddEntry("PopupB", "CoverView");
    // Opened without SetObjectName, unlike the Open helper, so the name in the list has to come
    // from the registry entry.
    ui::RegisteredView* popup = ui::ComponentRegistry::Instance().Get("PopupB", true);
    popup->Open(0);
    EXPECT_EQ(GameGlobals::OpenNameListTwo, (std::vector<std::string>{"WindowA", "PopupB"}));
    popup->SetObjectName("PopupB");  // as its build names it
    // Closing the popup still leaves WindowA covering the screen; the HUD returns with the close
    // after it.
    popup->Close();
    a->Close();
    EXPECT_TRUE(GameGlobals::OpenNameListTwo.empty());
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries.back().body.As<int32_t>(), 1) << "the HUD is shown again";
}

TEST_F(Globals, FeatureWindowsReplaceEachOtherAndRestoreTheScene) {
    ui::test::NotificationRecorder log({names::kShowEntryBar, names::kSceneFocus});
    // The two names that count as exclusive; Other is left out on purpose to show that it is
    // passed over.
    GameGlobals::FeatureWindows = {"F1", "F2"};
    // Without the overlay host's window the last close restores nothing.
    GameGlobals::OnExclusiveWindowOpened("F1");
    // The close is recorded as the last one even though nothing is sent, because the overlay host
    // is not open yet.
    GameGlobals::OnExclusiveWindowClosed("F1");
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(GameGlobals::LastClosedExclusiveWindow, "F1");
    ui::RegisteredView* host = Open(names::kSceneOverlayHostName);
    ASSERT_TRUE(GameGlobals::SceneOverlayHostOpen());
    GameGlobals::OnExclusiveWindowOpened("F1");
    GameGlobals::OnExclusiveWindowOpened("F2");
    // Not a feature window, so it changes neither name: F2 stays the latest and F1 the one before
    // it.
    GameGlobals::OnExclusiveWindowOpened("Other");
    EXPECT_EQ(GameGlobals::LastFeatureWindow, "F2");
    EXPECT_EQ(GameGlobals::PreviousExclusiveWindow, "F1");
    GameGlobals::OnExclusiveWindowClosed("F1");
    EXPECT_TRUE(log.entries.empty()) << "F2 is still open";
    EXPECT_EQ(GameGlobals::LastClosedExclusiveWindow, "F1");
    // The last exclusive window closes with the host open, so the entry bar is asked for first,
    // with 10, and the scene focus message follows with false.
    GameGlobals::OnExclusiveWindowClosed("F2");
    EXPECT_EQ(log.Names(), (std::vector<std::string>{names::kShowEntryBar, names::kSceneFocus}));
    EXPECT_EQ(log.entries[0].body.As<int32_t>(), 10);
    EXPECT_FALSE(log.entries[1].body.As<bool>());
    host->Close();
    EXPECT_FALSE(GameGlobals::SceneOverlayHostOpen());
}

TEST_F(Globals, UnstackedWindowsTakeNoBackdropAndTheBackdropHasTheCoverSize) {
    // Replaces the default list, so Loose is the one name that opens without a backdrop.
    GameGlobals::UnstackedWindows = {"Loose"};
    // Written directly because no start runs in this test to measure the cover; the backdrop must
    // pick up these values when it is shown.
    GameGlobals::CoverWidth = 1236;
    GameGlobals::CoverHeight = 740;
    Open("Loose");
    EXPECT_FALSE(ui::WindowManager::backdropShown);
    Open("Covered");
    ASSERT_TRUE(ui::WindowManager::backdropShown);
    EXPECT_EQ(ui::WindowManager::Backdrop()->width, 1236);
    EXPECT_EQ(ui::WindowManager::Backdrop()->height, 740);
}

// ---------------------------------------------------------------- badges

void SetBadges(JsonObject list) {
    // The rows sit one level down, under the list path, so the helper wraps them before it
    // installs the table.
    ConfigTables::Instance().SetTableForTests(
        names::kFeatureBadgeTableName,
        JsonValue(JsonObject{{names::kFeatureBadgeListPath, JsonValue(std::move(list))}}));
}
// One badge row, tying the window's name to the id that is used as the row's key.
JsonValue Badge(const std::string& window) { return JsonValue(JsonObject{{"window", JsonValue(window)}}); }

TEST_F(Globals, BadgeStatesAreBuiltOnceAndResetToZero) {
    SetBadges(JsonObject{{"1010", Badge("Mail")}, {"1026", Badge("Shop")}});
    FeatureBadgeState::EnsureStates();
    EXPECT_EQ(*FeatureBadgeState::States, (std::map<int32_t, int32_t>{{1010, 0}, {1026, 0}}));
    ui::test::NotificationRecorder log({names::kFeatureBadgeChanged});
    // Stores the state and announces the badge's id, not its new value; a listener reads the value
    // with StateOf.
    FeatureBadgeState::SetState(1026, 1);
    // The states exist already, so this call neither rebuilds them nor clears the 1 just set.
    FeatureBadgeState::EnsureStates();
    EXPECT_EQ(FeatureBadgeState::StateOf(1026), 1) << "a second build changes nothing";
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].body.As<int32_t>(), 1026);
    // Puts the values back to 0 but keeps a row for both badges.
    FeatureBadgeState::ResetStates();
    EXPECT_EQ(FeatureBadgeState::StateOf(1026), 0);
    EXPECT_EQ(FeatureBadgeState::States->size(), 2u);
}

TEST_F(Globals, BadgeIdOfAWindowIsTheFirstConfigured) {
    // 1030 stands before 1010 so that the order in the table and the order by number disagree; the
    // table's order decides, and the answer is 1030. A window without a badge gives 0.
    SetBadges(JsonObject{{"1030", Badge("Shared")}, {"1010", Badge("Shared")}, {"1026", Badge("Shop")}});
    EXPECT_EQ(FeatureBadgeState::IdForWindow("Shared"), 1030);
    EXPECT_EQ(FeatureBadgeState::IdForWindow("Shop"), 1026);
    EXPECT_EQ(FeatureBadgeState::IdForWindow("Unknown"), 0);
}

TEST_F(Globals, BrokenBadgeTableFailsTheBuildButNotTheReset) {
    // The second key is not a number. The good row comes first, so it has already been stored when
    // the build throws.
    SetBadges(JsonObject{{"1010", Badge("Mail")}, {"abc", Badge("Bad")}});
    EXPECT_THROW(FeatureBadgeState::EnsureStates(), std::runtime_error);
    ASSERT_TRUE(FeatureBadgeState::States.has_value()) << "kept, partly filled";
    EXPECT_EQ(FeatureBadgeState::States->count(1010), 1u);
    // The reset meets the same broken table but must not throw, and the states still exist
    // afterwards.
    FeatureBadgeState::ResetStates();  // logs and goes on
    EXPECT_TRUE(FeatureBadgeState::States.has_value());
}

}  // namespace

namespace {

TEST_F(Globals, TheFrameworkReachesTheGlobalsThroughItsSwitches) {
    // Connects the framework's service functions to GameGlobals; the calls below go through the
    // framework and are checked on the other side.
    ui::InstallServices();
    framework::services::SetFeatureOpen("RoleFeature", true);
    EXPECT_TRUE(GameGlobals::IsFeatureOpen("RoleFeature", false));
    framework::services::SetFeatureOpen("RoleFeature", false);
    EXPECT_FALSE(GameGlobals::IsFeatureOpen("RoleFeature", false));
    // The switch is read when the question is asked, so a change made after the installation shows
    // at once.
    GameGlobals::Switch06 = false;
    EXPECT_FALSE(framework::services::DialogWindowEnabled());
    GameGlobals::Switch06 = true;
    EXPECT_TRUE(framework::services::DialogWindowEnabled());
}

}  // namespace
