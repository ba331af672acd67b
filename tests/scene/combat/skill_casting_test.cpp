// The skill caster: the basic-attack combo, the step intervals, the reach,
// the special and directional skills, the area skills and the interaction
// request of gatherable objects; the object interaction.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "scene/combat/SkillRules.h"
#include "scene/services/ActionProgressBar.h"
#include "ui/RegisterTypes.h"

using namespace scene;
using namespace scene::test;

namespace {

// Runs SkillCaster in a simulated world where clockNow is the time, sender keeps the requests, and
// world keeps the moves and other effects. Casting adds the skills below to the table, puts
// monster 1 beside the own character at (300, 300) and selects it. Tests then set a target and
// tick, or call UseSkill or Interact, and compare what was recorded. Interaction adds the engine
// and the action progress bar, whose completion leads back into a cast step. Ranges and radii in
// the table are in cells of 30 units, while positions are in units.
constexpr int32_t kSpecialAtTarget = 310500;
constexpr int32_t kSpecialAtSelf = 310600;
constexpr int32_t kDirectional = 320001;
constexpr int32_t kArea = 320002;
constexpr int32_t kSelf = 320003;

class Casting : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        world.caster = &caster;
        // Tests expect the combo to begin at step 1, so the caster is reset after the base SetUp
        // and before any target is set.
        caster.Reset();
        world.Add(Monster(1, 330, 300));  // 30 units away
        SkillTargetState::selectedTargetId = 1;
    }
    // A fragment of table rows, not a whole JSON object, so the last row carries no comma. Range 5
    // reaches 150 units and radius 2 covers 60; the "001" flags make the last skill self-targeted.
    std::string ExtraSkills() const override {
        return R"("310500": {"kind": 1, "range": 5}, "310600": {"kind": 2, "range": 5},)"
               R"("320001": {"dir": 1, "dirlen": 3, "range": 9},)"
               R"("320002": {"kind": 1, "radius": 2, "range": 4},)"
               R"("320003": {"range": 1, "flags": "001"})";
    }
    // A basic attack at that time: the combo step sent, 0 when nothing was.
    int32_t AttackAt(double t) {
        // The target is set anew on each call because a tick may drop it. Comparing the number of
        // requests before and after keeps an older request's step from being returned when this
        // tick sent nothing.
        clockNow = t;
        const std::size_t before = sender.skills.size();
        caster.SetTarget(CastTarget::Entity(1));
        caster.Tick();
        return sender.skills.size() > before ? sender.skills.back().comboStep : 0;
    }
    SkillCaster caster;
};

// The gaps are 1.0, 1.9, 1.1 and 1.5 s, all inside the window, so the steps run 1, 2, 3, 1, 2. The
// last gap is 2.1 s, and the combo starts over at 1 instead of going on to 3.
TEST_F(Casting, BasicAttacksCycleThroughThreeStepsWithinTwoSeconds) {
    EXPECT_EQ(caster.CurrentSkill().id, kBasic);
    EXPECT_EQ(AttackAt(100.0), 1);
    EXPECT_EQ(AttackAt(101.0), 2);
    EXPECT_EQ(AttackAt(102.9), 3);
    EXPECT_EQ(AttackAt(104.0), 1);
    EXPECT_EQ(AttackAt(105.5), 2);
    EXPECT_EQ(AttackAt(107.6), 1) << "more than 2.0 s after the last";
    EXPECT_EQ(sender.skills.back().targetIds, (std::vector<int64_t>{1}));
    EXPECT_EQ(sender.skills.back().point, engine::Vector2(330, 300));
    EXPECT_EQ(caster.LastSkillId(), kBasic);
}

TEST_F(Casting, AStepWaitsForTheIntervalOfTheLastStep) {
    EXPECT_EQ(AttackAt(100.0), 1);
    // The interval must be exceeded, not just reached: exactly 0.5 s is refused and 0.51 s passes.
    // The same holds for step 3, sent at 101.25: 102.0 is exactly 0.75 s later and fails, 102.01
    // passes.
    EXPECT_EQ(AttackAt(100.5), 0) << "interval 0.5 after step 1: not yet";
    EXPECT_EQ(AttackAt(100.51), 2);
    EXPECT_EQ(AttackAt(101.25), 3);
    EXPECT_EQ(AttackAt(102.0), 0) << "interval 0.75 after step 3";
    EXPECT_EQ(AttackAt(102.01), 1);
}

