/*
 * Passes a pushed slot list to the installed slot views; with none installed the list is dropped.
 */
#include "features/world/EffectToggleFlags.h"

#include "engine/core/Service.h"

namespace features {

void EffectToggleFlags::UpdateSlots(const std::vector<int32_t>& slots) {
    if (auto* views = engine::Service<IEffectSlotViews>::Get()) views->PushSlots(slots);
}

void EffectToggleFlags::ResetForTests() { Effect5006Active = false; }

}  // namespace features
