// The fly-to-target entity's timing: an arrival rests 60 ticks before the
// blocker closes, a flight that never arrives gives up after 85 ticks, and
// the bundle is released 100 ticks after the close.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/world/FlyToTargetEntity.h"
#include "framework/channels/EventChannel.h"
#include "tween/TweenEngine.h"

using namespace features;

namespace {

struct Host final : IFlyToTargetHost {
    void ShowTouchBlocker() override { ++shown; }
    void CloseTouchBlocker() override { closedAtTick = tick; }
    std::optional<engine::Vector2> Target() override { return target; }
    std::optional<engine::Vector2> target;
    int shown = 0, tick = 0, closedAtTick = -1;
};

class FlyToTarget : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::ClearAll();
    }
    void TearDown() override {
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    // Ticks the main channel until the blocker closes (or the limit).
    void TickUntilClosed(int limit) {
        for (host.tick = 1; host.tick <= limit && host.closedAtTick < 0; ++host.tick)
            framework::EventChannels::Get(framework::kMainChannelName)->Tick();
    }
    Host host;
    engine::ScopedService<IFlyToTargetHost> slot{&host};
};

TEST_F(FlyToTarget, AnArrivalRestsSixtyTicksAndAMissGivesUpAfterEightyFive) {
    // A listener's first call comes one tick after its interval (the channel
    // starts counting at the next tick): arrival at the first poll (11),
    // then 60 more; a miss at the timeout (86).
    for (auto [startX, closesAt] : {std::pair{100.0f, 72}, {1.0e6f, 86}}) {
        host.closedAtTick = -1;
        auto entity = std::make_shared<FlyToTargetEntity>();
        entity->EnsureRoot();
        ASSERT_TRUE(entity->rootObject);
        // The target's y is measured against the flight's y - 40.
        host.target = engine::Vector2(100, 240);
        entity->rootObject->transform()->SetLocalPosition(engine::Vector3(startX, 200, 0));
        entity->StartFlight();
        tween::TweenEngine::StopAll(entity->rootObject);  // the test holds the entity where it is
        TickUntilClosed(200);
        EXPECT_EQ(host.closedAtTick, closesAt) << startX;
        entity->Destroy();
    }
}

TEST_F(FlyToTarget, NoTargetClosesTheBlockerAtOnce) {
    auto entity = std::make_shared<FlyToTargetEntity>();
    entity->EnsureRoot();
    host.tick = 0;
    entity->StartFlight();
    EXPECT_EQ(host.closedAtTick, 0);
    entity->Destroy();
}

}  // namespace
