// The world's map: entering it (the own pools and power, the monsters, the
// other roles in view, the players around, the pair list), and walks.
#include <fstream>

#include "../../../tools/devserver/world_route.h"
#include "WorldFixture.h"
#include "net/messages/Msg0056.h"

namespace {

using namespace support;

class WorldMap : public WorldFixture {};

// On entering the map each role gets its own pools and power under its own
// id, the monsters with their health maximum, and the other roles in view
// (and they it); one that leaves the game leaves their view. Putting on a
// piece raises the power.
TEST_F(WorldMap, EachRoleSeesItsOwnPoolsAndTheOtherCharactersInView) {
    WorldServer server(folder_);
    ASSERT_GT(server.port(), 0);
    Player a(server.port());
    auto b = std::make_unique<Player>(server.port());
    auto sessionA = Enter(a, "account-a", "青云剑客", 1);
    ASSERT_TRUE(sessionA);
    const int64_t idA = sessionA->entityId;
    EXPECT_EQ(sessionA->modelNumber, 1) << "the own body class, the class it was made with";
    // Each class wears its own outfit (world.json): the first the start's
    // red robe, the others their plain cloth in their class's colour.
    constexpr int32_t kRedRobe = 103000301, kPlainCloth = 103000302;
    EXPECT_EQ(sessionA->appearanceB2, kRedRobe);
    EXPECT_EQ(sessionA->appearanceA2, kRedRobe);
    auto pool = [](Player& p, int64_t id, int32_t kind) {
        auto m = p.Next<net::Msg0058>(
            [&](const net::Msg0058& x) { return x.entityId == id && x.change->changeKind == kind; });
        return m ? m->change->newValue : -1;
    };
    EXPECT_EQ(pool(a, idA, 1), 3600);
    EXPECT_EQ(pool(a, idA, 2), 1500);
    const int32_t power = pool(a, idA, 3);
    // The start pieces' configured stats (item.gen.json "baseStats"): the
    // sword's 35, the wrist guard's 22, the belt's 30, the boots' 18, the
    // necklace's 26, the ring's 20, the amulet's 40, the cape's 16, the token's 32.
    constexpr int32_t kStartPiecesStats = 239;
    EXPECT_EQ(power, 60 + 10 * 40 + kStartPiecesStats) << "the role's own, its level's and its pieces'";
    auto wolf = a.Next<net::Msg0142>([](const net::Msg0142& m) { return m.entityId == kWolfA; });
    ASSERT_TRUE(wolf);
    EXPECT_EQ(wolf->playerValue11, 1000) << "the health maximum";

    auto sessionB = Enter(*b, "account-b", "紫霞道长", 2);
    ASSERT_TRUE(sessionB);
    const int64_t idB = sessionB->entityId;
    EXPECT_EQ(sessionB->modelNumber, 2) << "the own body class, the class it was made with";
    EXPECT_EQ(sessionB->appearanceB2, kPlainCloth) << "the second class's own outfit";
    EXPECT_EQ(sessionB->appearanceA2, kPlainCloth);
    EXPECT_EQ(pool(*b, idB, 1), 3600) << "B's pools under B's own id";
    // Each sees the other in the class it was made with.
    struct Case {
        Player* viewer;
        int64_t seen;
        const char* name;
        int32_t job;
        int32_t outfit;
    } cases[] = {{&a, idB, "紫霞道长", 2, kPlainCloth}, {b.get(), idA, "青云剑客", 1, kRedRobe}};
    for (const Case& c : cases) {
        auto seen = c.viewer->Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == c.seen; });
        ASSERT_TRUE(seen) << c.name;
        EXPECT_EQ(seen->name, c.name);
        EXPECT_EQ(seen->level, 40);
        EXPECT_EQ(seen->playerValue11, 3600);
        EXPECT_EQ(seen->modelNumber, c.job) << c.name;
        EXPECT_EQ(seen->appearanceA2, c.outfit) << "what it wears, " << c.name;
        EXPECT_EQ(seen->appearanceB2, c.outfit) << c.name;
        EXPECT_EQ(pool(*c.viewer, c.seen, 1), 3600) << "its health, " << c.name;
    }

    // A puts on the bag's first sword (slot 0: a generated one, its two
    // stats 3 + 4) for the weapon it wears (the start's sword, 35): the
    // power follows the pieces' stats.
    UseFromBag(a, 0);
    EXPECT_EQ(pool(a, idA, 3), power - 35 + 3 + 4);

    // The players around (Msg0792, the main screen's target list): the
    // development players and the other role in the map, each with its
    // level; one that leaves the game leaves the list.
    auto around = [](Player& p, const std::function<bool(const net::Msg0792&)>& accept) {
        std::vector<std::pair<std::string, int32_t>> out;
        if (auto m = p.Next<net::Msg0792>(accept))
            for (const auto& e : m->entries) out.emplace_back(e->name, e->value);
        return out;
    };
    auto holds = [](int64_t id) {
        return [id](const net::Msg0792& m) {
            return std::any_of(m.entries.begin(), m.entries.end(), [&](const auto& e) { return e->entityId == id; });
        };
    };
    using Entries = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(around(a, holds(idB)), (Entries{{"巡山客", 20}, {"采药人", 20}, {"紫霞道长", 40}}));
    EXPECT_EQ(around(*b, holds(idA)), (Entries{{"巡山客", 20}, {"采药人", 20}, {"青云剑客", 40}}));

    a.Forget();  // the lists from before B left
    b.reset();
    EXPECT_TRUE(a.WaitFor(7, [&](const Frame& f) {
        auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0007>(f.payload);
        return m && m->entityId == idB;
    })) << "B left the game";
    EXPECT_EQ(around(a, [&](const net::Msg0792& m) { return !holds(idB)(m) && m.entries.size() == 2; }),
              (Entries{{"巡山客", 20}, {"采药人", 20}}));
}

