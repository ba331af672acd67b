// A role's death and its revival: the aggressive monster strikes down a
// role that comes into its reach, and each of the revive popup's requests
// brings it back as its rule says.
#include "WorldFixture.h"
#include "net/messages/Msg0055.h"
#include "net/messages/Msg0056.h"
#include "net/messages/Msg0057.h"
#include "net/messages/Msg0185.h"
#include "net/messages/Msg0442.h"
#include "net/messages/Msg0443.h"
#include "net/messages/Msg0444.h"
#include "net/messages/Msg0621.h"

namespace {

using namespace support;

class WorldRevive : public WorldFixture {
protected:
    // The role walks into the reach of the king of the mountain spirits
    // (aggressive: it strikes without being hit, 2600 less half of 420 a
    // blow) and stands there until it falls; the health record that killed it.
    static std::unique_ptr<net::Msg0058> StruckDown(Player& p, int64_t roleId) {
        WalkTo(p, kBossX + 100, kBossY - 50);
        return p.Next<net::Msg0058>([&](const net::Msg0058& m) {
            return m.entityId == roleId && m.change->sourceId == kBoss && m.change->newValue == 0;
        });
    }
    static std::unique_ptr<net::Msg0058> Revival(Player& p, int64_t roleId) {
        return p.Next<net::Msg0058>(
            [&](const net::Msg0058& m) { return m.entityId == roleId && m.change->hitKind == 7; });
    }
    static void Ask(Player& p, int32_t mode, int32_t value) {
        net::Msg0055 revive;
        revive.mode = mode;
        revive.value = value;
        p.Send(revive);
    }
    static constexpr int32_t kBoss = 30004, kBossX = 250, kBossY = 1150;
    static constexpr int32_t kReviveItem = 200000016;
};

TEST_F(WorldRevive, AStruckDownRoleRevivesAtTheRevivePointFreelyOrInPlaceForItsPrice) {
    WorldServer server(folder_);
    Player p(server.port()), other(server.port());
    auto session = Enter(p, "account-d", "倒下者", 1);
    ASSERT_TRUE(session && Enter(other, "account-o", "看客", 1));
    const int64_t id = session->entityId;

    // Struck twice (3600 - 2390 - 2390, not below 0): the killer's name
    // comes before the blow, and the other role sees the fall.
    auto down = StruckDown(p, id);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->change->value, -2390);
    auto killer = p.Next<net::Msg0621>();
    ASSERT_TRUE(killer);
    EXPECT_EQ(killer->killerId, kBoss);
    EXPECT_EQ(killer->name, "山魈王");
    ASSERT_TRUE(
        other.Next<net::Msg0058>([&](const net::Msg0058& m) { return m.entityId == id && m.change->newValue == 0; }));

    // In place with the revive item it does not hold: its two free
    // revivals (struck down again each time, in the monster's reach), then
    // refused, still dead.
    for (int free = 0; free < 2; ++free) {
        Ask(p, 2, kReviveItem);
        auto revived = Revival(p, id);
        ASSERT_TRUE(revived) << free;
        EXPECT_EQ(revived->change->newValue, 3600);
        ASSERT_TRUE(StruckDown(p, id)) << free;
    }
    Ask(p, 2, kReviveItem);
    auto refused = p.WaitFor(55);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, -1001);

    // The paid revive's offer, then the paid revive: 10 元宝 of the first
    // wallet amount (1200), in place: the monster strikes it down again.
    net::Msg0442 ask;
    ask.value = 2;
    p.Send(ask);
    auto offer = p.Next<net::Msg0443>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->priceCount, 1);
    EXPECT_EQ(offer->availableCount, 1);
    net::Msg0444 pay;
    pay.value = 2;
    p.Send(pay);
    auto wallet = p.Next<net::Msg0041>([](const net::Msg0041& m) { return m.value1 == 1190 && m.value2 == 88; });
    ASSERT_TRUE(wallet) << "the price taken";
    auto back = Revival(p, id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->change->newValue, 3600);
    ASSERT_TRUE(p.Next<net::Msg0058>([&](const net::Msg0058& m) {
        return m.entityId == id && m.change->sourceId == kBoss && m.change->newValue == 0;
    })) << "revived in place, in the monster's reach";

    // At the revive point (the countdown's own request): the map's entry,
    // out of reach, with the whole health; the other sees it stand there.
    p.Forget();
    Ask(p, 1, 0);
    auto place = p.Next<net::Msg0056>();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->mapX, 400);
    EXPECT_EQ(place->mapY, 800);
    back = Revival(p, id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->change->newValue, 3600);
    auto seen = other.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == id && m.mapX == 400; });
    ASSERT_TRUE(seen);
    // A second request of the revived role brings its health again, for nothing.
    Ask(p, 1, 0);
    back = Revival(p, id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->change->newValue, 3600);
}

