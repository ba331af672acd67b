/*
 * Checks the rules by which the component pool keeps spares per component type. A type is first
 * registered with a limit. After that, Put adds live components, Peek shows the oldest without
 * taking it, and Remove takes out a given one. The pool is reached through static calls, so its
 * state outlives a test, and the fixture resets it together with the engine before and after each
 * one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "framework/data/ComponentPool.h"

using framework::ComponentPool;

namespace {

class Pooled : public engine::MonoBehaviour {};
class Other : public engine::MonoBehaviour {};

engine::Handle<Pooled> MakePooled() { return engine::GameObject::Create("p")->AddComponent<Pooled>(); }

class Pool : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ComponentPool::ResetForTests();
    }
    void TearDown() override {
        ComponentPool::ResetForTests();
        engine::test::Reset();
    }
};

TEST_F(Pool, HoldsOneMoreThanItsLimit) {
    ComponentPool::Register<Pooled>(160);
    ComponentPool::Register<Pooled>(3);  // the first limit stays
    // A put is refused only once the count is above the limit: with 160 the put at count 160 still
    // passes and makes 161. Had the later limit of 3 replaced it, the fifth put would fail.
    for (int i = 0; i < 161; ++i) ASSERT_TRUE(ComponentPool::Put(MakePooled())) << i;
    EXPECT_FALSE(ComponentPool::Put(MakePooled()));
    EXPECT_EQ(ComponentPool::Count<Pooled>(), 161);
}

TEST_F(Pool, PeekHandsOutTheOldestUntilItIsRemoved) {
    ComponentPool::Register<Pooled>(10);
    auto a = MakePooled(), b = MakePooled();
    ComponentPool::Put(a);
    ComponentPool::Put(b);
    EXPECT_EQ(ComponentPool::Peek<Pooled>(), a);
    // Peek does not remove, so a caller who takes the component must also call Remove, or the next
    // Peek hands out the same one.
    EXPECT_EQ(ComponentPool::Peek<Pooled>(), a);
    EXPECT_TRUE(ComponentPool::Remove(a));
    EXPECT_FALSE(ComponentPool::Remove(a));
    EXPECT_EQ(ComponentPool::Peek<Pooled>(), b);
    EXPECT_FALSE(ComponentPool::Remove(MakePooled()));
}

TEST_F(Pool, RefusesWhatItCannotKeep) {
    EXPECT_FALSE(ComponentPool::Put(MakePooled()));  // not registered
    // -1 marks a type that was never registered; a registered but empty one counts 0.
    EXPECT_EQ(ComponentPool::Count<Pooled>(), -1);
    EXPECT_EQ(ComponentPool::Peek<Pooled>(), nullptr);
    EXPECT_FALSE(ComponentPool::Remove(MakePooled()));
    ComponentPool::Register<Pooled>(10);
    EXPECT_FALSE(ComponentPool::Put(engine::Handle<Pooled>()));
    auto dead = MakePooled();
    engine::Object::DestroyImmediate(dead->gameObject());
    EXPECT_FALSE(ComponentPool::Put(dead));
    EXPECT_EQ(ComponentPool::Count<Pooled>(), 0);
    EXPECT_EQ(ComponentPool::Count<Other>(), -1);
}

TEST_F(Pool, ADestroyedSpareStaysUntilRemoved) {
    ComponentPool::Register<Pooled>(10);
    auto a = MakePooled();
    ComponentPool::Put(a);
    engine::Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(ComponentPool::Count<Pooled>(), 1);
    // Handed out as it is: destroyed, but still the pool's entry, so the
    // caller can take it out.
    const engine::Handle<Pooled> dead = ComponentPool::Peek<Pooled>();
    EXPECT_EQ(dead, nullptr);
    // A handle to a destroyed object equals null but keeps its instance id, so only the id tells
    // this entry from an empty pool, whose Peek gives id 0.
    EXPECT_EQ(dead.GetInstanceID(), a.GetInstanceID());
    EXPECT_TRUE(ComponentPool::Remove(dead));
    EXPECT_EQ(ComponentPool::Count<Pooled>(), 0);
    EXPECT_EQ(ComponentPool::Peek<Pooled>().GetInstanceID(), 0);  // none
    ComponentPool::Put(MakePooled());
    ComponentPool::Clear<Pooled>();
    EXPECT_EQ(ComponentPool::Count<Pooled>(), 0);
}

}  // namespace
