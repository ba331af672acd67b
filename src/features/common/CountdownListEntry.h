// One row of the ranking lists that count down to an event's end: rank,
// name, score and a third number.
#pragma once

#include <cstdint>
#include <string>

namespace features {

struct CountdownListEntry {
    int32_t rank = 0;
    std::string name;
    int32_t score = 0;
    int32_t thirdNumber = 0;
    bool operator==(const CountdownListEntry&) const = default;
};

}  // namespace features
