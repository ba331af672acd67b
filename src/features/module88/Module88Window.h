// The bag window of the item module: the bag grid as its main view, and
// the reactions to the item module's replies that the module's mediator
// forwards (fills, lock timers, the slot-unlock confirmation and its
// progress entry, capacity changes, balances), several of which reach the
// open view of Module79 as well.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/BagGrid.h"
#include "features/module88/Module88.h"
#include "features/windows/SubView.h"
#include "ui/window/WindowBase.h"

namespace features {

// The view of Module79 that the bag window keeps in step while it is open:
// the view sets Module88Window::openView when it opens and clears it when
// it closes.
class Module79View : public SubView {
public:
    // Writes its entries into the catalog's second mark table.
    virtual void Refresh() = 0;
    // Writes an own-character value into its label when the label exists.
    virtual void RefreshOwnValue() = 0;
    // Starts loading its asset bundle, with a callback.
    virtual void LoadBundle(int32_t value) = 0;
    // After an item was placed.
    virtual void RefreshSlots() = 0;
    // The timer value the bag window was handed.
    virtual void SetValue(int32_t value) = 0;
};

class Module88Window : public ui::WindowBase {
public:
    // The open view of Module79, or none; it outlives the window.
    static inline engine::Handle<Module79View> openView;

    static constexpr const char* kRegistryName = "Module88Window";
    // The text-table key of the unlock confirmation (three placeholders:
    // the remaining time, the cost, the second value).
    static constexpr const char* kUnlockFormatKey = "bag.unlock.confirm";
    static constexpr const char* kTimerMethod = "TickTimer";
    static void RegisterType();

    engine::Handle<BagGridPanel> jumpList;
    int32_t slotIndex = 0;
    int32_t timerValue = 0;

    // ---- the mediator's thirteen reactions
    void OnListDone();
    void OnSlotInfo(const BodyTable* body);
    void OnSlotCount();
    void OnRefreshAll();
    void OnCountChanged() {}
    void OnItemChanged(const ItemChangeSet* set);
    void OnBalances();
    void OnTimer(int32_t v);
    static void OnItemPlaced(int32_t id);
    static void OnDelayedRefresh();
    void OnOpenPanel();
    static void OnRefreshView();
    static void OnLoadBundle(int32_t v);
    // The timer while Module63 is not active: the bag keeps its timer value
    // and starts nothing.
    void OnTimerInactive(int32_t v);

    // The unlock confirmation's answer and the direct request.
    void ConfirmSlot();
    void OnDirectSlot();
    void TickTimer() {}
    void Close() override;

protected:
    void OnBuilt() override;

private:
    std::shared_ptr<Module88Mediator> mediator_;
};

}  // namespace features
