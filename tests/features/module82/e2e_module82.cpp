// Module82 end to end against the development game server (devserver game
// on 127.0.0.1): the command's requests go out byte for byte (the three
// feature ids that are never sent, the body-less requests), and the
// server's pushed switch block, flags and status list reach the game
// globals, the window-close requests and the proxy's state.
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/ModuleServer.h"
#include "engine/core/Testing.h"
#include "features/module05/Module05Config.h"
#include "features/module06/Module06.h"
#include "features/module06/Module06Data.h"
#include "features/module82/EntryButtonBar.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module93/Module93Data.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0394.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/widgets/CodeBuiltPanel.h"
#include "ui/widgets/IconCell.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using namespace features;
using framework::AppFacade;
using framework::ConnectionRegistry;
using framework::NetworkSession;
using ui::GameGlobals;
namespace n = features::names;

namespace {

// Encodes m with the client's own encoder and gives hex text that can be compared with a recorded
// payloadHex. The parameter is a non-const reference, so callers need a named message and not a
// temporary.
std::string HexOf(net::MessageBase& m) { return support::ScriptHex(framework::MessageEncoder::Serialize(m)); }

// Each test starts a server with its own script, calls Connect, sends notifications and pumps
// frames until the effect is seen. The facade, the registries and the module's state are global,
// so they are cleared on both sides of a test.
class Module82OnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::EventChannels::ClearAll();
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        Module82State::ResetForTests();
        GameGlobals::AllOpen = false;
        GameGlobals::OpenFeatures.clear();
        // The windows to close when the Module48 feature or writing is switched off. The order
        // counts: the switch test below expects the close requests in the order of these lists.
        GameGlobals::Module48FeatureWindows = {"Module48Window", "Module48SecondWindow"};
        GameGlobals::WritingWindows = {"Module81SecondWindow", "Module81Window"};
        RegisterModule82();
    }
    void TearDown() override {
        // session_ is still null when a test ended before Connect created it, hence the check. The
        // connection is closed before the hub and the registries are cleared, so it brings no late
        // message into them.
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        AppFacade::Instance().RemoveProxy(Module82Proxy::NAME);
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        Module82State::ResetForTests();
        GameGlobals::OpenFeatures.clear();
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    // Brings a test to the point where the module can send: the session has its data, the
    // connection registry serves that session, and the proxy is registered. Requests sent before
    // this would have neither.
    void Connect(support::ModuleServer& server) {
        ASSERT_GT(server.port(), 0) << server.firstLine();
        session_ = NetworkSession::Create();
        session_->Connect("127.0.0.1", server.port());
        ASSERT_TRUE(session_->GetConnection()->IsConnected());
        ASSERT_TRUE(RunUntil([&] { return session_->HasSessionData(); })) << "no session data";
        ConnectionRegistry::SetFactory(session_);
        AppFacade::Instance().RegisterProxy(std::make_shared<Module82Proxy>());
    }
    // One frame: network queue, connection update, engine step, channel ticks. It reads session_,
    // so Connect must have created it. A connection that is no longer up is skipped, and the rest
    // of the frame still runs.
    void Pump() {
        engine::NetQueue::Pump();
        if (session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
        engine::test::Step();
        framework::EventChannels::TickAll();
    }
    template <class P>
    bool RunUntil(P done) {
        return support::RunUntil(done, [&] { Pump(); });
    }
    // Takes a Value and not a number, so that a test can also send a body of the wrong type.
    void SendId(engine::Value body) {
        AppFacade::Instance().SendNotification(Module82Note::SendFeatureId.Name(), std::move(body));
    }

    std::shared_ptr<NetworkSession> session_;
};

}  // namespace

