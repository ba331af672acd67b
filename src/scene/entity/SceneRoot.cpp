#include "scene/entity/SceneRoot.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "scene/entity/SceneEntity.h"
#include "ui/util/EntityRegistry.h"

namespace scene {

void SceneRoot::ActivateAll() {
    // The objects first: what an activation wakes may change the table.
    std::vector<engine::Handle<engine::GameObject>> objects;
    for (const auto& [key, entity] : ui::EntityRegistry::Table().Entities())
        if (auto* sceneEntity = dynamic_cast<SceneEntity*>(entity.get()))
            if (auto object = sceneEntity->GetRootObject()) objects.push_back(object);
    for (const auto& object : objects)
        if (object) object->SetActive(true);
}

}  // namespace scene
