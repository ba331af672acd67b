// The exit prompt: its five cells from the current group of the grouped
// item table (ids up to 3 as plain icons, others as configured items opened
// with context 12, the highlight only for flag 1), a group that is too short
// (no cells, the window still shown), and closing twice.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/services/ExitPromptWindow.h"
#include "ui/RegisterTypes.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using scene::ExitPromptWindow;
using scene::GroupedItemTable;

namespace {

// Builds a UI root and two small tables, then lets ExitPromptWindow fill its cells from the group
// that GroupedItemTable::currentGroup selects. The window, the root, the tables and the group
// number are all static state, so SetUp puts them in a known state, and TearDown closes a window
// that is still open before it drops the root and shuts the engine down.
class ExitPrompt : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        auto& tables = framework::ConfigTables::Instance();
        tables.Reset();
        // A row is id, count, second number and flag: [100301, 2, 7, 1] gives a cell with count 2,
        // valueC 7 and a highlight. Group 0 has the five rows that fill the window. Group 1 has
        // three, one of them starting with a string, which leaves two usable rows.
        tables.SetTableForTests(GroupedItemTable::kTable, framework::Json::Deserialize(R"({
            "0": [[1, 10, 0, 0], [3, 20, 0, 1], [100301, 2, 7, 1], [100302, 5, 0, 2], [2, 1, 0, 0]],
            "1": [[1, 1, 0, 0], [2, 1, 0, 0], ["x", 1, 0, 0]]})"));
        tables.SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
            "100301": {"name": "药水", "quality": 2, "valueI": 9},
            "100302": {"name": "卷轴", "quality": 1}})"));
        // Static and changed by the short-group test, so it is set again for each test.
        GroupedItemTable::currentGroup = 0;
    }
    void TearDown() override {
        if (ExitPromptWindow::Current()) ExitPromptWindow::Current()->Close();
        framework::ConfigTables::Instance().Reset();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // The group must be chosen before this call, since Instance builds the window. One frame is
    // stepped before the cells are read.
    static ExitPromptWindow* Open() {
        ExitPromptWindow* window = ExitPromptWindow::Instance();
        engine::test::Step(1);
        return window;
    }
    // A highlight is recognised by a ScalableView on the cell or below it; a cell without a
    // highlight has none.
    static bool Highlighted(const ui::ItemIconCell& cell) {
        return cell.gameObject()->GetComponentInChildren<ui::ScalableView>() != nullptr;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

TEST_F(ExitPrompt, TheCellsShowTheCurrentGroup) {
    ExitPromptWindow* window = Open();
    ASSERT_EQ(window->cells.size(), 5u);
    const auto& plain = *window->cells[0];
    EXPECT_EQ(plain.gameObject()->name(), "0");
    EXPECT_EQ(plain.GetContextKind(), -1) << "a plain icon leaves the cell's first id alone";
    EXPECT_EQ(plain.GetData()->iconPath,
              framework::AssetPaths::BundlePathMapped(ui::ItemUtil::kIconAtlas, "1", ui::ItemUtil::kIconFolder));
    EXPECT_EQ(plain.GetData()->kindNumber, 4);
    EXPECT_EQ(plain.GetCount(), 10);

    // Row 2 has id 100301, which is above 3, so the name and valueI come from the item table while
    // the count and valueC come from the row.
    const auto& configured = *window->cells[2];
    EXPECT_EQ(configured.GetContextKind(), 12);
    EXPECT_EQ(configured.GetData()->itemName, "药水");
    EXPECT_EQ(configured.GetData()->valueI, 9) << "the configured int";
    EXPECT_EQ(configured.GetCount(), 2);
    EXPECT_EQ(configured.GetData()->valueC, 7) << "the second number";

    // Follows the flags 0, 1, 1, 2, 0 of group 0: flag 2 gives no highlight, so the test is for
    // exactly 1 and not for non-zero.
    const bool highlighted[] = {false, true, true, false, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Highlighted(*window->cells[std::size_t(i)]), highlighted[i]) << i;
}

TEST_F(ExitPrompt, AShortGroupShowsNoCellsAndClosingTwiceIsHarmless) {
    GroupedItemTable::currentGroup = 1;
    EXPECT_EQ(GroupedItemTable::CurrentGroup().size(), 2u) << "a row that is not four numbers is skipped";
    ExitPromptWindow* window = Open();
    EXPECT_TRUE(window->cells.empty());
    EXPECT_TRUE(window->bodyTexture) << "the window is still built";

    window->Close();
    EXPECT_EQ(ExitPromptWindow::Current(), nullptr);
    EXPECT_FALSE(window->bodyTexture);
    window->Close();
    // This leaves a new window open, which TearDown closes through Current.
    EXPECT_NE(ExitPromptWindow::Instance(), window) << "a later Instance builds a new window";
}

}  // namespace
