// One contestant row of Module69's lists as Module65's swipe contest shows
// it: the name (empty for a free slot), the score and the look value.
#pragma once

#include <cstdint>
#include <string>

namespace features {

struct Module69Entry {
    std::string Name;
    int32_t Score = 0;
    int32_t ExtraValue = 0;
};

}  // namespace features
