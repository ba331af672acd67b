// The main scene's camera rig: the component that moves the rig (the
// parent of the main-scene controller's object) after its target, the
// local player's model. Once a frame (late, after the entities moved) it
// follows the target within the current map rectangle: exactly while the
// local player walks a planned path, eased with a 0.3 s smooth damp
// otherwise. The scene context's camera hold keeps the rig still.
#pragma once

#include <memory>

#include "tween/CameraFollow.h"

namespace boot {

class CameraFollow : public tween::CameraFollow {
public:
    static constexpr const char* kNoTargetLine = "camera follow: no target; following stops";

    // The cached rig component; made on the controller's parent object when
    // none is cached (or the cached one was destroyed). None without a
    // main-scene controller.
    static CameraFollow* Instance();
    void SetTarget(engine::Transform* target);
    // The per-frame step (also run by LateUpdate while enabled).
    void FollowStep(float deltaTime);

    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace boot
