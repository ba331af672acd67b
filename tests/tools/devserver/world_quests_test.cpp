// The world's quests: the chain counts real kills and held items, and pays
// its rewards.
#include "WorldFixture.h"

namespace {

using namespace support;

class WorldQuests : public WorldFixture {};

TEST_F(WorldQuests, TheQuestChainCountsRealKillsAndPaysItsRewards) {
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
    EXPECT_TRUE(p.Next<net::Msg0061>([](const net::Msg0061& m) { return m.statsValue3 == 17500; }));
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
        PickUp(p, drop->entityId, drop->x, drop->y);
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
