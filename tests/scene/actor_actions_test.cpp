// What an actor's action, its locks and its leap do to the scene around it:
// the hit's camera shake and the display modes of the own character's
// fights, the parts a timed action hides until its end, the completion an
// action's end runs, the animation lock, the own second stat handed to the
// skills, the statuses that go with the actor, and the leap's confirmation,
// pose and landing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Assets.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "net/messages/Msg1022.h"
#include "scene/SceneServices.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/SkillRecords.h"
#include "scene/effects/SceneEffect.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/map/MapBounds.h"
#include "scene/player/PlayerEntity.h"
#include "scene/state/SceneState.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/ModelAnimator.h"

namespace {

using scene::ActorEntity;
namespace en = scene::entity_names;

class Rules : public scene::IActorRules {
public:
    std::vector<std::pair<int32_t, float>> shakes;
    int32_t HiddenDisplayMode() const override { return 9; }
    void ShakeCameraBy(int32_t strength, float seconds) override { shakes.emplace_back(strength, seconds); }
};

// An actor whose model holder drives the given model (as a loaded model's does).
class HeldActor : public ActorEntity {
public:
    void Hold(engine::GameObject* model) {
        modelObject = engine::Handle<engine::GameObject>(model);
        modelHolder_ = std::make_unique<ui::ModelAnimator>(model);
    }
};

class ActorActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        scene::MapBounds::mapRect = engine::Rect(0, 0, 2000, 2000);
        own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 7;
        own->MapId = 1001;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void TearDown() override {
        scene::LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        scene::SceneEffectRegistry::Instance().Reset();
        scene::SceneState::AlternateLeapPose = false;
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }

    template <class T = HeldActor>
    std::shared_ptr<T> Registered(int64_t id, int32_t kind = framework::EntityKind::Kind261) {
        auto actor = std::make_shared<T>();
        auto d = std::make_shared<scene::ActorData>();
        d->EntityId = id;
        d->Kind = kind;
        actor->SetEntityData(d);
        ui::EntityRegistry::Add(actor);
        return actor;
    }
    // A model with a body child and two parts.
    static engine::Handle<engine::GameObject> Model() {
        auto model = engine::GameObject::Create("model");
        for (const char* name : {"body", "wing", "tail"})
            engine::GameObject::Create(name)->transform()->SetParent(model->transform(), false);
        return model;
    }

    Rules rules;
    engine::ScopedService<scene::IActorRules> installed{&rules};
    std::shared_ptr<framework::LocalPlayerData> own;
};

// The own character's blow: the shake of its strength and time, its
// targets in the registry shown in the target mode. Another's blow on the
// own character shows its caster in the caster mode; a caster player in the
// filter's hidden mode changes nothing.
TEST_F(ActorActionsTest, TheHitShakesAndShowsTheOwnFightsEntities) {
    auto caster = Registered(60);
    auto target = Registered(50);
    auto action = std::make_shared<scene::ActionRecord>();
    action->casterId = 7;
    action->targetIds = {50, 999};
    action->shake = true;
    action->shakeStrength = 3;
    action->shakeTime = 0.5f;
    action->lingering = true;
    caster->GetActorData()->currentAction = action;
    caster->OnActionHit();
    ASSERT_EQ(rules.shakes.size(), 1u);
    EXPECT_EQ(rules.shakes[0], (std::pair<int32_t, float>{3, 0.5f})) << "the action's strength for its time";
    EXPECT_EQ(target->displayMode, en::kTargetDisplayMode);

    struct Case {
        const char* what;
        bool hiddenPlayer;
        int32_t expected;
    } cases[] = {{"an actor hits the own character", false, en::kCasterDisplayMode},
                 {"a player in the hidden mode", true, 9}};
    for (const Case& c : cases) {
        auto player = std::make_shared<scene::PlayerEntity>();
        player->SetEntityData(std::make_shared<framework::PlayerData>());
        player->displayMode = rules.HiddenDisplayMode();
        auto plain = Registered(63);
        scene::ActionRecord blow;
        blow.casterId = 63;
        blow.targetIds = {7};
        blow.lingering = true;
        blow.caster = c.hiddenPlayer ? std::shared_ptr<scene::SceneEntity>(player) : plain;
        Registered(62)->ApplyActionEffect(blow);
        const int32_t shown = c.hiddenPlayer ? player->displayMode : plain->displayMode;
        EXPECT_EQ(shown, c.expected) << c.what;
    }
}

