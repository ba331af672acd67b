/*
 * Builds the pages of an item grid and the frame under each position. A page takes its number from
 * a counter shared through Module38State, then either creates its twenty positions at once or
 * leaves that to a later BuildOnce. The number decides which positions the page stands for, so the
 * counter must be right before a page starts.
 */
#include "features/module36/ItemGridPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module38/Module38State.h"
#include "framework/mvc/AppFacade.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

// The state is kept even without a sprite, but a sprite set later does not pick it up, so Build
// assigns the sprite first. Values other than 1 and 2 get the locked frame.
void ItemSlotView::SetState(int32_t value) {
    state = value;
    if (!sprite) return;
    sprite->SetSpriteName(value == 1   ? ItemGridPage::kFrameSprite
                          : value == 2 ? ItemGridPage::kEmptyFrameSprite
                                       : ItemGridPage::kLockedFrameSprite);
}

void ItemSlotView::Clear() {
    secondId = -1;
    valueA = valueB = 0;
}

void ItemGridPage::OnBuild() {
    ListCell::Build();
    // The old count decides on building and the new one is the page's number, counted from 1. With
    // two pages at creation, counts 0 and 1 build pages 1 and 2, while count 2 gives page 3, which
    // waits. The number must be set before BuildOnce, which passes it on.
    const int32_t started = Module38State::PageCounter++;
    pageNumber = Module38State::PageCounter;
    if (started < FeatureJumpDispatcher::Instance().pagesAtCreation) BuildOnce();
    framework::Send(framework::AppFacade::Instance(), PageStarted);
}

void ItemGridPage::Build(int32_t page, std::vector<engine::Handle<ui::ProgressItemCell>>& outCells,
                         std::vector<engine::Handle<ItemSlotView>>& outSlots) {
    // A second call returns before touching the output lists, so positions are never added twice.
    if (built) return;
    built = true;
    engine::Handle<engine::GameObject> container = ui::UIFactory::AddChildAt(gameObject(), -125, -10, 0);
    container->SetName(kPagePrefix + std::to_string(page));
    // Pages count from 1: page 2 starts at position 20, and its i = 7 is position 27 at x 180, y
    // -90.
    const int32_t base = (page - 1) * kPositions;
    for (int32_t i = 0; i < kPositions; ++i) {
        const int32_t position = base + i;
        const float x = float((i % kColumns) * kStep), y = -float((i / kColumns) * kStep);
        engine::Handle<engine::GameObject> slotObject = ui::UIFactory::AddChildAt(container.get(), x, y, -1.5f);
        slotObject->SetName(SlotName(position));
        auto slot = slotObject->AddComponent<ItemSlotView>();
        slot->sprite = ui::UIFactory::CreateButton(slotObject.get(), kFrameSprite, 0, 0);
        slot->sprite->SetDimensions(kFrameSide, kFrameSide);
        slot->position = position;
        slot->secondId = position;
        slot->SetState(1);
        outSlots.push_back(slot);
        auto cell = ui::UIFactory::AddChildComponent<ui::ProgressItemCell>(container.get(), x, y, -10);
        cell->gameObject()->SetName(CellName(position));
        cell->SetSize(kIconSize, kIconSize);
        outCells.push_back(cell);
    }
}

void ItemGridPage::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Class<ItemSlotView>("ItemSlotView").Base<engine::MonoBehaviour>();
    engine::Class<ItemGridPage>("ItemGridPage").Base<ui::ListCell>();
}

}  // namespace features
