// Module15's rules: the level text of a row, the row the list scrolls to
// for the own level and where its panel springs.
#include "features/module15/Module15.h"

#include <gtest/gtest.h>

#include "features/module15/Module15Names.h"
#include "framework/text/Texts.h"

using namespace features;

TEST(Module15Rules, TheLevelTextKeepsOneNumberUpTo1000) {
    // The text table is shared static state, so it is emptied first and the expected strings
    // depend only on the two entries loaded below.
    framework::TextTable::ResetForTests();
    framework::TextTable::Load(std::string(features::names::kLevelFormatKey) + "={0}转{1}级\n" +
                               features::names::kLevelSuffixKey + "=级\n");
    // The expected values split a level into level / 1000 and level % 1000: 2005 gives 2 and 5.
    // The two-number form starts above 1000, so 1000 itself shows only its remainder, 0. C++
    // remainders keep the sign, hence -1500 gives -500.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {999, "999级"},
        {1000, "0级"},
        {1001, "1转1级"},
        {2005, "2转5级"},
        {60, "60级"},
        // Below 1001 every level is its one number, negative ones too.
        {-1500, "-500级"},
        {-1001, "-1级"}};
    for (const auto& [level, text] : cases) EXPECT_EQ(Module15Cell::FormatLevel(level), text) << level;
    // EXPECT_EQ does not end the test, so this cleanup runs even after a mismatch.
    framework::TextTable::ResetForTests();
}

TEST(Module15Rules, TheListScrollsToTheFirstRowToActOn) {
    // Each pair is a row's level and status; the third member stays empty.
    auto rows = [](std::vector<std::pair<int32_t, int32_t>> list) {
        std::vector<Module15Row> out;
        for (auto [level, status] : list) out.push_back(Module15Row{level, status, {}});
        return out;
    };
    EXPECT_EQ(Module15Window::TargetIndex(rows({{30, 2}, {40, 1}, {60, 0}}), 50), 1);
    // Status 2 rows are passed over, and the row at index 2 is chosen although its level 60 is
    // above the own level 50.
    EXPECT_EQ(Module15Window::TargetIndex(rows({{30, 2}, {40, 2}, {60, 0}}), 50), 2);
    // With every row at status 2, as with no rows at all, the index falls back to 0.
    EXPECT_EQ(Module15Window::TargetIndex(rows({{30, 2}, {40, 2}, {60, 2}}), 50), 0);
    EXPECT_EQ(Module15Window::TargetIndex({}, 50), 0);
    // Target, y and strength: y grows by 130 a row (6 * 130 = 780), but row 7 stops at 866 instead
    // of 910 and takes the stronger spring, as does row 12.
    const std::vector<std::tuple<int32_t, float, float>> springs = {
        {0, 0, 15}, {6, 780, 15}, {7, 866, 25}, {12, 866, 25}};
    for (const auto& [target, y, strength] : springs) {
        const auto [position, s] = Module15Window::SpringFor(target);
        EXPECT_EQ(position, engine::Vector3(1, y, 0)) << target;
        EXPECT_EQ(s, strength) << target;
    }
}
