// The world's extra bag: a move takes the slot's whole count into the
// other container (onto its stacks with room, then its lowest free slot)
// and empties the slot it left; a target that cannot hold it all refuses
// it with nothing changed; the map's entry lists the extra bag too; a
// restart keeps both bags. Its locked slots open for their price, the
// slots before the one asked for with it, and stay open.
#include <fstream>
#include <map>
#include <tuple>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/module38/Module38Names.h"
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0676.h"
#include "net/messages/Msg0677.h"
#include "net/messages/Msg0680.h"
#include "net/messages/Msg0681.h"
#include "net/messages/Msg0682.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1017.h"

namespace extrabag_test {
namespace {

using namespace support;
namespace fn = features::names;
using Json = nlohmann::json;

constexpr int32_t kBag = 2, kExtraBag = 5;
constexpr int32_t kStone = 200003, kPearl = 200004, kGem = 200008, kSword = 1400101;
// The error table's "错误的请求".
constexpr int32_t kRefused = -1001;

// slot -> item, amount, star level
using Contents = std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>>;

class WorldExtraBag : public WorldFixture {
protected:
    // A small start: four bag slots and three extra bag slots.
    std::vector<std::string> Start() {
        return StartFile(folder_, [&](Json& start) {
            start["bagSlots"] = 4;
            start["bag"] = Json{{0, kStone, 5}, {1, kGem, 4}, {2, kSword, 1, 23}};
            start["extraBagSlots"] = 3;
            start["extraBag"] = Json{{0, kStone, 97}, {1, kPearl, 12}};
        });
    }
    // The entry's lists (the extra bag's last) have come: what follows
    // answers the test's own requests.
    static Contents Entered(Player& p) {
        auto list = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == kExtraBag; });
        p.Forget();
        return list ? ContentsOf(*list) : Contents{{-1, {0, 0, 0}}};
    }
    static Contents ContentsOf(const net::Msg0035& list) {
        Contents c;
        for (const auto& e : list.entries)
            if (e && e->amount > 0) c[e->index] = {e->itemId, e->amount, e->details ? e->details->starLevel : 0};
        return c;
    }
    static Contents Bag(Player& p) {
        net::Msg0027 ask;
        ask.value = kBag;
        p.Send(ask);
        auto list = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == kBag; });
        return list ? ContentsOf(*list) : Contents{{-1, {0, 0, 0}}};
    }
    static Contents ExtraBag(Player& p) {
        p.SendRaw(fn::kModule38Request01Command, {});
        auto list = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == kExtraBag; });
        EXPECT_TRUE(p.WaitFor(fn::kModule38ReplyCId));
        if (list) EXPECT_EQ(list->count, 3);
        return list ? ContentsOf(*list) : Contents{{-1, {0, 0, 0}}};
    }
};

TEST_F(WorldExtraBag, AMoveTakesTheWholeSlotIntoTheOtherBagUnlessItIsFull) {
    const std::vector<std::string> start = Start();
    struct Step {
        const char* what;
        bool in;  // from the bag into the extra bag (676), else back (682)
        int32_t slot;
        int32_t code;
        Contents bag, extra;
        // The gain frame's entries of the target on success (slot -> amount).
        std::map<int32_t, int32_t> gained;
    };
    const std::vector<Step> steps = {
        {"five stones onto the extra bag's stack of 97: 2 fill it, 3 take its free slot",
         true,
         0,
         0,
         {{1, {kGem, 4, 0}}, {2, {kSword, 1, 23}}},
         {{0, {kStone, 99, 0}}, {1, {kPearl, 12, 0}}, {2, {kStone, 3, 0}}},
         {{0, 99}, {2, 3}}},
        {"the gems find no room in the full extra bag: refused, both bags as they were",
         true,
         1,
         fn::kCodeBagFull,
         {{1, {kGem, 4, 0}}, {2, {kSword, 1, 23}}},
         {{0, {kStone, 99, 0}}, {1, {kPearl, 12, 0}}, {2, {kStone, 3, 0}}},
         {}},
        {"the pearls come back into the bag's lowest free slot",
         false,
         1,
         0,
         {{0, {kPearl, 12, 0}}, {1, {kGem, 4, 0}}, {2, {kSword, 1, 23}}},
         {{0, {kStone, 99, 0}}, {2, {kStone, 3, 0}}},
         {{0, 12}}},
        {"the sword goes in keeping its star level",
         true,
         2,
         0,
         {{0, {kPearl, 12, 0}}, {1, {kGem, 4, 0}}},
         {{0, {kStone, 99, 0}}, {1, {kSword, 1, 23}}, {2, {kStone, 3, 0}}},
         {{1, 1}}},
        {"an empty slot moves nothing",
         true,
         3,
         kRefused,
         {{0, {kPearl, 12, 0}}, {1, {kGem, 4, 0}}},
         {{0, {kStone, 99, 0}}, {1, {kSword, 1, 23}}, {2, {kStone, 3, 0}}},
         {}},
    };
    {
        WorldServer server(folder_, {}, start);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-x", "藏宝", 1));
        const Contents first{{0, {kStone, 97, 0}}, {1, {kPearl, 12, 0}}};
        EXPECT_EQ(Entered(p), first);
        EXPECT_EQ(ExtraBag(p), first);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            const int32_t from = s.in ? kBag : kExtraBag, to = s.in ? kExtraBag : kBag;
            const int32_t left = std::get<1>((s.in ? Bag(p) : ExtraBag(p))[s.slot]);
            p.Forget();
            if (s.in) {
                net::Msg0676 m;
                m.itemIndex = s.slot;
                p.Send(m);
            } else {
                net::Msg0682 m;
                m.itemIndex = s.slot;
                p.Send(m);
            }
            auto done = p.WaitFor(net::Msg0677::kMessageId);
            ASSERT_TRUE(done);
            EXPECT_EQ(done->code, s.code);
            if (s.code == 0) {
                // The slot's whole count leaves, and the target's changed
                // slots arrive, before the move's own answer.
                ASSERT_TRUE(p.Kept(39));
                auto removed = p.Next<net::Msg0039>();
                ASSERT_TRUE(removed);
                EXPECT_EQ(removed->container, from);
                ASSERT_EQ(removed->entries.size(), 1u);
                EXPECT_EQ(removed->entries[0]->index, s.slot);
                EXPECT_EQ(removed->entries[0]->amount, left);
                auto gained = p.Next<net::Msg0040>();
                ASSERT_TRUE(gained);
                EXPECT_EQ(gained->container, to);
                std::map<int32_t, int32_t> got;
                for (const auto& e : gained->entries) got[e->index] = e->amount;
                EXPECT_EQ(got, s.gained);
            } else {
                EXPECT_FALSE(p.Kept(39));
                EXPECT_FALSE(p.Kept(40));
            }
            EXPECT_EQ(Bag(p), s.bag);
            EXPECT_EQ(ExtraBag(p), s.extra);
        }
    }
    // A restart finds both bags as the last move left them.
    WorldServer server(folder_, {}, start);
    Player p(server.port());
    ASSERT_TRUE(Return(p, "account-x"));
    EXPECT_EQ(Entered(p), steps.back().extra);
    EXPECT_EQ(Bag(p), steps.back().bag);
    EXPECT_EQ(ExtraBag(p), steps.back().extra);
}

