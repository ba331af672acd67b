// The action progress bar on the shared channel's fixed ticks: its width
// and sprite type, completion, restart, early end and the automatic play's
// tick on the map that restarts it.
#include <gtest/gtest.h>

#include "../SceneTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "scene/services/ActionProgressBar.h"
#include "ui/RegisterTypes.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "uikit/UIAtlasSprite.h"

using scene::ActionProgressBar;

namespace {

// Runs the bar on hand-driven ticks and checks three things: the fill widget, the callback
// counters and the string in which the host notes its calls in order. Start sets up the widget and
// a step total, the channel's ticks widen the fill, and the last step or a call to End finishes
// the bar. A full bar makes the host note "basic idle ", an early end "idle cancel ". On one map
// the end also touches the periodic action service, which is why the fixture resets that service
// and uses another map by default.
struct Host : scene::IActionBarHost {
    void EnsureBasicAttack() override { calls += "basic "; }
    void ResetPlayerAnimation() override { calls += "idle "; }
    void SendActionCancel() override { calls += "cancel "; }
    std::string calls;
};

class ActionBars : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::EventChannels::ClearAll();
        saved_ = framework::DataManager::Instance().LocalPlayer;
        framework::DataManager::Instance().LocalPlayer = own_;
        // Not kAutoPlayMap, so ending a bar here leaves the periodic action service alone.
        own_->MapId = 20010;
        // Installed before the End below, since ending a running bar calls the host.
        engine::Service<scene::IActionBarHost>::Install(&host);
        entity.root = engine::GameObject::Create("Monster").get();
        bar().End(false, false);
        ui::PeriodicActionService::ResetForTests();
        // Cleared last, so that whatever the clean-up above made the host note does not count for
        // the test.
        host.calls.clear();
    }
    void TearDown() override {
        // Ended while the host is still installed, as the end of a running bar reports to it.
        bar().End(false, false);
        ui::PeriodicActionService::ResetForTests();
        engine::Service<scene::IActionBarHost>::Uninstall(&host);
        framework::DataManager::Instance().LocalPlayer = saved_;
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    static ActionProgressBar& bar() { return ActionProgressBar::Instance(); }
    // Ticks of the shared channel, each a frame; the bar's listener fires
    // from the tick after the one that first sees it.
    static void Ticks(int n) { scene::test::StepWithChannels(n); }
    // The counter is held by reference and must outlive the callback. TearDown ends a bar left
    // running with false, which drops the callback instead of running it on a counter that is
    // gone.
    static scene::ActionBarCallback Counting(int& slot) {
        return scene::ActionBarCallback([&slot] { ++slot; });
    }
    Host host;
    scene::ActionBarTarget entity;
    std::shared_ptr<framework::LocalPlayerData> own_ = std::make_shared<framework::LocalPlayerData>();

private:
    std::shared_ptr<framework::LocalPlayerData> saved_;
};

TEST_F(ActionBars, ThreeSecondsFillInSixtyStepsThenTheCallbackRunsOnce) {
    int done = 0;
    bar().Start(entity, 3, Counting(done), "", false);
    ASSERT_TRUE(bar().IsRunning());
    ASSERT_TRUE(bar().bar);
    // 20 steps a second: 3 seconds make 60, and the one-second bars below take 20.
    EXPECT_EQ(bar().total, 60);
    // Kept as a handle of its own, so that the test can still ask about the widget after the bar
    // has let go of it.
    engine::Handle<uikit::UIAtlasSprite> fill = bar().bar;
    EXPECT_EQ(fill->GetWidth(), 2) << "width 1, at the kit's smallest width";
    // The extra tick is the one that first sees the listener. Both widths fit a full width of 126
    // with the fraction cut off: 126 * 18 / 60 = 37.8 gives 37, and 126 * 30 / 60 gives 63.
    Ticks(1 + 18);  // 18 steps: 37 wide
    EXPECT_EQ(fill->GetWidth(), 37);
    EXPECT_EQ(fill->GetSpriteType(), 0) << "narrower than 38: simple";
    Ticks(12);  // 30 steps
    EXPECT_EQ(fill->GetWidth(), 63);
    EXPECT_EQ(fill->GetSpriteType(), 1) << "sliced";
    // Step 59, one short of the total: nothing may have finished yet.
    Ticks(29);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(bar().IsRunning());
    Ticks(1);  // step 60
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(bar().IsRunning());
    EXPECT_EQ(host.calls, "basic idle ");
    Ticks(5);
    EXPECT_EQ(done, 1) << "once";
    EXPECT_FALSE(fill) << "the bar is gone";
}

