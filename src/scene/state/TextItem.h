// The map-info record: what the map entry tells the features about the map
// entered (the guide and two server handlers build it too). The features
// give value and kind their meaning; the record is shared, so a listener
// that keeps it sees what the entry sets later.
#pragma once

#include <cstdint>
#include <string>

namespace scene {

class TextItem {
public:
    // Kind 2, and the text of the text table's map-info id.
    TextItem();

    int32_t id = 0;
    int32_t value = 0;
    int32_t kind = 2;
    std::string text;
};

}  // namespace scene
