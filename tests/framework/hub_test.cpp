// The message hub: keys, handler order and equality, broadcast snapshots,
// failing handlers, decoding of payloads.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "framework/connection/MessageHub.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0440.h"

using namespace framework;

namespace {

// Handlers are made from a raw pointer to a Listener. Deriving from enable_shared_from_this lets
// the lifetime of an object held by shared_ptr be followed from that pointer, so listeners are
// created through Make and not on the stack.
struct Listener : std::enable_shared_from_this<Listener> {
    explicit Listener(std::string n, std::vector<std::string>* log) : name(std::move(n)), log(log) {}
    void On(const engine::Value& arg) {
        // The entry is written before the hook runs, so a listener whose hook throws still shows
        // up in the log. An int32 argument is appended, as in "a:-1"; with other arguments the
        // name stands alone.
        log->push_back(name + (arg.Is<int32_t>() ? ":" + std::to_string(arg.As<int32_t>()) : ""));
        if (then) then();
    }
    std::string name;
    std::vector<std::string>* log;
    // Lets a test act from inside a broadcast, by changing the hub or throwing. When empty it is
    // skipped.
    std::function<void()> then;
};

// The hub is reached through static calls, so listeners would carry over from one test to the
// next. Clearing on both sides keeps each test independent of what ran before it.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override { MessageHub::Clear(); }
    void TearDown() override { MessageHub::Clear(); }
    std::shared_ptr<Listener> Make(const std::string& name) { return std::make_shared<Listener>(name, &log); }
    // The listeners keep this member's address. The fixture outlives the test body, and so the
    // listeners held there.
    std::vector<std::string> log;
};

}  // namespace

TEST_F(HubTest, UnknownKeyIsQuietAndHandlersRunInOrderOncePerEqualHandler) {
    MessageHub::Broadcast("nobody");
    auto a = Make("a"), b = Make("b");
    MessageHub::AddListener("k", MessageHandler(a.get(), &Listener::On));
    MessageHub::AddListener("k", MessageHandler(b.get(), &Listener::On));
    // A newly made equal handler is the same listener.
    MessageHub::AddListener("k", MessageHandler(a.get(), &Listener::On));
    // Handlers are equal when object and method are equal. The third add is therefore ignored, and
    // a keeps its first place ahead of b.
    EXPECT_EQ(MessageHub::ListenerCount("k"), 2u);
    MessageHub::Broadcast("k", engine::Value(int32_t(-1)));
    EXPECT_EQ(log, (std::vector<std::string>{"a:-1", "b:-1"}));
}

TEST_F(HubTest, BroadcastRunsOverTheListAsItStarted) {
    auto first = Make("first"), second = Make("second"), added = Make("added");
    first->then = [&] { MessageHub::AddListener("k", MessageHandler(added.get(), &Listener::On)); };
    MessageHub::AddListener("k", MessageHandler(first.get(), &Listener::On));
    MessageHub::AddListener("k", MessageHandler(second.get(), &Listener::On));
    MessageHub::Broadcast("k");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"})) << "added during the broadcast: next time";
    log.clear();
    first->then = nullptr;
    MessageHub::Broadcast("k");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "added"}));

    // Removing the key (or clearing the hub) from a handler does not stop
    // the broadcast in progress; the next finds no listener.
    log.clear();
    first->then = [] { MessageHub::RemoveListener("k"); };
    MessageHub::Broadcast("k");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "added"}));
    log.clear();
    MessageHub::Broadcast("k");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(MessageHub::HasKey("k"));
}

TEST_F(HubTest, AFailingHandlerEndsOnlyItselfAndIsLoggedWithItsKey) {
    auto before = Make("before"), thrower = Make("thrower"), odd = Make("odd"), after = Make("after");
    thrower->then = [] { throw std::runtime_error("handler failed"); };
    // An int is not a std::exception and has no what(), which is why its line reads "unknown
    // exception" while the thrower's carries its own text.
    odd->then = [] { throw 42; };
    for (auto* l : {before.get(), thrower.get(), odd.get(), after.get()})
        MessageHub::AddListener("k", MessageHandler(l, &Listener::On));
    framework::test::LogCapture logged;
    EXPECT_NO_THROW(MessageHub::Broadcast("k"));
    // The last entry is the proof: after still runs behind both kinds of failure.
    EXPECT_EQ(log, (std::vector<std::string>{"before", "thrower", "odd", "after"}));
    EXPECT_EQ(logged.Count("handler failed | message hub handler of k"), 1u);
    EXPECT_EQ(logged.Count("unknown exception | message hub handler of k"), 1u);

    // Under a packet the line names the message id and its class.
    log.clear();
    MessageHub::AddListener(KeyOf(440), MessageHandler(thrower.get(), &Listener::On));
    MessageHub::AddListener(KeyOf(440), MessageHandler(after.get(), &Listener::On));
    auto packet = std::make_shared<NetPacket>();
    NetPacket::HeaderBytes header{};
    // The message id is the little-endian int32 at the start of the header, so 440 is stored as b8
    // 01 00 00. The log line below takes its message number and class name from the packet in the
    // argument, not only from the key.
    WriteInt32LE(header.data(), 440);
    packet->SetHeader(header);
    MessageHub::Broadcast(KeyOf(440), engine::Value(PacketPtr(packet)));
    EXPECT_EQ(log, (std::vector<std::string>{"thrower", "after"}));
    EXPECT_EQ(logged.Count("handler failed | message hub handler of 440 (message 440, Msg0440)"), 1u);
}

