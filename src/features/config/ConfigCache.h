// Five configuration tables that many features read, each loaded once on
// first use (a table that is not a JSON object is asked for again on the
// next call), and two small queries on them. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "framework/resources/Json.h"

namespace features {

class ConfigCache {
public:
    static constexpr std::array<const char*, 5> kNames{"common", "reward", "shop", "stage", "limit"};
    // Describe's texts: the prefix and index suffix into table 4, the name
    // suffix (the item name's suffix) and the closing text.
    static constexpr const char* kDescribePrefix = "chapter";
    static constexpr const char* kIndexSuffix = ".index";
    static constexpr const char* kNameSuffix = ".name";
    static constexpr const char* kClosing = "";
    // ContainsNumber's list in table 1.
    static constexpr const char* kNumberListKey = "numbers";

    static const framework::JsonValue* Table1() { return Table(0); }
    static const framework::JsonValue* Table2() { return Table(1); }
    static const framework::JsonValue* Table3() { return Table(2); }
    static const framework::JsonValue* Table4() { return Table(3); }
    static const framework::JsonValue* Table5() { return Table(4); }

    // Table 4's text at prefix + (index - 1), its name at n, the closing text.
    static std::string Describe(int32_t n);
    // Whether table 1's number list holds the value as a 64-bit integer
    // (null is 0); false without the list or for a value that is no integer.
    static bool ContainsNumber(const engine::Value& value);

    static void ResetForTests();

private:
    static const framework::JsonValue* Table(std::size_t slot);
    static inline std::array<std::shared_ptr<const framework::JsonValue>, 5> tables;
};

}  // namespace features
