// Primitive objects the scene builds in code: a quad of one map unit a side
// in its x-y plane, centred, facing -z, with texture coordinates 0..1.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace scene {

class ScenePrimitives {
public:
    // A game object with the quad's mesh and a renderer with its own
    // material on the shader (the default UI shader when the name is not found).
    static engine::Handle<engine::GameObject> CreateQuad(const std::string& name, const std::string& shader);
};

}  // namespace scene
