// One row of a record list in its plain form: an id, a name and two texts.
// Module89 builds them from a list reply of the two record kinds; the ring
// draw's record list shows them (PlainListCell).
#pragma once

#include <cstdint>
#include <string>

namespace features {

struct PlainListItem {
    int32_t id = 0;  // the row's position: 1 for the first row
    std::string name;
    std::string thirdText;
    std::string secondText;
    bool operator==(const PlainListItem&) const = default;
};

}  // namespace features
