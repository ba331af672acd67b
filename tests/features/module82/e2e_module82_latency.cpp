// The heartbeat readout against the development game server (build/bin/
// devserver game) on 127.0.0.1: heartbeats every 2.5 s of game time that
// the server answers with clock messages, a server that stops answering,
// and a modal message box that holds the heartbeats back.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../support/DevServerProcess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/Socket.h"
#include "features/module82/HeartbeatMonitor.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "ui/GameServices.h"
#include "ui/RegisterTypes.h"
#include "ui/Services.h"
#include "uikit/text/UILabel.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using namespace framework;
using features::HeartbeatMonitor;

namespace {

struct ReadyScene : IMainScene {
    bool IsReady() const override { return true; }
    ServerClockState& ClockState() override { return clock; }
    void ClearLocalPlayer() override {}
    ServerClockState clock;
};

struct BoxState : ui::IMessageBoxState {
    bool MessageBoxShown() const override { return shown; }
    bool shown = false;
};

struct ClockCount : std::enable_shared_from_this<ClockCount> {
    // In the game the start-up behaviour's heartbeat handler tells the
    // readout once the clock is stored.
    void OnClock(const engine::Value&) {
        ++count;
        services::HeartbeatReplied();
    }
    int count = 0;
};

class HeartbeatServer : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::InstallServices();
        features::RegisterHeartbeatMonitorType();
        features::InstallHeartbeatMonitorServices();
        // The test's message box state in place of the real box's.
        engine::Service<ui::IMessageBoxState>::Install(&box);
        MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        SceneContext::MainScene = &scene;
        SceneContext::ServerTime = 0;
        scene.clock.driftLimitMs = 1 << 30;
        DataManager::Instance().LocalPlayer = std::make_shared<LocalPlayerData>();
    }
    void TearDown() override {
        MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        SceneContext::MainScene = nullptr;
        SceneContext::ServerTime = 0;
        DataManager::Instance().LocalPlayer = nullptr;
        engine::test::Shutdown();
        if (!scriptPath.empty()) std::remove(scriptPath.c_str());
    }
    // A `devserver game` with an optional script; logged in through a
    // session that the connection registry serves; the readout on screen.
    void Start(const std::string& script) {
        startSeconds = WallSeconds();
        std::vector<std::string> argv = {DEVSERVER_PATH, "game", "--port", "0", "--ipv4-only"};
        if (!script.empty()) {
            scriptPath = ::testing::TempDir() + "heartbeat_" + std::to_string(::getpid()) + ".txt";
            std::ofstream(scriptPath) << script;
            argv.push_back("--script");
            argv.push_back(scriptPath);
        }
        server = std::make_unique<support::DevServerProcess>(argv);
        ASSERT_GT(server->port(), 0) << server->firstLine();
        session = NetworkSession::Create();
        ConnectionRegistry::SetFactory(session);
        MessageHub::AddListener("440", MessageHandler(clocks.get(), &ClockCount::OnClock));
        session->Connect("127.0.0.1", server->port());
        ASSERT_TRUE(session->GetConnection()->IsConnected());
        ASSERT_TRUE(RunUntil([&] { return session->HasSessionData() && clocks->count >= 1; }));
        auto hud = engine::GameObject::Create("Hud");
        view = hud->AddComponent<HeartbeatMonitor>();
    }
    // Frames of the game: the engine's frame, the network queue and the
    // connection's update, until pred holds. The bound only catches a hang:
    // frames are game time, and a frame that sent a heartbeat to a server
    // that answers waits for the answer before the next frame, so a busy
    // machine does not turn its round trip into game time.
    template <class P>
    bool RunUntil(P pred) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
        }
        return true;
    }
    void Frame() {
        const auto frameStart = std::chrono::steady_clock::now();
        const int64_t sentBefore = view ? view->sentTicks : 0;
        const int before = clocks->count;
        engine::test::Step();
        Pump();
        if (answering && view && view->sentTicks != sentBefore) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (clocks->count == before && std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Pump();
            }
            // The heartbeat left within this frame and its answer came
            // before it ended: the measured delay is no longer than it.
            frameMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - frameStart)
                    .count();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    void Pump() {
        engine::NetQueue::Pump();
        if (auto c = session->GetConnection(); c->IsConnected()) c->Update();
    }
    static int64_t WallSeconds() {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
    // Game seconds of frames (30 a second).
    void RunFor(double seconds) {
        for (int i = 0; i < int(seconds * 30); ++i) Frame();
    }

    ReadyScene scene;
    BoxState box;
    engine::ScopedService<ui::IMessageBoxState> boxSlot{&box};
    std::string scriptPath;
    int64_t startSeconds = 0;  // this machine's clock when the server started
    int64_t frameMs = 0;       // the last frame that sent a heartbeat, on the wall clock
    std::unique_ptr<support::DevServerProcess> server;
    std::shared_ptr<NetworkSession> session;
    std::shared_ptr<ClockCount> clocks = std::make_shared<ClockCount>();
    engine::Handle<HeartbeatMonitor> view;
    bool answering = true;  // the server answers every heartbeat
};

