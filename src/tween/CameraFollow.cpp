/*
 * Clones the follow component and has the clone context remap its two transform handles.
 */
#include "tween/CameraFollow.h"

#include "engine/core/CloneContext.h"

namespace tween {

std::shared_ptr<engine::Component> CameraFollow::Clone(engine::CloneContext& ctx) const {
    auto copy = ctx.Copy(*this);
    ctx.Remap(copy->rig);
    ctx.Remap(copy->followTarget);
    return copy;
}

}  // namespace tween
