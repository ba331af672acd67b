// What Module28 installs: its pools of scene objects for the scene's models,
// emptied by the session reset.
#include "engine/core/Service.h"
#include "features/module28/Module28.h"
#include "features/module28/Module28State.h"
#include "framework/mvc/Services.h"
#include "scene/player/ModelObjectPools.h"

namespace features {

namespace {

struct PoolsReset final : framework::ISceneObjectsReset {
    void ClearSceneObjects() override { Module28State::ClearPools(); }
};

}  // namespace

void InstallModule28Services() {
    engine::Service<scene::IModelObjectPools>::Install(&Module28Pools());
    static PoolsReset reset;
    engine::Service<framework::ISceneObjectsReset>::Install(&reset);
}

}  // namespace features
