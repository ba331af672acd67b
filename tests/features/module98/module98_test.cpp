// Module98's rules: the refusal reasons, the display number of a level id,
// what a status reply leaves in Module98State, and the window's level
// digits, hint, first level, grid positions and marker names.
#include "features/module98/Module98.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/module21/Module21PayWindow.h"
#include "features/module98/Module98Data.h"
#include "features/module98/Module98Names.h"
#include "features/module98/Module98Window.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0185.h"
#include "net/messages/Msg0528.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1116.h"

using namespace features;

namespace {

// Checks Module98's rules without a server: messages are built by hand and passed straight to the
// proxy's handlers, and the window's rules are called as plain functions on a level id, a record
// or a name. Results show up in three places: the return value, the static Module98State, and the
// notices or notes caught by a recorder. A recorder has to exist before the handler runs. The
// fixture resets the shared engine, facade, state and texts around each test, while the top-up
// window's static choice is reset by the one test that uses it.
class Module98Rules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::AppFacade::Reset();
        Module98State::ResetForTests();
        framework::TextTable::ResetForTests();
        // Three short reasons and the prefix put before them, so an expected notice shows at once
        // which text was picked.
        framework::TextTable::Load("107599=A\n107600=B\n107601=C\n107602=失败：\n");
    }
    void TearDown() override {
        // Undoes the setup in reverse order, with the engine last, so that whatever the state and
        // the facade hold is released while the engine is still up.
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
    // 100 and 101 share text 107599, 102 takes 107600 and 103 takes 107601. An unknown reason such
    // as 104 or 0 still gives a notice, consisting of the prefix alone.
    for (int32_t reason : {100, 101, 102, 103, 104, 0}) {
        net::Msg0528 m;
        m.reason = reason;
        proxy.OnClaimRefused(m);
    }
    EXPECT_EQ(notices.shown,
              (std::vector<std::string>{"失败：A", "失败：A", "失败：B", "失败：C", "失败：", "失败："}));
}

TEST_F(Module98Rules, TheDisplayNumberOfALevelId) {
    // Level ids start at 100 and display numbers at 1, so 105 gives 105 - 99 = 6. Id 0 stays 0 and
    // does not become -99.
    for (auto [id, shown] : {std::pair{0, 0}, {100, 1}, {105, 6}, {108, 9}, {109, 10}})
        EXPECT_EQ(Module98DisplayNumber(id), shown) << id;
}

TEST_F(Module98Rules, AStatusReplaysTheRecordAndItsActiveFlag) {
    support::NotificationRecorder recorder({PayNotes::Module98Status.Name(), Module98Note::Level.Name()});
    Module98Proxy proxy;
    // Two replies run through the same proxy: level 0 has to leave the module inactive and level
    // 105 active.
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
        // Copied before the call because OnStatus replaces the static; the copy is what shows that
        // the old record was not filled in again.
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
        // Last gives a pointer that may be null, so it is asserted before the value is read.
        ASSERT_NE(recorder.Last<int32_t>(Module98Note::Level.Name()), nullptr);
        EXPECT_EQ(*recorder.Last<int32_t>(Module98Note::Level.Name()), level);
    }
    // The whole sequence is compared: each reply sends the status note first and the level note
    // second, and nothing else the recorder listens to.
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{PayNotes::Module98Status.Name(), Module98Note::Level.Name(),
                                        PayNotes::Module98Status.Name(), Module98Note::Level.Name()}));
}

// The status reply is the top-up window's signal to pay: the product the
// open window chose goes to payment.
TEST_F(Module98Rules, AStatusStartsThePaymentOfTheTopUpWindowsChoice) {
    // The choice is static and outside the fixture's reset, so it is cleared here and again at the
    // end to keep it from reaching other tests.
    Module21PayWindow::ResetForTests();
    auto window = engine::GameObject::Create("pay")->AddComponent<Module21PayWindow>();
    // The mediator ties the open window to the facade, and it must be registered before the status
    // arrives for the choice to be taken.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module21PayMediator>(window.get()));
    Module98Proxy proxy;
    net::Msg0185 m;
    m.level = 105;
    Module21PayWindow::Choose(Module21ProductEntry{60, 60, 2});
    // Makes sure the flag was really set, since the later check for false would otherwise pass
    // without any payment.
    ASSERT_TRUE(Module21PayWindow::choiceMade);
    proxy.OnStatus(m);
    EXPECT_FALSE(Module21PayWindow::choiceMade) << "the chosen product was taken to payment";
    framework::AppFacade::Instance().RemoveMediator(Module21PayMediator::NAME);
    Module21PayWindow::ResetForTests();
}