TEST_F(Casting, AFailedReplyStepsTheComboBack) {
    EXPECT_EQ(AttackAt(100.0), 1);
    EXPECT_EQ(AttackAt(101.0), 2);
    // A failure takes back step 2, clears the last skill id and sets the request gap to 0. The
    // retry 0.1 s after the refused attack can therefore go out, again as step 2.
    caster.OnSkillFailed();
    EXPECT_EQ(caster.LastSkillId(), 0);
    EXPECT_EQ(SkillCaster::requestGap, 0);
    EXPECT_EQ(AttackAt(101.1), 2) << "the last skill is forgotten: no interval";
    caster.OnSkillFailed();
    caster.OnSkillFailed();
    caster.OnSkillFailed();
    EXPECT_EQ(caster.ComboStep(), 1) << "never below 1";
}

TEST_F(Casting, ReachAtStepTwoUsesTheSecondRange) {
    auto& target = world.entities[0];
    // The own character stands at x 300. At step 1 a distance of 90 is too far, while 360 is
    // exactly 60 away and counts as in reach.
    target.position = engine::Vector2(390, 300);  // 90 away: beyond range 2 (60)
    EXPECT_EQ(AttackAt(100.0), 0);
    target.position = engine::Vector2(360, 300);
    EXPECT_EQ(AttackAt(100.1), 1);
    EXPECT_EQ(AttackAt(101.0), 2);
    // At combo step 2 the reach is the second range, 3 cells.
    EXPECT_TRUE(caster.InRange(390, 300));
    // One unit past the 90 of the second range. The attack below then succeeds from the very
    // distance that failed at step 1.
    EXPECT_FALSE(caster.InRange(391, 300));
    target.position = engine::Vector2(390, 300);
    EXPECT_EQ(AttackAt(102.0), 3);
}

TEST_F(Casting, AnUnattackableOrDeadTargetIsDropped) {
    world.entities[0].selectable = false;
    EXPECT_EQ(AttackAt(100.0), 0);
    EXPECT_TRUE(caster.Target().IsNone());
    // AttackAt sets the target again, so the dead flag is tested by itself and not hidden by the
    // earlier drop.
    world.entities[0].selectable = true;
    world.entities[0].dead = true;
    EXPECT_EQ(AttackAt(101.0), 0);
    EXPECT_TRUE(caster.Target().IsNone());
}

TEST_F(Casting, UseSkillWalksToTheSelectedTarget) {
    EXPECT_FALSE(caster.UseSkill(12345)) << "not in the table";
    // The monster is 30 units away, within reach, so this one call both orders the move and sends
    // the request; no tick is needed.
    EXPECT_TRUE(caster.UseSkill(kBasic));
    ASSERT_EQ(world.moves.size(), 1u);
    EXPECT_EQ(world.moves[0].first.entityId, 1);
    EXPECT_EQ(world.moves[0].second, ActionModes::kAttack);
    EXPECT_EQ(sender.log, (std::vector<std::string>{"0054:" + std::to_string(kBasic) + ":1"}));
    SkillTargetState::selectedTargetId = 0;
    EXPECT_FALSE(caster.UseSkill(kBasic));
    SkillTargetState::skillInputEnabled = false;
    // The selection is put back so that the disabled skill input alone explains the last refusal.
    SkillTargetState::selectedTargetId = 1;
    EXPECT_FALSE(caster.UseSkill(kBasic));
}

