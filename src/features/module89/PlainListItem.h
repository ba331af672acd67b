// A ranking row in its plain form (all texts but the position): the rows of
// the ranking lists another module's window shows.
#pragma once

#include <cstdint>
#include <string>

namespace features {

struct PlainListItem {
    int32_t position = 0;  // 1 for the first row
    std::string rank;
    std::string value;
    std::string name;
    bool operator==(const PlainListItem&) const = default;
};

}  // namespace features
