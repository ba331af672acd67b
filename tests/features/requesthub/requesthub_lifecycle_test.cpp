// The request hub's views in the running game: Module82's map panels make
// the hub's card or view of the entered map (and the hub's action bar with
// it) and take them down with the hub's stats panel and map countdown
// label; the result window's next-stage step; the scene-instance views the
// hub's replies reach.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/HubTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "features/RegisterTypes.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/Instance.h"
#include "features/instance/InstanceProgressView.h"
#include "features/instance/InstanceTimerPanel.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82MapPanels.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/AnimatedModelView.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubNumberBanner.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/requesthub/MapCountdownLabel.h"
#include "features/requesthub/MapRankPanel.h"
#include "features/requesthub/RequestHub.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;

namespace {

// Gives a test a fresh UI root, an own player known to the DataManager and Module82's services.
// The panels object belongs to the fixture rather than to the test body, so it is dropped in
// TearDown, before the engine shuts down, even when a failed ASSERT leaves the test early.
class HubLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        features::test::ResetHubViews();
        RegisterInstance();
        ui::EntityRegistry::Clear();
        HubViewState::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        InstallModule82Services();
    }
    void TearDown() override {
        // The panels go first, while the UI root and the engine objects they were made on still
        // stand; the engine is shut down last, after the static instances and registries have let
        // go.
        panels_.reset();
        HubActionBar::Instance = {};
        HubStatsPanel::Instance = {};
        MapCountdownLabel::Instance = {};
        ui::EntityRegistry::Clear();
        HubViewState::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // The panels as Module82's tab panel makes them, the own character on the map.
    Module82MapPanels& Panels(int32_t map) {
        own_->MapId = map;
        // The new panels are constructed before the assignment destroys the old ones, so for a
        // moment two exist. A reference from an earlier call dangles afterwards, which is why the
        // loop below takes a new one for each map.
        panels_ = std::make_unique<Module82MapPanels>(root_->gameObject());
        return *panels_;
    }
    static std::string ClassOf(const engine::Handle<engine::Component>& c) {
        // The name comes from the live object through reflection, not from the handle's static
        // type. A dead handle or an unregistered type gives an empty string, so a panel that was
        // not made fails the comparison instead of crashing the test.
        const engine::TypeInfo* t = c ? engine::Reflection::TypeOf(c.get()) : nullptr;
        return t ? t->name() : std::string();
    }

    engine::Handle<uikit::UIRenderPanel> root_;
    // Shared with the DataManager: writing own_->MapId in a test is at once the map the code under
    // test reads there.
    std::shared_ptr<framework::LocalPlayerData> own_;
    std::unique_ptr<Module82MapPanels> panels_;
};

TEST_F(HubLifecycleTest, EachHubMapBandGetsItsViewAndTheActionBar) {
    using P = Module82MapPanels;
    struct Case {
        int32_t map;
        P::Panel row;
        const char* view;
    };
    // Fourteen maps over thirteen slots: 20310 and 28120 both lead to HubPanelC, which then holds
    // an InstanceTimerPanel. The class name is compared as well as the slot, so a view put into
    // the wrong slot or a wrong view in the right one both fail.
    const Case cases[] = {
        {20131, P::HubViewA, "HubSlotPanel"},        {20210, P::HubPanelB, "HubStagePanel"},
        {20310, P::HubPanelC, "InstanceTimerPanel"}, {28120, P::HubPanelC, "InstanceTimerPanel"},
        {20410, P::HubPanelH, "HubSceneController"}, {20531, P::HubPanelD, "HubScorePanel"},
        {21001, P::HubViewD, "HubItemPanel"},        {21201, P::HubViewC, "HubTimerPanel"},
        {22010, P::HubViewB, "HubWaypointPanel"},    {23010, P::HubPanelF, "InstanceProgressView"},
        {24001, P::HubPanelG, "HubZonePanel"},       {40007, P::HubPanelE, "HubGoalPanel"},
        {40009, P::HubPanelA, "HubSpotTimerPanel"},  {50101, P::HubPanelI, "HubTargetListPanel"},
    };
    for (const Case& c : cases) {
        Module82MapPanels& panels = Panels(c.map);
        panels.ShowForMap(c.map);
        engine::test::Step(1);
        EXPECT_EQ(ClassOf(panels.panels[c.row]), c.view) << c.map;
        EXPECT_TRUE(HubActionBar::Instance) << c.map;
        panels.HideAll();
        // The checks look one frame after HideAll, so they hold for objects removed at the end of
        // a frame too. They also make the next map start without a view or a bar.
        engine::test::Step(1);
        EXPECT_FALSE(panels.panels[c.row]) << c.map;
        EXPECT_FALSE(HubActionBar::Instance) << c.map;
    }
}

