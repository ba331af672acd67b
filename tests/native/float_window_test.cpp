// The window-level floating button: where a drop docks it, how the menu
// grows the window, the corners it takes when the device turns, and what
// the menu buttons open.
#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "native/FloatWindow.h"
#include "platform/Http.h"
#include "platform/MainThread.h"

using namespace native;
using platform::CGPoint;
using platform::CGRect;

namespace {

// Each test works in points. W and H are read after the resolution and scale are set, so expected
// frames can be written from the screen's edges, for example W - 50 = 518 for a 50-point window at
// the right side.
struct FloatWindowTest : ::testing::Test {
    void SetUp() override {
        engine::test::Reset();
        engine::Screen::SetResolution(1136, 640, true);  // 568 x 320 points
        platform::UIScreen::SetScale(2);
        native::test::ResetNative();
        W = platform::UIScreen::bounds().width;
        H = platform::UIScreen::bounds().height;
    }
    void TearDown() override {
        // The centre's pages post their forms: they end before the next test.
        platform::MainThread::RunUntil([] { return platform::HttpClient::InFlight() == 0; }, 15);
        // The orientation is set through a static call and outlives a test. The turning test ends
        // face up, so portrait is put back here for whichever test runs next.
        platform::UIDevice::SetOrientation(platform::UIDeviceOrientationPortrait);
        native::test::ResetNative();
        engine::test::Shutdown();
    }
    // Runs the main-thread timers until the window's animation is over.
    static void Settle(platform::UIView* v) {
        // RunUntil returns false when the two seconds run out, so an animation that does not end
        // fails the test instead of hanging it.
        EXPECT_TRUE(platform::MainThread::RunUntil([v] { return !platform::UIViewIsAnimating(v); }, 2));
    }
    double W = 0, H = 0;
};

struct Shown : QelnShowController {
    int shows = 0;
    void showController() override { ++shows; }
};

// Counts the delegate's calls. The window is given a plain pointer to it, so it has to live as
// long as the window may still be clicked.
struct Taps : QelnWindowTouchDelegate {
    int taps = 0;
    void assistiveTocuhs() override { ++taps; }
};

}  // namespace

// DockedCentre is a function of the drop, the window size and the screen size alone, so no window
// is built here. It returns a centre, not an origin: for a 50-point window the docked values are
// 25 at the left or top, 568 - 25 = 543 at the right and 320 - 25 = 295 at the bottom.
TEST_F(FloatWindowTest, ADropDocksToTheNearestEdgeOrCornerByTheRules) {
    const platform::CGSize win{50, 50}, screen{568, 320};
    struct Case {
        CGPoint drop, centre;
        const char* what;
    };
    // The rows come in near pairs that pin the limits. A drop at x = 30 leaves 30 - 25 = 5 points
    // to the left side and takes the corner. At x = 42 it leaves 17, which is too far for the
    // corner, so the window goes to the left edge and keeps its y of 300.
    const Case cases[] = {
        {{100, 30}, {100, 25}, "left half near the top: top edge"},
        {{100, 290}, {100, 295}, "left half near the bottom: bottom edge"},
        {{30, 300}, {25, 295}, "bottom-left corner"},
        {{42, 300}, {25, 300}, "17 points from the side: neither bottom edge nor corner, left edge"},
        {{100, 160}, {25, 160}, "left edge at the drop's height"},
        {{100, 10}, {100, 25}, "the top edge keeps the window on the screen"},
        {{284, 160}, {25, 160}, "the middle counts as left"},
        {{500, 30}, {500, 25}, "right half near the top: top edge"},
        {{500, 290}, {500, 295}, "right half near the bottom: bottom edge"},
        {{540, 10}, {543, 25}, "top-right corner"},
        {{526, 20}, {543, 20}, "mirrored: 17 points from the right side, right edge"},
        {{400, 318}, {400, 295}, "right half at the very bottom: bottom edge"},
        {{560, 318}, {543, 295}, "right edge clamped to the bottom"},
    };
    for (const Case& c : cases) {
        CGPoint got = QelnWindowTouch::DockedCentre(c.drop, win, screen);
        // Exact comparison works because each expected value is a whole number of points.
        EXPECT_EQ(got.x, c.centre.x) << c.what;
        EXPECT_EQ(got.y, c.centre.y) << c.what;
    }
}

TEST_F(FloatWindowTest, TheMenuGrowsTheWindowAndSlidesItBackOntoTheScreen) {
    // The window starts at x = 468. With the menu it is 145 wide and would end at 613, which is 45
    // points past the screen's 568, so it has to slide to 568 - 145 = 423.
    auto window = QelnWindowTouch::initWithFrame({W - 100, 40, 50, 50});
    window->popcontroller->addView(0);
    Taps taps;
    window->click();
    // Read before any timer has run: the width has changed but x is still 468. The slide is a
    // separate, animated step.
    EXPECT_EQ(window->frame, (CGRect{W - 100, 40, 145, 50})) << "grows at once";
    Settle(window.get());
    EXPECT_EQ(window->frame, (CGRect{W - 145, 40, 145, 50})) << "then slides left";
    EXPECT_FALSE(window->popcontroller->ButtonBackground->hidden);
    EXPECT_DOUBLE_EQ(window->popcontroller->view->alpha, 0.8);
    // The delegate is set between the two clicks, so the count of 1 below belongs to the closing
    // click alone.
    window->assistiveDelegate = &taps;
    window->click();
    // Closing changes only the width. The window stays at x = 423 and does not go back to the 468
    // it was opened from.
    EXPECT_EQ(window->frame, (CGRect{W - 145, 40, 50, 50})) << "closing keeps the origin";
    EXPECT_TRUE(window->popcontroller->ButtonBackground->hidden);
    EXPECT_EQ(taps.taps, 1);

    // In landscape it grows downwards and slides up from the bottom edge.
    auto tall = QelnWindowTouch::initWithFrame({0, H - 60, 50, 50});
    // With true as the second argument the 145 points go into the height. The window starts at y =
    // 260 and would end at 405, so it slides up to 320 - 145 = 175.
    tall->setViewController(nullptr, true, "t", nullptr);
    tall->popcontroller->addView(0);
    tall->click();
    Settle(tall.get());
    EXPECT_EQ(tall->frame, (CGRect{0, H - 145, 50, 145}));
    // One at the left edge in portrait does not move.
    auto left = QelnWindowTouch::initWithFrame({0, 40, 50, 50});
    left->popcontroller->addView(0);
    left->click();
    // From x = 0 the 145 points fit on the screen, so no slide starts and the frame is already
    // final without a call to Settle.
    EXPECT_FALSE(platform::UIViewIsAnimating(left.get()));
    EXPECT_EQ(left->frame, (CGRect{0, 40, 145, 50}));
}

