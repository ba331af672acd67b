// The nearest target agent: the nearest actor with a target test passed and
// a route, the first among equals, none when none qualifies.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/AutoPlaySceneStub.h"
#include "SceneTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/data/EntityData.h"
#include "scene/entity/NearestTargetAgent.h"
#include "ui/util/EntityRegistry.h"

namespace {

using ui::AutoPlayActor;

// The automatic play's view of the scene: a local player and its actors.
using Scene = support::AutoPlaySceneStub;

class NearestTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::EntityRegistry::ResetForTests();
        for (int64_t id : {1, 2, 3, 4}) {
            auto data = std::make_shared<framework::EntityData>();
            data->EntityId = id;
            ui::EntityRegistry::CreateActor(data);
        }
        agent = engine::GameObject::Create("agent")->AddComponent<scene::NearestTargetAgent>();
    }
    void TearDown() override {
        ui::EntityRegistry::ResetForTests();
        engine::test::Shutdown();
    }
    static AutoPlayActor Actor(int64_t id, float x, float y, bool actionable = true, bool reachable = true) {
        AutoPlayActor a;
        a.id = id;
        a.position = engine::Vector2(x, y);
        a.actionable = actionable;
        a.reachable = reachable;
        return a;
    }
    int64_t Nearest() {
        agent->Refresh();
        auto found = agent->FindNearest();
        return found ? found->GetData()->EntityId : 0;
    }
    Scene scene;
    engine::ScopedService<ui::IAutoPlayScene> slot{&scene};
    scene::test::RecordEntityHooks hooks;
    engine::ScopedService<ui::IEntityRegistryHooks> hookSlot{&hooks};
    engine::Handle<scene::NearestTargetAgent> agent;
};

TEST_F(NearestTargetTest, NearestReachableTargetFirstAmongEquals) {
    scene.position = engine::Vector2(100, 100);
    // 1 is nearest but fails the target test, 2 has no route; 3 and 4 are equally far.
    scene.actors = {Actor(1, 101, 100, false), Actor(2, 102, 100, true, false), Actor(3, 110, 100), Actor(4, 90, 100)};
    EXPECT_EQ(Nearest(), 3);
    scene.actors = {Actor(4, 95, 100), Actor(3, 110, 100)};
    EXPECT_EQ(Nearest(), 4);
}

TEST_F(NearestTargetTest, NoneWhenNoActorQualifies) {
    scene.actors = {Actor(1, 1, 1, false), Actor(2, 2, 2, true, false)};
    EXPECT_EQ(Nearest(), 0);
    EXPECT_FALSE(agent->CanAct());
}

TEST_F(NearestTargetTest, NeedsTheOwnCharacterAndARefresh) {
    EXPECT_THROW(agent->FindNearest(), std::logic_error);  // before the first refresh
    scene.hasPlayer = false;
    agent->Refresh();
    EXPECT_THROW(agent->FindNearest(), std::logic_error);
}

}  // namespace
