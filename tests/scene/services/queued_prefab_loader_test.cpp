// The queued prefabs: only the head of the queue loads; the next name
// loads when the show moves on.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Testing.h"
#include "scene/services/QueuedPrefabLoader.h"

using scene::QueuedPrefabLoader;

namespace {

// Counts the loaders made as names enter and leave the queue. Enqueue starts a loader when the
// queue was empty, Next drops the head and starts one for the new head, and LoadEffect starts one
// without touching the queue. Queue and count are static, so they are reset before and after a
// test.
class QueuedPrefabs : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        QueuedPrefabLoader::ResetForTests();
    }
    void TearDown() override {
        QueuedPrefabLoader::ResetForTests();
        engine::test::Shutdown();
    }
};

TEST_F(QueuedPrefabs, OnlyTheFirstOfThreeLoadsAndTheNextFollowsInTurn) {
    QueuedPrefabLoader::Enqueue("a");
    QueuedPrefabLoader::Enqueue("b");
    QueuedPrefabLoader::Enqueue("c");
    EXPECT_EQ(QueuedPrefabLoader::LoadersMade(), 1);
    EXPECT_EQ(QueuedPrefabLoader::Queue().size(), 3u);
    QueuedPrefabLoader::Next();
    EXPECT_EQ(QueuedPrefabLoader::LoadersMade(), 2);
    EXPECT_EQ(QueuedPrefabLoader::Queue().front(), "b");
    QueuedPrefabLoader::Next();
    // c is dropped and no name is left, so no loader is made and the count stays at 3.
    QueuedPrefabLoader::Next();
    EXPECT_TRUE(QueuedPrefabLoader::Queue().empty());
    EXPECT_EQ(QueuedPrefabLoader::LoadersMade(), 3);
    QueuedPrefabLoader::Enqueue("d");
    EXPECT_EQ(QueuedPrefabLoader::LoadersMade(), 4) << "an empty queue loads at once";
}

TEST_F(QueuedPrefabs, AOneShotEffectLoadsAtOnceBesideTheQueue) {
    QueuedPrefabLoader::Enqueue("a");
    QueuedPrefabLoader::Enqueue("b");
    auto effect = std::make_shared<QueuedPrefabLoader>();
    effect->offset = 0;
    effect->LoadEffect("fx");
    // One loader for a and one for fx; b still waits and has none.
    EXPECT_EQ(QueuedPrefabLoader::LoadersMade(), 2) << "the effect does not wait behind a and b";
    EXPECT_EQ(effect->name, "fx");
    ASSERT_EQ(QueuedPrefabLoader::Queue().size(), 2u);
    EXPECT_EQ(QueuedPrefabLoader::Queue().front(), "a") << "the queue is left as it was";
}

}  // namespace
