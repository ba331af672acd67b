// The socket client against a scripted socket: connect modes, sending and
// sequence numbers, the per-frame read and dispatch, result codes and every
// failure path.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0002.h"
#include "net/messages/Msg0440.h"

using namespace framework;
using framework::test::Frame;

namespace {

// Keeps what the hub delivers: a packet adds its id and result code as a pair, so ids and codes
// stay the same length, and a value that is not a packet counts as a signal. The handlers are made
// from a raw pointer to it, so the fixture owns it through a shared_ptr for the length of a test.
struct Recorder : std::enable_shared_from_this<Recorder> {
    void On(const engine::Value& arg) {
        if (const NetPacket* p = PacketOf(arg)) {
            ids.push_back(p->MessageId());
            codes.push_back(p->ResultCode());
        } else {
            signals += 1;
        }
        // Written into the same list as the service calls, so a test can compare the order of the
        // dispatch and the calls that follow it.
        if (services) services->calls.push_back("listener");
    }
    std::vector<int32_t> ids, codes;
    int signals = 0;
    framework::test::RecordingServices* services = nullptr;
};

class SocketClientTest : public ::testing::Test {
protected:
    // The hub, the network queue and the device setting are shared by the whole process. Pumping
    // here runs completions an earlier test left behind before this test has any listener to
    // receive them.
    void SetUp() override {
        MessageHub::Clear();
        engine::NetQueue::Pump();
        DeviceInfo::SetIPv4(true);
        recorder->services = &services;
    }
    void TearDown() override {
        MessageHub::Clear();
        PacketLog::Enabled = false;
        PacketLog::Handler = nullptr;
        DeviceInfo::SetIPv4(true);
    }
    void Listen(const std::string& key) { MessageHub::AddListener(key, MessageHandler(recorder.get(), &Recorder::On)); }
    // Opens a connection in the waiting mode, since listedPlatform is left alone here, so the
    // client is connected when this returns. EXPECT is used because an ASSERT needs a function
    // that returns void.
    std::unique_ptr<SocketClient> Connected(const std::string& name = "test") {
        auto c = std::make_unique<SocketClient>(std::nullopt, 0, name);
        c->Connect(std::string("127.0.0.1"), 4000);
        EXPECT_TRUE(c->IsConnected());
        return c;
    }

