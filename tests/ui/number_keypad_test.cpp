// The grouped-digit number keypad: typing with separators, backspace over
// a separator, the length limit, confirm and close.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/NumberKeypad.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

using ui::NumberKeypad;

namespace {

// Exercises the keypad on bare objects instead of a built window: the fixture fills in every key,
// the display and the target, then steps the engine once so that the keypad's start can place the
// root and bind the keys. Clicks travel through each key's event relay and build up the grouped
// text, with groupCount telling how full the last group is. Confirm strips the separators and
// writes the number to the target label.
class Keypad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        // The keypad is never handed this object; it finds it by name, so it must exist before the
        // first step.
        parent = engine::GameObject::Create(NumberKeypad::kParentName);
        pad = NumberKeypad::Instance();
        pad->root = engine::GameObject::Create("keys");
        for (int d = 0; d < 10; ++d) pad->digitKeys[std::size_t(d)] = engine::GameObject::Create(std::to_string(d));
        pad->backspaceKey = engine::GameObject::Create("back");
        pad->confirmKey = engine::GameObject::Create("ok");
        pad->closeKey = engine::GameObject::Create("close");
        pad->display = engine::GameObject::Create("display")->AddComponent<uikit::UILabel>();
        pad->target = engine::GameObject::Create("target")->AddComponent<uikit::UILabel>();
        pad->posX = 12;
        // Start runs in this step. Keys assigned later would not be bound, and posX has to be set
        // by now to count.
        engine::test::Step();
    }
    void TearDown() override { engine::test::Shutdown(); }
    void Click(const engine::Handle<engine::GameObject>& key) {
        uikit::UIEventRelay::Get(key.get())->onClick.Invoke(key.get());
    }
    // Takes the digits 0 to 9 only, as any other character would index outside digitKeys.
    void Type(const std::string& digits) {
        for (char c : digits) Click(pad->digitKeys[std::size_t(c - '0')]);
    }
    engine::Handle<engine::GameObject> parent;
    NumberKeypad* pad = nullptr;
};

TEST_F(Keypad, StartPutsTheRootUnderTheNamedParentAndBindsTheKeys) {
    EXPECT_EQ(pad->root->transform()->parent(), parent->transform());
    EXPECT_EQ(pad->root->transform()->localPosition(), engine::Vector3(12, 0, -100));
    EXPECT_EQ(NumberKeypad::Instance(), pad);
    pad->Show(30, 40);
    // Show replaces the whole position, so the -100 depth given at start becomes 0.
    EXPECT_EQ(pad->root->transform()->localPosition(), engine::Vector3(30, 40, 0));
}

TEST_F(Keypad, DigitsAreGroupedByThreeAndConfirmWritesThemPlain) {
    int called = 0;
    pad->callback += engine::Callback<void()>([&] { ++called; });
    // Groups are counted from the left as digits arrive, so seven digits read 123,456,7 and not
    // 1,234,567.
    Type("01234567");
    EXPECT_EQ(pad->display->GetText(), "123,456,7") << "no leading zero";
    Click(pad->confirmKey);
    EXPECT_EQ(pad->target->GetText(), "1234567");
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(pad->root->activeSelf());
}

TEST_F(Keypad, TwelveCharactersIgnoreFurtherDigits) {
    // The length is checked before a digit is added: 123,456,789 has 11 characters, so the 0 still
    // goes in and brings its separator, making 13.
    Type("1234567890");
    EXPECT_EQ(pad->text, "123,456,789,0");
    Click(pad->backspaceKey);
    // Backspace took the separator too, leaving 11 characters. The first 9 makes 13 again and the
    // second is refused.
    Type("99");
    EXPECT_EQ(pad->text, "123,456,789,9") << "a 13th character is refused once 12 are there";
}

TEST_F(Keypad, BackspaceOverASeparatorRestoresTheGroup) {
    Type("1234");
    Click(pad->backspaceKey);
    EXPECT_EQ(pad->text, "123");
    // The count must return to 3, not 0, or the next digit would join the full group without a
    // separator.
    EXPECT_EQ(pad->groupCount, 3);
    Type("5");
    EXPECT_EQ(pad->text, "123,5");
    Click(pad->backspaceKey);
    Click(pad->backspaceKey);
    Click(pad->backspaceKey);
    EXPECT_EQ(pad->text, "1");
    Click(pad->backspaceKey);
    EXPECT_EQ(pad->text, "");
    EXPECT_EQ(pad->groupCount, 0);
    EXPECT_EQ(pad->display->GetText(), NumberKeypad::kEmptyText);
}

TEST_F(Keypad, SetValueShowsThePlainNumberAndKeepsTheGroupCount) {
    Type("12");
    // The value is shown ungrouped, and the count of 2 left by "12" is not recalculated from it.
    pad->SetValue(1000);
    EXPECT_EQ(pad->display->GetText(), "1000");
    EXPECT_EQ(pad->groupCount, 2);
}

TEST_F(Keypad, WithoutATargetConfirmOnlyHides) {
    int called = 0;
    pad->callback += engine::Callback<void()>([&] { ++called; });
    pad->target = {};
    Type("5");
    Click(pad->confirmKey);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(pad->root->activeSelf());
    // Shown again first, so that the close key has something to hide.
    pad->Show(0, 0);
    Click(pad->closeKey);
    EXPECT_FALSE(pad->root->activeSelf());
}

}  // namespace
