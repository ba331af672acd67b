// Whether a scene entity counts as an opponent of the own character: the
// map rules tried in order, the contest sides, groups and team, the guarded
// entities and the neutral model.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"

using framework::EntityData;
using framework::LocalPlayerData;
using framework::PlayerData;
using ui::GameGlobals;

namespace {

// The two kinds used for entities that are not players; the table pairs them with a plain record.
constexpr int32_t kMonster = 261;
constexpr int32_t kNpc = 257;

// One case: the own character's map, group, side and team, the route mode,
// and the other entity.
struct Case {
    // Printed when the case fails, as the rows have no other name.
    const char* what;
    int32_t map;
    // Chooses the C++ type of the entity, while kind is set separately. Keep the two in step: each
    // row with true here uses the player kind.
    bool player;  // a PlayerData (else a plain record)
    int32_t kind;
    // 0 means no group. It reaches the entity only when player is true, since a plain record is
    // built without it.
    int64_t group = 0;
    int64_t ownGroup = 0;
    int32_t side = 0;  // 0: no side title
    int32_t ownSide = 0;
    // Copied into a static of GameGlobals before the call. The rows use 2 for team mode, 3 for
    // guild mode and 1 for another mode.
    int32_t routeMode = 0;
    bool inTeam = false;
    bool expected = true;
};

// The route mode is static and a case may leave it at 2 or 3, so the globals are set up anew both
// before and after each case.
class HostilityTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { GameGlobals::StaticInit(); }
    void TearDown() override { GameGlobals::StaticInit(); }
};

// Builds the other entity. The group is set while the pointer still has the player type, before it
// is moved into the base pointer.
std::unique_ptr<EntityData> EntityOf(const Case& c) {
    std::unique_ptr<EntityData> e;
    if (c.player) {
        auto p = std::make_unique<PlayerData>();
        p->GroupId = c.group;
        e = std::move(p);
    } else {
        e = std::make_unique<EntityData>();
    }
    // The same id that OwnOf adds to the team list; the two must match for the team member case to
    // work.
    e->EntityId = 77;
    e->Kind = c.kind;
    // A side of 0 leaves the key out of the stats instead of storing 0, so the row with no title
    // on one side tests a missing entry.
    if (c.side != 0) e->Stats[GameGlobals::kGroupStatKey] = c.side;
    return e;
}

LocalPlayerData OwnOf(const Case& c) {
    LocalPlayerData own;
    own.EntityId = 1;
    own.MapId = c.map;
    own.GroupId = c.ownGroup;
    if (c.ownSide != 0) own.Stats[GameGlobals::kGroupStatKey] = c.ownSide;
    // The team is active in every case, so only membership varies.
    own.TeamActive = true;
    // The own character and one other. The entity, 77, is a stranger unless inTeam adds it.
    own.TeamMembers = {1, 5};
    if (c.inTeam) own.TeamMembers.push_back(77);
    return own;
}

TEST_P(HostilityTest, FollowsTheMapRules) {
    const Case& c = GetParam();
    // Must be set before the call below, which is not given the mode as an argument.
    GameGlobals::RouteMode = c.routeMode;
    const auto entity = EntityOf(c);
    EXPECT_EQ(GameGlobals::IsHostile(*entity, OwnOf(c)), c.expected) << c.what;
}

// Short names to keep the rows below narrow.
constexpr int32_t P = GameGlobals::kPlayerKind;
constexpr int32_t A = GameGlobals::kGroupSideA;
constexpr int32_t B = GameGlobals::kGroupSideB;