// The main scene's pair list: one pair of the two development players, and
// one that holds the role itself (so that the main screen leaves it out),
// for every role its own.
TEST_F(WorldMap, EachRoleGetsAPairListWhoseOwnPairIsItself) {
    WorldServer server(folder_);
    ASSERT_GT(server.port(), 0);
    Player a(server.port());
    Player b(server.port());
    auto sessionA = Enter(a, "account-a", "青云剑客", 1);
    auto sessionB = Enter(b, "account-b", "紫霞道长", 2);
    ASSERT_TRUE(sessionA && sessionB);
    struct Case {
        Player* player;
        int64_t id;
        const char* name;
    } cases[] = {{&a, sessionA->entityId, "青云剑客"}, {&b, sessionB->entityId, "紫霞道长"}};
    ASSERT_NE(cases[0].id, cases[1].id);
    for (const Case& c : cases) {
        auto list = c.player->Next<net::Msg0708>();
        ASSERT_TRUE(list) << c.name;
        ASSERT_EQ(list->pairs.size(), 2u) << c.name;
        EXPECT_EQ(list->pairs[0]->firstId, 20001) << c.name;
        EXPECT_EQ(list->pairs[0]->firstName, "巡山客");
        EXPECT_EQ(list->pairs[0]->secondId, 20002);
        EXPECT_EQ(list->pairs[1]->firstId, c.id) << "the own pair holds the role itself, " << c.name;
        EXPECT_EQ(list->pairs[1]->firstName, c.name);
    }
}

// A role's variant is its sex, the one of the random name it asked for
// before it was made (a role made without asking is the first): its own
// session data and the others' view of it carry the same.
TEST_F(WorldMap, TheRolesVariantIsTheSexOfItsRandomName) {
    WorldServer server(folder_);
    ASSERT_GT(server.port(), 0);
    Player plain(server.port());
    Player asked(server.port());
    auto sessionPlain = Enter(plain, "account-a", "青云剑客", 1);
    ASSERT_TRUE(sessionPlain);
    EXPECT_EQ(sessionPlain->characterVariant, 1) << "made without a random name";
    ASSERT_TRUE(Login(asked, "account-b"));
    net::Msg0725 ask;
    ask.sex = 2;
    asked.Send(ask);
    auto name = asked.Next<net::Msg0726>();
    ASSERT_TRUE(name);
    ASSERT_EQ(Create(asked, name->name, 2), 0);
    asked.SendRaw(kRoleQuery, {});
    auto sessionAsked = asked.Next<net::Msg0005>();
    ASSERT_TRUE(sessionAsked);
    asked.SendRaw(kSceneReady, {});
    EXPECT_EQ(sessionAsked->characterVariant, 2) << "the sex of its random name";
    auto seen = plain.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == sessionAsked->entityId; });
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->characterVariant, 2) << "as the others see it";
}

