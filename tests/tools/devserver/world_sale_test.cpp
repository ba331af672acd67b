// The world's limited sale: the overview lists the sale's rows with what
// the role may still buy of each; a purchase takes the price from the first
// wallet amount and brings the items into the bag, refused with nothing
// changed for an item of no row, a count not left, too little money or a
// full bag; a restart keeps what was bought.
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/module25/Module25Names.h"
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0607.h"
#include "net/messages/Msg0608.h"
#include "net/messages/Msg0722.h"
#include "net/messages/Msg1104.h"

namespace sale_test {
namespace {

using namespace support;
namespace fn = features::names;
using Json = nlohmann::json;

constexpr int32_t kBag = 2;
constexpr int32_t kPearl = 200004, kCoat = 1300102, kStone = 200003;
constexpr int32_t kRefused = -1001;

class WorldSale : public WorldFixture {
protected:
    // 100 元宝, three bag slots (two free), two rows: pearls at 10 (limit
    // 10) and coats, which do not stack, at 20 (limit 5).
    std::vector<std::string> Start() {
        return StartFile(folder_, [&](Json& start) {
            start["wallet"][0] = 100;
            start["bagSlots"] = 3;
            start["bag"] = Json{{0, kStone, 1}};
            start["sale"] =
                Json{{"seconds", 600}, {"rows", Json{{kPearl, 16, 10, 10, 1, 1}, {kCoat, 40, 20, 5, 2, 1}}}};
        });
    }
    // The overview's rows: item -> what is left of its limit.
    static std::map<int32_t, int32_t> Left(Player& p) {
        p.SendRaw(fn::kModule25OverviewCommand, {});
        return LeftIn(p);
    }
    static std::map<int32_t, int32_t> LeftIn(Player& p) {
        std::map<int32_t, int32_t> left;
        if (auto list = p.Next<net::Msg0607>()) {
            EXPECT_EQ(list->remainingSeconds, 600);
            for (const auto& r : list->rows) left[r->itemId] = r->valueA;
        }
        return left;
    }
};

TEST_F(WorldSale, APurchasePaysForTheRowsItemsUpToWhatIsLeftOfItsLimit) {
    const std::vector<std::string> start = Start();
    struct Step {
        const char* what;
        int32_t itemId, count;
        int32_t code;
        int64_t wallet;
        int32_t pearls, coats;            // in the bag after it
        std::map<int32_t, int32_t> left;  // the rows after it
    };
    const std::vector<Step> steps = {
        {"four pearls for 40", kPearl, 4, 0, 60, 4, 0, {{kPearl, 6}, {kCoat, 5}}},
        {"seven more than the six left", kPearl, 7, kRefused, 60, 4, 0, {{kPearl, 6}, {kCoat, 5}}},
        {"no count", kPearl, 0, kRefused, 60, 4, 0, {{kPearl, 6}, {kCoat, 5}}},
        {"an item of no row", kStone, 1, kRefused, 60, 4, 0, {{kPearl, 6}, {kCoat, 5}}},
        {"two coats need two free slots, the bag has one",
         kCoat,
         2,
         fn::kCodeBagFull,
         60,
         4,
         0,
         {{kPearl, 6}, {kCoat, 5}}},
        {"one coat takes the bag's last slot", kCoat, 1, 0, 40, 4, 1, {{kPearl, 6}, {kCoat, 4}}},
        {"another finds the bag full", kCoat, 1, fn::kCodeBagFull, 40, 4, 1, {{kPearl, 6}, {kCoat, 4}}},
        {"six pearls cost 60, more than the 40 held",
         kPearl,
         6,
         fn::kModule92CodeShortOfKind3,
         40,
         4,
         1,
         {{kPearl, 6}, {kCoat, 4}}},
        {"four more pearls go onto the stack", kPearl, 4, 0, 0, 8, 1, {{kPearl, 2}, {kCoat, 4}}},
    };
    {
        WorldServer server(folder_, {}, start);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-m", "赶集", 1));
        EXPECT_EQ(Left(p), (std::map<int32_t, int32_t>{{kPearl, 10}, {kCoat, 5}}));
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            p.Forget();
            net::Msg0608 buy;
            buy.itemId = s.itemId;
            buy.itemValue = s.count;
            p.Send(buy);
            auto answer = p.WaitFor(net::Msg0722::kMessageId);
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->code, s.code);
            if (s.code == 0) {
                // The items and the balances before the text, the open
                // list's rows after it.
                EXPECT_TRUE(p.Kept(40));
                auto wallet = p.Next<net::Msg0041>();
                ASSERT_TRUE(wallet);
                EXPECT_EQ(wallet->value1, s.wallet);
                auto text = net::MessageRegistry::Instance().Deserialize<net::Msg0722>(answer->payload);
                ASSERT_TRUE(text);
                EXPECT_EQ(text->text, fn::kModule25BoughtText);
                EXPECT_EQ(LeftIn(p), s.left);
            } else {
                EXPECT_FALSE(p.Kept(40));
                EXPECT_FALSE(p.Kept(41));
            }
            EXPECT_EQ(Left(p), s.left);
            net::Msg0027 ask;
            ask.value = kBag;
            p.Send(ask);
            Holdings h;
            h.bag = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == kBag; });
            EXPECT_EQ(h.Count(kPearl), s.pearls);
            EXPECT_EQ(h.Count(kCoat), s.coats);
        }
    }
    // A restart keeps what was bought, and what was paid.
    WorldServer server(folder_, {}, start);
    Player p(server.port());
    ASSERT_TRUE(Return(p, "account-m"));
    const Holdings h = HoldingsOf(p);
    EXPECT_EQ(h.wallet[0], steps.back().wallet);
    EXPECT_EQ(h.Count(kPearl), steps.back().pearls);
    EXPECT_EQ(Left(p), steps.back().left);
}

}  // namespace
}  // namespace sale_test
