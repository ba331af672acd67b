// The id and text rules of the skills, the small records and the area
// targets of SkillTargetState.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "scene/combat/SkillRecords.h"
#include "scene/combat/SkillRules.h"

using namespace scene;
using namespace scene::test;

// Checks the rules the skill code leans on, from single ids and texts up to the target list of an
// area skill. The first two tests call static rules and a plain request record directly; the
// second reaches the own character through DataManager. The AreaTargets tests fill the fixture's
// world and read CollectInRadius, whose result depends on the static selection, the own PK mode
// and the kinds passed in.
TEST(SkillRules, BandsFlagsAndPrefix) {
    struct Case {
        int32_t id;
        bool band100;
    } bands[] = {{10000, true},  {19999, true},  {9999, false},   {20000, false},
                 {110000, true}, {310500, true}, {320000, false}, {-10500, false}};
    // What counts is the place of the id within its group of 100000: 310500 leaves 10500, inside
    // 10000 to 19999, while 320000 leaves 20000 and falls just outside. Negative ids never match
    // here.
    for (const auto& c : bands) EXPECT_EQ(MapIdRules::IsBand100InGroup(c.id), c.band100) << c.id;
    EXPECT_TRUE(MapIdRules::IsIn20MillionBand(420000001));
    EXPECT_FALSE(MapIdRules::IsIn20MillionBand(19999999));
    EXPECT_FALSE(MapIdRules::IsIn20MillionBand(-20000001));
    // The 1 has to stand in the third place; neither "010" nor a bare "1" will do.
    EXPECT_TRUE(MapIdRules::IsSelfTargetFlag("001"));
    EXPECT_FALSE(MapIdRules::IsSelfTargetFlag("010"));
    EXPECT_FALSE(MapIdRules::IsSelfTargetFlag("1"));
    EXPECT_TRUE(TextRules::HasFixedPrefix(std::string(combat_names::kObjectPrefix) + "000021"));
    framework::EntityData keyless;
    EXPECT_FALSE(TextRules::IsObject(keyless)) << "no key text at all";
    keyless.ConfigKey = "505000025";
    EXPECT_TRUE(TextRules::IsObject(keyless)) << "a herb known by its configuration row's key";
    // A text shorter than the prefix is simply no match.
    EXPECT_FALSE(TextRules::HasFixedPrefix("50"));
    EXPECT_TRUE(BasicAttackSkills::IsListedSpecial(409000002));
    EXPECT_FALSE(BasicAttackSkills::IsListedSpecial(409000004));
    EXPECT_TRUE(MapIdRules::IsMap40103Group(40113));
    EXPECT_FALSE(MapIdRules::IsMap40103Group(40105));
}

TEST(SkillRecords, ANewRequestAndTheOwnCharacter) {
    SkillRequest r;
    EXPECT_EQ(r.FirstTargetId(), 0);
    EXPECT_EQ(r.animationId, 2);
    EXPECT_FLOAT_EQ(r.playValueA, 1.0f);
    EXPECT_FALSE(r.InvolvesOwn()) << "no own character yet";
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 77;
    framework::DataManager::Instance().LocalPlayer = own;
    r.casterId = 77;
    EXPECT_TRUE(r.InvolvesOwn());
    r.casterId = 5;
    // Either role is enough: the caster is now a stranger, but the own id 77 is among the targets.
    r.targetIds = {3, 77};
    EXPECT_TRUE(r.InvolvesOwn());
    EXPECT_EQ(r.FirstTargetId(), 3);
    r.targetIds = {3};
    EXPECT_FALSE(r.InvolvesOwn());
    // A plain TEST has no TearDown, so the shared player has to be cleared here or it would reach
    // later tests.
    framework::DataManager::Instance().LocalPlayer.reset();
}

class AreaTargets : public CombatTest {};

TEST_F(AreaTargets, TheSelectionComesFirstThenEveryAttackableEntityWithinTheRadius) {
    world.Add(Monster(1, 100, 100));
    world.Add(Monster(2, 160, 100));         // exactly 60 away
    world.Add(Monster(3, 161, 100));         // 61
    world.Add(Monster(4, 110, 100, false));  // not selectable: not attackable
    world.Add(Player(5, 100, 130));          // attackable only by PK mode
    const std::vector<int32_t> kinds = SkillCaster::AreaTargetKinds();
    EXPECT_EQ(SkillTargetState::CollectInRadius(100, 100, 60, kinds), (std::vector<int64_t>{0, 1, 2}))
        << "no selection still lists 0 first";
    SkillTargetState::selectedTargetId = 2;
    world.own.pkMode = 1;
    // The selected 2 heads the list and appears again in the walk. Player 5 now counts because of
    // the PK mode.
    EXPECT_EQ(SkillTargetState::CollectInRadius(100, 100, 60, kinds), (std::vector<int64_t>{2, 1, 2, 5}));
    // With no kinds there is nothing to walk, and just the selection is left.
    EXPECT_EQ(SkillTargetState::CollectInRadius(100, 100, 60, {}), (std::vector<int64_t>{2}));
    // The own character is not listed as a target even when selected, and no 0 takes its place.
    SkillTargetState::selectedTargetId = kOwnId;
    EXPECT_TRUE(SkillTargetState::CollectInRadius(100, 100, 60, {}).empty());
}

TEST_F(AreaTargets, TheWalkStopsAtTwentyIdsCountingTheSelection) {
    for (int i = 0; i < 30; ++i) world.Add(Monster(100 + i, 100, 100));
    SkillTargetState::selectedTargetId = 100;
    const auto ids = SkillTargetState::CollectInRadius(100, 100, 10, SkillCaster::AreaTargetKinds());
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.front(), 100);
    // The selection takes one of the twenty places and the walk the other nineteen, ids 100 to
    // 118, so 100 is in the list twice.
    EXPECT_EQ(ids.back(), 118);
}
