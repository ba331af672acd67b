// Notices: shown at once or queued while others are visible, rising,
// fading in and out over their thirty steps, cleared with their listeners.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "ui/RegisterTypes.h"
#include "ui/Services.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/UIRoots.h"
#include "uikit/panel/UIRenderPanel.h"

using ui::NoticeManager;

namespace {

class Notices : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::GameObjectUtil::ResetCache();
        framework::EventChannels::ClearAll();
        NoticeManager::Clear();
        anchor = engine::GameObject::Create("TopLeft");
        ui::HudScreenAnchors::TopLeftAnchor = anchor;
    }
    void TearDown() override {
        NoticeManager::Clear();
        ui::HudScreenAnchors::Reset();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        ui::GameObjectUtil::ResetCache();
        engine::test::Shutdown();
    }
    static void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) framework::EventChannels::TickAll();
    }
    static std::shared_ptr<framework::EventChannel> Main() {
        return framework::EventChannels::Get(framework::kMainChannelName);
    }
    engine::Handle<engine::GameObject> anchor;
};

// The notices start 555 and rest 505 below the HUD's top-left anchor, in
// layout units whatever the screen's pixel height; without the anchor the
// screen's half height stands in.
TEST_F(Notices, TheRowsAreMeasuredFromTheTopLeftAnchor) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::Screen::SetResolution(1920, 1080, false);
    anchor->transform()->SetLocalPosition(engine::Vector3(-568, 320.7f, 0));
    NoticeManager::Clear();
    EXPECT_EQ(NoticeManager::Instance().startY, -235);
    EXPECT_EQ(NoticeManager::Instance().baseY, -185);
    ui::HudScreenAnchors::Reset();
    NoticeManager::Clear();
    EXPECT_EQ(NoticeManager::Instance().startY, 540 - 555);
    EXPECT_EQ(NoticeManager::Instance().baseY, 540 - 505);
    engine::Screen::SetResolution(width, height, false);
}

// A notice sits under the notice root; without one under the main screen's
// layer parent; in a scene with neither, under the UI root.
TEST_F(Notices, ANoticeSitsUnderTheNoticeRootElseTheLayerParent) {
    engine::Transform* uiRoot = ui::UIRoots::UIRoot()->transform();
    auto parentOfNew = [] {
        NoticeManager::Clear();
        ui::GameObjectUtil::ResetCache();
        NoticeManager::Instance().Show("一条");
        return NoticeManager::Instance().active.at(0)->transform()->parent();
    };
    EXPECT_EQ(parentOfNew(), uiRoot);
    auto layer = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[6]);
    EXPECT_EQ(parentOfNew(), layer->transform());
    auto root = engine::GameObject::Create(ui::GameObjectUtil::kNoticeRootName);
    EXPECT_EQ(parentOfNew(), root->transform());
}

TEST_F(Notices, FiveInOneFrameComeTenTicksApart) {
    NoticeManager& m = NoticeManager::Instance();
    m.Show("");
    EXPECT_TRUE(m.active.empty());
    for (int i = 0; i < 5; ++i) m.Show("第" + std::to_string(i + 1) + "条");
    EXPECT_EQ(m.active.size(), 1u);
    EXPECT_EQ(m.queue.size(), 4u);
    EXPECT_EQ(m.remaining[m.active[0].get()], 30.0f);
    std::vector<int> shownAt;
    std::size_t shown = 1;
    for (int tick = 1; tick <= 50; ++tick) {
        Tick();
        if (m.queue.size() + shown < 5) {
            ++shown;
            shownAt.push_back(tick);
        }
    }
    // The channel counts an interval from the first tick that sees the
    // listener: 10 ticks after that tick, then every 10.
    EXPECT_EQ(shownAt, (std::vector<int>{11, 21, 31, 41}));
    EXPECT_TRUE(m.queue.empty());
}

TEST_F(Notices, LifetimeFadeAndCleanup) {
    NoticeManager& m = NoticeManager::Instance();
    m.Show("one");
    uikit::UIRenderPanel* p = m.active[0].get();
    engine::Handle<engine::GameObject> object(p->gameObject());
    EXPECT_EQ(p->GetAlpha(), 0.0f);
    EXPECT_EQ(p->gameObject()->name(), NoticeManager::kNoticePanelName);
    // Steps run every second tick from the third: after 21 steps 9 are left.
    Tick(43);
    EXPECT_EQ(m.remaining[p], 9.0f);
    EXPECT_NEAR(p->GetAlpha(), 0.9f, 1e-5);
    Tick(16);
    EXPECT_EQ(m.remaining[p], 1.0f);
    EXPECT_NEAR(p->GetAlpha(), 0.1f, 1e-5);
    Tick(2);
    EXPECT_TRUE(m.active.empty());
    EXPECT_FALSE(m.ticking);
    engine::test::Step();
    EXPECT_FALSE(object);
    Tick();
    EXPECT_TRUE(Main()->Entries().empty());
}

TEST_F(Notices, AFourthFadesFastWhileThreeStay) {
    NoticeManager& m = NoticeManager::Instance();
    for (int i = 0; i < 4; ++i) m.Display("n" + std::to_string(i));
    engine::Handle<engine::GameObject> oldest(m.active[3]->gameObject());
    Tick(3);  // one step: the oldest is at position 3
    EXPECT_EQ(m.active.size(), 3u);
    engine::test::Step();
    EXPECT_FALSE(oldest);
    for (auto& p : m.active) EXPECT_GT(p->GetAlpha(), 0.0f);
}

TEST_F(Notices, ClearLeavesNoListenerAndANewManager) {
    NoticeManager* first = &NoticeManager::Instance();
    first->Show("a");
    first->Show("b");
    first->Show("c");
    NoticeManager::Clear();
    Tick();
    EXPECT_TRUE(Main()->Entries().empty());
    NoticeManager& second = NoticeManager::Instance();
    EXPECT_TRUE(second.active.empty());
    EXPECT_TRUE(second.queue.empty());
    second.Show("d");
    EXPECT_EQ(second.active.size(), 1u);
}

TEST_F(Notices, ServiceShowsThroughTheManager) {
    ui::InstallServices();
    engine::Service<framework::INoticeService>::Get()->Show("from below");
    EXPECT_EQ(NoticeManager::Instance().active.size(), 1u);
}

}  // namespace
