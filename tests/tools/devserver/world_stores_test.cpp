// The world's draw store (container 6) and store of marked items
// (container 7): the map's entry lists the role's own, as the draw store's
// own request does; an item taken back leaves the store whole for the bag,
// refused with nothing changed for an empty place or a full bag; arranging
// lays the store's items by item id from the first place; a restart keeps
// them.
#include <fstream>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/module36/Module36Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0030.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0765.h"
#include "net/messages/Msg1014.h"

namespace stores_test {
namespace {

using namespace support;
namespace fn = features::names;
using Json = nlohmann::json;

constexpr int32_t kBag = 2, kDrawStore = 6;
constexpr int32_t kStone = 200003, kPearl = 200004, kGem = 200008;
constexpr int32_t kRefused = -1001;

// place -> item, amount
using Contents = std::map<int32_t, std::pair<int32_t, int32_t>>;

Contents ContentsOf(const net::Msg0035& list) {
    Contents c;
    for (const auto& e : list.entries)
        if (e && e->amount > 0) c[e->index] = {e->itemId, e->amount};
    return c;
}

class WorldStores : public WorldFixture {
protected:
    // Three bag slots, the last of them free; a draw store of five places.
    std::vector<std::string> Start() {
        return StartFile(folder_, [&](Json& start) {
            start["bagSlots"] = 3;
            start["bag"] = Json{{0, kStone, 98}, {1, kGem, 4}};
            start["drawStoreSlots"] = 5;
            start["drawStore"] = Json{{1, kPearl, 3}, {2, kStone, 5}, {4, kGem, 1}};
        });
    }
    static Contents List(Player& p, int32_t container) {
        auto list = p.Next<net::Msg0035>([&](const net::Msg0035& m) { return m.container == container; });
        return list ? ContentsOf(*list) : Contents{{-1, {0, 0}}};
    }
    static Contents Bag(Player& p) {
        net::Msg0027 ask;
        ask.value = kBag;
        p.Send(ask);
        return List(p, kBag);
    }
    static Contents Store(Player& p) {
        p.SendRaw(fn::kModule36StorageCommand, {});
        return List(p, kDrawStore);
    }
};

TEST_F(WorldStores, AnItemTakenBackLeavesTheStoreWholeAndArrangingLaysItOut) {
    const std::vector<std::string> start = Start();
    struct Step {
        const char* what;
        int32_t first, second;  // 765's keys; first -1: the sort (30) of container 6
        int32_t code;
        Contents bag, store;
    };
    const std::vector<Step> steps = {
        {"the five stones: 1 fills the bag's stack, 4 its free slot",
         0,
         2,
         0,
         {{0, {kStone, 99}}, {1, {kGem, 4}}, {2, {kStone, 4}}},
         {{1, {kPearl, 3}}, {4, {kGem, 1}}}},
        {"the pearls find no room in the full bag: refused, both as they were",
         0,
         1,
         fn::kCodeBagFull,
         {{0, {kStone, 99}}, {1, {kGem, 4}}, {2, {kStone, 4}}},
         {{1, {kPearl, 3}}, {4, {kGem, 1}}}},
        {"an empty place gives nothing",
         0,
         0,
         kRefused,
         {{0, {kStone, 99}}, {1, {kGem, 4}}, {2, {kStone, 4}}},
         {{1, {kPearl, 3}}, {4, {kGem, 1}}}},
        {"the arrange button lays the store out by item id",
         1,
         0,
         0,
         {{0, {kStone, 99}}, {1, {kGem, 4}}, {2, {kStone, 4}}},
         {{0, {kPearl, 3}}, {1, {kGem, 1}}}},
        {"the gem goes onto the bag's gems",
         0,
         1,
         0,
         {{0, {kStone, 99}}, {1, {kGem, 5}}, {2, {kStone, 4}}},
         {{0, {kPearl, 3}}}},
        {"the sort of container 6 arranges the store, not the bag",
         -1,
         0,
         0,
         {{0, {kStone, 99}}, {1, {kGem, 5}}, {2, {kStone, 4}}},
         {{0, {kPearl, 3}}}},
    };
    {
        WorldServer server(folder_, {}, start);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-s", "仓管", 1));
        // The entry lists the role's own store.
        EXPECT_EQ(List(p, kDrawStore), (Contents{{1, {kPearl, 3}}, {2, {kStone, 5}}, {4, {kGem, 1}}}));
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            p.Forget();
            if (s.first < 0) {
                net::Msg0030 sort;
                sort.value = kDrawStore;
                p.Send(sort);
            } else {
                net::Msg0765 m;
                m.firstKey = s.first;
                m.secondKey = s.second;
                p.Send(m);
            }
            if (s.first == 0) {
                if (s.code == 0) {
                    auto removed = p.Next<net::Msg0039>();
                    ASSERT_TRUE(removed);
                    EXPECT_EQ(removed->container, kDrawStore);
                    auto gained = p.Next<net::Msg0040>();
                    ASSERT_TRUE(gained);
                    EXPECT_EQ(gained->container, kBag);
                } else {
                    auto refused = p.WaitFor(net::Msg0765::kMessageId);
                    ASSERT_TRUE(refused);
                    EXPECT_EQ(refused->code, s.code);
                    EXPECT_FALSE(p.Kept(39));
                }
            } else {
                EXPECT_EQ(List(p, kDrawStore), s.store);
            }
            EXPECT_EQ(Bag(p), s.bag);
            EXPECT_EQ(Store(p), s.store);
        }
    }
    // A restart finds the store and the bag as they were left.
    WorldServer server(folder_, {}, start);
    Player p(server.port());
    ASSERT_TRUE(Return(p, "account-s"));
    EXPECT_EQ(List(p, kDrawStore), steps.back().store);
    EXPECT_EQ(Bag(p), steps.back().bag);
}

}  // namespace
}  // namespace stores_test
