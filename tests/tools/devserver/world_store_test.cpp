// The world's lasting state: two players share one world (accounts and
// roles, the fight and its drops, experience and the level-up, the shop,
// equipping, chat between the two), and a restart keeps it all.
#include "WorldFixture.h"

namespace {

using namespace support;

class WorldStore : public WorldFixture {};

TEST_F(WorldStore, TwoPlayersShareOneWorldThatARestartKeeps) {
    int64_t firstId = 0;
    int32_t weaponSlot = -1;
    {
        WorldServer server(folder_);
        ASSERT_GT(server.port(), 0);
        Player a(server.port()), b(server.port());
        ASSERT_TRUE(a.connected() && b.connected());

        // Accounts and roles: each account its own role and id, a taken name
        // refused, the start level of the data.
        auto reply = Login(a, "account-a");
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->roles.empty());
        a.SendRaw(kRoleQuery, {});
        auto noRole = a.WaitFor(kRoleQuery);
        ASSERT_TRUE(noRole);
        EXPECT_EQ(noRole->code, 1);
        ASSERT_EQ(Create(a, "青云剑客", 1), 0);
        a.SendRaw(kRoleQuery, {});
        auto sessionA = a.Next<net::Msg0005>();
        ASSERT_TRUE(sessionA);
        EXPECT_EQ(sessionA->name, "青云剑客");
        EXPECT_EQ(sessionA->level, 30);
        EXPECT_EQ(sessionA->experience, 12000);
        firstId = sessionA->entityId;
        const ChatPass passA = ChatPassOf(a, firstId);
        ASSERT_TRUE(Login(b, "account-b"));
        EXPECT_EQ(Create(b, "青云剑客", 2), -1102);
        EXPECT_EQ(Create(b, "紫霞道长", 2), 0);
        EXPECT_EQ(Create(b, "又一个号", 2), -1103);
        b.SendRaw(kRoleQuery, {});
        auto sessionB = b.Next<net::Msg0005>();
        ASSERT_TRUE(sessionB);
        EXPECT_EQ(sessionB->name, "紫霞道长");
        EXPECT_NE(sessionB->entityId, firstId);
        const ChatPass passB = ChatPassOf(b, sessionB->entityId);

        // Both enter the map: the balances, the bag, the two wolves at full health.
        a.SendRaw(kSceneReady, {});
        b.SendRaw(kSceneReady, {});
        auto wallet = a.Next<net::Msg0041>();
        ASSERT_TRUE(wallet);
        EXPECT_EQ(wallet->value1, 1200);
        auto bag = a.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
        ASSERT_TRUE(bag);
        // The start's star levels come with their items (world.json): none
        // on a plain one.
        EXPECT_EQ(StarAt(*bag, 24, 1400101), 23);
        EXPECT_EQ(StarAt(*bag, 25, 1400201), 6);
        EXPECT_EQ(StarAt(*bag, 26, 1400301), 0);
        for (int64_t wolf : {kWolfA, kWolfB}) {
            EXPECT_TRUE(b.Next<net::Msg0142>([&](const net::Msg0142& m) { return m.entityId == wolf; }));
            auto health = b.Next<net::Msg0058>([&](const net::Msg0058& m) { return m.entityId == wolf; });
            ASSERT_TRUE(health);
            EXPECT_EQ(health->change->newValue, 1000);
        }

        // The fight: each blow takes 40 + 10 x level; the other player sees
        // the same health; at 0 the wolf falls, drops its stone, and the
        // experience comes.
        EXPECT_EQ(Kill(a, kWolfA), (std::vector<int32_t>{660, 320, 0}));
        for (int32_t health : {660, 320, 0})
            EXPECT_TRUE(b.Next<net::Msg0058>([&](const net::Msg0058& m) {
                return m.entityId == kWolfA && m.change->newValue == health && m.change->sourceId == firstId;
            })) << health;
        EXPECT_TRUE(a.WaitFor(351));
        EXPECT_TRUE(a.WaitFor(541));
        auto drop = a.Next<net::Msg0250>([](const net::Msg0250& m) { return m.itemKey == 200004; });
        ASSERT_TRUE(drop);
        auto stats = a.Next<net::Msg0061>([](const net::Msg0061& m) { return m.statsValue3 == 13500; });
        ASSERT_TRUE(stats);
        EXPECT_EQ(stats->level, 30);
        // The second kill reaches level 30's need (15000): level 31, the rest kept.
        EXPECT_EQ(LastOf(Kill(a, kWolfB)), 0);
        auto levelUp = a.Next<net::Msg0061>([](const net::Msg0061& m) { return m.level == 31; });
        ASSERT_TRUE(levelUp);
        EXPECT_EQ(levelUp->statsValue3, 0);

        // The drop picked up lands in the bag; the other player sees it go.
        net::Msg0246 pick;
        pick.entityId = drop->entityId;
        a.Send(pick);
        EXPECT_TRUE(a.WaitFor(247));
        auto gained = a.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 2; });
        ASSERT_TRUE(gained);
        EXPECT_GE(SlotOf(*gained, 200004), 40);
        EXPECT_TRUE(b.WaitFor(7, [&](const Frame& f) {
            auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0007>(f.payload);
            return m && m->entityId == drop->entityId;
        }));

        // The shop: the price leaves the wallet, the sword comes into the bag;
        // too little money is refused and takes nothing.
        Buy(a, 11, 200101);
        auto paid = a.Next<net::Msg0041>();
        ASSERT_TRUE(paid);
        EXPECT_EQ(paid->value1, 1180);
        auto bought = a.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 200101) >= 0; });
        ASSERT_TRUE(bought);
        EXPECT_TRUE(a.WaitFor(368, [](const Frame& f) { return f.code == 0; }));
        Buy(a, 10, 200014, 3, 2);  // 35 of wallet amount 2 (88) each
        auto refused = a.WaitFor(368, [](const Frame& f) { return f.code != 0; });
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->code, features::names::kModule92CodeShortOfMoney);

        // Equipping the sword: out of the bag, onto the weapon's part; the
        // worn weapon goes back to the bag; the attack grows by its stats.
        a.Forget();
        net::Msg0032 use;
        use.container = 2;
        use.index = SlotOf(*bought, 200101);
        use.amount = 1;
        a.Send(use);
        auto worn = a.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 1; });
        ASSERT_TRUE(worn);
        EXPECT_EQ(SlotOf(*worn, 200101), 1);
        auto back = a.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 1400101) >= 0; });
        ASSERT_TRUE(back);
        // The worn weapon keeps its own star level in the bag.
        EXPECT_EQ(StarAt(*back, use.index, 1400101), 7);
        weaponSlot = use.index;
        auto equipped = a.Next<net::Msg0061>();
        ASSERT_TRUE(equipped);
        // The attack is the stat record's field 8, the character window's
        // (its info reply's field 4); the other attributes stay the start's.
        EXPECT_GT(equipped->statsValue8, levelUp->statsValue8);
        EXPECT_EQ((std::vector<int32_t>{equipped->statsValue6, equipped->statsValue7, equipped->statsValue9,
                                        equipped->statsValue10, equipped->statsValue11}),
                  (std::vector<int32_t>{1, 2, 420, 45, 38}));
        // The character window's info request brings the same record.
        a.SendRaw(features::names::kModule78InfoCommand, {});
        auto info = a.Next<net::Msg0061>();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->statsValue8, equipped->statsValue8);

        // Chat: a line comes back signed with its sender's role name, to the
        // other chat client too.
        Player chatA(server.port()), chatB(server.port());
        ChatLogin(chatA, passA);
        ChatLogin(chatB, passB);
        net::Msg0014 line;
        line.channel = 1;
        line.text = "有人组队吗";
        // The logins are taken in turn on their own connections: the line is
        // sent once B's link answers (its own line back).
        net::Msg0014 hello;
        hello.channel = 1;
        hello.text = "在";
        chatB.Send(hello);
        ASSERT_TRUE(chatB.Next<net::Msg0020>());
        chatA.Send(line);
        auto heard = chatB.Next<net::Msg0020>(
            [](const net::Msg0020& m) { return !m.lines.empty() && m.lines[0]->text == "有人组队吗"; });
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->lines[0]->senderName, "青云剑客");
        EXPECT_EQ(heard->lines[0]->senderId, firstId);
        EXPECT_EQ(heard->lines[0]->channel, 1);
    }
    // A restart: the role, its level, wallet, bag and equipment are kept.
    WorldServer again(folder_);
    Player a(again.port());
    auto reply = Login(a, "account-a");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->roles.size(), 1u);
    EXPECT_EQ(reply->roles[0]->roleId, firstId);
    EXPECT_EQ(reply->roles[0]->level, 31);
    EXPECT_EQ(reply->roles[0]->job, 1);
    a.SendRaw(kRoleQuery, {});
    ASSERT_TRUE(a.Next<net::Msg0005>());
    a.SendRaw(kSceneReady, {});
    auto wallet = a.Next<net::Msg0041>();
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->value1, 1180);
    auto worn = a.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 1; });
    ASSERT_TRUE(worn);
    bool sword = false;
    for (const auto& e : worn->entries) sword = sword || (e->index == 1 && e->itemId == 200101);
    EXPECT_TRUE(sword);
    auto bag = a.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
    ASSERT_TRUE(bag);
    EXPECT_EQ(StarAt(*bag, weaponSlot, 1400101), 7) << "the star level is kept with the item";
}

}  // namespace
