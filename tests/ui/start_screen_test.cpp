// The title screen's sizes for two screens, the start report's address and
// the start gate.
#include <gtest/gtest.h>

#include "ui/start/StartScreen.h"

using ui::StartScreen;

namespace {

TEST(StartScreen, SizesForTwoResolutions) {
    EXPECT_FLOAT_EQ(StartScreen::UiScale(1136, 640), 1.0f);
    EXPECT_EQ(StartScreen::BackgroundSize(1136, 640), (StartScreen::Size{1140, 640}));
    EXPECT_FLOAT_EQ(StartScreen::UiScale(1024, 768), 1024.0f / 960.0f);
    // The virtual height comes to just under 720 in single precision.
    EXPECT_EQ(StartScreen::BackgroundSize(1024, 768), (StartScreen::Size{1013, 719}));
    // Exactly 3 : 2 takes the height rule.
    EXPECT_FLOAT_EQ(StartScreen::UiScale(960, 640), 1.0f);
}

TEST(StartScreen, ReportEncodesEveryValueAndCarriesNoToken) {
    EXPECT_EQ(StartScreen::StartReportAddress("http://127.0.0.1:8001", "dev 1&x=2", "应用宝", 3, ""),
              "http://127.0.0.1:8001/client/start?device=dev%201%26x%3D2&channel=%E5%BA%94%E7%94%A8%E5%AE%9D"
              "&platform=3");
    EXPECT_EQ(StartScreen::StartReportAddress("http://h", "d", "c", 0, "a/b"),
              "http://h/client/start?device=d&channel=c&platform=0&extra=a%2Fb");
    EXPECT_EQ(StartScreen::StartReportAddress("http://h", "d", "c", 0, "").find("token"), std::string::npos);
}

TEST(StartScreen, GateLetsTheFirstStartThroughAndThenOneInFiveSeconds) {
    StartScreen gate;
    EXPECT_TRUE(gate.TryStart(0.5f));  // right after the program started
    EXPECT_FALSE(gate.TryStart(3.0f));
    EXPECT_FALSE(gate.TryStart(5.5f));
    EXPECT_TRUE(gate.TryStart(5.6f));
    EXPECT_FALSE(gate.TryStart(6.0f));
}

}  // namespace
