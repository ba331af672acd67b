// The nearest target agent: the nearest actor of the registry's collection
// with the target test passed and a route asked for at the search, the
// first among equals, none when none qualifies; the own character as it
// stands at the search.
#include <memory>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/data/DataManager.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/NearestTargetAgent.h"
#include "scene/main/MainSceneHost.h"
#include "ui/util/EntityRegistry.h"

namespace {

// The path navigator: a route to the listed actors only; it counts the asks.
class Navigator : public scene::ITargetingHost {
public:
    std::set<int64_t> reachable;
    mutable int asked = 0;
    bool Navigate(const scene::ActorEntity& actor) override {
        ++asked;
        return reachable.count(actor.GetData()->EntityId) > 0;
    }
};

class NearestTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::EntityRegistry::ResetForTests();
        own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 7;
        own->MapX = 100;
        own->MapY = 100;
        framework::DataManager::Instance().LocalPlayer = own;
        agent = engine::GameObject::Create("agent")->AddComponent<scene::NearestTargetAgent>();
    }
    void TearDown() override {
        scene::LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    std::shared_ptr<scene::ActorEntity> Actor(int64_t id, float x, float y, bool reachable = true,
                                              bool targetable = true) {
        auto actor = std::make_shared<scene::ActorEntity>();
        auto record = std::make_shared<scene::ActorData>();
        record->EntityId = id;
        record->MapX = int32_t(x);
        record->MapY = int32_t(y);
        record->untargetable = !targetable;
        actor->SetEntityData(record);
        actor->position = engine::Vector2(x, y);
        ui::EntityRegistry::Add(actor);
        if (reachable) navigator.reachable.insert(id);
        return actor;
    }
    int64_t Nearest() {
        auto found = agent->FindNearest();
        return found ? found->GetData()->EntityId : 0;
    }

    Navigator navigator;
    engine::ScopedService<scene::ITargetingHost> slot{&navigator};
    std::shared_ptr<framework::LocalPlayerData> own;
    engine::Handle<scene::NearestTargetAgent> agent;
};

TEST_F(NearestTargetTest, NearestTargetableActorWithARouteAtTheSearch) {
    scene::LocalPlayer& player = scene::LocalPlayer::Spawn(own);
    player.position = engine::Vector2(100, 100);
    agent->Refresh();
    EXPECT_EQ(agent->entities, &ui::EntityRegistry::All());
    EXPECT_EQ(agent->entityIndex, &ui::EntityRegistry::Table());
    // 1 is nearest but fails the target test, 2 has no route.
    Actor(1, 101, 100, true, false);
    Actor(2, 102, 100, false);
    auto far = Actor(3, 130, 100);
    EXPECT_EQ(Nearest(), 3) << "actors registered after the refresh are seen";
    // The route and the place are asked for at the search, not at the refresh.
    navigator.reachable.insert(2);
    EXPECT_EQ(Nearest(), 2);
    far->position = engine::Vector2(100, 101);
    EXPECT_EQ(Nearest(), 3);
    player.position = engine::Vector2(102, 99);
    EXPECT_EQ(Nearest(), 2);
}

TEST_F(NearestTargetTest, TwoAtEqualDistanceGiveTheFirstInCollectionOrder) {
    scene::LocalPlayer::Spawn(own).position = engine::Vector2(100, 100);
    Actor(3, 110, 100);
    Actor(4, 90, 100);
    agent->Refresh();
    int64_t first = 0;
    for (const auto& [key, entry] : *agent->entities)
        if (first == 0 && entry->GetData()->EntityId != 7) first = entry->GetData()->EntityId;
    EXPECT_EQ(Nearest(), first);
}

TEST_F(NearestTargetTest, NoneWithoutAQualifyingActorAndErrorsWithoutPlayerOrRefresh) {
    EXPECT_THROW(agent->FindNearest(), std::logic_error) << "no own character";
    scene::LocalPlayer::Spawn(own);
    EXPECT_THROW(agent->FindNearest(), std::logic_error) << "before the first refresh";
    Actor(1, 1, 1, false);
    agent->Refresh();
    EXPECT_EQ(Nearest(), 0);
    EXPECT_FALSE(agent->CanAct());
}

}  // namespace
