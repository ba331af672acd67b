// The camera rig's follow component: an object that follows a target
// transform with a smoothing step every frame. The follow step itself and
// the setting of the target belong to the main scene; this holds the fields
// and the values a new rig starts with.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace tween {

class CameraFollow : public engine::MonoBehaviour {
public:
    CameraFollow() = default;
    CameraFollow(const CameraFollow& other) = default;

    // Seconds the rig takes, roughly, to catch up with its target.
    float smoothTime = 0.3f;
    // Velocity of the smoothing step, carried from step to step.
    engine::Vector3 velocity = engine::Vector3(0, 0, 0);
    // The rig's own transform, taken when it wakes.
    engine::Handle<engine::Transform> rig;
    // The transform followed; none until a target is set.
    engine::Handle<engine::Transform> followTarget;

    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;
};

}  // namespace tween
