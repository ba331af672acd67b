// The typed helpers beside the framework's named API: notifications declared
// with the type of their body, proxies and mediators found by class, reply
// handlers registered by message class, and what a failing handler leaves
// undone in a frame of packets (nothing but itself).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "engine/io/Socket.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/WindowCommands.h"
#include "net/Registry.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0440.h"

using namespace framework;
using framework::test::LogCapture;

namespace {

// ---------------------------------------------------------------- notifications

struct Score {
    int32_t points = 0;
    std::string who;
    bool operator==(const Score&) const = default;
};

constexpr NotificationDef<Score> kScore{"typed.score"};
constexpr NotificationDef<int64_t> kCount{"typed.count"};
constexpr NotificationDef<> kPing{"typed.ping"};

// Whether Send accepts these arguments; a body of another type is refused
// when the program is compiled.
template <class Def, class... Body>
concept CanSend = requires(const Def& d, Body... body) {
    framework::Send(d, body...);
};
static_assert(CanSend<NotificationDef<Score>, Score>);
static_assert(!CanSend<NotificationDef<Score>, int32_t>);
static_assert(!CanSend<NotificationDef<Score>>, "a declared body must be given");
static_assert(CanSend<NotificationDef<>>);
static_assert(!CanSend<NotificationDef<>, std::string>, "a notification without a body takes none");
static_assert(CanSend<NotificationDef<WindowOpenRequest>, WindowOpenRequest>);

class Watcher : public Mediator {
public:
    Watcher() : Mediator(std::string("typed.watcher")) {}
    std::vector<std::string> ListNotificationInterests() override {
        return {kScore.Name(), kCount.Name(), kPing.Name()};
    }
    void HandleNotification(INotification& n) override {
        if (kScore.Matches(n)) {
            if (const Score* s = BodyOf(kScore, n)) scores.push_back(*s);
        } else if (kCount.Matches(n)) {
            if (const int64_t* c = BodyOf(kCount, n)) counts.push_back(*c);
        } else if (kPing.Matches(n)) {
            pingBodies.push_back(n.Body().TypeName());
        }
    }
    std::vector<Score> scores;
    std::vector<int64_t> counts;
    std::vector<std::string> pingBodies;
};

TEST(TypedNotifications, SendDeliversTheBodyAsExactlyTheDeclaredType) {
    Facade& facade = Facade::InstanceBase();
    auto watcher = std::make_shared<Watcher>();
    facade.RegisterMediator(watcher);
    LogCapture logged;

    Send(kScore, Score{7, "ann"});
    Send(facade, kScore, Score{-1, ""});
    // An int literal for an Int64 body travels as an Int64, which is what
    // the reader asks for.
    Send(kCount, 5);
    Send(*watcher, kPing);

    EXPECT_EQ(watcher->scores, (std::vector<Score>{{7, "ann"}, {-1, ""}}));
    EXPECT_EQ(watcher->counts, (std::vector<int64_t>{5}));
    EXPECT_EQ(watcher->pingBodies, (std::vector<std::string>{"Null"}));
    EXPECT_TRUE(logged.lines.empty());
    facade.RemoveMediator(watcher->MediatorName());
}

TEST(TypedNotifications, BodyOfGivesNullAndOneLineForAnythingButTheDeclaredBody) {
    struct Case {
        const char* what;
        Notification notification;
        const char* line;  // null: the body is read
    };
    const Case cases[] = {
        {"the declared body", Notification("typed.score", Score{3, "bo"}), nullptr},
        {"another name", Notification("typed.other", Score{3, "bo"}),
         "notification typed.score: read from a notification named typed.other"},
        {"no body", Notification("typed.score"), "notification typed.score: no body (expected Score)"},
        {"another type", Notification("typed.score", int32_t(3)),
         "notification typed.score: the body is Int32, not Score"},
    };
    for (const Case& c : cases) {
        LogCapture logged;
        const Score* body = BodyOf(kScore, c.notification);
        if (!c.line) {
            ASSERT_NE(body, nullptr) << c.what;
            EXPECT_EQ(*body, (Score{3, "bo"})) << c.what;
            EXPECT_TRUE(logged.lines.empty()) << c.what;
        } else {
            EXPECT_EQ(body, nullptr) << c.what;
            ASSERT_EQ(logged.lines.size(), 1u) << c.what;
            EXPECT_EQ(logged.lines[0], c.line) << c.what;
        }
    }
    // Boxed numbers are never converted: an Int32 is not an Int64.
    LogCapture logged;
    EXPECT_EQ(BodyOf(kCount, Notification("typed.count", int32_t(5))), nullptr);
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_EQ(logged.lines[0], "notification typed.count: the body is Int32, not Int64");
}

TEST(TypedNotifications, TryBodyOfPassesOverAnotherNameSilentlyAndStillLogsAWrongBody) {
    // A command telling its notifications apart tries each declaration in turn.
    LogCapture logged;
    EXPECT_EQ(TryBodyOf(kScore, Notification("typed.other", Score{3, "bo"})), nullptr);
    EXPECT_TRUE(logged.lines.empty());
    const Notification right("typed.score", Score{4, "x"});
    ASSERT_NE(TryBodyOf(kScore, right), nullptr);
    EXPECT_EQ(*TryBodyOf(kScore, right), (Score{4, "x"}));
    EXPECT_TRUE(logged.lines.empty());
    EXPECT_EQ(TryBodyOf(kScore, Notification("typed.score", int32_t(3))), nullptr);
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_EQ(logged.lines[0], "notification typed.score: the body is Int32, not Score");
}

TEST(TypedNotifications, TheFrameworkDeclarationsKeepTheNamesInUse) {
    EXPECT_STREQ(kStartup.Name(), "Startup");
    EXPECT_STREQ(kWindowOpen.Name(), "OpenWindow");
}

// ---------------------------------------------------------------- retrieval by class

class ScoreProxy : public Proxy {
public:
    static constexpr const char* NAME = "typed.ScoreProxy";
    ScoreProxy() : Proxy(std::string(NAME)) {}
};
class ScoreProxyVariant : public ScoreProxy {};
// Registered under ScoreProxy's name without being one.
class Impostor : public Proxy {
public:
    Impostor() : Proxy(std::string(ScoreProxy::NAME)) {}
};

class ScoreMediator : public Mediator {
public:
    static constexpr const char* NAME = "typed.ScoreMediator";
    ScoreMediator() : Mediator(std::string(NAME)) {}
};
class OtherMediator : public Mediator {
public:
    OtherMediator() : Mediator(std::string(ScoreMediator::NAME)) {}
};

TEST(RetrieveByClass, ProxiesAreFoundByTheirNameAndCheckedForTheirClass) {
    Facade& facade = Facade::InstanceBase();
    LogCapture logged;
    EXPECT_EQ(RetrieveProxy<ScoreProxy>(), nullptr) << "nothing registered";
    EXPECT_TRUE(logged.lines.empty()) << "a missing proxy is no fault";

    auto proxy = std::make_shared<ScoreProxy>();
    facade.RegisterProxy(proxy);
    EXPECT_EQ(RetrieveProxy<ScoreProxy>(), proxy);
    EXPECT_EQ(RetrieveProxy<ScoreProxy>(AppFacade::Instance()), proxy) << "every facade fronts the same model";

    auto variant = std::make_shared<ScoreProxyVariant>();
    facade.RegisterProxy(variant);
    EXPECT_EQ(RetrieveProxy<ScoreProxy>(), variant) << "a subclass is one";
    EXPECT_TRUE(logged.lines.empty());

    facade.RegisterProxy(std::make_shared<Impostor>());
    EXPECT_EQ(RetrieveProxy<ScoreProxy>(), nullptr);
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_EQ(logged.lines[0], "proxy typed.ScoreProxy is Impostor, not ScoreProxy");
    facade.RemoveProxy(ScoreProxy::NAME);
    AppFacade::Reset();
}

TEST(RetrieveByClass, MediatorsAreFoundByTheirNameAndCheckedForTheirClass) {
    Facade& facade = Facade::InstanceBase();
    LogCapture logged;
    EXPECT_EQ(RetrieveMediator<ScoreMediator>(), nullptr);
    auto mediator = std::make_shared<ScoreMediator>();
    facade.RegisterMediator(mediator);
    EXPECT_EQ(RetrieveMediator<ScoreMediator>(facade), mediator);
    EXPECT_TRUE(logged.lines.empty());
    facade.RemoveMediator(ScoreMediator::NAME);

    facade.RegisterMediator(std::make_shared<OtherMediator>());
    EXPECT_EQ(RetrieveMediator<ScoreMediator>(), nullptr);
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_EQ(logged.lines[0], "mediator typed.ScoreMediator is OtherMediator, not ScoreMediator");
    facade.RemoveMediator(ScoreMediator::NAME);
}

// ---------------------------------------------------------------- reply handlers

engine::Value PacketArgument(int32_t id, int32_t code, const Bytes& payload = {}) {
    auto packet = std::make_shared<NetPacket>();
    NetPacket::HeaderBytes header{};
    WriteInt32LE(header.data(), id);
    WriteInt32LE(header.data() + 4, code);
    packet->SetHeader(header);
    packet->SetPayload(payload);
    return engine::Value(PacketPtr(packet));
}

Bytes ClockPayload(int32_t ms) {
    net::Msg0440 m;
    m.milliseconds = ms;
    return MessageEncoder::Serialize(m);
}

struct Client : std::enable_shared_from_this<Client> {
    void OnClock(const net::Msg0440& m) { log->push_back("clock " + std::to_string(m.milliseconds)); }
    void OnClockAnyCode(const net::Msg0440& m, const NetPacket& p) {
        log->push_back("clock " + std::to_string(m.milliseconds) + " code " + std::to_string(p.ResultCode()));
    }
    void OnLogin(const net::Msg0003& m) { log->push_back("login " + std::to_string(m.serverListState)); }
    void Fail(const net::Msg0440&, const NetPacket&) {
        log->push_back("fail");
        throw std::runtime_error("reply handler failed");
    }
    std::vector<std::string>* log = nullptr;
};

class ReplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageHub::Clear();
        engine::NetQueue::Pump();
        DeviceInfo::SetIPv4(true);
        client->log = &log;
    }
    void TearDown() override { MessageHub::Clear(); }

    std::shared_ptr<Client> client = std::make_shared<Client>();
    std::vector<std::string> log;
};

