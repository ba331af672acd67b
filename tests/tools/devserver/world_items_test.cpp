// The world's bag and equipment: where a new item lands, its new mark, an
// item used by its kind (put on, opened, refused and kept, also a marked
// one through Module21's request), a piece taken
// off into the bag.
#include <array>
#include <functional>
#include <map>

#include "WorldFixture.h"
#include "features/module21/Module21Names.h"
#include "features/module88/Module88Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0116.h"
#include "net/messages/Msg0117.h"
#include "net/messages/Msg0369.h"
#include "net/messages/Msg0412.h"
#include "net/messages/Msg0860.h"
#include "net/messages/Msg1029.h"

namespace {

using namespace support;

// The error table's "错误的请求".
constexpr int32_t kBadRequest = -1001;

class WorldItems : public WorldFixture {};

// A new item takes the bag's lowest free slot: one freed on the first page
// before the free ones at the end of the bag.
TEST_F(WorldItems, ABoughtItemTakesTheLowestFreeSlot) {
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
    net::Msg0033 sale;  // slot 3 sold: freed
    sale.container = 2;
    sale.index = 3;
    p.Send(sale);
    ASSERT_TRUE(p.WaitFor(39));
    // A sword does not stack: the next one goes to the freed slot.
    EXPECT_EQ(buy(), 3);
}

// The bag's new marks (an entry's newFlag 0): what the role starts with is
// not new; what arrives later is, until the client says its slot was looked
// at (744 with the slot) or the bag closes (744 with -1); a restart keeps
// the marks.
TEST_F(WorldItems, ABagItemIsNewFromItsArrivalUntilItIsSeen) {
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

// The bag's list, asked for again.
std::unique_ptr<net::Msg0035> ListOf(Player& p, int32_t container) {
    p.Forget();
    net::Msg0027 ask;
    ask.value = container == 1 ? 1 : 0;
    p.Send(ask);
    return p.Next<net::Msg0035>([&](const net::Msg0035& m) { return m.container == container; });
}

int32_t AmountAt(const net::Msg0035& list, int32_t slot, int32_t itemId) {
    for (const auto& e : list.entries)
        if (e && e->index == slot && e->itemId == itemId) return e->amount;
    return 0;
}

// An item is used by what its kind does: a stone (kind 4) has no use of its
// own and is refused with its code, and stays, even asked for all at once;
// a pack opens into the bag; a piece of the own equipment's kind named
// through Module78's request is put on, and a request that names another
// item than the slot holds is refused.
TEST_F(WorldItems, AnItemIsUsedByItsKindAndOneWithoutAUseIsRefusedAndKept) {
    namespace fn = features::names;
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-u", "用物", 1));
    ASSERT_TRUE(p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; }));

    // Slot 1: four stones 200008.
    UseFromBag(p, 1, 4);
    auto refused = p.WaitFor(32);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, fn::kModule88CodeNoUse);
    auto bag = ListOf(p, 2);
    ASSERT_TRUE(bag);
    EXPECT_EQ(AmountAt(*bag, 1, 200008), 4) << "a refused use keeps the item";

    // The stones again, through Module21's request, which puts marked items
    // on the mount: refused under the module's bare reply, and kept.
    net::Msg0860 marked;
    marked.value = 1;
    p.Send(marked);
    auto notFed = p.WaitFor(fn::kModule21RefreshReplyId);
    ASSERT_TRUE(notFed);
    EXPECT_EQ(notFed->code, fn::kModule88CodeNoUse);
    bag = ListOf(p, 2);
    ASSERT_TRUE(bag);
    EXPECT_EQ(AmountAt(*bag, 1, 200008), 4) << "a refused use keeps the item";

    // Slot 27: the pack 209201 (packcontents.json: 5 x 100301, 2 x 100303,
    // 200001, 1400301) leaves and its contents arrive.
    UseFromBag(p, 27);
    auto opened = p.Next<net::Msg0039>([](const net::Msg0039& m) { return m.container == 2; });
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->entries.size(), 1u);
    EXPECT_EQ(opened->entries[0]->index, 27);
    auto contents = p.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 2; });
    ASSERT_TRUE(contents);
    std::map<int32_t, int32_t> arrived;
    for (const auto& e : contents->entries) arrived[e->itemId] += e->amount;
    EXPECT_GE(arrived[100301], 5);
    EXPECT_GE(arrived[100303], 2);
    EXPECT_GE(arrived[200001], 1);
    EXPECT_GE(arrived[1400301], 1);
    // The player is told what came out: the gain notice names each of them.
    auto notice = p.Next<net::Msg0412>();
    ASSERT_TRUE(notice);
    std::map<int32_t, int32_t> told;
    for (const auto& e : notice->noticeEntries) {
        EXPECT_EQ(e->kind, 0) << "an item's entry";
        told[e->value] += e->amount;
    }
    EXPECT_EQ(told, (std::map<int32_t, int32_t>{{100301, 5}, {100303, 2}, {200001, 1}, {1400301, 1}}));

    // Slot 25: 玄铁甲 1400201 (its row's part 2), through Module78's request:
    // on part 2, the outfit worn there back in its slot, the bare reply.
    net::Msg0116 wear;
    wear.type = 2;
    wear.id = 25;
    wear.value = 1400202;  // not what the slot holds
    p.Send(wear);
    auto wrong = p.WaitFor(fn::kModule78ReplyAId);
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->code, fn::kModule88CodeNoUse);
    wear.value = 1400201;
    p.Send(wear);
    auto on = p.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 1; });
    ASSERT_TRUE(on);
    EXPECT_EQ(SlotOf(*on, 1400201), 2);
    EXPECT_EQ(StarAt(*on, 2, 1400201), 6) << "its star level goes with it";
    auto back = p.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 103000301) >= 0; });
    ASSERT_TRUE(back);
    EXPECT_EQ(SlotOf(*back, 103000301), 25);
    auto done = p.WaitFor(fn::kModule78ReplyAId);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->code, 0);
}