// ---------------------------------------------------------------- the window's rules

TEST_F(Module98Rules, TheDigitsOfALevelNumber) {
    namespace n = features::names;
    const std::string prefix = n::kModule98DigitPrefix;
    struct Case {
        int32_t level;
        Module98Digits digits;
    };
    // Only 109, shown as 10, needs a second digit, and its first digit uses the separate sprite.
    // Level 100, shown as 1, uses the prefixed "1", and id 0 still yields a digit, "0".
    for (const Case& c : {Case{109, {n::kModule98DigitOne, true}}, Case{100, {prefix + "1", false}},
                          Case{105, {prefix + "6", false}}, Case{0, {prefix + "0", false}}})
        EXPECT_EQ(Module98DigitsOf(c.level), c.digits) << c.level;
}

TEST_F(Module98Rules, TheHintNamesWhatTheNextLevelNeeds) {
    // In the first text {0} is the missing amount and {1} the next level's number; the second text
    // takes only the current amount.
    framework::TextTable::Load("110362=再{0}到{1}\n110363=满{0}\n");
    Module98Record r;
    r.required = 50;
    r.current = 20;
    // 50 - 20 = 30 is missing. A record whose level was not set names 2 as the next level; level
    // 103, shown as 4, names 5.
    EXPECT_EQ(Module98HintText(r), "再30到2");
    r.level = 103;
    EXPECT_EQ(Module98HintText(r), "再30到5");
    // A required amount of 0 marks the last level. The other text is then used with the current
    // 20, and no difference is formed, which would be -20.
    r.required = 0;
    EXPECT_EQ(Module98HintText(r), "满20") << "no further level";
}

TEST_F(Module98Rules, TheFirstLevelShownIsTheFirstReachedOneWhoseRewardsWait) {
    Module98Record r;
    // Each entry is rewards, level id, state; state 1 means the rewards wait. At level 103 the
    // first waiting entry is 101. At level 100 all the waiting ones lie above, so the focus falls
    // back to the own level with the flag false, as it does for level 0.
    r.levelRewards = {{{}, 100, 2}, {{}, 101, 1}, {{}, 102, 1}, {{}, 105, 1}};
    struct Case {
        int32_t level;
        Module98Focus focus;
    };
    for (const Case& c : {Case{103, {101, true}}, Case{100, {100, false}}, Case{0, {0, false}}}) {
        r.level = c.level;
        EXPECT_EQ(Module98InitialFocus(r), c.focus) << c.level;
    }
}

TEST_F(Module98Rules, TheGridScrollAndCellOfALevel) {
    // The offset does not grow evenly to the end: level 104 is four steps in and scrolls 256, or
    // 64 a step, while 107 gives 320 and not 448.
    for (auto [level, y] : {std::pair{107, 320}, std::pair{104, 256}, std::pair{100, 0}})
        EXPECT_EQ(Module98ScrollY(level), y) << level;
    EXPECT_EQ(Module98CellIndex(105, 10), std::optional<size_t>(5));
    // Server levels outside the grid have no cell.
    for (int32_t level : {110, 199, -5, 99}) EXPECT_EQ(Module98CellIndex(level, 10), std::nullopt) << level;
    // With no cells built yet, even the first level has no index.
    EXPECT_EQ(Module98CellIndex(100, 0), std::nullopt);
}

TEST_F(Module98Rules, AMarkerNameCarriesItsLevel) {
    EXPECT_EQ(Module98MarkerLevel("Module98Marker_101"), std::optional<int32_t>(101));
    // Everything after the underscore has to be a number: "10x" is refused and not read as 10, and
    // a missing or empty suffix gives no level either.
    for (const char* name : {"Module98Marker", "Module98Marker_", "Module98Marker_x1", "Module98Marker_10x"})
        EXPECT_EQ(Module98MarkerLevel(name), std::nullopt) << name;
}