    framework::test::FakeSockets sockets;
    framework::test::RecordingServices services;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

}  // namespace

TEST_F(SocketClientTest, ConstructionKeepsOnlyGivenValues) {
    SocketClient none(std::nullopt, 0, "n");
    EXPECT_FALSE(none.Host());
    EXPECT_EQ(none.Port(), 0);
    EXPECT_EQ(none.DispatchLimit(), 30);
    EXPECT_TRUE(none.HostIsAddress());
    EXPECT_TRUE(none.UseIPv4());
    SocketClient some(std::string("h"), 9, "n");
    // A missing host and a negative port both leave the stored value alone: h and 9 stay.
    some.SetEndpoint(std::nullopt, -3);
    EXPECT_EQ(some.Host(), "h");
    EXPECT_EQ(some.Port(), 9);
}

TEST_F(SocketClientTest, WaitingConnectSignalsConnectedAndRestartsTheSequence) {
    Listen("main");
    SocketClient c(std::nullopt, 0, "main");
    c.Connect(std::string("127.0.0.1"), 4000);
    ASSERT_TRUE(c.IsConnected());
    EXPECT_EQ(recorder->signals, 1);
    EXPECT_EQ(c.Host(), "127.0.0.1");
    EXPECT_EQ(c.Port(), 4000);
    ASSERT_EQ(sockets.net->connects.size(), 1u);
    EXPECT_EQ(sockets.net->connects[0].ToString(), "127.0.0.1:4000");

    c.Send(CommandRequest(10999999));
    c.Send(CommandRequest(10999999));
    // A sent frame starts with a 4 byte length, so the sequence number is at offset 4. The first
    // send used 0 and this second one carries 1.
    EXPECT_EQ(ReadInt32LE(sockets.net->sends[1].data() + 4), 1);
    // Connecting again while connected does nothing.
    c.Connect(std::string("127.0.0.1"), 4000);
    EXPECT_EQ(sockets.net->connects.size(), 1u);

    // After a reconnect the first frame carries 0 again.
    c.Close();
    c.Connect(std::string("127.0.0.1"), 4000);
    c.Send(CommandRequest(7));
    EXPECT_EQ(ReadInt32LE(sockets.net->sends.back().data() + 4), 0);
    EXPECT_EQ(recorder->signals, 2);
}

TEST_F(SocketClientTest, AsyncConnectCompletesThroughThePumpOnTheMainThread) {
    // A listed platform connects asynchronously: Connect returns at once and its result is queued,
    // so the signal count is still 0 until Pump runs the completion on the calling thread.
    services.listedPlatform = true;
    Listen("main");
    SocketClient c(std::nullopt, 0, "main");
    c.Connect(std::string("127.0.0.1"), 4000);
    EXPECT_EQ(recorder->signals, 0);
    engine::NetQueue::Pump();
    EXPECT_EQ(recorder->signals, 1);
    EXPECT_TRUE(c.IsConnected());
}

TEST_F(SocketClientTest, AFailedConnectIsAFailureAndNeverAConnect) {
    struct Case {
        bool async;
        framework::test::FakeNet::ConnectResult result;
    } cases[] = {
        {false, framework::test::FakeNet::ConnectResult::Refuse},
        {false, framework::test::FakeNet::ConnectResult::Hang},
        {true, framework::test::FakeNet::ConnectResult::Refuse},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.async ? "async" : "waiting");
        // The cases share one fixture, so counts from the case before are cleared. The listener is
        // added anew each time because the failure path empties the hub.
        services.calls.clear();
        services.boxes.clear();
        recorder->signals = 0;
        services.listedPlatform = k.async;
        sockets.net->connectResult = k.result;
        MessageHub::Clear();
        Listen("main");
        SocketClient c(std::nullopt, 0, "main");
        c.Connect(std::string("127.0.0.1"), 4000);
        engine::NetQueue::Pump();
        EXPECT_EQ(recorder->signals, 0) << "no connected signal for a failed connect";
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].message, BuiltinText::Get(BuiltinText::kConnectFailed));
        EXPECT_FALSE(c.IsConnected());
        EXPECT_FALSE(c.HasSocket());
        EXPECT_EQ(MessageHub::KeyCount(), 0u);
    }
}