TEST_F(HubTest, HandlersOfObjectsThatAreGoneAreSkipped) {
    auto alive = Make("alive");
    auto gone = Make("gone");
    MessageHub::AddListener("k", MessageHandler(gone.get(), &Listener::On));
    MessageHub::AddListener("k", MessageHandler(alive.get(), &Listener::On));
    // This drops the only owner, so the hub's handler for it must not be called again. Its
    // listener stands first under the key, which shows that skipping it does not keep alive from
    // running.
    gone.reset();
    MessageHub::Broadcast("k");
    EXPECT_EQ(log, (std::vector<std::string>{"alive"}));
}

TEST_F(HubTest, DeserializeGivesDefaultsForAnEmptyPayloadAndDecodesOthers) {
    // An empty payload still gives a message object, not null, with its fields at their defaults.
    auto empty = MessageHub::Deserialize<net::Msg0003>(Bytes{});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->serverListState, 0);
    EXPECT_TRUE(empty->servers.empty());

    net::Msg0440 clock;
    clock.milliseconds = 765;
    // The bytes come from the encoder, so this checks that encoder and decoder agree rather than
    // one fixed byte layout.
    auto decoded = MessageHub::Deserialize<net::Msg0440>(MessageEncoder::Serialize(clock));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->milliseconds, 765);

    // Garbage never fails: the message is what the bytes gave.
    auto garbage = MessageHub::Deserialize<net::Msg0440>(Bytes{0xff, 0xff, 0xff});
    // Only the presence of a message is checked; what milliseconds holds after such bytes is left
    // open.
    EXPECT_TRUE(garbage);
}

TEST_F(HubTest, KeysAndPacketArguments) {
    EXPECT_EQ(KeyOf(440), "440");
    EXPECT_EQ(KeyOf(-12), "-12");
    auto packet = std::make_shared<const NetPacket>(3);
    engine::Value arg{PacketPtr(packet)};
    EXPECT_EQ(PacketOf(arg), packet.get());
    // An argument of another type, or one holding nothing, gives nullptr, so a handler can tell
    // that no packet came with the broadcast.
    EXPECT_EQ(PacketOf(engine::Value(int32_t(1))), nullptr);
    EXPECT_EQ(PacketOf(engine::Value()), nullptr);
}

TEST_F(HubTest, ABroadcastByMessageIdIsOneUnderItsKeyText) {
    // Keys are compared as text. "0440" and "+440" name the same number as "440" but are different
    // keys, so a broadcast by id must not reach them.
    auto exact = Make("440"), padded = Make("0440"), plus = Make("+440"), negative = Make("-12"), added = Make("added");
    MessageHub::AddListener("440", MessageHandler(exact.get(), &Listener::On));
    MessageHub::AddListener("0440", MessageHandler(padded.get(), &Listener::On));
    MessageHub::AddListener("+440", MessageHandler(plus.get(), &Listener::On));
    MessageHub::AddListener(KeyOf(-12), MessageHandler(negative.get(), &Listener::On));
    MessageHub::Broadcast(440, engine::Value(int32_t(1)));
    MessageHub::Broadcast(-12, engine::Value(int32_t(2)));
    MessageHub::Broadcast(12, engine::Value(int32_t(3)));
    EXPECT_EQ(log, (std::vector<std::string>{"440:1", "-12:2"}));

    // The same snapshot rules: added meanwhile waits, removed goes on.
    log.clear();
    // The hook runs in both broadcasts of 440. In the first, added comes too late for the running
    // snapshot; in the second it is reached as "added:5", and adding it again changes nothing, so
    // the count stays 2. The -12 listener is already removed when 6 is sent.
    exact->then = [&] {
        MessageHub::AddListener("440", MessageHandler(added.get(), &Listener::On));
        MessageHub::RemoveListener("-12");
    };
    MessageHub::Broadcast(440, engine::Value(int32_t(4)));
    MessageHub::Broadcast(440, engine::Value(int32_t(5)));
    MessageHub::Broadcast(-12, engine::Value(int32_t(6)));
    EXPECT_EQ(log, (std::vector<std::string>{"440:4", "440:5", "added:5"}));
    EXPECT_EQ(MessageHub::ListenerCount("440"), 2u);

    log.clear();
    // The handler removes the very key being broadcast. The snapshot still reaches added, whose
    // failure is logged under 440 although the hub no longer holds that key.
    exact->then = [] { MessageHub::RemoveListener("440"); };
    framework::test::LogCapture logged;
    added->then = [] { throw std::runtime_error("late failure"); };
    MessageHub::Broadcast(440, engine::Value(int32_t(7)));
    EXPECT_EQ(log, (std::vector<std::string>{"440:7", "added:7"}));
    EXPECT_EQ(logged.Count("late failure | message hub handler of 440"), 1u);
    log.clear();
    MessageHub::Broadcast(440, engine::Value(int32_t(8)));
    // The new listener is wiped by Clear before the broadcast to 7, so neither the removed key nor
    // the cleared one adds to the log.
    MessageHub::AddListener("7", MessageHandler(exact.get(), &Listener::On));
    MessageHub::Clear();
    MessageHub::Broadcast(7, engine::Value(int32_t(9)));
    EXPECT_TRUE(log.empty());
}