// A cast names its caster and the entity it hits, and the actor keeps it as
// its current cast, its waiting cast or its last hit: an actor the scene
// lets go mid-cast is still freed (the cast does not keep it).
TEST_F(ActorActionsTest, AnActorLetGoWhileItKeepsACastNamingItIsFreed) {
    enum class Kept { Current, Waiting, LastHit };
    const struct {
        const char* what;
        Kept kept;
    } cases[] = {
        {"its current cast", Kept::Current}, {"its waiting cast", Kept::Waiting}, {"its last hit", Kept::LastHit}};
    for (const auto& c : cases) {
        std::weak_ptr<scene::SceneEntity> letGo;
        {
            auto actor = Registered(60);
            auto cast = std::make_shared<scene::SkillRequest>();
            cast->casterId = 60;
            cast->targetIds = {60};
            cast->caster = actor;
            cast->target = actor;
            if (c.kept == Kept::Current) actor->StartAction(cast);
            if (c.kept == Kept::Waiting) actor->waitingCast = cast;
            if (c.kept == Kept::LastHit) actor->OnHit(cast);
            letGo = actor;
            ASSERT_TRUE(ui::EntityRegistry::RemoveEntity(actor)) << c.what;
        }
        EXPECT_TRUE(letGo.expired()) << c.what;
    }
}

// A timed cast's hit plays its effects as its record says: the launch mode
// its one launch effect (or its hit effect without the launch flag), any
// other mode its timed parts, the hit part among them; while the frame rate
// is low another's cast neither marks nor plays, the own one does both.
TEST_F(ActorActionsTest, ATimedCastsHitPlaysItsEffectsByItsRecordsMode) {
    struct Frames : scene::ICastStage {
        int32_t rate = 60;
        int32_t FrameRate() const override { return rate; }
    } frames;
    engine::ScopedService<scene::ICastStage> stage{&frames};
    using scene::EffectKind;
    struct Case {
        const char* what;
        int32_t mode;
        bool launch;
        int32_t rate;
        int64_t casterId;
        bool hitEffect, launchEffect, marked;
    } cases[] = {
        {"the launch mode with the launch flag", 1, true, 60, 7, false, true, true},
        {"the launch mode without it", 1, false, 60, 7, true, false, true},
        {"another mode", 0, true, 60, 7, true, false, true},
        {"another's cast at a low frame rate", 0, false, 9, 63, false, false, false},
        {"the own cast at a low frame rate", 0, false, 9, 7, true, false, true},
    };
    for (const Case& c : cases) {
        ui::EntityRegistry::ResetForTests();
        auto& registry = scene::SceneEffectRegistry::Instance();
        registry.Reset();
        auto tpl = engine::GameObject::Create("template");
        tpl->SetActive(false);
        registry.templates["77"] = tpl;
        registry.pools[EffectKind::Located]["77"] = {
            std::make_shared<scene::LocatedEffect>("77", 0, scene::PointRecord{})};
        registry.pools[EffectKind::Projectile]["77"] = {
            std::make_shared<scene::ProjectileEffect>("77", 30, scene::HitRecord{})};
        frames.rate = c.rate;
        auto caster = Registered(c.casterId == 7 ? 60 : c.casterId);
        auto target = Registered(50);
        auto cast = std::make_shared<scene::SkillRequest>();
        cast->casterId = c.casterId;
        cast->caster = caster;
        cast->targetIds = {50, 7};
        cast->effectId = 77;
        cast->castEffectMode = c.mode;
        cast->launch = c.launch;
        auto action = std::make_shared<scene::ActionRecord>();
        action->casterId = c.casterId;
        action->targetIds = cast->targetIds;
        action->caster = caster;
        action->cast = cast;
        action->duration = 1;
        caster->GetActorData()->currentAction = action;
        caster->OnActionHit();
        EXPECT_EQ(registry.pools[EffectKind::Located]["77"].empty(), c.hitEffect) << c.what;
        EXPECT_EQ(registry.pools[EffectKind::Projectile]["77"].empty(), c.launchEffect) << c.what;
        const int32_t mark = c.casterId == 7 ? target->displayMode : caster->displayMode;
        const int32_t wanted = c.casterId == 7 ? en::kTargetDisplayMode : en::kCasterDisplayMode;
        EXPECT_EQ(mark == wanted, c.marked) << c.what;
        cast->caster.reset();  // the record held its caster
        caster->GetActorData()->currentAction.reset();
    }
}

