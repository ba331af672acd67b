// The effect 5006 switch and the views that show the own character's
// slot row.
#pragma once

#include <cstdint>
#include <vector>

namespace features {

// The switch of effect 5006, and the pushed slot list's way to the main
// panel's slot row (through IEffectSlotViews). The slot list itself is
// Module93's skill bar (Module93Data::Slots).
class EffectToggleFlags {
public:
    static inline bool Effect5006Active = false;
    // A slot list the server pushed: shown as the change it makes to the
    // slot row, which stores it (IEffectSlotViews::PushSlots).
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
