// The hub result window end to end against the development game server: a
// finished hub map's record (after the dropped-items check) opens the
// window with its result; on a map that ends the instance the leave button
// sends its body-less request; elsewhere it opens the card page, a pick
// sends its card and the server's Msg0399 fills the cards. Both pages are
// compared with their golden images.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubController.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageRewardCard.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0280.h"
#include "net/messages/Msg0398.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The record arrives as the answer to the records request, as after a map's end.
constexpr const char* kRequesthubResultScript =
    "on message 10400918\n"
    "  reply Msg0280 0 cleared=1 seconds=135 counterA=300 counterB=40 stars=3 "
    "rewards=[{\"2\":200001,\"3\":2,\"4\":0},{\"2\":200002,\"3\":1,\"4\":1}]\n"
    "on message 398\n"
    "  expect Msg0398 cellNumber=2\n"
    "  reply Msg0399 0 items=[{\"2\":200001,\"3\":3},{\"2\":200002,\"3\":1},{\"2\":5,\"3\":2},{\"2\":200003,\"3\":7}] "
    "mode=0 bonus=0\n";

class HubResultOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override {
        return {ui::ItemUtil::kItemTable, n::kHubCountdownTable, n::kHubResultLevelTable};
    }
    void Register() override {
        HubViewState::ResetForTests();
        RegisterHubResultWindow();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->MapId = 20120;
        own_->Level = 35;
        own_->Field18 = 1200;  // the experience the bar shows against the level's need
        framework::DataManager::Instance().LocalPlayer = own_;
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(
            std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll)));
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        AppFacade::Instance().RemoveMediator(StageResultMediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        HubViewState::ResetForTests();
    }
    // The record asked for and the window it opens, with its frame over the skin.
    RequestHubController* FinishMap(support::ModuleServer& server) {
        framework::Send(AppFacade::Instance(), HubNote::Command10400918);
        RequestHubController* window = nullptr;
        const bool opened = RunUntil([&] {
            window = dynamic_cast<RequestHubController*>(
                ui::ComponentRegistry::Instance().Get(n::kHubControllerWindowName, false));
            return window && window->result;
        });
        EXPECT_TRUE(opened) << "no result window";
        EXPECT_EQ(server.FramesOf(10400918).size(), 1u);
        if (!opened) return nullptr;
        window->BuildFrame(atlas_.get());
        // The reveal: a second, then three stars half a second apart.
        for (int i = 0; i < 120 && !window->resultPageBuilt; ++i) Pump();
        EXPECT_TRUE(window->resultPageBuilt);
        return window;
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_P(HubResultOnTheServer, AFinishedMapShowsItsResultAndTheLeaveButtonLeaves) {
    support::ModuleServer server(DEVSERVER_PATH, kRequesthubResultScript);
    Connect(server);
    own_->MapId = 24010;  // a map whose result page ends the instance
    HubViewState::ReenterOnAck = false;
    RequestHubController* window = FinishMap(server);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->result->seconds, 135);
    EXPECT_EQ(window->stars.size(), 3u);
    EXPECT_EQ(window->cellPanels.size(), 2u);
    Pump(70);  // the counters and the fade-in end
    ASSERT_TRUE(window->counterLabel3);
    EXPECT_EQ(window->counterLabel3->GetText(), "300");
    support::CompareWithGolden(GoldenDir(), "hub_result_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    ASSERT_TRUE(window->timerButton);
    window->OnButton(window->timerButton->gameObject());
    auto frame = server.WaitForFrame(10400902, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no leave request";
    EXPECT_EQ(frame->payloadHex, "");
    EXPECT_TRUE(HubViewState::ReenterOnAck);
}

TEST_P(HubResultOnTheServer, ACardPickSendsItsCardAndTheRewardsFillTheCards) {
    support::ModuleServer server(DEVSERVER_PATH, kRequesthubResultScript);
    Connect(server);
    HubViewState::ReenterOnAck = true;
    RequestHubController* window = FinishMap(server);
    ASSERT_TRUE(window);
    window->OnButton(window->timerButton->gameObject());
    ASSERT_EQ(window->cards.size(), 4u) << "the card page";
    Pump(2);
    for (auto& card : window->cards) card->BuildFace(atlas_.get());
    window->cards[1]->OnPicked();
    auto frame = server.WaitForFrame(398, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no card request";
    net::Msg0398 pick;
    pick.cellNumber = 2;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(pick));
    ASSERT_TRUE(RunUntil([&] { return window->cards[3]->itemCell && window->cards[3]->itemCell->GetCount() == 7; }))
        << "no rewards on the cards";
    EXPECT_EQ(window->cards[0]->itemCell->GetCount(), 3);
    EXPECT_FALSE(window->cards[2]->iconText.empty()) << "kind 5 shows its icon";
    for (int i = 0; i < 30; ++i) Pump();  // every card has turned
    for (auto& card : window->cards) EXPECT_FALSE(card->Turning());
    EXPECT_TRUE(window->cards[1]->Picked());
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0398 ok"}));
    support::CompareWithGolden(GoldenDir(), "hub_result_cards", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

INSTANTIATE_TEST_SUITE_P(Backends, HubResultOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
