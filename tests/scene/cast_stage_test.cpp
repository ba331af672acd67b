// The scene's side of a server cast: the actor starts the cast (turned to
// its point, its animation with the combo step), a waiting cast plays when
// the current action ends, a hit flashes the struck actor, and a player's
// cast effect keys (the basic attacks' combo step and body class, the
// settings' hide switches).
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PlayerTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/SkillRecords.h"
#include "scene/effects/SceneEffect.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/ActorEntity.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/player/PlayerEntity.h"
#include "ui/util/EntityRegistry.h"

namespace {

using scene::SkillRequest;

// Fills just the skill, combo step, point and animation; the caster and targets stay at their
// defaults, so the acting entity is the one a test names in its call.
std::shared_ptr<SkillRequest> Cast(int32_t skill, int32_t step, engine::Vector2 point, int32_t animation) {
    auto cast = std::make_shared<SkillRequest>();
    cast->skillId = skill;
    cast->comboStep = step;
    cast->point = point;
    cast->animationId = animation;
    return cast;
}

// The hide switches of the settings, the rest of the stage as the scene's.
struct HidingStage : scene::ICastStage {
    // Both switches start off, so effects play until a test turns one on.
    bool own = false;
    bool others = false;
    bool HideOwnEffects() const override { return own; }
    bool HideOthersEffects() const override { return others; }
};

// The basic attacks of the four body classes.
struct BasicAttacks : framework::IRouteLookup {
    // The first entry belongs to body class 1 and the second to body class 2. 300000002 is not in
    // the table, so the class 3 case below counts as a non-basic skill.
    std::array<int32_t, 4> ClassTable() const override { return {100000001, 200000001, 300000001, 400000001}; }
};

// Runs a real SceneCastStage against one registered actor, entity 61 at (100, 100). The stage
// calls take an id and not a pointer, so an entity has to be in the registry before a call can
// reach it.
class CastStage : public ::testing::Test {
protected:
    // The registries are singletons that outlive a test, so they are emptied before the new actor
    // is built.
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        ui::EntityRegistry::ResetForTests();
        scene::SceneEffectRegistry::Instance().Reset();
        actor = std::make_shared<scene::ActorEntity>();
        auto record = std::make_shared<scene::ActorData>();
        record->EntityId = 61;
        // The hit test relies on this kind: an actor of Kind261 flashes when struck, one of
        // Kind257 does not.
        record->Kind = framework::EntityKind::Kind261;
        record->MapX = 100;
        record->MapY = 100;
        actor->SetEntityData(record);
        actor->rootObject = engine::GameObject::Create("root");
        actor->modelObject = engine::GameObject::Create("model");
        // Registered after its record is set, because the record carries the id 61 that the tests
        // pass to the stage.
        ui::EntityRegistry::Add(actor);
    }
    // The registries are emptied before the engine shuts down, since they refer to entities and
    // templates built on engine objects.
    void TearDown() override {
        ui::EntityRegistry::ResetForTests();
        scene::SceneEffectRegistry::Instance().Reset();
        engine::test::Shutdown();
    }
    // A template for the key, so that its effect has an instance.
    static void Template(const std::string& key) {
        auto tpl = engine::GameObject::Create("template");
        tpl->SetActive(false);
        // The entry stays until the registry is reset, so a template made for one case is still
        // there for the later ones in the same test.
        scene::SceneEffectRegistry::Instance().templates[key] = tpl;
    }

    BasicAttacks classes;
    // Declared after the object it points to: members are destroyed in reverse order, so the slot
    // is released while the table still exists.
    engine::ScopedService<framework::IRouteLookup> classSlot{&classes};
    scene::SceneCastStage stage;
    std::shared_ptr<scene::ActorEntity> actor;
};

