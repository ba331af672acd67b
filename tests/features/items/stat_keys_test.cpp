// Stat keys and the item score: names by key and index, the main stat of a
// part, the level bonuses of Module62's rows (a zero difference ends a
// row), attribute rows skipped by a first value of 0, socketed items, the
// three groups of the score with their rounding, and totals that wrap.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "features/items/StatKeys.h"
#include "features/module53/ItemRecordTexts.h"
#include "features/names/FeatureNames.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1113.h"
#include "ui/util/ItemUtil.h"

using namespace features;
namespace n = features::names;

namespace {

// An attribute row as the item records fill it: its stat index and its
// amount.
framework::Module64Entry Row(int32_t statIndex, int32_t amount) {
    // Fields other than these two keep their defaults. Row(3, 7) therefore stands for 7 points on
    // stat index 3.
    framework::Module64Entry e;
    e.StatIndex = statIndex;
    e.Value5 = amount;
    return e;
}

// The bonus rows and texts are static state shared by the tests, so they are reset on both sides
// of each test and then filled from the small tables below.
class StatKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        Module62Data::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("stat.statA=攻击\nstat.statC=防御\nstat.statI=幸运\n");
        // A bonus is high minus low, so the first row gives B 5 - 1 = 4 and C 50 - 0 = 50. No item
        // scored in these tests has part 7, so the 100 of the last row must never show up in a
        // score.
        framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table, framework::Json::Deserialize(R"({
            "bonus": {"rows": [
                {"part": 2, "statB": [{"low": 1, "high": 5}], "statC": [{"low": 0, "high": 50}]},
                {"part": 2, "statB": [{"low": 3, "high": 3}], "statC": [{"low": 0, "high": 500}]},
                {"part": 7, "statB": [{"low": 0, "high": 100}]}
            ]}})"));
        // Two items that differ only in type: 8 makes an id listed and 2 does not. An id absent
        // from the table, such as 99999, counts as not listed.
        framework::ConfigTables::Instance().SetTableForTests(
            ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({"21001": {"type": 8}, "21002": {"type": 2}})"));
    }
    void TearDown() override {
        Module62Data::ResetForTests();
        framework::TextTable::ResetForTests();
    }
};

}  // namespace

TEST_F(StatKeysTest, NamesAndMainStats) {
    EXPECT_EQ(StatKeys::NameOf(n::kStatA), "攻击");
    EXPECT_EQ(StatKeys::NameOf(n::kStatI), "幸运") << "named although never scored";
    EXPECT_EQ(StatKeys::NameOf("other"), "");
    EXPECT_EQ(StatKeys::NameOfIndex(1), "防御") << "index 1 is C";
    EXPECT_EQ(StatKeys::NameOfIndex(8), "");
    // Parts 4 and 12 have A as their main stat. The others tried here, including 13 just above and
    // the negative -1, fall back to B.
    for (auto [part, key] :
         {std::pair{4, n::kStatA}, {12, n::kStatA}, {1, n::kStatB}, {13, n::kStatB}, {-1, n::kStatB}})
        EXPECT_EQ(StatKeys::KeyForId(part), key) << part;
    EXPECT_TRUE(StatKeys::IsListedId("21001"));
    EXPECT_FALSE(StatKeys::IsListedId("21002"));
    EXPECT_FALSE(StatKeys::IsListedId("99999"));
    StatTotals totals{};
    StatKeys::AddByKey(totals, n::kStatI, 5);
    StatKeys::AddByIndex(totals, 9, 5);
    EXPECT_EQ(totals, StatTotals{});
}

TEST_F(StatKeysTest, TheScoreGroupsAndTheirRounding) {
    EXPECT_EQ(StatKeys::ScoreItem(nullptr), 0.0);
    ScoredItem item;
    item.part = 1;
    item.statA1 = 100;
    item.statA2 = 10;
    // The bias moves the A value between the two fields: 9 takes statA2 alone (10), -9 takes
    // statA1 alone (100), and 0 takes their mean, (100 + 10) / 2 = 55. The scores are 20, 200 and
    // 110.
    for (auto [bias, a] : {std::pair{9, 10.0}, {0, 55.0}, {-9, 100.0}}) {
        item.rangeBias = bias;
        EXPECT_DOUBLE_EQ(StatKeys::ScoreItem(&item), 2 * a) << bias;
    }
    ScoredItem b;
    b.part = 1;
    b.rangeBias = 9;
    // Half of 3 + 4 counts as 3, not 3.5, so the score is 6 and not 7. The negative pair gives -3,
    // not -4, which shows rounding toward zero.
    for (auto [b1, b2, g2] : {std::tuple{3, 4, 3}, {-3, -4, -3}}) {
        b.statB1 = b1;
        b.statB2 = b2;
        EXPECT_DOUBLE_EQ(StatKeys::ScoreItem(&b), 2.0 * g2) << "integer halves";
    }
    ScoredItem g;
    g.part = 1;
    g.rangeBias = 9;
    g.statC = 50;
    g.statH = 100;
    g.statD = 1;
    g.statE = 2;
    g.statF = 3;
    g.statG = 4;
    // C 50 and H 100 are worth one point each, F and G count double, and D and E count once: 1 + 1
    // + 14 + 3 = 19, doubled to 38.
    EXPECT_DOUBLE_EQ(StatKeys::ScoreItem(&g), 2.0 * (1 + 1 + 2 * (3 + 4) + 1 + 2));
}

