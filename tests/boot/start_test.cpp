// The start-up behaviour: its listeners, the per-frame pump before and
// after the game is entered, the game entry, the heartbeat replies and the
// guarded session reset.
#include <stdexcept>

#include <gtest/gtest.h>

#include "BootTestSupport.h"
#include "boot/StartupState.h"
#include "boot/login/LoginScene.h"
#include "boot/start/LoginBackdrop.h"
#include "boot/start/StartNames.h"
#include "boot/start/StartupBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0440.h"

using boot::StartNames;
using boot::StartupBehaviour;
using namespace boot::test;

namespace {

// One object implements the main scene starter, the main scene and all five reset interfaces.
// Reset steps that belong to different services therefore land in one list, and a test can compare
// their order across the services.
class Counter final : public framework::IMainSceneStarter,
                      public framework::ISessionReset,
                      public framework::IFeatureItemsReset,
                      public framework::ISceneObjectsReset,
                      public framework::IQuestRegistryReset,
                      public framework::IGameGlobalsReset,
                      public framework::IMainScene {
public:
    void CreateAndStart() override { ++mainScenes; }
    void CloseTouchMask() override { steps.push_back("touch mask"); }
    void ClearEntityRegistry() override {
        // The step is recorded before the throw, so a failing step still appears in the list and
        // can be told apart from one that was skipped.
        steps.push_back("entity registry");
        if (failEntityRegistry) throw std::runtime_error("no entity registry link");
    }
    void ResetSceneState() override { steps.push_back("scene state"); }
    void ResetGuide() override { steps.push_back("guide"); }
    void ResetGuideSession() override { steps.push_back("guide session"); }
    void ClearItemsAndFeatureLists() override { steps.push_back("items"); }
    void DestroyLocalPlayer() override { steps.push_back("local player"); }
    void ClearSceneObjects() override { steps.push_back("scene objects"); }
    void ClearQuestRegistry() override { steps.push_back("quest registry"); }
    void RebuildFeatureStates() override { steps.push_back("feature states"); }
    void ResetOpenFeatures() override { steps.push_back("open features"); }
    // Starts out false, so a main scene that is set but not yet loaded can be tested as a state of
    // its own.
    bool IsReady() const override { return ready; }
    framework::ServerClockState& ClockState() override { return clock; }
    // Counted apart from the steps, which keeps this call out of the order that the reset test
    // compares.
    void ClearLocalPlayer() override { ++clearedPlayers; }

    int mainScenes = 0, clearedPlayers = 0;
    bool failEntityRegistry = false, ready = false;
    std::vector<std::string> steps;
    framework::ServerClockState clock;
};

// The payload that the factory hands out as the character record. The name set here is what a test
// later finds in the local player's ExtraText, so changing it means changing that check too.
framework::Bytes OwnCharacterRecord() {
    net::Msg0005 record;
    record.entityId = 10001;
    record.name = "测试角色";
    record.level = 30;
    record.mapId = 20010;
    return framework::MessageEncoder::Serialize(record);
}

// The hub, the registry, the tables, the facade and the scene context are shared by the whole
// process. They are cleared both before and after a test, so a test neither inherits state nor
// leaves any behind.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        framework::ConfigTables::Instance().Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::AppFacade::Reset();
        framework::SceneContext::MainScene = nullptr;
        framework::SceneContext::ServerTime = 0;
        framework::SceneContext::ServerTimeAtSync = 0;
        // Created here but registered only in Start, so a test can set its answers before the
        // behaviour sees it.
        factory = std::make_shared<FakeFactory>();
    }
    void TearDown() override {
        // Listeners on this channel capture a counter local to the test body, which has already
        // ended, so they must be gone before the channels can tick again.
        framework::EventChannels::Get("test")->Clear();
        framework::EventChannels::ClearAll();
        // This raw pointer may refer to the fixture's own counter, which is destroyed soon after
        // TearDown.
        framework::SceneContext::MainScene = nullptr;
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        framework::ConfigTables::Instance().Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }

    // The behaviour in a scene, with the tables loaded (or not) before its start.
    StartupBehaviour* Start(bool tablesLoaded) {
        // The factory and the tables are in place before the component exists, so whatever it
        // looks up while waking or starting is already there.
        framework::ConnectionRegistry::SetFactory(factory);
        if (tablesLoaded) MarkTablesLoaded();
        auto go = engine::GameObject::Create("Startup");
        behaviour = go->AddComponent<StartupBehaviour>();
        // The component starts during this step. Checks on its entry and its table listener make
        // sense only afterwards.
        engine::test::Step();
        return behaviour.get();
    }
    static void MarkTablesLoaded() {
        // An empty table list: the four start-up files are all it takes.
        framework::ConfigTables::Instance().SetLoadedForTests();
    }
    // Both halves are needed to enter the game: an accepted login without a record does not enter.
    // Called before Start, it lets the entry happen during the start itself.
    void ReadySession() {
        factory->accepted = true;
        factory->data = OwnCharacterRecord();
    }

    // Shared with the registry, so a test can still change the answers or close the connection
    // while the behaviour is running.
    std::shared_ptr<FakeFactory> factory;
    engine::Handle<StartupBehaviour> behaviour;
    RecordingEffects effects;
    MapSessionValues values;
    Counter counter;
    // The slots are declared after the objects they point to. Members are destroyed in reverse
    // order, so each service is withdrawn before its object goes, and all of them are still
    // installed while TearDown runs.
    engine::ScopedService<framework::ISessionValues> valuesSlot{&values};
    // One counter fills six slots. Its main scene side has no slot, as it is reached through
    // SceneContext::MainScene, which a test sets when it needs it.
    engine::ScopedService<framework::IMainSceneStarter> starterSlot{&counter};
    engine::ScopedService<framework::ISessionReset> resetSlot{&counter};
    engine::ScopedService<framework::IFeatureItemsReset> itemsSlot{&counter};
    engine::ScopedService<framework::ISceneObjectsReset> objectsSlot{&counter};
    engine::ScopedService<framework::IQuestRegistryReset> questsSlot{&counter};
    engine::ScopedService<framework::IGameGlobalsReset> globalsSlot{&counter};
};

