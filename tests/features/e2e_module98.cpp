// Module98 against the development game server: the request-all sends the
// detail before the record, the detail's acknowledgement asks for the
// record alone (once), a failed level claim asks for both again, and an
// item claim goes out once until its reply has come.
#include "../support/FacadeRecorders.h"
#include "ModuleWindowFixture.h"
#include "features/common/FeatureNames.h"
#include "features/common/Module98Data.h"
#include "features/module98/Module98.h"
#include "net/messages/Msg0184.h"
#include "net/messages/Msg0450.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Works without a window: the tests drive the proxy through notifications and look at the frames
// that reach the server. Module98State is static, hence the reset before and after.
class Module98OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module98State::ResetForTests();
        RegisterModule98();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module98Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module98Proxy::NAME);
        Module98State::ResetForTests();
    }
    support::NoticeLog notices_;
};

}  // namespace

TEST_P(Module98OnTheServer, TheDetailComesFirstAndItsAcknowledgementAsksForTheRecordOnce) {
    // The server answers every detail request with an acknowledgement. If that acknowledgement led
    // to another detail request, the two sides would keep each other going without end.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule98DetailCommand\n  send kModule98DetailAckReplyId 0\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module98Note::RequestAll);
    // The pair of the request, then the record alone for the acknowledgement.
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule98AllCommand, [&] { Pump(); }, 2));
    // Two record requests have arrived by now; the extra ticks give a surplus request the time to
    // show up in the list checked below.
    Pump(20);
    std::vector<int32_t> order;
    // Frames of other ids are left out, and the arrival order of the two kinds is kept.
    for (const auto& frame : server.Frames())
        if (frame.id == n::kModule98DetailCommand || frame.id == n::kModule98AllCommand) order.push_back(frame.id);
    EXPECT_EQ(order, (std::vector<int32_t>{n::kModule98DetailCommand, n::kModule98AllCommand, n::kModule98AllCommand}))
        << "the detail once per request";
    EXPECT_TRUE(Module98State::active);
}

// The failure lies in the field claimResult=0, not in the reply code, which is 0 as well. The
// script has no reply to message 450, so the first item claim stays pending to the end of the
// test.
TEST_P(Module98OnTheServer, AFailedLevelClaimAsksAgainAndAnItemClaimWaitsForItsReply) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 184\n  expect Msg0184 levelId=103\n  reply Msg0208 0 claimResult=0\n"
                                 "on message 450\n  expect Msg0450 ids=[103]\n");
    Connect(server);
    support::NotificationRecorder recorder({Module98Note::Level.Name(), Module98Note::ItemsClaimed.Name()});
    framework::Send(AppFacade::Instance(), Module98Note::ClaimLevel, 103);
    net::Msg0184 claim;
    claim.levelId = 103;
    auto sent = server.WaitForFrame(184, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(claim));
    ASSERT_TRUE(server.WaitForFrame(n::kModule98AllCommand, [&] { Pump(); }));
    // No wait is needed: the detail goes out before the record, so once the record request has
    // arrived the detail must be there too.
    ASSERT_EQ(server.FramesOf(n::kModule98DetailCommand).size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    // The Level notification carries the claimResult of the reply, here 0.
    EXPECT_EQ(recorder.entries[0].body.As<int32_t>(), 0);

    framework::Send(AppFacade::Instance(), Module98Note::ClaimItems, 103);
    // Sent with no tick in between, while 103 is still unanswered, so 104 must not reach the
    // server.
    framework::Send(AppFacade::Instance(), Module98Note::ClaimItems, 104);
    net::Msg0450 items;
    items.ids = {103};
    sent = server.WaitForFrame(450, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(items));
    Pump(10);
    EXPECT_EQ(server.FramesOf(450).size(), 1u) << "the second claim waits for the first one's reply";
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0184 ok", "expect Msg0450 ok"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module98OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
