// The floating value's look per kind and value, and a show before start.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "scene/services/FloatingValue.h"
#include "scene/services/NumberSprites.h"
#include "ui/RegisterTypes.h"
#include "uikit/UIAtlasSprite.h"

using scene::FloatingValue;
using scene::FloatingValueSprites;

namespace {

// Each test gets a new object with one FloatingValue on it and shows values with different kinds
// and signs. The component's parts exist only after its start, so a test either steps a frame
// before Show or checks that an early value is kept for the start. The digit pool is static and is
// therefore reset on both sides of a test.
class FloatingValues : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        scene::DigitPool::ResetForTests();
        go = engine::GameObject::Create("Floating");
        value = go->AddComponent<FloatingValue>();
    }
    void TearDown() override {
        scene::DigitPool::ResetForTests();
        engine::test::Shutdown();
    }
    int DigitCount() const { return value->number->digitCount; }
    engine::Handle<engine::GameObject> go;
    engine::Handle<FloatingValue> value;
};

TEST_F(FloatingValues, AKindTwoLossShowsItsIconSignAndLargerDigits) {
    // Runs the component's start, which creates the icon, sign and number read below.
    engine::test::Step();
    value->Show(-35, 2, "");
    EXPECT_TRUE(value->icon->gameObject()->activeSelf());
    EXPECT_EQ(value->icon->GetSpriteName(), FloatingValue::kIconSprite1);
    // The kind is the index into the sprite tables: kind 2 with the negative value -35 takes entry
    // 2 of the minus signs.
    EXPECT_EQ(value->sign->GetSpriteName(), FloatingValueSprites::kMinusSigns[2]);
    EXPECT_EQ(value->number->spritePrefix, FloatingValueSprites::kDigitPrefixes[2]);
    EXPECT_EQ(value->number->digitSize[0], 26);
    EXPECT_EQ(value->number->digitSize[1], 34);
    EXPECT_EQ(value->number->digitWidth, 23);
    EXPECT_EQ(DigitCount(), 2) << "3 and 5";
    EXPECT_FALSE(value->positive);
    EXPECT_TRUE(value->nonZero);
}

TEST_F(FloatingValues, ZeroHidesSignAndNumberAndKeepsTheSign) {
    engine::test::Step();
    value->Show(5, 1, "");
    EXPECT_EQ(value->sign->GetSpriteName(), FloatingValueSprites::kPlusSigns[1]);
    // Zero follows a positive value of the same kind on purpose: the plus sprite set by 5 must
    // still be there, though its object is now hidden.
    value->Show(0, 1, "");
    EXPECT_FALSE(value->sign->gameObject()->activeSelf());
    EXPECT_FALSE(value->number->gameObject()->activeSelf());
    EXPECT_EQ(value->sign->GetSpriteName(), FloatingValueSprites::kPlusSigns[1]) << "unchanged";
    EXPECT_FALSE(value->icon->gameObject()->activeSelf());
}

TEST_F(FloatingValues, AValueBeforeStartIsShownByTheStart) {
    value->Show(12, 3, "dev_icon_gem");
    // The number does not exist yet, so Show can only keep 12 until the start builds the parts.
    EXPECT_FALSE(value->number);
    engine::test::Step(2);
    ASSERT_TRUE(value->number);
    EXPECT_EQ(value->sign->GetSpriteName(), FloatingValueSprites::kPlusSigns[3]);
    EXPECT_TRUE(value->icon->gameObject()->activeSelf()) << "kind 3 shows its icon";
    // The kept value 12 has two digits, so the start has shown it in full.
    EXPECT_EQ(DigitCount(), 2);
}

}  // namespace