// A role's walk (8) reaches the other roles in the map as its path (9),
// cell by cell with its direction, and not the walker itself; a role that
// enters later sees it where its last walk ended.
TEST_F(WorldMap, AWalkReachesTheOtherRolesInTheMap) {
    WorldServer server(folder_);
    ASSERT_GT(server.port(), 0);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-a", "青云剑客", 1);
    ASSERT_TRUE(sessionA);
    auto sessionB = Enter(b, "account-b", "紫霞道长", 2);
    ASSERT_TRUE(sessionB);
    const int64_t idA = sessionA->entityId, idB = sessionB->entityId;
    ASSERT_TRUE(b.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == idA; }));

    struct Walk {
        std::vector<std::pair<int32_t, int32_t>> cells;
        int32_t direction;
    } walks[] = {{{{400, 800}, {430, 830}, {460, 860}}, 45}, {{{460, 890}}, 90}};
    for (const Walk& w : walks) {
        net::Msg0008 walk;
        for (auto [x, y] : w.cells) {
            auto cell = std::make_unique<net::Msg1011>();
            cell->x = x;
            cell->y = y;
            walk.points.push_back(std::move(cell));
        }
        walk.direction = w.direction;
        a.Send(walk);
        auto path = b.Next<net::Msg0009>([&](const net::Msg0009& m) { return m.entityId == idA; });
        ASSERT_TRUE(path) << "B sees A walk";
        EXPECT_EQ(path->direction, w.direction);
        ASSERT_EQ(path->points.size(), w.cells.size());
        for (size_t i = 0; i < w.cells.size(); ++i) {
            EXPECT_EQ(path->points[i]->x, w.cells[i].first);
            EXPECT_EQ(path->points[i]->y, w.cells[i].second);
        }
    }
    // B's own walk reaches A: by then A would have had its own back.
    WalkTo(b, 500, 600);
    auto pathB = a.Next<net::Msg0009>();
    ASSERT_TRUE(pathB);
    EXPECT_EQ(pathB->entityId, idB) << "A gets no path of its own";

    // C enters: A stands at the end of its last walk.
    Player c(server.port());
    ASSERT_TRUE(Enter(c, "account-c", "寻路人", 3));
    auto seen = c.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == idA; });
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->mapX, 460);
    EXPECT_EQ(seen->mapY, 890);
}

// A walk is passed on with no more cells than a client walks: B gets the
// first cells of A's 12 MB walk. A player whose client reads nothing (C)
// is disconnected once more than the world keeps for it waits, while A and
// B play on: the world never waits on one slow connection.
TEST_F(WorldMap, AWalkIsPassedOnBoundedAndASlowPlayerHoldsUpNoOne) {
    constexpr size_t kPathCellLimit = 512;
    WorldServer server(folder_);
    Player a(server.port()), b(server.port()), c(server.port(), 4096);
    auto sessionA = Enter(a, "account-a", "青云剑客", 1);
    ASSERT_TRUE(sessionA);
    ASSERT_TRUE(Enter(b, "account-b", "紫霞道长", 2));
    auto sessionC = Enter(c, "account-c", "寻路人", 3);
    ASSERT_TRUE(sessionC);
    const int64_t idA = sessionA->entityId;
    // All three in the map: B sees A, A sees C.
    ASSERT_TRUE(b.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == idA; }));
    ASSERT_TRUE(a.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == sessionC->entityId; }));
    // Cells whose numbers all take as many bytes, so that a walk's size
    // follows its count; the rows go back and forth, a cell a step.
    auto fill = [](net::Msg0008& w, size_t cells) {
        for (size_t i = 0; i < cells; ++i) {
            auto cell = std::make_unique<net::Msg1011>();
            const size_t row = i / 1000, column = row % 2 == 0 ? i % 1000 : 999 - i % 1000;
            cell->x = int32_t(400 + column);
            cell->y = int32_t(800 + (row / 1000 % 2 == 0 ? row % 1000 : 999 - row % 1000));
            w.points.push_back(std::move(cell));
        }
    };
    auto& registry = net::MessageRegistry::Instance();
    net::Msg0008 one, many;
    fill(one, 1);
    fill(many, 1001);
    const size_t perCell = (registry.Serialize(many).size() - registry.Serialize(one).size()) / 1000;
    ASSERT_GT(perCell, 0u);
    net::Msg0008 huge;
    fill(huge, 12 * 1024 * 1024 / perCell);
    ASSERT_LT(registry.Serialize(huge).size(), 13u << 20);
    a.Send(huge);
    auto path = b.Next<net::Msg0009>([&](const net::Msg0009& m) { return m.entityId == idA; });
    ASSERT_TRUE(path) << "B gets A's walk";
    ASSERT_EQ(path->points.size(), kPathCellLimit);
    EXPECT_EQ(path->points.back()->x, int32_t(400 + kPathCellLimit - 1)) << "its first cells";
    // Walks of the longest path, more of them than the world keeps for C and
    // the sockets hold (the system's largest send buffer), B reading its.
    net::Msg0008 longest;
    fill(longest, kPathCellLimit);
    const size_t relayed = registry.Serialize(longest).size() + 12;
    size_t sendBuffer = 4u << 20;
    std::ifstream("/proc/sys/net/ipv4/tcp_wmem") >> sendBuffer >> sendBuffer >> sendBuffer;
    const size_t walks = ((4u << 20) + sendBuffer + (2u << 20)) / relayed;
    for (size_t sent = 0; sent < walks; sent += 50) {
        for (int i = 0; i < 50; ++i) a.Send(longest);
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(b.Next<net::Msg0009>([&](const net::Msg0009& m) { return m.entityId == idA; }))
                << "B's walk " << sent + size_t(i) << " of " << walks;
    }
    // The world still answers A; C was disconnected.
    a.SendRaw(kQuestList, {});
    EXPECT_TRUE(a.Next<net::Msg0047>());
    EXPECT_FALSE(c.WaitFor(-1));
    EXPECT_TRUE(c.closed());
}

}  // namespace

