// Module77's state the main screen reads: while its blocking value is not
// 0, the feature menu's preview entry is not marked.
#pragma once

#include <cstdint>

namespace features {

struct Module77State {
    static inline int32_t Blocking = 0;
};

}  // namespace features
