// An actor on a model of the development data: the model's animator follows
// the actor's states, the clips' events reach the actor (the end of the fall
// completes its death), and the root carries the body collider a tap's ray
// hits.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/render/Animator.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg1022.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/EntityNames.h"
#include "scene/map/MapBounds.h"
#include "ui/widgets/ModelAnimator.h"

namespace {

using scene::ActorEntity;

// The selection and the next target as the actor asks for them.
class ActorModelRules : public scene::IActorRules {
public:
    int64_t selected = 0;
    int nextTargets = 0;
    int64_t SelectedTargetId() const override { return selected; }
    void SetSelectedTargetId(int64_t id) override { selected = id; }
    void ShowNextTarget() override { ++nextTargets; }
};

class ActorModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        scene::ActorAnimationEvents::RegisterTypes();
        scene::MapBounds::mapRect = engine::Rect(0, 0, 2000, 2000);
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 7;
        own->MapId = 1001;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void TearDown() override {
        actor.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }

    // A monster on the development wolf's model, loaded.
    void LoadWolf() {
        actor = std::make_shared<ActorEntity>();
        record = std::make_shared<scene::ActorData>();
        record->EntityId = 30002;
        record->Kind = framework::EntityKind::Kind261;
        record->ModelName = "npc_wolf";
        record->hp = 1000;
        record->speed = 1.5;
        actor->SetEntityData(record);
        actor->Load();
        ASSERT_TRUE(scene::test::StepSceneUntil([&] { return actor->modelReady; }));
    }
    bool InState(const char* name) const {
        engine::Animator* animator = actor->GetModelHolder()->GetAnimator();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(name);
    }

    ActorModelRules rules;
    engine::ScopedService<scene::IActorRules> installed{&rules};
    std::shared_ptr<ActorEntity> actor;
    std::shared_ptr<scene::ActorData> record;
};

TEST_F(ActorModelTest, TheModelWalksAndIdlesWithTheActor) {
    LoadWolf();
    ASSERT_TRUE(actor->GetModelHolder());
    ASSERT_TRUE(actor->GetModelHolder()->GetAnimator()) << "the development model brings its animator";
    EXPECT_TRUE(InState("idle"));
    actor->FollowPath({engine::Vector2(400, 0)});
    engine::test::Step(2);
    EXPECT_TRUE(InState("run"));
    actor->Stop();
    engine::test::Step(2);
    EXPECT_TRUE(InState("idle"));
}

// The monster dies of a hit, lies down once its action is over, and the end
// of its fall drops it as the selected target: the HUD hides its frame and
// the next target is looked for, once.
TEST_F(ActorModelTest, TheEndOfTheFallCompletesTheDeathOfTheSelectedTarget) {
    LoadWolf();
    rules.selected = 30002;
    support::NotificationRecorder log({scene::entity_names::kTargetDied});
    auto change = std::make_unique<net::Msg1022>();
    change->changeKind = 1;
    change->value = -1000;
    change->newValue = 0;
    actor->ApplyAttributeChange(*change);
    ASSERT_TRUE(actor->IsDead());
    actor->OnActionFinished(0, 0);
    engine::test::Step(2);
    EXPECT_TRUE(InState("dead"));
    EXPECT_TRUE(log.entries.empty()) << "not before the fall ends";
    std::vector<std::string> faults;
    const int listener = engine::Debug::AddListener([&](std::string_view m, std::string_view, engine::LogType type) {
        if (type == engine::LogType::Exception) faults.emplace_back(m);
    });
    engine::test::StepFor(0.6);
    engine::Transform* body = actor->GetGameObject()->transform()->Find("body");
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->localEulerAngles().x, 280, 0.5f) << "the body lies down";
    EXPECT_EQ(log.Names(), std::vector<std::string>{scene::entity_names::kTargetDied});
    EXPECT_EQ(rules.selected, 0);
    EXPECT_EQ(rules.nextTargets, 1);
    EXPECT_TRUE(actor->GetRootObject()->activeSelf()) << "death style 1 stays";
    // The fall's event reached a receiver without a callback: nothing to
    // call, no error. With a callback the event calls it.
    EXPECT_TRUE(faults.empty()) << faults.front();
    auto events = actor->GetGameObject()->GetComponent<scene::ActorAnimationEvents>();
    ASSERT_TRUE(events);
    int called = 0;
    events->callback = [&] { ++called; };
    actor->GetGameObject()->SendMessage("OnEvent3");
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(faults.empty());
    engine::Debug::RemoveListener(listener);
}

TEST_F(ActorModelTest, TheRootCarriesTheBodyColliderATapHits) {
    LoadWolf();
    ASSERT_TRUE(actor->collider);
    EXPECT_EQ(actor->GetRootObject()->GetComponent<engine::BoxCollider>(), actor->collider);
    // No entry in the collider table: 80 x 180 x 80 map units, centred 90 up.
    EXPECT_EQ(actor->collider->center(), engine::Vector3(0, 90, 0));
    EXPECT_EQ(actor->collider->size(), engine::Vector3(80, 180, 80));
    // Death turns it off; the server's revival (a health record of hit
    // kind 7) on again, with the actor standing.
    actor->Die();
    EXPECT_FALSE(actor->collider->enabled());
    net::Msg1022 revival;
    revival.changeKind = 1;
    revival.newValue = 500;
    revival.hitKind = 7;
    actor->ApplyAttributeChange(revival);
    EXPECT_FALSE(actor->IsDead());
    EXPECT_TRUE(actor->collider->enabled());
}

}  // namespace