// The module's name on the shared fixture's tests.
using Module82HeartbeatServer = HeartbeatServer;

TEST_F(Module82HeartbeatServer, AnsweredHeartbeatsEveryTwoAndAHalfSeconds) {
    Start("");
    // Heartbeats leave 1 s after the readout starts, then every 2.5 s.
    RunFor(0.9);
    EXPECT_EQ(clocks->count, 1) << "only the log-in clock so far";
    ASSERT_TRUE(RunUntil([&] { return clocks->count >= 2; }));
    RunFor(2.3);
    EXPECT_EQ(clocks->count, 2);
    ASSERT_TRUE(RunUntil([&] { return clocks->count >= 3; }));
    EXPECT_GE(view->delayMs, 20);
    EXPECT_LE(view->delayMs, std::max<int64_t>(frameMs + 1, 20)) << "the round trip inside one frame";
    RunFor(1.1);  // a refresh after the server clock is known
    EXPECT_GT(SceneContext::ServerTime, 10000);
    // The server's clock is this machine's: its time came after the server
    // started and before the refresh, however slow the machine.
    EXPECT_GE(view->clockOffset, -1) << "the server runs on this machine's clock";
    EXPECT_LE(view->clockOffset, WallSeconds() - startSeconds + 1) << "the server runs on this machine's clock";
    // The round trip is this machine's own time: its colour band follows it.
    const char* band = view->delayMs <= 300  ? HeartbeatMonitor::kGoodPrefix
                       : view->delayMs < 600 ? HeartbeatMonitor::kMiddlePrefix
                                             : HeartbeatMonitor::kBadPrefix;
    EXPECT_EQ(view->label->GetText().rfind(band, 0), 0u) << view->label->GetText();
}

TEST_F(Module82HeartbeatServer, AServerThatStopsAnsweringLeavesTheLastDelay) {
    // The log-in clock comes; heartbeats get no answer.
    answering = false;
    Start("on clock\n");
    RunFor(8);
    EXPECT_EQ(clocks->count, 1);
    EXPECT_EQ(view->delayMs, 0) << "nothing measured";
    EXPECT_NE(view->sentTicks, 0) << "heartbeats went on being sent";
    const std::string before = view->label->GetText();
    EXPECT_FALSE(before.empty()) << "the readout keeps refreshing";
    EXPECT_TRUE(session->GetConnection()->IsConnected());
}

TEST_F(Module82HeartbeatServer, AModalMessageBoxHoldsTheHeartbeatsBack) {
    box.shown = true;
    Start("");
    RunFor(6);
    EXPECT_EQ(clocks->count, 1);
    EXPECT_EQ(view->sentTicks, 0);
    box.shown = false;
    ASSERT_TRUE(RunUntil([&] { return clocks->count >= 2; }));
}

}  // namespace
