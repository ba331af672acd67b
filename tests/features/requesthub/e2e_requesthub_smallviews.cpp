// The request hub's goal panel, choice dialog and stage reward popup end to
// end against the development game server: the goal reply reaches the live
// panel through the hub's proxy (its four goals and its countdown); the
// dialog's answer leaves as its request byte for byte, and the stage the
// server names there makes the popup's claim send that stage's reward id.
// The goal panel and the dialog are compared with golden images.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/requesthub/HubChoiceDialog.h"
#include "features/requesthub/HubGoalPanel.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubStageRewardPopup.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/IndexedFormat.h"
#include "net/messages/Msg0324.h"
#include "net/messages/Msg0856.h"
#include "net/messages/Msg0857.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Drives three small hub views through one scripted server that both tests share. Sending the hub
// command puts a request on the wire, the scripted goal reply comes back through the registered
// proxy, and the installed scene views hand it to whichever panel is alive. The choice test runs
// the other way: a dialog answer goes out, the reply to it stores a stage, and the popup turns
// that stage into a reward id. The player, the reward table and HubViewState are process-wide, so
// each test sets them up and clears them again.
constexpr const char* kRequesthubSmallviewsScript =
    "on message 10400918\n"
    "  reply Msg0856 0 goals=[{\"1\":1,\"2\":3},{\"1\":2,\"2\":0},{\"1\":3,\"2\":5},{\"1\":4,\"2\":1}] "
    "countdown=75 counts=[{\"1\":1,\"2\":10},{\"1\":2,\"2\":8},{\"1\":3,\"2\":6},{\"1\":4,\"2\":2}]\n"
    "on message 324\n"
    "  expect Msg0324 choice=1\n"
    "  reply Msg0886 0 stage=20303\n"
    "on message 857\n"
    "  expect Msg0857 rewardId=703\n";

// The goal panel as the hub's scene views reach it.
struct GoalViews : IHubSceneViews {
    // GoalPanelApply dereferences the instance without testing it, so it may be called only while
    // this returns true. A null message is ignored there.
    bool GoalPanelAlive() override { return HubGoalPanel::Instance() != nullptr; }
    void GoalPanelApply(const std::shared_ptr<const net::Msg0856>& m) override {
        if (m) HubGoalPanel::Instance()->SetGoals(*m);
    }
};

class HubSmallViewsOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {"map"}; }
    void Register() override {
        HubViewState::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = 20100;
        framework::DataManager::Instance().LocalPlayer = own;
        // The ids are strings here, while the claim request carries a number. Stage 20303 must end
        // up claiming 703, the third entry.
        framework::ConfigTables::Instance().SetTableForTests(
            n::kHubStageRewardTable, framework::Json::Deserialize(R"({"stageRewardIds":["701","702","703","704"]})"));
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(
            std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll)));
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        framework::ConfigTables::Instance().SetTableForTests(n::kHubStageRewardTable, nullptr);
        framework::DataManager::Instance().LocalPlayer.reset();
        HubViewState::ResetForTests();
    }
    GoalViews views_;
    // Declared after views_, so it is destroyed first and the service slot never outlives the
    // object it points to.
    engine::ScopedService<IHubSceneViews> viewsSlot_{&views_};
    // The main channel's timer, so a test can fire a tick by hand instead of waiting for real time
    // to pass.
    std::shared_ptr<framework::TimerChannel> Timer() {
        return framework::EventChannels::GetTimer(framework::kMainChannelName);
    }
};

}  // namespace

TEST_P(HubSmallViewsOnTheServer, TheGoalReplyReachesTheLivePanel) {
    support::ModuleServer server(DEVSERVER_PATH, kRequesthubSmallviewsScript);
    Connect(server);
    auto panel = ui::UIFactory::AddChildComponent<HubGoalPanel>(root_->gameObject(), 0, 0, 0);
    Pump(2);
    // The parts are built by hand with the fixture's atlas before the request goes out, so the
    // reply finds labels it can write to.
    panel->BuildParts(atlas_.get());
    ASSERT_TRUE(panel->Built());

    framework::Send(AppFacade::Instance(), HubNote::Command10400918);
    // The label is read right after this wait with no further frames, so the panel must already be
    // filled when the stored reply is seen.
    ASSERT_TRUE(RunUntil([&] { return HubViewState::LastMsg0856 != nullptr; })) << "no goal reply";
    // Arguments alternate between a goal's value and its count, matched by id: 3 of 10, 0 of 8, 5
    // of 6, 1 of 2.
    EXPECT_EQ(panel->goalsLabel->GetText(),
              framework::FormatIndexedSafe(framework::TextTable::GetText(n::kHubGoalFormat),
                                           {"3", "10", "0", "8", "5", "6", "1", "2"}));
    EXPECT_EQ(panel->countdown, 75);
    // One tick writes the countdown text, and the first tick still shows the full value: 75
    // seconds is 1 x 60 + 15, so 01:15.
    Timer()->Fire();
    EXPECT_EQ(panel->countdownLabel->GetText(),
              framework::FormatIndexedSafe(framework::TextTable::GetText(n::kHubGoalCountdownFormat), {"01:15"}));
    Pump(2);
    support::CompareWithGolden(GoldenDir(), "hub_goal_panel", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

TEST_P(HubSmallViewsOnTheServer, TheAnswerGoesOutAndTheNamedStageIsClaimed) {
    support::ModuleServer server(DEVSERVER_PATH, kRequesthubSmallviewsScript);
    Connect(server);
    // Nothing here creates the dialog, yet Instance must return one. The popup behaves
    // differently: it is made with Create, and its Instance is null once the claim is done.
    HubChoiceDialog* dialog = HubChoiceDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "hub_choice_dialog", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    dialog->Choose1();
    auto answer = server.WaitForFrame(324, [&] { Pump(); });
    ASSERT_TRUE(answer) << "no answer";
    net::Msg0324 expected;
    expected.choice = 1;
    EXPECT_EQ(answer->payloadHex, features::test::HexOf(expected));
    // The stage arrives in the reply to the answer. It must be known before the popup claims,
    // because the reward id is chosen from it.
    ASSERT_TRUE(RunUntil([&] { return HubStageRewardPopup::CurrentStage() == 20303; })) << "no stage";
    ASSERT_TRUE(HubStageRewardPopup::IsRewardStage());

    HubStageRewardPopup* popup = HubStageRewardPopup::Create();
    ASSERT_NE(popup, nullptr);
    Pump(1);
    popup->Build();
    popup->OnClaimClicked();
    auto claim = server.WaitForFrame(857, [&] { Pump(); });
    ASSERT_TRUE(claim) << "no claim";
    net::Msg0857 reward;
    reward.rewardId = 703;
    EXPECT_EQ(claim->payloadHex, features::test::HexOf(reward));
    // These frames let the server check the claim and let the popup go away. The results are
    // listed in the order the requests arrived.
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0324 ok", "expect Msg0857 ok"}));
    EXPECT_EQ(HubStageRewardPopup::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, HubSmallViewsOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
