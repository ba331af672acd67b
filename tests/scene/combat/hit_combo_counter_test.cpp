// The hit combo counter on the shared channel's ticks: the count, the pop,
// the full and draining phases, the wrap at 10000, the pause, and the
// main-screen anchor it stands under.
#include <vector>

#include <gtest/gtest.h>

#include "../SceneTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "scene/combat/HitComboCounter.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/widgets/SpriteNumber.h"
#include "uikit/UIAtlasSprite.h"

using scene::HitComboCounter;

namespace {

class HitCombo : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::EventChannels::ClearAll();
        HitComboCounter::ResetInstance();
    }
    void TearDown() override {
        HitComboCounter::ResetInstance();
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    static void Ticks(int n) { scene::test::StepWithChannels(n); }
    static HitComboCounter& Counter() { return HitComboCounter::Instance(); }
};

TEST_F(HitCombo, AHitShowsAndPopsTheCountAndAnIdleBarHidesIt) {
    EXPECT_FALSE(Counter().Root()->activeSelf());
    Counter().CountHit();
    EXPECT_EQ(Counter().Count(), 1);
    EXPECT_TRUE(Counter().Root()->activeSelf());
    EXPECT_EQ(Counter().Number()->transform()->localScale(), engine::Vector3(4, 4, 4));
    Counter().Number()->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    Counter().CountHit();  // the same instant: no new pop
    EXPECT_EQ(Counter().Number()->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(Counter().Count(), 2);
    Ticks(30);
    EXPECT_GT(Counter().Ticks(), 15);
    EXPECT_LT(Counter().Bar()->GetFillAmount(), 1.0f);
    Ticks(60);
    EXPECT_EQ(Counter().Count(), 0);
    EXPECT_FALSE(Counter().Root()->activeSelf());
    Counter().CountHit();
    EXPECT_EQ(Counter().Count(), 1);
}

TEST_F(HitCombo, ThePopSettlesAtItsRestingScaleWithinAFewFrames) {
    // The big digit of a fresh hit lasts only while the 0.05 s tween runs:
    // three frames of 1/30 s later the count stands at its resting size.
    Counter().CountHit();
    ASSERT_EQ(Counter().Number()->transform()->localScale(), engine::Vector3(4, 4, 4));
    Ticks(3);
    EXPECT_EQ(Counter().Number()->transform()->localScale(), engine::Vector3(1.4f, 1.4f, 1.4f));
    Ticks(10);
    EXPECT_EQ(Counter().Number()->transform()->localScale(), engine::Vector3(1.4f, 1.4f, 1.4f));
}

TEST_F(HitCombo, AHitWhileDrainingRefillsTheBarAndTheCountWrapsAt10000) {
    for (int i = 0; i < 9999; ++i) Counter().CountHit();
    EXPECT_EQ(Counter().Count(), 9999);
    Ticks(20);
    Counter().CountHit();
    EXPECT_EQ(Counter().Count(), 1);
    EXPECT_EQ(Counter().Ticks(), 0);
    EXPECT_FLOAT_EQ(Counter().Bar()->GetFillAmount(), 1.0f);
}

TEST_F(HitCombo, PausingStopsTheDrainWhereItIs) {
    Counter().CountHit();
    Counter().SetPaused(true);
    Ticks(25);
    const float frozen = Counter().Bar()->GetFillAmount();
    const int ticks = Counter().Ticks();
    Ticks(100);
    EXPECT_EQ(Counter().Ticks(), ticks) << "the listener is off once the drain phase began";
    EXPECT_FLOAT_EQ(Counter().Bar()->GetFillAmount(), frozen);
    EXPECT_EQ(Counter().Count(), 1);
    Counter().SetPaused(false);
    Ticks(100);
    EXPECT_EQ(Counter().Count(), 0);
}

}  // namespace

TEST_F(HitCombo, TheCounterStandsUnderTheMainScreensTopCentreAnchor) {
    // The main scene places its six anchors before the first hit; the
    // counter is made under the third, the top centre one.
    std::vector<engine::Handle<engine::GameObject>> anchors;
    for (const char* name : {"tl", "tr", "tc", "bl", "br", "bc"}) anchors.push_back(engine::GameObject::Create(name));
    ui::HudScreenAnchors::Place(anchors[0].get(), anchors[1].get(), anchors[2].get(), anchors[3].get(),
                                anchors[4].get(), anchors[5].get());
    ASSERT_TRUE(Counter().Root()->transform()->parent());
    EXPECT_EQ(Counter().Root()->transform()->parent()->gameObject(), anchors[2].get());
    ui::HudScreenAnchors::Reset();
}
