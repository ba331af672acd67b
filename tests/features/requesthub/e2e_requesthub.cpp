// The request hub end to end against the development game server: the
// hub's notifications leave as their requests byte for byte (the clamped
// entry request raises its third value to 1, the body-less requests carry
// their command id); a Msg0984 opens the scene-instance choice window in
// mode 1 and its notification follows five frames later; the record list
// comes back as the stage result notification, and a reply with an error
// code reaches no window.
#include <fstream>
#include <sstream>

#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module19/Module19Config.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0012.h"
#include "net/messages/Msg0225.h"
#include "net/messages/Msg0303.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg0984.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kScript =
    "on message 225\n"
    "  expect Msg0225 mapId=20610 page=0 node=1\n"
    "  reply Msg0984 0 secondsLeft=7 names=[\"甲\",\"乙\"] ended=0\n"
    "on message 303\n"
    "  expect Msg0303 mapId=20810 value2=0 value3=0\n"
    "  reply Msg0383 -1\n"
    "on message 10400918\n"
    "  reply Msg0478 0\n";

// The scene-instance choice window, as the window command finds it (the
// window itself is the scene-instance feature's).
struct ChoiceWindow : framework::IRegisteredView, framework::IViewRegistry {
    bool open = false;
    int32_t opens = 0;
    bool IsOpen() const override { return open; }
    engine::Vector3 OpenPosition() const override { return {}; }
    void SetOpenPosition(float, float, float) override {}
    void Open(int32_t) override {
        open = true;
        ++opens;
    }
    void Close() override { open = false; }
    void SetObjectName(const std::string&) override {}
    framework::IRegisteredView* Get(const std::string& name, bool create) override {
        if (name == n::kHubChoiceWindowName) return this;
        return ui::ComponentRegistry::Instance().Get(name, create);
    }
};

class RequestHubOnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        HubViewState::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = 20100;
        framework::DataManager::Instance().LocalPlayer = own;
        features::test::ServerSendsBalances(12, 0, 0, 0);
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(
            std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll)));
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        HubViewState::ResetForTests();
    }
};

}  // namespace

TEST_P(RequestHubOnTheServer, RequestsLeaveByteForByteAndChoiceStateFollowsItsWindow) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    ChoiceWindow window;
    engine::ScopedService<framework::IViewRegistry> windows{&window};
    support::NotificationRecorder recorder(
        {framework::kWindowOpen.Name(), HubReplyNote::Msg0984Arrived.Name(), HubReplyNote::StageResultMsg0478.Name(),
         HubReplyNote::InstanceRecords.Name(), HubReplyNote::MapResultMsg0383.Name()});

    // ---- the clamped entry request, then the choice state
    framework::Send(AppFacade::Instance(), HubNote::Msg0225, {20610, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return server.FramesOf(225).size() == 1; })) << "no entry request";
    net::Msg0225 entry;
    entry.mapId = 20610;
    entry.node = 1;
    EXPECT_EQ(server.FramesOf(225)[0].payloadHex, features::test::HexOf(entry));
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no window request";
    const auto* request = recorder.entries[0].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->windowName, n::kHubChoiceWindowName);
    EXPECT_EQ(request->mode, 1);
    EXPECT_EQ(window.opens, 1);
    Pump(4);
    EXPECT_EQ(recorder.entries.size(), 1u) << "the notification waits five frames";
    Pump(1);
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[1].name, HubReplyNote::Msg0984Arrived.Name());
    const auto* state = recorder.entries[1].body.TryAs<std::shared_ptr<const net::Msg0984>>();
    ASSERT_TRUE(state && *state);
    EXPECT_EQ((*state)->secondsLeft, 7);
    EXPECT_EQ((*state)->names, (std::vector<std::string>{"甲", "乙"}));

    // ---- the team entry: the map only; a failed map result opens nothing
    recorder.entries.clear();
    framework::Send(AppFacade::Instance(), HubNote::Msg0303, {20810, 5});
    ASSERT_TRUE(RunUntil([&] { return server.FramesOf(303).size() == 1; }));
    net::Msg0303 team;
    team.mapId = 20810;
    EXPECT_EQ(server.FramesOf(303)[0].payloadHex, features::test::HexOf(team));

    // ---- a body-less request and its record list
    framework::Send(AppFacade::Instance(), HubNote::Command10400918);
    ASSERT_TRUE(RunUntil([&] {
        return recorder.Last<std::shared_ptr<const net::Msg0478>>(HubReplyNote::StageResultMsg0478.Name()) != nullptr;
    })) << "no record list";
    EXPECT_EQ(server.FramesOf(10400918).size(), 1u);
    // The same records go to the instance window.
    const auto* records = recorder.Last<std::shared_ptr<const net::Msg0478>>(HubReplyNote::InstanceRecords.Name());
    ASSERT_NE(records, nullptr) << "the instance window got no records";
    EXPECT_EQ(*records, *recorder.Last<std::shared_ptr<const net::Msg0478>>(HubReplyNote::StageResultMsg0478.Name()));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0225 ok", "expect Msg0303 ok"}));
    for (const auto& e : recorder.entries) {
        EXPECT_NE(e.name, HubReplyNote::MapResultMsg0383.Name()) << "an error reply reached the window";
        EXPECT_NE(e.name, framework::kWindowOpen.Name()) << "an error reply opened a window";
    }
}

TEST_P(RequestHubOnTheServer, TheStageCountdownsMapEntryLeavesWithItsValuesAsGiven) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module19Notes::MapEnter, {28400, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return server.FramesOf(225).size() == 1; })) << "no entry request";
    net::Msg0225 entry;
    entry.mapId = 28400;
    EXPECT_EQ(server.FramesOf(225)[0].payloadHex, features::test::HexOf(entry));
}

INSTANTIATE_TEST_SUITE_P(Backends, RequestHubOnTheServer, backendtest::BothBackends(), backendtest::BackendName);

// The development world's answer to the leader's stage entry: the stage's
// map info, then the entry acknowledgement, on which the client asks to
// enter that map.
TEST_P(RequestHubOnTheServer, TheWorldAcknowledgesTheLeadersEntryAndTheMapIsAsked) {
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/requesthub.script").rdbuf();
    ASSERT_FALSE(world.str().empty());
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    framework::Send(AppFacade::Instance(), SharedNote::StageEntryNotice);
    ASSERT_TRUE(RunUntil([&] { return server.FramesOf(225).size() == 1; })) << "no entry request";
    EXPECT_EQ(HubViewState::EntryInfo.RequiredValue, 20);
    net::Msg0225 entry;
    entry.mapId = 20100;
    EXPECT_EQ(server.FramesOf(225)[0].payloadHex, features::test::HexOf(entry));
}

// The world's hub_scene command reaches the scene instance's record handler,
// which keeps the runner's stage.
TEST_P(RequestHubOnTheServer, TheWorldsSceneCommandReachesTheRecordHandler) {
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/requesthub.script").rdbuf();
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    net::Msg0012 command;
    command.commandWord = "hub_scene";
    session_->GetConnection()->Send(command);
    ASSERT_TRUE(RunUntil([&] { return HubViewState::RunnerStage == 2; })) << "no scene record";
}