TEST_F(Casting, SpecialSkills) {
    // Moved 100 units off so that the two kinds differ: kind 2 aims at the own (300, 300), kind 1
    // at the target's (400, 300).
    world.entities[0].position = engine::Vector2(400, 300);
    EXPECT_TRUE(caster.UseSkill(kSpecialAtSelf));
    EXPECT_EQ(world.moves.back().first.point, engine::Vector2(300, 300)) << "kind 2: at the own position";
    EXPECT_FALSE(SkillTargetState::specialSkillPending) << "manual play uses it once";
    EXPECT_TRUE(caster.UseSkill(kSpecialAtTarget));
    EXPECT_EQ(world.moves.back().first.point, engine::Vector2(400, 300));
    EXPECT_EQ(caster.CurrentSkill().id, kSpecialAtTarget);
    world.autoPlay = true;
    EXPECT_TRUE(caster.UseSkill(kSpecialAtTarget));
    EXPECT_TRUE(SkillTargetState::specialSkillPending) << "automatic play keeps it";
    // The flag is still set from the automatic cast, so this failing call also shows that losing
    // the selection clears it.
    SkillTargetState::selectedTargetId = 0;
    EXPECT_FALSE(caster.UseSkill(kSpecialAtTarget));
    EXPECT_FALSE(SkillTargetState::specialSkillPending);
}

TEST_F(Casting, ADirectionalSkillAimsAheadAndSendsNoTargets) {
    // Direction 0 points along positive x, so the aim lands 60 units ahead at (360, 300) wherever
    // the monster stands.
    world.own.direction = 0;
    EXPECT_TRUE(caster.UseSkill(kDirectional));
    const engine::Vector2 p = world.moves.back().first.point;
    EXPECT_NEAR(p.x, 360, 0.01);
    EXPECT_NEAR(p.y, 300, 0.01);
    ASSERT_FALSE(sender.skills.empty());
    EXPECT_TRUE(sender.skills.back().targetIds.empty());
    EXPECT_NEAR(sender.skills.back().point.x, 360, 0.01);
}

TEST_F(Casting, AnAreaSkillListsEveryAttackableTargetAroundThePoint) {
    world.Add(Monster(2, 350, 300));
    world.Add(Monster(3, 400, 300));  // 70 from the target: outside radius 60
    Combatant other = Player(4, 330, 320);
    world.Add(other);
    // With this PK mode the other player becomes attackable and joins the list.
    world.own.pkMode = 1;
    EXPECT_TRUE(caster.UseSkill(kArea));
    ASSERT_EQ(sender.skills.size(), 1u);
    // The centre is the target at (330, 300). Its id comes twice, once as the selection at the
    // head and once from the walk around the point, so a reader of the list must not expect unique
    // ids.
    EXPECT_EQ(sender.skills[0].targetIds, (std::vector<int64_t>{1, 1, 2, 4}));
}

// The own character is the target, so there is nothing to walk to and the request goes out with
// the own id alone.
TEST_F(Casting, ASelfTargetedSkillCastsAtOnce) {
    EXPECT_TRUE(caster.UseSkill(kSelf));
    EXPECT_TRUE(world.moves.empty());
    ASSERT_EQ(sender.skills.size(), 1u);
    EXPECT_EQ(sender.skills[0].targetIds, (std::vector<int64_t>{kOwnId}));
}

TEST_F(Casting, AGatherableObjectGetsTheInteractionRequest) {
    Combatant object = Monster(50, 310, 300);
    // The key text's prefix, not the entity's kind, turns this monster record into an object; a
    // tick then sends 0311 in place of a skill request.
    object.keyText = "505000025";
    world.Add(object);
    clockNow = 100;
    caster.SetTarget(CastTarget::Entity(50));
    caster.Tick();
    EXPECT_EQ(sender.log, (std::vector<std::string>{"0311:50"}));
    EXPECT_EQ(world.log, (std::vector<std::string>{"autoplay:50"}));
    EXPECT_TRUE(sender.skills.empty());
}

class Interaction : public Casting {
protected:
    // The engine and the channels are reset before the base SetUp, and the bar's root is created
    // last so that it belongs to the fresh engine state.
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::EventChannels::ClearAll();
        Casting::SetUp();
        framework::AppFacade::Reset();
        barRoot_ = engine::GameObject::Create("Object");
        world.barRoot = barRoot_.get();
    }
    void TearDown() override {
        // The bar is a singleton and a test may leave it running, so it is ended while the caster
        // and the world still exist.
        if (ActionProgressBar::Instance().IsRunning()) ActionProgressBar::Instance().End(false, true);
        Casting::TearDown();
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    engine::Handle<engine::GameObject> barRoot_;
    // Puts the object 10 units from the own character without selecting it, and returns the id so
    // that the call can sit inside Interact.
    int64_t AddObject(int64_t id, const std::string& key) {
        Combatant c = Monster(id, 310, 300);
        c.keyText = key;
        world.Add(c);
        return id;
    }
};

