#include "scene/entry/MapEntryServices.h"

#include "engine/core/Service.h"
#include "scene/SceneServices.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/PlacedEntities.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/main/SceneOverlay.h"
#include "scene/state/SceneState.h"

namespace scene {

namespace {

class MapEntry final : public IMapEntry {
public:
    void OnMapEntered(int32_t mapId) override { SceneState::OnMapEntered(mapId); }
    bool IsMap40001(int32_t mapId) const override { return SceneState::IsMap40001(mapId); }
};

// What the map entry does to the main scene and the own character: the
// scene overlay closed, the character and its attached object turned, the
// gate scenery shown.
class MapEntryScene final : public IMapEntryScene {
public:
    void CloseSceneOverlay() override {
        if (SceneOverlayPrefab::Exists()) SceneOverlayPrefab::Close(SceneOverlayPrefab::Instance());
    }
    void TurnLocalPlayer(int32_t angle) override {
        LocalPlayer* player = LocalPlayer::Instance();
        if (!player) return;
        player->SetDirection(angle);
        if (auto attached = player->GetAttachedObject()) attached->SetDirection(angle);
    }
    void SetGateVisibleFlag() override { PlacedSceneryEntity::visible = true; }
};

}  // namespace

void InstallMapEntryServices() {
    // These live as long as the program: the slots may be read until the end.
    static MapEntry entry;
    static MapEntryScene scene;
    engine::Service<IMapEntry>::Install(&entry);
    engine::Service<IMapEntryScene>::Install(&scene);
}

}  // namespace scene