// The action a cast starts hides the caster's parts when the skill has
// the marker property (the cast's flag A) and lasts the cast's play value A.
// A timed action shows the parts again after its duration (1.5 s: a
// listener of 45 ticks); a lingering one (a cast with a launch effect)
// keeps them hidden; a cast without the marker hides nothing.
TEST_F(ActorActionsTest, ATimedActionsPartsComeBackAfterItsDuration) {
    for (bool lingering : {false, true}) {
        auto actor = Registered(50 + int64_t(lingering));
        auto model = Model();
        actor->Hold(model.get());
        auto cast = std::make_shared<scene::SkillRequest>();
        cast->casterId = 50 + int64_t(lingering);
        cast->launch = lingering;
        cast->flagA = true;
        cast->playValueA = 1.5f;
        actor->StartAction(cast);
        auto action = actor->GetActorData()->currentAction;
        ASSERT_TRUE(action);
        EXPECT_EQ(action->lingering, lingering) << "the cast's launch flag";
        EXPECT_TRUE(action->hideCasterParts) << "the cast's flag A";
        EXPECT_FLOAT_EQ(action->duration, 1.5f) << "the cast's play value A";
        actor->OnActionHit();
        EXPECT_FALSE(actor->partsVisible);
        // The channel counts the interval from the first tick that sees the listener.
        scene::test::StepWithChannels(45);
        EXPECT_FALSE(actor->partsVisible) << "before its end";
        scene::test::StepWithChannels(1);
        EXPECT_EQ(actor->partsVisible, !lingering) << (lingering ? "lingering" : "timed");
        EXPECT_EQ(model->transform()->GetChild(1)->gameObject()->activeSelf(), !lingering);
    }
    auto plain = Registered(52);
    auto model = Model();
    plain->Hold(model.get());
    auto cast = std::make_shared<scene::SkillRequest>();
    cast->casterId = 52;
    plain->StartAction(cast);
    ASSERT_TRUE(plain->GetActorData()->currentAction);
    EXPECT_FLOAT_EQ(plain->GetActorData()->currentAction->duration, 1.0f) << "a new cast's play value A";
    plain->OnActionHit();
    EXPECT_TRUE(plain->partsVisible) << "no marker property: nothing hidden";
}

class Completion : public engine::MonoBehaviour {
public:
    int runs = 0;
    void Done() { ++runs; }
};

// The completion an attached effect leaves on the entity runs once, when
// the action's animation ends.
TEST_F(ActorActionsTest, TheActionsEndRunsThePendingCompletionOnce) {
    auto actor = Registered(50);
    auto completion = engine::GameObject::Create("effect")->AddComponent<Completion>();
    actor->detachCallback = framework::GameDelegate(completion.get(), &Completion::Done);
    actor->OnActionEnd();
    actor->OnActionEnd();
    EXPECT_EQ(completion->runs, 1);
}

TEST_F(ActorActionsTest, TheAnimationLockByTheHoldersStateActionAndAnimator) {
    auto actor = Registered(50);
    EXPECT_FALSE(actor->IsAnimationLocked()) << "no lock, no holder";
    actor->GetActorData()->actionLock = 1;
    EXPECT_FALSE(actor->IsAnimationLocked()) << "no holder";
    auto model = Model();
    auto animator = model->AddComponent<engine::Animator>();
    auto controller = engine::AnimatorController::FromJson(
        R"({"parameters": [{"name": "State", "type": "int"}],
            "states": [{"name": "idle", "clip": "idle"}, {"name": "locked", "clip": "locked"}], "transitions": []})",
        "lock");
    ASSERT_TRUE(controller);
    animator->SetRuntimeAnimatorController(engine::Assets::Add(controller));
    actor->Hold(model.get());
    struct Case {
        const char* what;
        int32_t state, mode;
        const char* play;
        bool locked;
    } cases[] = {{"idle", 0, 1, nullptr, false},
                 {"state 2", 2, 1, nullptr, true},
                 {"an action above 10000", 1, 11, nullptr, true},
                 {"the action 10000 itself", 0, 10, nullptr, false},
                 {"the animator in its locked state", 0, 1, en::kLockedAnimatorState, true}};
    for (const Case& c : cases) {
        actor->SetAnimState(c.state, c.mode, true);
        animator->Play(c.play ? c.play : "idle");
        EXPECT_EQ(actor->IsAnimationLocked(), c.locked) << c.what;
    }
    actor->GetActorData()->actionLock = 0;
    actor->SetAnimState(2, 1, true);
    EXPECT_FALSE(actor->IsAnimationLocked()) << "without the lock";
}