TEST_F(ActionBars, ARestartRunsOnlyTheNewCallbackAfterTheNewDuration) {
    int first = 0, second = 0;
    bar().Start(entity, 3, Counting(first), "", false);
    engine::Handle<uikit::UIAtlasSprite> fill = bar().bar;
    // Thirty steps, half of the first bar, so that a restart which kept the old progress would
    // show.
    Ticks(31);
    bar().Start(entity, 1, Counting(second), "", false);
    EXPECT_EQ(bar().bar.get(), fill.get()) << "the same widgets";
    EXPECT_EQ(fill->GetWidth(), 2) << "back to the start";
    // 19 and 1 make exactly the 20 steps of one second. No lead tick is added this time, unlike
    // after a first Start, so the restarted bar steps from the very next tick.
    Ticks(19);
    EXPECT_EQ(second, 0);
    Ticks(1);
    EXPECT_EQ(second, 1);
    // The replaced callback is dropped, not run at the restart or later.
    EXPECT_EQ(first, 0);
}

TEST_F(ActionBars, EndingEarlyCancelsWithoutTheCallback) {
    int done = 0;
    bar().Start(entity, 3, Counting(done), "", false);
    Ticks(10);
    bar().End(false, false);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(bar().IsRunning());
    // The early end has no "basic": that call belongs to a bar that ran full.
    EXPECT_EQ(host.calls, "idle cancel ");
    bar().End(false, false);
    EXPECT_EQ(host.calls, "idle cancel ") << "a second end does nothing";
    bar().Start(entity, 3, Counting(done), "", false);
    // No tick has passed since Start; the first argument alone decides that the callback runs, and
    // it runs within End.
    bar().End(true, false);
    EXPECT_EQ(done, 1) << "completed from outside: runs without being full";
}

TEST_F(ActionBars, ACallbackMayStartTheNextBar) {
    int second = 0;
    // The callback starts a bar while the old one is still finishing. If the old bar cleaned up
    // after the callback instead of before it, it would take the new bar down, and the assertions
    // after the first 21 ticks would fail.
    bar().Start(entity, 1, scene::ActionBarCallback([&] { bar().Start(entity, 1, Counting(second), "", false); }), "",
                false);
    // One lead tick and 20 steps finish the first bar; the second gets the same 21.
    Ticks(21);
    ASSERT_TRUE(bar().IsRunning()) << "the next action's bar runs";
    ASSERT_TRUE(bar().bar);
    Ticks(21);
    EXPECT_EQ(second, 1);
}

TEST_F(ActionBars, NoEntityOrNoAnchorStartsNothing) {
    // A default target has no root, and that alone stops the start. The null callback is not the
    // reason: the last start below also passes null and runs.
    bar().Start(scene::ActionBarTarget{}, 3, nullptr, "", false);
    EXPECT_FALSE(bar().IsRunning());
    // The last argument asks for a bar attached to the target's own anchor, which the fixture's
    // entity does not have.
    bar().Start(entity, 3, nullptr, "", true);
    EXPECT_FALSE(bar().IsRunning()) << "attached without an anchor";
    engine::Handle<engine::GameObject> anchor = engine::GameObject::Create("Anchor");
    entity.attachAnchor = anchor.get();
    bar().Start(entity, 3, nullptr, "", true);
    ASSERT_TRUE(bar().IsRunning());
    // The bar's widget hangs directly under the anchor, with no object between them.
    EXPECT_EQ(bar().bar->transform()->parent()->gameObject(), anchor.get());
}

TEST_F(ActionBars, OnTheAutoPlayMapTheEndHandsOverToOrEndsTheGathering) {
    own_->MapId = ActionProgressBar::kAutoPlayMap;
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    auto& service = ui::PeriodicActionService::Instance();
    // Same object, different methods: the channel must tell the two listeners apart by method for
    // the checks below to mean anything.
    const framework::ChannelListener tick(&service, &ui::PeriodicActionService::Tick);
    const framework::ChannelListener gather(&service, &ui::PeriodicActionService::ContinueGather);
    // Set to false first, so that the true expected below can only come from the end of the bar.
    service.gatherAllowed = false;
    bar().Start(entity, 3, nullptr, "", false);
    // With false as second argument the end hands over: it puts the gathering's listener on the
    // channel and allows gathering.
    bar().End(false, false);
    EXPECT_TRUE(channel->HasListener(gather));
    EXPECT_TRUE(ui::PeriodicActionService::gatherListenerOn);
    EXPECT_TRUE(service.gatherAllowed);
    // The gathering alone: the service itself is not switched on.
    EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning);
    EXPECT_FALSE(channel->HasListener(tick));
    // The service's own tick survives the end that takes the gathering away.
    channel->AddListener(5, 0, tick);
    bar().Start(entity, 3, nullptr, "", false);
    // With true the gathering is ended instead. The removal must name the one listener; dropping
    // everything the service has on the channel would take its tick along.
    bar().End(false, true);
    EXPECT_FALSE(channel->HasListener(gather));
    EXPECT_TRUE(channel->HasListener(tick));
    // Added by this test, so removed by it, before the map changes.
    channel->RemoveListener(tick);
    own_->MapId = 20010;
    bar().Start(entity, 3, nullptr, "", false);
    // The gathering's listener was just shown to be off, so finding it here would mean that this
    // end had put it back.
    bar().End(false, false);
    EXPECT_FALSE(channel->HasListener(gather)) << "other maps leave the service alone";
}

}  // namespace
