// The client's connection code against the development game server
// (build/bin/devserver game) on 127.0.0.1 and ::1, ephemeral ports.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "../support/DevServerProcess.h"
#include "FrameworkTestSupport.h"
#include "engine/io/Socket.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0012.h"
#include "net/messages/Msg0440.h"
#include "net/messages/Msg1010.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using namespace framework;

namespace {

// A test script in a file of its own, removed at the end.
struct ScriptFile {
    // An empty script makes no file and leaves path empty, which Argv takes as the sign to pass no
    // --script.
    explicit ScriptFile(const std::string& script) {
        if (script.empty()) return;
        // The process id keeps parallel test runs apart, and the counter keeps scripts within one
        // run apart.
        path = ::testing::TempDir() + "game_script_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) +
               ".txt";
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the server is started to read it.
        std::ofstream(path) << script;
    }
    ~ScriptFile() {
        if (!path.empty()) std::remove(path.c_str());
    }
    static inline int counter = 0;
    std::string path;
};

// One `devserver game` process; stopped with SIGTERM when the test ends.
class DevServer {
public:
    // script_ is declared before process_ and is therefore built first, so Argv can already read
    // its path here.
    explicit DevServer(const std::vector<std::string>& args, const std::string& script = {})
        : script_(script), process_(Argv(args, script_.path)) {}
    int port() const { return process_.port(); }
    const std::string& firstLine() const { return process_.firstLine(); }
    // The next line the server writes (waits for it).
    std::string NextLine() { return process_.NextLine(); }

private:
    // Static, because it runs while the object is still being built. Port 0 lets the system choose
    // a free port, which port() then reports. The caller's arguments go last.
    static std::vector<std::string> Argv(const std::vector<std::string>& args, const std::string& scriptPath) {
        std::vector<std::string> argv = {DEVSERVER_PATH, "game", "--port", "0"};
        if (!scriptPath.empty()) {
            argv.push_back("--script");
            argv.push_back(scriptPath);
        }
        for (auto& a : args) argv.push_back(a);
        return argv;
    }
    ScriptFile script_;  // made before the server starts, removed after it stops
    support::DevServerProcess process_;
};

// Records what the hub delivers, in order of arrival. ids and codes grow together, one entry per
// packet, so equal indexes belong to the same frame; clockMs has entries for message 440 alone and
// is indexed apart from them.
struct Watch : std::enable_shared_from_this<Watch> {
    void OnPacket(const engine::Value& v) {
        // A value that holds no packet is passed over and leaves no entry.
        if (const NetPacket* p = PacketOf(v)) {
            ids.push_back(p->MessageId());
            codes.push_back(p->ResultCode());
            if (p->MessageId() == 440) {
                auto m = MessageHub::Deserialize<net::Msg0440>(p->Payload());
                // An unreadable clock payload is stored as -1, so a test that waits for clockMs to
                // fill goes on and fails on the value instead of hanging.
                clockMs.push_back(m ? m->milliseconds : -1);
            }
        }
    }
    // A signal without an integer is stored as 0, so its arrival still counts.
    void OnSignal(const engine::Value& v) { signals.push_back(v.Is<int32_t>() ? v.As<int32_t>() : 0); }
    std::vector<int32_t> ids, codes, clockMs, signals;
};

// Drives the real client against a server process. The hub, connection registry, address family
// setting and main scene are shared by the whole program, so they are reset around each test to
// keep one test's listeners or connections out of the next.
class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageHub::Clear();
        // Runs whatever an earlier test left in the network queue while the hub has no listeners,
        // so that it can't be recorded by this test.
        engine::NetQueue::Pump();
        ConnectionRegistry::ResetForTests();
        DeviceInfo::SetIPv4(true);
        SceneContext::MainScene = nullptr;
    }
    void TearDown() override {
        MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        DeviceInfo::SetIPv4(true);
        // Puts back the wait that the never-accepting port test shortens to 300 ms.
        SocketClient::ConnectWaitMs = 8000;
    }
    // This method hides the type of the same name inside the class, which is why the member below
    // has to say "struct Watch". In &Watch::OnPacket the lookup before :: ignores functions, so
    // the type is found.
    void Watch(const std::string& key) { MessageHub::AddListener(key, MessageHandler(watch.get(), &Watch::OnPacket)); }
    // For keys whose broadcasts carry a plain value and no packet, such as a failed login's code.
    void WatchSignal(const std::string& key) {
        MessageHub::AddListener(key, MessageHandler(watch.get(), &Watch::OnSignal));
    }
    // Frames of the game: the network queue, then the connection's update
    // while it is connected, until pred holds (the bound only ends a run that
    // hangs).
    template <class P>
    bool RunUntil(IConnection& c, P pred, std::vector<size_t>* perUpdate = nullptr) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // Pumped even without a connection, since the outcome of an asynchronous connect
            // arrives while the client is still unconnected.
            engine::NetQueue::Pump();
            // Taken after the pump, so perUpdate counts the watched packets that a single Update
            // dispatched. Updates that dispatched none are not listed.
            size_t before = watch->ids.size();
            if (c.IsConnected()) c.Update();
            if (perUpdate && watch->ids.size() != before) perUpdate->push_back(watch->ids.size() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // A session logged in to the server on that port, the frames of the id
    // `watched` watched.
    decltype(NetworkSession::Create()) LoggedIn(int port, const std::string& watched) {
        auto session = NetworkSession::Create();
        // The listener is added before connecting, so that no early frame of that id is missed.
        Watch(watched);
        session->Connect("127.0.0.1", port);
        // EXPECT rather than ASSERT: the fatal form returns without a value and can't be used in a
        // function that returns one. After a failure the caller still gets the session.
        EXPECT_TRUE(RunUntil(*session->GetConnection(), [&] { return session->IsLoginAccepted(); }));
        return session;
    }

    // Stands in for the game's user interface; the tests read the boxes, dialogs and notices it
    // collected.
    framework::test::RecordingServices services;
    std::shared_ptr<struct Watch> watch = std::make_shared<struct Watch>();
};

}  // namespace