namespace {

using namespace support;

class WorldWalks : public WorldFixture {};

// A walk the world cannot believe is refused: the walker is put back where
// the world has it (the map's entry), the others see no step of it, and the
// role's next proper walk, from its place, is the one they see.
TEST_F(WorldWalks, AWalkOutOfTheMapOrFromElsewhereIsRefusedAndTheRoleStays) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> cells;
    } cases[] = {
        {"two cells to a point far outside the map", {{401, 800}, {9000, 9000}}},
        {"a leap across the map from its own place", {{401, 800}, {1900, 1500}}},
        {"a cell, then a leap", {{400, 800}, {430, 800}, {1600, 800}}},
        {"a step off the map's edge", {{400, 800}, {-30, 800}}},
        {"from a place far from the role's", {{1500, 1500}, {1530, 1500}}},
        {"one cell far from the role", {{1200, 300}}},
    };
    WorldServer server(folder_);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-a", "跳跃者", 1);
    ASSERT_TRUE(sessionA && Enter(b, "account-b", "目击者", 2));
    const int64_t idA = sessionA->entityId;
    ASSERT_TRUE(b.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == idA; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        net::Msg0008 walk;
        for (auto [x, y] : c.cells) {
            auto cell = std::make_unique<net::Msg1011>();
            cell->x = x;
            cell->y = y;
            walk.points.push_back(std::move(cell));
        }
        a.Send(walk);
        auto back = a.Next<net::Msg0056>();
        ASSERT_TRUE(back);
        EXPECT_EQ(std::pair(back->mapX, back->mapY), std::pair(400, 800));
        WalkTo(a, 430, 800);
        auto seen = b.Next<net::Msg0009>([&](const net::Msg0009& m) { return m.entityId == idA; });
        ASSERT_TRUE(seen);
        ASSERT_EQ(seen->points.size(), 2u);
        EXPECT_EQ(std::pair(seen->points[1]->x, seen->points[1]->y), std::pair(430, 800));
        WalkTo(a, 400, 800);
        ASSERT_TRUE(b.Next<net::Msg0009>([&](const net::Msg0009& m) { return m.entityId == idA; }));
    }
}

