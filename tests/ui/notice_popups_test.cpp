// The countdown notice window (counting down from 5, one confirm however it
// ends) and the number input popup (the typed number to the callback, bad
// text refused, the popup reused).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/CountdownNoticeWindow.h"
#include "ui/widgets/NumberInputPopup.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleGroup.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using ui::CountdownNoticeWindow;
using ui::NumberInputPopup;

namespace {

// Exercises two popups together with what they report to. The countdown notice sends its confirm
// through the facade, where a mediator counts it, and raises a scene flag through a service that
// the fixture installs. The number input popup keeps its callback in a static field, reads the
// typed text on confirm and either hands over a number and hides, or refuses and stays open. Both
// are reached through a static `Instance`, so windows, channels, texts and roots are reset before
// and after each test.
class Confirms : public framework::Mediator {
public:
    Confirms() : Mediator(std::string("test.notice.confirms")) {}
    // The facade passes on only the notifications named here, so the handler can count without
    // looking at the name.
    std::vector<std::string> ListNotificationInterests() override {
        return {CountdownNoticeWindow::kConfirmNotification};
    }
    void HandleNotification(framework::INotification&) override { ++count; }
    int count = 0;
};

// Keeps the last value the notice sets, so a test can read it as a plain field.
class NoticeFlag : public ui::ISceneNoticeState {
public:
    void SetNoticeShown(bool value) override { shown = value; }
    bool shown = false;
};

class NoticePopups : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        ui::ToggleGroup::ResetAll();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        ui::GameObjectUtil::ResetCache();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        // Each line is a number, an equals sign and its text. The notice puts the seconds left
        // behind the first text, as in "剩余5", and the second is on its button.
        framework::TextTable::Load("107419=剩余\n107420=确定");
        atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas);
        root = uikit::UITools::CreateUI(false);
        // Registered as the UI root so that new popups hang under it; the number input test checks
        // for this parent.
        ui::UIRoots::SetUIRoot(root->gameObject());
        confirms = std::make_shared<Confirms>();
        framework::Facade::InstanceBase().RegisterMediator(confirms);
    }
    void TearDown() override {
        // The facade is a shared instance that outlives the test, so a mediator left in it would
        // go on receiving confirms.
        framework::Facade::InstanceBase().RemoveMediator(confirms->MediatorName());
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::GameObjectUtil::ResetCache();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        ui::ToggleGroup::ResetAll();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    static void Frame(int n = 1) { ui::test::Frame(n); }
    NoticeFlag flag;
    // Must stay below `flag`: members are destroyed in reverse order, so the service is withdrawn
    // before the object it points to is gone.
    engine::ScopedService<ui::ISceneNoticeState> installed{&flag};
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIRenderPanel> root;
    std::shared_ptr<Confirms> confirms;
};

TEST_F(NoticePopups, TheNoticeCountsDownFromFiveAndConfirmsOnce) {
    CountdownNoticeWindow* w = CountdownNoticeWindow::Instance();
    EXPECT_EQ(CountdownNoticeWindow::Instance(), w);
    // The flag is set right away, while the label is there only after the next frame.
    w->Show();  // before the window has started
    EXPECT_TRUE(flag.shown);
    Frame();
    ASSERT_TRUE(w->messageLabel);
    EXPECT_EQ(w->messageLabel->GetText(), "剩余5");
    EXPECT_EQ(w->messageLabel->GetColor(), engine::Color(26.0f / 255.0f, 37.0f / 255.0f, 27.0f / 255.0f, 1.0f))
        << "the dark text on the light frame";
    EXPECT_EQ(w->messageLabel->GetEffectStyle(), uikit::UILabel::Effect::None);
    EXPECT_EQ(w->zOffset, -500);
    EXPECT_EQ(w->GetWidth(), 400);
    EXPECT_FALSE(w->closeButton->gameObject()->activeSelf()) << "no corner button";
    std::vector<std::string> shown;
    // At most 150 ticks, so a notice that never closes fails the test instead of hanging it.
    for (int tick = 0; tick < 5 * 30 && CountdownNoticeWindow::Exists(); ++tick) {
        framework::EventChannels::TickAll();
        // Asked again after the tick, since that tick may have closed the window and `w` must not
        // be followed then. A text is noted only when it differs from the last, so many ticks at
        // "剩余4" leave one entry.
        if (CountdownNoticeWindow::Exists() && (shown.empty() || shown.back() != w->messageLabel->GetText()))
            shown.push_back(w->messageLabel->GetText());
    }
    // There is no "剩余0": the step that would show it closes the window instead.
    EXPECT_EQ(shown, (std::vector<std::string>{"剩余5", "剩余4", "剩余3", "剩余2", "剩余1"}));
    EXPECT_FALSE(CountdownNoticeWindow::Exists()) << "the fifth step closes it";
    EXPECT_EQ(confirms->count, 1);
    // Going on after the close shows that nothing left over sends a second confirm.
    Frame(40);
    EXPECT_EQ(confirms->count, 1);
}

