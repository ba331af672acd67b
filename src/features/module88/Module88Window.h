// The bag window of the item module: the bag grid as its main view, and
// the reactions to the item module's replies that the module's mediator
// forwards (fills, lock timers, the slot-unlock confirmation, capacity
// changes, balances).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/BagGrid.h"
#include "features/module88/Module88.h"
#include "ui/window/WindowBase.h"

namespace features {

class Module88Window : public ui::WindowBase {
public:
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
    static void OnDelayedRefresh() {}
    void OnOpenPanel();
    static void OnRefreshView() {}
    static void OnLoadBundle(int32_t) {}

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