TEST_F(SocketClientTest, AddressesHostNamesAndTheIPv6Mapping) {
    SocketClient c(std::nullopt, 0, "x");
    struct Case {
        const char* host;
        const char* mapped;
        bool stillAddress;
    } cases[] = {
        {"10.1.2.3", "64:ff9b::0a01:0203", true},
        {"192.168.200.255", "64:ff9b::c0a8:c8ff", true},
        {"::1", "::1", true},
        {"game.example", "game.example", false},
        {"1.2.3", "1.2.3", false},
    };
    for (const auto& k : cases) {
        // A fresh client for each host, because the mapping turns HostIsAddress off for a name and
        // a reused client could carry that into the next case.
        SocketClient fresh(std::nullopt, 0, "x");
        EXPECT_EQ(fresh.MapHostForIPv6(k.host), k.mapped) << k.host;
        EXPECT_EQ(fresh.HostIsAddress(), k.stillAddress) << k.host;
    }
    // IPv6 device: an IPv6 socket to the literal.
    DeviceInfo::SetIPv4(false);
    // This client was built while the device still counted as IPv4, yet it opens an IPv6 socket:
    // the address family is settled by Connect, not by the constructor.
    c.Connect(std::string("::1"), 4100);
    EXPECT_TRUE(c.IsConnected());
    EXPECT_FALSE(c.UseIPv4());
    EXPECT_EQ(sockets.net->families.back(), engine::AddressFamily::InterNetworkV6);
    EXPECT_EQ(sockets.net->connects.back().ToString(), "[::1]:4100");
    // IPv6 device and a host name: looked up off the main thread, the
    // connect made when the answer comes through the network queue.
    engine::Dns::SetResolverForTesting(
        [](const std::string&) { return std::vector<engine::IPAddress>{engine::IPAddress::IPv6Loopback()}; });
    SocketClient named(std::nullopt, 0, "y");
    const std::size_t connectsBefore = sockets.net->connects.size();
    named.Connect(std::string("game.example"), 4101);
    EXPECT_FALSE(named.HostIsAddress());
    EXPECT_EQ(sockets.net->connects.size(), connectsBefore) << "nothing waits for the resolver";
    // The lookup finishes on another thread at an unknown moment, and its answer only takes effect
    // inside Pump. The loop therefore pumps and sleeps in turn, leaves as soon as the client is
    // connected and gives up after 5000 rounds instead of hanging.
    for (int i = 0; i < 5000 && !named.IsConnected(); ++i) {
        engine::NetQueue::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(named.IsConnected());
    EXPECT_EQ(sockets.net->connects.back().ToString(), "[::1]:4101");
    // The resolver is shared by the process and would otherwise answer lookups in later tests.
    engine::Dns::SetResolverForTesting(nullptr);
    // IPv4 device and a host name: the address parse fails.
    DeviceInfo::SetIPv4(true);
    services.boxes.clear();
    SocketClient v4(std::nullopt, 0, "z");
    v4.Connect(std::string("localhost"), 4102);
    EXPECT_FALSE(v4.IsConnected());
    EXPECT_EQ(services.boxes.size(), 1u);
}

TEST_F(SocketClientTest, SendWithoutAConnectionFailsWithoutUsingASequenceNumber) {
    SocketClient c(std::nullopt, 0, "main");
    c.Send(CommandRequest(1));
    // A send that fails uses up no number, so the first frame of a later connection can still
    // carry 0.
    EXPECT_EQ(c.Sequence(), 0);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].message, BuiltinText::Get(BuiltinText::kConnectFailed));
    EXPECT_TRUE(sockets.net->sent.empty());
}

TEST_F(SocketClientTest, ASendErrorIsANetworkError) {
    auto c = Connected();
    sockets.net->failSends = true;
    c->Send(CommandRequest(1));
    ASSERT_EQ(services.boxes.size(), 1u);
    // The connection was up when the send failed, so the box has the lost-connection text. A send
    // with no connection at all gets the connect-failed text instead.
    EXPECT_EQ(services.boxes[0].message, test::LostConnectionText());
    EXPECT_FALSE(c->IsConnected());
}

