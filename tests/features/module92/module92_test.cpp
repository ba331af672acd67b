// Module92's rules: a new goods entry's defaults, the goods cell's price
// rules and the purchase count they start from (at most what the wallet
// pays for, at least 1, within the int32 range), the purchase popup's unit
// price and balance by shop, its quantity clamp and the buy request's price
// kind, and the lists the shop replies become.
#include "features/module92/Module92.h"

#include <limits>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "features/module92/Module92Window.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0366.h"
#include "net/messages/Msg0424.h"
#include "net/messages/Msg1028.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1043.h"

using namespace features;
namespace n = features::names;

namespace {

// Sets the main price and amounts 5, 6 and 7, with one unit by default. The shop id keeps its
// default of -1, so a test of a rule that depends on the shop has to set it afterwards.
Module92Entry Priced(int32_t price, int32_t p5, int32_t p6, int32_t p7, int32_t count = 1) {
    Module92Entry e;
    e.Price = price;
    e.Kind = 3;
    e.price5 = p5;
    e.price6 = p6;
    e.price7 = p7;
    e.count = count;
    return e;
}

// Amounts 3 and 4 are fixed and add up to 50, the sum a main price is measured against in the
// popup test. Only amounts 5, 6 and 7 vary, and amounts 5 and 7 are 64-bit, so a case can hold
// more than an int32 can count.
framework::OwnBalances Balances(int64_t fifth, int32_t sixth, int64_t seventh) {
    framework::OwnBalances w;
    w.value3 = 30;
    w.value4 = 20;
    w.value5 = fifth;
    w.value6 = sixth;
    w.value7 = seventh;
    w.value8 = 8;
    w.value9 = 9;
    return w;
}

}  // namespace

TEST(Module92Entry, ANewEntryHasTheShopDefaults) {
    const Module92Entry e;
    EXPECT_EQ(e.ItemId, "");
    EXPECT_EQ(e.shopId, -1);
    EXPECT_EQ(e.goodsId, -1);
    EXPECT_EQ(e.count, 1);
    for (int32_t v : {e.Kind, e.Price, e.extra3, e.itemValue, e.price5, e.price6, e.price7, e.price8, e.price9,
                      e.extra10, e.extra11})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(e.Pairs.empty());
    // The key resolves to a numeric shop id. A null key and a key with trailing letters both give
    // 0, so "12a" is not read as 12.
    EXPECT_EQ(Module92Data::IdOf(Module92Data::ShopKey8), 17);
    EXPECT_EQ(Module92Data::IdOf(nullptr), 0);
    EXPECT_EQ(Module92Data::IdOf("12a"), 0);
}

TEST(Module92GoodsCell, ThePriceRuleDecidesTheTextAndThePurchaseCount) {
    framework::TextTable::ResetForTests();
    // The labels in front of the amount-6 and amount-7 prices come from these two text ids.
    // Without them the expected "声望：4" and "荣誉：3" could not be built. The table is shared state,
    // hence the reset before and after.
    framework::TextTable::Load("106707=声望：\n110369=荣誉：\n");
    using Rule = Module92PriceShown::Rule;
    const int32_t big = std::numeric_limits<int32_t>::max();
    struct Case {
        Module92Entry entry;
        framework::OwnBalances wallet;
        Rule rule;
        std::string text;
        int32_t count;
    };
    // The text is the unit price times the entry's count, while the returned count is the balance
    // divided by the unit price. For the second case that is 7 * 2 = 14 shown and 700 / 7 = 100
    // offered. A balance of 3 against a price of 7 divides to 0 and is raised to 1, and 10 / 4
    // rounds down to 2. 10000000000 / 3 is over 3.3 billion, so it is cut to the int32 maximum.
    // With no price at all, the text is empty and the entry's count of 5 is kept.
    const std::vector<Case> cases = {
        // A main price wins and keeps the count.
        {Priced(50, 7, 0, 0, 3), Balances(700, 0, 0), Rule::Main, "150", 3},
        // The label shows the count before the affordable count replaces it.
        {Priced(0, 7, 0, 0, 2), Balances(700, 0, 0), Rule::Amount5, "14", 100},
        {Priced(0, 7, 0, 0), Balances(3, 0, 0), Rule::Amount5, "7", 1},
        // An amount-5 balance beyond the int32 range buys at most INT32_MAX units.
        {Priced(0, 1, 0, 0), Balances(int64_t(1) << 40, 0, 0), Rule::Amount5, "1", big},
        {Priced(0, 0, 4, 0), Balances(0, 10, 0), Rule::Amount6, "声望：4", 2},
        {Priced(0, 0, 0, 3), Balances(0, 0, 10000000000LL), Rule::Amount7, "荣誉：3", big},
        {Priced(0, 0, 0, 0, 5), Balances(100, 100, 100), Rule::None, "", 5},
    };
    for (const Case& c : cases) {
        // The wallet goes in by pointer because having none is a valid state, which the check
        // after the loop covers with a null.
        const Module92PriceShown shown = Module92GoodsCell::PriceOf(c.entry, &c.wallet);
        EXPECT_EQ(shown.rule, c.rule) << c.text;
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.count, c.count) << c.text;
    }
    // Without a wallet the wallet prices still offer one unit.
    EXPECT_EQ(Module92GoodsCell::PriceOf(Priced(0, 7, 0, 0), nullptr).count, 1);
    framework::TextTable::ResetForTests();
}

