// The touch blocker: raised before its start it takes the raised depth at
// the start, its cover and collider take the screen's size, and a close
// leaves nothing behind (also when there was no blocker).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "features/windows/TouchBlocker.h"
#include "ui/RegisterTypes.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using features::TouchBlocker;

namespace {

// Tests TouchBlocker through its static calls: Instance makes the single blocker or returns the
// present one, Show raises it, the next engine step starts it, and Close removes it. The fixture
// sets the screen to 800 x 480 first, as the cover and collider are compared with that size, and
// clears the static instance and shown flag so that no test inherits them. TearDown closes what a
// test left open before the engine shuts down, then sets the screen to 1136 x 640.
class TouchBlockerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(800, 480, false);
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        TouchBlocker::instance = {};
        TouchBlocker::shown = false;
    }
    void TearDown() override {
        TouchBlocker::Close();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
        engine::Screen::SetResolution(1136, 640, true);
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

TEST_F(TouchBlockerTest, RaisedBeforeItsStartItTakesTheDepthAndTheScreensSize) {
    ui::WindowManager::depth = 20;
    TouchBlocker* blocker = TouchBlocker::Instance();
    blocker->Show();
    EXPECT_TRUE(TouchBlocker::shown);
    EXPECT_FALSE(blocker->panel) << "not started yet";
    engine::test::Step();
    ASSERT_TRUE(blocker->started);
    EXPECT_EQ(blocker->panel->GetDepth(), blocker->depth);
    // Greater than the sum less one: for whole numbers, at least 20 + kDepthAboveWindows.
    EXPECT_GT(blocker->depth, 20 + TouchBlocker::kDepthAboveWindows - 1);
    ASSERT_TRUE(blocker->collider);
    EXPECT_TRUE(blocker->collider->enabled());
    EXPECT_EQ(blocker->collider->size(), engine::Vector3(800, 480, 0));
    EXPECT_EQ(blocker->cover->GetWidth(), 800);
    EXPECT_EQ(blocker->cover->GetHeight(), 480);
    EXPECT_EQ(TouchBlocker::Instance(), blocker) << "one blocker at a time";
}

TEST_F(TouchBlockerTest, ACloseLeavesNoBlockerAndTheNextInstanceIsNew) {
    // Nothing is open yet, so this close must neither fail nor create a blocker.
    TouchBlocker::Close();
    EXPECT_FALSE(TouchBlocker::instance);
    TouchBlocker* first = TouchBlocker::Instance();
    first->Show();
    engine::test::Step();
    // Taken before the close, because first can't be used afterwards; the handle reads as empty
    // once the object is destroyed, which the step after the close allows to finish.
    engine::Handle<engine::GameObject> object(first->gameObject());
    TouchBlocker::Close();
    engine::test::Step();
    EXPECT_FALSE(TouchBlocker::shown);
    EXPECT_FALSE(object) << "the blocker's object is destroyed";
    EXPECT_FALSE(TouchBlocker::instance);
}
