// The sub-view base: its defaults, the last position kept, the engine's
// start and frame reaching the subclass's hooks, and an inert base.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/windows/SubView.h"

using features::SubView;

namespace {

// Checks SubView from two sides: a plain instance, to show its defaults and that its calls can be
// made with nothing built, and the Counting subclass, whose overrides record what reaches them.
// Counting calls the base first in OnInit and SetData, and marks data as pending when it arrives
// before the build. The tests create the component, may hand it data at once, then step the engine
// and read the counters.
struct Counting : SubView {
    int inits = 0, frames = 0;
    engine::Value data;
    void OnInit() override {
        SubView::OnInit();
        ++inits;
        built = true;
    }
    void HookA() override { ++frames; }
    void SetData(const engine::Value& v) override {
        SubView::SetData(v);
        data = v;
        pending = !built;
    }
};

class SubViewTest : public ::testing::Test {
protected:
    void SetUp() override { engine::test::Reset(); }
    void TearDown() override { engine::test::Shutdown(); }
};

}  // namespace

TEST_F(SubViewTest, ANewViewIsInertAndKeepsOnlyItsLastPosition) {
    auto view = engine::GameObject::Create("view")->AddComponent<SubView>();
    EXPECT_EQ(view->index, -1);
    EXPECT_FALSE(view->built);
    EXPECT_FALSE(view->pending);
    EXPECT_EQ(view->GetContentHeight(), 0);
    EXPECT_FALSE(view->Query());
    view->SetData(engine::Value(int32_t{4}));
    view->OnClose();
    view->SetPosition(1, 2, 3);
    // The second position replaces the first and is not added to it.
    view->SetPosition(-4, 5, -6);
    EXPECT_EQ((engine::Vector3(view->x, view->y, view->z)), engine::Vector3(-4, 5, -6));
    EXPECT_EQ(view->transform()->localPosition(), engine::Vector3(-4, 5, -6));
}

TEST_F(SubViewTest, TheEngineStartsTheViewOnceAndTicksItEveryFrame) {
    auto view = engine::GameObject::Create("view")->AddComponent<Counting>();
    view->SetData(engine::Value(int32_t{7}));
    EXPECT_TRUE(view->pending) << "data before the build is kept for it";
    // Three steps give one start and three frames, so the first step both starts the view and
    // ticks it.
    for (int i = 0; i < 3; ++i) engine::test::Step();
    EXPECT_EQ(view->inits, 1);
    EXPECT_EQ(view->frames, 3);
    EXPECT_EQ(*view->data.TryAs<int32_t>(), 7);
}
