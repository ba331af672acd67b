// The config cache: tables loaded once, the number list query and the
// description text.
#include <gtest/gtest.h>

#include "features/config/ConfigCache.h"
#include "framework/resources/ConfigTables.h"

using features::ConfigCache;

namespace {

void SetTable(const char* name, const char* json) {
    framework::ConfigTables::Instance().SetTableForTests(name, framework::Json::Deserialize(json));
}

// Only the cache is cleared around a test. The tables themselves stay set in ConfigTables, so each
// test sets the ones it reads.
class Cache : public ::testing::Test {
protected:
    void SetUp() override { ConfigCache::ResetForTests(); }
    void TearDown() override { ConfigCache::ResetForTests(); }
};

}  // namespace

TEST_F(Cache, ATableIsLoadedOnceAndAFailedLoadIsRetried) {
    SetTable(ConfigCache::kNames[2], R"([1, 2])");
    // An array is refused with null and nothing is cached, which is why the object set next is
    // picked up without a reset.
    EXPECT_EQ(ConfigCache::Table3(), nullptr) << "not an object";
    SetTable(ConfigCache::kNames[2], R"({"a": 1})");
    const framework::JsonValue* first = ConfigCache::Table3();
    ASSERT_NE(first, nullptr);
    SetTable(ConfigCache::kNames[2], R"({"a": 2})");
    // The same pointer shows that the replaced table was not read again.
    EXPECT_EQ(ConfigCache::Table3(), first) << "kept after the first load";
}

TEST_F(Cache, NumbersAndDescriptionsReadTheirTables) {
    SetTable(ConfigCache::kNames[0], R"({"numbers": [3, 5.0, 9]})");
    SetTable(ConfigCache::kNames[3], R"({"7": {"index": 2, "name": "第二章"}, "chapter1": "试炼·"})");
    // The table's 5.0 counts as the integer 5, and both integer widths are accepted.
    EXPECT_TRUE(ConfigCache::ContainsNumber(engine::Value(int32_t{5})));
    EXPECT_TRUE(ConfigCache::ContainsNumber(engine::Value(int64_t{9})));
    EXPECT_FALSE(ConfigCache::ContainsNumber(engine::Value(int32_t{4})));
    EXPECT_FALSE(ConfigCache::ContainsNumber(engine::Value(std::string("5")))) << "no integer";
    // Null is looked up as 0, which this list does not hold, hence false.
    EXPECT_FALSE(ConfigCache::ContainsNumber(engine::Value())) << "null is 0";
    // The text is the prefix stored under "chapter1" followed by the name in row 7, whose index is
    // 2.
    EXPECT_EQ(ConfigCache::Describe(7), "试炼·第二章");
    EXPECT_EQ(ConfigCache::Describe(8), "") << "missing paths read as empty";
}