// Where a role can be on its route, by the time since the route came (the
// clock given, not read): from the route's start up to where the fastest
// walk takes it, behind that when its client runs late, never ahead of it.
TEST(WorldRoute, TheWalkedPartRunsFromTheStartUpToTheGuessAndNoFurther) {
    using devserver::route::DistanceFromWalked;
    using devserver::route::WalkedPart;
    // A 300-unit route east, then 100 north, walked at 400 units a second.
    const devserver::route::Cells route = {{400, 800}, {700, 800}, {700, 700}};
    struct Case {
        const char* what;
        int64_t elapsedMs;
        int32_t x, y;
        double distance;
    } cases[] = {
        {"just come: the start", 0, 400, 800, 0},
        {"just come: the end lies ahead", 0, 700, 700, 316.23},
        {"the time not yet begun counts as none", -500, 430, 800, 30},
        {"half a second on: a place behind the guess", 500, 450, 800, 0},
        {"half a second on: the guess", 500, 600, 800, 0},
        {"half a second on: ahead of the guess", 500, 700, 800, 100},
        {"half a second on: beside the walked part", 500, 500, 760, 40},
        {"0.9 s on: round the corner", 900, 700, 750, 0},
        {"0.9 s on: the end still ahead", 900, 700, 700, 40},
        {"long after: the end, and no further", 60000, 700, 640, 60},
        {"long after: the start, a late client", 60000, 400, 800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(DistanceFromWalked(WalkedPart(route, 0, c.elapsedMs, 400), c.x, c.y), c.distance, 0.01);
    }
    EXPECT_EQ(WalkedPart(route, 0, 500, 400).back(), devserver::route::Point(600, 800));
    EXPECT_EQ(WalkedPart(route, 100, 500, 400).back(), devserver::route::Point(700, 800)) << "100 walked before";
    EXPECT_TRUE(WalkedPart({}, 0, 1000, 400).empty());
}

// A walk that comes while the role may be anywhere on the part of its last
// route walked so far: a late client's straight walks to one target, sent
// again as it goes, keep the way behind it; a path runs on from the walked
// part's point nearest to its first cell.
TEST(WorldRoute, TheNextRouteKeepsTheWayALateClientIsStillOn) {
    using devserver::route::DistanceFromWalked;
    using devserver::route::NextRoute;
    using devserver::route::WalkedPart;
    // A straight walk from beside a wolf (700,690) to the next target
    // (750,830): the guess is at its end at once, the client (its frames
    // late) only a little way on when it sends the walk again.
    const devserver::route::Cells first = {{700, 690}, {750, 830}};
    const auto walked = WalkedPart(first, 0, 60000, 400);
    auto [again, walkedBefore] = NextRoute(walked, {{750, 830}}, 816);
    const auto now = WalkedPart(again, walkedBefore, 0, 400);
    EXPECT_EQ(now.back(), devserver::route::Point(750, 830)) << "no further than the guess";
    EXPECT_LT(DistanceFromWalked(now, 711, 722), 1) << "where the late client is";
    EXPECT_LT(DistanceFromWalked(now, 700, 690), 1) << "the drop by the wolf, behind it";
    // A path's first cell: the route runs on from the walked part's nearest
    // point, all ahead of the role.
    auto [path, pathWalked] = NextRoute(walked, {{715, 735}, {745, 735}}, 816);
    EXPECT_EQ(pathWalked, 0);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[1], std::pair(715, 735));
    EXPECT_GT(DistanceFromWalked(WalkedPart(path, pathWalked, 0, 400), 700, 690), 30) << "the way before is left";
}

// With the walks' clock held (each walk counts as just come), a role is
// where its last walk started: a walk, a cast and a pick-up from there (a
// client whose frames run late) are taken, one from the walk's end (ahead of
// where it can be) refused, the walker put back where it can be.
TEST_F(WorldWalks, AWalkAndACastBehindTheGuessAreTakenAndOnesAheadOfItRefused) {
    WorldServer server(folder_, {}, {"--walk-clock-offset", std::to_string(-kWalkedAtOnceMs)});
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-a", "慢行者", 1);
    ASSERT_TRUE(sessionA && Enter(b, "account-b", "目击者", 2));
    const int64_t idA = sessionA->entityId;
    ASSERT_TRUE(b.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == idA; }));
    auto seenWalk = [&] { return b.Next<net::Msg0009>([&](const net::Msg0009& m) { return m.entityId == idA; }); };
    // A walks from the entry (400,800) to beside the wolf at (700,690).
    WalkTo(a, 670, 690);
    ASSERT_TRUE(seenWalk());
    // Its blow at the wolf: the world has it still at the walk's start,
    // 300 off, out of the skill's reach.
    net::Msg0054 cast;
    cast.skillId = kBasicAttack;
    cast.selectedTargetId = kWolfA;
    a.Send(cast);
    auto refusedCast = a.WaitFor(net::Msg0054::kMessageId);
    ASSERT_TRUE(refusedCast);
    EXPECT_EQ(refusedCast->code, -1001);
    EXPECT_NE(server.LineWith("target " + std::to_string(kWolfA) + " is out of the skill's reach"), "");
    // A late client's next walk, from its walk's start: taken.
    a.x = 400;
    a.y = 800;
    WalkTo(a, 430, 770);
    auto seen = seenWalk();
    ASSERT_TRUE(seen);
    EXPECT_EQ(std::pair(seen->points[0]->x, seen->points[0]->y), std::pair(400, 800));
    // One from the end of the walk before (ahead of the guess): refused, the
    // walker put back at the last walk's start, where it can be.
    a.x = 670;
    a.y = 690;
    WalkTo(a, 640, 690);
    auto back = a.Next<net::Msg0056>();
    ASSERT_TRUE(back);
    EXPECT_EQ(std::pair(back->mapX, back->mapY), std::pair(400, 800));
    EXPECT_NE(server.LineWith("it starts at (670,690)"), "");
    EXPECT_FALSE(a.Kept(net::Msg0056::kMessageId)) << "the late walk was not put back";
}

}  // namespace