// The instance timer panel of the hub's card stops counting while the
// hub's action bar takes over the view and counts on when it gives it back.
TEST_F(HubLifecycleTest, TheActionBarHoldsTheInstanceTimerPanelsCount) {
    InstallInstanceServices();
    framework::SecondTicker::Reset();
    // A fixed time makes seconds pass through Advance alone, so the running time of the test
    // cannot add a tick.
    engine::Clock::SetNow(1'000'000);
    Module82MapPanels& panels = Panels(20310);
    panels.ShowForMap(20310);
    engine::test::Step(1);
    InstanceTimerPanel* panel = InstanceTimerPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(HubActionBar::Instance);
    panel->secondsLeft = 30;
    panel->Resume();
    // One second takes both calls: Advance moves the clock by 1000 ms, and Check lets the ticker
    // act on the new time.
    auto second = [] {
        engine::Clock::Advance(1000);
        framework::SecondTicker::Check();
    };
    second();
    EXPECT_EQ(panel->secondsLeft, 29);
    // Two seconds pass in mode 1, so a count that ran on would stand at 27 instead of 29.
    HubActionBar::Instance->SetMode(1);
    second();
    second();
    EXPECT_EQ(panel->secondsLeft, 29) << "held";
    // The held seconds are not made up for: the next second takes 29 to 28, where catching up
    // would give 26.
    HubActionBar::Instance->SetMode(0);
    second();
    EXPECT_EQ(panel->secondsLeft, 28);
    panels.HideAll();
    engine::test::Step(1);
    // The fixture's TearDown resets neither the ticker nor the clock, so the test gives both back
    // itself.
    framework::SecondTicker::Reset();
    engine::Clock::UseSystemClock();
}

// In the client's order (the hub's neighbours, then Module82's tab panel
// over them) every call of the action bar that the tab panel does not
// answer itself reaches the neighbours below: a confirmed leave on
// Module32's map asks Module32 for its state again.
TEST_F(HubLifecycleTest, TheTabPanelHandsTheBarsLeaveOnToModule32) {
    // SetUp has already installed Module82's services. Emptying the neighbours' slot lets the two
    // installs below go in the order under test, with Module82 put over the hub.
    engine::Service<IHubBarNeighbours>::Install(nullptr);
    InstallRequestHubServices();
    InstallModule82Services();
    // The two map numbers differ on purpose: the own character stands on 40006, while showing the
    // view of 20310 is what brings up the action bar whose leave is confirmed.
    Module82MapPanels& panels = Panels(40006);
    panels.ShowForMap(20310);
    engine::test::Step(1);
    ASSERT_TRUE(HubActionBar::Instance);
    scene::SceneState::Map40001Flag = false;
    // The recorder listens for two notes though one is expected, so the exact list below also
    // shows that Command10400902 was not sent.
    support::NotificationRecorder sent({Module32Shared::RequestState.Name(), HubNote::Command10400902.Name()});
    HubActionBar::Instance->ConfirmLeave();
    EXPECT_EQ(sent.Names(), std::vector<std::string>{Module32Shared::RequestState.Name()});
    panels.HideAll();
    engine::test::Step(1);
}

TEST_F(HubLifecycleTest, AMapWithoutHubPanelMakesNoActionBar) {
    for (const int32_t map : {40001, 1001}) {
        Panels(map).ShowForMap(map);
        engine::test::Step(1);
        EXPECT_FALSE(HubActionBar::Instance) << map;
    }
}

TEST_F(HubLifecycleTest, Map40008ShowsModule14sRankPanelWithoutTheActionBar) {
    using P = Module82MapPanels;
    Module82MapPanels& panels = Panels(40008);
    panels.ShowForMap(40008);
    engine::test::Step(1);
    // The rank panel sits in its own slot of the same panels array, so HideAll takes it down like
    // the hub's views, but no action bar comes with it.
    EXPECT_EQ(ClassOf(panels.panels[P::Module14Panel]), "MapRankPanel");
    EXPECT_TRUE(MapRankPanel::Instance());
    EXPECT_FALSE(HubActionBar::Instance);
    panels.HideAll();
    engine::test::Step(1);
    EXPECT_FALSE(MapRankPanel::Instance());
}

TEST_F(HubLifecycleTest, TheIntroSceneSetsTheGuideSessionsSceneFlagAndPlacesItsSkipButtonWithoutAHud) {
    InstallRequestHubServices();
    IIntroSceneHooks* hooks = engine::Service<IIntroSceneHooks>::Find();
    IIntroSkipAnchor* skip = engine::Service<IIntroSkipAnchor>::Find();
    ASSERT_TRUE(hooks && skip);
    // Both values are passed, since a hook that ignored its argument would still pass a test of
    // one value.
    hooks->SetGuideSceneFlag(true);
    EXPECT_TRUE(GuideSession::ShowcaseFlag);
    hooks->SetGuideSceneFlag(false);
    EXPECT_FALSE(GuideSession::ShowcaseFlag);
    // No HUD is made in this test, so the position asked for falls back to the origin.
    const engine::Vector2 at = skip->SkipAnchorPosition();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
}

