// The navigation helpers' switch for touches on the scene: while
// pickSuspended is set, a touch picks no entity (EntityRegistry::PickAt).
#pragma once

namespace ui {

struct NavigationFlags {
    static inline bool pickSuspended = false;
    static void SetPickSuspended(bool on) { pickSuspended = on; }
};

}  // namespace ui