// Every rule that takes items out of a bag slot takes the count it spends
// and leaves the rest of the stack there: a put-on (by the bag's use and by
// Module78's request) takes one piece of the stack, and the piece it takes
// off lands in the lowest free slot; a potion drunk one at a time; a part
// of a stack sold. Each time the bag's list agrees, and a restart keeps it.
TEST_F(WorldItems, ARuleTakesOnlyTheCountItSpendsFromASlot) {
    namespace fn = features::names;
    struct Case {
        const char* what;
        std::function<void(Player&)> send;
        // What the bag holds afterwards: slot, item, amount (0: nothing).
        std::vector<std::array<int32_t, 3>> bag;
    };
    auto useSlot = [](int32_t slot) {
        return [slot](Player& p) {
            UseFromBag(p, slot);
            ASSERT_TRUE(p.Next<net::Msg0039>([](const net::Msg0039& m) { return m.container == 2; }));
        };
    };
    const std::vector<Case> cases = {
        // Slot 11: 4 x 200078, worn on part 3 where 1400301 (+8) is.
        {"put on from a stack", useSlot(11), {{11, 200078, 3}, {48, 1400301, 1}}},
        {"put on through Module78",
         [](Player& p) {
             net::Msg0116 wear;
             wear.type = 2;
             wear.id = 11;
             wear.value = 200078;
             p.Send(wear);
             auto done = p.WaitFor(fn::kModule78ReplyAId);
             ASSERT_TRUE(done);
             EXPECT_EQ(done->code, 0);
         },
         {{11, 200078, 2}, {48, 1400301, 1}, {49, 200078, 1}}},
        // Slot 2: 2 x the potion 200015.
        {"a potion", useSlot(2), {{2, 200015, 1}}},
        // Slot 3: 5 x 200022, two of them sold.
        {"a part of a stack sold",
         [](Player& p) {
             net::Msg0369 sale;
             auto e = std::make_unique<net::Msg1029>();
             e->first = 3;
             e->second = 2;
             sale.entries.push_back(std::move(e));
             p.Send(sale);
             auto reply = p.WaitFor(fn::kModule88SelectionSentReplyId);
             ASSERT_TRUE(reply);
             EXPECT_EQ(reply->code, 0);
         },
         {{3, 200022, 3}}},
    };
    auto check = [](const net::Msg0035& list, const std::vector<std::array<int32_t, 3>>& bag, const char* what) {
        for (const auto& [slot, item, amount] : bag) EXPECT_EQ(AmountAt(list, slot, item), amount) << what;
    };
    {
        WorldServer server(folder_);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-k", "留余", 1));
        ASSERT_TRUE(p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; }));
        for (const Case& c : cases) {
            p.Forget();
            c.send(p);
            auto bag = ListOf(p, 2);
            ASSERT_TRUE(bag) << c.what;
            check(*bag, c.bag, c.what);
        }
        auto worn = ListOf(p, 1);
        ASSERT_TRUE(worn);
        EXPECT_EQ(AmountAt(*worn, 3, 200078), 1);
    }
    WorldServer again(folder_);
    Player p(again.port());
    ASSERT_TRUE(Login(p, "account-k"));
    auto bag = ListOf(p, 2);
    ASSERT_TRUE(bag);
    // Each slot as the last case left it.
    std::map<int32_t, std::array<int32_t, 3>> last;
    for (const Case& c : cases)
        for (const auto& row : c.bag) last[row[0]] = row;
    for (const auto& [slot, row] : last) check(*bag, {row}, "after a restart");
}

