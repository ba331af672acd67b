/*
 * Forwards the scene's shader refresh unchanged to the UI helper of the same name.
 */
#include "scene/util/GameObjectUtil.h"

#include "ui/util/GameObjectUtil.h"

namespace scene {

void GameObjectUtil::RefreshShaders(engine::Transform* root, bool log) {
    ui::GameObjectUtil::RefreshShaders(root, log);
}

}  // namespace scene
