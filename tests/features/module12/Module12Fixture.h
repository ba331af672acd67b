// Module12's configuration for its tests: three groups (101, 102 | 201,
// 202, 205 | 301), group 1's stats at levels 3 and 4, its costs at level 3
// and its bonus rule.
#pragma once

#include "features/module12/Module12Data.h"
#include "features/module12/Module12Names.h"
#include "features/names/FeatureNames.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

namespace features::test {

// Ids appear both as numbers and as strings ("102", "201"), so a reader of this table has to
// accept either form. Group 2 has a name but no level stats, and group 3 has ids only, which
// covers entries without details. Costs are keyed by "x1", "x10" or "x50" first and by level
// second.
inline constexpr const char* kModule12TestTable = R"({
    "groups": [[101, "102"], [201, 202, 205], [301]],
    "unlocked": {"0": [101, "201"]},
    "maxLevel": 100,
    "costItem": 200003,
    "1": {"name": "青龙", "rule": 1, "model": "role_1",
          "levels": {"3": {"stats": {"statA": 100, "statB": 10, "statC": 20, "statD": 5, "statE": 5, "statF": 3, "statG": 4}},
                     "4": {"stats": {"statA": 120, "statB": 12, "statC": 20, "statD": 6, "statE": 5, "statF": 3, "statG": 5}}}},
    "2": {"name": "白虎", "rule": 1, "levels": {}},
    "costs": {"x1": {"3": {"item": 3, "currency": 500}}, "x10": {"3": {"item": 3, "currency": 500}},
              "x50": {"3": {"item": 3, "currency": 500}}}})";

inline constexpr const char* kModule12TestRules = R"({"1": {"keys": ["attack", "crit"], "template": "攻击{0} 暴击{1}",
    "0": {"attack": "+10", "crit": "1"}, "1": {"attack": "+20", "crit": "2"}}})";

// The config is reset last, after both tables are in place, so that nothing it took from earlier
// tables is carried over. Call this before registering the module or opening its window.
inline void SetModule12Tables() {
    auto& tables = framework::ConfigTables::Instance();
    tables.SetTableForTests(names::kModule12Table, framework::Json::Deserialize(kModule12TestTable));
    tables.SetTableForTests(names::kModule12RuleTable, framework::Json::Deserialize(kModule12TestRules));
    Module12Config::ResetForTests();
}

}  // namespace features::test
