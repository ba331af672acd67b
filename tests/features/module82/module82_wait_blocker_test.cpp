// The blocker that waits out its owner.
#include "Module82HudFixture.h"
#include "features/module82/WaitBlocker.h"

// Checks that repeated calls return the same blocker under the named layer, and that destroying it
// lets the next call supply a usable one.
TEST_F(Module82Hud, TheWaitBlockerIsOneObjectUntilItsOwnerRemovesIt) {
    // The layer parent the loading overlay goes under, found by its name.
    auto layerParent = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    // The name must be set before the first Instance() call, since the parent check below depends
    // on it.
    layerParent->SetName(ui::GameObjectUtil::kFixedNames[6]);
    WaitBlocker* first = WaitBlocker::Instance();
    EXPECT_EQ(first->transform()->parent(), layerParent->transform());
    EXPECT_EQ(WaitBlocker::Instance(), first);
    // Destroyed at once, not at the frame's end, so the next Instance() call already meets a dead
    // object.
    engine::Object::DestroyImmediate(first->gameObject());
    WaitBlocker* second = WaitBlocker::Instance();
    ASSERT_NE(second, nullptr);
    engine::test::Step();
    ASSERT_TRUE(second->label);
    auto collider = second->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(collider);
    EXPECT_EQ(collider->size(), engine::Vector3(1500, 1000, 0));
    EXPECT_EQ(second->square->transform()->localPosition(), engine::Vector3(0, 40, 0));
    EXPECT_EQ(second->label->GetEffectDistance(), ui::TextStyle::EffectDistance);
}
