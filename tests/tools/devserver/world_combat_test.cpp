// The world's fight: the monsters shared by every player, the kill and its
// shared experience, the dead leaving the map and standing again, the
// monsters striking back, and the field kept over a restart.
#include <filesystem>
#include <functional>

#include "WorldFixture.h"
#include "net/messages/Msg0057.h"
#include "net/messages/Msg1021.h"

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

namespace {

using namespace support;

constexpr int32_t kWolfX = 700, kWolfY = 690;

// The role's own health record after a monster's strike.
std::unique_ptr<net::Msg0058> Struck(Player& p, int64_t roleId, int64_t by) {
    return p.Next<net::Msg0058>([&](const net::Msg0058& m) {
        return m.entityId == roleId && m.change->changeKind == 1 && m.change->sourceId == by;
    });
}

class WorldStrikes : public WorldFixture {};

// A wolf struck by a role next to it strikes back at its rate: its cast at
// the role and the role's health falling by the wolf's attack less half the
// role's defence (300 - 420 / 2), seen by the others in the map too; a
// potion then heals the hurt role up to its maximum.
TEST_F(WorldStrikes, AWolfStrikesBackAtTheRoleThatHitItAndAPotionHeals) {
    WorldServer server(folder_);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-sa", "挨打者", 1);
    ASSERT_TRUE(sessionA && Enter(b, "account-sb", "旁观者", 1));
    const int64_t roleA = sessionA->entityId;
    WalkTo(a, kWolfX - 40, kWolfY);
    Cast(a, kWolfA);
    auto cast = a.Next<net::Msg0057>([](const net::Msg0057& m) { return m.casterId == kWolfA; });
    ASSERT_TRUE(cast);
    ASSERT_EQ(cast->targets.size(), 1u);
    EXPECT_EQ(cast->targets[0]->entityId, roleA);
    EXPECT_EQ(cast->skillId, 1) << "the wolf's bite of the monsters' skill table";
    auto hurt = Struck(a, roleA, kWolfA);
    ASSERT_TRUE(hurt);
    EXPECT_EQ(hurt->change->value, -90);
    EXPECT_EQ(hurt->change->newValue, 3600 - 90);
    auto seen = Struck(b, roleA, kWolfA);
    ASSERT_TRUE(seen) << "the others see the role's health fall";
    EXPECT_EQ(seen->change->newValue, hurt->change->newValue);
    // Away from the wolf, the potion of the bag's slot 2 heals up to the maximum.
    WalkTo(a, 400, 800);
    UseFromBag(a, 2);
    auto healed = a.Next<net::Msg0058>([&](const net::Msg0058& m) {
        return m.entityId == roleA && m.change->changeKind == 1 && m.change->sourceId == roleA;
    });
    ASSERT_TRUE(healed);
    EXPECT_EQ(healed->change->newValue, 3600);
    EXPECT_TRUE(b.Next<net::Msg0058>([&](const net::Msg0058& m) {
        return m.entityId == roleA && m.change->sourceId == roleA && m.change->newValue == 3600;
    })) << "the others see the health rise";
}

// The experience of a kill two roles fought goes by the damage each dealt:
// A's blow (679: 40 + 10 x level 40 + the start pieces' 239) and B's (the
// 321 left) of the wolf's 1000; its 1500 (level 10 x 150) is 1018 for A
// and 481 for B, who killed it and takes the one left over.
TEST_F(WorldStrikes, ASharedKillsExperienceGoesByTheDamageDealt) {
    WorldServer server(folder_);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-ka", "甲方", 1);
    auto sessionB = Enter(b, "account-kb", "乙方", 1);
    ASSERT_TRUE(sessionA && sessionB);
    auto blow = [](Player& p) {
        Cast(p, kWolfA);
        return p.Next<net::Msg0058>(
            [](const net::Msg0058& m) { return m.entityId == kWolfA && m.change->sourceId != 0; });
    };
    ASSERT_TRUE(blow(a));
    // What came so far is read (B saw A's blow) and dropped.
    ASSERT_TRUE(
        b.Next<net::Msg0058>([](const net::Msg0058& m) { return m.entityId == kWolfA && m.change->newValue == 321; }));
    a.Forget();
    b.Forget();
    auto last = blow(b);
    ASSERT_TRUE(last);
    ASSERT_EQ(last->change->newValue, 0);
    auto experienceOf = [](Player& p, int64_t id) {
        auto stats = p.Next<net::Msg0061>([&](const net::Msg0061& m) { return m.entityId == id; });
        return stats ? stats->statsValue3 : -1;
    };
    EXPECT_EQ(experienceOf(a, sessionA->entityId), 17000 + 1018);
    EXPECT_EQ(experienceOf(b, sessionB->entityId), 17000 + 482);
}

// A kill's drop is its killer's alone: the killer sees it as its own, the
// other roles are told they do not see it (so none of them asks for it).
TEST_F(WorldStrikes, AKillsDropIsHiddenFromTheOtherRoles) {
    WorldServer server(folder_);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-da", "甲方", 1);
    auto sessionB = Enter(b, "account-db", "乙方", 1);
    ASSERT_TRUE(sessionA && sessionB);
    EXPECT_EQ(LastOf(Kill(a, kWolfB)), 0);
    auto isWolfDrop = [](const net::Msg0250& m) { return m.entityId > 40001; };
    auto own = a.Next<net::Msg0250>(isWolfDrop);
    auto other = b.Next<net::Msg0250>(isWolfDrop);
    ASSERT_TRUE(own && other);
    EXPECT_EQ(other->entityId, own->entityId);
    ASSERT_EQ(own->ownerIds.size(), 1u);
    EXPECT_EQ(own->ownerIds[0], sessionA->entityId);
    EXPECT_TRUE(own->hiddenFor.empty());
    ASSERT_EQ(other->hiddenFor.size(), 1u);
    EXPECT_EQ(other->hiddenFor[0], sessionB->entityId);
}

// What the field holds survives a restart: a wolf's health after a blow, a
// drop picked up (the map's sword does not come back) and one lying.
TEST_F(WorldStrikes, TheFieldsMonstersAndDropsOutliveARestart) {
    int64_t wolfDrop = 0;
    {
        WorldServer server(folder_);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-f", "守土者", 1));
        PickUp(p, 40001, 500, 930);
        ASSERT_TRUE(p.WaitFor(247));
        EXPECT_EQ(LastOf(Kill(p, kWolfB)), 0);
        auto drop = p.Next<net::Msg0250>([](const net::Msg0250& m) { return m.entityId != 40001; });
        ASSERT_TRUE(drop);
        wolfDrop = drop->entityId;
        Cast(p, kWolfA);
        ASSERT_TRUE(p.Next<net::Msg0058>(
            [](const net::Msg0058& m) { return m.entityId == kWolfA && m.change->newValue == 321; }));
    }
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Login(p, "account-f"));
    p.SendRaw(kRoleQuery, {});
    ASSERT_TRUE(p.Next<net::Msg0005>());
    p.SendRaw(kSceneReady, {});
    auto wolf =
        p.Next<net::Msg0058>([](const net::Msg0058& m) { return m.entityId == kWolfA && m.change->sourceId == 0; });
    ASSERT_TRUE(wolf);
    EXPECT_EQ(wolf->change->newValue, 321) << "the wolf's health as the blow left it";
    // The entry's field, sent before its pair list: the wolf's drop lies,
    // the sword picked up is gone for good.
    ASSERT_TRUE(p.Next<net::Msg0708>());
    auto dropOf = [](int64_t id) {
        return [id](const Frame& f) {
            auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0250>(f.payload);
            return m && m->entityId == id;
        };
    };
    EXPECT_TRUE(p.Kept(net::Msg0250::kMessageId, dropOf(wolfDrop)));
    EXPECT_FALSE(p.Kept(net::Msg0250::kMessageId, dropOf(40001)));
}

}  // namespace