TEST_F(FloatWindowTest, TurningTheDeviceMovesTheWindowToACornerAndRebuildsItsContentTurned) {
    auto window = QelnWindowTouch::initWithFrame({100, 100, 50, 50});
    window->setViewController(nullptr, false, "t", nullptr);
    window->popcontroller->addView(0);
    // The menu is open before the first turn, so the checks for a closed menu and a 50 x 50 frame
    // have something to undo.
    window->click();
    ASSERT_EQ(window->popcontroller->show, 1);
    struct Case {
        int orientation;
        CGRect frame;
        double degrees;
    };
    // The turns go round the screen: top right, bottom right, bottom left and back to the top
    // left. The window's own place of 100, 100 is not restored by the return to portrait.
    for (const Case& c : {Case{platform::UIDeviceOrientationLandscapeLeft, {W - 50, 0, 50, 50}, 90},
                          Case{platform::UIDeviceOrientationPortraitUpsideDown, {W - 50, H - 50, 50, 50}, 180},
                          Case{platform::UIDeviceOrientationLandscapeRight, {0, H - 50, 50, 50}, 270},
                          Case{platform::UIDeviceOrientationPortrait, {0, 0, 50, 50}, 0}}) {
        // The window follows within this call, so the frame is checked without running the main
        // thread.
        platform::UIDevice::SetOrientation(c.orientation);
        EXPECT_EQ(window->frame, c.frame) << c.orientation;
        auto& pc = *window->popcontroller;
        // The rotation is in radians: 90 degrees is expected as about 1.5708. The small tolerance
        // covers the rounded value of pi.
        EXPECT_NEAR(pc.floatButton->transform.rotation, c.degrees * 3.14159265358979 / 180, 1e-9);
        EXPECT_EQ(pc.show, 0) << "a rebuild closes the menu";
        EXPECT_TRUE(pc.ButtonBackground->hidden);
        // A rebuild that added new views without taking the old ones away would make this count
        // grow with each turn.
        EXPECT_EQ(pc.view->subviews().size(), 2u) << "the old logo and menu are gone";
    }
    platform::UIDevice::SetOrientation(platform::UIDeviceOrientationFaceUp);
    EXPECT_EQ(window->frame, (CGRect{0, 0, 50, 50})) << "face up changes nothing";
}

TEST_F(FloatWindowTest, TheMenuButtonsOpenTheCentreOnlyWithAViewControllerAndHideTheWindow) {
    platform::test::LogCapture log;
    auto window = QelnWindowTouch::initWithFrame({100, 100, 50, 50});
    window->popcontroller->addView(0);
    window->popcontroller->accountButton->sendActionsForControlEvents(platform::UIControlEvent::TouchUpInside);
    EXPECT_TRUE(log.Contains(PopwidowViewController::kNoControllerLog));
    EXPECT_FALSE(window->popcontroller->centre.shell);

    // The owner is one shared instance that outlives this test. That is why its window is set to
    // null again at the end.
    FloatWindow& owner = FloatWindow::shareInstance();
    owner.popOverWindow = window;
    window->makeKeyAndVisible();
    // The controller is handed over through the owner and reaches the window's own menu: the same
    // button that only logged before now opens the centre.
    owner.setViewController(platform::UnityGetGLViewController(), false, "token");
    window->popcontroller->accountButton->sendActionsForControlEvents(platform::UIControlEvent::TouchUpInside);
    ASSERT_TRUE(window->popcontroller->centre.shell);
    // The account button leads to page 1 and the service button, further down, to page 0 of the
    // same shell.
    EXPECT_EQ(window->popcontroller->centre.shell->pageIndex, 1u);
    EXPECT_TRUE(window->hidden) << "the window hides while the centre shows";
    // The plain pointer is kept to compare addresses later: the same address after the second
    // opening shows that the shell was reused. The centre still owns it.
    auto* shell = window->popcontroller->centre.shell.get();
    shell->back();
    window->popcontroller->serviceButton->sendActionsForControlEvents(platform::UIControlEvent::TouchUpInside);
    EXPECT_EQ(window->popcontroller->centre.shell.get(), shell) << "the centre is made once";
    EXPECT_EQ(shell->pageIndex, 0u);
    shell->back();
    // setPosition takes the frame's origin, unlike DockedCentre, which works with centres.
    owner.setPosition({7, 9});
    EXPECT_EQ(window->frame.x, 7);
    EXPECT_EQ(window->frame.y, 9);
    owner.popOverWindow = nullptr;
    window->removeFromSuperview();
}
