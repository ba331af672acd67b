// The player another module's window opens for: a list cell's profile
// button and Module89's view button set it; Module95's state and the player
// view read the same value.
#pragma once

#include <cstdint>

namespace features {

struct Module75ProfileTarget {
    static inline int64_t targetId = 0;
};

}  // namespace features
