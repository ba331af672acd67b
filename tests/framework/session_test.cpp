// The network session over a scripted socket: the login request, the login
// reply, session data, clock messages and the connection registry.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "engine/io/Socket.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0002.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0440.h"
#include "net/messages/Msg1010.h"

using namespace framework;
using framework::test::Frame;

namespace {

// Counts what the session broadcasts through the hub. It has to be owned by a shared_ptr, as in
// the fixture, because shared_from_this works only on an object that one already owns.
struct Signals : std::enable_shared_from_this<Signals> {
    void OnLoginFailed(const engine::Value& v) { failed.push_back(v.As<int32_t>()); }
    void OnServerList(const engine::Value&) { ++serverList; }
    void OnSessionData(const engine::Value&) { ++sessionData; }
    std::vector<int32_t> failed;
    int serverList = 0;
    int sessionData = 0;
};

// A main scene that tests keep on the stack and hand to SceneContext as a raw pointer. It is ready
// unless a test says otherwise, and it notes whether the local player was cleared.
struct Scene : IMainScene {
    bool IsReady() const override { return ready; }
    ServerClockState& ClockState() override { return clock; }
    void ClearLocalPlayer() override { cleared = true; }
    bool ready = true;
    ServerClockState clock;
    bool cleared = false;
};

// Builds the payload of message 3. Entries keep the order of the argument and repeated ids are not
// merged, so a test can send the same id twice and see which entry the session keeps.
Bytes LoginReply(int64_t serverListState, std::vector<std::tuple<int32_t, std::string, int32_t, std::string>> servers) {
    net::Msg0003 reply;
    reply.serverListState = serverListState;
    for (auto& [id, address, port, host] : servers) {
        auto e = std::make_unique<net::Msg1010>();
        e->serverId = id;
        e->address = address;
        e->port = port;
        e->hostName = host;
        reply.servers.push_back(std::move(e));
    }
    return MessageEncoder::Serialize(reply);
}

// Payload of message 440. It carries the milliseconds only; the seconds travel as the frame's
// code. Receive(440, 1700000000, Clock(250)) therefore ends as ServerTime 1700000000 and
// referenceMs 250.
Bytes Clock(int32_t ms) {
    net::Msg0440 m;
    m.milliseconds = ms;
    return MessageEncoder::Serialize(m);
}

// Connects a fresh session to scripted sockets and recorded services for each test. The hub, the
// registry and SceneContext are global state, so they are reset on both sides of a test to keep
// one from leaking into the next.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hub is cleared before the session is created, because Create already leaves the
        // session's own keys in it. Clearing later would remove the handlers for "3" and "440".
        MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        DeviceInfo::SetIPv4(true);
        SceneContext::MainScene = nullptr;
        SceneContext::ServerTime = 0;
        SceneContext::ServerTimeAtSync = 0;
        session = NetworkSession::Create();
        MessageHub::AddListener(NetworkSession::kLoginFailedKey,
                                MessageHandler(signals.get(), &Signals::OnLoginFailed));
        MessageHub::AddListener(NetworkSession::kServerListReadyKey,
                                MessageHandler(signals.get(), &Signals::OnServerList));
        MessageHub::AddListener(NetworkSession::kSessionDataReadyKey,
                                MessageHandler(signals.get(), &Signals::OnSessionData));
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the handlers leave the hub while the signals
        // they point to still exist.
        MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        // A test's Scene is a local and is already gone here, so the pointer must not outlive the
        // test.
        SceneContext::MainScene = nullptr;
    }
    // Until the name look-ups started so far have answered on the main thread.
    static void SettleLookups() {
        // A finished look-up still has its answer waiting in the queue, so both counters must
        // reach zero. The loop gives up after 5000 rounds of at least 1 ms, which turns a stuck
        // look-up into a failed expectation instead of a hang.
        for (int i = 0; i < 5000 && (engine::Dns::PendingLookups() > 0 || engine::NetQueue::Pending() > 0); ++i) {
            engine::NetQueue::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Pumps once more even if the loop ended at its bound or never ran.
        engine::NetQueue::Pump();
    }
    // Queues one frame and runs a single Update, so a short message has been handled when this
    // returns. A long payload can need further Updates. The tests call Connect before using it.
    void Receive(int32_t id, int32_t code, const Bytes& payload = {}) {
        sockets.net->reads.push_back(Frame(id, code, payload));
        session->Connection()->Update();
    }

    // Members are destroyed in reverse order, so the fakes declared here outlive the session that
    // uses them.
    framework::test::FakeSockets sockets;
    framework::test::RecordingServices services;
    framework::test::MapSessionValues values;
    // Declared after values because it holds its address. On the way out the slot is given back
    // before values goes away.
    engine::ScopedService<ISessionValues> valuesSlot{&values};
    std::shared_ptr<NetworkSession> session;
    std::shared_ptr<Signals> signals = std::make_shared<Signals>();
};

}  // namespace

