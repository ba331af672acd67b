// The shared confirm dialog: its countdown, its callbacks, its layout
// options (which last for one request) and the framework's service.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Services.h"
#include "ui/Services.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using ui::ConfirmDialog;
using ui::DialogCallback;

namespace {

// Both helpers work on the one dialog that Instance() hands out, and the layout options are static
// fields of ConfirmDialog. A test therefore sets its options first and calls ShowDialog after. A
// test that shows several dialogs closes one and runs a frame before it asks for the next.
class ConfirmDialogs : public ui::test::PopupTest {
protected:
    // A callback that counts its calls in the slot.
    static DialogCallback Counting(int& slot) {
        // The lambda keeps a reference to the slot, so the counter has to live as long as the
        // dialog may still call back. The looping tests declare it inside the loop body and close
        // the dialog before the body ends.
        DialogCallback c;
        c += engine::Callback<void()>([&slot] { ++slot; });
        return c;
    }
    // Left at their defaults, both callbacks are empty, which is the case that starts the
    // countdown and hides the first button.
    ConfirmDialog* ShowDialog(DialogCallback first = {}, DialogCallback second = {}, int32_t queue = 0,
                              int32_t height = 250) {
        // The instance is fetched anew on each call, because a closed dialog is destroyed and a
        // pointer kept from an earlier request would dangle.
        ConfirmDialog* d = ConfirmDialog::Instance();
        d->Show("背包已满", std::move(first), "", std::move(second), queue, false, 24, 400, height);
        Frame(2);  // the window's start, then its buttons'
        return d;
    }
};

TEST_F(ConfirmDialogs, WithoutACallbackItClosesItselfNineSecondsLaterAndRestoresTheDefaults) {
    // Both values differ from the defaults checked at the end, 106 and true, so the reset on
    // closing can be seen.
    ConfirmDialog::messageHeight = 50;
    ConfirmDialog::showCornerButton = false;
    // A handle rather than a raw pointer, since the test goes on to ask whether the dialog still
    // exists after its destruction.
    engine::Handle<ConfirmDialog> d(ShowDialog());
    EXPECT_TRUE(ConfirmDialog::isShowing);
    EXPECT_FALSE(d->firstButton->gameObject()->activeSelf()) << "no first callback, no first button";
    EXPECT_FALSE(d->secondButton->gameObject()->activeSelf());
    EXPECT_EQ(ConfirmDialog::messageLabel->GetText(), "背包已满");
    EXPECT_EQ(ConfirmDialog::messageLabel->GetHeight(), 50);

    // The two waits bracket the limit of nine seconds: 8.8 falls short of it, and 8.8 + 0.4 = 9.2
    // is past it.
    Seconds(8.8);
    EXPECT_TRUE(d->isOpen) << "still counting";
    Seconds(0.4);
    EXPECT_FALSE(ConfirmDialog::isShowing);
    EXPECT_EQ(ConfirmDialog::messageHeight, 106);
    EXPECT_TRUE(ConfirmDialog::showCornerButton);
    EXPECT_TRUE(ConfirmDialog::message.empty());
    // The static state is already back at its defaults here, but the object itself goes only with
    // the next frame.
    Frame();
    EXPECT_FALSE(d) << "the closed dialog is destroyed";
    EXPECT_NE(ConfirmDialog::Instance(), nullptr) << "the next request makes a fresh one";
}

TEST_F(ConfirmDialogs, AConfirmActionKeepsItOpenUntilPressedAndRunsOnce) {
    int first = 0;
    ConfirmDialog* d = ShowDialog(Counting(first));
    EXPECT_TRUE(d->firstButton->gameObject()->activeSelf());
    // Twelve seconds is well past the nine after which a dialog without callbacks closes.
    Seconds(12);
    EXPECT_TRUE(d->isOpen) << "no countdown with a confirm action";
    Press(d->firstButton->gameObject());
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(ConfirmDialog::isShowing);
    EXPECT_FALSE(d->isOpen);
    d->Close();  // a second close does nothing
    EXPECT_EQ(first, 1);
}

TEST_F(ConfirmDialogs, TheButtonsAndClosesRunTheirOwnCallbacks) {
    struct Case {
        const char* what;
        const char* secondCaption;  // empty: the default
        int how;                    // 0 first button, 1 second button, 2 another caller's close
        int first, second;
    };
    // The two rows with how = 2 differ only in the caption. With the default one a close counts as
    // the second answer (0, 1), with a custom one it runs neither callback (0, 0).
    const Case cases[] = {
        {"confirming runs the confirm action only", "", 0, 1, 0},
        {"the second button runs its callback once", "", 1, 0, 1},
        {"another close answers with the default caption", "", 2, 0, 1},
        {"another close leaves a custom caption's callback", "稍后", 2, 0, 0},
        {"confirming with a custom caption", "稍后", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int first = 0, second = 0;
        // Closing resets this option, so it has to be set again on each pass, before the dialog is
        // shown.
        ConfirmDialog::showSecondButton = true;
        if (*c.secondCaption) ConfirmDialog::secondCaption = c.secondCaption;
        ConfirmDialog* d = ShowDialog(Counting(first), Counting(second));
        ASSERT_TRUE(d->secondButton->gameObject()->activeSelf());
        if (c.how == 0) Press(d->firstButton->gameObject());
        if (c.how == 1) Press(d->secondButton->gameObject());
        if (c.how == 2) d->Close();
        // The dialog is already closed at this point, whichever way the case took. After a confirm
        // this close must not add the second answer, and after the second button it must not count
        // a second time.
        d->Close();
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_FALSE(ConfirmDialog::showSecondButton) << "the option lasted for one request";
        // The frame lets the closed dialog be destroyed, so that the next pass starts with a fresh
        // one.
        Frame();
    }
}

TEST_F(ConfirmDialogs, TheTwoButtonLayoutAndTheMessagePlace) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "first left" : "first right");
        int first = 0;
        ConfirmDialog::showSecondButton = true;
        ConfirmDialog::firstButtonLeft = left;
        ConfirmDialog* d = ShowDialog(Counting(first), {}, 0, 200);
        // With the helper's width of 400 the two buttons are expected at a quarter and three
        // quarters, 100 and 300, and firstButtonLeft only swaps them.
        const float firstX = d->firstButton->transform()->localPosition().x;
        const float secondX = d->secondButton->transform()->localPosition().x;
        EXPECT_FLOAT_EQ(firstX, left ? 100 : 300);
        EXPECT_FLOAT_EQ(secondX, left ? 300 : 100);
        EXPECT_FLOAT_EQ(ConfirmDialog::messageLabel->transform()->localPosition().y, -55) << "height 200";
        d->Close();
        Frame();
    }
    // No option is set here, so this also relies on the loop's last close having put the
    // one-button layout back. There is no first callback either, so the button is inactive, yet
    // its position is still laid out.
    ConfirmDialog* d = ShowDialog({}, {}, 0, 250);
    // The message moves down as the dialog grows: -55 at height 200, -70 at height 250.
    EXPECT_FLOAT_EQ(ConfirmDialog::messageLabel->transform()->localPosition().y, -70);
    EXPECT_FLOAT_EQ(d->firstButton->transform()->localPosition().x, 200) << "one button in the middle";
}