TEST_F(EndToEndTest, LoginSessionDataAndClockOverIPv4AndIPv6) {
    for (bool v6 : {false, true}) {
        SCOPED_TRACE(v6 ? "IPv6" : "IPv4");
        MessageHub::Clear();
        // A fresh recorder per pass, so that the clock messages counted in the IPv4 pass can't
        // satisfy the waits of the IPv6 one.
        watch = std::make_shared<struct Watch>();
        DevServer server({});
        ASSERT_GT(server.port(), 0) << server.firstLine();
        // The family setting has to match the address passed to Connect below, and it is read from
        // global state, so it is set before the session is made.
        DeviceInfo::SetIPv4(!v6);
        auto session = NetworkSession::Create();
        Watch("440");
        WatchSignal(NetworkSession::kServerListReadyKey);
        session->Connect(v6 ? "::1" : "127.0.0.1", server.port());
        // Here Connect returns with the connection already made; no pump is needed first.
        ASSERT_TRUE(session->GetConnection()->IsConnected());
        auto& c = *session->GetConnection();
        // Waits for both, because session data and the first clock message are separate frames,
        // and the checks below need each of them.
        ASSERT_TRUE(RunUntil(c, [&] { return session->HasSessionData() && !watch->clockMs.empty(); }));
        EXPECT_TRUE(session->IsLoginAccepted());
        ASSERT_EQ(session->Connection()->Servers().size(), 3u);
        EXPECT_EQ(session->Connection()->GetServer(1)->address, "127.0.0.1");
        EXPECT_EQ(session->Connection()->GetServer(2)->address, "::1");
        // The third server was given by host name, and its lookup may yield either loopback
        // address, depending on the machine.
        const std::string looked = session->Connection()->GetServer(3)->address;
        EXPECT_TRUE(looked == "127.0.0.1" || looked == "::1") << looked;
        EXPECT_TRUE(session->Connection()->GetServer(3)->hostName.empty()) << "the host name is not kept";
        EXPECT_EQ(session->Connection()->GetServer(1)->port, server.port());
        // The session data is kept in its serialized form, so it has to be read back as message 5
        // before its fields can be checked.
        auto record = MessageHub::Deserialize<net::Msg0005>(*session->GetSessionData());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->name, "测试角色");
        EXPECT_GT(watch->codes.back(), 1600000000) << "the clock's result code is the server time";

        // The clock request brings one more clock message.
        StartupClock::SendClockRequest(*session);
        // The login already brought one clock message, so two or more show that the request was
        // answered.
        ASSERT_TRUE(RunUntil(c, [&] { return watch->clockMs.size() >= 2; }));
        EXPECT_TRUE(services.boxes.empty());
        // The account has its role: the reply's field 1 is not 0, and the
        // list is stored without the no-role announcement.
        EXPECT_TRUE(watch->signals.empty());
        session->GetConnection()->Close();
    }
}