TEST(Module92PurchasePopup, QuantitiesAreClampedToWhatTheBalanceAndItemsPayFor) {
    // With amounts 3 and 4 from the helper, the balances are 50 for a main price, 1000 for amount
    // 5, 60 for amount 6 and five billion for amount 7.
    const framework::OwnBalances w = Balances(1000, 60, 5000000000LL);
    // Takes the entry by value, so each case gets its own copy with the shop id filled in. The
    // shop matters because it selects which balance and which unit price the clamp compares.
    auto inShop = [](Module92Entry e, const char* key) {
        e.shopId = Module92Data::IdOf(key);
        return e;
    };
    struct Case {
        Module92Entry entry;
        std::vector<int64_t> owned;
        int32_t asked, clamped;
    };
    // The main price alone would allow 50 / 5 = 10 units, so any lower result must come from the
    // cost items.
    Module92Entry withItems = inShop(Priced(5, 0, 0, 0), Module92Data::ShopKey2);
    withItems.Pairs = {{2001, 3}, {2002, 0}};
    // Owning none of item 2001 at 50 per unit would force the quantity down to 1 if the items
    // counted here. The case expects the asked 3 to survive.
    Module92Entry shop8Items = inShop(Priced(0, 100, 0, 0), Module92Data::ShopKey8);
    shop8Items.Pairs = {{2001, 50}};
    // The owned counts run parallel to the entry's pairs, by index. With 6 of item 2001 at 3 per
    // unit the limit is 6 / 3 = 2, and with 1 owned it is 0, raised to 1. Item 2002 costs 0 per
    // unit, so owning none of it must neither limit the quantity nor lead to a division by zero.
    // By price, 40 asked becomes 50 / 5 = 10, and 9 asked becomes 60 / 7 = 8. The amount-7 case
    // costs 4000000000, which no int32 holds but the balance covers.
    const std::vector<Case> cases = {
        // Other shops: price against amounts 3 + 4 (50).
        {inShop(Priced(5, 0, 0, 0), Module92Data::ShopKey2), {}, 4, 4},
        {inShop(Priced(5, 0, 0, 0), Module92Data::ShopKey2), {}, 40, 10},
        {inShop(Priced(500, 0, 0, 0), Module92Data::ShopKey2), {}, 3, 1},
        {inShop(Priced(0, 100, 0, 0), Module92Data::ShopKey8), {}, 50, 10},
        {inShop(Priced(0, 0, 7, 0), Module92Data::ShopKey9), {}, 9, 8},
        // Amount 7 is 64-bit: the product is compared at full width.
        {inShop(Priced(0, 0, 0, 2), Module92Data::ShopKey11), {}, 2000000000, 2000000000},
        // Cost items: each pair limits the quantity; a count of 0 per unit never does.
        {withItems, {6, 0}, 9, 2},
        {withItems, {1, 0}, 9, 1},
        // The amount-5 shop ignores its cost items.
        {shop8Items, {0}, 3, 3},
        // A 0 exceeds no limit and stays 0 (the confirm refuses it).
        {inShop(Priced(5, 0, 0, 0), Module92Data::ShopKey2), {}, 0, 0},
        {withItems, {6, 0}, 0, 0},
    };
    // The shop id and the asked quantity are printed on failure because the cases have no names of
    // their own.
    for (const Case& c : cases)
        EXPECT_EQ(Module92PurchasePopup::Clamp(c.asked, c.entry, &w, c.owned), c.clamped)
            << c.entry.shopId << " " << c.asked;
}

TEST(Module92PurchasePopup, ThePriceKindFollowsThePricesSet) {
    struct Case {
        Module92Entry entry;
        std::vector<std::pair<int32_t, int32_t>> pairs;
        std::optional<int32_t> kind;
    };
    Module92Entry only9;
    only9.price9 = 3;
    Module92Entry only8;
    only8.price8 = 3;
    // The kind depends on which prices are set together, not on their size. The main price gives 1
    // alone, 3 with cost items and 4 with amount 5. Cost items alone give 2, amounts 5 and 6 give
    // 5, amounts 6 and 7 give 6, and amount 9 alone gives 8. Amount 8 alone yields no kind, the
    // same as an entry without a price. The entry's own Kind field is 3 in every row built by the
    // helper, so it cannot be the source of the answer.
    const std::vector<Case> cases = {
        {Priced(5, 0, 0, 0), {}, 1},
        {Priced(0, 0, 0, 0), {{1, 1}}, 2},
        {Priced(5, 0, 0, 0), {{1, 1}}, 3},
        {Priced(5, 7, 0, 0), {}, 4},
        {Priced(0, 7, 8, 0), {}, 5},
        {Priced(0, 0, 8, 9), {}, 6},
        {only9, {}, 8},
        {only8, {}, std::nullopt},
        {Priced(0, 0, 0, 0), {}, std::nullopt},
    };
    // Each case is copied, not referenced, because its pairs are written into the entry before the
    // call and the table is const.
    for (Case c : cases) {
        c.entry.Pairs = c.pairs;
        EXPECT_EQ(Module92PurchasePopup::PriceKind(c.entry), c.kind);
    }
}

