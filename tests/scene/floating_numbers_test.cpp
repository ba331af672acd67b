// Floating numbers: the layout and scale of a number on a scaled host, the
// style by kind and by who caused it, kind 8's sprites and style fallback,
// one tick listener for many numbers and their expiry on the fixed clock.
#include <algorithm>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/ComponentPool.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/effects/FloatingNumbers.h"
#include "tween/RegisterTypes.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/GameSprite.h"

using engine::Vector3;
using scene::FloatingNumberHolder;

namespace {

class OwnHost : public scene::test::EffectHostBase {
public:
    int64_t OwnCharacterId() const override { return 7; }
    int64_t OwnCharacterFixedId() const override { return 99; }
};

struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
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
    void TearDown() override {
        framework::ComponentPool::ResetForTests();
        framework::ResourceLoader::Instance().Reset();
        engine::test::Shutdown();
    }

    scene::FloatingNumberWidget* Last() { return holder.entries.back().widget.get(); }

    OwnHost own;
    engine::ScopedService<scene::IEffectHost> slot{&own};
    SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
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

// The sprite each number shows comes from the development number atlas:
// the miss has no digits at all, the mark of kind 8 neither.
TEST_F(FloatingNumbersTest, NumbersShowTheirStyleSpriteFromTheNumberAtlas) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    struct Case {
        int64_t source;
        int32_t kind, value;
        const char* sprite;
        std::string text;
    };
    const Case cases[] = {
        {3, 3, 50, scene::names::kNumberSpriteMiss, ""},
        {7, 8, 0, scene::names::kNumberSpriteOwnMark, ""},
        {3, 2, 120, scene::names::kNumberSpriteDown, "+-120"},
        {3, 4, -30, scene::names::kNumberSpriteCrit, "!30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        holder.Show(host.get(), anchor->transform(), c.source, c.kind, c.value, 0);
        auto* widget = Last();
        EXPECT_EQ(widget->text, c.text);
        engine::Handle<ui::GameSprite> sprite = widget->GetComponentInChildren<ui::GameSprite>();
        ASSERT_TRUE(sprite);
        scene::test::StepSceneUntil([&] { return !sprite || sprite->GetAtlas() != nullptr; }, 30);
        ASSERT_TRUE(sprite) << "the number went before its atlas arrived";
        EXPECT_TRUE(sprite->IsValid()) << sprite->GetSpritePath();
        EXPECT_EQ(sprite->GetSpriteName(), c.sprite);
    }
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

// With the widgets' pool, an expired number goes back to it and the next
// number shows on the same widget, set up anew.
TEST_F(FloatingNumbersTest, ExpiredNumbersAreRecycledAndReused) {
    scene::FloatingNumberWidget::RegisterTypes();
    holder.Show(host.get(), anchor->transform(), 3, 1, 10, 0);
    const auto first = holder.entries[0].widget;
    scene::test::StepScene(37);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr);
    holder.Show(host.get(), anchor->transform(), 3, 3, 0, 0);
    EXPECT_EQ(Last(), first.get());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), anchor->transform());
    EXPECT_EQ(first->style, 3);
    EXPECT_EQ(first->spriteName, scene::names::kNumberSpriteMiss);
}

// A spare whose object was destroyed while pooled (a scene unload) is
// dropped from the pool; the number shows on the next live spare.
TEST_F(FloatingNumbersTest, ADestroyedSpareIsDroppedAndTheNextOneUsed) {
    scene::FloatingNumberWidget::RegisterTypes();
    holder.Show(host.get(), anchor->transform(), 3, 1, 10, 0);
    holder.Show(host.get(), anchor->transform(), 3, 1, 20, 0);
    const auto a = holder.entries[0].widget;
    const auto b = holder.entries[1].widget;
    scene::test::StepScene(37);
    ASSERT_EQ(framework::ComponentPool::Count<scene::FloatingNumberWidget>(), 2);
    // The spare at the front of the pool goes with its object.
    const auto front = framework::ComponentPool::Peek<scene::FloatingNumberWidget>();
    const auto next = front == a ? b : a;
    engine::Object::DestroyImmediate(front->gameObject());
    holder.Show(host.get(), anchor->transform(), 3, 1, 30, 0);
    EXPECT_EQ(Last(), next.get());
    EXPECT_EQ(framework::ComponentPool::Count<scene::FloatingNumberWidget>(), 0);
    // With only a destroyed spare left, a new widget is made.
    scene::test::StepScene(37);
    ASSERT_EQ(framework::ComponentPool::Count<scene::FloatingNumberWidget>(), 1);
    engine::Object::DestroyImmediate(next->gameObject());
    holder.Show(host.get(), anchor->transform(), 3, 1, 40, 0);
    EXPECT_TRUE(Last() != nullptr);
    EXPECT_EQ(framework::ComponentPool::Count<scene::FloatingNumberWidget>(), 0);
}

}  // namespace