TEST_F(SocketClientTest, DispatchLimitSpreadsABurstOverFrames) {
    Listen("77");
    auto c = Connected();
    // The ten frames are 120 bytes, so the first Update reads them all and the limit alone decides
    // the pace: 3, 3, 3, then the last one, then nothing. The rest waits in the client's queue
    // between updates.
    c->SetDispatchLimit(3);
    framework::test::Bytes burst;
    for (int i = 0; i < 10; ++i) {
        auto f = Frame(77, i);
        burst.insert(burst.end(), f.begin(), f.end());
    }
    sockets.net->reads.push_back(burst);
    std::vector<size_t> perUpdate;
    for (int frame = 0; frame < 5; ++frame) {
        size_t before = recorder->codes.size();
        c->Update();
        perUpdate.push_back(recorder->codes.size() - before);
    }
    EXPECT_EQ(perUpdate, (std::vector<size_t>{3, 3, 3, 1, 0}));
    EXPECT_EQ(recorder->codes, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(sockets.net->maxReadAsked, 4096);
}

TEST_F(SocketClientTest, AFloodIsLeftInTheSocketWhileTheBacklogIsFull) {
    Listen("7");
    auto c = Connected();
    c->SetDispatchLimit(2);
    const std::size_t limit = c->BacklogLimit();
    EXPECT_EQ(limit, 2u * SocketClient::kBacklogFrames);
    // Empty packets, 12 bytes a frame: one read brings 341 of them, far more
    // than two a frame can serve.
    const int total = 3000;
    framework::test::Bytes flood;
    for (int i = 0; i < total; ++i) {
        auto f = Frame(7, i);
        flood.insert(flood.end(), f.begin(), f.end());
    }
    sockets.net->reads.push_back(flood);
    std::size_t most = 0;
    int frames = 0;
    // The 3000 frames of 12 bytes are 36000 bytes, close to nine reads of 4096. Draining them at
    // two an update takes at least 1500 updates, so the 10000 here only ends the loop if packets
    // go missing.
    while (recorder->codes.size() < std::size_t(total) && frames < 10000) {
        c->Update();
        most = std::max(most, c->QueuedPackets());
        ++frames;
    }
    // Never more waiting than the limit and one read's worth.
    EXPECT_LE(most, limit + SocketClient::kReadSize / 12);
    // The lower bound shows that the backlog really reached the limit. Without it the test would
    // also pass with a queue that never filled.
    EXPECT_GE(most, limit);
    // Nothing lost or reordered: what waited in the socket came later.
    ASSERT_EQ(recorder->codes.size(), std::size_t(total));
    for (int i = 0; i < total; ++i) ASSERT_EQ(recorder->codes[size_t(i)], i);
}

TEST_F(SocketClientTest, APacketShorterThanItsHeaderIsDroppedWithALogLine) {
    Listen("9");
    auto c = Connected("short");
    framework::test::LogCapture log;
    framework::test::Bytes stream;
    for (int length : {0, 3, 7}) {  // an empty frame, and two shorter than the 8 header bytes
        // The length field counts the bytes after itself, so each frame is 4 plus length bytes
        // long. The filler 0xab makes the body meaningless, and only the first four bytes are then
        // overwritten with the length.
        framework::test::Bytes f(4 + size_t(length), 0xab);
        framework::WriteInt32LE(f.data(), length);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    auto good = Frame(9, 5);
    stream.insert(stream.end(), good.begin(), good.end());
    sockets.net->reads.push_back(stream);
    c->Update();
    // The good frame behind the three short ones is still found, so each of them was skipped by
    // exactly its own length and the stream stayed in step.
    EXPECT_EQ(recorder->codes, (std::vector<int32_t>{5}));
    int dropped = 0;
    for (const auto& line : log.lines) dropped += line.find("shorter than its header") != std::string::npos;
    // Only the frames of 3 and 7 bytes are logged. The empty one is passed over without a line,
    // which makes two and not three.
    EXPECT_EQ(dropped, 2) << ::testing::PrintToString(log.lines);
    EXPECT_TRUE(c->IsConnected());
}

TEST_F(SocketClientTest, ReadsAtMost4096BytesPerFrame) {
    Listen("5");
    auto c = Connected();
    framework::test::Bytes big;
    for (int i = 0; i < 40; ++i) {
        auto f = Frame(5, i, framework::test::Bytes(200, 1));  // 212 bytes each
        big.insert(big.end(), f.begin(), f.end());
    }
    // The 40 frames are 8480 bytes. The first read ends 68 bytes into the 20th frame, and that
    // part is kept until the next read. After 8192 bytes 38 frames are whole, and the last 288
    // bytes complete the remaining two. The dispatch limit of 30 is not reached, so the read size
    // alone sets the pace.
    sockets.net->reads.push_back(big);
    c->Update();
    // 4096 bytes hold 19 whole packets of 212 bytes.
    EXPECT_EQ(recorder->codes.size(), 19u);
    c->Update();
    EXPECT_EQ(recorder->codes.size(), 38u);
    c->Update();
    EXPECT_EQ(recorder->codes.size(), 40u);
}

TEST_F(SocketClientTest, ResultCodesAfterTheListeners) {
    // In each case here the listener comes first. Zero, a positive code, -1002 and -3001 end
    // there. -1308 and -1304 clear the pending request and ask with a dialog; -1 clears it and
    // shows a notice. The lists are compared whole, so an extra call or a different order fails.
    struct Case {
        int32_t code;
        std::vector<std::string> calls;
    } cases[] = {
        {0, {"listener"}},
        {12345, {"listener"}},
        {-1002, {"listener"}},
        {-3001, {"listener"}},
        {-1308, {"listener", "clearRequestPending", "confirmDialog"}},
        {-1304, {"listener", "clearRequestPending", "confirmDialog"}},
        {-1, {"listener", "clearRequestPending", "notice"}},
    };
    Listen("9");
    auto c = Connected();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        services.calls.clear();
        services.notices.clear();
        services.dialogs.clear();
        sockets.net->reads.push_back(Frame(9, k.code));
        c->Update();
        EXPECT_EQ(services.calls, k.calls);
        if (k.code == -1) EXPECT_EQ(services.notices, (std::vector<std::string>{"error -1"}));
        if (k.code == -1308) {
            ASSERT_EQ(services.dialogs.size(), 1u);
            const auto& d = services.dialogs[0];
            EXPECT_EQ(d.width, 400);
            EXPECT_EQ(d.height, 250);
            EXPECT_EQ(d.option, 24);
            EXPECT_TRUE(d.secondButton);
            EXPECT_EQ(d.message, TextTable::GetTextById(101908));
            EXPECT_EQ(d.firstButtonText, TextTable::GetTextById(101909));
            EXPECT_EQ(d.secondButtonText, TextTable::GetTextById(101910));
            EXPECT_TRUE(d.first);
            EXPECT_FALSE(d.second);
        }
    }
}

TEST_F(SocketClientTest, CodeDialogConfirmationOpensTheWindowOrShowsANotice) {
    // Sent through the application facade: capture the window-open body.
    struct Capture : Mediator {
        Capture() : Mediator(std::string("capture.window")) {}
        std::vector<std::string> ListNotificationInterests() override { return {"OpenWindow"}; }
        void HandleNotification(INotification& n) override { got.push_back(n.Body().As<WindowOpenRequest>()); }
        std::vector<WindowOpenRequest> got;
    };
    auto capture = std::make_shared<Capture>();
    // The registered OpenWindowCommand finds no registry here and throws after
    // the capture saw the notification, so remove the command for this test.
    AppFacade::Instance().RemoveCommand(kWindowOpen.Name());
    AppFacade::Instance().RegisterMediator(capture);
    // dialogWindow decides the way: with it set the confirmation sends one window request, and
    // without it only a notice is shown and the capture stays at one entry.
    services.dialogWindow = true;
    SocketClient::OnCodeDialogConfirmed();
    ASSERT_EQ(capture->got.size(), 1u);
    EXPECT_EQ(capture->got[0].windowName, SocketClient::kCodeDialogWindow);
    EXPECT_EQ(capture->got[0].openArgument, 0);
    EXPECT_EQ(capture->got[0].mode, 0);
    services.dialogWindow = false;
    SocketClient::OnCodeDialogConfirmed();
    EXPECT_EQ(capture->got.size(), 1u);
    EXPECT_EQ(services.notices, (std::vector<std::string>{TextTable::GetTextById(105709)}));
    AppFacade::Instance().RemoveMediator("capture.window");
    // The facade is one instance for the process. The command removed above is put back so that
    // later tests find it registered again.
    AppFacade::Instance().RegisterCommand(kWindowOpen.Name(), CommandClass::Of<OpenWindowCommand>());
}

TEST_F(SocketClientTest, ThePeersCloseClosesQuietlyAndTheNextSendReportsIt) {
    Listen("9");
    auto c = Connected();
    sockets.net->reads.push_back(Frame(9, 0));
    sockets.net->peerClosed = true;
    // The first Update delivers the packet; the peer's end is only acted on by the second, so data
    // that arrived before the close is not lost.
    c->Update();
    EXPECT_EQ(recorder->codes.size(), 1u);
    const size_t keys = MessageHub::KeyCount();
    c->Update();
    EXPECT_FALSE(c->IsConnected());
    EXPECT_TRUE(services.boxes.empty());
    EXPECT_EQ(MessageHub::KeyCount(), keys) << "the hub keeps its listeners";
    EXPECT_EQ(services.calls, (std::vector<std::string>{"listener"}));
    // The next request finds the connection closed: one box, with the
    // connect-failed text, and the failure path.
    c->Send(CommandRequest(10999999));
    c->Send(CommandRequest(10999999));
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].message, BuiltinText::Get(BuiltinText::kConnectFailed));
    EXPECT_EQ(MessageHub::KeyCount(), 0u);
}

