// Module16's rules: rows of five entries a day, the day's rewards after the
// reachable ones, where the list springs for the first claimable row.
#include "features/module16/Module16.h"

#include <gtest/gtest.h>

using namespace features;

TEST(Module16Rules, RowsTakeFiveEntriesADay) {
    std::vector<Module16Reward> rewards;
    for (int32_t i = 0; i < 12; ++i) rewards.push_back({100 + i, 1, 0, 0, 0});
    auto rows = Module16Window::RowsOf(rewards);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].day, 2);
    EXPECT_EQ(rows[1].entries[0].id, 105);
    EXPECT_TRUE(Module16Window::RowsOf(std::vector<Module16Reward>(rewards.begin(), rewards.begin() + 4)).empty());
    EXPECT_EQ(Module16Row(3, {rewards[0]}).day, 0);

    Module16Data::Reset();
    for (int32_t i = 12; i < 15; ++i) rewards.push_back({100 + i, 1, 0, 0, 0});
    Module16Data::rewards = rewards;
    Module16Data::day = 2;
    auto today = Module16Data::TodayRewards();
    ASSERT_EQ(today.size(), 5u);
    EXPECT_EQ(today.front().id, 110);
    EXPECT_EQ(today.back().id, 114);
    Module16Data::Reset();
}

TEST(Module16Rules, TheListSpringsToTheFirstClaimableRow) {
    EXPECT_FALSE(Module16Window::SpringFor(0));
    EXPECT_EQ(*Module16Window::SpringFor(3), engine::Vector3(1, 270, 0));
    EXPECT_EQ(*Module16Window::SpringFor(6), engine::Vector3(1, 359, 0));
}
