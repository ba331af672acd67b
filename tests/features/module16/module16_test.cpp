// Module16's rules: rows of five entries a day, the day's rewards after the
// reachable ones, where the list springs for the first claimable row.
#include "features/module16/Module16.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0437.h"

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

// Only the first status of a run that reports something to claim arms the
// automatic opening; later ones update the open flag and the main screen.
TEST(Module16Rules, OnlyTheFirstStatusArmsTheAutomaticOpening) {
    framework::AppFacade::Reset();
    support::NotificationRecorder recorder({Module16Notes::State.Name()});
    Module16Data::Reset();
    Module16Proxy proxy;
    net::Msg0437 m;
    m.featureOpen = 1;
    m.claimable = 1;
    proxy.OnStatus(m);
    EXPECT_TRUE(Module16Data::openOnRewards);
    EXPECT_TRUE(Module16Data::open);
    Module16Data::openOnRewards = false;
    proxy.OnStatus(m);
    EXPECT_FALSE(Module16Data::openOnRewards);
    m.featureOpen = 0;
    proxy.OnStatus(m);
    EXPECT_FALSE(Module16Data::open);
    ASSERT_EQ(recorder.entries.size(), 3u);
    const auto* last = recorder.Last<Module16State>(Module16Notes::State.Name());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->closed, 1);
    EXPECT_TRUE(last->badge);
    framework::EventChannels::ClearAll();
    Module16Data::Reset();
    framework::AppFacade::Reset();
}
