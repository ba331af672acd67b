// The modal message box: its one- and two-button layouts, the default
// button texts, its buttons' callbacks (also one that puts up a new box) and
// the framework's service.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/GameServices.h"
#include "ui/Services.h"
#include "ui/popup/MessageBox.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using ui::MessageBox;

namespace {

// Puts up message boxes through the static calls of `MessageBox` and checks the one on screen.
// `ShowBox` shows a box and steps two frames, since its buttons are not there to press until then;
// `Counting` supplies callbacks that raise a local counter. A press runs the callback and closes
// the box within the same call, while the destruction of the closed box is looked for a frame
// later, through an engine handle. The current box and its tag are static state shared by the
// tests, so each test ends by closing whatever is still up.
class MessageBoxes : public ui::test::PopupTest {
protected:
    void TearDown() override {
        // The current box is reached through static calls and not owned by the fixture, so it is
        // closed while the base fixture still stands.
        MessageBox::Close();
        ui::test::PopupTest::TearDown();
    }
    static MessageBox* ShowBox(MessageBox::Delegate first, MessageBox::Delegate second, int32_t kind,
                               const std::string& firstText = "好的", const std::string& secondText = "不要") {
        // Each box from this helper carries the tag 7, which the layout test reads back as
        // `shownTag`.
        MessageBox::Show("背包已满", std::move(first), std::move(second), firstText, secondText, kind, 7);
        Frame(2);  // the box's start, then its buttons'
        return MessageBox::Current();
    }
    // The callback keeps a reference to the counter, so the counter must outlive any box that can
    // still be pressed.
    static MessageBox::Delegate Counting(int& slot) {
        return MessageBox::Delegate([&slot] { ++slot; });
    }
    static engine::Vector3 At(const engine::Handle<ui::SpriteButton>& b) { return b->transform()->localPosition(); }
};

TEST_F(MessageBoxes, OneOrTwoButtonsByKindAndSecondCallback) {
    struct Case {
        const char* what;
        bool second;
        int32_t kind;
        bool two;
    };
    // Kind 2 or a second callback is enough for the second button. Kind 0 with a callback gives
    // two buttons, while kind 1 without one still gives a single button.
    const Case cases[] = {
        {"kind 0 without a second callback", false, 0, false},
        {"kind 1 has no effect", false, 1, false},
        {"kind 2", false, 2, true},
        {"a second callback with kind 0", true, 0, true},
    };
    int unused = 0;
    // No box is closed between the rows: the next `Show` replaces the one before.
    for (const Case& c : cases) {
        MessageBox* box = ShowBox(Counting(unused), c.second ? Counting(unused) : nullptr, c.kind);
        ASSERT_NE(box, nullptr) << c.what;
        ASSERT_TRUE(box->firstButton) << c.what;
        EXPECT_EQ(static_cast<bool>(box->secondButton), c.two) << c.what;
        // A lone button sits in the middle at x 0; a pair is spread evenly to -70 and 70 at the
        // same height.
        EXPECT_EQ(At(box->firstButton), engine::Vector3(c.two ? -70.0f : 0.0f, -80, 0)) << c.what;
        if (c.two) EXPECT_EQ(At(box->secondButton), engine::Vector3(70, -80, 0)) << c.what;
        EXPECT_EQ(box->messageLabel->GetText(), "背包已满");
        EXPECT_EQ(MessageBox::shownTag, 7);
        EXPECT_TRUE(box->GetComponent<engine::BoxCollider>()) << "modal: touches behind are swallowed";
        EXPECT_EQ(box->GetComponent<uikit::UIRenderPanel>()->startingRenderQueue, 3510);
    }
}

TEST_F(MessageBoxes, TheMarkersShowTheDefaultButtonTexts) {
    // Kind 2 is needed here because neither callback is given, and without it there would be no
    // second button.
    MessageBox* box = ShowBox(nullptr, nullptr, 2, MessageBox::kFirstMarker, MessageBox::kSecondMarker);
    EXPECT_EQ(box->firstText, framework::BuiltinText::Get(MessageBox::kFirstDefaultKey));
    EXPECT_EQ(box->secondText, framework::BuiltinText::Get(MessageBox::kSecondDefaultKey));
    EXPECT_EQ(box->firstButton->label->GetText(), "确定");
    // Only the markers are swapped for built-in texts. An empty string is not taken as a request
    // for the default.
    box = ShowBox(nullptr, nullptr, 2, "", "留下");
    EXPECT_EQ(box->firstText, "") << "an empty text is shown as given";
    EXPECT_EQ(box->secondText, "留下");
}

TEST_F(MessageBoxes, AShowReplacesTheBoxOnScreen) {
    MessageBox::Close();  // nothing on screen: nothing happens
    EXPECT_FALSE(MessageBox::IsShowing());
    // A handle turns false once its object is destroyed, where a raw pointer would be left
    // dangling.
    engine::Handle<MessageBox> old(ShowBox(nullptr, nullptr, 0));
    MessageBox::Show("第二个", nullptr, nullptr, "好", "", 0, 3);
    EXPECT_TRUE(MessageBox::IsShowing());
    EXPECT_NE(MessageBox::Current(), old.get());
    // The swap of the current box shows at once; the end of the old one is checked after a frame
    // has run.
    Frame();
    EXPECT_FALSE(old) << "the old box is destroyed";
    EXPECT_EQ(MessageBox::shownTag, 3);
}

TEST_F(MessageBoxes, EachButtonRunsItsOwnCallbackAndCloses) {
    struct Case {
        const char* what;
        bool pressSecond;
        bool withCallbacks;
        int first, second;
    };
    const Case cases[] = {
        {"first button", false, true, 1, 0},
        {"second button", true, true, 0, 1},
        {"no callback just closes", false, false, 0, 0},
        {"no second callback just closes", true, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Fresh counters for each row, so the expected 0 or 1 is the count of that press alone.
        int first = 0, second = 0;
        MessageBox* box =
            c.withCallbacks ? ShowBox(Counting(first), Counting(second), 2) : ShowBox(nullptr, nullptr, 2);
        engine::Handle<MessageBox> held(box);
        // No frame is stepped before the counters are read: callback and close both happen inside
        // the press.
        Press((c.pressSecond ? box->secondButton : box->firstButton)->gameObject());
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(second, c.second) << c.what;
        EXPECT_FALSE(MessageBox::IsShowing()) << c.what;
        Frame();
        EXPECT_FALSE(held) << c.what;
    }
}

TEST_F(MessageBoxes, ACallbackThatShowsANewBoxKeepsThatBoxOnScreen) {
    int followUp = 0;
    // The lambda below holds its own copy of this delegate, and the copies all raise the same
    // `followUp`.
    MessageBox::Delegate follow = Counting(followUp);
    // The new box is shown while the old one is still handling its click. A close that simply shut
    // the current box afterwards would take the new one away.
    MessageBox* box =
        ShowBox(MessageBox::Delegate([follow] { MessageBox::Show("再试一次？", follow, nullptr, "重试", "", 0, 0); }),
                nullptr, 0);
    engine::Handle<MessageBox> first(box);
    Press(box->firstButton->gameObject());
    ASSERT_TRUE(MessageBox::IsShowing()) << "the click's close leaves the new box alone";
    MessageBox* next = MessageBox::Current();
    EXPECT_NE(next, box);
    // The new box did not come from `ShowBox`, so its two starting frames are stepped here; the
    // first box is gone by then too.
    Frame(2);
    EXPECT_FALSE(first);
    ASSERT_TRUE(next->firstButton);
    EXPECT_EQ(next->messageLabel->GetText(), "再试一次？");
    Press(next->firstButton->gameObject());
    EXPECT_EQ(followUp, 1);
    EXPECT_FALSE(MessageBox::IsShowing());
}

TEST_F(MessageBoxes, TheFrameworkShowsTheRealBox) {
    // The request below is made through the framework, and the installed services carry it to the
    // box in `ui`.
    ui::InstallServices();
    int confirmed = 0;
    framework::MessageBoxRequest request;
    request.message = "连接服务器失败";
    request.confirm = Counting(confirmed);
    request.confirmText = "确定";
    // A text for the second button does not make one appear; that takes a second callback or kind
    // 2.
    request.secondText = framework::kDefaultSecondButton;
    framework::services::ShowMessageBox(request);
    auto* state = engine::Service<ui::IMessageBoxState>::Get();
    ASSERT_NE(state, nullptr);
    // The state is already true before any frame has run, though the box has yet to build its
    // buttons.
    EXPECT_TRUE(state->MessageBoxShown());
    Frame(2);
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->secondButton) << "one button: no second callback, kind 0";
    Press(box->firstButton->gameObject());
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(state->MessageBoxShown());
}

}  // namespace