// The update flow as the start-up behaviour sees it: the notified flag and
// its reset.
class FakeUpdateFlow final : public framework::IUpdateFlow {
public:
    bool StartupNotified() const override { return notified; }
    // Counting the calls shows a reset even where the flag was already false, as in the row that
    // is confirmed but not downloading.
    void ResetNotified() override {
        notified = false;
        ++resets;
    }
    void TryAdvance(bool) override {}
    bool StartupMusic() const override { return false; }
    void SetStartupMusic() override {}
    bool notified = false;
    int resets = 0;
};

// Waking while the downloads run, or after the player confirmed them, pauses
// them and sets the entry flag that the map ground reads to take them up again.
TEST_F(StartupTest, WakingWhileTheDownloadsRunOrWereConfirmedPausesThemAndSetsTheEntryFlag) {
    // The outcome is a plain "or" of the two inputs: the row with both false leaves the flow
    // alone, and the row with both true still resets it once, not twice.
    struct Case {
        bool confirmed, downloading;
        bool entryFlag;
        int resets;
    } cases[] = {
        {false, false, false, 0},
        {false, true, true, 1},
        {true, false, true, 1},
        {true, true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.confirmed ? "confirmed" : "not confirmed") +
                     (c.downloading ? ", downloading" : ", not downloading"));
        // The start-up state is static and the fixture does not reset it. Without this, an entry
        // flag set by one row would make the next row pass or fail wrongly.
        boot::StartupState::Reset();
        boot::StartupState::DownloadConfirmed = c.confirmed;
        FakeUpdateFlow flow;
        flow.notified = c.downloading;
        engine::ScopedService<framework::IUpdateFlow> slot{&flow};
        auto go = engine::GameObject::Create("Startup");
        // No frame is stepped before the checks, so the pause has to happen while the component
        // wakes, inside AddComponent.
        go->AddComponent<StartupBehaviour>();
        EXPECT_EQ(boot::StartupState::EntryFlag, c.entryFlag);
        EXPECT_EQ(flow.resets, c.resets);
        EXPECT_FALSE(flow.notified);
        // The step lets the destruction take effect while this row's flow is still installed, and
        // the next row begins without the old behaviour.
        engine::Object::Destroy(go.get());
        engine::test::Step();
    }
    // Leaves no confirmed flag or entry flag for the tests that follow.
    boot::StartupState::Reset();
}

