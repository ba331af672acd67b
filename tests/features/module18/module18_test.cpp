// Module18's rules: the window and shortcut state the flags give, the spin's
// sectors and the cell under the pointer.
#include "features/module18/Module18.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;

namespace {
engine::Handle<Module18MainPanel> UIFactoryChild(engine::GameObject* parent) {
    return ui::UIFactory::AddChildComponent<Module18MainPanel>(parent, 0, 0, 0);
}
}  // namespace

TEST(Module18Rules, TheFlagsChooseTheWindowAndTheShortcutState) {
    struct Case {
        std::vector<int32_t> flags;
        int32_t state;
        std::string window;
    };
    const std::string a = Module18Data::WindowNameA, b = Module18Data::WindowNameB;
    for (const Case& c :
         {Case{{1, 1}, 0, a}, Case{{1, 0}, 1, a}, Case{{0, 1}, 2, b}, Case{{0, 0}, 2, b}, Case{{}, 2, b}}) {
        Module18Data::Flags = c.flags;
        EXPECT_EQ(Module18Data::GetShortcutState(), c.state);
        EXPECT_EQ(Module18Data::GetOpenWindowName(), c.window);
    }
    Module18Data::Reset();
}

TEST(Module18Rules, TheSpinTurnsToTheTargetWithExtraTurns) {
    for (int32_t r = 5; r <= 9; ++r) EXPECT_EQ(Module18MainPanel::SpinSteps(2, 1, r), 7 + 8 * r);
    EXPECT_EQ(Module18MainPanel::SpinSteps(2, 5, 5), 43);
    const std::vector<std::pair<float, int32_t>> cases = {{90, 2},     {0, 0},      {-10, 0}, {22.4f, 0}, {22.5f, 1},
                                                          {337.4f, 7}, {337.5f, 0}, {359, 0}, {315, 7}};
    for (const auto& [z, cell] : cases) EXPECT_EQ(Module18MainPanel::PointedCell(z), cell) << z;
}

// The animated spin turns the rotor to the last winning cell, lighting the
// cell under the pointer on the way, and lets the next action go at its end.
TEST(Module18Rules, TheSpinEndsOnTheLastWinningCell) {
    engine::test::Reset();
    ui::RegisterTypes();
    auto root = uikit::UITools::CreateUI(false);
    auto panel = UIFactoryChild(root->gameObject());
    panel->Build();
    Module18Data::Ready = false;
    panel->PlayResult({3, 5});
    EXPECT_EQ(panel->current, 5);
    const float turns = (panel->spinAngle / 45.0f - 3) / 8;
    EXPECT_GE(turns, 5);
    EXPECT_LE(turns, 9);
    for (int i = 0; i < 2000 && !Module18Data::Ready; ++i) engine::test::Step();
    EXPECT_TRUE(Module18Data::Ready);
    EXPECT_EQ(Module18MainPanel::PointedCell(panel->rotor->transform()->localEulerAngles().z), 5);
    std::string lit;
    for (const auto& c : panel->cells) lit += c->IsHighlighted() ? "1" : "0";
    EXPECT_EQ(lit, "00010100");
    Module18Data::Reset();
    engine::test::Shutdown();
}
