// The world's lasting state: two players share one world (accounts and
// roles, the fight and its drops, experience and the level-up, the shop,
// equipping, chat between the two), and a restart keeps it all; a request
// is kept whole or not at all (a kill or a failed write at any of its
// writes); one server a folder, and no store that is not a world's.
#include <fstream>
#include <iterator>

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
        EXPECT_EQ(reply->serverListState, 0) << "field 1: the account has no role yet";
        EXPECT_TRUE(reply->roles.empty()) << "the role list is left at its default";
        a.SendRaw(kRoleQuery, {});
        auto noRole = a.WaitFor(kRoleQuery);
        ASSERT_TRUE(noRole);
        EXPECT_EQ(noRole->code, 1);
        ASSERT_EQ(Create(a, "青云剑客", 1), 0);
        a.SendRaw(kRoleQuery, {});
        auto sessionA = a.Next<net::Msg0005>();
        ASSERT_TRUE(sessionA);
        EXPECT_EQ(sessionA->name, "青云剑客");
        EXPECT_EQ(sessionA->level, 40);
        EXPECT_EQ(sessionA->experience, 17000);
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

        // The fight: each blow takes 40 + 10 x level + the worn stats; the other player sees
        // the same health; at 0 the wolf falls, drops its stone, and the
        // experience comes.
        EXPECT_EQ(Kill(a, kWolfA), (std::vector<int32_t>{321, 0}));
        for (int32_t health : {321, 0})
            EXPECT_TRUE(b.Next<net::Msg0058>([&](const net::Msg0058& m) {
                return m.entityId == kWolfA && m.change->newValue == health && m.change->sourceId == firstId;
            })) << health;
        EXPECT_TRUE(a.WaitFor(351));
        EXPECT_TRUE(a.WaitFor(541));
        auto drop = a.Next<net::Msg0250>([](const net::Msg0250& m) { return m.itemKey == 200004; });
        ASSERT_TRUE(drop);
        auto stats = a.Next<net::Msg0061>([](const net::Msg0061& m) { return m.statsValue3 == 18500; });
        ASSERT_TRUE(stats);
        EXPECT_EQ(stats->level, 40);
        // The second kill reaches level 40's need (20000): level 41, the rest kept.
        EXPECT_EQ(LastOf(Kill(a, kWolfB)), 0);
        auto levelUp = a.Next<net::Msg0061>([](const net::Msg0061& m) { return m.level == 41; });
        ASSERT_TRUE(levelUp);
        EXPECT_EQ(levelUp->statsValue3, 0);

        // The drop picked up lands in the bag; the other player sees it go.
        PickUp(a, drop->entityId, drop->x, drop->y);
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
        EXPECT_EQ(paid->value3, 3580) << "20 铜钱 of the third amount";
        auto bought = a.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 200101) >= 0; });
        ASSERT_TRUE(bought);
        EXPECT_TRUE(a.WaitFor(368, [](const Frame& f) { return f.code == 0; }));
        Buy(a, 10, 200014, 3, 2);  // 35 of currency kind 2 (the second amount, 88) each
        auto refused = a.WaitFor(368, [](const Frame& f) { return f.code != 0; });
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->code, features::names::kModule92CodeShortOfKind2);

        // Equipping the sword: out of the bag, onto the weapon's part; the
        // worn weapon goes back to the bag; the attack grows by its stats.
        a.Forget();
        const int32_t boughtSlot = SlotOf(*bought, 200101);
        UseFromBag(a, boughtSlot);
        auto worn = a.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 1; });
        ASSERT_TRUE(worn);
        EXPECT_EQ(SlotOf(*worn, 200101), 1);
        auto back = a.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 1400101) >= 0; });
        ASSERT_TRUE(back);
        // The worn weapon keeps its own star level in the bag.
        EXPECT_EQ(StarAt(*back, boughtSlot, 1400101), 7);
        weaponSlot = boughtSlot;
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
    EXPECT_EQ(reply->serverListState, 1) << "field 1: the account has its role";
    EXPECT_TRUE(reply->roles.empty()) << "the role list is left at its default";
    a.SendRaw(kRoleQuery, {});
    auto own = a.Next<net::Msg0005>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->entityId, firstId);
    EXPECT_EQ(own->level, 41);
    EXPECT_EQ(own->modelNumber, 1) << "the class it was made with";
    a.SendRaw(kSceneReady, {});
    auto wallet = a.Next<net::Msg0041>();
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->value3, 3580);
    auto worn = a.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 1; });
    ASSERT_TRUE(worn);
    bool sword = false;
    for (const auto& e : worn->entries) sword = sword || (e->index == 1 && e->itemId == 200101);
    EXPECT_TRUE(sword);
    auto bag = a.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
    ASSERT_TRUE(bag);
    EXPECT_EQ(StarAt(*bag, weaponSlot, 1400101), 7) << "the star level is kept with the item";
}

