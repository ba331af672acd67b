// Module04's test configuration (its node in Module62's table) and holdings.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "features/items/StatKeys.h"
#include "features/module04/Module04.h"
#include "features/names/FeatureNames.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0366.h"
#include "net/messages/Msg1028.h"
#include "net/messages/Msg1029.h"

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

// A list reply of the category: an offer of the item for each list of costs.
inline std::shared_ptr<const net::Msg0366> Module04ListReply(int32_t kind,
                                                             const std::vector<std::vector<Module04Cost>>& offers,
                                                             int32_t itemId = 200010) {
    auto m = std::make_shared<net::Msg0366>();
    m->kind = kind;
    for (const auto& costs : offers) {
        auto offer = std::make_unique<net::Msg1028>();
        offer->itemId = itemId;
        for (const Module04Cost& c : costs) {
            auto cost = std::make_unique<net::Msg1029>();
            cost->first = c.itemId;
            cost->second = c.needed;
            offer->costs.push_back(std::move(cost));
        }
        m->entries.push_back(std::move(offer));
    }
    return m;
}

}  // namespace features::test
