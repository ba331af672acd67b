// The account centre's screens without a server: the change-password
// screen's waiting overlay on a clock of the test's own, the shell's
// rotation answers, and the other-games list's description on four lines.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "native/AccountCentre.h"
#include "native/MoreGames.h"
#include "platform/Controls.h"
#include "platform/Painter.h"

using namespace native;

namespace {

struct CentreScreens : ::testing::Test {
    void SetUp() override {
        engine::test::Reset();
        engine::Screen::SetResolution(1136, 640, true);
        platform::UIScreen::SetScale(2);
        platform::ProgressHUD::ClearShownLabels();
    }
    void TearDown() override {
        platform::NSTimer::SetManualTimers(false);
        engine::test::Shutdown();
    }
    native::test::NativeSandbox sandbox;
};

size_t Shown(const std::string& label) {
    auto labels = platform::ProgressHUD::ShownLabels();
    return size_t(std::count(labels.begin(), labels.end(), label));
}

platform::ProgressHUD* Waiting(platform::UIView& view) {
    for (auto* hud : view.FindAll<platform::ProgressHUD>())
        if (hud->labelText == "修改中") return hud;
    return nullptr;
}

}  // namespace

// The flag is looked at as the wait starts and after each of the next five
// seconds; the sixth second ends in the network notice without a look, so a
// reply that comes in that second shows its own notice and this one too.
TEST_F(CentreScreens, TheChangeWaitLooksSixTimesAndTheSixthSecondEndsInTheNetworkNotice) {
    constexpr const char* kTrouble = "网络不太好，请重试！！！";
    struct Case {
        int clearedBeforeTick;  // the reply clears the flag just before this tick (7: never)
        int ticks;              // the tick that ends the wait
        bool trouble;
    };
    const Case cases[] = {{1, 1, false}, {3, 3, false}, {5, 5, false}, {6, 6, true}, {7, 6, true}};
    for (const Case& c : cases) {
        platform::ProgressHUD::ClearShownLabels();
        platform::NSTimer::SetManualTimers(true);
        auto screen = std::make_shared<ChangePasswordViewController>(false);
        screen->loadViewIfNeeded();
        screen->userinfo = QelnUserInfo::initWithInfo("player31", "oldpass1", "1", "0", "20270101000000");
        screen->oldPasswordField->setText("oldpass1");
        screen->nowPasswordField->setText("newpass31");
        screen->nowConfirmPasswordField->setText("newpass31");
        screen->changePassword();
        ASSERT_TRUE(screen->changing);
        ASSERT_NE(screen->waitTimer, nullptr);
        ASSERT_NE(Waiting(*screen->view), nullptr);
        int tick = 0;
        while (screen->waitTimer->isValid() && tick < 10) {
            ++tick;
            if (tick == c.clearedBeforeTick) screen->changing = false;
            screen->waitTimer->fire();
        }
        EXPECT_EQ(tick, c.ticks) << c.clearedBeforeTick;
        EXPECT_EQ(Shown(kTrouble), c.trouble ? 1u : 0u) << c.clearedBeforeTick;
        EXPECT_EQ(Waiting(*screen->view), nullptr) << "the waiting overlay has gone";
        screen->changing = false;
    }
}

TEST_F(CentreScreens, TheShellPresentsInPortraitAndTurnsOnlyWithinItsMode) {
    QelnSettingViewController shell;
    for (bool landscape : {false, true}) {
        shell.landscape = landscape;
        EXPECT_FALSE(shell.shouldAutorotate());
        EXPECT_EQ(shell.supportedInterfaceOrientations(), landscape ? 24u : 2u);
        EXPECT_EQ(shell.preferredInterfaceOrientationForPresentation(), 1);
        for (int orientation = 0; orientation <= 5; ++orientation) {
            const bool expected =
                landscape ? orientation == 3 || orientation == 4 : orientation == 1 || orientation == 2;
            EXPECT_EQ(shell.shouldAutorotateToInterfaceOrientation(orientation), expected)
                << landscape << " " << orientation;
        }
    }
}

TEST_F(CentreScreens, AGamesDescriptionRunsOnAtMostFourLinesWithinItsWidth) {
    MoreTableViewCell cell(MoreTableViewCell::kReuseIdentifier, {0, 0, 320, 568}, false);
    ASSERT_EQ(cell.detial->numberOfLines, 4);
    const double width = cell.detial->frame.width;
    struct Case {
        std::string content;
        size_t lines;
    };
    const std::string clause = "一款开发用的角色扮演游戏，";
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += clause;
    const Case cases[] = {{"短", 1}, {clause + clause, 0}, {longText, 4}};
    for (const Case& c : cases) {
        platform::Value game = platform::Value::Dictionary();
        game.set("name", "星辰传说");
        game.set("content", c.content);
        cell.setMsg(game);
        const auto lines = cell.detial->lines();
        if (c.lines > 0)
            EXPECT_EQ(lines.size(), c.lines) << c.content;
        else
            EXPECT_GT(lines.size(), 1u) << c.content;
        for (const auto& line : lines) EXPECT_LE(platform::Painter::MeasureText(line, 12).width, width) << line;
    }
    // Whatever the count, the lines stack inside the label's 80 points.
    EXPECT_LE(4 * std::ceil(12 * platform::UILabel::kLineSpacing), cell.detial->frame.height);
}