TEST_F(Module82OnTheServer, FeatureIdsGoOutExceptTheThreeNeverSentAndTheBodyLessRequestsFollow) {
    // The script checks value1 in the 394 frames and says nothing about the id; the id is checked
    // below through the payload bytes.
    support::ModuleServer server(DEVSERVER_PATH, "on message 394\n  expect Msg0394 value1=0\n");
    Connect(server);
    // A table of ids: the three excluded ones send nothing, the others one
    // Msg0394 each; a body of another type sends nothing either.
    for (int32_t id : {1038, 1040, 1039, 0, 1045}) SendId(engine::Value(id));
    // Of the five numbers sent above, 1040 and 0 go out while 1038, 1039 and 1045 are dropped, so
    // 0 counts as an ordinary id. This body differs from the 1040 that went out in its type alone.
    SendId(engine::Value(std::string("1040")));
    framework::Send(AppFacade::Instance(), Module82Note::FollowUpRequest);
    framework::Send(AppFacade::Instance(), Module82Note::MenuReleased);
    framework::Send(AppFacade::Instance(), Module82Note::RequestMenuState);
    framework::Send(AppFacade::Instance(), Module82Note::LoadStepRequest);
    framework::Send(AppFacade::Instance(), Module82Note::SceneStartRequestA);
    framework::Send(AppFacade::Instance(), Module82Note::SceneStartRequestB);
    framework::Send(AppFacade::Instance(), Module82Note::TabSelected, 2);  // registered, sends nothing
    // This request is the last to go out, and frames arrive in order on one connection, so once
    // the server has it the earlier ones are there too.
    ASSERT_TRUE(server.WaitForFrame(n::kModule82SceneStartBRequestId, [&] { Pump(); })) << "no last request";

    const std::vector<int32_t> requests = {394,
                                           n::kModule82FollowUpRequestId,
                                           n::kModule82MenuReleaseRequestId,
                                           n::kModule82MenuStateRequestId,
                                           n::kModule82LoadStepRequestId,
                                           n::kModule82SceneStartARequestId,
                                           n::kModule82SceneStartBRequestId};
    std::vector<int32_t> mine;
    // Frames with other ids are left out, and the rest keep their order, which the comparison
    // below relies on.
    for (const auto& f : server.Frames())
        if (std::find(requests.begin(), requests.end(), f.id) != requests.end()) mine.push_back(f.id);
    // Seven ids are listed above but eight frames are expected, since 394 comes twice: once for
    // 1040 and once for 0.
    EXPECT_EQ(mine, (std::vector<int32_t>{394, 394, n::kModule82FollowUpRequestId, n::kModule82MenuReleaseRequestId,
                                          n::kModule82MenuStateRequestId, n::kModule82LoadStepRequestId,
                                          n::kModule82SceneStartARequestId, n::kModule82SceneStartBRequestId}));
    auto sent = server.FramesOf(394);
    ASSERT_EQ(sent.size(), 2u);
    // The fields other than featureId keep their defaults, so an equal payload also shows that the
    // sender filled in nothing else.
    net::Msg0394 a, b;
    a.featureId = 1040;
    b.featureId = 0;
    EXPECT_EQ(sent[0].payloadHex, HexOf(a));
    EXPECT_EQ(sent[1].payloadHex, HexOf(b));
    // A body-less request is the bare 16-byte frame.
    auto bare = server.FramesOf(n::kModule82MenuStateRequestId);
    ASSERT_EQ(bare.size(), 1u);
    // The hex text has two digits a byte, and 16 * 2 = 32, so no payload follows the header.
    EXPECT_EQ(bare[0].frameHex.size(), 32u);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0394 ok", "expect Msg0394 ok"}));
}

