// The world's transfer of an upgrade level (Module57): the first piece's
// level goes to the second of its part for the cost items of the second's
// quality and level (the missing ones bought with yuan bao when the request
// covers them); what is refused takes and changes nothing; a restart keeps
// the levels where they went.
#include <fstream>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/module57/Module57Names.h"
#include "features/module92/Module92Names.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0041.h"
#include "net/messages/Msg0668.h"
#include "net/messages/Msg0669.h"

namespace {
namespace transfer_test {

using namespace support;
namespace fn = features::names;
using Json = nlohmann::json;

constexpr int32_t kRefused = -1001;
constexpr int32_t kLevelFlag = fn::kModule57FlagUpgradeLevel;
// The start's pieces: the worn sword on part 1 (1400101, level 40, quality
// 4, upgrade level 7) and the worn crown on part 3 (1400301, level 8).
constexpr int32_t kSword = 1400101, kCrown = 1400301, kArmour = 1400201;
// The cost item of module62.json's node and what the world pays for one
// (the item table's generated price of 200004).
constexpr int32_t kCostItem = 200004, kCostPrice = 1120;
// A quality 4 piece of level 40 costs cost4's step 2: 15 of them.
constexpr int32_t kSwordCost = 15;

class WorldTransfer : public WorldFixture {
protected:
    // The development start with this bag and yuan bao, in its own folder.
    std::vector<std::string> StartIn(const std::string& folder, const Json& bag, int64_t yuanBao) {
        return StartFile(folder, [&](Json& start) {
            start["bag"] = bag;
            start["wallet"][0] = yuanBao;
        });
    }
    struct Piece {
        int32_t itemId, container, slot;
    };
    // The reply's code of a transfer (a missing reply: 99).
    static int32_t Transfer(Player& p, Piece a, Piece b, int32_t flags, int32_t cover) {
        net::Msg0668 m;
        m.propertyFlags = flags;
        m.coverShortfall = cover;
        m.firstItem->itemId = a.itemId;
        m.firstItem->itemClass = a.container;
        m.firstItem->itemKey = a.slot;
        m.secondItem->itemId = b.itemId;
        m.secondItem->itemClass = b.container;
        m.secondItem->itemKey = b.slot;
        p.Send(m);
        auto reply = p.WaitFor(net::Msg0669::kMessageId);
        return reply ? reply->code : 99;
    }
    // The upgrade levels and the cost items the map's entry lists.
    struct Seen {
        int32_t bagStar = -1, wornStar = -1, costItems = 0;
        int64_t yuanBao = -1;
    };
    static Seen Look(Player& p, int32_t bagSlot, int32_t bagItem, int32_t part, int32_t wornItem) {
        p.Forget();
        p.SendRaw(kSceneReady, {});
        Seen s;
        if (auto wallet = p.Next<net::Msg0041>()) s.yuanBao = wallet->value1;
        auto bag = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
        auto worn = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 1; });
        if (!bag || !worn) return s;
        s.bagStar = StarAt(*bag, bagSlot, bagItem);
        s.wornStar = StarAt(*worn, part, wornItem);
        for (const auto& e : bag->entries)
            if (e->itemId == kCostItem) s.costItems += e->amount;
        return s;
    }
};

// From the bag's sword (upgrade level 23) to the worn one: refusals first
// (each leaves the levels and the cost items as they were), then the
// transfer without enough cost items, refused, and covered with too few
// yuan bao, refused; with them, paid: ten items and five bought.
TEST_F(WorldTransfer, TheLevelGoesToThePieceOfItsPartForItsCost) {
    const Json bag = {{0, kSword, 1, 23}, {1, kArmour, 1, 6}, {2, kCostItem, 10}, {3, kCrown, 1}};
    const Piece spare{kSword, 2, 0}, worn{kSword, 1, 1}, armour{kArmour, 2, 1}, crown{kCrown, 2, 3},
        wornCrown{kCrown, 1, 3};
    struct Case {
        const char* what;
        Piece a, b;
        int32_t flags, cover, code;
    };
    const std::vector<Case> refused = {
        {"not held", {kSword, 2, 5}, worn, kLevelFlag, 0, kRefused},
        {"one item twice", spare, spare, kLevelFlag, 0, kRefused},
        {"not of one part", spare, armour, kLevelFlag, 0, kRefused},
        {"a first without a level", crown, wornCrown, kLevelFlag, 0, kRefused},
        {"no property", spare, worn, 0, 0, kRefused},
        {"a property the world keeps on no item", spare, worn, fn::kModule57FlagAttribute, 0, kRefused},
        {"ten of fifteen", spare, worn, kLevelFlag, 0, fn::kModule92CodeShortOfItems},
        {"five to buy, no yuan bao", spare, worn, kLevelFlag, 1, fn::kModule92CodeShortOfKind3},
    };
    {
        WorldServer server(folder_ + "/poor", {}, StartIn(folder_ + "/poor", bag, 0));
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "poor-smith", "穷匠", 1));
        for (const Case& c : refused) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(Transfer(p, c.a, c.b, c.flags, c.cover), c.code);
            const Seen s = Look(p, 0, kSword, 1, kSword);
            EXPECT_EQ(s.bagStar, 23);
            EXPECT_EQ(s.wornStar, 7);
            EXPECT_EQ(s.costItems, 10);
        }
    }
    const std::string rich = folder_ + "/rich";
    const auto start = StartIn(rich, bag, 10000);
    {
        WorldServer server(rich, {}, start);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "smith", "铁匠", 1));
        p.Forget();
        EXPECT_EQ(Transfer(p, spare, worn, kLevelFlag, 1), 0);
        auto again = p.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 1; });
        ASSERT_TRUE(again);
        EXPECT_EQ(StarAt(*again, 1, kSword), 23);
        const Seen s = Look(p, 0, kSword, 1, kSword);
        EXPECT_EQ(s.wornStar, 23);
        EXPECT_EQ(s.bagStar, 0) << "the first keeps no level";
        EXPECT_EQ(s.costItems, 0);
        EXPECT_EQ(s.yuanBao, 10000 - (kSwordCost - 10) * kCostPrice);
        // The bag's sword has no level left to give.
        EXPECT_EQ(Transfer(p, spare, worn, kLevelFlag, 1), kRefused);
    }
    WorldServer server(rich, {}, start);
    Player p(server.port());
    ASSERT_TRUE(Return(p, "smith"));
    const Seen kept = Look(p, 0, kSword, 1, kSword);
    EXPECT_EQ(kept.wornStar, 23) << "a restart keeps it";
    EXPECT_EQ(kept.bagStar, 0);
}

}  // namespace transfer_test
}  // namespace
