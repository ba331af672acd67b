// The world's shop: a purchase the bag cannot hold is refused before any
// money moves; it buys back the batch sale's selection and a slot's sale at
// the item table's price (read from the built table the client reads), in
// one step: the items leave, the money arrives, or nothing happens at all.
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "engine/io/Gzip.h"
#include "features/module88/Module88Names.h"
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0369.h"
#include "net/messages/Msg0506.h"
#include "net/messages/Msg0509.h"
#include "net/messages/Msg1029.h"

namespace {

using namespace support;
namespace fn = features::names;

class WorldShop : public WorldFixture {};

// Swords do not stack: a purchase of one more than the bag's free slots is
// refused with the full bag's code and takes nothing; one that fills them
// is paid and arrives whole; then one more is refused again.
TEST_F(WorldShop, APurchaseTheBagCannotHoldIsRefusedBeforeAnyMoneyMoves) {
    constexpr int32_t kSword = 200101, kPrice = 20, kStart = 3600, kBagSlots = 60;
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "buyer", "买家", 1));
    const Holdings start = HoldingsOf(p);
    ASSERT_EQ(start.money, kStart);
    ASSERT_TRUE(start.bag);
    const int32_t free = kBagSlots - int32_t(start.bag->entries.size());
    ASSERT_GT(free, 1);
    struct Step {
        int32_t times;
        int32_t code;
        int32_t swords;  // held after it
    } steps[] = {
        {free + 1, features::names::kCodeBagFull, 0}, {free, 0, free}, {1, features::names::kCodeBagFull, free}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.times) + " swords");
        // The map's entry again brings the wallet and the bag as they are.
        const Holdings now = BuyAndLook(p, kSword, step.times, step.code);
        EXPECT_EQ(now.Count(kSword), step.swords);
        EXPECT_EQ(now.money, kStart - kPrice * step.swords);
    }
}

// Each goods' price leaves the wallet amount of its currency kind, the one
// the client names (kind 1 the third amount, 铜钱; kind 2 the second, 绑定
// 元宝), and no other; too little of it is refused with the code whose
// text names that currency, and nothing moves.
TEST_F(WorldShop, APriceLeavesTheAmountOfItsCurrencyKindAndTooLittleNamesIt) {
    constexpr int32_t kSword = 200101, kStone = 200112;  // shop 11: kind 1 for 20, kind 2 for 35
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-c", "识货", 1));
    const Holdings start = HoldingsOf(p);
    ASSERT_EQ(start.wallet, (std::array<int64_t, 4>{1200, 88, 3600, 52000}));
    struct Step {
        int32_t item, times, code;
        std::array<int64_t, 4> wallet;  // after it
    } steps[] = {
        {kSword, 2, 0, {1200, 88, 3560, 52000}},
        {kStone, 1, 0, {1200, 53, 3560, 52000}},
        {kStone, 2, fn::kModule92CodeShortOfKind2, {1200, 53, 3560, 52000}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.times) + " x " + std::to_string(step.item));
        EXPECT_EQ(BuyAndLook(p, step.item, step.times, step.code).wallet, step.wallet);
    }
}

// Coins short for a coin price: the refusal, then the offer to exchange the
// yuan bao that cover the shortfall (1000 coins a unit); the confirmation
// moves the units into coins, and a second one the wallet no longer covers
// is refused and moves nothing.
TEST_F(WorldShop, ShortCoinsBringTheExchangeOfferAndItsConfirmationPays) {
    constexpr int32_t kSword = 200101;  // shop 11: kind 1 (铜钱) for 20
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-x", "兑换", 1));
    ASSERT_EQ(HoldingsOf(p).wallet, (std::array<int64_t, 4>{1200, 88, 3600, 52000}));
    p.Forget();
    Buy(p, 11, kSword, 250);  // 5000 coins: 1400 short
    auto refused = p.WaitFor(368);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, fn::kModule92CodeShortOfKind1);
    auto offer = p.Next<net::Msg0506>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->amount, 2);
    EXPECT_EQ(offer->flag, 0) << "coins, not bound coins";
    EXPECT_EQ(offer->offerValue, kSword);
    struct Step {
        int32_t amount;
        int32_t code;
        std::array<int64_t, 4> wallet;  // after it
    } steps[] = {{2, 0, {1198, 88, 5600, 52000}}, {1199, fn::kModule92CodeShortOfKind3, {1198, 88, 5600, 52000}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.amount);
        p.Forget();
        net::Msg0509 confirm;
        confirm.amount = step.amount;
        confirm.flag = 0;
        confirm.offerValue = offer->offerValue;
        p.Send(confirm);
        ASSERT_TRUE(p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; }));
        if (step.code != 0) {
            auto no = p.WaitFor(net::Msg0506::kMessageId);
            ASSERT_TRUE(no);
            EXPECT_EQ(no->code, step.code);
        }
        p.SendRaw(kSceneReady, {});
        EXPECT_EQ(HoldingsOf(p).wallet, step.wallet);
    }
}