TEST_F(Module82OnTheServer, PushedSwitchesFlagsAndStatusesReachTheGlobalsAndCloseTheSwitchedOffWindows) {
    // The follow-up request makes the server push the switch block (the
    // Module48 feature off, writing off, switch entry A on), two flags and
    // a status list that holds the lock status twice.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 11401702\n"
        "  reply Msg0549 0 featureOpen=0 switch2=0 switch3=1 switch19=1 switch27=0\n"
        "  reply Msg0393 0 markedIds=[7,9]\n"
        "  reply Msg0400 0 clearedId=7\n"
        "  reply Msg0510 0 entries=[{\"1\":5020,\"4\":99},{\"1\":5020},{\"1\":12,\"6\":[3,4]}]\n"
        "  reply Msg1003 0 flag=1\n");
    // The fixture does not clear the badge state, so the test does it here and again at its end.
    ui::FeatureBadgeState::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"7": {"window": "A"}, "9": {"window": "B"}}})"));
    Connect(server);
    support::NotificationRecorder recorder({framework::kWindowOpen.Name(), ui::globals_names::kFeatureBadgeChanged,
                                            Module82Note::SwitchesChanged.Name(), Module82Note::Flag1003.Name()});
    // The next three values are the opposite of what the server pushes: writing goes from on to
    // off, switch entry A from off to on, and the Module48 feature from open to closed. The checks
    // below would fail if the push changed nothing.
    GameGlobals::WritingEnabled = true;
    GameGlobals::ShowSwitchEntryA = false;
    GameGlobals::SetFeatureOpen("Module48Window", true);
    // The number panel is there: writing switched off closes it through its
    // own close (its close callback runs); the picker is not, so its name
    // goes through the window-open notification like the others.
    GameGlobals::WritingWindows = {"Module81SecondWindow", "Module81Window", "Module75View", "CodeBuiltPanel"};
    int panelCloses = 0;
    ui::CodeBuiltPanel::CodeBuiltPanelCallback onPanelClose;
    onPanelClose += engine::Callback<void()>([&] { ++panelCloses; });
    ui::CodeBuiltPanel::Instance()->Show(5, 0, {}, std::move(onPanelClose));
    framework::Send(AppFacade::Instance(), Module82Note::FollowUpRequest);
    // Msg1003 is the last reply in the script and replies arrive in order, so once its flag is set
    // the four before it have been handled.
    ASSERT_TRUE(RunUntil([&] { return Module82State::Flag1003; })) << "no flag reply";

    EXPECT_FALSE(GameGlobals::IsFeatureOpen("Module48Window", false));
    EXPECT_FALSE(GameGlobals::WritingEnabled);
    EXPECT_TRUE(GameGlobals::Switch03);
    EXPECT_TRUE(GameGlobals::ShowSwitchEntryA);
    EXPECT_FALSE(GameGlobals::ShowSwitchEntryC);
    std::vector<std::string> closed;
    std::vector<std::string> told;
    for (const auto& e : recorder.entries) {
        if (e.name != framework::kWindowOpen.Name()) {
            told.push_back(e.name);
            continue;
        }
        const auto* r = e.body.TryAs<framework::WindowOpenRequest>();
        ASSERT_NE(r, nullptr);
        // A close travels as the same request as an open, told apart here by mode 2 and
        // openArgument -1.
        EXPECT_EQ(r->mode, 2);
        EXPECT_EQ(r->openArgument, -1);
        closed.push_back(r->windowName);
    }
    // Two names come from Module48FeatureWindows and three from WritingWindows, whose fourth,
    // CodeBuiltPanel, is absent because the shown panel closed itself. The last name belongs to
    // neither list.
    EXPECT_EQ(closed, (std::vector<std::string>{"Module48Window", "Module48SecondWindow", "Module81SecondWindow",
                                                "Module81Window", "Module75View", n::kModule82Switch4Window}));
    EXPECT_EQ(panelCloses, 1) << "the number panel closed itself";
    EXPECT_EQ(ui::FeatureBadgeState::StateOf(7), 0);
    EXPECT_EQ(ui::FeatureBadgeState::StateOf(9), 1);
    const std::string badge = ui::globals_names::kFeatureBadgeChanged;
    // Three badge changes: two for the marks of 7 and 9, and one for the clearing of 7, which
    // leaves 7 at 0 and 9 at 1.
    EXPECT_EQ(told, (std::vector<std::string>{Module82Note::SwitchesChanged.Name(), badge, badge, badge,
                                              Module82Note::Flag1003.Name()}));
    // Id 5020 comes twice in the list and Blocked is true afterwards, so the second entry does not
    // switch it back.
    EXPECT_TRUE(Module93Data::Blocked);
    // The repeated id is kept as an entry of its own; the list is not merged by id.
    ASSERT_EQ(Module82State::Statuses.size(), 3u);
    EXPECT_EQ(Module82State::Statuses[0].Value, 99);
    EXPECT_EQ(Module82State::Statuses[2].Params, (std::vector<int32_t>{3, 4}));
    ui::FeatureBadgeState::ResetForTests();
}