TEST_F(EndToEndTest, FramesSplitAcrossWritesArriveWhole) {
    // The script changes the size of the written pieces midway: 1 for the login reply and session
    // data, then 3 for the clock, so that headers and payloads are cut at different places.
    DevServer server({}, "on login\n  split 1\n  login 0\n  session\n  split 3\n  clock 123 456\n");
    ASSERT_GT(server.port(), 0);
    auto session = NetworkSession::Create();
    Watch("440");
    session->Connect("127.0.0.1", server.port());
    auto& c = *session->GetConnection();
    ASSERT_TRUE(RunUntil(c, [&] { return !watch->clockMs.empty(); }));
    EXPECT_TRUE(session->IsLoginAccepted());
    EXPECT_TRUE(session->HasSessionData());
    // The clock line's first number arrives as the result code and its second as the milliseconds.
    EXPECT_EQ(watch->codes, (std::vector<int32_t>{123}));
    EXPECT_EQ(watch->clockMs, (std::vector<int32_t>{456}));
}

TEST_F(EndToEndTest, ABurstBeyondTheDispatchLimitSpreadsOverFramesInOrder) {
    // 35 frames of id 900, whose codes count up from 0. That is five more than one Update
    // dispatches.
    DevServer server({}, "on login\n  burst 35 900 0\n");
    ASSERT_GT(server.port(), 0);
    auto session = NetworkSession::Create();
    Watch("900");
    session->Connect("127.0.0.1", server.port());
    auto& c = *session->GetConnection();
    // Let the whole burst arrive before the first frame reads it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Fails if the limit is ignored, which would give one entry of 35, or if a frame is held back
    // and makes a third entry.
    std::vector<size_t> perUpdate;
    ASSERT_TRUE(RunUntil(
        c, [&] { return watch->ids.size() >= 35; }, &perUpdate));
    EXPECT_EQ(perUpdate, (std::vector<size_t>{30, 5}));
    // The codes match their positions, so the frames left for the second Update kept their place
    // in the order.
    for (int i = 0; i < 35; ++i) EXPECT_EQ(watch->codes[static_cast<size_t>(i)], i);
}

TEST_F(EndToEndTest, AScriptCanAnswerOneFrameOfAnIdApart) {
    // The second frame of id 950 has its own section; the others share theirs.
    DevServer server({}, "on message 950\n  send 951 1\non message 950 2\n  send 951 2\n");
    ASSERT_GT(server.port(), 0);
    auto session = LoggedIn(server.port(), "951");
    auto& c = *session->GetConnection();
    for (int i = 0; i < 3; ++i) c.Send(framework::CommandRequest(950));
    ASSERT_TRUE(RunUntil(c, [&] { return watch->codes.size() >= 3; }));
    // The first frame runs the general section (1), the second its own (2), and the third falls
    // back to the general one (1).
    EXPECT_EQ(watch->codes, (std::vector<int32_t>{1, 2, 1}));
}

