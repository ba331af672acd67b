// The performance monitor: its line and its taps.
#include "Module82HudFixture.h"
#include "features/module82/PerformanceMonitor.h"

TEST(Module82Rules, ThePerformanceLineShowsTheRateAndTheFrameTime) {
    EXPECT_EQ(PerformanceMonitor::Line(30, 33.333f), "FPS 30.0  33.3ms");
    EXPECT_EQ(PerformanceMonitor::ExpandedLine(30, 33.333f, 12.54, 16000), "FPS 30.0  33.3ms  12.5MB / 16000MB");
    // The device's figures: in use is the total less the free memory.
    EXPECT_EQ(PerformanceMonitor::DeviceLine(30, 33.333f, 3000, 1200), "FPS 30.0  33.3ms  1800MB / 3000MB");
}

TEST_F(Module82Hud, ThePerformanceMonitorStartsExpandedAndTwoTapsComeBack) {
    ui::GameObjectUtil::ResetCache();
    auto second = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    second->SetName(ui::GameObjectUtil::kFixedNames[5]);
    PerformanceMonitor* monitor = PerformanceMonitor::Instance();
    EXPECT_EQ(monitor->transform()->parent(), second->transform());
    EXPECT_EQ(monitor->transform()->localPosition(), engine::Vector3(-345, 322, 0));
    monitor->Show();
    engine::test::Step();
    ASSERT_TRUE(monitor->label);
    EXPECT_EQ(monitor->label->GetEffectDistance(), ui::TextStyle::EffectDistance);
    ASSERT_TRUE(monitor->toggle);
    EXPECT_EQ(monitor->toggle->GetWidth(), 75);
    EXPECT_EQ(monitor->toggle->transform()->localPosition(), engine::Vector3(214, -93, 0));
    // Expanded: the memory in use (this process holds some) and the device's.
    EXPECT_NE(monitor->label->GetText().find("MB / "), std::string::npos) << monitor->label->GetText();
    // Each tap asks for the diagnostic window; no window of that name is
    // registered here, so only the request is looked at.
    framework::Facade::InstanceBase().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    monitor->OnToggle(nullptr);
    EXPECT_EQ(monitor->label->GetText().find("MB"), std::string::npos) << monitor->label->GetText();
    monitor->OnToggle(nullptr);
    EXPECT_TRUE(monitor->expanded);
    EXPECT_NE(monitor->label->GetText().find("MB / "), std::string::npos);
    EXPECT_EQ(monitor->toggle->spriteName, features::names::kModule82PerfToggleSpriteB);
    engine::test::Step();
    EXPECT_EQ(monitor->toggle->GetBackground()->GetSpriteName(), features::names::kModule82PerfToggleSpriteB);
    ASSERT_EQ(opened.entries.size(), 2u);
    EXPECT_EQ(opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name())->windowName,
              PerformanceMonitor::kDetailWindow);
}
