// The rules of the item upgrade windows: the amounts of the cover-shortfall
// question, the cover question confirming a player's request at most once
// and per module, Module63's cost rows, upgrade state and upgrade test
// (Module62's stat lines are in module62/).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "features/items/CoverShortfall.h"
#include "features/items/StatKeys.h"
#include "features/module62/Module62Window.h"
#include "features/module63/Module63Names.h"
#include "features/module63/Module63Window.h"
#include "features/names/FeatureNames.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"

using namespace features;
namespace n = features::names;

namespace {

// Holds the counts given, nothing else.
struct Holdings : ui::IItemCatalog {
    // Keyed by item id; an id that is not listed counts as 0.
    std::map<std::string, int32_t> counts;
    std::optional<ui::CatalogItem> CreateItem(std::string_view) override { return std::nullopt; }
    int32_t CombinedCount(std::string_view id) override {
        // The map needs a std::string key, so the view is copied. Using find keeps a question
        // about an unknown item from adding it.
        auto it = counts.find(std::string(id));
        return it == counts.end() ? 0 : it->second;
    }
    void OpenForItem(int32_t, std::string_view) override {}
    bool CheckFree(std::string_view) override { return true; }
};

// The smallest payload the offer can hold; its number tells which request came back.
struct Request {
    int32_t value = 0;
};

}  // namespace

// Tenths other than zero decide, and hundredths count only when they are 0. The amount is divided
// by 10 or 100 and rounded up, and the cost is the units times the same number: 150 hundredths
// give 2 and 200, 12 tenths give 2 and 20. Minus 3 tenths still choose the tenths, and round up to
// 0.
TEST(ShortfallAmounts, TenthsDecideTheUnitAndTheCost) {
    struct Case {
        int32_t tenths, hundredths;
        ShortfallAmounts expected;
    };
    const Case cases[] = {
        {0, 150, {2, 200, 101224}}, {3, 0, {1, 10, 101225}},    {0, 250, {3, 300, 101224}}, {12, 5, {2, 20, 101225}},
        {10, 0, {1, 10, 101225}},   {0, 100, {1, 100, 101224}}, {0, 1, {1, 100, 101224}},   {-3, 0, {0, 0, 101225}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortfallOf(c.tenths, c.hundredths), c.expected) << c.tenths << " " << c.hundredths;
}

// Each offer holds at most one pending request. Sent stores it, confirming takes it out, and
// Answered drops it, so a repeated shortfall finds nothing left to confirm.
TEST(CoverShortfallOffer, ConfirmsOneRequestOnceAndKeepsItsStatePerModule) {
    ui::KeyedTipPopup::ResetForTests();
    CoverShortfallOffer<Request> first, second;
    std::vector<int32_t> resent;
    ui::KeyedTipPopup::answers[n::kTipCoverShortfall] = true;  // the remembered yes confirms at once
    // Plays the part of a module's resend. TakeForConfirm hands the request over and clears it, so
    // a second run gets nothing and adds nothing.
    auto confirmFirst = [&] {
        if (auto r = first.TakeForConfirm()) resent.push_back(r->value);
    };
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(confirmFirst);
    first.Sent({7});
    // A request in the other offer, which must come through everything done to the first.
    second.Sent({9});
    first.Offer(n::kTipCoverShortfall, 0, 150, confirm, "");
    EXPECT_EQ(resent, std::vector<int32_t>{7});
    // The repeated request meets the shortfall again: no second confirmation.
    first.Offer(n::kTipCoverShortfall, 0, 150, confirm, "");
    EXPECT_EQ(resent, std::vector<int32_t>{7});
    EXPECT_FALSE(first.HasPending());
    // The other module's request still waits for its own reply.
    ASSERT_TRUE(second.HasPending());
    EXPECT_EQ(second.Pending()->value, 9);
    // A later player action is confirmed again; an answered one is not.
    first.Sent({8});
    // Confirms 8, which was sent after 7 had been used up: a new request makes a new confirmation
    // possible.
    first.Offer(n::kTipCoverShortfall, 3, 0, confirm, "");
    first.Sent({10});
    // The reply arrived, so 10 is no longer pending, and the offer that follows adds nothing to
    // the list.
    first.Answered();
    first.Offer(n::kTipCoverShortfall, 3, 0, confirm, "");
    EXPECT_EQ(resent, (std::vector<int32_t>{7, 8}));
    // The remembered yes is static and would confirm the questions of later tests unasked.
    ui::KeyedTipPopup::ResetForTests();
}

// Material and money are nested by grade step and then by part step. In this table grade 4 is step
// 0 and part 1 is step 0, so level 30, grade 5, part 2 reads the second entry of the second list:
// 900 in money.
class Module63Rules : public ::testing::Test {
protected:
    void SetUp() override {
        Module62Data::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table, framework::Json::Deserialize(R"({
            "module63": {"minLevel": 20, "minGrade": 5, "rows": [
                {"level": 30, "material": [[[{"item": 200004, "count": 2}]], [[{"item": 200004, "count": 3}],
                    [{"item": 200008, "count": 1}, {"item": 200012, "count": 4}]]], "money": [[500], [700, 900]]},
                {"level": 40, "material": [[[{"item": 200004, "count": 1}, {"item": 200008, "count": 1},
                    {"item": 200012, "count": 1}, {"item": 200016, "count": 1}]]], "money": [[1000]]},
                {"level": 30, "material": [[[{"item": 200016, "count": 9}]]], "money": [[1]]}]}})"));
        config_ = ui::ConfigPath::GetNode(Module62Data::GetTable(), n::kModule63Config);
        // The static and the fixture's pointer lead to the same node; the static is for the rules
        // that take no config argument.
        Module63Window::Config = config_;
    }
    void TearDown() override {
        // Cleared before the module's data is reset, so the static never points into a table that
        // is gone.
        Module63Window::Config = nullptr;
        Module62Data::ResetForTests();
    }
    const framework::JsonValue* config_ = nullptr;
    Holdings holdings_;
    // Declared after the holdings it refers to, so it is made after them and removed before them.
    engine::ScopedService<ui::IItemCatalog> catalog_{&holdings_};
};

