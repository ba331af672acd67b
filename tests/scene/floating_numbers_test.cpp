// Floating numbers: the layout and scale of a number on a scaled host, the
// style by kind and by who caused it, kind 8's sprites and style fallback,
// one tick listener for many numbers and their expiry on the fixed clock.
#include <algorithm>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "scene/SceneNames.h"
#include "scene/effects/FloatingNumbers.h"
#include "tween/RegisterTypes.h"

using engine::Vector3;
using scene::FloatingNumberHolder;

namespace {

class OwnHost : public scene::test::EffectHostBase {
public:
    int64_t OwnCharacterId() const override { return 7; }
    int64_t OwnCharacterFixedId() const override { return 99; }
};

class FloatingNumbersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        tween::RegisterTypes();
        scene::test::ResetSceneState();
        host = engine::GameObject::Create("model");
        host->transform()->SetLocalScale(Vector3(2, 2, 2));
        anchor = engine::GameObject::Create("anchor");
    }
    void TearDown() override { engine::test::Shutdown(); }

    scene::FloatingNumberWidget* Last() { return holder.entries.back().widget.get(); }

    OwnHost own;
    engine::ScopedService<scene::IEffectHost> slot{&own};
    engine::Handle<engine::GameObject> host, anchor;
    FloatingNumberHolder holder;
};

TEST_F(FloatingNumbersTest, LayoutOnAScaledHost) {
    holder.Show(host.get(), anchor->transform(), 3, 2, 120, 0);
    ASSERT_EQ(holder.entries.size(), 1u);
    auto* w = Last();
    EXPECT_EQ(w->transform()->parent(), anchor->transform());
    EXPECT_EQ(w->transform()->localPosition(), Vector3(-150, 0, 0));
    EXPECT_EQ(w->transform()->localScale(), Vector3(0.55f, 0.55f, 0.55f));
    EXPECT_EQ(w->value, -120);
    EXPECT_EQ(w->style, 2);
    EXPECT_EQ(holder.entries.back().ticks, 35);
    // Pop to 1.5 (the pop's targets are not divided), back to 1; drifted to -350 after a second.
    float largest = 0;
    for (int i = 0; i < 15; ++i) {
        scene::test::StepScene(1);
        largest = std::max(largest, w->transform()->localScale().x);
    }
    EXPECT_NEAR(largest, 1.5f, 0.06f);
    EXPECT_NEAR(w->transform()->localScale().x, 1.0f, 1e-2);
    scene::test::StepScene(18);  // 33 ticks: a second has passed, the number still lives
    EXPECT_NEAR(w->transform()->localPosition().x, -350, 1e-2);
}

TEST_F(FloatingNumbersTest, StyleByKindAndCause) {
    struct Case {
        int64_t source;
        int32_t kind;
        int32_t value;
        int64_t owner;
        int32_t style, shown;
    };
    const Case cases[] = {
        {7, 1, 50, 0, 5, -50}, {3, 1, 50, 0, 1, -50}, {3, 3, 50, 0, 3, 0},  {3, 4, 5, 0, 4, -5},
        {7, 6, 5, 0, 6, -5},   {3, 7, 5, 0, 7, -5},   {3, 1, 5, 99, 4, -5},  // the own character's id: kind 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        holder.Show(host.get(), anchor->transform(), c.source, c.kind, c.value, c.owner);
        EXPECT_EQ(Last()->style, c.style);
        EXPECT_EQ(Last()->value, c.shown);
    }
    holder.Show(host.get(), anchor->transform(), 7, 8, 5, 0);
    EXPECT_EQ(Last()->spriteName, scene::names::kNumberSpriteOwnMark);
    EXPECT_EQ(Last()->transform()->localScale(), Vector3(0.55f, 0.55f, 0.55f));
    holder.Show(host.get(), anchor->transform(), 3, 8, 5, 0);
    EXPECT_EQ(Last()->spriteName, scene::names::kNumberSpriteOtherMark);
    EXPECT_EQ(Last()->text, scene::FloatingNumberStyles::Text(0, 0));  // style 8 reads style 0
    EXPECT_EQ(&scene::FloatingNumberStyles::Text(1, 8), &scene::FloatingNumberStyles::Text(1, 0));

    // Kind 5 and unknown kinds show nothing and keep no entry.
    const std::size_t before = holder.entries.size();
    holder.Show(host.get(), anchor->transform(), 3, 5, 5, 0);
    holder.Show(host.get(), anchor->transform(), 3, 9, 5, 0);
    EXPECT_EQ(holder.entries.size(), before);
}

TEST_F(FloatingNumbersTest, OneListenerAndExpiryAfterThirtyFiveTicks) {
    holder.Show(host.get(), anchor->transform(), 3, 1, 10, 0);
    holder.Show(host.get(), anchor->transform(), 3, 1, 20, 0);
    EXPECT_EQ(framework::EventChannels::Get(scene::names::kSceneChannel)->Entries().size(), 1u);
    const auto first = holder.entries[0].widget;
    scene::test::StepScene(35);
    EXPECT_EQ(holder.entries.size(), 2u);
    scene::test::StepScene(1);
    EXPECT_TRUE(holder.entries.empty());
    scene::test::StepScene(1);
    EXPECT_FALSE(first);  // recycled at the end of the frame
    EXPECT_TRUE(framework::EventChannels::Get(scene::names::kSceneChannel)->Entries().empty());

    holder.Show(host.get(), anchor->transform(), 3, 1, 10, 0);
    holder.Clear();
    EXPECT_TRUE(holder.entries.empty());
}

}  // namespace
