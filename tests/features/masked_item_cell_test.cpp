// The masked item cells: the mask's look, a masked cell ignoring taps until
// it is unmasked (Clear unmasks), the collider gate, and the cooldown
// cell's release and progress clearing.
#include <memory>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/MaskedItemCell.h"
#include "framework/data/EntityData.h"
#include "scene/services/OverlayColours.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using features::CooldownItemCell;
using features::MaskedItemCell;

namespace {

// Builds item cells under a bare UI root and calls their methods directly, without real touches.
// Make creates a cell without a mask, and GiveMask adds one where a test needs it, so the
// behaviour with and without the sprite can be checked apart. Taps are observed through the
// notification a cell sends, and the collider and mask through the cell's own fields. The jump
// dispatcher is a singleton shared by the tests, so it is reset on both sides of each one.
class MaskedCells : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        features::FeatureJumpDispatcher::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        features::FeatureJumpDispatcher::ResetForTests();
        engine::test::Shutdown();
    }
    // Adds a cell of the given type under the root and steps one frame before handing it out. The
    // 80 by 60 size is what the layout test later expects on the mask, so the two must change
    // together.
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
    // The sprite is created under the cell's own object and stored in its field. It takes no state
    // by itself: a cell that is already masked needs RefreshMask afterwards, as the first test
    // does.
    static void GiveMask(MaskedItemCell& cell) {
        cell.maskSprite = uikit::UITools::CreateWidget<uikit::UILegacyFilledSprite>(cell.gameObject());
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

TEST_F(MaskedCells, AMaskedCellIgnoresTapsAndClearUnmasksIt) {
    auto cell = Make<MaskedItemCell>();
    cell->SetMasked(true);
    cell->RefreshMask();  // no mask sprite: nothing to show, nothing breaks
    cell->SetData(Item());
    // Recording starts before the tap, so an empty list shows that the tap sent nothing rather
    // than that nobody was listening.
    support::NotificationRecorder taps({ui::ItemIconCell::ItemTapped.Name()});
    cell->HandleTap();
    EXPECT_TRUE(taps.entries.empty()) << "a masked cell neither opens nor uses the item";

    GiveMask(*cell);
    cell->RefreshMask();
    EXPECT_FLOAT_EQ(cell->maskSprite->GetFillAmount(), 1);
    EXPECT_EQ(cell->maskSprite->GetColor(), scene::SweepMesh::kSharedMaskColour);

    cell->Clear();
    EXPECT_FALSE(cell->IsMasked());
    EXPECT_FLOAT_EQ(cell->maskSprite->GetFillAmount(), 0) << "unmasked: invisible";
    // The item is set again so that this tap differs from the first one just in the mask. The
    // recorder is still the same, hence one entry in total.
    cell->SetData(Item());
    cell->HandleTap();
    EXPECT_EQ(taps.entries.size(), 1u) << "the same tap is handled after Clear";
}

TEST_F(MaskedCells, TheColliderNeedsTheGateAndATouchableButtonAndTheMaskTakesTheCellSize) {
    auto cell = Make<MaskedItemCell>();
    ASSERT_TRUE(cell->collider);
    EXPECT_TRUE(cell->collider->enabled());
    // Either condition alone must switch the collider off. First the button is untouchable and
    // Build applies it; then the button is touchable again but the gate is closed, and ApplyLayout
    // applies that.
    cell->SetTouchable(false);
    cell->Build();
    EXPECT_FALSE(cell->collider->enabled()) << "after Build";
    cell->SetTouchable(true);
    cell->colliderGate = false;
    GiveMask(*cell);
    cell->ApplyLayout();
    EXPECT_FALSE(cell->collider->enabled()) << "after the layout";
    EXPECT_EQ(cell->maskSprite->width, 80);
    EXPECT_EQ(cell->maskSprite->height, 60);
    cell->LoadIcon("icons/items/100301");
    EXPECT_EQ(cell->maskSprite->width, MaskedItemCell::kIconSize) << "a loaded icon resizes the mask";
}

TEST_F(MaskedCells, TheCooldownCellClearsItsProgressAndForgetsItsMaskOnRelease) {
    auto cell = Make<CooldownItemCell>();
    GiveMask(*cell);
    // The fill of 0.4 and the flag imitate a cooldown in progress, so that SetData has something
    // to clear; with fresh values the checks would pass without any work done.
    cell->maskSprite->SetFillAmount(0.4f);
    cell->progressShown = true;
    cell->SetData(Item());
    EXPECT_FALSE(cell->progressShown);
    EXPECT_FLOAT_EQ(cell->maskSprite->GetFillAmount(), 0);
    // A second handle is taken before Release empties the cell's own one, so the sprite can still
    // be asked whether it lives.
    auto mask = cell->maskSprite;
    cell->Release();
    EXPECT_FALSE(cell->maskSprite);
    EXPECT_TRUE(mask) << "dropped, not destroyed";

    auto marker = engine::GameObject::Create("QuickUseMarker");
    features::FeatureJumpDispatcher::Instance().quickUseMarker = marker;
    // A static call that needs no cell: it reaches the marker through the dispatcher, which is why
    // the marker is stored there first.
    CooldownItemCell::HideQuickUseMarker();
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
