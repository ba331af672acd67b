// `devserver game --world`: the stateful world over the protocol, with two
// players on their own connections: accounts and roles, the fight and its
// drops, experience and the level-up, the shop, equipping, chat between the
// two, the quest chain, and a restart that keeps it all.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "../../support/DevServerProcess.h"
#include "PlayerConnection.h"
#include "features/module78/Module78Names.h"
#include "features/module92/Module92Names.h"
#include "features/module94/Module94Names.h"
#include "net/Registry.h"
#include "net/messages/Msg0002.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0004.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0008.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0013.h"
#include "net/messages/Msg0014.h"
#include "net/messages/Msg0020.h"
#include "net/messages/Msg0022.h"
#include "net/messages/Msg0027.h"
#include "net/messages/Msg0032.h"
#include "net/messages/Msg0033.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0041.h"
#include "net/messages/Msg0042.h"
#include "net/messages/Msg0044.h"
#include "net/messages/Msg0045.h"
#include "net/messages/Msg0047.h"
#include "net/messages/Msg0048.h"
#include "net/messages/Msg0049.h"
#include "net/messages/Msg0054.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg0061.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0246.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg0367.h"
#include "net/messages/Msg0708.h"
#include "net/messages/Msg0725.h"
#include "net/messages/Msg0726.h"
#include "net/messages/Msg0744.h"
#include "net/messages/Msg0792.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1118.h"

namespace {

using support::Bytes;
using support::Frame;
using support::Player;

constexpr int32_t kRoleQuery = 10600103;
constexpr int32_t kSceneReady = 10400703;
constexpr int32_t kQuestList = 11400325;
constexpr int32_t kWolfA = 30001, kWolfB = 30002;
constexpr int32_t kBasicAttack = 100000001;

// A world server on the folder, stopped with the object. Its log is read
// as it comes (a full pipe would stop the server).
class WorldServer {
public:
    // `scripts`: the module scripts that answer beside the world (none: the
    // world alone).
    explicit WorldServer(const std::string& folder, const std::string& scripts = {})
        : process_(std::make_unique<support::DevServerProcess>(Arguments(folder, scripts))),
          port_(process_->port()),
          reader_([p = process_.get()] {
              while (!p->NextLine().empty()) {}
          }) {}
    ~WorldServer() {
        // The server stops (its output ends), then the reader.
        process_->Stop();
        reader_.join();
    }
    int port() const { return port_; }

private:
    static std::vector<std::string> Arguments(const std::string& folder, const std::string& scripts) {
        std::vector<std::string> args{DEVSERVER, "game", "--port", "0", "--ipv4-only", "--chat", "--world", folder};
        if (!scripts.empty()) args.insert(args.end(), {"--script", scripts});
        return args;
    }
    std::unique_ptr<support::DevServerProcess> process_;
    int port_ = 0;
    std::thread reader_;
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::testing::TempDir() + "world_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Signs in with the account; the login reply.
    static std::unique_ptr<net::Msg0003> Login(Player& p, const std::string& account) {
        net::Msg0002 login;
        login.account = account;
        p.Send(login);
        return p.Next<net::Msg0003>();
    }
    // The create-role reply's code.
    static int32_t Create(Player& p, const std::string& name, int32_t job) {
        net::Msg0004 create;
        create.roleName = name;
        create.job = job;
        p.Send(create);
        auto reply = p.WaitFor(4);
        return reply ? reply->code : 99;
    }
    // A new account with a role, in the map; its session data.
    static std::unique_ptr<net::Msg0005> Enter(Player& p, const std::string& account, const std::string& name,
                                               int32_t job) {
        if (!Login(p, account) || Create(p, name, job) != 0) return nullptr;
        p.SendRaw(kRoleQuery, {});
        auto session = p.Next<net::Msg0005>();
        p.SendRaw(kSceneReady, {});
        return session;
    }
    static void Cast(Player& p, int64_t target) {
        net::Msg0054 cast;
        cast.skillId = kBasicAttack;
        cast.selectedTargetId = target;
        p.Send(cast);
    }
    // Casts at the monster until it falls; the health after each blow.
    static std::vector<int32_t> Kill(Player& p, int64_t target) {
        std::vector<int32_t> healths;
        for (int blow = 0; blow < 20 && (healths.empty() || healths.back() > 0); ++blow) {
            Cast(p, target);
            auto hit = p.Next<net::Msg0058>(
                [&](const net::Msg0058& m) { return m.entityId == target && m.change->sourceId != 0; });
            if (!hit) break;
            healths.push_back(hit->change->newValue);
        }
        return healths;
    }
    // A purchase of the goods of the shop's tab.
    static void Buy(Player& p, int32_t kind, int32_t itemId, int32_t times = 1, int32_t mode = 1) {
        net::Msg0367 m;
        m.kind = kind;
        m.itemId = itemId;
        m.times = times;
        m.mode = mode;
        p.Send(m);
    }
    static int32_t LastOf(const std::vector<int32_t>& v) { return v.empty() ? -1 : v.back(); }
    static int32_t SlotOf(const net::Msg0040& m, int32_t itemId) {
        for (const auto& e : m.entries)
            if (e && e->itemId == itemId) return e->index;
        return -1;
    }
    // The star level an entry of the list gives the item at the slot (-1:
    // no such entry).
    template <class List>
    static int32_t StarAt(const List& m, int32_t slot, int32_t itemId) {
        for (const auto& e : m.entries)
            if (e && e->index == slot && e->itemId == itemId) return e->details->starLevel;
        return -1;
    }