TEST_F(HubLifecycleTest, ASecondHubPanelKeepsTheOneBar) {
    Module82MapPanels& panels = Panels(20131);
    panels.ShowForMap(20131);
    engine::test::Step(1);
    // A raw pointer is enough here because it is just compared: a bar destroyed and made again
    // would be another object.
    HubActionBar* first = HubActionBar::Instance.get();
    // The map changes without a HideAll between, so the first hub view's bar is still there when
    // the second view is shown.
    own_->MapId = 20210;
    panels.ShowForMap(20210);
    engine::test::Step(1);
    EXPECT_EQ(HubActionBar::Instance.get(), first);
}

TEST_F(HubLifecycleTest, HidingThePanelsTakesDownTheStatsPanelAndTheCountdownLabel) {
    Module82MapPanels& panels = Panels(20210);
    // This follows the life of the panels object, not of a shown view: it is true before
    // ShowForMap is called and turns false once panels_ is reset at the end.
    EXPECT_TRUE(HubMapPanelsExist());
    panels.ShowForMap(20210);
    // The stats panel and the label are made outside ShowForMap and sit in no slot of the panels
    // array, yet HideAll has to take them down as well.
    SetHubStatsPanelShown(true);
    MapCountdownLabel::Instance = ui::UIFactory::AddChildComponent<MapCountdownLabel>(root_->gameObject(), 0, 0, 0);
    MapCountdownLabel::Instance->SetData(30, {20210});
    engine::test::Step(1);
    ASSERT_TRUE(HubStatsPanel::Instance);
    panels.HideAll();
    engine::test::Step(1);
    EXPECT_FALSE(HubStatsPanel::Instance);
    EXPECT_FALSE(MapCountdownLabel::Instance);
    panels_.reset();
    EXPECT_FALSE(HubMapPanelsExist());
}

TEST_F(HubLifecycleTest, TheNextStageStartsWithAnOverlayOutsideTheStageMapBand) {
    InstallRequestHubServices();
    IHubSceneViews* views = HubSceneViews();
    ASSERT_NE(views, nullptr);
    struct Case {
        int32_t map;
        bool overlay;
    };
    // The banner's parent, as the main screen names it.
    ui::GameObjectUtil::ResetCache();
    ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0)->SetName(ui::GameObjectUtil::kFixedNames[14]);
    for (const Case& c : {Case{20131, true}, Case{20310, false}}) {
        own_->MapId = c.map;
        // The banner is shown first so that the step has something to hide. Hiding makes its
        // object inactive but does not destroy it, so Instance is still valid in the check below.
        HubNumberBanner::Show(40, 7);
        engine::test::Step(1);
        ASSERT_NE(HubNumberBanner::Instance(), nullptr);
        views->ResultLeftForNextStage();
        engine::test::Step(1);
        EXPECT_EQ(StartCountdownOverlay::Instance() != nullptr, c.overlay) << c.map;
        EXPECT_FALSE(HubNumberBanner::Instance()->gameObject()->activeSelf()) << c.map;
        // A second step makes no second overlay.
        StartCountdownOverlay* made = StartCountdownOverlay::Instance();
        views->ResultLeftForNextStage();
        EXPECT_EQ(StartCountdownOverlay::Instance(), made) << c.map;
        // The overlay must go before the next case, or map 20310, which expects none, would find
        // the one left from map 20131.
        if (made) engine::Object::Destroy(made->gameObject());
        engine::Object::Destroy(HubNumberBanner::Instance()->gameObject());
        engine::test::Step(1);
    }
}

TEST_F(HubLifecycleTest, TheInstanceViewsTakeTheTimerPanelAndTheEntryPrice) {
    InstallInstanceServices();
    IHubInstanceViews* views = HubInstanceViews();
    ASSERT_NE(views, nullptr);
    EXPECT_FALSE(views->TickPanelAlive());
    Module82MapPanels& panels = Panels(20310);
    panels.ShowForMap(20310);
    engine::test::Step(1);
    EXPECT_TRUE(views->TickPanelAlive());
    // The entry's 60 comes out as the quoted cost and its 4 as the quoted maximum. The base price
    // is set to 1 beforehand so that its change to 5 shows.
    HubViewState::EntryInfo.RequiredValue = 60;
    HubViewState::EntryInfo.ExtraValue = 4;
    HubViewState::EntryInfo.Text = "[Map 20310]";
    AttemptPurchaseWindow::basePrice = 1;
    views->AttemptWindowRefresh();
    EXPECT_EQ(AttemptPurchaseWindow::basePrice, 5) << "the price reply sets the base price";
    EXPECT_EQ(AttemptPurchaseWindow::priceText, "[Map 20310]") << "the entry's name line";
    EXPECT_EQ(AttemptPurchaseWindow::quotedCost, 60);
    EXPECT_EQ(AttemptPurchaseWindow::quotedMax, 4);
    EXPECT_FALSE(views->EnterWindowExists());
    views->EnterWindowApplySelection(28110);  // no window: nothing happens
}

}  // namespace
