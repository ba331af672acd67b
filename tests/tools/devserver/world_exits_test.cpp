// The map's exits: a walk onto an exit carries the role to the map it
// leads to (its arrival point) once it has walked there, out of the
// others' view; on that map its
// walks keep to that map's bounds, and its exit back brings it home, where
// it gets the map's field again and the others see it.
#include <algorithm>

#include "WorldFixture.h"
#include "features/requesthub/RequestHubNames.h"
#include "net/messages/Msg0056.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0233.h"
#include "net/messages/Msg0562.h"
#include "net/messages/Msg0563.h"
#include "net/messages/Msg0628.h"
#include "net/messages/Msg0708.h"
#include "net/messages/Msg0856.h"
#include "net/messages/Msg1011.h"

namespace {

using namespace support;

class WorldExits : public WorldFixture {};

TEST_F(WorldExits, AWalkOntoAnExitCarriesTheRoleToItsMapAndItsExitBackBringsItHome) {
    // Each walk counts as walked (the world's clock of the walks a minute on).
    WorldServer server(folder_, {}, {"--walk-clock-offset", "60000"});
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-x", "出行者", 1);
    ASSERT_TRUE(sessionA);
    ASSERT_TRUE(Enter(b, "account-y", "留守者", 2));
    const int64_t idA = sessionA->entityId;
    // B's entry is through once B sees A.
    ASSERT_TRUE(b.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == idA; }));

    // The development map's exit to 主城 (1002) at (1300, 1024): the arrival
    // at 主城's arrival point; B sees A go.
    WalkTo(a, 1300, 1024);
    auto there = a.Next<net::Msg0233>();
    ASSERT_TRUE(there) << "no arrival through the exit";
    EXPECT_EQ(there->mapId, 1002);
    EXPECT_EQ(there->x, 512);
    EXPECT_EQ(there->y, 300);
    EXPECT_TRUE(b.WaitFor(7, [&](const Frame& f) {
        auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0007>(f.payload);
        return m && m->entityId == idA;
    })) << "B still sees A";
    a.x = 512;
    a.y = 300;

    // On 主城 (4096 x 4096) a walk past the development map's bounds is
    // A's to make; one out of 主城 is refused, A put back where it stands.
    WalkTo(a, 2600, 300);
    a.Forget();
    WalkTo(a, 4200, 300);
    auto back = a.Next<net::Msg0056>();
    ASSERT_TRUE(back) << "the walk out of 主城 was not refused";
    EXPECT_EQ(back->mapX, 2600);
    EXPECT_EQ(back->mapY, 300);
    a.x = 2600;

    // 主城's exit to the development map at (40, 640): home at its arrival
    // point, with the map's field, and B sees A stand there.
    a.Forget();
    b.Forget();
    WalkTo(a, 40, 640);
    auto home = a.Next<net::Msg0233>();
    ASSERT_TRUE(home) << "no arrival through the exit back";
    EXPECT_EQ(home->mapId, 1001);
    EXPECT_EQ(home->x, 120);
    EXPECT_EQ(home->y, 96);
    EXPECT_TRUE(a.Next<net::Msg0142>()) << "no field on coming home";
    auto seen = b.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == idA; });
    ASSERT_TRUE(seen) << "B does not see A come back";
    EXPECT_EQ(seen->mapX, 120);
    EXPECT_EQ(seen->mapY, 96);
}

// The map a role is on is kept with it: after a restart its sign-in puts
// it on that map at the map's arrival point, without the development map's
// field, and once it is home again a sign-in puts it at the entry.
TEST_F(WorldExits, ARoleSignsInOnTheMapItWasOnOverARestart) {
    const std::vector<std::string> walked{"--walk-clock-offset", "60000"};
    {
        WorldServer server(folder_, {}, walked);
        Player a(server.port());
        ASSERT_TRUE(Enter(a, "account-m", "远游客", 1));
        WalkTo(a, 1300, 1024);
        auto there = a.Next<net::Msg0233>();
        ASSERT_TRUE(there);
        EXPECT_EQ(there->mapId, 1002);
    }
    {
        WorldServer again(folder_, {}, walked);
        Player a(again.port());
        auto session = Return(a, "account-m");
        ASSERT_TRUE(session);
        EXPECT_EQ(session->mapId, 1002);
        EXPECT_EQ(session->mapX, 512);
        EXPECT_EQ(session->mapY, 300);
        EXPECT_NE(again.LineWith("role " + std::to_string(session->entityId) + " entered map 1002"), "");
        // The pair list comes after the field where there is one.
        ASSERT_TRUE(a.Next<net::Msg0708>());
        EXPECT_FALSE(a.Kept(net::Msg0142::kMessageId)) << "the development map's field on 主城";
        // Its exit home works from there.
        a.x = 512;
        a.y = 300;
        WalkTo(a, 40, 640);
        auto home = a.Next<net::Msg0233>();
        ASSERT_TRUE(home) << "no way home after the restart";
        EXPECT_EQ(home->mapId, 1001);
    }
    WorldServer third(folder_, {}, walked);
    Player a(third.port());
    auto session = Return(a, "account-m");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->mapId, 1001);
    EXPECT_TRUE(a.Next<net::Msg0142>()) << "no field at home";
}

