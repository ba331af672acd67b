// Module90 end to end against the development game server: the proxy keeps
// the last pushed event state, the window's request names its event byte for
// byte, the details reply fills the window (dates, text, count line and the
// number in digit sprites), and a failed reply sends nothing on.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module90/Module90.h"
#include "features/module90/Module90Names.h"
#include "features/module90/Module90Window.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/Retrieve.h"
#include "net/messages/Msg0630.h"
#include "net/messages/Msg1003.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Number of the message that makes the scripted server push its states. Script and PushStates must
// use the same one, or the wait for the push runs out.
constexpr int32_t kPushTrigger = 42424201;

// Registers the module with the shared facade and takes proxy and mediator out by name afterwards,
// so that a state kept by one test's proxy does not reach the next.
class Module90OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override { RegisterModule90(); }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module90Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module90Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module90Mediator::NAME);
    }
    // Has the server push its state records and waits for the last one.
    void PushStates(support::ModuleServer& server, int32_t lastEvent) {
        session_->GetConnection()->Send(framework::CommandRequest(kPushTrigger));
        ASSERT_TRUE(server.WaitForFrame(kPushTrigger, [&] { Pump(); }));
        auto proxy = framework::RetrieveProxy<Module90Proxy>();
        ASSERT_TRUE(proxy);
        // The state is null until the first record arrives, hence the test before reading its
        // event.
        ASSERT_TRUE(RunUntil([&] { return proxy->lastState && proxy->lastState->eventId == lastEvent; }));
    }
};

// Puts the push records and the reply to message 630 into one script. The argument is appended as
// it is, so it has to bring its own indent and line end. The two records differ in event and code,
// 5 with 0 and 8 with -2, which shows that the later one wins even with a negative code.
std::string Script(const char* detailReply) {
    return std::string("on message ") + std::to_string(kPushTrigger) +
           "\n  reply Msg1003 0 flag=0 eventId=5\n  reply Msg1003 -2 flag=1 eventId=8\n"
           "on message 630\n" +
           detailReply;
}

}  // namespace

TEST_P(Module90OnTheServer, TheRequestNamesTheLastEventAndTheDetailsFillTheWindow) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        Script("  reply Msg0631 0 detail={\"1\":[{\"5\":[1,25,40]}],\"2\":10,\"10\":\"活动说明\",\"11\":1700000000,"
               "\"12\":1700086400}\n"));
    Connect(server);
    PushStates(server, 8);  // the second record counts, whatever its code
    // The recorder is set up before the window opens, since opening it sends the request whose
    // reply is to be recorded.
    support::NotificationRecorder info({Module90Note::InfoReady.Name()});
    Module90Window* window = OpenWindow<Module90Window>(n::kModule90WindowName);
    ASSERT_NE(window, nullptr);
    auto request = server.WaitForFrame(630, [&] { Pump(); });
    ASSERT_TRUE(request);
    net::Msg0630 expected;
    expected.entryId = 8;
    EXPECT_EQ(request->payloadHex, features::test::HexOf(expected)) << "the second field stays 0";
    ASSERT_TRUE(RunUntil([&] { return !info.entries.empty(); }));
    Pump(4);
    EXPECT_EQ(window->countLabel->GetText(), "已累计充值：30元 （已达成）");
    EXPECT_EQ(window->descriptionLabel->GetText(), "活动说明");
    // The digits run from right to left: index 0 stands at 825 and index 1 at 795, 30 to its left.
    // The count must hold before the two are read.
    ASSERT_EQ(window->digits.size(), 2u);
    EXPECT_EQ(window->digits[0]->transform()->localPosition().x, 825);
    EXPECT_EQ(window->digits[1]->transform()->localPosition().x, 795);
    support::CompareWithGolden(GoldenDir(), "module90_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Each request notification sends one request.
    framework::Send(AppFacade::Instance(), Module90Note::Request);
    framework::Send(AppFacade::Instance(), Module90Note::Request);
    // Three requests in all: one from opening the window and one for each of the two
    // notifications.
    ASSERT_TRUE(server.WaitForFrame(
        630, [&] { Pump(); }, 3));
    window->Close();
}

// A negative code stops a details reply, unlike a pushed state, which is kept with code -2. The
// reply does carry a text, so a window that still shows its placeholder proves the content was
// dropped.
TEST_P(Module90OnTheServer, AFailedDetailReplySendsNothingOn) {
    support::ModuleServer server(DEVSERVER_PATH, Script("  reply Msg0631 -1 detail={\"10\":\"x\"}\n"));
    Connect(server);
    PushStates(server, 8);
    support::NotificationRecorder info({Module90Note::InfoReady.Name()});
    Module90Window* window = OpenWindow<Module90Window>(n::kModule90WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(630, [&] { Pump(); }));
    // Nothing is expected to happen, so there is no condition to wait for; the extra rounds give
    // the reply time to arrive and be handled.
    Pump(20);
    EXPECT_TRUE(info.entries.empty());
    EXPECT_EQ(window->countLabel->GetText(), n::kModule90Placeholder);
    EXPECT_TRUE(window->digits.empty());
    window->Close();
}

// No state is pushed here, so the proxy has no event to name and the notification must end without
// a frame. The script would answer message 630, so the silence comes from the client.
TEST_P(Module90OnTheServer, NoRequestGoesOutBeforeAStateArrives) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 630\n  reply Msg0631 0\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module90Note::Request);
    Pump(20);
    EXPECT_TRUE(server.FramesOf(630).empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Module90OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
