// What Module69 installs: the main scene as its map uses it (the configured
// objects, the walk data, the own character and the markers it walks to,
// the own party).
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/map/MapData.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace {

class Module69Scene final : public IModule69Scene {
public:
    void SpawnConfiguredObjects() override {
        scene::MapObjectSpawner spawner;
        spawner.SpawnConfiguredObjects();
    }
    // The file arrives later; a broken one is logged and leaves the grid in
    // place.
    void LoadWalkData(int32_t mapId, const std::string& path) override {
        framework::ResourceLoader::Instance().LoadData(
            path, framework::LoadCallback([mapId](framework::LoadParam& loaded) {
                if (!loaded.bytes) {
                    engine::Debug::Log("Module69's walk data did not load: " + loaded.path);
                    return;
                }
                auto helper = std::make_shared<scene::SceneSetupHelper>();
                helper->mapId = mapId;
                const bool parsed = helper->TryParse(*loaded.bytes, true);
                framework::ResourceLoader::Instance().Release(loaded.path);
                if (!parsed) return;
                scene::MapDataCache::Instance().Add(helper);
                helper->MakeCurrentWalkGrid();
            }));
    }
    bool LocalPlayerDead() const override {
        const scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        return player && player->IsDead();
    }
    std::optional<engine::Vector2> LocalPlayerPosition() const override {
        const scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        if (!player) return std::nullopt;
        return player->GetPosition();
    }
    std::optional<engine::Vector2> EntityPosition(int64_t id) const override {
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(id));
        if (!entity) return std::nullopt;
        return entity->GetPosition();
    }
    void MoveTo(int64_t entityId, int32_t action) override {
        scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(entityId));
        if (!player || !entity) return;
        player->MoveTo(scene::LocalPlayer::Target(std::weak_ptr<scene::SceneEntity>(entity)), action);
    }
    bool PartyActive() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own && own->TeamActive;
    }
    bool PartyHasMember(int64_t entityId) const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        if (!own) return false;
        return std::find(own->TeamMembers.begin(), own->TeamMembers.end(), entityId) != own->TeamMembers.end();
    }
};

}  // namespace

void InstallModule69Services() {
    static Module69Scene scene;
    if (!engine::Service<IModule69Scene>::Installed()) engine::Service<IModule69Scene>::Install(&scene);
}

}  // namespace features
