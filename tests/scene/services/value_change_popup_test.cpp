// The value change popup's roll-over and close on the shared channel, and
// the queue that shows one change at a time.
#include <gtest/gtest.h>

#include "../SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/services/ValueChangePopup.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"

using scene::PanelShowQueue;
using scene::ValueChangePopup;

namespace {

// Drives the popup that shows a change of a value, and the queue that lets one change through at a
// time. RequestShow displays the change at once if the queue is ready, otherwise the change waits;
// listeners on the shared channel then roll the popup over to the new value and later close it,
// and the close lets the next change in. Popup, queue and channels are static, so the fixture
// clears them around a test. Time passes by Ticks, with no waiting on a clock.
class ValueChanges : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::EventChannels::ClearAll();
        PanelShowQueue::ResetForTests();
    }
    void TearDown() override {
        // The popup is destroyed before its static handle is cleared, since the handle is how it
        // is reached.
        if (ValueChangePopup::current) engine::Object::DestroyImmediate(ValueChangePopup::current->gameObject());
        ValueChangePopup::current = {};
        ValueChangePopup::closedCallback = nullptr;
        PanelShowQueue::ResetForTests();
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    static void Ticks(int n) { scene::test::StepWithChannels(n); }
    static bool Visible() { return ValueChangePopup::current && ValueChangePopup::current->gameObject()->activeSelf(); }
};

TEST_F(ValueChanges, ALossShowsTheOldValueThenTheNewOne) {
    ValueChangePopup* popup = ValueChangePopup::GetOrCreate();
    EXPECT_EQ(ValueChangePopup::GetOrCreate(), popup) << "one popup";
    popup->RequestShow(120, -15);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(popup->changeNumber->prefix, ValueChangePopup::kLossPrefix);
    EXPECT_EQ(popup->sign->GetSpriteName(), ValueChangePopup::kLossSprite);
    // 120 - 15 = 105 is already worked out at the request, before the roll-over shows it.
    EXPECT_EQ(popup->result, 105);
    // A listener fires its interval after the tick that first sees it.
    Ticks(ValueChangePopup::kApplyTicks);
    EXPECT_TRUE(popup->sign->gameObject()->activeSelf()) << "the change is still shown";
    Ticks(1);
    EXPECT_FALSE(popup->sign->gameObject()->activeSelf()) << "rolled over to 105";
    Ticks(ValueChangePopup::kCloseTicks);
    EXPECT_TRUE(Visible());
    Ticks(1);
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(popup->sign->gameObject()->activeSelf()) << "ready for the next change";
    EXPECT_TRUE(PanelShowQueue::Ready());
}

// The glow and the frame are the models of their bundles, made under the
// popup on its layer (the UI's camera draws no other); the glow shows with
// the rolled-over value until the popup closes.
TEST_F(ValueChanges, TheGlowAndFrameAreTheBundlesModels) {
    // Points the loader at the development bundles for the iPhone platform; the data path is
    // global and is emptied again at the end.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    ValueChangePopup* popup = ValueChangePopup::GetOrCreate();
    constexpr int kUiLayer = 5;
    popup->gameObject()->SetLayer(kUiLayer);
    // The channels and the resource loader are both ticked to bring the models in; 300 rounds is
    // the limit, after which the asserts below fail.
    for (int i = 0; i < 300 && !(popup->prefabObjects[0] && popup->prefabObjects[1]); ++i) {
        Ticks(1);
        framework::ResourceLoader::Instance().Tick();
    }
    ASSERT_TRUE(popup->prefabObjects[0]);
    ASSERT_TRUE(popup->prefabObjects[1]);
    for (const auto& made : popup->prefabObjects) {
        EXPECT_EQ(made->transform()->parent(), popup->transform());
        int parts = 0;
        // The true asks for inactive children as well: the glow is still hidden here, and its
        // parts must be on the layer too.
        for (const auto& t : made->GetComponentsInChildren<engine::Transform>(true)) {
            EXPECT_EQ(t->gameObject()->layer(), kUiLayer) << t->gameObject()->name();
            ++parts;
        }
        // Guards the layer loop against passing on a bare root.
        EXPECT_GT(parts, 1) << "the model's parts under its root";
    }
    EXPECT_EQ(popup->prefabObjects[0]->transform()->localPosition(), engine::Vector3(88, -18, -200));
    EXPECT_EQ(popup->prefabObjects[1]->transform()->localPosition(), engine::Vector3(-100, 15, 0));
    EXPECT_FALSE(popup->prefabObjects[0]->activeSelf());
    popup->RequestShow(10, 5);
    EXPECT_FALSE(popup->prefabObjects[0]->activeSelf()) << "not while the change is shown";
    Ticks(ValueChangePopup::kApplyTicks + 1);
    EXPECT_TRUE(popup->prefabObjects[0]->activeSelf()) << "with the rolled-over value";
    Ticks(ValueChangePopup::kCloseTicks + 1);
    EXPECT_FALSE(popup->prefabObjects[0]->activeSelf());
    engine::Application::SetPersistentDataPath("");
}

