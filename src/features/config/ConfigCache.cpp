/*
 * Serves lookups from shared configuration tables held in static slots that fill on demand. Both
 * queries go through the table accessors, so whichever runs first triggers the load, and later
 * calls reuse the same parsed JSON.
 */
#include "features/config/ConfigCache.h"

#include <optional>

#include "framework/resources/ConfigTables.h"
#include "ui/util/ConfigPath.h"

namespace features {

// The slot keeps a share of the table, so the raw pointer stays valid while the slot holds it.
const framework::JsonValue* ConfigCache::Table(std::size_t slot) {
    if (!tables[slot]) {
        auto loaded = framework::ConfigTables::Instance().Get(kNames[slot]);
        if (loaded && loaded->IsObject()) tables[slot] = loaded;
    }
    return tables[slot].get();
}

std::string ConfigCache::Describe(int32_t n) {
    const framework::JsonValue* table = Table4();
    const std::string key = std::to_string(n);
    // With n = 7 and "7.index" holding 3, the first text is read at "chapter2".
    const int32_t index = ui::ConfigPath::GetInt(table, key + kIndexSuffix);
    return ui::ConfigPath::GetString(table, kDescribePrefix + std::to_string(index - 1)).value_or("") +
           ui::ConfigPath::GetString(table, key + kNameSuffix).value_or("") + kClosing;
}

bool ConfigCache::ContainsNumber(const engine::Value& value) {
    std::optional<int64_t> wanted;
    if (value.IsNull())
        wanted = 0;
    else if (const int32_t* i = value.TryAs<int32_t>())
        wanted = *i;
    else if (const int64_t* l = value.TryAs<int64_t>())
        wanted = *l;
    if (!wanted) return false;
    const framework::JsonValue* table = Table1();
    const framework::JsonValue* list = table ? table->Find(kNumberListKey) : nullptr;
    if (!list || !list->IsArray()) return false;
    for (const framework::JsonValue& member : list->AsArray()) {
        if (member.IsInt() && member.AsInt() == *wanted) return true;
        // A whole number stored as a double also matches: 5.0 equals a wanted 5, 5.5 does not.
        if (member.IsDouble() && member.AsDouble() == static_cast<double>(*wanted)) return true;
    }
    return false;
}

void ConfigCache::ResetForTests() { tables = {}; }

}  // namespace features
