// The page Module26's window opens on; features that open the window on a
// given page set it first.
#pragma once

#include <cstdint>

namespace features {

struct Module26Page {
    static inline int32_t OpenPage = 0;
};

}  // namespace features