class Skills : public scene::ISkillAffordability {
public:
    std::vector<int32_t> values;
    void UpdateAffordable(int32_t value) override { values.push_back(value); }
};

// The own character's second stat reaches the skill bar and the HUD's
// second bar; another actor's does neither.
TEST_F(ActorActionsTest, TheOwnSecondStatReachesTheSkillsAndTheHud) {
    Skills skills;
    engine::ScopedService<scene::ISkillAffordability> skillsInstalled(&skills);
    support::NotificationRecorder log({en::kOwnSecondStat.Name()});
    net::Msg1022 change;
    change.changeKind = 2;
    change.newValue = 60;
    Registered(7, framework::EntityKind::Kind262)->ApplyAttributeChange(change);
    Registered(50)->ApplyAttributeChange(change);
    EXPECT_EQ(skills.values, std::vector<int32_t>{60});
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].body.As<int32_t>(), 60);
}

// The total value the server reports is kept and posted as reported.
TEST_F(ActorActionsTest, TheReportedTotalValueIsKeptAndPosted) {
    support::NotificationRecorder log({en::kTotalValue.Name()});
    net::Msg1022 change;
    change.changeKind = 3;
    change.newValue = 4200;
    auto actor = Registered(8, framework::EntityKind::Kind262);
    actor->ApplyAttributeChange(change);
    EXPECT_EQ(actor->GetActorData()->totalValue, 4200);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].body.As<int64_t>(), 4200);
}

// A hit is kept by every actor; a monster with a model takes the hit pose
// when idle (unless its record forbids it), and a hit of type 2 knocks it
// back from its attacker by the scene's knock-back distance.
TEST_F(ActorActionsTest, AHitPosesAndKnocksBackAMonster) {
    auto attacker = Registered(60);
    attacker->SetMapPosition(200, 100);
    scene::KnockBackSettings::minimum = 10;
    scene::KnockBackSettings::maximum = 11;
    struct Case {
        const char* what;
        int32_t kind, type;
        bool hitPose, pose, knockedBack;
    } cases[] = {{"a character", framework::EntityKind::Kind257, 2, true, false, false},
                 {"a monster's blow of type 1", framework::EntityKind::Kind261, 1, true, true, false},
                 {"a monster without its hit pose", framework::EntityKind::Kind261, 1, false, false, false},
                 {"a monster's blow of type 2", framework::EntityKind::Kind261, 2, true, true, true}};
    int64_t id = 70;
    for (const Case& c : cases) {
        auto actor = Registered(id++, c.kind);
        actor->GetActorData()->playsHitPose = c.hitPose;
        actor->GetActorData()->hp = actor->GetActorData()->maxHp = 100;
        actor->EnsureRoot();
        actor->Hold(Model().get());
        actor->SetMapPosition(100, 100);
        auto hit = std::make_shared<scene::SkillRequest>();
        hit->castValue = c.type;
        hit->casterId = 60;
        actor->OnHit(hit);
        EXPECT_EQ(actor->lastHit, hit) << c.what;
        EXPECT_EQ(actor->GetModelHolder()->GetState() == 3, c.pose) << c.what;
        const float away = engine::Vector2::Distance(actor->position, attacker->position);
        EXPECT_FLOAT_EQ(away, c.knockedBack ? 110.0f : 100.0f) << c.what;
    }
    scene::KnockBackSettings::minimum = scene::KnockBackSettings::maximum = 0;
}

// A monster struck down after a hit falls back from its hitter (its death
// reaction 1: 7 to 8 tiles for a skill that is no basic attack); without a
// hit it dies where it stands.
TEST_F(ActorActionsTest, AMonsterStruckDownFallsBackFromItsHitter) {
    framework::SceneMath::TileWidth = 10;
    auto attacker = Registered(60);
    attacker->SetMapPosition(300, 100);
    for (bool hit : {true, false}) {
        auto actor = Registered(hit ? 70 : 71);
        actor->GetActorData()->deathReaction = 1;
        actor->EnsureRoot();
        actor->SetMapPosition(100, 100);
        if (hit) {
            actor->lastHit = std::make_shared<scene::SkillRequest>();
            actor->lastHit->castValue = 2;
            actor->lastHit->casterId = 60;
        }
        actor->Die();
        const float away = engine::Vector2::Distance(actor->position, attacker->position);
        if (hit) {
            EXPECT_GE(away, 270.0f);
            EXPECT_LT(away, 280.0f);
        } else {
            EXPECT_FLOAT_EQ(away, 200.0f);
        }
    }
    framework::SceneMath::TileWidth = 272.0f;
}

