// The request hub's views in the running game against the development game
// server: entering a hub map makes the map's card and the action bar beside
// Module82's map panels, the server's state reaches the card, its stats
// reply shows the stats panel and its clearing reply takes it down, and
// leaving the map takes the card and the bar down; on the result window the
// next-stage button asks for the next stage and starts it with the start
// overlay.
#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "features/RegisterTypes.h"
#include "features/instance/Instance.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82MapPanels.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubController.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageRewardCard.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0225.h"
#include "net/messages/Msg0228.h"
#include "ui/util/ItemUtil.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kRequesthubViewsScript =
    "on message 10400904\n"
    "  reply Msg0228 0 remainingSeconds=125 totalSeconds=600 stage=2\n"
    "  reply Msg0773 0 seconds=30 valueA=4\n"
    "on message 10400903\n"
    "  send kHubMarkersClearedReplyId 0\n"
    "on message 10400918\n"
    "  reply Msg0280 0 cleared=1 seconds=135 counterA=300 counterB=40 stars=3 "
    "rewards=[{\"2\":200001,\"3\":2,\"4\":0}]\n";

// Module82's map panels holding the hub's stats panel, as the root's
// neighbours adapter has them.
struct MapPanelNeighbours : IHubMapPanels {
    bool Module82TeardownExists() override { return HubMapPanelsExist(); }
    void Module82SetHubPanelShown(bool shown, int32_t) override { SetHubStatsPanelShown(shown); }
};

class HubViewsOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable, n::kHubCountdownTable}; }
    void Register() override {
        HubViewState::ResetForTests();
        features::RegisterTypes();
        RegisterInstance();
        RegisterHubResultWindow();
        InstallRequestHubServices();
        InstallModule82Services();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->MapId = 20210;
        own_->Level = 35;
        framework::DataManager::Instance().LocalPlayer = own_;
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(
            std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll)));
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        panels_.reset();
        HubActionBar::Instance = {};
        HubStatsPanel::Instance = {};
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        AppFacade::Instance().RemoveMediator(StageResultMediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        HubViewState::ResetForTests();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    std::unique_ptr<Module82MapPanels> panels_;
    MapPanelNeighbours neighbours_;
    engine::ScopedService<IHubMapPanels> neighbourSlot_{&neighbours_};
};

}  // namespace

TEST_P(HubViewsOnTheServer, TheHubMapsViewsComeWithTheMapAndGoWithIt) {
    support::ModuleServer server(DEVSERVER_PATH, kRequesthubViewsScript);
    Connect(server);
    // ---- entering map 20210: Module82's map tab shows the map's card
    panels_ = std::make_unique<Module82MapPanels>(root_->gameObject());
    panels_->ShowForMap(20210);
    panels_->SetVisible(true);
    Pump(2);
    ASSERT_TRUE(HubStagePanel::Instance) << "no stage card";
    ASSERT_TRUE(HubActionBar::Instance) << "no action bar";

    // ---- the server's state reaches the card, its stats the stats panel
    framework::Send(AppFacade::Instance(), HubNote::Command10400904);
    ASSERT_TRUE(RunUntil([&] { return HubStagePanel::Instance && HubStagePanel::Instance->lastRecord; }))
        << "the state did not reach the card";
    EXPECT_EQ(HubStagePanel::Instance->lastRecord->remainingSeconds, 125);
    ASSERT_TRUE(RunUntil([&] { return bool(HubStatsPanel::Instance); })) << "no stats panel";
    EXPECT_EQ(server.FramesOf(10400904).size(), 1u);

    // ---- the clearing reply takes the stats panel down
    framework::Send(AppFacade::Instance(), HubNote::Command10400903);
    ASSERT_TRUE(RunUntil([&] { return !HubStatsPanel::Instance; })) << "the stats panel stayed";

    // ---- leaving: the map tab hides its panels
    panels_->HideAll();
    Pump(2);
    EXPECT_FALSE(HubStagePanel::Instance);
    EXPECT_FALSE(HubActionBar::Instance);
}

TEST_P(HubViewsOnTheServer, TheNextStageButtonAsksForTheNextStageAndStartsItsOverlay) {
    support::ModuleServer server(DEVSERVER_PATH, kRequesthubViewsScript);
    Connect(server);
    own_->MapId = 20120;
    framework::ConfigTables::Instance().SetTableForTests(
        n::kHubCountdownTable, framework::Json::Deserialize(R"({"20100": {"nextStage": "1"}})"));
    HubViewState::ReenterOnAck = true;
    framework::Send(AppFacade::Instance(), HubNote::Command10400918);
    RequestHubController* window = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        window = dynamic_cast<RequestHubController*>(
            ui::ComponentRegistry::Instance().Get(n::kHubControllerWindowName, false));
        return window && window->result;
    })) << "no result window";
    window->BuildFrame(atlas_.get());
    for (int i = 0; i < 120 && !window->resultPageBuilt; ++i) Pump();
    ASSERT_TRUE(window->resultPageBuilt);
    window->OnButton(window->timerButton->gameObject());
    ASSERT_EQ(window->cards.size(), 4u) << "the card page";
    ASSERT_TRUE(window->nextStageButton) << "map 20120 offers the next stage";
    window->cards[0]->OnPicked();
    ASSERT_TRUE(window->nextStageButton->gameObject()->activeSelf());
    ASSERT_EQ(StartCountdownOverlay::Instance(), nullptr);

    window->OnButton(window->nextStageButton->gameObject());
    Pump(1);  // the overlay starts
    EXPECT_NE(StartCountdownOverlay::Instance(), nullptr) << "the next stage has no start overlay";
    auto frame = server.WaitForFrame(225, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no next-stage request";
    net::Msg0225 next;
    next.mapId = 20120;
    next.node = 1;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(next));
}

INSTANTIATE_TEST_SUITE_P(Backends, HubViewsOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
