// The UI factory's class-parameterised operations: a child with a component
// of a given class, and handing pooled components back.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/data/ComponentPool.h"
#include "ui/UIFactory.h"
#include "uikit/RegisterTypes.h"

namespace {

class Cell : public engine::MonoBehaviour {};
class OtherCell : public engine::MonoBehaviour {};

class Factory : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::RegisterTypes();
        engine::test::Reset();
        framework::ComponentPool::ResetForTests();
    }
    void TearDown() override {
        framework::ComponentPool::ResetForTests();
        engine::test::Shutdown();
    }
};

TEST_F(Factory, AddChildComponentPlacesAChildWithTheClass) {
    engine::Handle<engine::GameObject> parent = engine::GameObject::Create("list");
    parent->SetLayer(5);
    engine::Handle<Cell> cell = ui::UIFactory::AddChildComponent<Cell>(parent.get(), 3, 4, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->transform()->parent(), parent->transform());
    EXPECT_EQ(cell->transform()->localPosition(), engine::Vector3(3, 4, 0));
    EXPECT_EQ(cell->gameObject()->layer(), 5);
}

TEST_F(Factory, RecycleKeepsAcceptedComponentsAndDestroysRefusedOnes) {
    framework::ComponentPool::Register<Cell>(0);  // holds one
    engine::Handle<engine::GameObject> parent = engine::GameObject::Create("list");
    engine::Handle<Cell> a = ui::UIFactory::AddChildComponent<Cell>(parent.get(), 0, 0, 0);
    engine::Handle<Cell> b = ui::UIFactory::AddChildComponent<Cell>(parent.get(), 0, 0, 0);
    engine::Handle<OtherCell> unregistered = ui::UIFactory::AddChildComponent<OtherCell>(parent.get(), 0, 0, 0);

    EXPECT_TRUE(ui::UIFactory::Recycle(a));
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_FALSE(a->gameObject()->activeSelf());

    engine::Handle<engine::GameObject> bObject(b->gameObject());
    engine::Handle<engine::GameObject> otherObject(unregistered->gameObject());
    EXPECT_FALSE(ui::UIFactory::Recycle(b));  // the pool is full
    EXPECT_FALSE(ui::UIFactory::Recycle(unregistered));
    engine::test::Step();
    EXPECT_FALSE(bObject);
    EXPECT_FALSE(otherObject);
    EXPECT_FALSE(ui::UIFactory::Recycle(engine::Handle<Cell>()));
}

}  // namespace