TEST(Module92Proxy, ShopListsGoToTheMainShopOnlyWithRecords) {
    framework::AppFacade::Reset();
    // Listening starts before the proxy gets its first message, so the recorded order covers all
    // the calls below.
    support::NotificationRecorder recorder(
        {Module92Replies::MainShopList.Name(), Module92Note::EntryList.Name(), Module92Replies::EventRecord.Name()});
    Module92Proxy proxy;
    net::Msg0366 m;
    // The same message goes through three times. Shop 1 without records announces the plain entry
    // list, shop 1 with one record announces the main shop list, and shop 9 with that record
    // announces the entry list again.
    m.kind = Module92Data::IdOf(Module92Data::ShopKey1);
    proxy.OnShop(m);
    // Nearly every field gets a different number, so two fields swapped in the conversion would
    // fail the comparison at the end.
    auto row = std::make_unique<net::Msg1028>();
    row->id = 7;
    row->itemId = 3001;
    row->valueC = 1;
    row->value4 = 2;
    row->priceKind = 3;
    row->price = 40;
    row->valueH = 5;
    row->valueI = 6;
    row->used = 10;
    row->limit = 11;
    row->price7 = 12;
    row->price9 = 13;
    auto cost = std::make_unique<net::Msg1029>();
    cost->first = 2001;
    cost->second = 4;
    row->costs.push_back(std::move(cost));
    m.entries.push_back(std::move(row));
    proxy.OnShop(m);
    // Only the shop changes. The row added above is still in the message, so the third call only
    // passes if the second one left the records in place.
    m.kind = Module92Data::IdOf(Module92Data::ShopKey9);
    proxy.OnShop(m);
    ASSERT_EQ(recorder.Names(),
              (std::vector<std::string>{Module92Note::EntryList.Name(), Module92Replies::MainShopList.Name(),
                                        Module92Note::EntryList.Name()}));
    EXPECT_TRUE(recorder.entries[0].body.As<Module92List>().empty());
    const Module92List& list = recorder.entries[2].body.As<Module92List>();
    ASSERT_EQ(list.size(), 1u);
    // The expected entry spells out the mapping: the row's id becomes the goods id, and its
    // numeric item id 3001 becomes the text "3001". The shop id of 18 comes from the message, not
    // from the row. Amount 8 is not set here, so it must keep its default of 0.
    Module92Entry expected;
    expected.shopId = 18;
    expected.ItemId = "3001";
    expected.goodsId = 7;
    expected.extra3 = 1;
    expected.itemValue = 2;
    expected.Kind = 3;
    expected.Price = 40;
    expected.price5 = 5;
    expected.price6 = 6;
    expected.extra10 = 10;
    expected.extra11 = 11;
    expected.price7 = 12;
    expected.price9 = 13;
    expected.Pairs = {{2001, 4}};
    EXPECT_EQ(list[0], expected);

    // An event body whose field 8 is 0 leaves the limit pair unread.
    net::Msg0424 event;
    event.eventValue = 4;
    event.record = std::make_unique<net::Msg1043>();
    event.record->values = {1, 2, 3};
    // The pair is present and holds 9, yet the limit kind of 0 must keep it from being read, so
    // the remaining count stays 0.
    event.record->limitKind = 0;
    event.record->limitPair = std::make_unique<net::Msg1029>();
    event.record->limitPair->first = 9;
    proxy.OnEvent(event);
    const auto* record = recorder.Last<std::shared_ptr<Module20Record>>(Module92Replies::EventRecord.Name());
    // Two things can be missing: the notification itself, and the record inside its shared
    // pointer. Both are checked before the reads below.
    ASSERT_TRUE(record && *record);
    EXPECT_EQ((*record)->kind, 4);
    EXPECT_EQ((*record)->values, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ((*record)->remaining, 0);
    // Changing the limit kind alone makes the same pair count, and its first value, 9, becomes the
    // remaining count.
    event.record->limitKind = 1;
    proxy.OnEvent(event);
    EXPECT_EQ((*recorder.Last<std::shared_ptr<Module20Record>>(Module92Replies::EventRecord.Name()))->remaining, 9);
    framework::AppFacade::Reset();
}