    std::string folder_;
};

TEST_F(WorldTest, TwoPlayersShareOneWorldThatARestartKeeps) {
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
        ASSERT_TRUE(Login(b, "account-b"));
        EXPECT_EQ(Create(b, "青云剑客", 2), -1102);
        EXPECT_EQ(Create(b, "紫霞道长", 2), 0);
        EXPECT_EQ(Create(b, "又一个号", 2), -1103);
        b.SendRaw(kRoleQuery, {});
        auto sessionB = b.Next<net::Msg0005>();
        ASSERT_TRUE(sessionB);
        EXPECT_EQ(sessionB->name, "紫霞道长");
        EXPECT_NE(sessionB->entityId, firstId);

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
        net::Msg0013 loginA, loginB;
        loginA.characterId = firstId;
        loginB.characterId = sessionB->entityId;
        chatA.Send(loginA);
        chatB.Send(loginB);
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

// On entering the map each role gets its own pools and power under its own
// id, the monsters with their health maximum, and the other roles in view
// (and they it); one that leaves the game leaves their view. Putting on a
// piece raises the power.
TEST_F(WorldTest, EachRoleSeesItsOwnPoolsAndTheOtherCharactersInView) {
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
    EXPECT_EQ(power, 60 + 10 * 30) << "the role's own and its level's (the pieces it starts in have no stats)";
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
        EXPECT_EQ(seen->level, 30);
        EXPECT_EQ(seen->playerValue11, 3600);
        EXPECT_EQ(seen->modelNumber, c.job) << c.name;
        EXPECT_EQ(seen->appearanceA2, c.outfit) << "what it wears, " << c.name;
        EXPECT_EQ(seen->appearanceB2, c.outfit) << c.name;
        EXPECT_EQ(pool(*c.viewer, c.seen, 1), 3600) << "its health, " << c.name;
    }

    // A puts on the bag's first sword (slot 0) for the weapon it wears,
    // which has no stats: the power grows by the sword's.
    net::Msg0032 use;
    use.container = 2;
    use.index = 0;
    use.amount = 1;
    a.Send(use);
    EXPECT_GT(pool(a, idA, 3), power);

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
    EXPECT_EQ(around(a, holds(idB)), (Entries{{"巡山客", 20}, {"采药人", 20}, {"紫霞道长", 30}}));
    EXPECT_EQ(around(*b, holds(idA)), (Entries{{"巡山客", 20}, {"采药人", 20}, {"青云剑客", 30}}));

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
// A killed monster leaves the map before it stands again; its health on the
// new appearance is a revival, so that a client which has its model already
// and builds it without health does not leave it lying.
TEST_F(WorldTest, AKilledMonsterLeavesThenStandsAgainRevived) {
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

// A new item takes the bag's lowest free slot: one freed on the first page
// before the free ones at the end of the bag.
TEST_F(WorldTest, ABoughtItemTakesTheLowestFreeSlot) {
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-s", "买家", 1));
    auto buy = [&] {
        Buy(p, 11, 200101);
        auto bought = p.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 200101) >= 0; });
        return bought ? SlotOf(*bought, 200101) : -1;
    };
    // The start bag holds the slots before the first free one.
    const int32_t end = buy();
    EXPECT_GT(end, 20);
    net::Msg0033 drop;
    drop.container = 2;
    drop.index = 3;
    p.Send(drop);
    ASSERT_TRUE(p.WaitFor(39));
    // A sword does not stack: the next one goes to the freed slot.
    EXPECT_EQ(buy(), 3);
}

