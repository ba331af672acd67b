// The external link window end to end against the development game server:
// its build asks for the rewards and the page (a command request), the
// reply fills the reward list and replaces the address, the button hands
// only a web address to the platform; a later reply replaces the list, a
// failed one changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/externallink/ExternalLink.h"
#include "features/externallink/ExternalLinkNames.h"
#include "platform/UIApplication.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The script line of a reply carries this list as one argument. The expected cell count of 3 in
// the first test follows from its length.
constexpr const char* kThreeRewards =
    "rewards=[{\"2\":200001,\"3\":2,\"4\":0},{\"2\":200002,\"3\":1,\"4\":0},{\"2\":200003,\"3\":5,\"4\":0}]";

class ExternalLinkOnTheServer : public features::test::ModuleWindowTest {
protected:
    // The tests compare the complete list of opened addresses, so the application is reset here
    // and again in Unregister; an address left by another test would fail them.
    void Register() override {
        platform::UIApplication::ResetForTesting();
        RegisterExternalLink();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<ExternalLinkProxy>()); }
    // Both removals go by name. The mediator is taken off here too, although no hook of this
    // fixture registers it directly.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(ExternalLinkProxy::NAME);
        AppFacade::Instance().RemoveMediator(ExternalLinkMediator::NAME);
        platform::UIApplication::ResetForTesting();
    }
    // Counts the cells below the reward list that hold a record. A cell without one is skipped, so
    // three cells with one filled count as 1.
    size_t Cells(ExternalLinkWindow* window) {
        size_t count = 0;
        for (const auto& cell : window->rewardGrid->GetList()->GetComponentsInChildren<ExternalLinkRewardCell>())
            if (cell->record) ++count;
        return count;
    }
};

}  // namespace

TEST_P(ExternalLinkOnTheServer, TheReplyFillsTheListAndTheButtonOpensItsWebAddress) {
    // The 0 marks a successful reply. The first literal has to be a std::string, because two
    // character pointers cannot be joined with a plus.
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 11401462\n  reply Msg0916 0 ") +
                                                     kThreeRewards + " address=https://game.example.org/event?id=7\n");
    Connect(server);
    // The recorder listens before the window opens: opening sends the request, and a quick reply
    // could otherwise be announced unheard.
    support::NotificationRecorder recorder({ExternalLinkNote::DataReady.Name()});
    ExternalLinkWindow* window = OpenWindow<ExternalLinkWindow>(n::kExternalLinkWindowName);
    ASSERT_NE(window, nullptr);
    // The client runs only when pumped, so the wait for the frame pumps it as well. The request
    // has no fields, hence the empty payload.
    auto frame = server.WaitForFrame(n::kExternalLinkRequestCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no link request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    // The notification tells that the reply has come; a few more pumps let the window and its grid
    // take it up before the cells are counted.
    Pump(4);
    EXPECT_EQ(Cells(window), 3u);
    EXPECT_EQ(window->linkAddress, "https://game.example.org/event?id=7");
    EXPECT_TRUE(window->OpenLink(nullptr));
    EXPECT_EQ(platform::UIApplication::sharedApplication().openedURLs(),
              (std::vector<std::string>{"https://game.example.org/event?id=7"}));
    support::CompareWithGolden(GoldenDir(), "externallink_window", {8, 0.005}, support::GoldenWriter::SoftwareOnly);
}

// One request gets three replies: a success with an address, a failure with -5, and a success
// without an address.
TEST_P(ExternalLinkOnTheServer, ALaterReplyReplacesTheListAndOneWithoutAnAddressKeepsTheAddress) {
    // The later reply: one reward and no address.
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 11401462\n  reply Msg0916 0 ") +
                                                     kThreeRewards + " address=https://first.example.org/" +
                                                     "\n  reply Msg0916 -5 address=https://late.example.org/\n"
                                                     "  reply Msg0916 0 rewards=[{\"2\":200004,\"3\":1}]\n");
    Connect(server);
    support::NotificationRecorder recorder({ExternalLinkNote::DataReady.Name()});
    ExternalLinkWindow* window = OpenWindow<ExternalLinkWindow>(n::kExternalLinkWindowName);
    // The failed reply in the middle is not announced, so the count reaches 2 only with the third
    // reply. The pumps after it leave time for a surplus notification to show up.
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; }));
    Pump(6);
    EXPECT_EQ(recorder.entries.size(), 2u) << "the failed reply reaches no window";
    EXPECT_EQ(Cells(window), 1u);
    // The second address came with the failed reply and the third reply had none, so the first one
    // must still stand.
    EXPECT_EQ(window->linkAddress, "https://first.example.org/");
    EXPECT_TRUE(window->OpenLink(nullptr));
    EXPECT_EQ(platform::UIApplication::sharedApplication().openedURLs(),
              (std::vector<std::string>{"https://first.example.org/"}));
}

// Each TEST_P above runs once for every backend parameter; without this line they would have no
// parameters to run with.
INSTANTIATE_TEST_SUITE_P(Backends, ExternalLinkOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
