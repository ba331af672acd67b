// The backdrop drift on the fixed clock: the circle's steps and its turn at
// the ends, the ease after the own character, and Start / Stop.
#include <cmath>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "scene/SceneNames.h"
#include "scene/map/MapBackdropDrift.h"
#include "uikit/tween/UIPropertyTweens.h"

using engine::Vector3;
using scene::MapBackdropDrift;

namespace {

class BackdropDriftTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        ground = engine::GameObject::Create("ground");
        MapBackdropDrift& d = MapBackdropDrift::Instance();
        d.Stop();
        d = MapBackdropDrift();
    }
    void TearDown() override {
        MapBackdropDrift::Instance().Stop();
        engine::test::Shutdown();
    }

    scene::test::FakePlayer player;
    engine::ScopedService<scene::ILocalPlayerView> playerSlot{&player};
    engine::Handle<engine::GameObject> ground;
};

TEST_F(BackdropDriftTest, CircleStepsAndTurnsAtTheEnds) {
    MapBackdropDrift d;
    d.Start(ground);
    d.base = Vector3(10, 20, 0);
    d.DriftStep();
    EXPECT_EQ(ground->transform()->localPosition(), Vector3(10, -280, 0));
    EXPECT_FLOAT_EQ(d.angleParam, -299.8f);

    // Well inside: one unit a step, on the left half while the direction is -1.
    d.angleParam = 0;
    d.DriftStep();
    EXPECT_NEAR(ground->transform()->localPosition().x, 10 - 300, 1e-3);
    EXPECT_FLOAT_EQ(d.angleParam, 1);

    d.angleParam = 299.9f;
    d.DriftStep();
    EXPECT_EQ(d.direction, 1);
    EXPECT_FLOAT_EQ(d.angleParam, 299.998993f);
    d.DriftStep();
    EXPECT_GT(ground->transform()->localPosition().x, 10);
    EXPECT_FLOAT_EQ(d.angleParam, 299.998993f - 0.2f);

    d.angleParam = -299.9f;
    d.DriftStep();
    EXPECT_EQ(d.direction, -1);
    EXPECT_FLOAT_EQ(d.angleParam, -299.998993f);
    d.Stop();
}

TEST_F(BackdropDriftTest, EasesAfterTheOwnCharacterEveryTwentyTicks) {
    player.root = Vector3(2350 + 20, 1747, 200);  // 20 units from the ground's target
    MapBackdropDrift& d = MapBackdropDrift::Instance();
    d.Start(ground);
    d.Start(ground);  // the second start does nothing
    EXPECT_EQ(framework::EventChannels::Get(scene::names::kSceneChannel)->Entries().size(), 1u);
    scene::test::StepScene(21);
    ASSERT_TRUE(d.tween);
    EXPECT_FLOAT_EQ(d.tween->duration, 1.0f);  // max(20, 50) / 50
    EXPECT_EQ(d.tween->to, Vector3(20, 0, 0));

    // Half way after half a second.
    scene::test::StepScene(15);
    EXPECT_GT(ground->transform()->localPosition().x, 5);
    EXPECT_LT(ground->transform()->localPosition().x, 15);

    // The ease ends (its finished callback): with the character standing,
    // the circling starts where the ground is.
    d.Resume();
    EXPECT_FALSE(d.tween);
    EXPECT_TRUE(d.drifting);
    EXPECT_EQ(d.base, ground->transform()->localPosition());
    const Vector3 base = d.base;
    scene::test::StepScene(4);
    EXPECT_NE(ground->transform()->localPosition(), base);

    // The next watch stops the circling and eases again.
    scene::test::StepScene(5);
    EXPECT_FALSE(d.drifting);
    EXPECT_TRUE(d.tween);
    d.Stop();
    const Vector3 stopped = ground->transform()->localPosition();
    scene::test::StepScene(30);
    EXPECT_EQ(ground->transform()->localPosition(), stopped);
}

TEST_F(BackdropDriftTest, StopWithoutStartDoesNothing) {
    MapBackdropDrift d;
    d.Stop();
    EXPECT_FALSE(MapBackdropDrift::started);
}

}  // namespace