TEST_F(WorldTest, EachRoleGetsAPairListWhoseOwnPairIsItself) {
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

// The bag's new marks (an entry's newFlag 0): what the role starts with is
// not new; what arrives later is, until the client says its slot was looked
// at (744 with the slot) or the bag closes (744 with -1); a restart keeps
// the marks.
TEST_F(WorldTest, ABagItemIsNewFromItsArrivalUntilItIsSeen) {
    auto flagAt = [](const net::Msg0035& list, int32_t slot) {
        for (const auto& e : list.entries)
            if (e && e->index == slot) return e->newFlag;
        return -1;
    };
    auto list = [](Player& p) {
        net::Msg0027 ask;  // the bag's list (container 0: the bag)
        p.Send(ask);
        return p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
    };
    auto seen = [](Player& p, int32_t slot) {
        net::Msg0744 m;
        m.value = slot;
        p.Send(m);
    };
    auto buy = [](Player& p, int32_t itemId) {
        Buy(p, 11, itemId);
        auto gained = p.Next<net::Msg0040>([&](const net::Msg0040& g) { return SlotOf(g, itemId) >= 0; });
        EXPECT_TRUE(gained) << itemId;
        EXPECT_EQ(gained ? gained->entries[0]->newFlag : -1, 0) << "it arrives new: " << itemId;
        return gained ? SlotOf(*gained, itemId) : -1;
    };
    int32_t sword = -1, axe = -1;
    {
        WorldServer server(folder_);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-a", "青云剑客", 1));
        auto start = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
        ASSERT_TRUE(start);
        ASSERT_FALSE(start->entries.empty());
        for (const auto& e : start->entries) EXPECT_EQ(e->newFlag, 1) << "held since the start: slot " << e->index;
        sword = buy(p, 200101);
        axe = buy(p, 200112);
        seen(p, sword);
        auto after = list(p);
        ASSERT_TRUE(after);
        EXPECT_EQ(flagAt(*after, sword), 1) << "looked at";
        EXPECT_EQ(flagAt(*after, axe), 0) << "not yet looked at";
    }
    WorldServer again(folder_);
    Player p(again.port());
    ASSERT_TRUE(Login(p, "account-a"));
    auto kept = list(p);
    ASSERT_TRUE(kept);
    EXPECT_EQ(flagAt(*kept, sword), 1);
    EXPECT_EQ(flagAt(*kept, axe), 0) << "a restart keeps the mark";
    seen(p, -1);
    auto closed = list(p);
    ASSERT_TRUE(closed);
    for (const auto& e : closed->entries) EXPECT_EQ(e->newFlag, 1) << "the bag closed: slot " << e->index;
}

// A role's walk (8) reaches the other roles in the map as its path (9),
// cell by cell with its direction, and not the walker itself; a role that
// enters later sees it where its last walk ended.
TEST_F(WorldTest, AWalkReachesTheOtherRolesInTheMap) {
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
    } walks[] = {{{{700, 900}, {730, 930}, {760, 960}}, 45}, {{{760, 990}}, 90}};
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
    net::Msg0008 walkB;
    auto cell = std::make_unique<net::Msg1011>();
    cell->x = 500;
    cell->y = 600;
    walkB.points.push_back(std::move(cell));
    b.Send(walkB);
    auto pathB = a.Next<net::Msg0009>();
    ASSERT_TRUE(pathB);
    EXPECT_EQ(pathB->entityId, idB) << "A gets no path of its own";

    // C enters: A stands at the end of its last walk.
    Player c(server.port());
    ASSERT_TRUE(Enter(c, "account-c", "寻路人", 3));
    auto seen = c.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == idA; });
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->mapX, 760);
    EXPECT_EQ(seen->mapY, 990);
}