TEST_F(StatKeysTest, LevelBonusesAttributeRowsAndSockets) {
    ScoredItem item;
    item.part = 2;
    item.rangeBias = 9;
    EXPECT_DOUBLE_EQ(StatKeys::ScoreItem(&item), 0.0);
    // The item has no stats of its own, so the score of 0 above shows that level 0 earns no bonus.
    // At level 1 it becomes 2 * (4 + 50 / 50) = 10.
    item.upgradeLevel = 1;
    // Row 0: B +4, C +50; row 1: B's difference is 0, so its C is skipped.
    EXPECT_DOUBLE_EQ(StatKeys::ScoreItem(&item), 2.0 * (4 + 1.0));
    // The zero row stands first, so the 7 behind it is lost as well and the score stays 10.
    item.statEntries = {Row(0, 0), Row(3, 7)};
    EXPECT_DOUBLE_EQ(StatKeys::ScoreItem(&item), 2.0 * 5.0) << "a first value of 0 skips the list";
    // With a non-zero row in front, both rows count. The current stat's 1 counts double, so the
    // sum is 5 + 7 + 2 + 6 = 20 and the score 40.
    item.statEntries = {Row(3, 7), Row(0, 6)};
    item.currentStats = {Row(4, 1)};
    EXPECT_DOUBLE_EQ(StatKeys::ScoreItem(&item), 2.0 * (5.0 + 7 + 2 * 1 + 6));
    // Clears the level and the rows, so that only the sockets can add to the score.
    item = {};
    item.part = 1;
    item.rangeBias = 9;
    item.socketsA = {21001};
    item.socketsB = {0, 21002};
    // Stands in for the lookup of a socketed item's stats, which is asked by the id as text. The
    // entry for "0" is a trap: an empty socket must not be looked up, or its 1000 would lift the
    // score from 10 to 2010. The J of 100 must be ignored because J is not scored.
    auto pairs = [](const std::string& id) {
        std::vector<std::pair<std::string, int32_t>> out;
        if (id == "21001") out = {{n::kStatD, 3}, {n::kStatJ, 100}};
        if (id == "21002") out = {{n::kStatE, 2}};
        if (id == "0") out = {{n::kStatE, 1000}};
        return out;
    };
    EXPECT_DOUBLE_EQ(StatKeys::ScoreItem(&item, pairs), 2.0 * (3 + 2));
}

TEST_F(StatKeysTest, TotalsWrapInsteadOfOverflowing) {
    StatTotals totals{};
    // Signed overflow is undefined in C++, so the wrap to the lowest value has to be produced on
    // purpose by the addition.
    StatKeys::AddByIndex(totals, 3, std::numeric_limits<int32_t>::max());
    StatKeys::AddByIndex(totals, 3, 1);
    EXPECT_EQ(totals[3], std::numeric_limits<int32_t>::min());
    ScoredItem item;
    item.part = 1;
    item.rangeBias = 9;
    // The field and the row meet in the same D total, which wraps as a 32-bit number first. The
    // doubling is done in floating point and does not wrap, giving -4294967296.
    item.statD = std::numeric_limits<int32_t>::max();
    item.statEntries = {Row(3, 1)};
    EXPECT_DOUBLE_EQ(StatKeys::ScoreItem(&item), 2.0 * std::numeric_limits<int32_t>::min());
}

// The rows that the item records build count with the amount the server
// sent (its third value).
TEST_F(StatKeysTest, RecordRowsCountWithTheirAmount) {
    // The three fields hold different numbers, so an entry that took its amount from the wrong one
    // would miss the expected rise of 14.
    net::Msg1113 m;
    m.statIndex = 3;  // D
    m.value = 7;
    m.colourIndex = 2;
    ScoredItem item;
    item.part = 1;
    item.rangeBias = 9;
    const double without = StatKeys::ScoreItem(&item);
    item.statEntries = {ItemRecordTexts::EntryOf(m)};
    EXPECT_DOUBLE_EQ(StatKeys::ScoreItem(&item), without + 2.0 * 7);
}
