#include "features/world/EffectToggleFlags.h"

#include "engine/core/Service.h"
#include "framework/data/DataManager.h"
#include "scene/combat/CombatNames.h"

namespace features {

void EffectToggleFlags::SetSlots(const std::vector<int32_t>& slots) {
    Slots = slots;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own || Slots.empty()) return;
    const int32_t model = own->Field6;
    if (model >= 1 && model <= static_cast<int32_t>(scene::combat_names::kBasicAttacks.size()))
        Slots[0] = scene::combat_names::kBasicAttacks[static_cast<std::size_t>(model - 1)];
}

void EffectToggleFlags::UpdateSlots(const std::vector<int32_t>& slots) {
    SetSlots(slots);
    if (auto* views = engine::Service<IEffectSlotViews>::Get()) views->PushSlots(Slots);
}

void EffectToggleFlags::ResetForTests() {
    Slots.clear();
    Effect5006Active = false;
}

}  // namespace features