TEST_F(SessionTest, TheConnectedSignalSendsTheLoginRequest) {
    values.SetText(13, std::string("uid-42"));
    values.SetText(20, std::string("token"));
    values.SetText(19, std::string("s19"));
    values.SetText(25, std::string("channel"));
    values.SetText(24, std::string("s24"));
    values.SetText(29, std::string("s29"));
    values.SetText(23, std::string("server-3"));
    values.SetInt(26, 1001);
    values.SetText(DeviceInfo::kNetworkStateField, std::string("wifi"));
    values.SetText(DeviceInfo::kSystemVersionField, std::string("10.3"));
    values.SetText(DeviceInfo::kDeviceModelField, std::string("iPad"));
    values.SetText(DeviceInfo::kDeviceIdField, std::string("dev-1"));
    session->Connect("127.0.0.1", 4000);
    // No Update has run yet: Connect alone produces the login request. The size is asserted first
    // because the next line indexes the list.
    ASSERT_EQ(sockets.net->sends.size(), 1u);
    const Bytes& frame = sockets.net->sends[0];
    // The header as read here: the frame's number on this connection at byte 4, the message id at
    // byte 8, and the payload from byte 16.
    EXPECT_EQ(ReadInt32LE(frame.data() + 4), 0) << "the first frame of a connection";
    EXPECT_EQ(ReadInt32LE(frame.data() + 8), 2);
    auto request = MessageHub::Deserialize<net::Msg0002>(Bytes(frame.begin() + 16, frame.end()));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->account, "uid-42");
    EXPECT_EQ(request->sessionText20, "token");
    EXPECT_EQ(request->sessionText19, "s19");
    EXPECT_EQ(request->channel, "channel");
    EXPECT_EQ(request->sessionText24, "s24");
    EXPECT_EQ(request->networkState, "wifi");
    EXPECT_EQ(request->systemVersion, "10.3");
    EXPECT_EQ(request->deviceModel, "iPad");
    EXPECT_EQ(request->deviceId, "dev-1");
    EXPECT_EQ(request->sessionText29, "s29");
    EXPECT_EQ(request->serverId, "server-3");
    EXPECT_EQ(request->packageId, 1001);
}

TEST_F(SessionTest, ARejectedLoginOnlyBroadcastsItsCode) {
    session->Connect("127.0.0.1", 4000);
    // The reply carries a valid entry on purpose. With code -1 it must be ignored, which the empty
    // server list below shows.
    Receive(3, -1, LoginReply(0, {{1, "10.0.0.1", 9000, ""}}));
    EXPECT_EQ(signals->failed, (std::vector<int32_t>{-1}));
    EXPECT_FALSE(session->IsLoginAccepted());
    EXPECT_TRUE(session->Connection()->Servers().empty());
    EXPECT_TRUE(session->Connection()->IsConnected()) << "the connection stays open";
    EXPECT_EQ(signals->serverList, 0);
}

TEST_F(SessionTest, AcceptedLoginStoresEntriesReplacingByIdAndResolvingHostNames) {
    session->Connect("127.0.0.1", 4000);
    // Five entries with the ids 1, 2, 1, 4, 4 leave three. The first entry 4 starts a look-up of
    // "localhost" and is then replaced by one without a host name, so its late answer must find
    // nothing to change.
    Receive(3, 0,
            LoginReply(0, {{1, "10.0.0.1", 9000, ""},
                           {2, "10.0.0.2", 9001, "localhost"},
                           {1, "10.0.0.9", 9009, ""},
                           {4, "10.0.0.4", 9004, "localhost"},
                           {4, "10.0.0.8", 9008, ""}}));
    // Host names are answered on other threads and applied on this one, so the addresses and the
    // ready signal are checked only after this.
    SettleLookups();
    EXPECT_TRUE(session->IsLoginAccepted());
    const auto& servers = session->Connection()->Servers();
    ASSERT_EQ(servers.size(), 3u);
    EXPECT_EQ(servers.at(1)->address, "10.0.0.9") << "the later entry of an id wins";
    EXPECT_EQ(servers.at(1)->port, 9009);
    EXPECT_EQ(servers.at(4)->address, "10.0.0.8") << "the look-up of a replaced entry does not bring it back";
    EXPECT_EQ(servers.at(4)->port, 9008);
    EXPECT_EQ(servers.at(2)->address, "127.0.0.1") << "a host name is replaced by its first address";
    EXPECT_EQ(servers.at(2)->hostName, "") << "the host name is not copied";
    EXPECT_EQ(session->Connection()->GetServer(2), servers.at(2).get());
    EXPECT_EQ(session->Connection()->GetServer(7), nullptr);
    EXPECT_EQ(signals->serverList, 1);

    // A reply whose server list state is not 0 stores but does not signal.
    Receive(3, 0, LoginReply(5, {{3, "10.0.0.3", 1, ""}}));
    // The new id 3 joins 1, 2 and 4: a later reply adds to the stored entries and does not clear
    // them. The reference taken above still shows the live map.
    EXPECT_EQ(servers.size(), 4u);
    EXPECT_EQ(signals->serverList, 1);
}

