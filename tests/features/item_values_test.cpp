// Module62's table accessor (kept once found, asked again while missing) and
// the record rows of the item features with their configured pairs.
#include <gtest/gtest.h>

#include "features/common/FeatureNames.h"
#include "features/common/ItemValues.h"
#include "features/common/StatKeys.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg1113.h"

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