// Set for the sign-in, the peer's end is the loss at once, read or found by
// CheckLost: the box a send would show, the failure path, the last packets
// before the end still dispatched; one box however often it is looked at.
TEST_F(SocketClientTest, ThePeersCloseIsTheLossAtOnceWhereTheSignInAsks) {
    for (const bool byCheckLost : {false, true}) {
        SCOPED_TRACE(byCheckLost ? "found by CheckLost" : "read by Update");
        services.boxes.clear();
        recorder->codes.clear();
        // The failure path empties the hub, so the second round has to listen again. The client is
        // new as well, since the first one has already reported its loss.
        Listen("9");
        auto c = Connected();
        c->SetPeerCloseIsLoss(true);
        sockets.net->reads.push_back(Frame(9, 0));
        sockets.net->peerClosed = true;
        c->Update();
        EXPECT_EQ(recorder->codes.size(), 1u) << "the packet before the end";
        if (byCheckLost)
            c->CheckLost();
        else
            c->Update();
        EXPECT_FALSE(c->IsConnected());
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].message, BuiltinText::Get(BuiltinText::kConnectFailed));
        EXPECT_EQ(MessageHub::KeyCount(), 0u);
        c->Update();
        c->CheckLost();
        c->Send(CommandRequest(10999999));
        EXPECT_EQ(services.boxes.size(), 1u);
        // The fake network is shared by both rounds, and the next connection would otherwise start
        // out closed by its peer.
        sockets.net->peerClosed = false;
    }
}