TEST_F(WorldExtraBag, LockedSlotsOpenForTheirPriceUpToTheOneAskedForAndStayOpen) {
    std::vector<std::string> start = Start();
    {
        // 45 of the first wallet amount (元宝) to pay with.
        std::ifstream in(start[1]);
        Json json = Json::parse(in);
        json["wallet"][0] = 45;
        std::ofstream(start[1]) << json.dump();
    }
    struct Step {
        const char* what;
        int32_t slot;
        int32_t code;
        int32_t open;    // the slots open after it
        int64_t wallet;  // the first wallet amount after it
    };
    const int32_t price = fn::kModule38SlotPrice;
    const std::vector<Step> steps = {
        {"slot 4 opens slots 3 and 4", 4, 0, 5, 45 - 2 * price},
        {"an open slot opens nothing", 3, kRefused, 5, 45 - 2 * price},
        {"slots 5 to 7 cost more than is left", 7, fn::kModule92CodeShortOfKind3, 5, 45 - 2 * price},
        {"slot 6 opens slots 5 and 6", 6, 0, 7, 45 - 4 * price},
        {"no slot past the panel's last", fn::kModule38MostSlots, kRefused, 7, 45 - 4 * price},
    };
    auto slots = [](Player& p) {
        p.SendRaw(fn::kModule38Request01Command, {});
        auto list = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == kExtraBag; });
        return list ? list->count : -1;
    };
    {
        WorldServer server(folder_, {}, start);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-y", "开格", 1));
        Entered(p);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            p.Forget();
            net::Msg0680 ask;
            ask.slotNumber = s.slot;
            p.Send(ask);
            auto done = p.WaitFor(net::Msg0681::kMessageId);
            ASSERT_TRUE(done);
            EXPECT_EQ(done->code, s.code);
            if (s.code == 0) {
                // The balances, the notice naming the last slot opened (its
                // value less the base), then the list with its new count.
                auto wallet = p.Next<net::Msg0041>();
                ASSERT_TRUE(wallet);
                EXPECT_EQ(wallet->value1, s.wallet);
                auto opened = net::MessageRegistry::Instance().Deserialize<net::Msg0681>(done->payload);
                ASSERT_TRUE(opened);
                EXPECT_EQ(opened->slotValue - fn::kModule38SlotNoticeBase, s.slot + 1);
                auto list = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == kExtraBag; });
                ASSERT_TRUE(list);
                EXPECT_EQ(list->count, s.open);
                EXPECT_TRUE(p.WaitFor(fn::kModule38ReplyCId));
            } else {
                EXPECT_FALSE(p.Kept(41));
            }
            EXPECT_EQ(slots(p), s.open);
        }
        // The stones take the start's last free slot (2), the gems one
        // opened (3).
        for (int32_t slot : {0, 1}) {
            p.Forget();
            net::Msg0676 in;
            in.itemIndex = slot;
            p.Send(in);
            auto moved = p.WaitFor(net::Msg0677::kMessageId);
            ASSERT_TRUE(moved);
            EXPECT_EQ(moved->code, 0);
        }
    }
    // A restart keeps the slots opened and the money paid.
    WorldServer server(folder_, {}, start);
    Player p(server.port());
    ASSERT_TRUE(Return(p, "account-y"));
    auto wallet = p.Next<net::Msg0041>();
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->value1, steps.back().wallet);
    auto list = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == kExtraBag; });
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count, steps.back().open);
    EXPECT_EQ(std::get<0>(ContentsOf(*list)[3]), kGem);
}

}  // namespace
}  // namespace extrabag_test
