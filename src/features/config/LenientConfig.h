// Reading configuration values where a missing or malformed value counts as
// absent: an int reads as 0 and a node as none, instead of the error
// ConfigPath raises for wrong data (a bad array step, a negative index).
//
//   const int32_t cost = config::IntAt(table, "module60.cost.3");
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "framework/resources/Json.h"
#include "ui/util/ConfigPath.h"

namespace features::config {

inline int32_t IntAt(const framework::JsonValue* node, const std::string& path) {
    try {
        return node ? ui::ConfigPath::GetInt(node, path) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

inline float FloatAt(const framework::JsonValue* node, const std::string& path) {
    try {
        return node ? ui::ConfigPath::GetFloat(node, path) : 0.0f;
    } catch (const std::exception&) {
        return 0.0f;
    }
}

inline const framework::JsonValue* NodeAt(const framework::JsonValue* node, const std::string& path) {
    try {
        return node ? ui::ConfigPath::GetNode(node, path) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace features::config
