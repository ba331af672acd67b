// The world's bag: where a new item lands, and its new mark.
#include "WorldFixture.h"

namespace {

using namespace support;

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
    net::Msg0033 drop;
    drop.container = 2;
    drop.index = 3;
    p.Send(drop);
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

}  // namespace