TEST_F(Interaction, ObjectsOpenedAtOnceSendTheOpenRequestOnly) {
    caster.Interact(CastTarget::Entity(AddObject(60, "505000022")));
    EXPECT_EQ(sender.log, (std::vector<std::string>{"0863:60"}));
    EXPECT_TRUE(world.log.empty());
    EXPECT_FALSE(ActionProgressBar::Instance().IsRunning());
}

// After a fight the last request was a basic attack's; the open request is
// no skill's, so the last skill id goes: the route that resumes when the
// server's opening bar ends (held while a basic attack is pending) asks
// for the object again.
TEST_F(Interaction, TheOpenRequestAfterAFightLeavesNoBasicAttackPending) {
    ASSERT_EQ(AttackAt(100.0), 1);
    ASSERT_EQ(caster.LastSkillId(), kBasic);
    caster.Interact(CastTarget::Entity(AddObject(60, "505000021")));
    EXPECT_EQ(sender.log.back(), "0863:60");
    EXPECT_EQ(caster.LastSkillId(), 0);
}

TEST_F(Interaction, ADialogObjectDoesNothingWhileTheModelIsBlocked) {
    // The same kind of call that opens or gathers in the neighbouring tests leaves no trace at all
    // in this state: no request, no animation, no bar.
    world.own.modelState = SkillCaster::kBlockedModelState;
    caster.Interact(CastTarget::Entity(AddObject(61, "505000033")));
    EXPECT_TRUE(sender.log.empty());
    EXPECT_TRUE(world.log.empty());
    EXPECT_FALSE(ActionProgressBar::Instance().IsRunning());
}

TEST_F(Interaction, AGatheredObjectStartsTheBarOnceAndItsEndCastsAtTheObject) {
    caster.Interact(CastTarget::Entity(AddObject(63, "505000025")));
    EXPECT_TRUE(ActionProgressBar::Instance().IsRunning());
    // The total counts steps, not seconds: this is a three second bar.
    EXPECT_FLOAT_EQ(ActionProgressBar::Instance().total, 3 * ActionProgressBar::kStepsPerSecond);
    EXPECT_EQ(world.log, (std::vector<std::string>{"anim:7"}));
    EXPECT_EQ(sender.log, (std::vector<std::string>{"10400010"}));
    // A second interaction while the bar runs only changes the target.
    caster.Interact(CastTarget::Entity(AddObject(64, "505000026")));
    EXPECT_EQ(caster.Target().entityId, 64);
    EXPECT_EQ(sender.log.size(), 1u);
    EXPECT_EQ(world.log.size(), 1u);
    // The bar's end runs a cast step on the object: the interaction request.
    clockNow = 200;
    // Called by hand instead of letting the bar run out. The cast uses the caster's target at that
    // moment, so the request names 64 and not 63, which started the bar.
    ActionProgressBar::Instance().onComplete();
    EXPECT_EQ(sender.log.back(), "0311:64");
}

// Both values are static, shared by every caster. Unlike the step interval, the gap is over as
// soon as it is reached: 100.5 passes with a gap of 0.5 after 100.0.
TEST_F(Casting, TheRequestGapHoldsTheNextRequest) {
    SkillCaster::lastRequestTime = 100.0;
    SkillCaster::requestGap = 0.5;
    clockNow = 100.4;
    EXPECT_FALSE(SkillCaster::RequestAllowed());
    clockNow = 100.5;
    EXPECT_TRUE(SkillCaster::RequestAllowed());
}

TEST_F(Interaction, AnIndexPairOfAnUnselectedObjectFindsNothing) {
    AddObject(62, "505000025");
    // The pair names an object by its key number, not its entity id. Object 62 has that key but
    // monster 1 is the target, so the lookup ends without a request.
    framework::IndexPair pair;
    pair.Second = 505000025;
    caster.SetTarget(CastTarget::Entity(1));
    caster.Interact(CastTarget::Pair(pair));
    EXPECT_EQ(caster.Target().entityId, 1) << "the target stays";
    EXPECT_TRUE(sender.log.empty());
}

}  // namespace
