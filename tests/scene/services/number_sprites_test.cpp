// The digit-sprite numbers: the digits' places, the object's shift, a show
// before start, the shared pool's bound and re-use.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "scene/services/NumberSprites.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"

using scene::DigitPool;
using scene::DigitSprite;
using scene::NumberSprites;

namespace {

// Checks a number drawn as digit sprites: tests show values and read back the child digits' sprite
// names and places. The fixture puts the number at (100, 50) under a parent, and a test steps the
// engine once so that the number's start runs before digits can appear. Cleared digits go to
// DigitPool, a static store that outlives the fixture, so it is reset before and after a test.
class NumberSpriteRows : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        DigitPool::ResetForTests();
        parent = engine::GameObject::Create("Parent");
        number = ui::UIFactory::AddChildComponent<NumberSprites>(parent.get(), 100, 50, 0);
        number->spritePrefix = "dev_num_";
    }
    void TearDown() override {
        DigitPool::ResetForTests();
        engine::test::Shutdown();
    }
    // The digits under the number: sprite name and local x, in child order.
    std::vector<std::pair<std::string, float>> Digits() const {
        std::vector<std::pair<std::string, float>> out;
        engine::Transform* t = number->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto d = t->GetChild(i)->gameObject()->GetComponent<DigitSprite>())
                out.emplace_back(d->GetSpriteName(), t->GetChild(i)->localPosition().x);
        return out;
    }
    float X() const { return number->transform()->localPosition().x; }

    engine::Handle<engine::GameObject> parent;
    engine::Handle<NumberSprites> number;
};

TEST_F(NumberSpriteRows, DigitsRunLeftwardsFromTheLowestAndTheObjectShifts) {
    struct Case {
        int32_t value;
        std::vector<std::pair<std::string, float>> digits;
        float x;
    };
    // A digit stands 20 left of the one before it, and the object moves right to make room: for
    // 305 it stands at 140 and the third digit at local -40, which is 100 again, the base x. With
    // no digits it stands at 80.
    const Case cases[] = {
        {7, {{"dev_num_7", 0}}, 110},
        {305, {{"dev_num_5", 0}, {"dev_num_0", -20}, {"dev_num_3", -40}}, 140},
        {0, {}, 80},
        {-4, {}, 80},
    };
    engine::test::Step();  // the start records the base position (100, 50)
    for (const Case& c : cases) {
        number->Clear();
        number->Show(c.value);
        EXPECT_EQ(Digits(), c.digits) << c.value;
        // The shift counts from the recorded base, not from the last place: after 305 left the
        // object at 140, showing 0 still gives 80.
        EXPECT_EQ(X(), c.x) << c.value;
        EXPECT_EQ(number->digitCount, int32_t(c.digits.size()));
    }
}

TEST_F(NumberSpriteRows, AShowBeforeStartWaitsForTheStart) {
    number->Show(42);
    EXPECT_TRUE(Digits().empty());
    // The value is parked until the start draws it; -1 then marks that nothing waits.
    EXPECT_EQ(number->pendingValue, 42);
    engine::test::Step();
    EXPECT_EQ(Digits().size(), 2u);
    EXPECT_EQ(number->pendingValue, -1);
}

TEST_F(NumberSpriteRows, ClearedDigitsArePooledAndReused) {
    engine::test::Step();
    number->SetDepth(12);
    number->Show(12);
    for (int i = 0; i < number->transform()->childCount(); ++i)
        EXPECT_EQ(number->transform()->GetChild(i)->gameObject()->GetComponent<DigitSprite>()->depth, 12)
            << "each digit keeps the number's depth";
    number->Clear();
    EXPECT_TRUE(Digits().empty());
    EXPECT_EQ(DigitPool::Count(), 2u);
    // 12 left two digits in the pool and 9 needs one, so one remains.
    number->Show(9);
    EXPECT_EQ(DigitPool::Count(), 1u) << "one taken back";
    EXPECT_EQ(Digits(), (std::vector<std::pair<std::string, float>>{{"dev_num_9", 0}}));
}

TEST_F(NumberSpriteRows, ThePoolHoldsAtMost401AndDropsDestroyedDigits) {
    std::vector<engine::Handle<DigitSprite>> made;
    for (std::size_t i = 0; i < DigitPool::kMaxPooled + 1; ++i)
        made.push_back(ui::UIFactory::AddChildComponent<DigitSprite>(parent.get(), 0, 0, 0));
    for (std::size_t i = 0; i < DigitPool::kMaxPooled; ++i) EXPECT_TRUE(DigitPool::Return(made[i].get()));
    EXPECT_FALSE(DigitPool::Return(made.back().get()));
    // The step lets the refused digit's destruction finish before its handle is tested.
    engine::test::Step();
    EXPECT_FALSE(made.back()) << "destroyed";
    EXPECT_EQ(DigitPool::Count(), DigitPool::kMaxPooled);
    // The oldest pooled digit dies while still in the pool; Take must skip it and give the next
    // oldest, made[1].
    engine::Object::DestroyImmediate(made.front()->gameObject());
    EXPECT_EQ(DigitPool::Take(), made[1].get()) << "a destroyed digit is never handed out";
}

}  // namespace
