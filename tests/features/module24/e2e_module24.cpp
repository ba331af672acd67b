// Module24 end to end against the development game server: the status
// query and the start go out as body-less frames, the status reaches the
// choice window's mediator name, a choice goes out byte for byte and the
// target reply switches the automatic play and stores the entity; the stop
// acknowledgement clears it; a failed status changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module24/Module24.h"
#include "features/module24/Module24Data.h"
#include "features/module24/Module24Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0642.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Drives the proxy through facade notifications and follows each one out to the scripted server
// and back into shared state. A request leaves as a frame, the scripted answer arrives while
// frames are pumped, and the result shows as a notification or in static values such as the target
// entity and the running flag. Those statics outlive a test, so the fixture sets them before
// registering and again when unregistering. Recorders are created before the request is sent, so
// that no answer is missed.
class Module24OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module24State::TargetEntityId = 0;
        ui::PeriodicActionService::ResetForTests();
        framework::SceneContext::PeriodicActionRunning = false;
        RegisterModule24();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module24Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module24Proxy::NAME);
        ui::PeriodicActionService::ResetForTests();
        framework::SceneContext::PeriodicActionRunning = false;
        Module24State::TargetEntityId = 0;
        // The target reply writes this global as well as Module24State, so it is cleared here too;
        // otherwise the 77 of the choice test would remain for later tests.
        ui::GameGlobals::ProtectedEntityA = 0;
    }
    static bool Running() { return framework::SceneContext::PeriodicActionRunning; }
};

}  // namespace

TEST_P(Module24OnTheServer, TheStatusQueryAndAChoiceGoOutAndTheTargetSwitchesAutomaticPlay) {
    // The two exchanges are independent: the status query returns 3, which must come out as
    // CountUpdated, and the choice returns entity 77 only after the server has checked the option.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10401523\n"
                                 "  reply Msg0644 0 status=3\n"
                                 "on message 642\n"
                                 "  expect Msg0642 option=2\n"
                                 "  reply Msg0643 0 targetEntityId=77\n");
    Connect(server);
    support::NotificationRecorder recorder({Module24Shared::CountUpdated.Name()});
    framework::Send(AppFacade::Instance(), Module24Shared::RequestCount);
    auto query = server.WaitForFrame(n::kModule24StatusCommand, [&] { Pump(); });
    ASSERT_TRUE(query) << "no status query";
    EXPECT_EQ(query->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no status";
    // Last returns a pointer, so null is ruled out with an ASSERT before the next line
    // dereferences it.
    ASSERT_NE(recorder.Last<int32_t>(Module24Shared::CountUpdated.Name()), nullptr);
    EXPECT_EQ(*recorder.Last<int32_t>(Module24Shared::CountUpdated.Name()), 3);

    // Taken before the choice is sent, because the reply is expected to flip the flag; the check
    // below compares against this value instead of assuming a fixed one.
    const bool before = Running();
    framework::Send(AppFacade::Instance(), Module24Shared::Choose, 2);
    net::Msg0642 choice;
    choice.option = 2;
    auto frame = server.WaitForFrame(642, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(choice));
    // Waits on the stored target alone. The protected entity and the running flag are read next
    // without another Pump, so the same reply has to have set them by then.
    ASSERT_TRUE(RunUntil([&] { return Module24State::TargetEntityId == 77; })) << "no target";
    EXPECT_EQ(ui::GameGlobals::ProtectedEntityA, 77) << "the target is nobody's opponent";
    EXPECT_NE(Running(), before);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0642 ok"}));
}

TEST_P(Module24OnTheServer, TheStopAcknowledgementStopsAndClearsTheTarget) {
    // The server answers the start command with the stop acknowledgement, so one request is enough
    // to bring the acknowledgement to the proxy.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10401521\n"
                                 "  send kModule24StopAckReplyId 0\n");
    Connect(server);
    // A non-zero target is planted, so the 0 expected below can only come from the acknowledgement
    // clearing it.
    Module24State::TargetEntityId = 5;
    support::NotificationRecorder recorder({Module24Note::Stopped.Name()});
    framework::Send(AppFacade::Instance(), Module24Note::Start);
    auto start = server.WaitForFrame(n::kModule24StartCommand, [&] { Pump(); });
    ASSERT_TRUE(start);
    EXPECT_EQ(start->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no stop";
    EXPECT_EQ(Module24State::TargetEntityId, 0);
    EXPECT_FALSE(Running());
}

TEST_P(Module24OnTheServer, AFailedStatusChangesNothing) {
    // The failed reply still carries status=3, so a handler that ignored the result -2 would
    // announce a count of 3 and be caught.
    support::ModuleServer server(DEVSERVER_PATH, "on message 10401523\n  reply Msg0644 -2 status=3\n");
    Connect(server);
    support::NotificationRecorder recorder({Module24Shared::CountUpdated.Name()});
    framework::Send(AppFacade::Instance(), Module24Shared::RequestCount);
    ASSERT_TRUE(server.WaitForFrame(n::kModule24StatusCommand, [&] { Pump(); }));
    // The absence of a notification cannot be waited for, so 20 frames are run after the query
    // went out, giving the reply time to arrive and be handled.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
}

// Repeats the three tests for every backend that BothBackends lists, with names made by
// BackendName.
INSTANTIATE_TEST_SUITE_P(Backends, Module24OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
