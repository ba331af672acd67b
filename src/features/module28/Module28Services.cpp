// What Module28 installs: its pools of scene objects for the scene's
// models.
#include "engine/core/Service.h"
#include "features/module28/Module28.h"
#include "features/module28/Module28State.h"
#include "scene/player/ModelObjectPools.h"

namespace features {

void InstallModule28Services() { engine::Service<scene::IModelObjectPools>::Install(&Module28Pools()); }

}  // namespace features
