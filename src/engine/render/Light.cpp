#include "engine/render/Light.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Reflection.h"

namespace engine {

namespace {
const ClassRegistrar kLight = Class<Light>("Light").Base<Behaviour>();
}  // namespace

std::shared_ptr<Component> Light::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

}  // namespace engine