// Goods with cost items take them from the bag with the price, a count a
// unit; a count the bag holds too few of for is refused before the price,
// with its own code, and nothing moves.
TEST_F(WorldShop, AGoodsCostItemsLeaveTheBagWithThePriceAndTooFewAreRefused) {
    constexpr int32_t kStone = 200112, kMaterial = 200022;  // shop 11: 35 of kind 2 and one 200022 a unit
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-d", "备料", 1));
    const Holdings start = HoldingsOf(p);
    ASSERT_EQ(start.Count(kMaterial), 5);
    ASSERT_EQ(start.wallet[1], 88);
    struct Step {
        int32_t times, code, materials, stones;
        int64_t bound;  // the second amount after it
    } steps[] = {
        {6, fn::kModule92CodeShortOfItems, 5, 0, 88},
        {2, 0, 3, 2, 18},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.times) + " stones");
        const Holdings now = BuyAndLook(p, kStone, step.times, step.code);
        EXPECT_EQ(now.Count(kMaterial), step.materials);
        EXPECT_EQ(now.Count(kStone), step.stones);
        EXPECT_EQ(now.wallet[1], step.bound);
    }
}

// The built item table's row of an item (the client's 售价 and its currency).
const nlohmann::json& BuiltItem(int32_t id) {
    static const nlohmann::json table = [] {
        std::ifstream in(std::string(DEVDATA_DIR) + "/res/config/item.json.gz", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return nlohmann::json::parse(engine::Gzip::DecompressText(bytes));
    }();
    return table.at(std::to_string(id));
}

// The wallet amount (0-based) a currency kind is paid into: kinds 0-3 are
// the fourth to the first amount, kind 4 (the fourth and the third) the
// fourth.
size_t AmountOfKind(int32_t kind) { return kind == 4 ? 3 : size_t(3 - kind); }

void SellSelection(Player& p, const std::vector<std::pair<int32_t, int32_t>>& slotAmounts) {
    net::Msg0369 sale;
    for (const auto& [slot, amount] : slotAmounts) {
        auto e = std::make_unique<net::Msg1029>();
        e->first = slot;
        e->second = amount;
        sale.entries.push_back(std::move(e));
    }
    p.Send(sale);
}

// Two slots sold together: both leave the bag, each one's price x amount
// arrives in its currency's amount, then the bare reply.
TEST_F(WorldShop, TheBatchSaleSellsEachItemAtTheTablesPrice) {
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-s", "卖家", 1));
    auto start = p.Next<net::Msg0041>();
    ASSERT_TRUE(start);
    // Slot 0: a sword 200001; slot 1: four stones 200008 (world.json).
    const auto& sword = BuiltItem(200001);
    const auto& stone = BuiltItem(200008);
    std::array<int64_t, 4> expected{start->value1, start->value2, start->value3, start->value4};
    expected[AmountOfKind(sword.at("currency").get<int32_t>())] += sword.at("price").get<int64_t>();
    expected[AmountOfKind(stone.at("currency").get<int32_t>())] += 4 * stone.at("price").get<int64_t>();
    p.Forget();
    SellSelection(p, {{0, 1}, {1, 4}});
    auto removed = p.Next<net::Msg0039>([](const net::Msg0039& m) { return m.container == 2; });
    ASSERT_TRUE(removed);
    std::vector<std::pair<int32_t, int32_t>> left;
    for (const auto& e : removed->entries) left.emplace_back(e->index, e->amount);
    EXPECT_EQ(left, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 4}}));
    auto wallet = p.Next<net::Msg0041>();
    ASSERT_TRUE(wallet);
    EXPECT_EQ((std::array<int64_t, 4>{wallet->value1, wallet->value2, wallet->value3, wallet->value4}), expected);
    auto done = p.WaitFor(fn::kModule88SelectionSentReplyId);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->code, 0);
}

// A sale holding an item the shop does not buy back (price 0), an amount the
// slot does not hold, or a slot named twice sells nothing: its code, the
// bag and the wallet as they were.
TEST_F(WorldShop, ASaleWithOneBadEntrySellsNothing) {
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "account-r", "惜售", 1));
    ASSERT_EQ(BuiltItem(209101).at("price").get<int32_t>(), 0) << "slot 18's 灵狐 is not bought back";
    const std::vector<std::vector<std::pair<int32_t, int32_t>>> cases{
        {{0, 1}, {18, 1}}, {{1, 5}}, {{1, 2}, {1, 2}}, {{59, 1}}, {}};
    for (const auto& sale : cases) {
        SellSelection(p, sale);
        auto refused = p.WaitFor(fn::kModule88SelectionSentReplyId);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->code, fn::kModule88CodeNotSold) << sale.size();
    }
    p.Forget();
    net::Msg0027 ask;
    p.Send(ask);
    auto bag = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
    ASSERT_TRUE(bag);
    auto amountAt = [&](int32_t slot) {
        for (const auto& e : bag->entries)
            if (e->index == slot) return e->amount;
        return 0;
    };
    EXPECT_EQ(amountAt(0), 1);
    EXPECT_EQ(amountAt(1), 4);
    EXPECT_EQ(amountAt(18), 1);
    // The first answer after the refusals is this list: no balances came.
    EXPECT_EQ(std::count(p.arrived().begin(), p.arrived().end(), 41), 1) << "only the entry's balances";
}

}  // namespace
