/*
 * Fills an entry's two configured values from the numbers in a configuration array, and keeps the
 * old values where the table has nothing usable.
 */
#include "features/module58b/ItemFamilyEntry.h"

#include "framework/resources/Json.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {
// A fraction is cut toward zero: 2.9 gives 2.
int32_t JsonInt(const framework::JsonValue& v) {
    if (v.IsInt()) return int32_t(v.AsInt());
    if (v.IsDouble()) return int32_t(v.AsDouble());
    return 0;
}
}  // namespace

void ItemFamilyEntry::LookUp(const framework::JsonValue* table, const std::string& prefix) {
    if (!table) return;
    const framework::JsonValue* node = ui::ConfigPath::GetNode(table, prefix + std::to_string(Key));
    if (!node || !node->IsArray()) return;
    const auto& values = node->AsArray();
    // A missing or non-numeric element leaves its field unchanged.
    auto at = [&](size_t i, int32_t& out) {
        if (i < values.size() && (values[i].IsInt() || values[i].IsDouble())) out = JsonInt(values[i]);
    };
    at(0, ConfigA);
    at(1, ConfigB);
}

}  // namespace features