TEST_F(EndToEndTest, ATypedDeveloperCommandRunsTheSectionOfItsWord) {
    // A word with its section runs that one in place of the section of
    // message 12; other words run message 12's.
    DevServer server({},
                     "on message 12\n  send 951 9\non command open_a\n  send 951 1\n  send 951 2\n"
                     "on command open_b\n  send 951 3\n");
    ASSERT_GT(server.port(), 0);
    auto session = LoggedIn(server.port(), "951");
    auto& c = *session->GetConnection();
    // "other" has no section of its own, and "open_a" comes twice to show that a word's section
    // can run again.
    for (const char* word : {"open_b", "open_a", "other", "open_a"}) {
        net::Msg0012 command;
        command.commandWord = word;
        command.argument1 = 7;
        c.Send(command);
    }
    ASSERT_TRUE(RunUntil(c, [&] { return watch->codes.size() >= 6; }));
    // In sending order: open_b gives 3, open_a gives 1 and 2, other gives 9 from message 12's
    // section, and the last open_a gives 1 and 2 again, six replies in all.
    EXPECT_EQ(watch->codes, (std::vector<int32_t>{3, 1, 2, 9, 1, 2}));
}

TEST_F(EndToEndTest, AFolderOfScriptsAnswersWithEveryFileInIt) {
    // Each file answers its own ids; a file of another kind is not read; a
    // section of an event another file has too adds its actions after the
    // earlier file's (952: a's 1, then c's 4).
    const std::string dir = ::testing::TempDir() + "game_world_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    // Written before a.script on purpose of the order check: the reply to 952 must follow the file
    // names, not the order of creation.
    std::ofstream(dir + "/b.script") << "on message 950\n  send 951 2\non message 950 2\n  send 951 3\n";
    std::ofstream(dir + "/a.script") << "on message 952\n  send 951 1\n";
    std::ofstream(dir + "/c.script") << "on message 952\n  send 951 4\n";
    std::ofstream(dir + "/notes.txt") << "not a script\n";
    {
        // The inner scope stops the server before the folder is deleted. The folder goes in as an
        // argument of its own; since no script text is given, Argv adds no second --script.
        DevServer server({"--script", dir});
        ASSERT_GT(server.port(), 0) << server.firstLine();
        auto session = NetworkSession::Create();
        Watch("951");
        session->Connect("127.0.0.1", server.port());
        auto& c = *session->GetConnection();
        ASSERT_TRUE(RunUntil(c, [&] { return session->IsLoginAccepted(); }));
        for (int32_t id : {952, 950, 950, 950}) c.Send(framework::CommandRequest(id));
        ASSERT_TRUE(RunUntil(c, [&] { return watch->codes.size() >= 5; }));
        // 952 yields 1 from a.script and then 4 from c.script. The three 950 frames yield 2, then
        // 3 from the section for the second frame, then 2 again.
        EXPECT_EQ(watch->codes, (std::vector<int32_t>{1, 4, 2, 3, 2}));
    }
    std::filesystem::remove_all(dir);
}

