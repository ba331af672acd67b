// Layer names and masks. Layers 0..31; the engine names five of them
// (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI");
// a program may name the user layers 8..31 (what a project's settings would
// hold). Main thread only.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed or invalid one.
    static std::string LayerToName(int layer);
    // The mask of the named layers (unknown names add nothing).
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a user layer (8..31); an empty name clears it. False (and an
    // error in the log) for a built-in or invalid layer.
    static bool SetLayerName(int layer, std::string_view name);
};

}  // namespace engine