namespace {

using namespace support;

class WorldChecks : public WorldFixture {
protected:
    static void SendCast(Player& p, int32_t skill, std::vector<int64_t> targets) {
        net::Msg0054 cast;
        cast.skillId = skill;
        for (int64_t id : targets) {
            auto t = std::make_unique<net::Msg1021>();
            t->entityId = id;
            cast.targets.push_back(std::move(t));
        }
        p.Send(cast);
    }
    // The next blow at either wolf: its wolf and the health it left.
    static std::pair<int64_t, int32_t> NextBlow(Player& p) {
        auto hit = p.Next<net::Msg0058>([](const net::Msg0058& m) {
            return (m.entityId == kWolfA || m.entityId == kWolfB) && m.change->sourceId != 0;
        });
        return hit ? std::pair{hit->entityId, hit->change->newValue} : std::pair{int64_t(0), -1};
    }
};

// A cast the world cannot believe strikes no one: each case's cast is
// refused (with a failure frame), and the role's next proper blow is the first the wolf takes
// (as in a world where nothing came before it) or the second after a
// proper one, the other wolf untouched.
TEST_F(WorldChecks, ACastNamingATargetTwiceFromAfarTooSoonOrOfNoSkillStrikesNoOne) {
    static constexpr int32_t kOne = 1, kTwo = 2;  // the proper blows the wolf takes
    constexpr int32_t kWolfHealth = 1000;
    struct Case {
        const char* what;
        std::function<void(Player&)> cast;
        int32_t blows;
    } cases[] = {
        {"nothing before it", [](Player&) {}, kOne},
        {"one wolf named three times",
         [](Player& p) {
             WalkTo(p, 670, 690);
             SendCast(p, kBasicAttack, {kWolfA, kWolfA, kWolfA});
         },
         kOne},
        {"from the map's entry, far from the wolf", [](Player& p) { SendCast(p, kBasicAttack, {kWolfA}); }, kOne},
        {"two wolves for a skill that strikes one",
         [](Player& p) {
             WalkTo(p, 750, 620);
             SendCast(p, kBasicAttack, {kWolfA, kWolfB});
         },
         kOne},
        {"a skill the skill table has no row of",
         [](Player& p) {
             WalkTo(p, 670, 690);
             SendCast(p, 1, {kWolfA});
         },
         kOne},
        {"a second blow before the attack's cooldown ran",
         [](Player& p) {
             Cast(p, kWolfA);
             ASSERT_EQ(NextBlow(p).first, kWolfA);
             SendCast(p, kBasicAttack, {kWolfA});
         },
         kTwo},
    };
    int n = 0, damage = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = folder_ + "_" + std::to_string(n++);
        std::filesystem::remove_all(folder);
        {
            WorldServer server(folder);
            Player p(server.port());
            ASSERT_TRUE(Enter(p, "account-c", "试探者", 1));
            c.cast(p);
            // Each refusal is answered: the skill request's frame with a failure.
            if (n > 1) EXPECT_TRUE(p.WaitFor(54, [](const support::Frame& f) { return f.code != 0; }));
            Cast(p, kWolfA);
            const auto blow = NextBlow(p);
            if (damage == 0) damage = kWolfHealth - blow.second;
            EXPECT_EQ(blow, (std::pair<int64_t, int32_t>{kWolfA, std::max(0, kWolfHealth - c.blows * damage)}));
        }
        std::filesystem::remove_all(folder);
    }
}

// A pick-up from afar is refused with its failure (the picker lets the drop
// go) and the drop stays: picked up from beside it, it lands (had the first
// taken it, the second would find nothing). A drop that is gone is refused
// the same way.
TEST_F(WorldChecks, ADropIsPickedUpOnlyFromBesideIt) {
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-p", "拾荒者", 1));
    WalkTo(p, 1500, 800);
    WalkTo(p, 1500, 1500);
    net::Msg0246 pick;
    pick.entityId = 40001;
    p.Send(pick);
    auto refused = p.WaitFor(247);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->code, 0) << "the pick-up from afar is refused";
    PickUp(p, 40001, 520, 930);
    auto taken = p.WaitFor(247);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->code, 0);
    EXPECT_FALSE(p.Kept(247)) << "one pick-up only";
    p.Send(pick);
    auto gone = p.WaitFor(247);
    ASSERT_TRUE(gone);
    EXPECT_NE(gone->code, 0) << "a drop already taken";
}

}  // namespace
