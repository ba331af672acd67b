// Module87 without a server: the ring draw's runs, the clock's layout, the
// reward list popup's rows, and the record rows' selection, which
// Module87Data keeps.
#include "features/module87/Module87.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/module87/Module87Data.h"
#include "features/module87/Module87Window.h"
#include "features/module87/PlainListCell.h"
#include "features/module87/RewardListPopup.h"
#include "features/module87/TweenEndHider.h"
#include "ui/RegisterTypes.h"

using namespace features;
using Place = std::pair<int32_t, int32_t>;

TEST(Module87Runs, ASingleDrawRunsTwoLapsOntoTheLandingCellAndABatchOneLap) {
    struct Case {
        int32_t current, landing;
        // Entries in the run, counting both the starting cell and the landing cell, so always one
        // more than the moves made.
        size_t steps;
    };
    // The length is 25 + landing - current: from 10 to 3 gives 18 entries, 17 moves. Wrapping from
    // 11 to 0 uses up part of the two laps, so a run has between 14 and 36 entries.
    for (const Case& c : {Case{10, 3, 18}, Case{0, 0, 25}, Case{0, 11, 36}, Case{11, 0, 14}, Case{5, 5, 25}}) {
        const std::vector<int32_t> run = Module87SingleRun(c.current, c.landing);
        // Stops here on a wrong length, since front() and back() on an empty run would be
        // undefined.
        ASSERT_EQ(run.size(), c.steps) << c.current << " to " << c.landing;
        EXPECT_EQ(run.front(), c.current);
        EXPECT_EQ(run.back(), c.landing);
        // Length and end cells alone would let a skipped or repeated cell through; each step must
        // advance by one, with 11 followed by 0.
        for (size_t i = 1; i < run.size(); ++i) EXPECT_EQ(run[i], (run[i - 1] + 1) % 12);
    }
    // Twelve moves plus the starting cell make 13 entries, so a batch ends where it began.
    const std::vector<int32_t> lap = Module87BatchRun(7);
    ASSERT_EQ(lap.size(), 13u);
    EXPECT_EQ(lap.front(), 7);
    EXPECT_EQ(lap.back(), 7);
}

TEST(Module87Window, TheClockGrowsLeftwardsWithColonsAtSlotsTwoAndFive) {
    using Sprites = std::vector<std::pair<int32_t, int32_t>>;  // digit (-1 a colon), slot
    struct Case {
        int32_t seconds;
        Sprites sprites;
    };
    // Slot 0 is the rightmost, so 3725 s, 1:02:05, is listed backwards as 5, 0, colon, 2, 0,
    // colon, 1. Minutes and seconds keep their leading zeros; under an hour the hours and their
    // colon are left out, and ten hours add slot 7.
    for (const Case& c :
         {Case{3725, {{5, 0}, {0, 1}, {-1, 2}, {2, 3}, {0, 4}, {-1, 5}, {1, 6}}},
          Case{3600, {{0, 0}, {0, 1}, {-1, 2}, {0, 3}, {0, 4}, {-1, 5}, {1, 6}}},
          Case{65, {{5, 0}, {0, 1}, {-1, 2}, {1, 3}, {0, 4}}}, Case{0, {{0, 0}, {0, 1}, {-1, 2}, {0, 3}, {0, 4}}},
          Case{36000, {{0, 0}, {0, 1}, {-1, 2}, {0, 3}, {0, 4}, {-1, 5}, {0, 6}, {1, 7}}}})
        EXPECT_EQ(Module87Window::ClockLayout(c.seconds), c.sprites) << c.seconds << " s";
}

TEST(Module87RewardListPopup, PrizesGoFourARow) {
    std::vector<Place> got;
    for (int32_t i = 0; i < 5; ++i) got.push_back(RewardListPopup::CellPosition(i));
    // Columns lie 126 apart and rows 95 down; index 4 wraps to column 0 of the second row.
    EXPECT_EQ(got, (std::vector<Place>{{-190, 90}, {-64, 90}, {62, 90}, {188, 90}, {-190, -5}}));
}

TEST(Module87PlainListCell, ATapSelectsItsRecordAndDeselectsThePreviousRow) {
    engine::test::Reset();
    ui::RegisterTypes();
    // The selection lives in a shared instance that outlasts a test, so it is cleared before and
    // after.
    Module87Data::ResetForTests();
    auto row = [](int32_t id) {
        auto go = engine::GameObject::Create("row");
        auto cell = go->AddComponent<PlainListCell>();
        auto item = std::make_shared<PlainListItem>();
        item->id = id;
        cell->SetData(engine::Value(item));
        return cell;
    };
    auto first = row(4), second = row(9);
    Module87Data& d = Module87Data::Instance();
    EXPECT_EQ(d.selectedRecordId, -1);
    first->OnTap(nullptr);
    EXPECT_EQ(d.selectedRecordId, 4);
    EXPECT_EQ(d.selectedRow.get(), first.get());
    second->OnTap(nullptr);
    EXPECT_EQ(d.selectedRecordId, 9);
    EXPECT_EQ(d.selectedRow.get(), second.get());
    second->OnTap(nullptr);  // the selected record again: nothing changes
    EXPECT_EQ(d.selectedRow.get(), second.get());
    // Clears the id and the row together, so neither is left pointing at a former selection.
    d.ResetSelection();
    EXPECT_EQ(d.selectedRecordId, -1);
    EXPECT_FALSE(d.selectedRow);
    Module87Data::ResetForTests();
    engine::test::Shutdown();
}

TEST(Module87TweenEndHider, HidesItsObject) {
    engine::test::Reset();
    auto go = engine::GameObject::Create("effect");
    auto hider = go->AddComponent<TweenEndHider>();
    // Called directly, so no tween has to run.
    hider->Hide();
    EXPECT_FALSE(go->activeSelf());
    engine::test::Shutdown();
}