// The popup keeps its place above the main screen: the main screen's
// panels take new depths when a window over them closes, after the popup
// was made, and each change shows above every depth handed out before it.
TEST_F(ValueChanges, EachChangeShowsAboveTheDepthsHandedOutBeforeIt) {
    const int32_t saved = ui::WindowManager::depth;
    ui::WindowManager::depth = 15;
    ValueChangePopup* popup = ValueChangePopup::GetOrCreate();
    EXPECT_EQ(ValueChangePopup::panel->GetDepth(), 20);
    int32_t highest = 0;
    // Four more depths are handed out, so the 20 the panel got when made is no longer on top;
    // RequestShow has to give it a new one.
    for (int i = 0; i < 4; ++i) highest = ui::WindowManager::NextDepth();
    popup->RequestShow(300, 12);
    EXPECT_GT(ValueChangePopup::panel->GetDepth(), highest);
    ui::WindowManager::depth = saved;
}

TEST_F(ValueChanges, AZeroChangeUsesTheGainLook) {
    ValueChangePopup* popup = ValueChangePopup::GetOrCreate();
    popup->RequestShow(7, 0);
    EXPECT_EQ(popup->changeNumber->prefix, ValueChangePopup::kGainPrefix);
    EXPECT_EQ(popup->sign->GetSpriteName(), ValueChangePopup::kGainSprite);
}

TEST_F(ValueChanges, QueuedChangesShowOneAfterAnother) {
    ValueChangePopup* popup = ValueChangePopup::GetOrCreate();
    popup->RequestShow(100, 5);
    popup->RequestShow(105, 10);
    popup->RequestShow(115, -20);
    // The results chain: 100 + 5 = 105, 105 + 10 = 115, 115 - 20 = 95; a waiting change leaves
    // result alone until its turn.
    EXPECT_EQ(popup->result, 105) << "the first at once";
    EXPECT_EQ(PanelShowQueue::Waiting(), 2u);
    // A full turn is the roll-over and the close, both one tick longer than their interval because
    // the tick that first sees a listener merely starts its count.
    const int each = ValueChangePopup::kApplyTicks + 1 + ValueChangePopup::kCloseTicks + 1;
    Ticks(each);
    EXPECT_EQ(popup->result, 115) << "the second after the first close";
    Ticks(each);
    EXPECT_EQ(popup->result, 95);
    // Nothing waits any more, but the third change is still on screen, so the queue is not ready
    // until it closes.
    EXPECT_FALSE(PanelShowQueue::Ready());
    Ticks(each);
    EXPECT_TRUE(PanelShowQueue::Ready()) << "the third close";
    EXPECT_FALSE(Visible());
    popup->RequestShow(1, 1);
    EXPECT_TRUE(Visible()) << "ready again: shown at once";
}

TEST_F(ValueChanges, ACloseWithNothingWaitingLeavesTheQueueReady) {
    PanelShowQueue::Instance();
    // A close that no show came before must neither open a popup nor leave the queue blocked.
    PanelShowQueue::OnPanelClosed();
    EXPECT_TRUE(PanelShowQueue::Ready());
    EXPECT_FALSE(ValueChangePopup::current) << "nothing was shown";
}

}  // namespace