// A put-on from a stack with the bag full has nowhere for the piece it
// takes off: refused with the full bag's code, and nothing moves.
TEST_F(WorldItems, APutOnFromAStackIntoAFullBagIsRefusedAndKeepsBoth) {
    namespace fn = features::names;
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-f", "满包", 1));
    ASSERT_TRUE(p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; }));
    // The start bag holds slots 0 to 47 of 60: twelve swords fill it.
    Buy(p, 11, 200101, 12);
    ASSERT_TRUE(p.WaitFor(368, [](const Frame& f) { return f.code == 0; }));
    UseFromBag(p, 11);
    auto refused = p.WaitFor(32);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, fn::kCodeBagFull);
    auto bag = ListOf(p, 2);
    ASSERT_TRUE(bag);
    EXPECT_EQ(AmountAt(*bag, 11, 200078), 4);
    auto worn = ListOf(p, 1);
    ASSERT_TRUE(worn);
    EXPECT_EQ(AmountAt(*worn, 3, 1400301), 1);
}

// A worn piece comes off into the bag's first free slot, with its star
// level; the stat record and the power follow (less the piece's stats, back
// when it is put on again), and the bare reply; a
// restart keeps it there. With the bag full it is refused with its code and
// stays worn.
TEST_F(WorldItems, AWornPieceComesOffIntoTheBagUnlessTheBagIsFull) {
    namespace fn = features::names;
    auto takeOff = [](Player& p, int32_t part, int32_t itemId) {
        net::Msg0117 off;
        off.type = 1;
        off.id = part;
        off.value = itemId;
        p.Send(off);
        auto reply = p.WaitFor(fn::kModule78ReplyBId);
        return reply ? reply->code : 99;
    };
    {
        WorldServer server(folder_);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-t", "卸甲", 1));
        auto start = p.Next<net::Msg0061>();
        ASSERT_TRUE(start);
        auto power = [&] {
            auto m = p.Next<net::Msg0058>([](const net::Msg0058& c) { return c.change->changeKind == 3; });
            return m ? m->change->newValue : -1;
        };
        const int32_t before = power();
        p.Forget();
        // Part 1: the weapon 1400101, star level 7.
        net::Msg0117 off;
        off.type = 1;
        off.id = 1;
        off.value = 1400101;
        p.Send(off);
        auto gone = p.Next<net::Msg0039>([](const net::Msg0039& m) { return m.container == 1; });
        ASSERT_TRUE(gone);
        ASSERT_EQ(gone->entries.size(), 1u);
        EXPECT_EQ(gone->entries[0]->index, 1);
        auto into = p.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 2; });
        ASSERT_TRUE(into);
        EXPECT_EQ(SlotOf(*into, 1400101), 48) << "the start bag's first free slot";
        EXPECT_EQ(StarAt(*into, 48, 1400101), 7);
        EXPECT_TRUE(p.Next<net::Msg0061>());
        // The start's sword counts its row's configured stats (35, item.gen.json).
        constexpr int32_t kStartSwordStats = 35;
        const int32_t bare = power();
        EXPECT_EQ(bare, before - kStartSwordStats);
        auto reply = p.WaitFor(fn::kModule78ReplyBId);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->code, 0);
        // Put on again from the bag, it gives them back; off again, bare.
        UseFromBag(p, 48);
        EXPECT_EQ(power(), before);
        EXPECT_EQ(takeOff(p, 1, 1400101), 0);
        EXPECT_EQ(power(), bare);
        // Gone from the part: a second take-off of it is refused.
        EXPECT_EQ(takeOff(p, 1, 1400101), kBadRequest);
        // A bought sword, whose stat values count, put on the empty part
        // raises the power; taken off, the power is the bare one again.
        Buy(p, 11, 200101);
        auto bought = p.Next<net::Msg0040>([](const net::Msg0040& m) { return SlotOf(m, 200101) >= 0; });
        ASSERT_TRUE(bought);
        UseFromBag(p, SlotOf(*bought, 200101));
        EXPECT_GT(power(), bare);
        EXPECT_EQ(takeOff(p, 1, 200101), 0);
        EXPECT_EQ(power(), bare);
    }
    WorldServer again(folder_);
    Player p(again.port());
    ASSERT_TRUE(Login(p, "account-t"));
    p.SendRaw(kRoleQuery, {});
    p.SendRaw(kSceneReady, {});
    auto bag = ListOf(p, 2);
    ASSERT_TRUE(bag);
    EXPECT_EQ(AmountAt(*bag, 48, 1400101), 1) << "a restart keeps it in the bag";
    // Ten more swords fill the rest of the bag (60 slots); the next piece
    // cannot come off.
    Buy(p, 11, 200101, 10);
    ASSERT_TRUE(p.WaitFor(368, [](const Frame& f) { return f.code == 0; }));
    EXPECT_EQ(takeOff(p, 4, 1400401), fn::kCodeBagFull);
    auto worn = ListOf(p, 1);
    ASSERT_TRUE(worn);
    EXPECT_EQ(AmountAt(*worn, 4, 1400401), 1) << "refused: it stays worn";
}

}  // namespace
