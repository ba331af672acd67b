// The tween end destroyer: the effect object goes, with a parent made for
// the effect but not with any other parent, and a second call does nothing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "ui/RegisterTypes.h"
#include "ui/effects/TweenEndDestroyer.h"

using ui::TweenEndDestroyer;

namespace {

class TweenEndDestroyerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
    }
    void TearDown() override { engine::test::Shutdown(); }
};

}  // namespace

TEST_F(TweenEndDestroyerTest, TheEffectGoesWithItsEffectParentOnly) {
    for (auto [parentName, parentGoes] : {std::pair{TweenEndDestroyer::kEffectParentName, true}, {"Window", false}}) {
        auto parent = engine::GameObject::Create(parentName);
        auto effect = engine::GameObject::Create("effect");
        effect->transform()->SetParent(parent->transform());
        auto destroyer = effect->AddComponent<TweenEndDestroyer>();
        // Reached by name, as the tween's completion calls it.
        effect->SendMessage(TweenEndDestroyer::kDestroyMethod);
        engine::test::Step();
        EXPECT_FALSE(effect) << parentName;
        EXPECT_EQ(!parent, parentGoes) << parentName;
        if (destroyer) destroyer->DestroySelf();  // gone: nothing
        if (parent) engine::Object::Destroy(parent.get());
    }
}
