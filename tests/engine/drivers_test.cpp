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
