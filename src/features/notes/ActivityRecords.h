// One activity of Module42's activity list as the main screen's menu takes
// it: the entry named by the id's decimal text follows its state.
#pragma once

#include <cstdint>

namespace features {

struct Module42ActivityRecord {
    int32_t id = 0;
    int32_t state = 0;
    int32_t kind = 0;
    bool mark = false;
    int32_t seconds = 0;
    int32_t valueOne = 0;
    int32_t valueTwo = 0;
    bool operator==(const Module42ActivityRecord&) const = default;
};

}  // namespace features
