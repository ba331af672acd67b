#include "tween/CameraFollow.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Reflection.h"

namespace tween {

namespace {
const engine::ClassRegistrar kCameraFollow = engine::Class<CameraFollow>("CameraFollow")
                                                 .Base<engine::MonoBehaviour>()
                                                 .Field("smoothTime", &CameraFollow::smoothTime)
                                                 .Field("velocity", &CameraFollow::velocity)
                                                 .Field("rig", &CameraFollow::rig)
                                                 .Field("followTarget", &CameraFollow::followTarget);
}  // namespace

std::shared_ptr<engine::Component> CameraFollow::Clone(engine::CloneContext& ctx) const {
    auto copy = ctx.Copy(*this);
    ctx.Remap(copy->rig);
    ctx.Remap(copy->followTarget);
    return copy;
}

}  // namespace tween
