// The text form of a boxed entry, as the drop-downs show their entries:
// strings as they are, numbers in decimal, booleans as true and false, and
// any other kind by its type name. An empty box reads as the empty string.
#pragma once

#include <string>

#include "engine/core/Value.h"

namespace ui {

inline std::string TextForm(const engine::Value& v) {
    if (v.IsNull()) return {};
    if (const auto* s = v.TryAs<std::string>()) return *s;
    if (const auto* i = v.TryAs<int32_t>()) return std::to_string(*i);
    if (const auto* l = v.TryAs<int64_t>()) return std::to_string(*l);
    if (const auto* b = v.TryAs<bool>()) return *b ? "true" : "false";
    if (const auto* f = v.TryAs<float>()) {
        std::string t = std::to_string(*f);
        t.erase(t.find_last_not_of('0') + 1);
        if (!t.empty() && t.back() == '.') t.pop_back();
        return t;
    }
    if (const auto* d = v.TryAs<double>()) {
        std::string t = std::to_string(*d);
        t.erase(t.find_last_not_of('0') + 1);
        if (!t.empty() && t.back() == '.') t.pop_back();
        return t;
    }
    return v.TypeName();
}

}  // namespace ui