// A travel the scripts answer (the map panel's travel to 秘境寻宝, 40007)
// moves the role in the world as it moves the client: out of the others'
// view, its walks on that map's bounds.
TEST_F(WorldExits, AnArrivalAScriptAnswersMovesTheRoleInTheWorldToo) {
    WorldServer server(folder_, WORLD_DIR);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-t", "远行者", 1);
    ASSERT_TRUE(sessionA);
    ASSERT_TRUE(Enter(b, "account-u", "旁观者", 2));
    const int64_t idA = sessionA->entityId;
    ASSERT_TRUE(b.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == idA; }));
    net::Msg0562 travel;
    travel.mapId = 40007;
    travel.x = 420;
    travel.y = 420;
    a.Send(travel);
    auto there = a.Next<net::Msg0233>();
    ASSERT_TRUE(there);
    EXPECT_EQ(there->mapId, 40007);
    EXPECT_TRUE(b.WaitFor(7, [&](const Frame& f) {
        auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0007>(f.payload);
        return m && m->entityId == idA;
    })) << "B still sees A";
    EXPECT_NE(server.LineWith("role " + std::to_string(idA) + " left the map for map 40007"), "");
    // Once the client has entered it, the map's word, as on every arrival there.
    auto mode = a.Next<net::Msg0563>();
    ASSERT_TRUE(mode) << "no own-path mode on 40007";
    EXPECT_EQ(mode->mode, 0);
    EXPECT_TRUE(a.Next<net::Msg0856>()) << "no goals on 40007";
    // The hub's leave there takes A out through the map's exit, to the
    // village's arrival point, in place of the scripts' answer to it
    // elsewhere (a target list).
    a.Forget();
    a.SendRaw(features::names::kHubLeaveCommand, {});
    auto out = a.Next<net::Msg0233>();
    ASSERT_TRUE(out) << "the leave did not take A out";
    EXPECT_EQ(out->mapId, 1001);
    EXPECT_EQ(out->x, 120);
    EXPECT_EQ(out->y, 96);
    EXPECT_FALSE(a.Kept(net::Msg0628::kMessageId)) << "the scripts' answer to the leave on 40007";
    EXPECT_TRUE(a.Next<net::Msg0142>()) << "no field on coming back";
    // Back in the village the leave is the scripts' again.
    a.Forget();
    a.SendRaw(features::names::kHubLeaveCommand, {});
    EXPECT_TRUE(a.Next<net::Msg0628>());
    EXPECT_FALSE(a.Kept(net::Msg0233::kMessageId));
}

