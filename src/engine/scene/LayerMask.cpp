/*
 * Keeps one table of 32 layer names that lookups, mask building and renaming share; a layer's
 * number is both its index there and its bit in a mask.
 */
#include "engine/scene/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match layer 3.
    if (name.empty()) return -1;
    const auto& n = Names();
    // If two layers share a name, the lowest one wins.
    for (int i = 0; i < 32; ++i)
        if (n[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[size_t(layer)];
}

// "Water" and "UI" are layers 4 and 5, giving 16 | 32 = 48. Repeated names change nothing.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= int(1u << unsigned(layer));
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 8 || layer > 31) {
        Debug::LogError("LayerMask.SetLayerName: only the user layers 8..31 can be named, not " +
                        std::to_string(layer));
        return false;
    }
    Names()[size_t(layer)] = std::string(name);
    return true;
}

}  // namespace engine