// One actor goes through a running cast, a replaced waiting cast, the idle state and then the
// hits. Each block starts from the state the block before it left, so the order matters.
TEST_F(CastStage, TheActorStartsTheCastAndTheWaitingOneAfterIt) {
    auto first = Cast(300000002, 2, engine::Vector2(100, 300), 5);
    stage.PlayCast(61, first);
    EXPECT_EQ(actor->animState, 5);
    EXPECT_EQ(actor->Values().currentCast, first);
    ASSERT_TRUE(actor->Values().currentAction);
    EXPECT_EQ(actor->Values().currentAction->actionId, 300000002);
    const int32_t facing = actor->GetDirection();
    // The point lies straight along y from the actor, (100, 100) to (100, 300). The expected angle
    // comes from SceneMath, so the check does not depend on how angles are counted.
    EXPECT_EQ(facing, framework::SceneMath::DirectionAngle(100, 100, 100, 300));

    auto second = Cast(300000003, 1, engine::Vector2(100, 100), 6);
    auto third = Cast(300000004, 1, engine::Vector2(100, 100), 7);
    stage.SetWaitingCast(61, second);
    // The first cast is still running here, so neither call starts anything; the third takes the
    // place of the second, which is never played.
    stage.SetWaitingCast(61, third);
    EXPECT_EQ(actor->waitingCast, third) << "a new waiting cast replaces the one before";
    actor->OnActionEnd();
    EXPECT_EQ(actor->Values().currentCast, third);
    EXPECT_EQ(actor->animState, 7);
    EXPECT_EQ(actor->GetDirection(), facing) << "a cast at the actor's own point does not turn it";
    EXPECT_FALSE(actor->waitingCast);
    // With nothing waiting, the end of an action clears the current cast and sets the animation
    // state back to 0. Had the second cast been queued behind the third, it would show up here.
    actor->OnActionEnd();
    EXPECT_FALSE(actor->Values().currentCast);
    EXPECT_EQ(actor->animState, 0);

    stage.Hit(61, third);
    EXPECT_GT(actor->flashTicks, 0) << "a hit flashes the struck monster";
    EXPECT_EQ(actor->lastHit, third);
    // The tick count and the saved shaders are cleared together, so the next hit starts from an
    // actor that is not flashing and a positive count can come from that hit alone.
    actor->flashTicks = 0;
    actor->savedShaders.reset();  // the flash over
    actor->SetDead(true);
    stage.Hit(61, third);
    EXPECT_GT(actor->flashTicks, 0) << "also a dead one, before its death reaction";
    actor->flashTicks = 0;
    actor->savedShaders.reset();
    // The actor is still dead at this point, but a dead one flashed just above, so the changed
    // kind is what stops the reaction.
    actor->data->Kind = framework::EntityKind::Kind257;
    stage.Hit(61, third);
    EXPECT_EQ(actor->flashTicks, 0) << "only monsters react";
    stage.PlayCast(99, first);  // no such entity: nothing
}

// What the cast presentation reads of a target: its variant is its record's
// variant flag, its key the configuration key its row came with.
TEST_F(CastStage, AnActorsVariantIsItsRecordsVariantFlag) {
    actor->data->ConfigKey = "201009999";
    auto seen = stage.Actor(61);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->variant, 0);
    EXPECT_EQ(seen->keyText, "201009999");
    // The flag is read at each Actor call: the next answer has variant 1, while the copy in seen
    // keeps the 0 it was made with.
    actor->Values().noMarker = true;
    EXPECT_EQ(stage.Actor(61)->variant, 1);
}