// Every status of the actor goes with it; a status effect of the pool plays
// again on the next actor.
TEST_F(ActorActionsTest, TheStatusesGoWithTheActorAndPlayAgain) {
    auto& effects = scene::SceneEffectRegistry::Instance();
    auto template301 = engine::GameObject::Create("301");
    template301->SetActive(false);
    effects.templates["301"] = template301;
    effects.templates["305"] = engine::GameObject::Create("305");
    auto actor = Registered(50);
    actor->EnsureRoot();
    for (int32_t kind : {301, 305}) effects.PlayStatus(actor, {50, kind, 1});
    ASSERT_EQ(effects.runningStatus.size(), 2u);
    actor->Destroy();
    EXPECT_TRUE(effects.runningStatus.empty()) << "every status, not the first only";

    // An instance lost with the object it hung under is made again.
    auto& pooled = effects.pools[scene::EffectKind::Status]["305"];
    ASSERT_EQ(pooled.size(), 1u);
    engine::Object::DestroyImmediate(pooled[0]->instance.get());
    auto next = Registered(51);
    next->EnsureRoot();
    for (int32_t kind : {301, 305}) effects.PlayStatus(next, {51, kind, 1});
    ASSERT_EQ(effects.runningStatus.size(), 2u);
    for (const auto& running : effects.runningStatus) {
        ASSERT_TRUE(running->instance) << running->key;
        EXPECT_TRUE(running->instance->activeSelf()) << running->key;
    }
}

// The own leap closes an open confirmation, takes off in the scene's
// alternate pose when it is set, and lands with the remount of the mount it
// left.
TEST_F(ActorActionsTest, TheOwnLeapClosesTheConfirmationAndRemountsAfterIt) {
    support::NotificationRecorder log({en::kLeapRemount});
    scene::LocalPlayer& player = scene::LocalPlayer::Create();
    own->LinkedEntry = std::make_shared<framework::PlayerEntryData>();
    player.SetEntityData(own);
    player.EnsureRoot();
    ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance();
    ASSERT_TRUE(dialog);
    dialog->isOpen = true;
    ui::ConfirmDialog::isShowing = true;
    scene::SceneState::AlternateLeapPose = true;
    player.StartLeap(600, 700, 0);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing) << "closed by the leap";
    scene::test::StepScene(2);
    EXPECT_EQ(player.animState, 25) << "the alternate take-off pose";
    for (int i = 0; i < 70 && player.movementLocked; ++i) scene::test::StepScene();
    EXPECT_FALSE(player.movementLocked);
    EXPECT_EQ(log.Names(), std::vector<std::string>{en::kLeapRemount});
    EXPECT_FALSE(player.rememberedAttachedModel);
}

// The landing hands on the id of the entity remembered during the leap (a
// leap start forgets the one of the last leap); an actor that is not a
// player hands on nothing.
TEST_F(ActorActionsTest, TheLandingHandsOnTheRememberedEntity) {
    support::NotificationRecorder log({en::kAfterLeapTarget, en::kLeapRemount});
    scene::ActorEntity::afterLeapTarget = 0;
    scene::LocalPlayer& player = scene::LocalPlayer::Create();
    player.SetEntityData(own);
    player.EnsureRoot();
    auto remembered = std::make_shared<framework::EntityData>();
    remembered->EntityId = 4711;
    player.rememberedEntity = remembered;
    player.StartLeap(600, 700, 0);
    EXPECT_FALSE(player.rememberedEntity) << "forgotten by the leap start";
    player.rememberedEntity = remembered;
    for (int i = 0; i < 70 && player.movementLocked; ++i) scene::test::StepScene();
    ASSERT_FALSE(player.movementLocked);
    EXPECT_EQ(scene::ActorEntity::afterLeapTarget, 4711);
    EXPECT_EQ(log.Names(), std::vector<std::string>{en::kAfterLeapTarget}) << "no mount, no remount";

    log.entries.clear();
    scene::ActorEntity::afterLeapTarget = 0;
    auto monster = Registered(52);
    monster->rememberedEntity = remembered;
    monster->AfterLeap();
    EXPECT_EQ(scene::ActorEntity::afterLeapTarget, 0);
    EXPECT_TRUE(log.Names().empty());
}

}  // namespace
