// The actor's call into the slow motion: a hit by the own character on an
// actor slows the game and shows the effect at that actor, through the
// installed slow motion; anything but an actor changes nothing, and normal
// speed comes back even when the effect never shows.
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "features/module47/SlowMotionEffect.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneServices.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/BasicSceneEntity.h"
#include "ui/util/EntityRegistry.h"

using namespace features;

namespace {

class Module47ActorSlowMotion : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::ClearAll();
        ui::EntityRegistry::Clear();
        SlowMotionEffect::ResetForTests();
        engine::Time::SetTimeScale(1);
        engine::Time::SetFixedDeltaTime(SlowMotionEffect::kStepFactor);
        auto actor = std::make_shared<scene::ActorEntity>();
        auto data = std::make_shared<scene::ActorData>();
        data->EntityId = kActorId;
        actor->SetEntityData(data);
        ui::EntityRegistry::Add(actor);
        auto scenery = std::make_shared<scene::BasicSceneEntity>();
        auto record = std::make_shared<scene::BasicEntityData>();
        record->EntityId = kSceneryId;
        scenery->SetEntityData(record);
        ui::EntityRegistry::Add(scenery);
    }
    void TearDown() override {
        ui::EntityRegistry::Clear();
        framework::EventChannels::ClearAll();
        SlowMotionEffect::ResetForTests();
        engine::Time::SetTimeScale(1);
        engine::Time::SetFixedDeltaTime(SlowMotionEffect::kStepFactor);
        engine::test::Shutdown();
    }
    void Frame(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::test::Step();
            framework::EventChannels::TickAll();
        }
    }
    static constexpr int64_t kActorId = 42, kSceneryId = 43, kUnknownId = 44;
    SlowMotionService service;
    engine::ScopedService<scene::ISlowMotion> slot{&service};
};

}  // namespace

TEST_F(Module47ActorSlowMotion, OnlyAnActorTargetSlowsTheGame) {
    struct Case {
        int64_t id;
        bool slows;
    };
    for (const Case& c : {Case{kSceneryId, false}, Case{kUnknownId, false}, Case{kActorId, true}}) {
        scene::ActorEntity::StartSlowMotionOn(c.id);
        EXPECT_EQ(engine::Time::timeScale() < 1.0f, c.slows) << c.id;
        EXPECT_EQ(bool(ui::EntityRegistry::Get(SlowMotionEffect::kEntityId)), c.slows) << c.id;
        EXPECT_EQ(SlowMotionEffect::PendingRestore(), c.slows) << c.id;
    }
    // The effect's own scale follows the actor scale; the fixed step slows with it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), SlowMotionEffect::kSlowScale);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), SlowMotionEffect::kSlowScale * SlowMotionEffect::kStepFactor);
}

TEST_F(Module47ActorSlowMotion, NormalSpeedComesBackWhenTheEffectFailsOrNeverArrives) {
    for (bool fails : {true, false}) {
        scene::ActorEntity::StartSlowMotionOn(kActorId);
        ASSERT_LT(engine::Time::timeScale(), 1.0f);
        auto effect = std::dynamic_pointer_cast<SlowMotionEffect>(ui::EntityRegistry::Get(SlowMotionEffect::kEntityId));
        ASSERT_TRUE(effect);
        if (fails) {
            framework::LoadRequest failed(framework::LoadKind::Bundle, "fx/slow", 2);
            effect->OnModelLoadStatus(failed);
        }
        Frame(SlowMotionEffect::kLateRestoreTicks + 1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << fails;
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), SlowMotionEffect::kStepFactor) << fails;
        EXPECT_FALSE(SlowMotionEffect::PendingRestore()) << fails;
        ui::EntityRegistry::Remove(SlowMotionEffect::kEntityId);
    }
}

// An actor the server placed at the int32 ends (2^31 once a float, past the
// range): the effect stands at the range's ends.
TEST_F(Module47ActorSlowMotion, AnActorAtTheInt32EndsSlowsTheGameWithTheEffectAtTheRangesEnds) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(ui::EntityRegistry::Get(kActorId));
    ASSERT_TRUE(actor);
    actor->SetMapPosition(float(kMax), float(kMin));
    scene::ActorEntity::StartSlowMotionOn(kActorId);
    auto effect = ui::EntityRegistry::Get(SlowMotionEffect::kEntityId);
    ASSERT_TRUE(effect);
    ASSERT_TRUE(effect->GetData());
    EXPECT_EQ(std::make_pair(effect->GetData()->MapX, effect->GetData()->MapY), std::make_pair(kMax, kMin));
}