// For a basic attack the key is the cast's text, the combo step, an underscore and the body class:
// "slash" at step 3 for class 2 gives "slash3_2". Step 0 of class 2 plays nothing, and the
// non-basic skill of class 3 keeps the plain text.
TEST_F(CastStage, APlayersCastEffectKeys) {
    HidingStage hiding;
    // The player gets no stage as a parameter; the hide switches reach it through this service
    // slot, which lasts to the end of the test.
    engine::ScopedService<scene::ICastStage> installed{&hiding};
    const struct {
        int32_t bodyClass;
        int32_t skill;
        int32_t step;
        const char* key;  // null: nothing plays
    } cases[] = {
        {1, 100000001, 1, "slash1_1"}, {1, 100000001, 3, "slash3_1"}, {2, 200000001, 0, nullptr},
        {2, 200000001, 1, "slash1_2"}, {2, 200000001, 3, "slash3_2"}, {3, 300000002, 2, "slash"},
    };
    scene::test::PlayerRecordOptions options;
    for (const auto& c : cases) {
        options.bodyClass = c.bodyClass;
        options.mounted = false;
        // A new player for each case, so an effect left by the case before cannot pass for a
        // result.
        auto player = std::make_shared<scene::PlayerEntity>();
        player->SetDataRecord(scene::test::MakePlayerRecord(options));
        player->rootObject = engine::GameObject::Create("player");
        if (c.key) Template(c.key);
        auto cast = Cast(c.skill, c.step, engine::Vector2(0, 0), 2);
        cast->secondText = "slash";
        player->PlayCastEffect(cast);
        const std::string label = std::to_string(c.bodyClass) + "/" + std::to_string(c.step);
        if (!c.key) {
            EXPECT_EQ(player->currentEffect, nullptr) << label;
            continue;
        }
        ASSERT_NE(player->currentEffect, nullptr) << label;
        EXPECT_EQ(player->currentEffect->key, c.key) << label;
    }
    // Another character's effects hidden by the settings: nothing plays.
    hiding.others = true;
    // The options still hold the last case, class 3 and not mounted, and the "slash" template is
    // still registered. The same skill played there, so the switch is what keeps this effect away.
    auto player = std::make_shared<scene::PlayerEntity>();
    player->SetDataRecord(scene::test::MakePlayerRecord(options));
    player->rootObject = engine::GameObject::Create("player");
    auto cast = Cast(300000002, 1, engine::Vector2(0, 0), 2);
    cast->secondText = "slash";
    player->PlayCastEffect(cast);
    EXPECT_EQ(player->currentEffect, nullptr);
}

TEST_F(CastStage, APlayersPointMoveWithAState) {
    scene::test::PlayerRecordOptions options;
    options.bodyClass = 3;
    options.mounted = false;
    auto player = std::make_shared<scene::PlayerEntity>();
    player->SetDataRecord(scene::test::MakePlayerRecord(options));
    player->rootObject = engine::GameObject::Create("player");
    // Registered before both moves, so the missing effect after state -1 is due to the state and
    // not to a missing template.
    Template("classmove3");
    player->TweenTo(40.7f, 50.2f, -1, "", 0.05f);
    // The fractions are cut off, not rounded: 40.7 gives 40. The end point is also reported at
    // once, with no step of the clock in between.
    EXPECT_EQ(player->GetPosition(), engine::Vector2(40, 50));
    EXPECT_EQ(player->currentEffect, nullptr) << "state -1: no class effect";
    player->TweenTo(60, 70, 6, "", 0.05f);
    EXPECT_EQ(player->animState, 6);
    ASSERT_NE(player->currentEffect, nullptr);
    // The key is "classmove" followed by the body class, here 3.
    EXPECT_EQ(player->currentEffect->key, "classmove3");
    EXPECT_EQ(player->GetPosition(), engine::Vector2(60, 70));
}

}  // namespace

// Stands after the unnamed namespace but can still use CastStage, whose name stays visible to the
// end of the file. The stage is asked again after each change because Actor reports the display
// mode at the time of the call.
TEST_F(CastStage, APlayerTheDisplayFilterHidesIsAHiddenCaster) {
    scene::test::PlayerRecordOptions options;
    options.mounted = false;
    auto player = std::make_shared<scene::PlayerEntity>();
    player->SetDataRecord(scene::test::MakePlayerRecord(options));
    player->rootObject = engine::GameObject::Create("player");
    ui::EntityRegistry::Add(player);
    const int64_t id = player->data->EntityId;
    ASSERT_TRUE(stage.Actor(id));
    EXPECT_FALSE(stage.Actor(id)->hidden);
    player->displayMode = scene::IPlayerHost::kHiddenDisplayMode;
    EXPECT_TRUE(stage.Actor(id)->hidden);
    actor->displayMode = scene::IPlayerHost::kHiddenDisplayMode;
    EXPECT_FALSE(stage.Actor(61)->hidden) << "only players are hidden by the filter";
}