TEST_F(ConfirmDialogs, OnlyTheDefaultQueueSetsTheHolderPanelsRenderQueue) {
    // 3400 and 3600 lie on either side of 3460, which shows that the zero picks the fixed start
    // and not a comparison with that number.
    for (int32_t queue : {0, 3400, 3600}) {
        SCOPED_TRACE(queue);
        int first = 0;
        ConfirmDialog* d = ShowDialog(Counting(first), {}, queue);
        // The panel belongs to the dialog's parent object, not to the dialog itself.
        auto* panel = d->GetParentTransform()->gameObject()->GetComponent<uikit::UIRenderPanel>().get();
        ASSERT_NE(panel, nullptr);
        if (queue == 0) {
            EXPECT_EQ(panel->renderQueueAssignment, uikit::RenderQueueAssignment::FromStart);
            EXPECT_EQ(panel->startingRenderQueue, 3460);
        } else {
            EXPECT_EQ(panel->renderQueueAssignment, uikit::RenderQueueAssignment::Sequential);
        }
        d->Close();
        Frame();
    }
}

TEST_F(ConfirmDialogs, TheGuideStepOfTheDialogPointsAtTheFirstButtonAndEnds) {
    ui::test::FakeGameServices game;
    // The key has to be in place before the dialog is shown, because both guide calls are recorded
    // while ShowDialog runs its frames.
    game.guideKey = ui::popup::kGuideKey;
    int first = 0;
    ShowDialog(Counting(first));
    ASSERT_EQ(game.guideCalls.size(), 2u);
    EXPECT_EQ(game.guideCalls[0], std::string("start ") + ui::UIFactory::kWidgetName + " 1");
    EXPECT_EQ(game.guideCalls[1], "end");
}

TEST_F(ConfirmDialogs, TheFrameworksConfirmDialogServiceShowsIt) {
    // This connects the framework's service call to the dialog and so comes before the request.
    ui::InstallServices();
    int confirmed = 0;
    framework::ConfirmDialogRequest r;
    r.firstButtonText = "重连";
    r.secondButtonText = "退出";
    r.secondButton = true;
    r.message = "网络断开";
    r.first = framework::DialogCallback([&confirmed] { ++confirmed; });
    r.option = 24;
    r.width = 400;
    r.height = 250;
    framework::services::ShowConfirmDialog(r);
    // The request goes past ShowDialog, so the two frames for the window's and the buttons' start
    // are run here.
    Frame(2);
    ConfirmDialog* d = ConfirmDialog::Instance();
    ASSERT_TRUE(ConfirmDialog::isShowing);
    EXPECT_EQ(d->firstButton->GetText(), "重连");
    EXPECT_EQ(d->secondButton->GetText(), "退出");
    EXPECT_EQ(ConfirmDialog::messageLabel->GetText(), "网络断开");
    Press(d->firstButton->gameObject());
    EXPECT_EQ(confirmed, 1);
}

// Stands in for the item windows' tappable-word component, which the game
// registers under the popups' component name.
class WordLinks : public engine::MonoBehaviour {};

TEST_F(ConfirmDialogs, TheMessageAndThePositionedBodyCarryTheTappableWordComponent) {
    // A static local is initialised once per process, so the class is registered a single time
    // even when the test is repeated. It happens before either popup is built, as both look the
    // component up by name.
    static const bool registered = [] {
        engine::Class<WordLinks>(ui::popup::kWordLinkComponent).Base<engine::MonoBehaviour>();
        return true;
    }();
    ASSERT_TRUE(registered);
    ShowDialog();
    ASSERT_TRUE(ConfirmDialog::messageLabel);
    EXPECT_TRUE(ConfirmDialog::messageLabel->gameObject()->GetComponent(ui::popup::kWordLinkComponent));
    ui::PositionedPopup* p = ui::PositionedPopup::Instance();
    p->Show("规则说明", "", 350, 230, 20, 0, 0, true);
    Frame(2);
    ASSERT_TRUE(p->bodyLabel);
    EXPECT_TRUE(p->bodyLabel->gameObject()->GetComponent(ui::popup::kWordLinkComponent));
}

}  // namespace
