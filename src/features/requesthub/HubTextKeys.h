// Five names the scene-instance views share: shortcut targets of the
// shortcut bar, names in the open-feature set, names compared with a
// received name and child names looked up under the bar. One holder keeps
// them in one place: the shortcut bar's own list of the five.
#pragma once

#include "ui/window/WindowShortcutBar.h"

namespace features {

class HubTextKeys {
public:
    static inline const char* const key1 = ui::shortcut::kHV[0];
    static inline const char* const key2 = ui::shortcut::kHV[1];
    static inline const char* const key3 = ui::shortcut::kHV[2];
    static inline const char* const key4 = ui::shortcut::kHV[3];
    static inline const char* const key5 = ui::shortcut::kHV[4];

    static HubTextKeys& Instance() {
        static HubTextKeys instance;
        return instance;
    }
};

}  // namespace features
