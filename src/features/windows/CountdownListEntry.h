// One row of the ranking lists: rank, name, score (the ranking value) and
// a third number (the last value), and, for the ranking board, the list
// kind, the second value, the ranked player's id and the extra value.
#pragma once

#include <cstdint>
#include <string>

namespace features {

struct CountdownListEntry {
    int32_t rank = 0;
    std::string name;
    int32_t score = 0;
    int32_t thirdNumber = 0;
    int32_t listKind = 0;
    int32_t secondValue = 0;
    int64_t playerId = 0;
    int64_t extraValue = 0;
    bool operator==(const CountdownListEntry&) const = default;
};

}  // namespace features
