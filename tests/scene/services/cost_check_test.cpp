// The cost checks against the own character's wallet, and their texts.
#include <gtest/gtest.h>

#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"

using scene::CostCheck;

namespace {

// Gives the own character known balances and a small text table, then checks whether amounts are
// covered and how costs are worded. The checks read the player from the shared data manager at
// call time, so the fixture swaps its own in and restores the earlier one. The expected strings
// depend on the loaded table, which is reset after each test.
class CostChecks : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = framework::DataManager::Instance().LocalPlayer;
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        // Kinds 3, 2, 1 and 0 in the balances' order.
        own_->OwnBalances = {7, 0, 20, 30};
        framework::TextTable::ResetForTests();
        // The colour entry wraps a text: {0} takes the colour tag, {1} the text, and [-] closes
        // it.
        framework::TextTable::Load(
            "cost_name1=铜钱\ncost_name2=元宝\ncost_name3=绑定铜钱\ncost_name4=绑定元宝\ncost_word=消耗\n"
            "cost_colour={0}{1}[-]");
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer = saved_;
        framework::TextTable::ResetForTests();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;

private:
    std::shared_ptr<framework::LocalPlayerData> saved_;
};

TEST_F(CostChecks, EnoughIsTheOwnAmountOfTheKindOrMore) {
    struct Case {
        int32_t amount, kind;
        bool enough;
    };
    // Kind 4 is kinds 0 and 1 together, 30 + 20 = 50. A negative amount is covered for a known
    // kind, but kinds 7 and -1 are never covered, not even for 0 or less.
    const Case cases[] = {
        {30, 0, true}, {31, 0, false}, {20, 1, true},  {21, 1, false}, {0, 2, true},  {1, 2, false},  {7, 3, true},
        {8, 3, false}, {50, 4, true},  {51, 4, false}, {-5, 2, true},  {0, 7, false}, {-1, 7, false}, {10, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CostCheck::HasEnough(c.amount, c.kind), c.enough) << c.amount << " of kind " << c.kind;
}

TEST_F(CostChecks, KindFourAddsUpWithoutWrapping) {
    // The sum of 4,000,000,000 is beyond 32 bits; wrapped it would be -294,967,296 and the check
    // would fail.
    own_->OwnBalances = {0, 0, 2'000'000'000, 2'000'000'000};
    EXPECT_TRUE(CostCheck::HasEnough(2'100'000'000, 4));
}

TEST_F(CostChecks, TheNeededAndOwnedTexts) {
    EXPECT_EQ(CostCheck::Check(10, 0, false), "10/30");
    // Check colours only the owned part, green or red; CheckWithPrompt below colours the whole
    // text, red or white.
    EXPECT_EQ(CostCheck::Check(10, 0, true), "10/[00ff00]30[-]");
    EXPECT_EQ(CostCheck::Check(40, 0, true), "40/[ff0000]30[-]");
    EXPECT_EQ(CostCheck::Check(10, 7, true), "10/[ff0000][-]") << "an unknown kind: an empty owned text, short";
    EXPECT_EQ(CostCheck::CheckWithPrompt(10, 7, false), "10/");
    EXPECT_EQ(CostCheck::CheckWithPrompt(10, 4, false), "10/50");
    EXPECT_EQ(CostCheck::CheckWithPrompt(60, 4, true), "[ff0000]60/50[-]");
    EXPECT_EQ(CostCheck::CheckWithPrompt(50, 4, true), "[ffffff]50/50[-]");
    // Green needs more than the need, so 3 of 3 is red, unlike HasEnough where equal is enough.
    // The tag is left open here.
    EXPECT_EQ(CostCheck::FormatHaveNeed(5, 3), "[00ff00]5/3");
    EXPECT_EQ(CostCheck::FormatHaveNeed(3, 3), "[ff0000]3/3");
}

TEST_F(CostChecks, TheCostTextListsThePositiveAmounts) {
    // The output order is fixed and not that of the arguments: second, third, first, fourth. The
    // two flags let in the first and the fourth.
    EXPECT_EQ(CostCheck::CostText({1, 2, 3, 4}, true, true), "消耗2绑定元宝，消耗3绑定铜钱，消耗1元宝，消耗4铜钱");
    EXPECT_EQ(CostCheck::CostText({1, 2, 3, 4}, false, false), "消耗2绑定元宝，消耗3绑定铜钱");
    EXPECT_EQ(CostCheck::CostText({0, 0, 3, 0}, true, true), "，消耗3绑定铜钱")
        << "a later first item starts with the separator";
    EXPECT_EQ(CostCheck::CostText({0, 0, 0, 0}, true, true), "");
}

TEST_F(CostChecks, NoOwnCharacterIsAnErrorForTheKnownKinds) {
    // Only the shared pointer is emptied; TearDown puts the earlier player back.
    framework::DataManager::Instance().LocalPlayer.reset();
    EXPECT_THROW(CostCheck::HasEnough(1, 0), scene::NoOwnCharacter);
    EXPECT_THROW(CostCheck::Check(1, 4, false), scene::NoOwnCharacter);
    // The kind is judged before the player is looked up.
    EXPECT_FALSE(CostCheck::HasEnough(1, 9)) << "an unknown kind needs no data";
}

}  // namespace
