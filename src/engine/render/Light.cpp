/*
 * Lets a light be cloned by passing itself to the CloneContext.
 */
#include "engine/render/Light.h"

#include "engine/core/CloneContext.h"

namespace engine {

std::shared_ptr<Component> Light::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

}  // namespace engine
