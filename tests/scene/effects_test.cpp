// Scene effects on the fixed clock: lifetimes counted in scene ticks, the
// pool and its kept lifetime override, attachment and the owner's current
// effect, located points, projectile paths and their hits, ground stops,
// placed effects, and the deferred start before the effect bundle arrives.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../support/AnimationClips.h"
#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/SceneEntity.h"
#include "ui/util/WalkGrid.h"

using engine::Vector2;
using engine::Vector3;
using scene::SceneEffectRegistry;
using scene::SceneEntity;

namespace {

// The smallest entity that counts as an actor; everything else is left to SceneEntity.
class Actor : public SceneEntity {
public:
    bool IsActor() const override { return true; }
};

// Answers every id with the one entity set by the test, and logs the first target id of each hit
// applied. The flag returns decides whether a projectile flies back before it hits.
class FakeEffectHost : public scene::test::EffectHostBase {
public:
    std::shared_ptr<SceneEntity> entity;
    bool returns = false;
    std::vector<int64_t> hits;
    std::shared_ptr<SceneEntity> FindEntity(int64_t) const override { return entity; }
    void ApplyHitEffects(const scene::HitRecord& hit, SceneEntity&) override { hits.push_back(hit.FirstTargetId()); }
    bool ReturnsOnce(const std::string&) const override { return returns; }
};

class EffectsTest : public ::testing::Test {
protected:
    // The template for key 500 is put into the registry by hand, so effects of that key have their
    // instance at once and no bundle is loaded. It goes in after the registry's reset, which would
    // otherwise come too late and leave the tests with a cleared registry.
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        SceneEffectRegistry::Instance().Reset();
        auto tpl = engine::GameObject::Create("template");
        tpl->SetActive(false);
        SceneEffectRegistry::Instance().templates["500"] = tpl;
        owner = MakeEntity<Actor>(Vector2(100, 200));
    }
    // Registry and loader are singletons that outlive the fixture, so they are emptied while the
    // engine is still up.
    void TearDown() override {
        SceneEffectRegistry::Instance().Reset();
        framework::ResourceLoader::Instance().Reset();
        engine::test::Shutdown();
    }

    // Map x and y become the root's x and z, with height 0: (100, 200) stands at (100, 0, 200).
    // The positions expected in the tests below follow this mapping.
    template <class T>
    std::shared_ptr<T> MakeEntity(Vector2 at) {
        auto e = std::make_shared<T>();
        e->position = at;
        e->rootObject = engine::GameObject::Create("root");
        e->rootObject->transform()->SetLocalPosition(Vector3(at.x, 0, at.y));
        return e;
    }
    // Counts the effects waiting in the pool for this kind and key. The key is looked up with
    // find, so asking for an unknown one gives 0 and adds no entry.
    static std::size_t Idle(scene::EffectKind kind, const std::string& key) {
        auto& pool = SceneEffectRegistry::Instance().pools[kind];
        auto it = pool.find(key);
        return it == pool.end() ? 0 : it->second.size();
    }

    FakeEffectHost host;
    // Declared after host, so the slot is released before the host it points to is destroyed.
    engine::ScopedService<scene::IEffectHost> hostSlot{&host};
    std::shared_ptr<Actor> owner;
};

TEST_F(EffectsTest, AttachedEffectRunsItsLifetimeAndKeepsTheOverrideInThePool) {
    auto& registry = SceneEffectRegistry::Instance();
    registry.Play(owner, "500", 10, nullptr, 0);
    // The owner holds a plain pointer. It can still be read after the effect has stopped, because
    // the pool then keeps the effect.
    auto* played = dynamic_cast<scene::AttachedEffect*>(owner->currentEffect);
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->instance->activeSelf());
    // Seen by the first tick, stopped ten ticks later.
    scene::test::StepScene(10);
    EXPECT_EQ(Idle(scene::EffectKind::Attached, "500"), 0u);
    scene::test::StepScene(1);
    EXPECT_EQ(Idle(scene::EffectKind::Attached, "500"), 1u);
    EXPECT_FALSE(played->instance->activeSelf());
    EXPECT_EQ(owner->currentEffect, nullptr);

    // From the pool: the same effect, its override kept.
    auto again = registry.GetAttached("500");
    EXPECT_EQ(again.get(), played);
    EXPECT_EQ(again->lifeTicks, 10);
    again->Play(owner, {}, 2.0f, 1.0f);  // a delay of 1 s adds 30 ticks
    EXPECT_TRUE(again->instance->activeSelf());
    // The scale of 2 passed to Play is not applied to an attached effect: its instance stays at 1.
    EXPECT_EQ(again->instance->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(again->instance->transform()->localPosition(), Vector3(100, 0, 200));
    // The kept 10 ticks plus 30 for the delay make 40, and the first tick only sees the effect. So
    // it still shows after 40 steps and ends on the 41st.
    scene::test::StepScene(40);
    EXPECT_TRUE(again->instance->activeSelf());
    scene::test::StepScene(1);
    EXPECT_FALSE(again->instance->activeSelf());
}