TEST_F(EndToEndTest, NegativeResultCodesShowTheirNoticeOrDialog) {
    // The 902 frame with code 0 comes last and serves as an end mark: with five frames recorded,
    // the four negative codes before it have been dispatched.
    DevServer server({},
                     "on login\n  send 901 -1308\n  send 901 -1304\n  send 901 -1002\n  send 901 -42\n  send 902 0\n");
    ASSERT_GT(server.port(), 0);
    auto session = NetworkSession::Create();
    Watch("901");
    Watch("902");
    session->Connect("127.0.0.1", server.port());
    auto& c = *session->GetConnection();
    ASSERT_TRUE(RunUntil(c, [&] { return watch->ids.size() >= 5; }));
    // Of the four negative codes two open a dialog and -42 gives a notice with its number; the
    // remaining one adds to neither list. None of them raises a box, and all still reach their
    // listeners.
    EXPECT_EQ(services.dialogs.size(), 2u);
    EXPECT_EQ(services.notices, (std::vector<std::string>{"error -42"}));
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(EndToEndTest, ARejectedLoginBroadcastsItsCode) {
    DevServer server({}, "on login\n  login -1\n");
    auto session = NetworkSession::Create();
    WatchSignal(NetworkSession::kLoginFailedKey);
    session->Connect("127.0.0.1", server.port());
    auto& c = *session->GetConnection();
    ASSERT_TRUE(RunUntil(c, [&] { return !watch->signals.empty(); }));
    // The signal carries the server's code itself, and the refusal alone doesn't end the
    // connection.
    EXPECT_EQ(watch->signals, (std::vector<int32_t>{-1}));
    EXPECT_FALSE(session->IsLoginAccepted());
    EXPECT_TRUE(c.IsConnected());
}

TEST_F(EndToEndTest, TheServerClosingIsQuietUntilTheNextRequestFailsAndClearsTheHub) {
    DevServer server({}, "on login\n  login 0\n  close\n");
    auto session = NetworkSession::Create();
    session->Connect("127.0.0.1", server.port());
    auto& c = *session->GetConnection();
    // Both conditions are needed: the login reply must survive the close that follows it, and the
    // client must have noticed that close.
    ASSERT_TRUE(RunUntil(c, [&] { return session->IsLoginAccepted() && !c.IsConnected(); }))
        << "the reply before the close was dispatched, then the close found";
    EXPECT_TRUE(services.boxes.empty());
    // Sending on the closed connection fails inside Send, so the box can be checked at once
    // without pumping.
    c.Send(CommandRequest(NetworkSession::kClockRequestCommand));
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].message, BuiltinText::Get(BuiltinText::kConnectFailed));
    EXPECT_EQ(MessageHub::KeyCount(), 0u);
}

TEST_F(EndToEndTest, AnImpossibleLengthFromTheServerIsAFailure) {
    // The length comes first, low byte first: ff ff ff 7f is 0x7fffffff, about 2 GB, far beyond
    // the bytes that follow. The client has to give up on it instead of waiting for the rest.
    DevServer server({}, "on login\n  raw ffffff7f0000000000000000\n");
    auto session = NetworkSession::Create();
    session->Connect("127.0.0.1", server.port());
    auto& c = *session->GetConnection();
    ASSERT_TRUE(RunUntil(c, [&] { return !services.boxes.empty(); }));
    EXPECT_EQ(services.boxes[0].message, test::LostConnectionText());
    EXPECT_FALSE(c.IsConnected());
}

TEST_F(EndToEndTest, ANegativeClockCodeDisconnects) {
    // A minimal ready scene, so that the clock message has a clock state to work on.
    struct Scene : IMainScene {
        bool IsReady() const override { return true; }
        ServerClockState& ClockState() override { return clock; }
        void ClearLocalPlayer() override {}
        ServerClockState clock;
    } scene;
    // A bare pointer to a local object, so it is set back to null below before the scene goes out
    // of scope.
    SceneContext::MainScene = &scene;
    DevServer server({}, "on login\n  login 0\n  clock -5 0\n");
    auto session = NetworkSession::Create();
    session->Connect("127.0.0.1", server.port());
    auto& c = *session->GetConnection();
    ASSERT_TRUE(RunUntil(c, [&] { return !services.boxes.empty(); }));
    SceneContext::MainScene = nullptr;
    EXPECT_FALSE(c.IsConnected());
    // The box shows the server's code.
    EXPECT_EQ(services.boxes[0].message, TextTable::Format({BuiltinText::Get(BuiltinText::kNetworkError), "-5"}));
    // The check above compares with the output of the same formatter, so it would also hold if the
    // number were dropped; this one makes sure the code really is in the text.
    EXPECT_NE(services.boxes[0].message.find("-5"), std::string::npos);
    EXPECT_EQ(MessageHub::KeyCount(), 0u);
}

