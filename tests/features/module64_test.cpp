// Module64's shared rules: the rows an item's grade puts in use, the grade
// gate, the rows kept from an applied set and the rows sent back, and the
// id a request carries for an id text that is no number.
#include "features/module64/Module64.h"

#include <gtest/gtest.h>

#include "features/module64/Module64State.h"

using namespace features;

TEST(Module64State, TheGradeGivesTheRowsInUse) {
    struct Case {
        int32_t grade, rows;
    };
    for (const Case& c : {Case{2, 1}, Case{5, 4}, Case{6, 4}, Case{1, 0}, Case{0, 0}, Case{7, 6}})
        EXPECT_EQ(Module64State::ActiveRowsFor(c.grade), c.rows) << "grade " << c.grade;
}

TEST(Module64State, EveryItemIsEligibleBeforeTheFirstWindowSetsTheMinimum) {
    Module64State::ResetForTests();
    framework::GeneralItemData item;
    item.quality = 0;
    EXPECT_TRUE(Module64State::IsEligible(item));
    Module64State::MinLevel = 3;
    EXPECT_FALSE(Module64State::IsEligible(item));
    item.quality = 3;
    EXPECT_TRUE(Module64State::IsEligible(item));
    EXPECT_FALSE(Module64State::Locked(7)) << "no flag beyond the rows";
    Module64State::ResetForTests();
}

TEST(Module64State, AppliedRowsKeepNoTagAndRowsInForceGoBackWithTheirs) {
    const Module64Set applied{{9, 2, 30, 4, 7}, {9, 5, 0, 0, 0}};
    const auto entries = EntriesOf(applied);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Value3, 0) << "the tag stays 0";
    EXPECT_EQ(entries[0].StatIndex, 2);
    EXPECT_EQ(Amount(entries[0]), 30);
    EXPECT_EQ(Quality(entries[0]), 4);
    EXPECT_EQ(entries[0].Value6, 7);
    framework::Module64Entry inForce = entries[0];
    inForce.Value3 = 11;
    EXPECT_EQ(RowOf(inForce, true), (Module64Row{11, 2, 30, 4, 7}));
    EXPECT_EQ(RowOf(inForce, false), (Module64Row{0, 2, 30, 4, 7}));
}

TEST(Module64State, AnIdTextThatIsNoNumberIsSentAsZero) {
    framework::GeneralItemData item;
    for (const auto& [text, id] : std::vector<std::pair<std::string, int32_t>>{
             {"300101", 300101}, {"", 0}, {"30x", 0}, {"99999999999", 0}, {"-5", -5}}) {
        item.IdText = text;
        EXPECT_EQ(Module64ItemId(item), id) << text;
    }
}
