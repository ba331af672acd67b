// The attack rules: the map kinds, the PK modes, the owner chain of
// following entities and the wall test of one skill.
#include <gtest/gtest.h>

#include "CombatFixture.h"

using namespace scene;
using namespace scene::test;

namespace {

class AttackRules : public CombatTest {
protected:
    // Skill 0 is not the wall skill, so the line test plays no part unless a test passes a skill.
    bool Can(const Combatant& c, int32_t skill = 0) { return caster.CanAttack(c, skill); }
    SkillCaster caster;
};

// The combatant comes from the fallback in Find, as none was added. Map 70101 is in the list
// because the next test shows it refusing players and monsters alike.
TEST_F(AttackRules, TheOwnCharacterIsAlwaysAttackable) {
    for (int32_t map : {10001, 20001, 70101, 40003}) {
        world.own.mapId = map;
        EXPECT_TRUE(Can(*world.Find(kOwnId))) << map;
    }
}

// Each case asks about the same three combatants. The monster is refused on map 70101 alone, and
// the idle one everywhere because it is not selectable, so the PK mode shows in the player column.
TEST_F(AttackRules, PlayersByPkModeAndMap) {
    Combatant player = Player(1, 0, 0);
    player.guildId = 7;
    player.guildName = "g";
    player.camp = 2;
    Combatant monster = Monster(2, 0, 0);
    Combatant idleMonster = Monster(3, 0, 0, false);
    struct Case {
        const char* what;
        int32_t map;
        int32_t pk;
        bool team;  // the player is in the own team (the own team flag set)
        int32_t status;
        bool player, monster, idleMonster;
    } cases[] = {
        {"small map, mode 1", 10001, 1, false, 0, true, true, false},
        {"small map, mode 0", 10001, 0, false, 0, false, true, false},
        {"mode 2 without a team", 10001, 2, false, 0, true, true, false},
        {"mode 2, player in the team", 10001, 2, true, 0, false, true, false},
        {"mode 3, other guild", 40104, 3, false, 0, true, true, false},
        {"mode 4, status 99", 40009, 4, false, 99, true, true, false},
        {"mode 4, status 97", 40009, 4, false, 97, false, true, false},
        {"map 70101: nothing", 70101, 1, false, 0, false, false, false},
        {"map 70102: other camp", 70102, 0, false, 0, true, true, false},
        {"band 200: players never", 20000, 1, false, 0, false, true, false},
        {"band 200 end", 29999, 1, false, 0, false, true, false},
        {"map 40003: other camp", 40003, 0, false, 0, true, true, false},
    };
    for (const auto& c : cases) {
        world.own.mapId = c.map;
        world.own.pkMode = c.pk;
        world.own.guildId = 8;
        world.own.camp = 1;
        world.own.hasTeam = c.team;
        // The list holds player 1 in every case; the team flag decides whether it counts. That is
        // why mode 2 allows the attack without a team and refuses it with one.
        world.own.teamMembers = {1};
        player.status = c.status;
        EXPECT_EQ(Can(player), c.player) << c.what;
        EXPECT_EQ(Can(monster), c.monster) << c.what;
        EXPECT_EQ(Can(idleMonster), c.idleMonster) << c.what;
    }
    // Mode 2 with a team list that does not hold the player, and mode 4 for the marked player.
    world.own.mapId = 10001;
    world.own.pkMode = 2;
    world.own.hasTeam = true;
    // The flag is still set but the list now lacks player 1, so mode 2 allows the attack again: it
    // takes both to protect a player.
    world.own.teamMembers = {99};
    EXPECT_TRUE(Can(player));
    world.own.pkMode = 4;
    // The status is put back to 0, so the mark on entity 1 and not status 99 is what allows this
    // attack.
    player.status = 0;
    SkillTargetState::markedEntityId = 1;
    EXPECT_TRUE(Can(player));
}

TEST_F(AttackRules, TheWallSkillNeedsAFreeLineBeforeAnyMapRule) {
    Combatant monster = Monster(2, 0, 0);
    world.own.mapId = 30001;  // a map that would allow it
    world.wall = true;
    EXPECT_FALSE(Can(monster, SkillCaster::kSpecialWallSkill));
    // Same monster, map and wall as the line above; a blocked line matters for the special skill
    // and not for skill 0.
    EXPECT_TRUE(Can(monster, 0));
    world.wall = false;
    EXPECT_TRUE(Can(monster, SkillCaster::kSpecialWallSkill));
}

TEST_F(AttackRules, AFollowerIsJudgedByItsOwner) {
    world.own.mapId = 10001;
    world.own.pkMode = 3;
    world.own.guildId = 8;
    world.featureIds = {0, 555, 0};
    Combatant& owner = world.Add(Player(1, 0, 0));
    owner.guildId = 8;  // the own guild
    Combatant follower = Monster(2, 0, 0);
    follower.kind = framework::EntityKind::Kind100;
    follower.ownerId = 1;
    EXPECT_FALSE(Can(follower)) << "the owner is of the own guild";
    // Changed in the world and not on the follower, because the rule looks the owner up by its id
    // at each call.
    world.entities[0].guildId = 9;
    EXPECT_TRUE(Can(follower));
    // The own PK mode is still 3, so this also shows that the panel's mode is the one that counts
    // for a follower.
    world.panelMode = 0;
    EXPECT_FALSE(Can(follower)) << "the PK mode panel is off";
    world.panelMode = -1;
    follower.ownerId = 404;  // no such owner
    // An owner that cannot be found does not protect its follower.
    EXPECT_TRUE(Can(follower));
    follower.id = 555;
    EXPECT_FALSE(Can(follower)) << "the second feature's entity";
}

// Entity 10 is owned by 11 and 11 by 10, both of the following kind, so the search for a final
// owner never meets one. The test shows that it ends, and with a refusal.
TEST_F(AttackRules, AnOwnerChainThatLoopsEndsRefused) {
    world.own.mapId = 50001;
    // Neither 10 nor 11 is a feature's entity here, so the refusal does not come from that rule.
    world.featureIds = {0, 1, 0};
    Combatant a = Monster(10, 0, 0);
    a.kind = framework::EntityKind::Kind100;
    a.ownerId = 11;
    Combatant b = a;
    b.id = 11;
    b.ownerId = 10;
    // Both go into the world because the chain is followed by looking up ids.
    world.Add(a);
    world.Add(b);
    world.own.pkMode = 1;
    EXPECT_FALSE(Can(a));
}

TEST_F(AttackRules, KeyItemsProtectTwoMapsEntities) {
    Combatant gate = Monster(2, 0, 0);
    gate.keyText = combat_names::kProtectedKey1;
    world.own.mapId = 30001;
    EXPECT_TRUE(Can(gate));
    // The same monster on the same map was attackable one line earlier, so holding the item is
    // what protects it. The second key is checked with its own item and map below.
    world.own.keyItemId = combat_names::kProtectingItem1;
    EXPECT_FALSE(Can(gate));
    world.own.mapId = 30501;
    Combatant tower = Monster(3, 0, 0);
    tower.keyText = combat_names::kProtectedKey2;
    world.own.keyItemId = combat_names::kProtectingItem2;
    EXPECT_FALSE(Can(tower));
    Combatant dead = Monster(4, 0, 0);
    // An ordinary monster key with health 0: refused for being dead.
    dead.health = 0;
    EXPECT_FALSE(Can(dead));
}

}  // namespace
