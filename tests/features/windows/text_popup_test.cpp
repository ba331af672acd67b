// The text popup: one instance for every caller, its box sized to the text,
// a countdown after the text that stops at zero, a tap that closes it, and
// the Module65 panel hidden while it shows.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/InputEvents.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/windows/TextPopup.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using features::TextPopup;

namespace {

// Drives the one shared TextPopup through its life: the static Show stores a text and an end time
// and returns the popup, the member Show opens it, and the frames that follow build its label and
// box. Hud records each visibility call, so a test can read whether the panel was last hidden or
// shown. The popup instance, channels, camera and window state are static, so the fixture resets
// them around each test.
struct Hud : features::IModule65Hud {
    std::vector<bool> calls;
    void SetVisible(bool v) override { calls.push_back(v); }
};

class TextPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        features::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        framework::EventChannels::ClearAll();
        // The screen's presses come through the UI root's event camera.
        uikit::UICamera::ResetStatics();
        uikit::InstallInputServices();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        // The handle is static, so a popup left from an earlier test could otherwise be handed out
        // here.
        TextPopup::instance = {};
    }
    void TearDown() override {
        TextPopup::instance = {};
        framework::SecondTicker::Reset();
        framework::EventChannels::ClearAll();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        uikit::UICamera::ResetStatics();
        engine::test::Shutdown();
    }
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::test::Step();
    }
    // Only queues the event; the caller has to run a frame afterwards for it to be handled.
    static void Mouse(engine::InputEvent::Type type, engine::Vector2 at) {
        engine::InputEvent e;
        e.type = type;
        e.position = at;
        engine::InputEvents::Push(e);
    }
    // Joins n copies with a line break between them and none after the last; n = 0 gives an empty
    // text.
    static std::string Lines(const std::string& line, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += (i ? "\n" : "") + line;
        return text;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    Hud hud_;
    // Declared after hud_, so it is built on a live object and released before that object goes.
    engine::ScopedService<features::IModule65Hud> slot_{&hud_};
};

}  // namespace

TEST_F(TextPopupTest, OnePopupShowsTheTextAndATapClosesIt) {
    // An end time of -1 means no countdown: the label later holds the bare text with no clock
    // behind it.
    TextPopup* popup = TextPopup::Show("第一行\n第二行", -1);
    ASSERT_NE(popup, nullptr);
    popup->Show();
    Frame(2);
    EXPECT_EQ(TextPopup::Show("别的文字", -1), popup) << "one instance for every caller";
    popup->Show();
    Frame();
    ASSERT_TRUE(popup->label);
    EXPECT_EQ(popup->label->GetText(), "别的文字");
    EXPECT_EQ(popup->GetWidth(), TextPopup::kWidth);
    EXPECT_GT(popup->GetHeight(), 50) << "the box follows the text's height";
    EXPECT_TRUE(popup->isOpen);
    // Calling back() on an empty vector is undefined, so the test stops here if no call was
    // recorded.
    ASSERT_FALSE(hud_.calls.empty());
    EXPECT_FALSE(hud_.calls.back()) << "the panel hides while the popup shows";

    // Calls the press handler directly, without the event camera. The close happens inside the
    // call, as no frame runs before the checks.
    uikit::UIEventRelay::Get(popup->contentRoot.get())->onPress(popup->contentRoot.get(), true);
    EXPECT_FALSE(popup->isOpen);
    EXPECT_TRUE(hud_.calls.back()) << "and shows again when it closes";
    popup->Close();  // closed already: nothing
    EXPECT_TRUE(hud_.calls.back());
}

TEST_F(TextPopupTest, TheCountdownFollowsTheServerSecondsAndStopsAtZero) {
    // End time 1002 less server time 1000 leaves 2 seconds, shown as 00:00:02.
    framework::SceneContext::ServerTime = 1000;
    TextPopup* popup = TextPopup::Show("剩余：", 1002);
    popup->Show();
    Frame(2);
    ASSERT_TRUE(popup->label);
    EXPECT_EQ(popup->label->GetText(), "剩余：00:00:02");
    // These times leave 1, 0 and -3 seconds; the last must still count as 0. Tick is called by
    // hand, so the test doesn't wait for real seconds.
    for (int32_t now : {1001, 1002, 1005}) {
        framework::SceneContext::ServerTime = now;
        popup->Tick();
    }
    EXPECT_EQ(popup->remaining, 0);
    EXPECT_EQ(popup->label->GetText(), "剩余：00:00:00");
    EXPECT_TRUE(popup->isOpen) << "reaching zero does not close it";
}

