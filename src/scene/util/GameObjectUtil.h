// Operations on scene objects: the shader re-binding after a prefab was
// cloned (only the Windows editor needs it; elsewhere it does nothing). It
// is the UI helpers' (ui::GameObjectUtil), which the login front end below
// the scene uses as well.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Transform;
}

namespace scene {

class GameObjectUtil {
public:
    // Every material under root's descendants (not root's own) gets its
    // shader found again by name; `log` writes the names of root's children's.
    static void RefreshShaders(engine::Transform* root, bool log);
};

}  // namespace scene