TEST_F(NoticePopups, APressDuringTheCountdownConfirmsOnceAndCloses) {
    CountdownNoticeWindow* w = CountdownNoticeWindow::Instance();
    w->Show();
    Frame(35);
    ASSERT_TRUE(w->confirmButton);
    EXPECT_EQ(w->confirmButton->transform()->localPosition(), engine::Vector3(200, -145, -10));
    EXPECT_EQ(w->confirmButton->GetText(), "确定");
    // True is the button going down, and that alone confirms; no release follows.
    w->confirmButton->OnPress(w->confirmButton->gameObject(), true);
    EXPECT_EQ(confirms->count, 1);
    EXPECT_FALSE(CountdownNoticeWindow::Exists());
    // Long enough after the press for a countdown left running to show up as a second confirm.
    Frame(200);
    EXPECT_EQ(confirms->count, 1);
}

// A number callback that keeps what it is given.
NumberInputPopup::NumberInputCallback Collecting(std::vector<int32_t>& got) {
    NumberInputPopup::NumberInputCallback c;
    // The vector is held by reference while the popup keeps the callback in a static field, so the
    // callback has to be cleared or replaced before the vector goes.
    c += engine::Callback<void(int32_t)>([&got](int32_t n) { got.push_back(n); });
    return c;
}

TEST_F(NoticePopups, TheNumberInputHandsOverTheTypedNumber) {
    std::vector<int32_t> got;
    NumberInputPopup::Show(Collecting(got));
    NumberInputPopup* p = NumberInputPopup::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->transform()->parent(), root->transform());
    Frame(2);
    ASSERT_TRUE(p->inputField);
    // The whole text must be a number that fits 32 bits: "12x" is not cut down to 12, and
    // 99999999999 lies above the largest value, 2147483647. A leading minus is accepted.
    struct Case {
        std::string text;
        bool accepted;
        int32_t value;
    } cases[] = {{"42", true, 42},  {"-7", true, -7},  {"", false, 0},
                 {"abc", false, 0}, {"12x", false, 0}, {"99999999999", false, 0}};
    for (const Case& c : cases) {
        // Shown again for each row, because an accepted number has hidden the popup, as 42 does
        // before the row with -7.
        NumberInputPopup::Show(Collecting(got));
        EXPECT_EQ(NumberInputPopup::Instance(), p) << "one popup, reused";
        p->inputField->SetInitialText("old");
        // Set on the label after the field was given "old", so a result of 42 shows that confirm
        // reads the label and not the earlier text.
        p->inputField->label->SetText(c.text);
        got.clear();
        p->OnConfirm(nullptr);
        // A refused text calls nothing and leaves both popup and frame open for another try.
        EXPECT_EQ(got, c.accepted ? std::vector<int32_t>{c.value} : std::vector<int32_t>{}) << c.text;
        EXPECT_EQ(p->gameObject()->activeSelf(), !c.accepted) << c.text;
        EXPECT_EQ(p->frameObject->activeSelf(), !c.accepted) << "the frame goes with the popup";
        if (c.accepted) {
            EXPECT_EQ(p->inputField->GetText(), "") << "shown again empty";
            EXPECT_EQ(p->inputField->text, "") << "a rebuild writes back no old text";
        }
    }
    // The callback is static and would still be the one from the last row. With none set, even
    // "abc", refused above, closes the popup.
    NumberInputPopup::callback.Clear();
    // Made active by hand, so that the close below is seen whatever the last row left behind.
    p->gameObject()->SetActive(true);
    p->inputField->label->SetText("abc");
    p->OnConfirm(nullptr);
    EXPECT_FALSE(p->gameObject()->activeSelf()) << "without a callback confirm only closes";
}

}  // namespace
