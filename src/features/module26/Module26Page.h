// The page Module26's window opens on and the category icon its category
// page selects once built; features that open the window on a given page
// set them first. The window and its category page read and reset them.
#pragma once

#include <cstdint>

namespace features {

struct Module26Page {
    // The page shown when the window opens (0: the settings page).
    static inline int32_t OpenPage = 0;
    // The icon (0-4) the category page selects once built; -1 none.
    static inline int32_t PresetIcon = -1;
};

}  // namespace features