// Two roles on one map other than the development map see each other as
// on the development map: each the other's character (on that map), its
// walks and its leaving, and each lists the other among the players
// around, without the development map's players; a role that signs in
// there anew (the main scene's first request, which the scripts answer
// too) is listed and lists the other last.
TEST_F(WorldExits, TwoRolesOnAnotherMapSeeAndListEachOther) {
    WorldServer server(folder_, WORLD_DIR);
    Player a(server.port());
    auto b = std::make_unique<Player>(server.port());
    auto sessionA = Enter(a, "account-p", "探路人", 1);
    auto sessionB = Enter(*b, "account-q", "随行者", 2);
    ASSERT_TRUE(sessionA && sessionB);
    const int64_t idA = sessionA->entityId, idB = sessionB->entityId;
    auto travel = [](Player& p) {
        net::Msg0562 go;
        go.mapId = 40007;
        go.x = 420;
        go.y = 420;
        p.Send(go);
        auto there = p.Next<net::Msg0233>();
        ASSERT_TRUE(there);
        ASSERT_EQ(there->mapId, 40007);
        p.x = there->x;
        p.y = there->y;
    };
    auto holds = [](int64_t id) {
        return [id](const net::Msg0792& m) {
            return std::any_of(m.entries.begin(), m.entries.end(), [&](const auto& e) { return e->entityId == id; });
        };
    };
    auto ids = [](const net::Msg0792& m) {
        std::vector<int64_t> out;
        for (const auto& e : m.entries) out.push_back(e->entityId);
        return out;
    };
    auto seen = [](Player& viewer, int64_t id) {
        return viewer.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == id && m.mapId == 40007; });
    };
    auto gone = [](Player& viewer, int64_t id) {
        return viewer.WaitFor(7, [&](const Frame& f) {
            auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0007>(f.payload);
            return m && m->entityId == id;
        });
    };
    // B's entry is through once B sees A on the development map.
    ASSERT_TRUE(b->Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == idA; }));
    travel(a);
    // B saw A leave the development map: what each got there is done with.
    ASSERT_TRUE(gone(*b, idA));
    a.Forget();
    b->Forget();
    travel(*b);
    ASSERT_TRUE(seen(a, idB)) << "A does not see B arrive";
    ASSERT_TRUE(seen(*b, idA)) << "B does not see A, already there";
    auto listA = a.Next<net::Msg0792>(holds(idB));
    ASSERT_TRUE(listA) << "A does not list B";
    EXPECT_EQ(ids(*listA), (std::vector<int64_t>{idB})) << "only the roles on 40007";
    auto listB = b->Next<net::Msg0792>(holds(idA));
    ASSERT_TRUE(listB) << "B does not list A";
    EXPECT_EQ(ids(*listB), (std::vector<int64_t>{idA}));

    // B walks: A sees the path.
    WalkTo(*b, 480, 420);
    auto path = a.Next<net::Msg0009>([&](const net::Msg0009& m) { return m.entityId == idB; });
    ASSERT_TRUE(path) << "A does not see B walk";
    ASSERT_FALSE(path->points.empty());
    EXPECT_EQ(path->points.back()->x, 480);

    // A drinks the bag's potion (slot 2, item 200015): A and B see its
    // health.
    a.Forget();
    b->Forget();
    UseFromBag(a, 2);
    for (Player* viewer : {&a, b.get()}) {
        auto health = viewer->Next<net::Msg0058>(
            [&](const net::Msg0058& m) { return m.entityId == idA && m.change->changeKind == 1; });
        ASSERT_TRUE(health) << (viewer == &a ? "A" : "B") << " does not see A's health";
        EXPECT_EQ(health->change->newValue, 3600);
    }

    // B signs in again, on 40007: the scripts' list of the map's entry is
    // followed by the world's, which lists A, and A sees B again.
    b = std::make_unique<Player>(server.port());
    auto again = Return(*b, "account-q");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->mapId, 40007);
    ASSERT_TRUE(seen(a, idB)) << "A does not see B sign in on 40007";
    ASSERT_TRUE(seen(*b, idA)) << "B does not see A on signing in";
    listB = b->Next<net::Msg0792>(holds(idA));
    ASSERT_TRUE(listB) << "B's sign-in does not list A";
    EXPECT_EQ(ids(*listB), (std::vector<int64_t>{idA}));
    ASSERT_TRUE(a.Next<net::Msg0792>(holds(idB))) << "A does not list B again";

    // B leaves the game: A sees B go, and its list empties.
    a.Forget();
    b.reset();
    EXPECT_TRUE(gone(a, idB)) << "A still sees B";
    auto left = a.Next<net::Msg0792>();
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->entries.empty());
}

