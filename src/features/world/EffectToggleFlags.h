// The own character's effect slots as the server last gave them, and the
// views that show them.
#pragma once

#include <cstdint>
#include <vector>

namespace features {

// The own character's effect slots (the slot list the server sends, slot 0
// its class's basic attack) and the switch of effect 5006; the slot panel
// and the change view are reached through IEffectSlotViews.
class EffectToggleFlags {
public:
    static inline std::vector<int32_t> Slots;
    static inline bool Effect5006Active = false;
    // Stores the list, its element 0 replaced by the basic attack of the
    // own character's model number (kept when the number has none).
    static void SetSlots(const std::vector<int32_t>& slots);
    // The first of slots 1-4 that differs from the stored list shows its
    // change; then the list is stored and the slot panel refilled.
    static void UpdateSlots(const std::vector<int32_t>& slots);
    static void ResetForTests();
};

// The views of the effect slots: the main panel's slot row and the view
// that shows a changed slot. Fallback: none.
class IEffectSlotViews {
public:
    static constexpr const char* kServiceName = "features::IEffectSlotViews";
    virtual ~IEffectSlotViews() = default;
    // Module82Panel.FillSlots / SetSlotsEnabled on the current panel.
    virtual void FillSlots(const std::vector<int32_t>&) {}
    virtual void SetSlotsEnabled(bool) {}
    // The change view for a slot (1-4) and its new value.
    virtual void ShowSlotChange(int32_t, int32_t) {}
};

}  // namespace features