TEST_F(SessionTest, AHostileEntryListIsStoredOverFramesAndAnnouncedAfterItsLast) {
    session->Connect("127.0.0.1", 4000);
    // The expectations are written in terms of the share, so they hold if its value changes.
    const size_t share = NetworkSession::kEntriesPerFrame;
    std::vector<std::tuple<int32_t, std::string, int32_t, std::string>> entries;
    for (int32_t i = 1; i <= 20000; ++i) entries.emplace_back(i, "10.0.0.1", 9000, "");
    const auto& servers = session->Connection()->Servers();
    // A long reply takes the connection a few reads.
    auto receive = [&](const Bytes& reply) {
        Receive(3, 0, reply);
        // Drains the scripted reads without pumping the NetQueue, so only the first share of
        // entries is stored when this returns.
        for (int i = 0; i < 1000 && !sockets.net->reads.empty(); ++i) session->Connection()->Update();
    };
    receive(LoginReply(0, entries));
    EXPECT_EQ(servers.size(), share) << "the first frame's share";
    // Starts at one because the first share was stored while the reply was received.
    int frames = 1;
    while (servers.size() < entries.size() && frames < 1000) {
        EXPECT_EQ(signals->serverList, 0) << "not ready while entries wait";
        engine::NetQueue::Pump();
        ++frames;
        EXPECT_LE(servers.size(), frames * share);
    }
    EXPECT_EQ(servers.size(), entries.size());
    // Division rounded up. With a share of 300, for example, 20000 entries would take (20000 +
    // 299) / 300 = 67 frames, the last one holding 200.
    EXPECT_EQ(frames, int((entries.size() + share - 1) / share));
    EXPECT_EQ(signals->serverList, 1);
    EXPECT_EQ(servers.at(20000)->port, 9000);
    // One pump past the end must not announce the list again.
    engine::NetQueue::Pump();
    EXPECT_EQ(signals->serverList, 1);

    // A newer reply ends what is left of an older list.
    std::vector<std::tuple<int32_t, std::string, int32_t, std::string>> second;
    // Twice the share, so that half of this list is still waiting when the next reply arrives.
    for (int32_t i = 1; i <= int32_t(2 * share); ++i) second.emplace_back(i, "10.0.0.2", 9000, "");
    receive(LoginReply(0, second));
    EXPECT_EQ(servers.at(share)->address, "10.0.0.2");
    receive(LoginReply(0, {{1, "10.0.0.50", 9001, ""}}));
    // More pumps than the second list's remaining share would need, so a remainder that was not
    // dropped would show up in entry share + 1.
    for (int i = 0; i < 5; ++i) engine::NetQueue::Pump();
    EXPECT_EQ(servers.at(1)->address, "10.0.0.50");
    EXPECT_EQ(servers.at(share + 1)->address, "10.0.0.1") << "from the first list; the second's rest never came";
    EXPECT_EQ(signals->serverList, 2) << "only the newest list is announced";
}

