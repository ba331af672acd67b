// Five names the scene-instance views share: shortcut targets of the
// shortcut bar, names in the open-feature set, names compared with a
// received name and child names looked up under the bar. One holder keeps
// them in one place.
#pragma once

#include "features/requesthub/RequestHubNames.h"

namespace features {

class HubTextKeys {
public:
    static inline const char* const key1 = names::kHubTextKey1;
    static inline const char* const key2 = names::kHubTextKey2;
    static inline const char* const key3 = names::kHubTextKey3;
    static inline const char* const key4 = names::kHubTextKey4;
    static inline const char* const key5 = names::kHubTextKey5;

    static HubTextKeys& Instance() {
        static HubTextKeys instance;
        return instance;
    }
};

}  // namespace features
