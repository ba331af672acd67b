// The masked item cells: the mask's look, a masked cell ignoring taps until
// it is unmasked (Clear unmasks), the collider gate, and the cooldown
// cell's release and progress clearing.
#include <memory>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "framework/data/EntityData.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/widgets/MaskedItemCell.h"
#include "ui/widgets/ProgressItemCell.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using ui::CooldownItemCell;
using ui::MaskedItemCell;

namespace {

class MaskedCells : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        root_ = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        // The marker is static and may still point at an object of this test, so it is cleared
        // before the engine shuts down.
        CooldownItemCell::quickUseMarker = nullptr;
        engine::test::Shutdown();
    }
    // The size of 80 by 60 is not square, so a mask with swapped sides would be noticed. The
    // single step gives the new cell one frame before the test uses it.
    template <class Cell>
    engine::Handle<Cell> Make() {
        auto cell = ui::UIFactory::AddChildComponent<Cell>(root_->gameObject(), 0, 0, 0);
        cell->SetSize(80, 60);
        engine::test::Step(1);
        return cell;
    }
    static ui::ItemRef Item() {
        auto item = std::make_shared<framework::ItemData>();
        item->count = 3;
        return item;
    }
    // A masked cell does not make its own mask sprite, so the tests attach one by hand. Without it
    // RefreshMask has nothing to draw on.
    static void GiveMask(MaskedItemCell& cell) {
        cell.fillSprite = uikit::UITools::CreateWidget<uikit::UILegacyFilledSprite>(cell.gameObject());
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

TEST_F(MaskedCells, AMaskedCellIgnoresTapsAndClearUnmasksIt) {
    auto cell = Make<MaskedItemCell>();
    cell->SetMasked(true);
    cell->RefreshMask();  // no mask sprite: nothing to show, nothing breaks
    cell->SetData(Item());
    support::NotificationRecorder taps({ui::ItemIconCell::ItemTapped.Name()});
    // The tap goes straight to the handler, past the collider, so it is the mask alone that has to
    // stop it.
    cell->HandleTap();
    EXPECT_TRUE(taps.entries.empty()) << "a masked cell neither opens nor uses the item";

    GiveMask(*cell);
    cell->RefreshMask();
    // The look is carried by the fill amount: 1 covers the whole cell in half-transparent black,
    // and 0 draws nothing while the sprite stays in place.
    EXPECT_FLOAT_EQ(cell->fillSprite->GetFillAmount(), 1);
    EXPECT_EQ(cell->fillSprite->GetColor(), engine::Color(0, 0, 0, 0.5f));

    cell->Clear();
    EXPECT_FALSE(cell->IsMasked());
    EXPECT_FLOAT_EQ(cell->fillSprite->GetFillAmount(), 0) << "unmasked: invisible";
    cell->SetData(Item());
    cell->HandleTap();
    // The recorder has listened since before the first tap, so a count of one also proves that the
    // masked tap sent nothing late.
    EXPECT_EQ(taps.entries.size(), 1u) << "the same tap is handled after Clear";
}

// Two conditions must both hold for an enabled collider, and each is switched off alone: first the
// touchable flag with the gate open, then the gate with the button touchable. Build and
// ApplyLayout both have to work the state out again.
TEST_F(MaskedCells, TheColliderNeedsTheGateAndATouchableButtonAndTheMaskTakesTheCellSize) {
    auto cell = Make<MaskedItemCell>();
    ASSERT_TRUE(cell->collider);
    EXPECT_TRUE(cell->collider->enabled());
    cell->SetTouchable(false);
    cell->Build();
    EXPECT_FALSE(cell->collider->enabled()) << "after Build";
    cell->SetTouchable(true);
    cell->colliderGate = false;
    GiveMask(*cell);
    cell->ApplyLayout();
    EXPECT_FALSE(cell->collider->enabled()) << "after the layout";
    EXPECT_EQ(cell->fillSprite->width, 80);
    EXPECT_EQ(cell->fillSprite->height, 60);
    cell->LoadIcon("icons/items/100301");
    EXPECT_EQ(cell->fillSprite->width, MaskedItemCell::kIconSize) << "a loaded icon resizes the mask";
}

TEST_F(MaskedCells, TheCooldownCellClearsItsProgressAndForgetsItsMaskOnRelease) {
    auto cell = Make<CooldownItemCell>();
    GiveMask(*cell);
    // A partial fill and a set flag stand for a cooldown in progress. Giving the cell new data
    // must wipe both, or the new item would show the old item's progress.
    cell->fillSprite->SetFillAmount(0.4f);
    cell->progressShown = true;
    cell->SetData(Item());
    EXPECT_FALSE(cell->progressShown);
    EXPECT_FLOAT_EQ(cell->fillSprite->GetFillAmount(), 0);
    // This second handle outlives the cell's own, which is how the test tells a dropped reference
    // from a destroyed sprite.
    auto mask = cell->fillSprite;
    cell->Release();
    EXPECT_FALSE(cell->fillSprite);
    EXPECT_TRUE(mask) << "dropped, not destroyed";

    auto marker = engine::GameObject::Create("QuickUseMarker");
    CooldownItemCell::quickUseMarker = marker;
    CooldownItemCell::HideQuickUseMarker();
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(MaskedCells, TheCooldownShowsOnTheMaskOfTheCellAndClearTakesItAway) {
    auto cell = Make<CooldownItemCell>();
    cell->SetData(Item());
    EXPECT_FALSE(cell->fillSprite) << "no mask before the first progress";
    // In contrast to the plain masked cell, the cooldown cell creates the sprite itself when
    // progress is first shown. The fill of 0.3 is partial, so the later 1 can only come from
    // masking.
    cell->ShowProgress(30, 3, 10);
    ASSERT_TRUE(cell->fillSprite) << "the first progress makes the mask";
    EXPECT_FLOAT_EQ(cell->fillSprite->GetFillAmount(), 0.3f);
    EXPECT_EQ(cell->fillSprite->GetColor(), engine::Color(0, 0, 0, 0.5f));
    cell->ApplyLayout();
    EXPECT_EQ(cell->fillSprite->width, 80) << "the mask covers the cell";
    EXPECT_EQ(cell->fillSprite->height, 60);

    cell->SetMasked(true);
    // Mask and cooldown share one sprite, and the mask wins: the fill goes from 0.3 to 1 although
    // progress was shown.
    cell->RefreshMask();
    EXPECT_FLOAT_EQ(cell->fillSprite->GetFillAmount(), 1) << "a masked cooldown cell is greyed out whole";
    support::NotificationRecorder taps({ui::ItemIconCell::ItemTapped.Name()});
    cell->HandleTap();
    EXPECT_TRUE(taps.entries.empty());

    // One Clear has to undo the mask, the progress and the label text together. The sprite and the
    // label stay, emptied, for the next item.
    cell->Clear();
    EXPECT_FALSE(cell->IsMasked());
    EXPECT_FALSE(cell->IsProgressShown());
    EXPECT_FLOAT_EQ(cell->fillSprite->GetFillAmount(), 0);
    ASSERT_TRUE(cell->label);
    EXPECT_EQ(cell->label->GetText(), "");
}

}  // namespace
