// The fold toggle: which face shows by mode and folded flag, the targets it
// hides, the callback, and the scaled buttons it is made of.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/FoldToggle.h"
#include "ui/widgets/IconCell.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UIRenderPanel.h"

namespace {

// Builds a FoldToggle on the root object, taps it through OnClick with no sender, and reads back
// the active flags of its two buttons and of the object it hides. The fixture loads the
// development skin and sets it as atlas A before anything is created, so the buttons have sprites
// to draw from. The hidden panel sits on an object of its own, so folding it leaves the toggle's
// own root active. The last test checks the scaled buttons through the factory in GameGlobals
// instead.
class Fold : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIAssets::Clear();
        atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        // A failed assertion here ends the set-up and skips the test body, while TearDown still
        // runs.
        ASSERT_TRUE(atlas);
        ui::UIAssets::SetAtlasA(atlas.get());
        root = uikit::UITools::CreateUI(false);
        // This panel shares the root's object, so the tests never list it as a target; it serves
        // as the component that was never added.
        a = root->gameObject()->AddComponent<uikit::UIRenderPanel>();
        auto other = engine::GameObject::Create("Other");
        b = other->AddComponent<uikit::UIRenderPanel>();
    }
    void TearDown() override {
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    // Reads the object's own flag, so an inactive parent would not change the answer.
    static bool Shown(const engine::Handle<ui::IconCell>& c) { return c->gameObject()->activeSelf(); }
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIRenderPanel> root;
    engine::Handle<uikit::UIRenderPanel> a, b;
};

TEST_F(Fold, ATapWithoutTargetsDoesNothingAndModeTwoTogglesBackAndForth) {
    ui::FoldToggle fold(root->gameObject(), 2);
    std::vector<bool> seen;
    fold.callback = [&](bool folded) { seen.push_back(folded); };
    EXPECT_TRUE(Shown(fold.buttonA));
    EXPECT_FALSE(Shown(fold.buttonB));
    fold.OnClick(nullptr);
    EXPECT_TRUE(seen.empty()) << "no target list: not even the callback";
    EXPECT_FALSE(fold.IsFolded());

    // The list holds component handles, but folding acts on the object that carries the component.
    fold.SetTargets({engine::Handle<engine::Component>(b.get())});
    // Unfolded, mode 2 shows button A; this tap folds, swaps to button B and passes true to the
    // callback. The next tap undoes all of it and passes false.
    fold.OnClick(nullptr);
    EXPECT_TRUE(fold.IsFolded());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(fold.buttonA));
    EXPECT_TRUE(Shown(fold.buttonB));
    fold.OnClick(nullptr);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(fold.buttonA));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(Fold, HidingWhileFoldedKeepsTheTargetsHiddenAndShowingRestoresTheFoldedFace) {
    ui::FoldToggle fold(root->gameObject(), 1);
    EXPECT_FALSE(Shown(fold.buttonA));
    EXPECT_TRUE(Shown(fold.buttonB)) << "mode 1 starts with button B";
    fold.AddTarget(b.get());
    fold.AddTarget(b.get());
    // Removing a component that was never added must leave the list alone: the next tap still
    // hides b.
    fold.RemoveTarget(a.get());
    fold.OnClick(nullptr);
    ASSERT_TRUE(fold.IsFolded());
    // Hiding the toggle turns off both faces but keeps the folded flag, so showing it again can
    // pick button A, the folded face of mode 1.
    fold.SetShown(false);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(fold.buttonA));
    EXPECT_FALSE(Shown(fold.buttonB));
    fold.SetShown(true);
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "still folded";
    EXPECT_TRUE(Shown(fold.buttonA));
    EXPECT_FALSE(Shown(fold.buttonB));
    fold.OnClick(nullptr);
    EXPECT_TRUE(b->gameObject()->activeSelf()) << "the component was listed once, so one tap unfolds it";
}

TEST_F(Fold, ScaledButtonsShrinkWhenAskedAndTakeTheirSize) {
    // The final flag chooses the press scale: true shrinks the button to 0.9 while pressed, false
    // grows it to 1.05.
    auto cell = ui::GameGlobals::CreateScaledButton(root->gameObject(), "Entry", "dev_arrow", "dev_arrow", "", 78, 70,
                                                    5, 6, true);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->gameObject()->name(), "Entry");
    EXPECT_EQ(cell->width, 78);
    EXPECT_EQ(cell->height, 70);
    auto press = cell->gameObject()->GetComponent<uikit::UIPressScale>();
    ASSERT_TRUE(press);
    EXPECT_FLOAT_EQ(press->pressedScale.x, 0.9f);
    auto plain = ui::GameGlobals::CreateScaledButton(root->gameObject(), "Plain", "dev_arrow", "dev_arrow", "", 10, 10,
                                                     0, 0, false);
    EXPECT_FLOAT_EQ(plain->gameObject()->GetComponent<uikit::UIPressScale>()->pressedScale.x, 1.05f);
}

}  // namespace
