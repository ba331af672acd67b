#include "scene/entry/MapEntryServices.h"

#include "engine/core/Service.h"
#include "scene/SceneServices.h"
#include "scene/state/SceneState.h"

namespace scene {

namespace {

class MapEntry final : public IMapEntry {
public:
    void OnMapEntered(int32_t mapId) override { SceneState::OnMapEntered(mapId); }
    bool IsMap40001(int32_t mapId) const override { return SceneState::IsMap40001(mapId); }
};

}  // namespace

void InstallMapEntryServices() {
    static MapEntry entry;  // lives as long as the program: the slot may be read until the end
    engine::Service<IMapEntry>::Install(&entry);
}

}  // namespace scene