TEST_F(EndToEndTest, APortThatNeverAcceptsFailsTheWaitingConnect) {
    DevServer server({"--never-accept"});
    ASSERT_GT(server.port(), 0) << server.firstLine();
    // Shortened from the 8000 ms that TearDown restores, to keep the test quick.
    SocketClient::ConnectWaitMs = 300;
    auto session = NetworkSession::Create();
    WatchSignal(NetworkSession::kConnectionName);
    auto started = std::chrono::steady_clock::now();
    session->Connect("127.0.0.1", server.port());
    auto waited = std::chrono::steady_clock::now() - started;
    // The bound lies 50 ms under the configured wait to allow for timer slack, while still showing
    // that Connect did wait.
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_FALSE(session->GetConnection()->IsConnected());
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].message, BuiltinText::Get(BuiltinText::kConnectFailed));
    // A connected signal could still be queued, so the queue is emptied before its absence is
    // checked.
    engine::NetQueue::Pump();
    EXPECT_TRUE(watch->signals.empty()) << "no connected signal";
}

TEST_F(EndToEndTest, AClosedPortFailsTheAsynchronousConnect) {
    // With this flag the outcome isn't known when Connect returns; the failure box turns up later,
    // while frames run.
    services.listedPlatform = true;
    int port;
    {
        // Started just to learn a port number that was free a moment ago; leaving the block stops
        // the process.
        DevServer server({});
        port = server.port();
    }  // stopped: nothing listens there now
    auto session = NetworkSession::Create();
    WatchSignal(NetworkSession::kConnectionName);
    session->Connect("127.0.0.1", port);
    auto& c = *session->GetConnection();
    ASSERT_TRUE(RunUntil(c, [&] { return !services.boxes.empty(); }));
    EXPECT_TRUE(watch->signals.empty());
    EXPECT_EQ(services.boxes[0].message, BuiltinText::Get(BuiltinText::kConnectFailed));
}

TEST_F(EndToEndTest, TheServerSurvivesBadFramesFromAClient) {
    DevServer server({"--verbose"});
    ASSERT_GT(server.port(), 0);
    // A length of 12 covers the three four-byte words after it. The last row has the opening
    // sequence number 0 and fails on its last word alone, while the row before it fails on
    // sequence 5.
    const std::vector<Bytes> badFrames = {
        {0xff, 0xff, 0xff, 0xff},                           // negative length
        {4, 0, 0, 0, 1, 2, 3, 4},                           // shorter than a header
        {12, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},  // sequence out of turn
        {12, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0},  // reserved not 0
    };
    for (const auto& bad : badFrames) {
        // A bare socket for each frame, since the client's own code wouldn't send such bytes and
        // the server ends the connection after each one.
        engine::TcpSocket raw(engine::AddressFamily::InterNetwork);
        ASSERT_TRUE(raw.BeginConnect({engine::IPAddress::Loopback(), server.port()}, nullptr).Wait(2000));
        raw.Send(bad.data(), bad.size());
        // The server closes the connection: the read sees the end.
        uint8_t buf[64];
        // Starts at -1 so that the final check passes only if a Receive really returned 0. The
        // loop gives the server about a second, 500 rounds of 2 ms.
        int got = -1;
        for (int i = 0; i < 500 && got != 0; ++i) {
            if (raw.Available() > 0) got = raw.Receive(buf, sizeof buf);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(got, 0);
    }
    // Still serving.
    auto session = NetworkSession::Create();
    // A normal login to the same process shows that the refused connections did not take the
    // server down.
    session->Connect("127.0.0.1", server.port());
    auto& c = *session->GetConnection();
    ASSERT_TRUE(RunUntil(c, [&] { return session->HasSessionData(); }));
}
