// Module04's test configuration (its node in Module62's table) and holdings.
#pragma once

#include <map>

#include "features/items/StatKeys.h"
#include "features/module04/Module04.h"
#include "features/names/FeatureNames.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

namespace features::test {

// Categories 101 (two offers), 102 (one offer) and 117 (no offer).
inline constexpr const char* kModule04Config = R"({"module04": {
    "kinds": [101, 102, 117],
    "0": {"start": 101}, "1": {"start": 102},
    "101": {"name": "宝石", "201": {"cost": [200001, 3]}, "202": {"cost": [200002, 5]}},
    "102": {"name": "材料", "301": {"cost": [200003, 4]}},
    "117": {"name": "限定"}}})";

// Sets the configuration and the player's holdings (item id -> amount).
inline void UseModule04Data(std::map<int32_t, int32_t>& held) {
    framework::ConfigTables::Instance().SetTableForTests(names::kModule62Table,
                                                         framework::Json::Deserialize(kModule04Config));
    Module62Data::ResetForTests();
    Module04Window::HeldAmount = [&held](int32_t id) {
        auto it = held.find(id);
        return it == held.end() ? 0 : it->second;
    };
}

}  // namespace features::test
