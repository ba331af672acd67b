// Module62's table accessor (kept once found, asked again while missing) and
// the record rows of the item features with their configured pairs.
#include <gtest/gtest.h>

#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/names/FeatureNames.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg1113.h"
#include "ui/util/ItemUtil.h"

using namespace features;
namespace n = features::names;

namespace {

class ItemValuesTest : public ::testing::Test {
protected:
    void SetUp() override { Module62Data::ResetForTests(); }
    void TearDown() override {
        framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table, nullptr);
        Module62Data::ResetForTests();
    }
    static void SetTable(const char* json) {
        framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table, framework::Json::Deserialize(json));
    }
};

TEST_F(ItemValuesTest, TheTableIsAskedForAgainUntilItIsThere) {
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table, nullptr);
    EXPECT_EQ(Module62Data::GetTable(), nullptr);
    SetTable(R"([1, 2])");  // not an object: not kept
    EXPECT_EQ(Module62Data::GetTable(), nullptr);
    SetTable(R"({"module60": {}})");
    const framework::JsonValue* table = Module62Data::GetTable();
    ASSERT_NE(table, nullptr);
    SetTable(R"({"other": {}})");
    EXPECT_EQ(Module62Data::GetTable(), table) << "kept once found";
}

TEST_F(ItemValuesTest, RowsTakeTheirConfiguredPairOnlyFromAnArray) {
    SetTable(R"({"rowPairs": {"5": [11, 22], "6": 7, "8": [3]}})");
    net::Msg1113 row;
    row.entryValue3 = 1, row.value = 3, row.colourIndex = 4, row.highBound = 9;
    struct Case {
        int32_t key;
        bool withFifth;
        int32_t configA, configB;
    } cases[] = {
        {5, false, 11, 22},  // the pair's two elements
        {5, true, 11, 9},    // the row's fifth value stays
        {6, false, 0, 0},    // a plain value leaves both
        {8, false, 0, 0},    // a pair too short to read
        {7, true, 0, 9},     // no node
    };
    for (const Case& c : cases) {
        row.statIndex = c.key;
        const ItemRowEntry e = ItemRowEntry::FromRow(row, c.withFifth);
        EXPECT_EQ(e.Key, c.key);
        EXPECT_EQ(e.ValueA, 1);
        EXPECT_EQ(e.ValueB, 4);
        EXPECT_EQ(e.ValueC, 3);
        EXPECT_EQ(e.ValueD, 0);
        EXPECT_EQ(e.ValueE, 0);
        EXPECT_EQ(e.ConfigA, c.configA) << c.key;
        EXPECT_EQ(e.ConfigB, c.configB) << c.key;
    }
}

}  // namespace

// A worn item's score counts the configured stat pairs of the gems in its
// sockets; an empty socket, an unknown gem or a pair that does not read
// adds nothing.
TEST_F(ItemValuesTest, TheScoreCountsTheSocketedGemsConfiguredPairs) {
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
        "30001": {"part": 1},
        "21001": {"list": [["statD", 3], ["statJ", "100"], ["statE"], ["statE", "many"]]},
        "21002": {"list": [["statE", "2"]]},
        "21003": {"list": "none"}})"));
    framework::GeneralItemData worn;
    worn.Fill("30001");
    worn.general4 = 9;
    EXPECT_DOUBLE_EQ(ItemValues::Score(worn), 0.0);
    worn.extraListA = {{21001, 1}, {29999, 1}};
    worn.extraListB = {{0, 0}, {21002, 1}, {21003, 1}};
    EXPECT_DOUBLE_EQ(ItemValues::Score(worn), 2.0 * (3 + 2));
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, nullptr);
}