TEST_F(SocketClientTest, ABrokenLengthFieldIsAFailureNotAGrowingBuffer) {
    Listen("9");
    auto c = Connected();
    framework::test::Bytes bad = Frame(9, 0);
    framework::test::Bytes huge(4);
    // A length of 2147483647 must fail the connection at once rather than make the client collect
    // bytes towards it. The valid packet in front of it in the same read is not dispatched either.
    WriteInt32LE(huge.data(), 0x7fffffff);
    bad.insert(bad.end(), huge.begin(), huge.end());
    sockets.net->reads.push_back(bad);
    c->Update();
    EXPECT_FALSE(c->IsConnected());
    EXPECT_EQ(recorder->codes.size(), 0u) << "Close drops what was queued";
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].message, test::LostConnectionText());
}

TEST_F(SocketClientTest, ReadErrorsAndMissingSockets) {
    SocketClient none(std::nullopt, 0, "main");
    // A client that never connected already fails on Update, with the connect-failed text. The
    // read error below shows the same text, unlike a send error, which shows the lost-connection
    // one.
    none.Update();
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].message, BuiltinText::Get(BuiltinText::kConnectFailed));

    auto c = Connected();
    sockets.net->failReads = true;
    c->Update();
    ASSERT_EQ(services.boxes.size(), 2u);
    EXPECT_EQ(services.boxes[1].message, BuiltinText::Get(BuiltinText::kConnectFailed));
    EXPECT_FALSE(c->IsConnected());
}

TEST_F(SocketClientTest, CloseKeepsQueuedPacketsButANewAttemptDropsThem) {
    Listen("9");
    auto c = Connected();
    c->SetDispatchLimit(1);
    sockets.net->reads.push_back(Frame(9, 1));
    auto two = Frame(9, 2), three = Frame(9, 3);
    // The three frames are joined into one buffer so that one read brings them all. With a limit
    // of 1 the first Update dispatches code 1 and leaves two in the queue, the two that Close
    // keeps and the new Connect drops.
    sockets.net->reads.front().insert(sockets.net->reads.front().end(), two.begin(), two.end());
    sockets.net->reads.front().insert(sockets.net->reads.front().end(), three.begin(), three.end());
    c->Update();
    EXPECT_EQ(c->QueuedPackets(), 2u);
    c->Close();
    EXPECT_EQ(c->QueuedPackets(), 2u) << "what arrived before the close is still there for the next updates";
    EXPECT_EQ(sockets.net->shutdowns, 1);
    c->Connect(std::string("127.0.0.1"), 4000);
    EXPECT_EQ(c->QueuedPackets(), 0u) << "none of the old connection's packets reach the next one";
    c->Update();
    EXPECT_EQ(recorder->codes, (std::vector<int32_t>{1}));
}

