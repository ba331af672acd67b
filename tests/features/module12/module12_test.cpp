// Module12's rules: the group of an id, unlocked ids, the bonus texts, the
// stats lines, the power score, the missing price, the star digit and the
// value popup's digits.
#include <gtest/gtest.h>

#include "Module12Fixture.h"
#include "engine/core/Testing.h"
#include "features/module12/Module12Window.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/Texts.h"

using namespace features;

namespace {

// Each test starts from a reset engine with the module's tables and its own text table. The
// configuration and the local player outlive a test object, so TearDown clears both, or one test's
// player would still be there in the next.
class Module12Rules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        test::SetModule12Tables();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load(
            "104902=生命\n104903=攻击\n104908=韧性\nmodule12.stat_sign=+\nmodule12.stat_prefix=\nmodule12.stat_suffix="
            "\n");
    }
    void TearDown() override {
        Module12Config::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
};

// IsUnlocked answers from the local player, so one must be set before the call. With a new player
// 201 is unlocked and 202 is not; with Field6 at 2 the missing list is thrown as an error, not
// reported as a locked id.
TEST_F(Module12Rules, GroupsAndUnlockedIds) {
    EXPECT_EQ(Module12Config::GroupIndexOf(205), 2);
    EXPECT_EQ(Module12Config::GroupIndexOf(301), 3);
    EXPECT_EQ(Module12Config::GroupIndexOf(102), 1) << "a decimal text in the list counts";
    EXPECT_EQ(Module12Config::GroupIndexOf(999), 0);
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    EXPECT_TRUE(Module12Config::IsUnlocked(201));
    EXPECT_FALSE(Module12Config::IsUnlocked(202));
    framework::DataManager::Instance().LocalPlayer->Field6 = 2;
    EXPECT_THROW(Module12Config::IsUnlocked(201), std::runtime_error) << "no list for step 1";
}

// The flag picks the star and the colour together: true gives the current star's values in 00ff00,
// false the next star's in a0a0a0, here 10 and 20 for the same entry.
TEST_F(Module12Rules, BonusTextsOfTheCurrentAndTheNextStar) {
    const Module12Entry e{101, 3, 0, 0, 0};  // star digit 1
    EXPECT_EQ(Module12Config::BuildBonusText(e, true), "攻击[00ff00]+10[-] 暴击[00ff00]1%[-]");
    EXPECT_EQ(Module12Config::BuildBonusText(e, false), "攻击[a0a0a0]+20[-] 暴击[a0a0a0]2%[-]");
}

TEST_F(Module12Rules, StatsLinesAndTheScore) {
    const Module12Entry e{101, 3, 0, 0, 0};
    const Module12Stats stats = Module12Config::GetStats(e, 3);
    EXPECT_EQ(Module12Config::Score(stats, 1.5, 2.0), 302);
    const Module12Stats deltas = Module12Config::StatDeltas(e);
    // at() throws on an absent key, so this also shows that a stat without a change stays in the
    // map with the value 0.
    EXPECT_EQ(deltas.at("statC"), 0);
    // No line for a zero stat; the prefix only when not named.
    EXPECT_EQ(Module12Config::FormatStats({{"statA", 20}, {"statC", 0}, {"statG", 1}}, true), "生命20\n韧性1");
    EXPECT_EQ(Module12Config::FormatStats({{"statA", 0}}, false), "");
    EXPECT_EQ(Module12Config::FormatStats({{"statB", 2}, {"statA", 1}}, false), "+1\n+2") << "signed, in stat order";
}

// The item part is itemCost * count - held, priced per unit: 3 * 10 - 25 = 5, and 5 * 7 = 35. The
// currency part counts started thousands. Each part stops at zero by itself, so the two spare
// items of the second row do not lower its price of 1.
TEST(Module12Panels, MissingPrice) {
    struct Case {
        int32_t itemCost, count, held;
        int64_t currencyCost, own;
        int32_t unitPrice, expected;
    } cases[] = {
        {3, 10, 25, 0, 0, 7, 35},    // five items short at 7 each
        {3, 1, 5, 500, 499, 7, 1},   // a shortfall of 1 adds 1
        {3, 1, 5, 1500, 500, 7, 1},  // of 1000 adds 1
        {3, 1, 5, 1501, 500, 7, 2},  // of 1001 adds 2
        {3, 1, 5, 500, 600, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Module12DetailPanel::MissingPriceOf(c.itemCost, c.count, c.held, c.currencyCost, c.own, c.unitPrice),
                  c.expected);
}

TEST(Module12Panels, StarDigitsAndPopupDigits) {
    EXPECT_EQ(Module12Window::StarDigit(25), 5);
    EXPECT_EQ(Module12Window::StarDigit(30), 1);
    EXPECT_EQ(Module12ValuePopup::DigitNames(7), (std::vector<std::string>{"7"}));
    EXPECT_EQ(Module12ValuePopup::DigitNames(42), (std::vector<std::string>{"4", "2"}));
    // Only the last digit is split off, so from 100 on the first name holds more than one digit.
    EXPECT_EQ(Module12ValuePopup::DigitNames(123), (std::vector<std::string>{"12", "3"}));
}

}  // namespace