TEST_F(SessionTest, ASlowResolverNeverHoldsTheFrameAndLookUpsAreBounded) {
    // A resolver that answers only when the test lets it.
    struct Gate {
        std::mutex mutex;
        std::condition_variable cv;
        bool open = false;
        int running = 0, most = 0;
    };
    auto gate = std::make_shared<Gate>();
    // The resolver runs on the look-up threads. It captures the shared_ptr by value, so the gate
    // lives as long as any thread still waits on it.
    engine::Dns::SetResolverForTesting([gate](const std::string& host) {
        std::unique_lock lock(gate->mutex);
        // Counts the look-ups inside the resolver and keeps the highest number seen at once, which
        // is compared with the bound at the end.
        gate->most = std::max(gate->most, ++gate->running);
        // Waiting releases the mutex, so other look-ups can enter and be counted. The 20 second
        // limit lets the threads go even if the test never opens the gate.
        gate->cv.wait_for(lock, std::chrono::seconds(20), [&] { return gate->open; });
        --gate->running;
        if (host == "nowhere.invalid")
            throw engine::SocketException(-2, "name look-up of nowhere.invalid: no such host");
        return std::vector<engine::IPAddress>{engine::IPAddress::Parse("10.9.9." + host.substr(1))};
    });
    session->Connect("127.0.0.1", 4000);
    std::vector<std::tuple<int32_t, std::string, int32_t, std::string>> entries;
    for (int i = 1; i <= 10; ++i)
        entries.emplace_back(i, "10.0.0." + std::to_string(i), 9000 + i, "h" + std::to_string(i));
    // The one host that fails. Its look-up must still count as answered, or the list would never
    // be announced.
    entries.emplace_back(11, "10.0.0.11", 9011, "nowhere.invalid");
    framework::test::LogCapture log;
    // The reply is handled while every look-up is still stuck in the resolver.
    Receive(3, 0, LoginReply(0, entries));
    const auto& servers = session->Connection()->Servers();
    ASSERT_EQ(servers.size(), 11u);
    EXPECT_EQ(servers.at(3)->address, "10.0.0.3") << "the given address until the look-up answers";
    EXPECT_EQ(signals->serverList, 0) << "ready once every look-up has answered";
    // The look-up threads fill up to their bound, and no further.
    for (int i = 0; i < 5000; ++i) {
        {
            std::lock_guard lock(gate->mutex);
            if (gate->running >= engine::Dns::kMaxLookups) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    {
        // The gate opens under the mutex, so no waiter can miss the change between testing the
        // condition and going to sleep.
        std::lock_guard lock(gate->mutex);
        EXPECT_EQ(gate->running, engine::Dns::kMaxLookups);
        gate->open = true;
    }
    gate->cv.notify_all();
    SettleLookups();
    EXPECT_EQ(signals->serverList, 1);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(servers.at(i)->address, "10.9.9." + std::to_string(i)) << i;
    // A failed look-up leaves the given address in place.
    EXPECT_EQ(servers.at(11)->address, "10.0.0.11");
    int logged = 0;
    for (const auto& line : log.lines)
        logged += line.find("server 11: name look-up of nowhere.invalid") != std::string::npos;
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(gate->most, engine::Dns::kMaxLookups);

    // Answers for a list that a newer reply replaced change nothing.
    gate->open = false;
    // The look-up of "h7" would turn entry 1 into 10.9.9.7. The second reply replaces that entry
    // before the gate opens, so the late answer has to be dropped.
    Receive(3, 0, LoginReply(0, {{1, "10.0.0.1", 9001, "h7"}}));
    Receive(3, 0, LoginReply(0, {{1, "10.0.0.50", 9001, ""}}));
    {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->cv.notify_all();
    SettleLookups();
    EXPECT_EQ(servers.at(1)->address, "10.0.0.50");
    // The resolver is global, so the built-in one is put back for the tests that follow.
    engine::Dns::SetResolverForTesting(nullptr);
}

TEST_F(SessionTest, SessionDataIsKeptAndReplaced) {
    session->Connect("127.0.0.1", 4000);
    EXPECT_FALSE(session->HasSessionData());
    Receive(5, 0, {1, 2, 3});
    ASSERT_TRUE(session->HasSessionData());
    EXPECT_EQ(*session->GetSessionData(), (Bytes{1, 2, 3}));
    EXPECT_EQ(signals->sessionData, 1);
    // The second payload replaces the first as a whole; nothing is appended.
    Receive(5, 0, {9});
    EXPECT_EQ(*session->GetSessionData(), (Bytes{9}));
    EXPECT_EQ(signals->sessionData, 2);
}

TEST_F(SessionTest, ClockMessagesNeedAReadyMainScene) {
    session->Connect("127.0.0.1", 4000);
    // No main scene is set yet, so the time stays at the 0 from SetUp.
    Receive(440, 1700000000, Clock(250));
    EXPECT_EQ(SceneContext::ServerTime, 0);
    Scene scene;
    scene.ready = false;
    SceneContext::MainScene = &scene;
    Receive(440, 1700000000, Clock(250));
    EXPECT_EQ(SceneContext::ServerTime, 0);

    scene.ready = true;
    services.SetMapId(1001);
    Receive(440, 1700000000, Clock(250));
    EXPECT_EQ(SceneContext::ServerTime, 1700000000);
    EXPECT_EQ(SceneContext::ServerTimeAtSync, 1700000000);
    EXPECT_EQ(scene.clock.referenceMs, 250);
    EXPECT_EQ(services.Count("serverTimeSet:1001"), 1u);
    services.SetMapId(30001);
    Receive(440, 1700000001, Clock(0));
    EXPECT_EQ(services.Count("serverTimeSet:30001"), 1u);
}

TEST_F(SessionTest, ANegativeClockCodeDisconnectsAndOffersTheWayBack) {
    session->Connect("127.0.0.1", 4000);
    Scene scene;
    SceneContext::MainScene = &scene;
    services.calls.clear();
    // Sent without a payload: the negative code alone has to trigger the disconnect.
    Receive(440, -7);
    EXPECT_FALSE(session->Connection()->IsConnected());
    // The whole hub is emptied, including the listeners the fixture added.
    EXPECT_EQ(MessageHub::KeyCount(), 0u);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].message,
              TextTable::Format({BuiltinText::Get(BuiltinText::kNetworkError), std::string("-7")}));
    EXPECT_NE(services.boxes[0].message.find("-7"), std::string::npos) << "the box shows the code";
    // Cleared so that the last call checked below can only come from the confirm callback.
    services.calls.clear();
    services.boxes[0].confirm();
    EXPECT_TRUE(scene.cleared);
    EXPECT_EQ(services.calls.back(), "loadScene:Login");
}

TEST_F(SessionTest, ServerTimeHookNeedsTheOwnCharacter) {
    // Without a map id the hook throws before it reports anything, which the empty call list
    // confirms.
    services.SetMapId(std::nullopt);
    EXPECT_THROW(ServerTimeHooks::AfterSync(), std::logic_error);
    EXPECT_TRUE(services.calls.empty());
    services.SetMapId(30000);
    ServerTimeHooks::AfterSync();
    services.SetMapId(30001);
    ServerTimeHooks::AfterSync();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"serverTimeSet:30000", "serverTimeSet:30001"}));
}