TEST_F(EffectsTest, OwnersCurrentEffectAndDetachedAttachment) {
    auto& registry = SceneEffectRegistry::Instance();
    auto first = registry.GetAttached("500");
    auto second = registry.GetAttached("500");
    first->Play(owner, {}, 1, 0);
    second->Play(owner, {}, 1, 0);
    EXPECT_EQ(owner->currentEffect, second.get());
    // The second effect has taken over as the owner's current one, so stopping the first must not
    // clear the owner's pointer.
    first->Stop();
    EXPECT_EQ(owner->currentEffect, second.get());

    auto anchor = engine::GameObject::Create("anchor");
    // In mode 2 the instance hangs under the anchor passed to Play, and the owner receives a
    // callback that takes it off again. The callback leaves the instance without a parent.
    second->attachMode = 2;
    second->Play(owner, anchor, 1, 0);
    EXPECT_EQ(second->instance->transform()->parent(), anchor->transform());
    ASSERT_TRUE(owner->detachCallback);
    owner->detachCallback();
    EXPECT_EQ(second->instance->transform()->parent(), nullptr);

    // Without a root object the play stops at once.
    auto lost = std::make_shared<Actor>();
    auto third = registry.GetAttached("500");  // the first, from the pool
    EXPECT_EQ(third, first);
    // This actor was made without MakeEntity and so has no root. Play returns the effect to the
    // pool by itself, which gives one idle effect while the second is still out.
    third->Play(lost, {}, 1, 0);
    EXPECT_FALSE(third->instance->activeSelf());
    EXPECT_EQ(Idle(scene::EffectKind::Attached, "500"), 1u);
}

