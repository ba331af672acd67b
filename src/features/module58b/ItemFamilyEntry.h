// One row of a server list of the item features that share the attribute
// rows (Module57, Module58, Module58B, Module64) turned into eight ints, two
// of them looked up in Module62's table under a path prefix and the key.
#pragma once

#include <cstdint>
#include <string>

namespace framework {
class JsonValue;
}

namespace features {

struct ItemFamilyEntry {
    int32_t Key = 0;  // also the configuration key
    int32_t ValueD = 0;
    int32_t ValueA = 0;
    int32_t ValueB = 0;
    int32_t ValueC = 0;
    int32_t ConfigB = 0;
    int32_t ConfigA = 0;
    int32_t ValueE = 0;
    bool operator==(const ItemFamilyEntry&) const = default;

    // ConfigA and ConfigB from elements 0 and 1 of the node at prefix + Key
    // when that node is an array; otherwise both stay as they are.
    void LookUp(const framework::JsonValue* table, const std::string& prefix);
};

}  // namespace features
