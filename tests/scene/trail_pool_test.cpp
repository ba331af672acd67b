// The shared trail registry: a template per trail id, the pool's master and
// taken objects, the clearing of an unknown id; a player parks its trail
// copies in the pool of the id they were made for.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/data/EntityData.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "scene/player/PlayerNames.h"
#include "scene/player/TrailPool.h"

namespace {

using engine::GameObject;
using scene::TrailPool;

class TrailPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        TrailPool::Instance().Clear();
    }
    void TearDown() override {
        TrailPool::Instance().Clear();
        engine::test::Shutdown();
    }
    TrailPool& pool = TrailPool::Instance();
};

TEST_F(TrailPoolTest, TemplatesAndPools) {
    EXPECT_TRUE(pool.IsMissing(5));
    EXPECT_FALSE(pool.Take(5, false));
    EXPECT_FALSE(pool.Take(5, true)) << "no pool";
    auto shape = GameObject::Create("trail_a");
    pool.SetTemplate(5, shape);
    EXPECT_FALSE(pool.IsMissing(5));
    auto clone = pool.Take(5, false);
    ASSERT_TRUE(clone);
    EXPECT_NE(clone, shape) << "a clone of the template";

    // One pooled object stays as the master: each take is a clone of it.
    auto master = GameObject::Create("trail_copy");
    pool.Return(5, master);
    auto first = pool.Take(5, true);
    ASSERT_TRUE(first);
    EXPECT_NE(first, master);
    EXPECT_EQ(pool.PoolSize(5), 1u);
    // With two or more, the second leaves the pool itself.
    auto parked = GameObject::Create("parked");
    pool.Return(5, parked);
    EXPECT_EQ(pool.Take(5, true), parked);
    EXPECT_EQ(pool.PoolSize(5), 1u);

    // An unknown id drops every template and pool, their objects with them.
    EXPECT_TRUE(pool.IsMissing(6));
    engine::test::Step(1);
    EXPECT_FALSE(shape) << "destroyed";
    EXPECT_FALSE(master);
    EXPECT_TRUE(pool.IsMissing(5));
    EXPECT_EQ(pool.PoolSize(5), 0u);
}

TEST_F(TrailPoolTest, APlayerParksItsCopiesInThePoolOfTheirId) {
    auto record = std::make_shared<framework::PlayerData>();
    record->EntityId = 41;
    scene::LookOf(*record).trailId = 5;
    auto player = std::make_shared<scene::PlayerEntity>();
    player->SetEntityData(record);
    player->lastTrailId = 5;
    for (int i = 0; i < 2; ++i) player->trailCopies.push_back(GameObject::Create("copy"));
    auto kept = player->trailCopies;
    player->ReturnTrailCopies();
    EXPECT_TRUE(player->trailCopies.empty());
    EXPECT_EQ(pool.PoolSize(5), 2u);
    for (const auto& copy : kept) {
        ASSERT_TRUE(copy) << "parked, not destroyed";
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent()->gameObject()->name(), scene::player_names::kPoolHolder);
    }
    player->Destroy();
}

}  // namespace