TEST_F(SessionTest, ClockDriftMovesTheReferencesOnlyThreeTimes) {
    Scene scene;
    // The first check only sets the references.
    CheckServerClock(scene, 1000, 0, 10.0f);
    EXPECT_EQ(scene.clock.referenceLocalTime, 10.0f);
    EXPECT_EQ(SceneContext::ServerTimeAtSync, 1000);
    // In step: 2 s of server time in 2 s of local time (100 ms off).
    CheckServerClock(scene, 1002, 100, 12.0f);
    EXPECT_EQ(scene.clock.driftCount, 0);
    EXPECT_EQ(scene.clock.referenceMs, 100);
    // Four messages that each claim 5 s while 1 s passes locally.
    std::vector<int> moved;
    int32_t seconds = 1002;
    float now = 12.0f;
    for (int i = 0; i < 4; ++i) {
        // Each round is 4 s off: the first goes from 1002 to 1007 while local time goes from 12 to
        // 13. Rounds 0 to 2 move the local reference to 13, 14 and 15; round 3 still raises the
        // count to 4 but leaves it at 15.
        seconds += 5;
        now += 1.0f;
        CheckServerClock(scene, seconds, 100, now);
        // Exact float comparison works here because a moved reference is a copy of now, not a
        // computed value.
        if (scene.clock.referenceLocalTime == now) moved.push_back(i);
    }
    EXPECT_EQ(scene.clock.driftCount, 4);
    EXPECT_EQ(moved, (std::vector<int>{0, 1, 2})) << "the fourth leaves the references";
    // Past the count, a message within the limit still moves them.
    float ref = scene.clock.referenceLocalTime;
    int32_t atSync = SceneContext::ServerTimeAtSync;
    // 3 s of server time against 3.2 s of local time is 0.2 s off, which is within the limit. The
    // reference moves again and the count neither rises nor resets.
    CheckServerClock(scene, atSync + 3, 100, ref + 3.2f);
    EXPECT_EQ(scene.clock.referenceLocalTime, ref + 3.2f);
    EXPECT_EQ(scene.clock.driftCount, 4);
}