TEST_F(WorldTest, TheQuestChainCountsRealKillsAndPaysItsRewards) {
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-q", "寻路人", 3));
    // The wolves as the map shows them on entering.
    ASSERT_TRUE(p.Next<net::Msg0142>([](const net::Msg0142& m) { return m.entityId == kWolfA; }));
    auto quest = [&](int32_t operation, int32_t id, int32_t state) {
        return p.Next<net::Msg0049>([=](const net::Msg0049& m) {
            return m.operation == operation && m.quest->questId == id && m.quest->state == state;
        });
    };
    auto take = [&](int32_t id) {
        net::Msg0042 m;
        m.questId = id;
        p.Send(m);
    };
    auto handIn = [&](int32_t id) {
        net::Msg0044 m;
        m.questId = id;
        p.Send(m);
        return p.WaitFor(features::names::kModule94RewardResultReplyId) && quest(2, id, 4);
    };
    // The list brings the first quest; the village head offers it.
    p.SendRaw(kQuestList, {});
    auto list = p.Next<net::Msg0047>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->quests.size(), 1u);
    EXPECT_EQ(list->quests[0]->questId, 100100101);
    net::Msg0045 talk;
    talk.npcId = 3001;
    p.Send(talk);
    auto offers = p.Next<net::Msg0048>();
    ASSERT_TRUE(offers);
    ASSERT_EQ(offers->quests.size(), 1u);
    EXPECT_EQ(offers->quests[0]->state, 2);

    // A talk: taken (the tracker's follow-up comes from this state), then
    // done by the next talk with the one it is handed in to, who offers
    // it to hand in; a hand-in before that talk is refused.
    auto paid = [&] {
        return std::count(p.arrived().begin(), p.arrived().end(), features::names::kModule94RewardResultReplyId);
    };
    auto talkThrough = [&](int32_t id) {
        const auto paidBefore = paid();
        take(id);
        if (!quest(3, id, 3)) return false;
        net::Msg0044 early;
        early.questId = id;
        p.Send(early);
        p.Send(talk);
        if (!quest(3, id, 4)) return false;
        auto offered = p.Next<net::Msg0048>();
        EXPECT_EQ(paid(), paidBefore) << "quest " << id << " paid before its talk";
        return offered && offered->quests.size() == 1 && offered->quests[0]->questId == id &&
               offered->quests[0]->state == 4;
    };
    // 1: a talk; its reward's experience arrives.
    ASSERT_TRUE(talkThrough(100100101));
    ASSERT_TRUE(handIn(100100101));
    EXPECT_TRUE(p.Next<net::Msg0061>([](const net::Msg0061& m) { return m.statsValue3 == 12500; }));
    ASSERT_TRUE(quest(1, 100100102, 2));
    // 2: two wolves, counted from the kills.
    take(100100102);
    ASSERT_TRUE(quest(3, 100100102, 3));
    EXPECT_EQ(LastOf(Kill(p, kWolfA)), 0);
    auto one = quest(3, 100100102, 3);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->quest->objectives[0]->progress, 1);
    EXPECT_EQ(LastOf(Kill(p, kWolfB)), 0);
    ASSERT_TRUE(quest(3, 100100102, 4));
    // The two stones they dropped picked up.
    for (int i = 0; i < 2; ++i) {
        auto drop = p.Next<net::Msg0250>([](const net::Msg0250& m) { return m.itemKey == 200004; });
        ASSERT_TRUE(drop);
        net::Msg0246 pick;
        pick.entityId = drop->entityId;
        p.Send(pick);
        ASSERT_TRUE(p.WaitFor(247));
    }
    ASSERT_TRUE(handIn(100100102));
    // Reward 2: "a4", 5 of wallet amount 3.
    EXPECT_TRUE(p.Next<net::Msg0041>([](const net::Msg0041& m) { return m.value3 == 3600 + 5; }));
    ASSERT_TRUE(quest(1, 100100103, 2));
    // 3: the stones held count at once; the hand-in takes them.
    take(100100103);
    ASSERT_TRUE(quest(3, 100100103, 4));
    ASSERT_TRUE(handIn(100100103));
    EXPECT_TRUE(p.WaitFor(39));
    ASSERT_TRUE(quest(1, 100100104, 2));
    // 4: one more wolf, once one stands again (its second appearance).
    take(100100104);
    ASSERT_TRUE(p.Next<net::Msg0142>([](const net::Msg0142& m) { return m.entityId == kWolfA; }));
    EXPECT_EQ(LastOf(Kill(p, kWolfA)), 0);
    ASSERT_TRUE(quest(3, 100100104, 4));
    ASSERT_TRUE(handIn(100100104));
    // 5: the last talk ends the chain; its reward's sword arrives.
    ASSERT_TRUE(quest(1, 100100105, 2));
    ASSERT_TRUE(talkThrough(100100105));
    ASSERT_TRUE(handIn(100100105));
    EXPECT_TRUE(p.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 200002) >= 0; }));
    p.SendRaw(kQuestList, {});
    auto done = p.Next<net::Msg0047>();
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->quests.empty());
}

}  // namespace