TEST_F(TextPopupTest, ADestroyedPopupIsMadeAgainOnTheNextShow) {
    TextPopup* first = TextPopup::Show("一", -1);
    ASSERT_NE(first, nullptr);
    // The frame after Destroy lets the destruction finish. From then on the raw pointer first must
    // not be used, while the static handle reads as empty.
    engine::Object::Destroy(first->gameObject());
    Frame();
    EXPECT_FALSE(TextPopup::instance);
    TextPopup* second = TextPopup::Show("二", -1);
    ASSERT_NE(second, nullptr);
    // Read before the popup is opened: the static Show alone has already stored the text and end
    // time.
    EXPECT_EQ(second->text, "二");
    EXPECT_EQ(second->endTime, -1);
}

TEST_F(TextPopupTest, ItStandsOverTheWindowsAndAPressAnywhereClosesItEachTime) {
    TextPopup* popup = TextPopup::Show("说明", -1);
    popup->Show();
    Frame(2);
    EXPECT_EQ(popup->GetPanelDepth(), 3410);
    engine::Transform* holder = popup->GetParentTransform();
    ASSERT_NE(holder, nullptr);
    auto holderBox = holder->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(holderBox);
    EXPECT_FALSE(holderBox->enabled()) << "the popup's own blocker takes the taps";
    // The second round opens the popup again after a close, to show that it still reacts to a
    // press and not just the first time.
    for (int round = 0; round < 2; ++round) {
        if (round) {
            TextPopup::Show("说明", -1)->Show();
            Frame(2);
        }
        // A handle and not a raw pointer, because the close may destroy the popup; the check at
        // the end of the round accepts a destroyed popup as well as a closed one.
        engine::Handle<TextPopup> shown = TextPopup::instance;
        ASSERT_TRUE(shown && shown->isOpen) << round;
        // The move puts the pointer in the corner before the button goes down. Press and release
        // are handled in separate frames.
        Mouse(engine::InputEvent::Type::MouseMove, engine::Vector2(4, 4));
        Mouse(engine::InputEvent::Type::MouseDown, engine::Vector2(4, 4));
        Frame(2);
        Mouse(engine::InputEvent::Type::MouseUp, engine::Vector2(4, 4));
        Frame();
        EXPECT_TRUE(!shown || !shown->isOpen) << "a press in the screen's corner closes it, round " << round;
    }
}

TEST_F(TextPopupTest, ATallTextScrollsAndTheReusedPopupShowsOnlyTheCurrentText) {
    const std::string tall = Lines("很长的说明文字", 30);
    TextPopup* popup = TextPopup::Show(tall, -1);
    popup->Show();
    Frame(3);
    ASSERT_TRUE(popup->label && popup->scrollView && popup->scrollView->clipPanel);
    EXPECT_FALSE(popup->label->gameObject()->activeSelf());
    ASSERT_TRUE(popup->longLabel) << "the scroll view, once built, holds the text";
    EXPECT_EQ(popup->longLabel->GetText(), tall);
    EXPECT_EQ(popup->longLabel->transform()->parent(), popup->scrollView->clipPanel->transform());
    EXPECT_GT(popup->GetHeight(), 560 + 50) << "the window still follows the text's height";
    // The drawn box stops at 570 while the popup's own height goes on past 610. With the short
    // text below, the two heights are equal again.
    EXPECT_EQ(popup->panelSprite->GetHeight(), 570);
    EXPECT_EQ(popup->panelSprite->transform()->localPosition().y, -125);

    // Same popup, so the pointer from the first Show stays valid. The two labels take turns: the
    // plain one for a short text, the one in the scroll view for a tall one.
    TextPopup::Show("短", -1)->Show();
    Frame();
    EXPECT_TRUE(popup->label->gameObject()->activeSelf());
    EXPECT_FALSE(popup->longLabel->gameObject()->activeSelf()) << "the last tall text is gone";
    EXPECT_EQ(popup->panelSprite->GetHeight(), popup->GetHeight());

    // A second tall text goes into the scroll label that already exists, which would show the old
    // words if only its visibility were switched.
    const std::string other = Lines("另一段说明", 30);
    TextPopup::Show(other, -1)->Show();
    Frame();
    EXPECT_TRUE(popup->longLabel->gameObject()->activeSelf());
    EXPECT_EQ(popup->longLabel->GetText(), other) << "the new tall text, not the first one";
}