TEST_F(SocketClientTest, TheChatConnectionOnlyClosesAndTellsTheChat) {
    Listen("keep");
    // The connection's name selects the failure path. Under the chat name a failure makes no box
    // and leaves the hub alone; only the chat is told.
    SocketClient chat(std::nullopt, 0, SocketClient::kChatConnectionName);
    chat.Send(CommandRequest(1));
    EXPECT_TRUE(services.boxes.empty());
    EXPECT_EQ(services.calls, (std::vector<std::string>{"chatLost"}));
    EXPECT_TRUE(MessageHub::HasKey("keep"));
}

TEST_F(SocketClientTest, ReturnToLoginClearsEverythingAndLoadsTheLoginScene) {
    struct Scene : IMainScene {
        bool IsReady() const override { return true; }
        ServerClockState& ClockState() override { return clock; }
        void ClearLocalPlayer() override { cleared = true; }
        ServerClockState clock;
        bool cleared = false;
    } scene;
    // MainScene is a plain global pointer, here to a local object, so it has to be set back to
    // null before that object goes out of scope.
    SceneContext::MainScene = &scene;
    Listen("k");
    SocketClient::ReturnToLogin();
    SceneContext::MainScene = nullptr;
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"clearChannel:Main", "clearTimer:Main", "clearTimer:SecondTimer",
                                        "clearAllChannels", "resetSecondTicker", "loadScene:Login"}));
    EXPECT_TRUE(scene.cleared);
    EXPECT_EQ(MessageHub::KeyCount(), 0u);
}

TEST_F(SocketClientTest, TheFailureBoxConfirmsIntoReturnToLogin) {
    SocketClient c(std::nullopt, 0, "main");
    c.Send(CommandRequest(1));
    ASSERT_EQ(services.boxes.size(), 1u);
    const auto& box = services.boxes[0];
    EXPECT_EQ(box.confirmText, BuiltinText::Get(BuiltinText::kDialogButton));
    EXPECT_EQ(box.secondText, kDefaultSecondButton);
    EXPECT_FALSE(box.cancel);
    // Drops the calls of the failure path, so what is seen below was caused by the confirmation.
    services.calls.clear();
    box.confirm();
    EXPECT_EQ(services.calls.back(), "loadScene:Login");
}

TEST_F(SocketClientTest, PacketLogWithholdsTheLoginRequest) {
    std::vector<std::string> labels, dumps;
    std::vector<engine::Value> objects;
    PacketLog::Handler = [&](const engine::Value& packet, const std::string& label, const std::string& hex) {
        objects.push_back(packet);
        labels.push_back(label);
        dumps.push_back(hex);
    };
    auto c = Connected();
    c->Send(CommandRequest(10999999));
    EXPECT_TRUE(labels.empty()) << "nothing is logged while the switch is off";
    PacketLog::Enabled = true;
    c->Send(CommandRequest(10999999));
    net::Msg0002 login;
    login.account = "player-account";
    login.sessionText19 = "secret-token";
    c->Send(login);
    net::Msg0440 clock;
    clock.milliseconds = 5;
    c->Send(clock);
    // Logged below as B8-01-00-00 for the id 440, four zero bytes for the result code and the
    // payload 01-02. A received packet carries no sequence number.
    sockets.net->reads.push_back(Frame(440, 0, {1, 2}));
    c->Update();

    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels, (std::vector<std::string>{"send", "send", "send", "recv"}));
    // The fields are little-endian: 0C is the 12 bytes after the length, 01 the sequence number,
    // since the send made with the log off already used 0, and BF-D8-A7-00 is 10999999.
    EXPECT_EQ(dumps[0], "0C-00-00-00-01-00-00-00-BF-D8-A7-00-00-00-00-00");
    EXPECT_TRUE(objects[0].Is<CommandRequest>());
    // The login request: header only, and no message object with the secrets.
    EXPECT_EQ(dumps[1].size(), 16u * 3 - 1);
    ASSERT_TRUE(objects[1].Is<WithheldMessage>());
    EXPECT_EQ(objects[1].As<WithheldMessage>().messageId, 2);
    EXPECT_EQ(objects[1].As<WithheldMessage>().className, "Msg0002");
    // The real frame still carried the credentials.
    std::string wire(sockets.net->sends[2].begin(), sockets.net->sends[2].end());
    // The index of the sent frame is one ahead of the dump index, since the first send went out
    // before the log was switched on.
    EXPECT_NE(wire.find("secret-token"), std::string::npos);
    EXPECT_TRUE(objects[2].Is<const net::MessageBase*>());
    // Sixteen header bytes at two digits each, with dashes between them, are 16 * 3 - 1 = 47
    // characters. The login dump stops there, while an ordinary message is dumped with its
    // payload.
    EXPECT_GT(dumps[2].size(), 16u * 3 - 1);
    // Received: header and payload without the length field.
    EXPECT_EQ(dumps[3], "B8-01-00-00-00-00-00-00-01-02");
    EXPECT_NE(PacketOf(objects[3]), nullptr);
}

