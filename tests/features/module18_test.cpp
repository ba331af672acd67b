// Module18's rules: the window and shortcut state the flags give, the spin's
// sectors and the cell under the pointer.
#include <gtest/gtest.h>

#include "features/module18/Module18.h"

using namespace features;

TEST(Module18Rules, TheFlagsChooseTheWindowAndTheShortcutState) {
    struct Case {
        std::vector<int32_t> flags;
        int32_t state;
        std::string window;
    };
    const std::string a = Module18Data::WindowNameA, b = Module18Data::WindowNameB;
    // The first flag decides the window and the second counts only while the first is set: {1, 1}
    // gives state 0, {1, 0} state 1, and both stay on window A. An empty list reads like a first
    // flag of 0.
    for (const Case& c : {Case{{1, 1}, 0, a}, Case{{1, 0}, 1, a}, Case{{0, 1}, 2, b}, Case{{0, 0}, 2, b},
                          Case{{}, 2, b}}) {
        Module18Data::Flags = c.flags;
        EXPECT_EQ(Module18Data::GetShortcutState(), c.state);
        EXPECT_EQ(Module18Data::GetOpenWindowName(), c.window);
    }
    // Flags is static, so the last case would otherwise stay for later tests.
    Module18Data::Reset();
}

TEST(Module18Rules, TheSpinTurnsToTheTargetWithExtraTurns) {
    // From cell 2 forward to cell 1 is 7 steps of 8, and each extra turn adds 8.
    for (int32_t r = 5; r <= 9; ++r) EXPECT_EQ(Module18MainPanel::SpinSteps(2, 1, r), 7 + 8 * r);
    EXPECT_EQ(Module18MainPanel::SpinSteps(2, 5, 5), 43);
    // A cell is 45 degrees wide and centred on its angle, so 22.5 already belongs to cell 1, and
    // 337.5 wraps round to cell 0.
    const std::vector<std::pair<float, int32_t>> cases = {{90, 2},  {0, 0},     {-10, 0}, {22.4f, 0}, {22.5f, 1},
                                                          {337.4f, 7}, {337.5f, 0}, {359, 0}, {315, 7}};
    for (const auto& [z, cell] : cases) EXPECT_EQ(Module18MainPanel::PointedCell(z), cell) << z;
}