// Every arrival on the hub's goal map (秘境寻宝, 40007) gets the map's word
// once the client has entered it: the own-path mode off (which gives the
// main screen its map tab back) and the map's goals; through the
// development map's exit and at a sign-in on the kept map alike. Its own
// exit leads back to the village.
TEST_F(WorldExits, AnArrivalOnTheGoalMapThroughItsExitOrAtSignInGetsTheMapsWord) {
    // The second server's clock reads ten minutes after the first's: the
    // stay's clock, begun at the entry, has twenty minutes left (less the
    // seconds this test itself takes).
    constexpr int64_t kEntered = 1800000000;
    const std::vector<std::string> walked{"--walk-clock-offset", "60000", "--clock-at", std::to_string(kEntered)};
    const std::vector<std::string> later{"--walk-clock-offset", "60000", "--clock-at", std::to_string(kEntered + 600)};
    auto expectWord = [](Player& p, const char* how, int32_t countdown) {
        auto mode = p.Next<net::Msg0563>();
        ASSERT_TRUE(mode) << "no own-path mode " << how;
        EXPECT_EQ(mode->mode, 0) << how;
        auto goals = p.Next<net::Msg0856>();
        ASSERT_TRUE(goals) << "no goals " << how;
        ASSERT_EQ(goals->goals.size(), 4u) << how;
        ASSERT_EQ(goals->counts.size(), 4u) << how;
        EXPECT_EQ(goals->goals[2]->first, 3) << how;
        EXPECT_EQ(goals->goals[2]->second, 30) << how;
        EXPECT_EQ(goals->counts[2]->second, 12) << how;
        EXPECT_LE(goals->countdown, countdown) << how;
        EXPECT_GE(goals->countdown, countdown - 60) << how;
    };
    {
        WorldServer server(folder_, {}, walked);
        Player a(server.port());
        ASSERT_TRUE(Enter(a, "account-g", "寻宝人", 1));
        EXPECT_FALSE(a.Kept(net::Msg0563::kMessageId)) << "the goal map's word on the development map";
        WalkTo(a, 1100, 1000);
        auto there = a.Next<net::Msg0233>();
        ASSERT_TRUE(there) << "no arrival through the exit";
        EXPECT_EQ(there->mapId, 40007);
        expectWord(a, "through the exit", 1800);
    }
    WorldServer again(folder_, {}, later);
    Player a(again.port());
    auto session = Return(a, "account-g");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->mapId, 40007);
    expectWord(a, "at the sign-in", 1200);
    // The goal map's own exit leads back to the village, with its field.
    a.x = session->mapX;
    a.y = session->mapY;
    a.Forget();
    WalkTo(a, 150, 640);
    auto home = a.Next<net::Msg0233>();
    ASSERT_TRUE(home) << "no way back from the goal map";
    EXPECT_EQ(home->mapId, 1001);
    EXPECT_TRUE(a.Next<net::Msg0142>()) << "no field on coming back";
    // A new entry begins a new stay.
    a.x = home->x;
    a.y = home->y;
    a.Forget();
    WalkTo(a, 1100, 1000);
    auto anew = a.Next<net::Msg0233>();
    ASSERT_TRUE(anew);
    EXPECT_EQ(anew->mapId, 40007);
    expectWord(a, "on entering again", 1800);
}

// An exit is taken where the walk ends: a walk to 主城's exit whose way
// passes over the exit to 秘境寻宝 goes to 主城.
TEST_F(WorldExits, AWalkPassingOverAnExitOnItsWayToAnotherTakesOnlyTheOneItEndsAt) {
    WorldServer server(folder_, {}, {"--walk-clock-offset", "60000"});
    Player a(server.port());
    ASSERT_TRUE(Enter(a, "account-w", "过路人", 1));
    // Through 秘境寻宝's exit (1100, 1000) on to 主城's (1300, 1024), a
    // cell a step.
    net::Msg0008 walk;
    auto leg = [&](int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, bool first) {
        const int32_t steps =
            std::max(1, int32_t(std::ceil(std::hypot(double(toX - fromX), double(toY - fromY)) / 30.0)));
        for (int32_t i = first ? 0 : 1; i <= steps; ++i) {
            auto cell = std::make_unique<net::Msg1011>();
            cell->x = fromX + int32_t(std::lround(double(toX - fromX) * i / steps));
            cell->y = fromY + int32_t(std::lround(double(toY - fromY) * i / steps));
            walk.points.push_back(std::move(cell));
        }
    };
    leg(a.x, a.y, 1100, 1000, true);
    leg(1100, 1000, 1300, 1024, false);
    a.Send(walk);
    auto there = a.Next<net::Msg0233>();
    ASSERT_TRUE(there) << "no arrival through the exit the walk ends at";
    EXPECT_EQ(there->mapId, 1002) << "the exit passed on the way took the role";
}

}  // namespace
