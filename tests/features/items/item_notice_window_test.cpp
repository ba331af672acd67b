// The item notice window: the text and the icon come with the delayed
// refresh, and a second show replaces them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/RegisterTypes.h"
#include "features/items/ItemNoticeWindow.h"
#include "framework/mvc/AppFacade.h"
#include "ui/RegisterTypes.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using features::ItemNoticeWindow;

namespace {

// The window needs a UI root to build under, so this fixture creates a real one besides the usual
// resets.
class ItemNoticeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        features::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        framework::AppFacade::Reset();
        root_ = uikit::UITools::CreateUI(false);
        // Follows the reset of the roots above, which would otherwise clear it again.
        ui::UIRoots::SetUIRoot(root_->gameObject());
        ui::ComponentRegistry::ResetInstance();
        // The window is kept in a static handle; emptying it makes the first Instance call start
        // afresh.
        ItemNoticeWindow::instance = {};
    }
    void TearDown() override {
        ui::ComponentRegistry::ResetInstance();
        framework::AppFacade::Reset();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

// Show only stores the item and the text, and the label changes in Refresh. Two shows before a
// refresh therefore leave just the second.
TEST_F(ItemNoticeWindowTest, TheTextComesWithTheRefreshAndASecondShowReplacesIt) {
    ItemNoticeWindow* window = ItemNoticeWindow::Instance();
    EXPECT_EQ(ItemNoticeWindow::Instance(), window);
    window->Show("1001", "first");
    // One frame starts the window, which creates the label.
    engine::test::Step();
    ASSERT_TRUE(window->textLabel) << "built on its start";
    window->Show("1002", "second");
    EXPECT_EQ(window->textLabel->GetText(), "") << "the text waits for the refresh";
    // Called directly, so the test need not wait out the delay.
    window->Refresh();
    EXPECT_EQ(window->textLabel->GetText(), "second");
    EXPECT_EQ(window->itemIdText, "1002");
}
