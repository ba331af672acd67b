// A scene entity of the map configuration whose model is an asset of its
// bundle: the root stands at the record's placement at a fixed height, the
// model sits unrotated under it, and a large box collider makes it easy to
// touch. It does not listen on the entities' periodic channel.
#pragma once

#include "engine/core/GameObject.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/SceneEntity.h"

namespace engine {
class BoxCollider;
}

namespace scene {

class ConfiguredSceneEntity : public SceneEntity {
public:
    // The height the root is placed at, and the collider's size.
    static constexpr float kPlacementHeight = -35.0f;
    static constexpr float kColliderSide = 150.0f;
    static constexpr float kColliderDepth = 1.0f;

    bool TicksOnChannel() const override { return false; }
    PlacedObjectData* GetPlacedData() const { return dynamic_cast<PlacedObjectData*>(data.get()); }
    // The model of the record's model name cloned under the root, the root
    // placed, then the collider set up. A bundle without that model is
    // logged and leaves the entity without a model.
    void OnModelLoaded(framework::LoadParam& bundle) override;
    // The root's box collider (added when the root has none): centred by the
    // collider table of the model name, 150 x 150 x 1.
    void AddBoxCollider() override;
};

}  // namespace scene