TEST_F(Module82OnTheServer, PushedDailyRewardAndTaskStatesFillModule06sAndModule05sData) {
    // Both singletons are outside the fixture's clean-up, so they are reset here and again at the
    // end.
    Module05Config::ResetForTests();
    Module06Data::ResetForTests();
    // The second Msg0539 carries -2 where the other replies carry 0. It stands before Msg1003, so
    // it has been handled by the time the flag is seen.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 11401702\n"
        "  reply Msg0525 0 currentValue=3 slotStates=[2,2,1,0] activeFlag=1 "
        "startTime=1700000000 endTime=1700600000\n"
        "  reply Msg0539 0 entries=[{\"1\":3,\"2\":5,\"3\":0,\"4\":0,\"5\":2},"
        "{\"1\":6,\"2\":3,\"3\":0,\"4\":1,\"5\":3},{\"1\":13,\"2\":2,\"3\":1,\"4\":0,\"5\":2}]\n"
        "  reply Msg0539 -2\n"
        "  reply Msg1003 0 flag=1\n");
    Connect(server);
    support::NotificationRecorder recorder(
        {Module06Note::Changed.Name(), Module82Note::Module06Extra.Name(), Module82Note::Module05List.Name()});
    framework::Send(AppFacade::Instance(), Module82Note::FollowUpRequest);
    ASSERT_TRUE(RunUntil([&] { return Module82State::Flag1003; })) << "no flag reply";

    const Module06Data& days = Module06Data::Instance();
    EXPECT_EQ(days.count, 3);
    EXPECT_EQ(days.statuses, (std::vector<int32_t>{2, 2, 1, 0}));
    EXPECT_TRUE(days.active);
    EXPECT_EQ(days.startTime, 1700000000);
    EXPECT_EQ(days.endTime, 1700600000);
    // Claimable, in progress, done; the refused second list changes nothing.
    std::vector<int32_t> ids;
    for (const auto& t : Module05Config::Instance().states) ids.push_back(t.id);
    // The server sent 3, 6, 13. Key 3 is 1 for 13 and key 4 is 1 for 6, and the stored order puts
    // the claimable 13 first, then 3, which is in progress, then the finished 6.
    EXPECT_EQ(ids, (std::vector<int32_t>{13, 3, 6}));
    std::vector<std::string> told;
    for (const auto& e : recorder.entries) told.push_back(e.name);
    // Module05List is there once although two Msg0539 came: the refused one sends no notification.
    EXPECT_EQ(told, (std::vector<std::string>{Module06Note::Changed.Name(), Module82Note::Module06Extra.Name(),
                                              Module82Note::Module05List.Name()}));
    Module05Config::ResetForTests();
    Module06Data::ResetForTests();
}

TEST_F(Module82OnTheServer, TappingTheEntryBarsModule65EntrySendsItsFeatureId) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 394\n  expect Msg0394 featureId=1046\n");
    Connect(server);
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"1046": {"window": "Module65Window"}}})"));
    ui::FeatureBadgeState::ResetForTests();
    auto root = uikit::UITools::CreateUI(false);
    ui::UIRoots::SetUIRoot(root->gameObject());
    // The feature is opened before Init, so the bar already finds it open when it sets up its
    // entries; the check below needs the cell to be active.
    GameGlobals::SetFeatureOpen("Module65Window", true);
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    ui::IconCell* entry = bar->FindCell("BarEntryModule65");
    ASSERT_TRUE(entry && entry->gameObject()->activeSelf());
    ASSERT_TRUE(entry->clickHandler);
    // Calls the handler with the cell's own object, as a tap would; no touch passes through the
    // input system.
    entry->clickHandler(entry->gameObject());
    ASSERT_TRUE(server.WaitForFrame(394, [&] { Pump(); })) << "no feature id";
    auto sent = server.FramesOf(394);
    ASSERT_EQ(sent.size(), 1u);
    net::Msg0394 expected;
    expected.featureId = 1046;
    EXPECT_EQ(sent[0].payloadHex, HexOf(expected));
    // The server records the frame before it checks it.
    ASSERT_TRUE(RunUntil([&] { return !server.ExpectResults().empty(); }));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0394 ok"}));
    // TearDown leaves the badge state, the config tables and the UI root alone, so the test puts
    // them back itself.
    ui::FeatureBadgeState::ResetForTests();
    framework::ConfigTables::Instance().Reset();
    ui::UIRoots::Reset();
}
