// A model Module65 places on its map (the configured models and the puzzle
// map's target): the model stands at the entity's origin, named by the
// entity id, over a flat box collider at the model's configured centre. An
// action on the target model asks the server about the target.
#pragma once

#include "engine/core/GameObject.h"
#include "scene/entity/BasicSceneEntity.h"

namespace engine {
class BoxCollider;
}

namespace features {

class Module65SceneModel : public scene::BasicSceneEntity {
public:
    static constexpr float kColliderWidth = 3.0f, kColliderHeight = 0.1f, kColliderDepth = 1.0f;

    void OnModelLoaded(framework::LoadParam& bundle) override;
    // The root's box collider: the configured centre of the model (not
    // scaled, unlike the other entities'), 3 x 0.1 x 1.
    void SetupCollider();
    // The target model sends Module65Notes::RequestMsg0263; the others nothing.
    void Interact() override;
};

}  // namespace features