// The free revivals the popup offers are the world's: the record that
// comes with the map's entry counts those the role has left, at the first
// sign-in and after both were used, at the next.
TEST_F(WorldRevive, TheEntrysRecordCountsTheFreeRevivalsTheRoleHasLeft) {
    WorldServer server(folder_, WORLD_DIR);
    auto freeOnEntry = [](Player& p) {
        auto record = p.Next<net::Msg0185>();
        return record ? record->value11 : -1;
    };
    int64_t id = 0;
    {
        Player p(server.port());
        auto session = Enter(p, "account-f", "省命者", 1);
        ASSERT_TRUE(session);
        id = session->entityId;
        EXPECT_EQ(freeOnEntry(p), 2);
        for (int free = 0; free < 2; ++free) {
            ASSERT_TRUE(StruckDown(p, id)) << free;
            Ask(p, 2, kReviveItem);
            ASSERT_TRUE(Revival(p, id)) << free;
        }
    }
    Player again(server.port());
    ASSERT_TRUE(Login(again, "account-f"));
    again.SendRaw(kRoleQuery, {});
    ASSERT_TRUE(again.Next<net::Msg0005>());
    again.SendRaw(kSceneReady, {});
    EXPECT_EQ(freeOnEntry(again), 0);
}

// The dead stays dead over a restart, its killer named again with its
// entry (the revive popup offers the revive point for it), and drinks no
// potion, until it asks to revive; then an entry names no killer.
TEST_F(WorldRevive, DeathOutlivesARestart) {
    int64_t id = 0;
    {
        WorldServer server(folder_);
        Player p(server.port());
        auto session = Enter(p, "account-r", "亡者", 1);
        ASSERT_TRUE(session);
        id = session->entityId;
        ASSERT_TRUE(StruckDown(p, id));
    }
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Login(p, "account-r"));
    p.SendRaw(kRoleQuery, {});
    ASSERT_TRUE(p.Next<net::Msg0005>());
    p.SendRaw(kSceneReady, {});
    auto health =
        p.Next<net::Msg0058>([&](const net::Msg0058& m) { return m.entityId == id && m.change->changeKind == 1; });
    ASSERT_TRUE(health);
    EXPECT_EQ(health->change->newValue, 0) << "still dead";
    auto killer = p.Next<net::Msg0621>();
    ASSERT_TRUE(killer) << "the entry names who struck it down";
    EXPECT_EQ(killer->killerId, kBoss);
    EXPECT_EQ(killer->name, "山魈王");
    // A potion (the bag's slot 2) does not stand the dead up.
    UseFromBag(p, 2);
    auto refused = p.WaitFor(32);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, -1001);
    Ask(p, 1, 0);
    auto back = Revival(p, id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->change->newValue, 3600);

    Player again(server.port());
    ASSERT_TRUE(Login(again, "account-r"));
    again.SendRaw(kRoleQuery, {});
    ASSERT_TRUE(again.Next<net::Msg0005>());
    again.SendRaw(kSceneReady, {});
    auto standing =
        again.Next<net::Msg0058>([&](const net::Msg0058& m) { return m.entityId == id && m.change->changeKind == 1; });
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->change->newValue, 3600);
    EXPECT_FALSE(again.Kept(net::Msg0621::kMessageId)) << "the living are named no killer";
}

}  // namespace