// The session is ready and the tables are loaded beforehand, so the game is entered during the
// start without any broadcast.
TEST_F(StartupTest, TablesLoadedAtStartRemoveTheirListenerAtOnce) {
    ReadySession();
    Start(true);
    EXPECT_FALSE(framework::MessageHub::HasKey(framework::ConfigTables::kLoadedNotification));
    ASSERT_NE(behaviour->entry(), nullptr);
    EXPECT_TRUE(behaviour->entry()->entered());
    // The name comes from the serialized record, so this also shows that the record was decoded
    // into the local player.
    EXPECT_EQ(framework::DataManager::Instance().LocalPlayer->ExtraText.value_or(""), "测试角色");
    // The session-failed and heartbeat listeners stay.
    EXPECT_TRUE(framework::MessageHub::HasKey(framework::NetworkSession::kLoginFailedKey));
    EXPECT_TRUE(framework::MessageHub::HasKey(framework::KeyOf(StartNames::kHeartbeatReplyId)));
}

// Walks through the conditions one at a time: no login, then a login without a record, then both.
// Only the last creates an entry.
TEST_F(StartupTest, NothingIsEnteredUntilTheSessionIsReadyAndNothingIsPumpedBefore) {
    Start(true);
    int ticks = 0;
    framework::EventChannels::Get("test")->AddListener(0, 0, framework::ChannelListener([&] { ++ticks; }));
    engine::test::Step(3);
    EXPECT_EQ(behaviour->entry(), nullptr);
    EXPECT_EQ(factory->connection->updates, 0) << "pumped before the game was entered";
    EXPECT_EQ(ticks, 0) << "channels ticked before the game was entered";

    factory->accepted = true;  // login accepted, record not yet there
    behaviour->TryEnterGame();
    EXPECT_EQ(behaviour->entry(), nullptr);

    factory->data = OwnCharacterRecord();
    behaviour->TryEnterGame();
    // The second call after a successful entry must do nothing, or the main scene would be created
    // twice.
    behaviour->TryEnterGame();
    EXPECT_EQ(counter.mainScenes, 1) << "the main scene is created once";
    engine::test::Step(2);
    // Nothing was pumped earlier, so two frames give exactly two updates and two ticks.
    EXPECT_EQ(factory->connection->updates, 2);
    EXPECT_EQ(ticks, 2);
    factory->connection->connected = false;
    engine::test::Step();
    EXPECT_EQ(factory->connection->updates, 2) << "a closed connection is not pumped";
}

// The start-up behaviour (once the game is entered), the login pump, the
// login backdrop and the start screen all drive the channels from their
// Update; living together they tick them once a frame, not four times.
TEST_F(StartupTest, TheChannelDriversTogetherTickOnceAFrame) {
    ReadySession();
    Start(true);
    // The behaviour drives the channels only once the game is entered. Without this check the test
    // could pass with three drivers instead of four.
    ASSERT_TRUE(behaviour->entry() && behaviour->entry()->entered());
    auto others = engine::GameObject::Create("LoginDrivers");
    others->AddComponent<boot::LoginPump>();
    others->AddComponent<boot::LoginBackdrop>();
    others->AddComponent<boot::LoginStartScreen>();
    // Gives the new components a frame to start before counting begins.
    engine::test::Step();
    int ticks = 0;
    framework::EventChannels::Get("test")->AddListener(0, 0, framework::ChannelListener([&] { ++ticks; }));
    engine::test::Step(10);
    // Ten frames give ten ticks. Were each of the four drivers to tick the channels on its own,
    // the count would be 40.
    EXPECT_EQ(ticks, 10);
}

// The session is ready from the beginning, so the tables are the one condition still open and the
// broadcast alone brings the entry about.
TEST_F(StartupTest, TablesArrivingLaterEnterOnTheirBroadcast) {
    ReadySession();
    Start(false);
    EXPECT_EQ(behaviour->entry(), nullptr);
    MarkTablesLoaded();
    framework::MessageHub::Broadcast(framework::ConfigTables::kLoadedNotification);
    ASSERT_NE(behaviour->entry(), nullptr);
    EXPECT_TRUE(behaviour->entry()->entered());
    // The listener is removed on this path too, so both ways into the game leave the hub in the
    // same state.
    EXPECT_FALSE(framework::MessageHub::HasKey(framework::ConfigTables::kLoadedNotification));
}

