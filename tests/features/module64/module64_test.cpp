// Module64's shared rules: the rows an item's grade puts in use, the grade
// gate, the rows kept from an applied set and the rows sent back, and the
// id a request carries for an id text that is no number; the cost of a
// material id that names no item and which rolled rows are worth a question.
#include "features/module64/Module64.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/module64/Module64State.h"
#include "features/module64/Module64Window.h"
#include "framework/resources/Json.h"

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

TEST(Module64Cost, AMaterialIdThatNamesNoItemCostsNothingAndStopsNothing) {
    framework::GeneralItemData item;
    item.quality = 2;
    struct Case {
        const char* config;
        size_t locked;
        bool enough;
        int32_t lastShortage;
    };
    const Case cases[] = {
        {R"({})", 0, true, 0},                                    // no cost row for the grade
        {R"({"cost2": {"id": "x1", "count": 2}})", 0, false, 2},  // an id that is no number
        {R"({"cost2": {"count": 2}})", 0, false, 2},              // a row without an id
        {R"({"cost2": {"id": "x1", "count": 0}})", 2, false, 2},  // locked rows without a lock material
    };
    for (const Case& c : cases) {
        const framework::JsonValue config = framework::Json::Deserialize(c.config);
        Module64Cost cost;
        ASSERT_NO_THROW(cost = ComputeModule64Cost(&config, item, c.locked, nullptr)) << c.config;
        EXPECT_EQ(cost.materialsEnough, c.enough) << c.config;
        EXPECT_EQ(cost.lastShortage, c.lastShortage) << c.config;
        EXPECT_EQ(cost.shortageCost, 0) << c.config;
    }
}

TEST(Module64Window, OnlyARolledRowOfQuality4OrMoreThatChangesTheRowIsValuable) {
    engine::test::Reset();
    Module64State::ResetForTests();
    Module64State::ActiveRows = 2;
    auto window = engine::GameObject::Create("module64")->AddComponent<Module64Window>();
    struct Case {
        std::optional<Module64Set> current, pending;
        bool valuable;
    };
    const Module64Row q3{0, 1, 90, 3, 0}, q4{0, 1, 90, 4, 0}, q4Other{0, 1, 60, 4, 0};
    const Case cases[] = {
        {std::nullopt, std::nullopt, false},
        {std::nullopt, Module64Set{q3, q3}, false},
        {std::nullopt, Module64Set{q3, q4}, true},
        {std::nullopt, Module64Set{q3, q3, q4}, false},  // beyond the rows in use
        {Module64Set{q4Other}, Module64Set{q3}, false},
        {Module64Set{q4Other}, Module64Set{q4}, true},
        {Module64Set{q4}, Module64Set{q4}, false},           // the same value
        {Module64Set{q4}, Module64Set{q4, q4Other}, false},  // no row in force to compare with
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        window->currentSet = cases[i].current;
        window->pendingSet = cases[i].pending;
        EXPECT_EQ(window->HasValuablePending(), cases[i].valuable) << "case " << i;
    }
    Module64State::ResetForTests();
    engine::test::Shutdown();
}
