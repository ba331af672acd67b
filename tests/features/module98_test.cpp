// Module98's rules: the refusal reasons, the display number of a level id
// and what a status reply leaves in Module98State.
#include "features/module98/Module98.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "engine/core/Testing.h"
#include "features/common/Module98Data.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0185.h"
#include "net/messages/Msg0528.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1116.h"

using namespace features;

namespace {

// Passes hand-built server messages to the proxy and reads the outcome from the notices, the
// recorded notes and the static Module98State. Handlers are called directly, so no connection or
// pumping is involved, but the recorders must be created before the call they observe. The fixture
// clears the engine, the facade, the state and the texts before and after each test, since all of
// them are shared by the whole process.
class Module98Rules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::AppFacade::Reset();
        Module98State::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("107599=A\n107600=B\n107601=C\n107602=失败：\n");
    }
    void TearDown() override {
        // Runs the setup backwards, so the engine goes down only after the state and the facade
        // have been emptied.
        framework::TextTable::ResetForTests();
        Module98State::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
};

}  // namespace

TEST_F(Module98Rules, ARefusalNamesItsReason) {
    support::NoticeLog notices;
    Module98Proxy proxy;
    // Covers each known reason and two unknown ones: 100 and 101 lead to the same text, while 104
    // and 0 leave only the prefix from text 107602.
    for (int32_t reason : {100, 101, 102, 103, 104, 0}) {
        net::Msg0528 m;
        m.reason = reason;
        proxy.OnClaimRefused(m);
    }
    EXPECT_EQ(notices.shown,
              (std::vector<std::string>{"失败：A", "失败：A", "失败：B", "失败：C", "失败：", "失败："}));
}

TEST_F(Module98Rules, TheDisplayNumberOfALevelId) {
    // Ids from 100 on lose 99, so 109 becomes 10; 0 is passed through as 0.
    for (auto [id, shown] : {std::pair{0, 0}, {100, 1}, {105, 6}, {108, 9}, {109, 10}})
        EXPECT_EQ(Module98DisplayNumber(id), shown) << id;
}

TEST_F(Module98Rules, AStatusReplaysTheRecordAndItsActiveFlag) {
    support::NotificationRecorder recorder({Module98Note::Status.Name(), Module98Note::Level.Name()});
    Module98Proxy proxy;
    for (auto [level, active] : {std::pair{0, false}, {105, true}}) {
        net::Msg0185 m;
        m.level = level;
        m.required = 50;
        m.current = 20;
        auto& entry = m.levelRewards.emplace_back(std::make_unique<net::Msg1116>());
        entry->levelId = 101;
        entry->rewardState = 1;
        for (int32_t item : {7001, 7002}) {
            auto& r = entry->rewards.emplace_back(std::make_unique<net::Msg1014>());
            r->itemId = item;
            r->amount = 3;
        }
        // Keeps the record of the previous round for comparison, because OnStatus puts a new one
        // in its place.
        const auto before = Module98State::current;
        proxy.OnStatus(m);
        ASSERT_TRUE(Module98State::current);
        EXPECT_NE(Module98State::current, before) << "a new record each time";
        EXPECT_EQ(Module98State::active, active) << level;
        EXPECT_EQ(Module98State::current->level, level);
        EXPECT_EQ(Module98State::current->required, 50);
        ASSERT_EQ(Module98State::current->levelRewards.size(), 1u);
        const Module98LevelRewards& rewards = Module98State::current->levelRewards[0];
        EXPECT_EQ(rewards.LevelId, 101);
        EXPECT_EQ(rewards.RewardState, 1);
        ASSERT_EQ(rewards.Rewards.size(), 2u);
        EXPECT_EQ(rewards.Rewards[1].ItemId, 7002);
        EXPECT_EQ(rewards.Rewards[1].Amount, 3);
        ASSERT_NE(recorder.Last<int32_t>(Module98Note::Level.Name()), nullptr);
        EXPECT_EQ(*recorder.Last<int32_t>(Module98Note::Level.Name()), level);
    }
    // Two replies give four notes. The status note precedes the level note both times, so a
    // swapped order or a repeated note fails here.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module98Note::Status.Name(), Module98Note::Level.Name(),
                                                          Module98Note::Status.Name(), Module98Note::Level.Name()}));
}