// A main connection that is not a game connection: the own character
// cannot be built on it.
class PlainConnection final : public framework::IConnection {
public:
    void Connect(std::optional<std::string>, int32_t) override {}
    void ConnectAgain() override {}
    void Close() override {}
    // Reports itself connected, so the missing updates at the end cannot be explained by a closed
    // connection, which is not pumped either.
    bool IsConnected() const override { return true; }
    void Send(net::MessageBase&) override {}
    void Send(const framework::ICommandRequest&) override {}
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(StartupTest, ARecordThatBuildsNoCharacterIsReportedNotSwallowed) {
    ReadySession();
    auto plain = std::make_shared<PlainConnection>();
    // Set before Start, because the entry is already attempted during the start.
    factory->other = plain;
    Start(true);
    // An entry that exists but is not entered means the attempt was made and failed. A null entry
    // would mean it was never tried.
    ASSERT_NE(behaviour->entry(), nullptr);
    EXPECT_FALSE(behaviour->entry()->entered());
    ASSERT_EQ(effects.boxes.size(), 1u);
    EXPECT_EQ(effects.boxes[0].message, framework::BuiltinText::Get(StartNames::kNetworkFailureText));
    effects.boxes[0].confirm();
    ASSERT_EQ(effects.scenes.size(), 1u);
    EXPECT_EQ(effects.scenes[0], StartNames::kStartScene);
    engine::test::Step();
    EXPECT_EQ(plain->updates, 0) << "a game not entered is not pumped";
}

TEST_F(StartupTest, AFailedSessionShowsOneBoxWhoseConfirmReloadsTheStartScene) {
    Start(true);
    // Sent twice on purpose: the second failure must not put another box on top of the first.
    framework::MessageHub::Broadcast(framework::NetworkSession::kLoginFailedKey, engine::Value(int32_t(-1)));
    framework::MessageHub::Broadcast(framework::NetworkSession::kLoginFailedKey, engine::Value(int32_t(-1)));
    ASSERT_EQ(effects.boxes.size(), 1u);
    // Without a cancel callback the box offers no other action than the confirm, which leads back
    // to the start scene.
    EXPECT_FALSE(effects.boxes[0].cancel);
    EXPECT_EQ(effects.boxes[0].secondText, framework::kDefaultSecondButton);
    EXPECT_NE(std::find(effects.clears.begin(), effects.clears.end(), "all"), effects.clears.end());
    effects.boxes[0].confirm();
    EXPECT_EQ(effects.scenes, std::vector<std::string>{StartNames::kStartScene});
}

TEST_F(StartupTest, HeartbeatRepliesSetTheClockOnlyOnceTheMainSceneIsLoaded) {
    Start(true);
    const std::string key = framework::KeyOf(StartNames::kHeartbeatReplyId);
    net::Msg0440 clock;
    clock.milliseconds = 250;
    const framework::Bytes payload = framework::MessageEncoder::Serialize(clock);

    // The second argument of Packet is the value the behaviour reads as server time. Neither 0 nor
    // a real time may be taken over while there is no main scene.
    framework::MessageHub::Broadcast(key, Packet(StartNames::kHeartbeatReplyId, 0, payload));
    framework::MessageHub::Broadcast(key, Packet(StartNames::kHeartbeatReplyId, 1700000000, payload));
    EXPECT_EQ(framework::SceneContext::ServerTime, 0) << "no main scene yet";
    framework::SceneContext::MainScene = &counter;
    framework::MessageHub::Broadcast(key, Packet(StartNames::kHeartbeatReplyId, 1700000000, payload));
    EXPECT_EQ(framework::SceneContext::ServerTime, 0) << "main scene not loaded yet";
    // The last condition. The same packet that was ignored twice is now accepted.
    counter.ready = true;
    framework::MessageHub::Broadcast(key, Packet(StartNames::kHeartbeatReplyId, 1700000000, payload));
    EXPECT_EQ(framework::SceneContext::ServerTime, 1700000000);
    EXPECT_EQ(framework::SceneContext::ServerTimeAtSync, 1700000000);
    // The milliseconds come from the payload, while the server time comes from the packet itself,
    // so both parts are checked with different numbers.
    EXPECT_EQ(counter.clock.referenceMs, 250);
    // Ordinary times must not be mistaken for the session-ended code, which travels in the same
    // argument.
    EXPECT_TRUE(effects.boxes.empty());

    // The server ended the session: one box; its confirm goes to the re-login scene.
    framework::MessageHub::Broadcast(key, Packet(StartNames::kHeartbeatReplyId, StartNames::kSessionEndedCode));
    ASSERT_EQ(effects.boxes.size(), 1u);
    EXPECT_EQ(effects.boxes[0].message, framework::BuiltinText::Get(StartNames::kSessionEndedText));
    effects.boxes[0].confirm();
    EXPECT_EQ(counter.clearedPlayers, 1);
    EXPECT_EQ(effects.scenes, std::vector<std::string>{StartNames::kReloginScene});
    // Confirming also removes the listeners, the heartbeat's included, so no late reply can reach
    // the behaviour.
    EXPECT_EQ(framework::MessageHub::KeyCount(), 0u);
}

TEST_F(StartupTest, TheHeartbeatIsListenedForAgainWhenTheLoginHandsANewSessionOver) {
    // The behaviour starts before the login; the login's session hears the
    // clock message until it hands itself over, which removes every
    // listener of that id.
    Start(true);
    auto session = framework::NetworkSession::Create();
    session->Unregister();
    EXPECT_FALSE(framework::MessageHub::HasKey(framework::KeyOf(StartNames::kHeartbeatReplyId)));
    // A second factory, distinct from the fixture's, so the check on factory() proves that
    // ResumeEnter took the registered one and did not keep the old.
    auto handedOver = std::make_shared<FakeFactory>();
    framework::ConnectionRegistry::SetFactory(handedOver);
    // Resuming puts the heartbeat listener back. The broadcast below would otherwise reach nobody
    // and no box would appear. No main scene is set here, so the session-ended code does not
    // depend on one as the clock does.
    behaviour->ResumeEnter();
    EXPECT_EQ(behaviour->factory(), handedOver);
    // The server ends the session: the session-ended box, whose confirm
    // leads to the re-login scene.
    framework::MessageHub::Broadcast(framework::KeyOf(StartNames::kHeartbeatReplyId),
                                     Packet(StartNames::kHeartbeatReplyId, StartNames::kSessionEndedCode));
    ASSERT_EQ(effects.boxes.size(), 1u);
    EXPECT_EQ(effects.boxes[0].message, framework::BuiltinText::Get(StartNames::kSessionEndedText));
    effects.boxes[0].confirm();
    EXPECT_EQ(effects.scenes, std::vector<std::string>{StartNames::kReloginScene});
}

TEST_F(StartupTest, AFailingResetStepLeavesNoConnectionOpenAndSkipsNoOtherStep) {
    ReadySession();
    Start(true);
    // Switched on after the start, so the failure hits the reset and not the entry.
    counter.failEntityRegistry = true;
    // The exception must be caught inside the reset. If it escaped, it would end the test here,
    // before the connection check.
    behaviour->ResetSession();
    EXPECT_EQ(StartupBehaviour::Instance(), nullptr);
    EXPECT_EQ(factory->connection->closes, 1) << "the connection stayed open";
    // The failing step stands second in the list and the nine steps after it still run, in this
    // order.
    EXPECT_EQ(counter.steps, (std::vector<std::string>{"touch mask", "entity registry", "scene state", "guide",
                                                       "guide session", "items", "local player", "scene objects",
                                                       "quest registry", "feature states", "open features"}));
    // The tables count as unloaded again, so a later start has to wait for them anew.
    EXPECT_FALSE(framework::ConfigTables::Instance().Loaded());
    EXPECT_EQ(framework::MessageHub::KeyCount(), 0u);
}

TEST_F(StartupTest, StatusStartsWithItsTextAndAppendsValues) {
    Start(true);
    const std::string first = behaviour->status();
    behaviour->AppendStatus(engine::Value(int32_t(7)));
    behaviour->AppendStatus(engine::Value(std::string("ok")));
    // Each value is followed by a separator, the last one too: 7 and "ok" add "7", a separator,
    // "ok" and a separator to the first text.
    EXPECT_EQ(behaviour->status(),
              first + "7" + StartupBehaviour::kStatusSeparator + "ok" + StartupBehaviour::kStatusSeparator);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

}  // namespace