// The development world's chat login with its scripts: the private lines
// other players sent while the player was away come as private lines (each
// shows in its sender's conversation), none of them from a name the
// random-name button gives, so a role that took one never talks to itself.
TEST_F(WorldTest, TheChatLoginsWaitingPrivateLinesComeFromPlayersNoRoleIs) {
    WorldServer server(folder_, WORLD_DIR);
    Player p(server.port());
    ASSERT_TRUE(Login(p, "dev-waiting"));
    std::vector<std::string> given;
    for (int32_t sex : {1, 2})
        for (int i = 0; i < 8; ++i) {
            net::Msg0725 ask;
            ask.sex = sex;
            p.Send(ask);
            auto name = p.Next<net::Msg0726>();
            ASSERT_TRUE(name);
            given.push_back(name->name);
        }
    ASSERT_EQ(Create(p, given[2], 1), 0);
    p.SendRaw(kRoleQuery, {});
    auto session = p.Next<net::Msg0005>();
    ASSERT_TRUE(session);

    Player chat(server.port());
    net::Msg0013 login;
    login.characterId = session->entityId;
    chat.Send(login);
    std::vector<std::pair<int64_t, std::string>> senders;
    for (int i = 0; i < 3; ++i) {
        auto line = chat.Next<net::Msg0022>();
        ASSERT_TRUE(line) << "line " << i;
        ASSERT_EQ(line->lines.size(), 1u);
        EXPECT_EQ(line->lines[0]->channel, 5);
        senders.emplace_back(line->lines[0]->senderId, line->lines[0]->senderName);
    }
    for (const auto& [id, name] : senders) {
        SCOPED_TRACE(name);
        EXPECT_NE(id, session->entityId);
        EXPECT_EQ(std::count(given.begin(), given.end(), name), 0) << "a name a role can be given";
    }
    // Two players: three of the five conversations stay free for the players
    // who write now.
    std::vector<int64_t> ids;
    for (const auto& s : senders) ids.push_back(s.first);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()) - ids.begin(), 2);
    // Nothing comes as a history list, whose lines a conversation does not show.
    ASSERT_TRUE(chat.WaitFor(269));
    EXPECT_EQ(std::count(chat.arrived().begin(), chat.arrived().end(), 24), 0);
}