TEST_F(EffectsTest, TargetRootAndLocatedPlacement) {
    auto& registry = SceneEffectRegistry::Instance();
    auto root = registry.GetTargetRoot("500");
    // A lifetime of 5 needs 6 steps, as the first tick only sees the effect. It counts down
    // although nothing is shown, so the effect still gets back to the pool.
    root->lifeTicks = 5;
    root->Play(owner, {}, 1, 0);  // no target: nothing shown, still ends
    EXPECT_FALSE(root->instance->activeSelf());
    scene::test::StepScene(6);
    EXPECT_EQ(Idle(scene::EffectKind::TargetRoot, "500"), 1u);

    auto located = registry.GetLocated("500", 1, scene::PointRecord{30, 40});
    located->Play(owner, Vector2(7, 8), 2, 0);  // a point is no target entity: the record's point
    EXPECT_EQ(located->instance->transform()->localPosition(), Vector3(30, 0, 40));
    EXPECT_EQ(located->instance->transform()->localScale(), Vector3(2, 2, 2));
    auto target = MakeEntity<Actor>(Vector2(5, 6));
    // With a target entity the empty point record does not matter: the effect stands at the
    // entity, (5, 6) on the map.
    auto atTarget = registry.GetLocated("500", 1, {});
    atTarget->Play(owner, target, 1, 0);
    EXPECT_EQ(atTarget->instance->transform()->localPosition(), Vector3(5, 0, 6));

    auto anchored = registry.GetAnchored("500", 1);
    // Mode 1 hangs the effect under the target's root, not the owner's, and here the scale passed
    // to Play is applied.
    anchored->attachMode = 1;
    anchored->Play(owner, target, 1.5f, 0);
    EXPECT_EQ(anchored->instance->transform()->parent(), target->rootObject->transform());
    EXPECT_EQ(anchored->instance->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(EffectsTest, ProjectileFliesCellByCellAndHitsOnArrival) {
    auto target = MakeEntity<Actor>(Vector2(109, 203));
    host.entity = target;
    auto& registry = SceneEffectRegistry::Instance();
    // The step is the whole number of cells flown in one tick. The values fit a division by 30
    // ticks a second: 95 / 30 gives 3, and 29 / 30 further down gives 0.
    auto shot = registry.GetProjectile("500", 95, scene::HitRecord{{77}, "abc", nullptr});
    EXPECT_EQ(shot->step, 3);
    shot->Play(owner, target, 1, 0);
    std::vector<Vector3> path;
    // The position is stored before the loop looks at activeSelf again, so the tick that hides the
    // shot also adds an entry. That is why the end cell appears twice; the bound of 8 stops a shot
    // that never arrives.
    for (int i = 0; i < 8 && shot->instance->activeSelf(); ++i) {
        scene::test::StepScene(1);
        path.push_back(shot->instance->transform()->localPosition());
    }
    // Seen on the first tick; then three cells a tick: 100, 103, 106, 109.
    const std::vector<Vector3> expected{Vector3(100, 0, 200), Vector3(100, 0, 200), Vector3(103, 0, 201),
                                        Vector3(106, 0, 202), Vector3(109, 0, 203), Vector3(109, 0, 203)};
    EXPECT_EQ(path, expected);
    EXPECT_EQ(host.hits, std::vector<int64_t>{77});
    EXPECT_EQ(Idle(scene::EffectKind::Projectile, "500"), 1u);

    // Flying back once: the hit lands when it is back at the owner.
    host.returns = true;
    // The pool hands back the first shot, so the speed of 300 changes nothing, while the new hit
    // record with id 78 is taken over.
    auto boomerang = registry.GetProjectile("500", 300, scene::HitRecord{{78}, "abc", nullptr});
    EXPECT_EQ(boomerang, shot);
    EXPECT_EQ(boomerang->step, 3);  // the first construction's step stays
    boomerang->Play(owner, target, 1, 0);
    // Six ticks were enough for the whole one-way flight above. Now they end at the turn, with no
    // new hit and the shot still showing; five more bring it back to the owner.
    scene::test::StepScene(6);
    EXPECT_EQ(host.hits.size(), 1u);
    EXPECT_TRUE(boomerang->instance->activeSelf());
    scene::test::StepScene(5);
    EXPECT_EQ(host.hits, (std::vector<int64_t>{77, 78}));
    EXPECT_EQ(boomerang->position, Vector2(100, 200));

    // At a point: no flight, the hit at once; no target id: nothing applied.
    host.returns = false;
    auto atPoint = registry.GetProjectile("500", 95, scene::HitRecord{{}, "abc", nullptr});
    host.entity = nullptr;
    // The hit record has no target ids and the host finds no entity, so the count stays at 2, yet
    // the shot still ends and returns to the pool.
    atPoint->Play(owner, Vector2(1, 1), 1, 0);
    scene::test::StepScene(2);
    EXPECT_EQ(host.hits.size(), 2u);
    EXPECT_EQ(Idle(scene::EffectKind::Projectile, "500"), 1u);

    // Too slow to advance (speed 29, step 0): it arrives only when owner and
    // target share the cell.
    host.entity = target;
    // Takes the idle shot out of the pool first. Otherwise the next call would reuse it with its
    // step of 3, and a step of 0 could not be tested.
    auto pooled = registry.GetProjectile("500", 95, scene::HitRecord{{}, "abc", nullptr});
    auto slow = registry.GetProjectile("500", 29, scene::HitRecord{{79}, "abc", nullptr});
    ASSERT_NE(slow, pooled);
    EXPECT_EQ(slow->step, 0);
    // The target stands in the owner's cell, so the line has a single cell, which a step of 0 can
    // finish.
    slow->Play(owner, MakeEntity<Actor>(Vector2(100, 200)), 1, 0);
    scene::test::StepScene(3);
    EXPECT_EQ(host.hits.back(), 79);
}

TEST_F(EffectsTest, GridLineStepperCells) {
    // A stepper without a line has to report nothing to do, so a caller's loop over HasNext ends
    // at once.
    ui::GridLineStepper fresh;
    EXPECT_FALSE(fresh.HasNext());
    EXPECT_EQ(fresh.Count(), 0);
    // Walks a whole line one cell at a time. Both the start and the end cell are part of the
    // result.
    auto cells = [](float x0, float y0, float x1, float y1) {
        ui::GridLineStepper s;
        s.SetLine(x0, y0, x1, y1);
        std::vector<Vector2> out;
        while (s.HasNext()) out.push_back(s.Advance(1));
        return out;
    };
    EXPECT_EQ(cells(0, 0, 3, 1), (std::vector<Vector2>{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(cells(0, 0, 1, 3), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(cells(0, 0, 2, 1), (std::vector<Vector2>{{0, 0}, {1, 1}, {2, 1}}));  // a tie steps the minor axis
    EXPECT_EQ(cells(4, 4, 4, 4), (std::vector<Vector2>{{4, 4}}));
    // Coordinates are cut towards zero, not rounded down: 2.9 becomes 2 and -0.5 becomes 0, where
    // rounding down would give -1.
    EXPECT_EQ(cells(2.9f, -0.5f, 5, 0).front(), Vector2(2, 0));
    // Longer strides stop on the end cell, which the next call returns; a
    // stride of 0 stays put and ends only a line of one cell.
    struct Case {
        int32_t n;
        float x1;
        std::vector<Vector2> cells;
    };
    // With stride 3 on a line to 4 the cells are 0, 3 and then 4, because 6 would overshoot. With
    // stride 5 on a line to 2 the second call is already cut to the end cell.
    for (const Case& c : {Case{3, 4, {{0, 0}, {3, 0}, {4, 0}}}, Case{2, 4, {{0, 0}, {2, 0}, {4, 0}}},
                          Case{5, 2, {{0, 0}, {2, 0}}}, Case{0, 0, {{0, 0}}}}) {
        ui::GridLineStepper s;
        s.SetLine(0, 0, c.x1, 0);
        std::vector<Vector2> out;
        // The guard keeps a failing case from hanging: a stride of 0 on a longer line would never
        // make HasNext false.
        for (int guard = 0; s.HasNext() && guard < 10; ++guard) out.push_back(s.Advance(c.n));
        EXPECT_EQ(out, c.cells) << "stride " << c.n << " to " << c.x1;
        EXPECT_FALSE(s.HasNext());
    }
}

TEST_F(EffectsTest, GroundStopsMatchValueAndKey) {
    auto& registry = SceneEffectRegistry::Instance();
    // The request carries a value, the key as a number and the map point. Both requests share
    // value and key, so only their points tell them apart.
    registry.PlayFromRequest(scene::EffectRequest{1, 500, 10, 20});
    registry.PlayFromRequest(scene::EffectRequest{1, 500, 30, 40});
    ASSERT_EQ(registry.runningGround.size(), 2u);
    EXPECT_EQ(registry.runningGround[0]->instance->transform()->localPosition(), Vector3(10, 0, 20));
    // The key fits but the value 2 does not, so both effects keep running.
    registry.StopGround(2, "500");
    EXPECT_EQ(registry.runningGround.size(), 2u);
    // Keeps the first effect at hand, since the stop takes it off the running list and the test
    // still has to look at its instance.
    const auto first = registry.runningGround[0];
    // One call ends one effect, the earlier of two equal ones, and leaves the other running.
    registry.StopGround(1, "500");
    ASSERT_EQ(registry.runningGround.size(), 1u);
    EXPECT_NE(registry.runningGround[0], first);
    EXPECT_FALSE(first->instance->activeSelf());
    scene::test::StepScene(100);  // no lifetime
    EXPECT_TRUE(registry.runningGround[0]->instance->activeSelf());
}

TEST_F(EffectsTest, PlacedEffectEndsByLifetimeOrNever) {
    auto& registry = SceneEffectRegistry::Instance();
    registry.PlayPlacedFromRequest(scene::EffectRequest{3, 500, 50, 60});
    // The test gives no lifetime of its own, and by step 46 the effect is back in the pool.
    scene::test::StepScene(46);
    EXPECT_EQ(Idle(scene::EffectKind::Placed, "500"), 1u);
    // An idle placed effect whose object was destroyed is not reused.
    const auto pooled = registry.pools[scene::EffectKind::Placed]["500"].front();
    engine::Object::DestroyImmediate(pooled->instance);

    // The call must drop the pooled effect whose object is gone and build a new one. The count of
    // 0 shows that the dead entry was removed as well, not just skipped.
    auto forever = registry.GetPlaced("500", 4);
    EXPECT_NE(forever, pooled);
    EXPECT_EQ(Idle(scene::EffectKind::Placed, "500"), 0u);
    forever->lifeTicks = 0;  // watched: no animation on it, so it never ends
    // A placed effect needs no owner, only a point. Its instance is named after the key.
    forever->Play(nullptr, Vector2(1, 2), 1, 0);
    EXPECT_EQ(forever->instance->name(), "500");
    scene::test::StepScene(200);
    EXPECT_TRUE(forever->instance->activeSelf());
}

// A watched placed effect ends when its own animation has stopped, or when
// the first child named as its key has finished, whatever its own does.
TEST_F(EffectsTest, WatchedPlacedEffectEndsWithItsOwnOrItsFirstChildsAnimation) {
    // The clip loops, so an animation that was started keeps playing through the whole test and
    // cannot end an effect by running out.
    auto clip = support::SecondLongClip("loop", engine::WrapMode::Loop);
    // Automatic play is switched off before the clip is added, so an animation runs only when the
    // case asks for it.
    auto animated = [&](engine::GameObject* go, bool playing) {
        auto animation = go->AddComponent<engine::Animation>();
        animation->SetPlayAutomatically(false);
        animation->AddClip(engine::Handle<engine::AnimationClip>(clip.get()), "loop");
        if (playing) animation->Play("loop");
    };
    struct Case {
        bool own, ownPlaying, child, childPlaying, childNamedAsKey;
        bool ends;
    };
    // The third row shows that the named child decides even while the effect's own animation
    // plays. In the last row the child has another name and is not looked at; with no animation of
    // its own, the effect never ends.
    const Case cases[] = {
        {true, false, false, false, true, true}, {true, true, false, false, true, false},
        {true, true, true, false, true, true},   {false, false, true, false, true, true},
        {false, false, true, true, true, false}, {false, false, true, false, false, false},
    };
    auto& registry = SceneEffectRegistry::Instance();
    // Every case gets a key and template of its own, so no pooled effect from an earlier row, with
    // its animations, can be handed out again.
    int next = 600;
    for (const Case& c : cases) {
        const std::string key = std::to_string(next++);
        SCOPED_TRACE(key);
        auto tpl = engine::GameObject::Create("template");
        tpl->SetActive(false);
        registry.templates[key] = tpl;
        auto effect = registry.GetPlaced(key, 4);
        effect->lifeTicks = 0;
        effect->Play(nullptr, Vector2(1, 2), 1, 0);
        // The animations are added after Play, so the watch has to find them on the instance while
        // the scene ticks.
        if (c.own) animated(effect->instance.get(), c.ownPlaying);
        if (c.child) {
            auto child = engine::GameObject::Create(c.childNamedAsKey ? key : "other");
            child->transform()->SetParent(effect->instance->transform(), false);
            animated(child.get(), c.childPlaying);
        }
        scene::test::StepScene(61);
        EXPECT_EQ(!effect->instance->activeSelf(), c.ends);
    }
}

TEST_F(EffectsTest, EffectsMadeBeforeTheBundleArrivesBothPlay) {
    // This key has no template from the setup, so the effect has to come from the bundle in the
    // sample data, found by data path and platform.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto& registry = SceneEffectRegistry::Instance();
    auto a = registry.GetAnchored(scene::names::kDevEffectKey, 0);
    auto b = registry.GetAnchored(scene::names::kDevEffectKey, 0);
    auto target = MakeEntity<Actor>(Vector2(1, 1));
    // Both effects are played while their instances are still missing. Each must remember its play
    // and get an instance of its own once the bundle is there.
    a->Play(owner, target, 1, 0);
    b->Play(owner, target, 1, 0);
    EXPECT_TRUE(a->playPending);
    scene::test::StepSceneUntil([&] { return a->instance && b->instance; });
    ASSERT_TRUE(a->instance && b->instance);
    EXPECT_NE(a->instance, b->instance);
    EXPECT_TRUE(a->instance->activeSelf());
    EXPECT_TRUE(b->instance->activeSelf());
    // The attach mode was not set, and the effect stands at the owner's place (100, 200), not at
    // the target's (1, 1).
    EXPECT_EQ(a->instance->transform()->localPosition(), Vector3(100, 0, 200));
    // The loaded template stays in the registry. If the key were missing, at would throw and fail
    // the test.
    EXPECT_TRUE(registry.templates.at(scene::names::kDevEffectKey));
}

}  // namespace