TEST_F(ReplyTest, TheResultCodeDecidesWhetherTheDecodedMessageReachesTheHandler) {
    OnReply(client.get(), &Client::OnClock);
    OnReply(client.get(), &Client::OnClockAnyCode, ReplyCodes::Any);
    OnReply(client.get(), &Client::OnLogin);
    EXPECT_EQ(MessageHub::ListenerCount(KeyOf(440)), 2u);
    EXPECT_EQ(MessageHub::ListenerCount(KeyOf(3)), 1u);

    struct Case {
        int32_t code;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {0, {"clock 250", "clock 250 code 0"}},
        {-1205, {"clock 250 code -1205"}},  // negative: shown by the connection, not here
        {1700000000, {"clock 250 code 1700000000"}},
    };
    for (const Case& c : cases) {
        log.clear();
        MessageHub::Broadcast(KeyOf(440), PacketArgument(440, c.code, ClockPayload(250)));
        EXPECT_EQ(log, c.heard) << c.code;
    }

    log.clear();
    net::Msg0003 reply;
    reply.serverListState = 4;
    MessageHub::Broadcast(KeyOf(3), PacketArgument(3, 0, MessageEncoder::Serialize(reply)));
    MessageHub::Broadcast(KeyOf(3), PacketArgument(3, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"login 4", "login 0"})) << "an empty payload is a message at its defaults";
}