TEST_F(SocketClientTest, ThePacketLogHandlerIsAChainCalledInOrder) {
    std::vector<std::string> calls;
    PacketLog::Handler = [&](const engine::Value&, const std::string& label, const std::string&) {
        calls.push_back("first " + label);
    };
    PacketLog::Handler +=
        [&](const engine::Value&, const std::string& label, const std::string&) { calls.push_back("second " + label); };
    PacketLog::Handler += nullptr;  // adds nothing
    EXPECT_EQ(PacketLog::Handler.Size(), 2u);
    PacketLog::Enabled = true;
    auto c = Connected();
    c->Send(CommandRequest(10999999));
    EXPECT_EQ(calls, (std::vector<std::string>{"first send", "second send"}));
    // One callable assigned replaces the chain; none empties it.
    PacketLog::Handler = [&](const engine::Value&, const std::string&, const std::string&) { calls.push_back("only"); };
    c->Send(CommandRequest(10999999));
    EXPECT_EQ(calls.back(), "only");
    // Two calls from the chain and one from its replacement: the old handlers took no part in the
    // second send.
    EXPECT_EQ(calls.size(), 3u);
    PacketLog::Handler = nullptr;
    EXPECT_FALSE(PacketLog::Handler);
}

TEST_F(SocketClientTest, TheFailurePathEmptiesTheFrameworksChannelsAndTheWayBackTheRegistry) {
    // The framework's own channels and ticker, not the recording ones.
    services.realChannels = true;
    struct Target : std::enable_shared_from_this<Target> {
        void Tick() {}
    };
    auto t = std::make_shared<Target>();
    EventChannels::Get(kMainChannelName)->AddListener(1, 0, ChannelListener(t.get(), &Target::Tick));
    EventChannels::GetTimer(kMainChannelName)->Add(1, 0, ChannelListener(t.get(), &Target::Tick));
    EventChannels::GetTimer(kSecondTimerName)->Add(1, 0, ChannelListener(t.get(), &Target::Tick));
    EventChannels::GetTimer("other")->Add(1, 0, ChannelListener(t.get(), &Target::Tick));
    SecondTicker::Subscribe(SecondTickCallback(t.get(), &Target::Tick));

    SocketClient c(std::nullopt, 0, "main");
    // The failed send empties the main channel, its timer and the second timer at once. The other
    // timer and the SecondTicker subscription last until the box is confirmed.
    c.Send(CommandRequest(1));
    EXPECT_TRUE(EventChannels::Get(kMainChannelName)->Entries().empty());
    EXPECT_EQ(EventChannels::GetTimer(kMainChannelName)->EntryCount(), 0);
    EXPECT_EQ(EventChannels::GetTimer(kSecondTimerName)->EntryCount(), 0);
    EXPECT_EQ(EventChannels::GetTimer("other")->EntryCount(), 1) << "other channels wait for the way back";
    EXPECT_EQ(SecondTicker::ActiveCount(), 1u);

    ASSERT_EQ(services.boxes.size(), 1u);
    services.boxes[0].confirm();
    EXPECT_EQ(EventChannels::GetTimer("other")->EntryCount(), 0) << "the registry was emptied: a new channel";
    EXPECT_EQ(SecondTicker::ActiveCount(), 0u);
    EXPECT_EQ(services.scenes, (std::vector<std::string>{"Login"}));
}