// A missing row and a missing entry differ: level 35 finds no row, while grade 6 at level 30 finds
// the row but gets no materials and no money.
TEST_F(Module63Rules, CostRowsByLevelGradeAndPart) {
    struct Case {
        int32_t level, grade, part;
        bool found;
        std::vector<std::pair<std::string, int32_t>> materials;
        int32_t money;
    };
    const Case cases[] = {
        {30, 4, 1, true, {{"200004", 2}}, 500},                                 // the first of two rows for level 30
        {30, 5, 1, true, {{"200004", 3}}, 700},                                 // grade step 1
        {30, 5, 2, true, {{"200008", 1}, {"200012", 4}}, 900},                  // part step 1
        {40, 4, 1, true, {{"200004", 1}, {"200008", 1}, {"200012", 1}}, 1000},  // at most three materials
        {35, 4, 1, false, {}, 0},                                               // no row for the level
        {30, 6, 1, true, {}, 0},                                                // no entry for that grade
    };
    for (const Case& c : cases) {
        const Module63Cost cost = Module63Window::CostOf(config_, c.level, c.grade, c.part);
        EXPECT_EQ(cost.rowFound, c.found) << c.level << "/" << c.grade << "/" << c.part;
        // Compared in order, so the three materials kept at level 40 must be the first three of
        // the four listed.
        EXPECT_EQ(cost.materials, c.materials) << c.level << "/" << c.grade << "/" << c.part;
        EXPECT_EQ(cost.money, c.money) << c.level << "/" << c.grade << "/" << c.part;
    }
}

// A held material gives 0, one not held gives the row value, and places without a material give 2.
// These are joined bit by bit: 1 AND 2 is 0, 2 AND 2 is 2. A row value of 4 wins outright, where
// the AND would have given 0.
TEST_F(Module63Rules, UpgradeStateAndsTheMaterialStates) {
    // One piece is held while the first case asks for five; it still counts as held, because the
    // amount is not compared.
    holdings_.counts = {{"200004", 1}};
    struct Case {
        std::vector<std::pair<std::string, int32_t>> materials;
        bool found;
        int32_t rowValue4, expected;
    };
    const Case cases[] = {
        {{{"200004", 5}}, true, 2, 0},                 // held (any amount): 0 AND 2 AND 2
        {{{"200008", 1}}, true, 2, 2},                 // not held: the row value 4
        {{{"200004", 1}, {"200008", 1}}, true, 2, 0},  // 0 AND 2 AND 2
        {{{"200008", 1}}, true, 1, 0},                 // 1 AND 2 AND 2
        {{{"200004", 1}}, true, 4, 4},                 // row value 4 overrides
        {{}, false, 0, 2},                             // no row
    };
    for (const Case& c : cases) {
        Module63Cost cost;
        cost.rowFound = c.found;
        cost.materials = c.materials;
        // The money is left at its default, as the state depends on the materials, the row and the
        // row value.
        EXPECT_EQ(Module63Window::UpgradeStateOf(cost, c.rowValue4), c.expected) << c.materials.size();
    }
}

// The floors of 20 and 5 come from the table. Grade 6 needs level 50 on top of that, and level 100
// is already too high for grade 5, where 99 still passes.
TEST_F(Module63Rules, UpgradeTestByGradeAndLevel) {
    struct Case {
        int32_t grade, level;
        bool accepted;
    };
    const Case cases[] = {{6, 49, false}, {6, 50, true},  {5, 99, true}, {5, 100, false},
                          {4, 60, false}, {5, 19, false}, {5, 20, true}};
    for (const Case& c : cases) {
        // Only grade and level are set, so the other fields keep their defaults and are the same
        // in each case.
        framework::GeneralItemData item;
        item.quality = c.grade;
        item.level = c.level;
        EXPECT_EQ(Module63Window::CanUpgrade(item), c.accepted) << c.grade << "/" << c.level;
    }
}
