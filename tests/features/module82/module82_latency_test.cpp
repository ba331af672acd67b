// The heartbeat readout on its own: delays, colour bands, the clock offset.
// (Its exchange with the development game server is in e2e_heartbeat.cpp.)
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module82/HeartbeatMonitor.h"
#include "framework/mvc/Services.h"
#include "ui/RegisterTypes.h"
#include "uikit/text/UILabel.h"

using features::HeartbeatMonitor;

namespace {

// The object gets its position before the component is added, because the hiding tests expect (10,
// 20, 0) to be the home the readout returns to.
class Heartbeat : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        features::RegisterHeartbeatMonitorType();
        // ServerTime is static, so it is zeroed before and after each test; a value left over
        // would give the next test a clock offset.
        framework::SceneContext::ServerTime = 0;
        object = engine::GameObject::Create("Hud");
        object->transform()->SetLocalPosition(engine::Vector3(10, 20, 0));
        view = object->AddComponent<HeartbeatMonitor>();
        engine::test::Step();
    }
    void TearDown() override {
        framework::SceneContext::ServerTime = 0;
        engine::test::Shutdown();
    }
    std::string Text() const { return view->label->GetText(); }
    engine::Handle<engine::GameObject> object;
    engine::Handle<HeartbeatMonitor> view;
};

// The module's name on the shared fixture's tests.
using Module82Heartbeat = Heartbeat;

TEST_F(Module82Heartbeat, DelayIsTheRoundTripLessSeventyAtLeastTwenty) {
    EXPECT_EQ(HeartbeatMonitor::Instance(), view.get());
    // Ticks are 100 ns, 10,000 to the millisecond: 20,000 ticks apart is 2 ms, and the order of
    // the two arguments does not matter.
    EXPECT_EQ(HeartbeatMonitor::MillisecondsBetween(25'000, 5'000), 2);
    EXPECT_EQ(HeartbeatMonitor::MillisecondsBetween(5'000, 25'000), 2);
    view->OnHeartbeatReply();
    EXPECT_EQ(view->delayMs, 0) << "no heartbeat sent yet: nothing measured";
    // 50 - 70 is negative, so the floor of 20 applies; 100 - 70 = 30 and 1100 - 70 = 1030.
    for (auto [ms, expected] : {std::pair{50, 20}, {100, 30}, {1100, 1030}}) {
        view->sentTicks = HeartbeatMonitor::NowTicks() - int64_t(ms) * 10'000;
        view->OnHeartbeatReply();
        // Real time passes between back-dating sentTicks and the reply. It can only lengthen the
        // delay, so the lower bound is exact and the upper one leaves 50 ms for a slow run.
        EXPECT_GE(view->delayMs, expected) << ms;
        EXPECT_LT(view->delayMs, expected + 50) << ms;
    }
}

TEST_F(Module82Heartbeat, ColourBandsAndTheServerClock) {
    // The delays sit on the band edges: good up to 300, middle from 301 to 599, bad from 600.
    for (auto [delay, prefix] : {std::pair{0, HeartbeatMonitor::kGoodPrefix},
                                 {300, HeartbeatMonitor::kGoodPrefix},
                                 {301, HeartbeatMonitor::kMiddlePrefix},
                                 {599, HeartbeatMonitor::kMiddlePrefix},
                                 {600, HeartbeatMonitor::kBadPrefix}}) {
        view->delayMs = delay;
        view->RefreshLabel();
        EXPECT_EQ(Text().rfind(prefix, 0), 0u) << delay;
        // The leading space and the trailing "ms" pin the whole number, so a delay of 0 cannot
        // match the end of 300.
        EXPECT_NE(Text().find(" " + std::to_string(delay) + "ms\n"), std::string::npos) << Text();
    }
    framework::SceneContext::ServerTime = 10000;
    view->RefreshLabel();
    EXPECT_EQ(view->clockOffset, 0) << "a server time below 10001 is not known";
    // Ten million ticks make a second. The offset is local time minus server time, so a server an
    // hour behind gives +3600; the tolerance of 2 covers a second turning over during the test.
    const int64_t now = HeartbeatMonitor::NowTicks() / 10'000'000;
    framework::SceneContext::ServerTime = int32_t(now - 3600);
    view->RefreshLabel();
    EXPECT_NEAR(double(view->clockOffset), 3600.0, 2.0);
    // Computed afresh, this server time would give an offset near 0; staying at 3600 shows that
    // the first known offset is kept.
    framework::SceneContext::ServerTime = int32_t(now);
    view->RefreshLabel();
    EXPECT_NEAR(double(view->clockOffset), 3600.0, 2.0) << "fixed once known";
}

// The readout's 150 x 50 label prints the delay on one line and the clock,
// whole, on the next: a wrap inside the clock would leave its last digit
// alone on a line.
TEST_F(Module82Heartbeat, TheClockStandsWholeOnTheSecondLine) {
    // Two, three and four digits, since a longer delay widens the first line.
    for (int32_t delay : {20, 600, 1030}) {
        view->delayMs = delay;
        view->RefreshLabel();
        // The processed text includes the breaks that wrapping inserts, which GetText would not
        // show.
        const std::u16string printed = view->label->GetProcessedText();
        const std::size_t lineBreak = printed.find(u'\n');
        ASSERT_NE(lineBreak, std::u16string::npos) << Text();
        EXPECT_EQ(printed.find(u'\n', lineBreak + 1), std::u16string::npos) << "more than two lines: " << Text();
        const std::u16string clock = printed.substr(lineBreak + 1);
        // Eight characters as in 12:34:56, with colons at indexes 2 and 5, where i % 3 is 2.
        ASSERT_EQ(clock.size(), 8u) << Text();
        for (std::size_t i = 0; i < clock.size(); ++i)
            EXPECT_TRUE(i % 3 == 2 ? clock[i] == u':' : (clock[i] >= u'0' && clock[i] <= u'9')) << Text();
    }
}

TEST_F(Module82Heartbeat, HidingMovesItOffItsHome) {
    view->SetVisible(false);
    // Hidden is the home plus 300 on each axis.
    EXPECT_EQ(object->transform()->localPosition(), engine::Vector3(310, 320, 300));
    view->SetVisible(true);
    EXPECT_EQ(object->transform()->localPosition(), engine::Vector3(10, 20, 0));
}

}  // namespace

TEST_F(Module82Heartbeat, TheMainScreensSlideMovesTheReadoutFromItsHomeUnlessItHasNone) {
    // A home of all zeros counts as not set, so SetShown must leave the position alone.
    view->homeX = view->homeY = view->homeZ = 0;
    view->transform()->SetLocalPosition(engine::Vector3(7, 7, 0));
    view->SetShown(false);
    EXPECT_EQ(view->transform()->localPosition(), engine::Vector3(7, 7, 0)) << "no home yet";
    view->homeX = 10;
    view->homeY = 20;
    view->SetShown(false);
    // SetShown hides towards the other side from SetVisible: home minus 300 on each axis. It
    // counts from the home, 10 - 300 = -290, not from the current 7.
    EXPECT_EQ(view->transform()->localPosition(), engine::Vector3(-290, -280, -300));
    view->SetShown(true);
    EXPECT_EQ(view->transform()->localPosition(), engine::Vector3(10, 20, 0));
}