// One game server keeps a folder: a second one on it is refused while the
// first runs, with one line and status 2; so is a folder whose world.sqlite
// is there but holds no world (empty, not a database, another store, cut
// short). A new world is made only where there is no such file.
TEST_F(WorldStore, ASecondServerOrAStoreThatHoldsNoWorldIsRefused) {
    {
        WorldServer first(folder_);
        ASSERT_GT(first.port(), 0);
        auto [status, error] = RunRefused(folder_);
        EXPECT_EQ(status, 2) << error;
        EXPECT_NE(error.find("another game server keeps its world in"), std::string::npos) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        // The first still serves.
        Player p(first.port());
        EXPECT_TRUE(Login(p, "account-a"));
    }
    // A world made and left, for its bytes.
    const std::filesystem::path store = std::filesystem::path(folder_) / "world.sqlite";
    std::string world;
    {
        std::ifstream in(store, std::ios::binary);
        world.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(world.size(), 4096u);
    // Another program's store: the account server's.
    const std::string accounts = folder_ + "_accounts";
    {
        support::DevServerProcess account({DEVSERVER, "account", "--port", "0", "--state", accounts});
        ASSERT_GT(account.port(), 0);
    }
    std::string other;
    {
        std::ifstream in(std::filesystem::path(accounts) / "accounts.sqlite", std::ios::binary);
        other.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::remove_all(accounts);
    ASSERT_FALSE(other.empty());
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {{"empty", "", "is empty"},
                 {"not a database", std::string(8192, 'x'), "is damaged"},
                 {"another store", other, "holds no roles"},
                 {"cut short", world.substr(0, 4096), "is damaged"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::ofstream(store, std::ios::binary) << c.bytes;
        auto [status, error] = RunRefused(folder_);
        EXPECT_EQ(status, 2) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        std::ifstream in(store, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes) << "the file is left as it was";
    }
}

// A purchase is one transaction: the server killed at any of its writes
// (the commit its last) keeps neither the price nor the sword, and once
// all of them are done it keeps both; a write that fails (as on a full
// disk) is answered as a failure, keeps nothing, and the next purchase is
// whole. Each run counts the writes from the purchase's first, on a world
// of its own.
TEST_F(WorldStore, APurchaseIsKeptWholeOrNotAtAllWhereverItsWritesStop) {
    constexpr int32_t kSword = 200101, kPrice = 20, kStart = 3600;
    for (const char* fault : {"--kill-at-write", "--fail-write"}) {
        const bool kill = std::string(fault) == "--kill-at-write";
        int write = 1;
        for (bool whole = false; !whole && write < 100; ++write) {
            SCOPED_TRACE(std::string(fault) + " at write " + std::to_string(write));
            const std::string folder = folder_ + "_" + std::to_string(write);
            std::filesystem::remove_all(folder);
            {
                WorldServer server(folder, {}, {fault, "367:" + std::to_string(write)});
                Player p(server.port());
                ASSERT_TRUE(Enter(p, "buyer", "买家", 1));
                ASSERT_EQ(HoldingsOf(p).money, kStart);
                Buy(p, 11, kSword);
                auto reply = p.WaitFor(368);
                if (kill) {
                    whole = reply.has_value();
                    if (!whole) EXPECT_TRUE(p.closed()) << "the server ended with the purchase";
                } else {
                    ASSERT_TRUE(reply);
                    whole = reply->code == 0;
                    if (!whole) {
                        EXPECT_EQ(reply->code, -1007) << "a write not kept is answered as failed";
                        EXPECT_EQ(std::count(p.arrived().begin(), p.arrived().end(), 41), 1)
                            << "no balance of a purchase not kept";
                        // The fault is spent: the next purchase is whole.
                        Buy(p, 11, kSword);
                        auto again = p.WaitFor(368);
                        ASSERT_TRUE(again);
                        EXPECT_EQ(again->code, 0);
                    }
                }
            }
            // After a restart: the wallet and the bag agree.
            WorldServer again(folder);
            Player p(again.port());
            ASSERT_TRUE(Return(p, "buyer"));
            const Holdings h = HoldingsOf(p);
            const int32_t bought = h.Count(kSword);
            EXPECT_EQ(h.money, kStart - kPrice * bought);
            EXPECT_EQ(bought, whole || !kill ? 1 : 0);
            std::filesystem::remove_all(folder);
        }
        // A purchase writes its price and its goods before its commit: the
        // faults fell between them.
        EXPECT_GT(write, 3) << fault;
    }
}

// A hand-in is one transaction too: the quest handed in, its reward and the
// next quest's offer are kept together. One the server did not keep (killed
// at any of its writes, or a write failed) leaves the quest to hand in, and
// handing it in again pays the reward once and offers the next: the chain
// goes on.
TEST_F(WorldStore, AHandInNotKeptIsHandedInAgainAndTheChainGoesOn) {
    constexpr int32_t kFirst = 100100101, kSecond = 100100102, kVillageHead = 3001;
    auto quest = [](Player& p, int32_t operation, int32_t id) {
        return p.Next<net::Msg0049>(
            [=](const net::Msg0049& m) { return m.operation == operation && m.quest->questId == id; });
    };
    auto handIn = [](Player& p) {
        net::Msg0044 m;
        m.questId = kFirst;
        p.Send(m);
        return p.WaitFor(features::names::kModule94RewardResultReplyId);
    };
    for (const char* fault : {"--kill-at-write", "--fail-write"}) {
        const bool kill = std::string(fault) == "--kill-at-write";
        int write = 1;
        for (bool whole = false; !whole && write < 200; ++write) {
            SCOPED_TRACE(std::string(fault) + " at write " + std::to_string(write));
            const std::string folder = folder_ + "_" + std::to_string(write);
            std::filesystem::remove_all(folder);
            {
                WorldServer server(folder, {}, {fault, "44:" + std::to_string(write)});
                Player p(server.port());
                ASSERT_TRUE(Enter(p, "hero", "寻路人", 3));
                // The first quest, a talk: taken, done by the talk with the
                // village head, then handed in.
                net::Msg0042 take;
                take.questId = kFirst;
                p.Send(take);
                ASSERT_TRUE(quest(p, 3, kFirst));
                net::Msg0045 talk;
                talk.npcId = kVillageHead;
                p.Send(talk);
                ASSERT_TRUE(p.Next<net::Msg0048>());
                auto reply = handIn(p);
                whole = reply && reply->code == 0;
                if (kill && !reply) EXPECT_TRUE(p.closed());
                if (!kill) {
                    ASSERT_TRUE(reply);
                    if (!whole) EXPECT_EQ(reply->code, -1007);
                }
            }
            WorldServer again(folder);
            Player p(again.port());
            auto session = Return(p, "hero");
            ASSERT_TRUE(session);
            p.SendRaw(kQuestList, {});
            auto list = p.Next<net::Msg0047>();
            ASSERT_TRUE(list);
            ASSERT_EQ(list->quests.size(), 1u);
            if (whole) {
                // Kept: paid, and the next offered.
                EXPECT_EQ(session->experience, 17500);
                EXPECT_EQ(list->quests[0]->questId, kSecond);
                EXPECT_EQ(list->quests[0]->state, 2);
            } else {
                // Not kept: still to hand in, nothing paid; handed in again.
                EXPECT_EQ(session->experience, 17000);
                EXPECT_EQ(list->quests[0]->questId, kFirst);
                EXPECT_EQ(list->quests[0]->state, 4);
                auto reply = handIn(p);
                ASSERT_TRUE(reply);
                EXPECT_EQ(reply->code, 0);
                EXPECT_TRUE(p.Next<net::Msg0061>([](const net::Msg0061& m) { return m.statsValue3 == 17500; }));
                EXPECT_TRUE(quest(p, 1, kSecond)) << "the next quest offered";
            }
            std::filesystem::remove_all(folder);
        }
        EXPECT_GT(write, 3) << fault;
    }
}

}  // namespace