TEST_F(SessionTest, UnregisterRemovesTheConnectionAndClockKeys) {
    EXPECT_TRUE(MessageHub::HasKey(NetworkSession::kConnectionName));
    EXPECT_TRUE(MessageHub::HasKey("440"));
    session->Unregister();
    EXPECT_FALSE(MessageHub::HasKey(NetworkSession::kConnectionName));
    EXPECT_FALSE(MessageHub::HasKey("440"));
    // The login reply's key stays, so Unregister is narrower than MessageHub::Clear.
    EXPECT_TRUE(MessageHub::HasKey("3"));
}

TEST_F(SessionTest, AGoneSessionNoLongerAnswers) {
    session->Connect("127.0.0.1", 4000);
    // Fetched before the reset, because afterwards there is no session left to ask for it.
    auto connection = session->Connection();
    session.reset();
    sockets.net->reads.push_back(Frame(3, 0, LoginReply(0, {})));
    connection->Update();
    EXPECT_EQ(signals->serverList, 0);
}

TEST_F(SessionTest, RegistryFactoryAndDefaultConnection) {
    EXPECT_THROW(ConnectionRegistry::Get("chat"), std::logic_error);
    EXPECT_EQ(ConnectionRegistry::Find("chat"), nullptr) << "no factory yet: none, not a throw";
    // Installing a factory also makes its connection the default one, so the look-ups that threw
    // or found nothing before now succeed.
    ConnectionRegistry::SetFactory(session);
    EXPECT_EQ(ConnectionRegistry::Get(ConnectionRegistry::DefaultName), session->GetConnection());
    EXPECT_EQ(ConnectionRegistry::Find(ConnectionRegistry::DefaultName), session->GetConnection());
    // An unknown name is created through the factory on first use; later calls return the same
    // connection.
    auto made = ConnectionRegistry::Get("other");
    EXPECT_NE(made, session->GetConnection());
    EXPECT_EQ(ConnectionRegistry::Get("other"), made) << "registered under its name";
    EXPECT_NE(session->CreateConnection(), session->CreateConnection());

    auto second = NetworkSession::Create();
    // A new factory takes over the default name even though the first session's connection was
    // registered there.
    ConnectionRegistry::SetFactory(second);
    EXPECT_EQ(ConnectionRegistry::Get(ConnectionRegistry::DefaultName), second->GetConnection());
    EXPECT_EQ(ConnectionRegistry::Factory(), second);
}

TEST_F(SessionTest, ClockRequestAndTheDriverStep) {
    session->Connect("127.0.0.1", 4000);
    StartupClock::SendClockRequest(*session);
    // The first frame is the login request sent by Connect, so the clock request is the second and
    // carries the number 1.
    ASSERT_EQ(sockets.net->sends.size(), 2u);
    EXPECT_EQ(sockets.net->sends[1], EncodeCommandFrame(CommandRequest(10999999), 1));

    struct CountingStep : IStartupStep {
        bool IsActive() const override { return active; }
        void Step() override { ++runs; }
        bool active = true;
        int runs = 0;
    };
    auto first = std::make_shared<CountingStep>(), second = std::make_shared<CountingStep>();
    second->active = false;
    StartupDriver driver;
    driver.firstStep = first;
    driver.secondStep = second;
    driver.Update();  // no factory: only the steps
    driver.factory = session;
    // Nothing calls the connection's Update directly here. The session data below arrives only
    // because the driver updates the connection once it has a factory.
    sockets.net->reads.push_back(Frame(5, 0, {7}));
    driver.Update();
    // Two driver updates so far, the first of them without a factory, and the active step ran in
    // both.
    EXPECT_EQ(first->runs, 2);
    EXPECT_EQ(second->runs, 0);
    EXPECT_TRUE(session->HasSessionData());
    session->Connection()->Close();
    driver.Update();  // not connected: nothing, and no failure shown
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(SessionTest, StartupReturnToLoginLeavesTheMainChannels) {
    Scene scene;
    SceneContext::MainScene = &scene;
    // A key the session knows nothing about, to show that the return to login empties the hub
    // completely.
    MessageHub::AddListener("x", MessageHandler(signals.get(), &Signals::OnServerList));
    services.calls.clear();
    StartupClock::ReturnToLogin();
    // The whole list is compared, so the order counts too: the timer and the ticker are dealt with
    // before the login scene loads.
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"clearTimer:SecondTimer", "resetSecondTicker", "loadScene:Login"}));
    EXPECT_TRUE(scene.cleared);
    EXPECT_EQ(MessageHub::KeyCount(), 0u);
}
