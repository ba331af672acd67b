// The world's fight: the monsters shared by every player, the kill, the
// dead leaving the map and standing again.
#include "WorldFixture.h"

namespace {

using namespace support;

class WorldCombat : public WorldFixture {};

// A killed monster leaves the map before it stands again; its health on the
// new appearance is a revival, so that a client which has its model already
// and builds it without health does not leave it lying.
TEST_F(WorldCombat, AKilledMonsterLeavesThenStandsAgainRevived) {
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-r", "复活者", 1));
    auto health = [&] {
        return p.Next<net::Msg0058>(
            [](const net::Msg0058& m) { return m.entityId == kWolfA && m.change->sourceId == 0; });
    };
    auto first = health();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->change->hitKind, 7);
    p.Forget();
    EXPECT_EQ(LastOf(Kill(p, kWolfA)), 0);
    EXPECT_TRUE(p.WaitFor(7, [](const Frame& f) {
        auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0007>(f.payload);
        return m && m->entityId == kWolfA;
    }));
    ASSERT_TRUE(p.Next<net::Msg0142>([](const net::Msg0142& m) { return m.entityId == kWolfA; }));
    auto again = health();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->change->hitKind, 7);
    EXPECT_EQ(again->change->newValue, first->change->newValue);
}

}  // namespace