// The values follow the field order of Case, so a field inserted in the middle would shift the
// meaning of each row. For example, map 30501 with groups 9 and 8 expects a hostile player, and
// map 30502 with 9 and 9 a friendly one. Two zero groups count differently by map: on 30501 they
// make the players friends, on 30301 and in guild mode they do not. The edge rows hold 28100 and
// 28740 inside the arena band, while 20000 and 25000 spare players.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostilityTest,
    ::testing::Values(Case{"band 20000: players are safe", 25000, true, P, 0, 0, 0, 0, 0, false, false},
                      Case{"band 20000: monsters are not", 25000, false, kMonster, 0, 0, 0, 0, 0, false, true},
                      Case{"arena band: players are fair game", 28500, true, P, 0, 0, 0, 0, 0, false, true},
                      Case{"arena band edges", 28100, true, P, 0, 0, 0, 0, 0, false, true},
                      Case{"arena band upper edge", 28740, true, P, 0, 0, 0, 0, 0, false, true},
                      Case{"band 20000 lower edge", 20000, true, P, 0, 0, 0, 0, 0, false, false},
                      Case{"contest: same side A", 30001, true, P, 0, 0, A, A, 0, false, false},
                      Case{"contest: same side B", 30001, true, P, 0, 0, B, B, 0, false, false},
                      Case{"contest: other sides fall through", 30001, true, P, 0, 0, A, B, 0, false, true},
                      Case{"contest: same unknown title falls through", 30001, true, P, 0, 0, 5, 5, 0, false, true},
                      Case{"contest: no title on one side", 30001, true, P, 0, 0, A, 0, 0, false, true},
                      Case{"group maps: both without a group", 30501, true, P, 0, 0, 0, 0, 0, false, false},
                      Case{"group maps: same group", 30502, true, P, 9, 9, 0, 0, 0, false, false},
                      Case{"group maps: other group", 30501, true, P, 9, 8, 0, 0, 0, false, true},
                      Case{"group maps: a monster", 30501, false, kMonster, 0, 0, 0, 0, 0, false, true},
                      Case{"free map: monsters", 40001, false, kMonster, 0, 0, 0, 0, 0, false, true},
                      Case{"free map: players are not", 40001, true, P, 0, 0, 0, 0, 0, false, false},
                      Case{"team mode: a team member", 40004, true, P, 0, 0, 0, 0, 2, true, false},
                      Case{"team mode: a stranger", 40004, true, P, 0, 0, 0, 0, 2, false, true},
                      Case{"team mode: a monster", 40004, false, kMonster, 0, 0, 0, 0, 2, false, true},
                      Case{"guild mode: same guild", 40004, true, P, 4, 4, 0, 0, 3, false, false},
                      Case{"guild mode: no guild on both", 40004, true, P, 0, 0, 0, 0, 3, false, true},
                      Case{"other route mode", 40004, true, P, 4, 4, 0, 0, 1, true, true},
                      Case{"high maps", 40500, true, P, 4, 4, 0, 0, 0, true, true},
                      Case{"guild maps: same guild", 30201, true, P, 4, 4, 0, 0, 0, false, false},
                      Case{"guild maps: no guild on both", 30301, true, P, 0, 0, 0, 0, 0, false, true},
                      Case{"guild maps: a monster", 30201, false, kMonster, 0, 0, 0, 0, 0, false, true},
                      Case{"any other map", 10001, true, P, 4, 4, 0, 0, 0, true, true},
                      Case{"any other map: an npc", 10001, false, kNpc, 0, 0, 0, 0, 0, false, true}));

TEST(Hostility, GuardedAndNeutralEntitiesNeverAre) {
    GameGlobals::StaticInit();
    LocalPlayerData own;
    // On this map the table expects even a player of the same group and team to be hostile, so a
    // false result below must come from the guard or the model.
    own.MapId = 40500;
    EntityData guarded;
    guarded.EntityId = 42;
    guarded.Kind = GameGlobals::kProtectedKind;
    // The kind alone spares nobody; the id must also be one of the two guarded ids.
    EXPECT_TRUE(GameGlobals::IsHostile(guarded, own));
    GameGlobals::ProtectedEntityA = 42;
    EXPECT_FALSE(GameGlobals::IsHostile(guarded, own));
    // The first slot is cleared before the second is filled, so each is shown to work alone.
    GameGlobals::ProtectedEntityA = 0;
    GameGlobals::ProtectedEntityB = 42;
    EXPECT_FALSE(GameGlobals::IsHostile(guarded, own));
    // The id still matches the second slot, so only the change of kind can turn the answer.
    guarded.Kind = kNpc;  // only the guarded kind is spared
    EXPECT_TRUE(GameGlobals::IsHostile(guarded, own));
    // With no guarded entity, an entity without an id is not spared.
    GameGlobals::ProtectedEntityB = 0;
    guarded.Kind = GameGlobals::kProtectedKind;
    // The id and both empty slots are now 0. A bare comparison would match 0 with 0 and spare the
    // entity, so an empty slot must not count.
    guarded.EntityId = 0;
    EXPECT_TRUE(GameGlobals::IsHostile(guarded, own));

    EntityData neutral;
    neutral.Kind = kMonster;
    neutral.ModelName = std::string(ui::globals_names::kNeutralModelName);
    // The table expects a plain monster to be hostile on 30201 and 40001, so the neutral model has
    // to outweigh the map rules.
    for (int32_t map : {10001, 30201, 40001, 40500}) {
        own.MapId = map;
        EXPECT_FALSE(GameGlobals::IsHostile(neutral, own)) << map;
    }
    // These are plain tests without the fixture, so the guarded ids and other globals are put back
    // by hand.
    GameGlobals::StaticInit();
}

TEST(Hostility, ReadsTheOwnCharacterOfTheDataManager) {
    auto& manager = framework::DataManager::Instance();
    // The manager is shared by the whole program; its player is kept here and put back at the end.
    const auto kept = manager.LocalPlayer;
    manager.LocalPlayer = nullptr;
    EntityData monster;
    monster.Kind = kMonster;
    // This overload takes the own character from the manager, and answers false when there is
    // none.
    EXPECT_FALSE(GameGlobals::IsHostile(monster));  // no own character yet
    manager.LocalPlayer = std::make_shared<LocalPlayerData>();
    manager.LocalPlayer->MapId = 40001;
    // The map is 40001, as in the free map rows: the monster is hostile and the player below is
    // not.
    EXPECT_TRUE(GameGlobals::IsHostile(monster));
    PlayerData other;
    other.Kind = GameGlobals::kPlayerKind;
    EXPECT_FALSE(GameGlobals::IsHostile(other));
    manager.LocalPlayer = kept;
}

}  // namespace
