// The target selection: the order of the candidates, the rebuild pace and
// the entities skipped between rebuilds.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "engine/core/Clock.h"
#include "scene/combat/TargetSelector.h"

using namespace scene;
using namespace scene::test;

namespace {

// Checks how TargetSelector orders its candidates and when it builds the list anew. The selector
// is a singleton that keeps its list between calls, so it is reset before and after each test. The
// clock is set to a fixed time, and the rebuild pace depends only on what a test advances. Order
// forces a rebuild, while NextTargetId may answer from the older list.
class TargetSelection : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        engine::Clock::SetNow(1'000'000);
        TargetSelector::Instance().Reset();
    }
    void TearDown() override {
        TargetSelector::Instance().Reset();
        engine::Clock::UseSystemClock();
        CombatTest::TearDown();
    }
    std::vector<int64_t> Order() {
        TargetSelector::Instance().Rebuild();
        std::vector<int64_t> ids;
        for (const auto& c : TargetSelector::Instance().Candidates()) ids.push_back(c.entityId);
        return ids;
    }
    TargetSelector& selector = TargetSelector::Instance();
};

TEST_F(TargetSelection, TheOrderPutsAttackersLastAndPrefixedMonstersAfterOthers) {
    Combatant attacker = Monster(1, 350, 300);  // 50 away, casting at the own character
    attacker.casting = true;
    attacker.castTargets = {kOwnId};
    world.Add(attacker);
    world.Add(Monster(2, 600, 300));  // 300 away
    Combatant prefixed = Monster(3, 310, 300);
    prefixed.keyText = "505000001";
    world.Add(prefixed);
    world.Add(Monster(4, 500, 300));
    Combatant player = Player(5, 301, 300);
    world.Add(player);
    Combatant locked = Player(6, 300, 301);
    locked.actionLock = 2;
    world.Add(locked);
    Combatant hidden = Monster(7, 300, 300, false);
    world.Add(hidden);
    Combatant dead = Monster(8, 300, 300);
    dead.dead = true;
    world.Add(dead);
    // Monsters 4 and 2 come by distance, 200 before 300. Prefixed 3 follows although it is 10
    // away, then the players, and 1 is last because its cast targets the own character. The
    // unselectable 7 and the dead 8 are left out.
    EXPECT_EQ(Order(), (std::vector<int64_t>{4, 2, 3, 5, 6, 1}));
}

TEST_F(TargetSelection, RequestsBetweenRebuildsUseTheSameListAndSkipTheDead) {
    world.Add(Monster(1, 310, 300));
    EXPECT_EQ(selector.NextTargetId(-1), 1);
    world.Add(Monster(2, 301, 300));
    engine::Clock::Advance(1000);
    EXPECT_EQ(selector.NextTargetId(-1), 1) << "no rebuild yet";
    world.entities[0].dead = true;
    // Monster 2 is alive and nearer, but it was added after the list was built, so the answer is 0
    // until the next rebuild.
    EXPECT_EQ(selector.NextTargetId(-1), 0) << "the dead monster is skipped without a rebuild";
    engine::Clock::Advance(600);
    EXPECT_EQ(selector.NextTargetId(-1), 2) << "1600 ms after: rebuilt";
}

TEST_F(TargetSelection, AttackTargetsByKindCampAndPermission) {
    EXPECT_EQ(selector.NextTargetId(-1), 0) << "an empty map";
    world.own.mapId = 40003;
    world.own.camp = 1;
    Combatant friendPlayer = Player(1, 301, 300);
    friendPlayer.camp = 1;
    world.Add(friendPlayer);
    Combatant enemy = Player(2, 400, 300);
    enemy.camp = 2;
    world.Add(enemy);
    // The call on the empty map has just built a list and the clock stands still, so without this
    // the new players would not be seen.
    selector.Rebuild();
    // The friend is nearer, 1 unit against 100, yet this kind passes over the same camp and picks
    // the enemy.
    EXPECT_EQ(selector.NextAttackTarget(framework::EntityKind::Kind259, true)->id, 2);
    EXPECT_EQ(selector.NextAttackTarget(-1, true)->id, 1);
    // A refusal is an empty result, not a target with id 0, so it has to be tested before its id
    // is read.
    EXPECT_FALSE(selector.NextAttackTarget(-1, false));
}

}  // namespace
