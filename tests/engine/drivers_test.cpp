// The two frame drivers: the deterministic one for tests and the real clock.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Drivers : public ::testing::Test {
protected:
    void TearDown() override { test::Shutdown(); }
};

std::vector<uint32_t> Draws() {
    std::vector<uint32_t> v;
    for (int i = 0; i < 4; ++i) v.push_back(Random::NextUInt());
    return v;
}

TEST_F(Drivers, DeterministicDriverSeedsRandomAndRunsAFakeWallClockWithTheFrames) {
    Engine::Reset();
    Engine::UseDeterministic(0.25, 42, 1700000000000LL, 480);
    auto first = Draws();
    EXPECT_EQ(Clock::NowUnixMs(), 1700000000000LL);
    EXPECT_EQ(Clock::LocalOffsetMinutes(), 480);
    Engine::Step(3);
    EXPECT_EQ(Clock::NowUnixMs(), 1700000000750LL);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);

    // The same seed, the same numbers; another seed, others.
    Engine::Reset();
    Engine::UseDeterministic(0.25, 42);
    EXPECT_EQ(Draws(), first);
    Engine::UseDeterministic(0.25, 43);
    EXPECT_NE(Draws(), first);
}

TEST_F(Drivers, RealClockPacesFramesToTheTargetRate) {
    Engine::Reset();
    Engine::UseRealClock();
    Time::SetTargetFrameRate(200);
    double start = Time::realtimeAsDouble();
    Engine::Step(21);
    double elapsed = Time::realtimeAsDouble() - start;
    // Twenty paced gaps of 5 ms at least (only the lower bound is certain).
    EXPECT_GE(elapsed, 0.095);
    EXPECT_GE(Time::unscaledTime(), 0.095f);
    EXPECT_EQ(Time::frameCount(), 21);
}

// The real clock run R times as fast, on a steady clock of the test's own:
// each frame sleeps the rest of its period in that clock's time, and the
// driver reports R times what passed (the frames' time and the real-time
// clock alike); a frame whose work outlasts the period takes R times its
// work, as a slow frame of the real clock does, unslept.
TEST_F(Drivers, RealClockAtARateRunsItsFramesThatMuchSooner) {
    struct Case {
        double rate;
        int64_t workNs;          // each frame's own work on the steady clock
        double delta;            // the frames' reported seconds
        int64_t steadyPerFrame;  // the steady clock's nanoseconds a frame takes
    };
    const int64_t period = 1000000000 / 30;
    for (const Case c : {Case{1, 0, 1.0 / 30, period}, Case{2, 0, 1.0 / 30, period / 2},
                         Case{3, 5000000, 1.0 / 30, period / 3}, Case{2, 40000000, 0.08, 40000000}}) {
        SCOPED_TRACE(c.rate);
        int64_t steady = 1000;
        int64_t slept = 0;
        RealClockDriver driver(c.rate, {[&] { return steady; },
                                        [&](int64_t ns) {
                                            steady += ns;
                                            slept += ns;
                                        }});
        Time::SetTargetFrameRate(30);
        driver.BeginFrame();
        const int frames = 30;
        for (int i = 0; i < frames; ++i) {
            steady += c.workNs;
            EXPECT_NEAR(driver.BeginFrame(), c.delta, 1e-6);
        }
        EXPECT_NEAR(double(steady - 1000) / frames, double(c.steadyPerFrame), 2.0);
        EXPECT_EQ(slept == 0, c.workNs * c.rate >= period);
        EXPECT_NEAR(driver.Realtime(), double(steady - 1000) * c.rate / 1e9, 1e-6);
    }
}

TEST_F(Drivers, RunStopsOnRequestAndOnQuit) {
    test::Reset();
    EXPECT_EQ(Engine::Run(5), 5);
    Engine::RequestStop();
    EXPECT_EQ(Engine::Run(5), 0);
    EXPECT_TRUE(Engine::stopRequested());
    test::Reset();  // clears the request
    EXPECT_FALSE(Engine::stopRequested());
    int hook = Engine::AddHook(FrameHook::Input, [] {
        if (Time::frameCount() == 3) Application::Quit();
    });
    EXPECT_EQ(Engine::Run(-1), 3);
    Engine::RemoveHook(hook);
    Application::ClearQuitRequest();
}

}  // namespace