TEST_F(ReplyTest, ABroadcastWithoutAPacketOfTheIdIsLoggedAndSkipped) {
    OnReply(client.get(), &Client::OnClockAnyCode, ReplyCodes::Any);
    LogCapture logged;
    MessageHub::Broadcast(KeyOf(440));
    MessageHub::Broadcast(KeyOf(440), engine::Value(int32_t(440)));
    MessageHub::Broadcast(KeyOf(440), PacketArgument(441, 0));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(logged.lines, (std::vector<std::string>{
                                "reply handler of Msg0440: the broadcast under 440 carries Null, not a packet",
                                "reply handler of Msg0440: the broadcast under 440 carries Int32, not a packet",
                                "reply handler of Msg0440: the broadcast under 440 carries a packet of message 441",
                            }));
}

TEST_F(ReplyTest, AHandlerWhoseTargetIsGoneFallsSilent) {
    OnReply(client.get(), &Client::OnClock);
    auto other = std::make_shared<Client>();
    other->log = &log;
    OnReply(other.get(), &Client::OnClock);
    client.reset();
    LogCapture logged;
    MessageHub::Broadcast(KeyOf(440), PacketArgument(440, 0, ClockPayload(9)));
    EXPECT_EQ(log, (std::vector<std::string>{"clock 9"}));
    EXPECT_TRUE(logged.lines.empty());
}

// Three packets in one read: the failing handler of the first ends only
// itself; the other handlers of that packet, its result-code notice and the
// two later packets all happen in the same frame.
TEST_F(ReplyTest, AFailingHandlerOnTheFirstOfThreePacketsLeavesTheRestOfTheFrameToRun) {
    framework::test::FakeSockets sockets;
    framework::test::RecordingServices services;
    SocketClient connection(std::nullopt, 0, "typed");
    connection.Connect(std::string("127.0.0.1"), 4000);
    ASSERT_TRUE(connection.IsConnected());

    OnReply(client.get(), &Client::Fail, ReplyCodes::Any);
    OnReply(client.get(), &Client::OnClockAnyCode, ReplyCodes::Any);
    OnReply(client.get(), &Client::OnClock);
    OnReply(client.get(), &Client::OnLogin);

    Bytes frame;
    for (const Bytes& f : {framework::test::Frame(440, -7, ClockPayload(1)),
                           framework::test::Frame(440, 0, ClockPayload(2)), framework::test::Frame(3, 0)})
        frame.insert(frame.end(), f.begin(), f.end());
    sockets.net->reads.push_back(frame);
    LogCapture logged;
    connection.Update();

    EXPECT_EQ(log,
              (std::vector<std::string>{"fail", "clock 1 code -7", "fail", "clock 2 code 0", "clock 2", "login 0"}));
    EXPECT_EQ(services.notices, (std::vector<std::string>{"error -7"})) << "shown once, by the connection";
    EXPECT_EQ(connection.QueuedPackets(), 0u);
    EXPECT_EQ(logged.Count("reply handler failed | message hub handler of 440 (message 440, Msg0440)"), 2u);
    EXPECT_TRUE(connection.IsConnected());
}

}  // namespace
