// The own character's effect slots as the server last gave them, and the
// views that show them.
#pragma once

#include <cstdint>
#include <vector>

namespace features {

// The own character's effect slots (the slot list the server sends, slot 0
// its class's basic attack) and the switch of effect 5006; the main panel's
// slot row is reached through IEffectSlotViews.
class EffectToggleFlags {
public:
    static inline std::vector<int32_t> Slots;
    static inline bool Effect5006Active = false;
    // Stores the list, its element 0 replaced by the basic attack of the
    // own character's model number (kept when the number has none).
    static void SetSlots(const std::vector<int32_t>& slots);
    // A list the server pushed: stored, then shown as the change it makes
    // to the slot row (IEffectSlotViews::PushSlots).
    static void UpdateSlots(const std::vector<int32_t>& slots);
    static void ResetForTests();
};

// The main panel's slot row (Module82Panel.FillSlots / SetSlotsEnabled on
// the current panel; nothing while there is none). The main screen's
// module installs it.
class IEffectSlotViews {
public:
    static constexpr const char* kServiceName = "features::IEffectSlotViews";
    virtual ~IEffectSlotViews() = default;
    virtual void FillSlots(const std::vector<int32_t>& slots) = 0;
    virtual void SetSlotsEnabled(bool enabled) = 0;
    // A pushed list: the row shows the change (a skill new to the row comes
    // with its own popup first). Without more to show, filled at once.
    virtual void PushSlots(const std::vector<int32_t>& slots) { FillSlots(slots); }
};

}  // namespace features
