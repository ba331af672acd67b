// The two code-built check boxes: radio groups by name, deferred label
// changes, the greyed look and the caption's hit area.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/CaptionCheckbox.h"
#include "ui/widgets/GroupedToggle.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using ui::CaptionCheckbox;
using ui::GroupedToggle;

namespace {

class CheckBoxes : public ui::test::PopupTest {
protected:
    // Calls the relay's click handler directly, without a pointer position or a hit test, so the
    // position and size of a control do not matter to the tests that use it.
    static void Click(engine::GameObject* go) { uikit::UIEventRelay::Get(go)->onClick(go); }
};

TEST_F(CheckBoxes, GroupedTogglesOfOneNameInTwoWindowsAreOneRadioGroup) {
    // The toggles get different parents, so the group's name is the only thing that can link them.
    auto windowA = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    auto windowB = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    engine::Handle<GroupedToggle> a = ui::UIFactory::CreateChildD(windowA.get(), "甲", 0, 0);
    engine::Handle<GroupedToggle> b = ui::UIFactory::CreateChildD(windowB.get(), "乙", 0, 40);
    std::vector<bool> reported;
    // Only a is listened to. The switching of b, and its being switched off by a, leave no entry
    // in the list.
    a->toggleCallback += engine::Callback<void(GroupedToggle*, bool)>(
        [&reported](GroupedToggle*, bool state) { reported.push_back(state); });
    a->SetGroupName("tabs");
    a->SetGroupName("tabs");
    b->SetGroupName("tabs");
    EXPECT_EQ(ui::ToggleGroup::GetOrCreate("tabs")->MemberCount(), 2u) << "the same name is not added twice";
    EXPECT_FALSE(a->GetState()) << "false before the build";
    // Set before the first frame has built the control; the state is kept and can be read once the
    // frames have run.
    b->SetState(true);
    Frame(2);
    EXPECT_TRUE(b->GetState());

    Click(a->gameObject());
    EXPECT_TRUE(a->GetState());
    EXPECT_FALSE(b->GetState()) << "a click on one switches the other off";
    Click(a->gameObject());
    EXPECT_TRUE(a->GetState()) << "a click on the one that is on leaves it on";
    // The second click on a changes nothing but is still reported, hence two entries of true. Code
    // that listens here must cope with the same state arriving twice.
    EXPECT_EQ(reported, (std::vector<bool>{true, true}));

    // Taking a new name also leaves the old group, so "tabs" falls from two members to one and b
    // no longer reacts to a.
    b->SetGroupName("other");
    EXPECT_EQ(ui::ToggleGroup::GetOrCreate("tabs")->MemberCount(), 1u);
}

TEST_F(CheckBoxes, LabelChangesWaitForTheNextFrameAndTheGreyedLookTurnsTheColliderOff) {
    engine::Handle<GroupedToggle> t = ui::UIFactory::CreateChildD(root->gameObject(), "自动", 10, 20);
    t->leftLabel = true;
    Frame(2);
    ASSERT_TRUE(t->label);
    EXPECT_EQ(t->label->GetText(), "自动");
    t->SetText("手动");
    EXPECT_EQ(t->label->GetText(), "自动") << "deferred";
    t->SetOption(1);
    EXPECT_FALSE(t->effectDirty) << "an unchanged style is not marked";
    Frame();
    EXPECT_EQ(t->label->GetText(), "手动");
    EXPECT_EQ(t->label->GetEffectStyle(), uikit::UILabel::Effect::None) << "a left label unchecked has no effect";

    // Unlike the text, the greyed look is applied at once: the collider and the box colour are
    // checked without running a frame in between.
    t->SetGreyed(true);
    EXPECT_FALSE(t->collider->enabled());
    EXPECT_FLOAT_EQ(t->boxSprite->GetColor().r, 0.5f);
    // The pivot serves as the sign that a size was taken: a valid size moves it to TopLeft, while
    // a width of 0 makes the whole call have no effect, although the height is valid.
    t->SetLabelSize(0, 40);
    EXPECT_NE(t->label->GetPivot(), uikit::UIElementPivot::TopLeft) << "a zero size leaves the label alone";
    t->SetLabelSize(120, 40);
    EXPECT_EQ(t->label->GetPivot(), uikit::UIElementPivot::TopLeft);
}

TEST_F(CheckBoxes, TheCaptionWidensTheHitAreaOverBoxAndCaption) {
    engine::Handle<CaptionCheckbox> c = ui::UIFactory::CreateCaptionCheckbox(root->gameObject(), "记住", 0, 0);
    Frame(2);
    ASSERT_TRUE(c->caption);
    // Measured: the caption's and the box's sizes after the first frame.
    const int lw = c->caption->GetWidth(), lh = c->caption->GetHeight(), bw = c->boxSprite->GetWidth();
    const int total = lw + bw + 15;
    EXPECT_EQ(c->collider->size(), engine::Vector3(float(total), float(lh + 5), 0));
    // Both halves are integer divisions and drop the remainder before the conversion to float, so
    // the expected centre is a whole number.
    EXPECT_FLOAT_EQ(c->collider->center().x, float(total / 2 - bw / 2 - 3));

    // The worked case: a caption 60 x 20 beside a box 24 wide.
    c->caption->SetOverflowMethod(uikit::UILabel::Overflow::ClampContent);
    c->caption->SetDimensions(60, 20);
    c->boxSprite->SetDimensions(24, 24);
    c->ApplyStyle();
    ASSERT_EQ(c->caption->GetWidth(), 60);
    // The width is 60 + 24 + 15 = 99 and the height 20 + 5 = 25. The centre is 99 / 2 - 24 / 2 - 3
    // = 49 - 12 - 3 = 34.
    EXPECT_EQ(c->collider->size(), engine::Vector3(99, 25, 0));
    EXPECT_FLOAT_EQ(c->collider->center().x, 34);
}

TEST_F(CheckBoxes, ACaptionCheckBoxWithoutAGroupOnlyPlaysTheSoundAndWithOneStaysOn) {
    engine::Handle<CaptionCheckbox> free = ui::UIFactory::CreateCaptionCheckbox(root->gameObject(), "一", 0, 0);
    engine::Handle<CaptionCheckbox> a = ui::UIFactory::CreateCaptionCheckbox(root->gameObject(), "二", 0, 40);
    engine::Handle<CaptionCheckbox> b = ui::UIFactory::CreateCaptionCheckbox(root->gameObject(), "三", 0, 80);
    a->SetGroupName("mode");
    b->SetGroupName("mode");
    Frame(2);
    free->OnClick(nullptr);
    EXPECT_FALSE(free->GetState()) << "the kit's check box flips its own state, not the click handler";
    // With a group the click handler does set the state: clicking b turns it on and a off, and a
    // second click leaves b on, so the group keeps one choice.
    a->SetState(true);
    b->OnClick(nullptr);
    EXPECT_TRUE(b->GetState());
    EXPECT_FALSE(a->GetState());
    b->OnClick(nullptr);
    EXPECT_TRUE(b->GetState());
}

}  // namespace
