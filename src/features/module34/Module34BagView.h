// The own bag beside the exchange: the shared bag grid (six pages of twenty
// cells, the four own amounts, the title) under the exchange window's own
// operations. Every cell it fills gets the window's bag mode, so that the
// item tip offers to put the item into the own offer; its one action button
// asks the bag module to tidy the bag and, while the own offer holds items,
// only tells the player why it cannot.
//
//   auto view = object->AddComponent<Module34BagView>();
//   view->SetDepth(GetPanelDepth() + 2);
//   view->Refresh(Module34Window::kBagMode, 0, 0);
//   view->ShowButtons(false, false);
//   view->SetBackgroundRect(180, -144, 460, 417);
//   view->Decorate();
#pragma once

#include <cstdint>

#include "features/items/BagGrid.h"

namespace features {

class Module34BagView : public BagGridPanel {
public:
    // The body of the bag module's request that tidies the bag.
    static constexpr int32_t kTidyRequest = 2;
    // The notice of a tap on the action button while the offer holds items.
    static constexpr int32_t kTextOfferNotEmpty = 110111;
    static void RegisterType();

    // The calls the window makes before the start routine only store their
    // values; the start routine applies them.
    void SetBackgroundRect(float x, float y, float w, float h) { SetFrameRect(x, y, w, h); }
    void Decorate() { AddTitle(); }
    void Refresh(int32_t fillMode, int32_t page, int32_t filter) { Fill(fillMode, page, filter); }
    // The window passes two false flags: the one action button, made once.
    void ShowButtons(bool withBatch, bool remove);
    // Tinted and answering with a notice when disabled.
    void SetActionEnabled(bool enabled);
    void OnActionClicked(engine::GameObject*);
    static void OnActionDisabledClicked(engine::GameObject*);
    // True (and a notice) while positions are marked.
    bool CheckSelection() { return WarnIfMarked(); }

    // The window forwards each page-built notice of the bag pages.
    void OnPageBuilt() { Open(); }
    void ApplyChanges(const ItemChangeSet* changes) { FillForItem(changes); }

    // The guided sequence's item: pointed at at once on page 1, else after
    // its page is shown.
    void PointGuideItem() { LocateGuideItem(); }
    void PointAtGuideCell() { MarkGuideItem(); }
    void MarkSlots(bool mark) { MarkUncheckable(mark); }
    void MarkSlot(int32_t position, bool mark) { SetMarked(position, mark); }

private:
    bool actionEnabled_ = true;
};

}  // namespace features
