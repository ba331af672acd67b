// The layout rule of the reward ladder, as a table of cases (the ring
// draw's, the reward list popup's and Module90's number's are in their own
// modules' folders).
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "features/module86/Module86Window.h"

using namespace features;
using Place = std::pair<int32_t, int32_t>;

TEST(Module86Window, RewardCellsAreCentredInRowsOfFour) {
    struct Case {
        int32_t count;
        std::vector<Place> places;
    };
    for (const Case& c : {Case{1, {{203, -96}}}, Case{3, {{115, -96}, {203, -96}, {291, -96}}},
                          Case{4, {{71, -96}, {159, -96}, {247, -96}, {335, -96}}},
                          Case{5, {{71, -62}, {159, -62}, {247, -62}, {335, -62}, {203, -132}}},
                          Case{6, {{71, -62}, {159, -62}, {247, -62}, {335, -62}, {159, -132}, {247, -132}}}}) {
        std::vector<Place> got;
        for (int32_t i = 0; i < c.count; ++i) got.push_back(Module86Window::CellPosition(i, c.count));
        EXPECT_EQ(got, c.places) << c.count << " rewards";
    }
}
