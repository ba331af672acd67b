// What Module96 installs: its replies' view of the scene's entities (the
// own character, shown and hidden, walked along a path, an effect played,
// an item's name, all windows closed), the phrase panel's map and screen
// points, its activity flag for Module73's follow-up and, for the alternate
// actor, whether its current records are there and the model they name.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "features/module73/Module73.h"
#include "features/module96/Module96.h"
#include "features/module96/Module96State.h"
#include "features/module96/PhraseCollectPanel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "scene/entity/PlacedEntities.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/QueuedPrefabLoader.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/WindowManager.h"
#include "uikit/input/UICamera.h"

namespace features {

namespace {

const std::shared_ptr<framework::LocalPlayerData>& Own() { return framework::DataManager::Instance().LocalPlayer; }

int32_t OwnMapId() {
    const auto& own = Own();
    return own ? own->MapId : 0;
}

std::shared_ptr<scene::SceneEntity> SceneEntityOf(int64_t id) {
    return std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(id));
}

class Module96Scene final : public IModule96Scene {
public:
    int64_t OwnId() override {
        const auto& own = Own();
        return own ? own->EntityId : 0;
    }
    bool SetEntityShown(int64_t id, bool shown, int64_t& recordId) override {
        recordId = 0;
        auto entity = SceneEntityOf(id);
        if (!entity) return false;
        if (entity->rootObject) entity->rootObject->SetActive(shown);
        if (entity->data) recordId = entity->data->EntityId;
        return true;
    }
    // The character is placed at the path's last cell at once.
    bool MoveEntity(int64_t id, const std::vector<std::pair<float, float>>& cells) override {
        auto entity = SceneEntityOf(id);
        if (!entity) return false;
        if (cells.empty()) return true;
        const auto [x, y] = cells.back();
        // The server's cells, through float: a cell past the int32 range
        // (INT32_MAX rounds up to 2^31) is clamped, not cast.
        const int32_t cellX = engine::CheckedInt<int32_t>(x, "Module96 move", "end x");
        const int32_t cellY = engine::CheckedInt<int32_t>(y, "Module96 move", "end y");
        if (entity->data) {
            entity->data->MapX = cellX;
            entity->data->MapY = cellY;
        }
        entity->SetMapPosition(x, y);
        entity->PlaceAt(cellX, cellY);
        return true;
    }
    // A one-shot loader at offset 0: the effect shows at once, not behind the queued prefabs.
    void PlayEffect(const std::string& name) override {
        auto loader = std::make_shared<scene::QueuedPrefabLoader>();
        loader->offset = 0;
        loader->LoadEffect(name);
    }
    std::string ItemName(int32_t itemId) override {
        auto item = ui::ItemUtil::GetItemDataFor(std::to_string(itemId));
        return item ? item->itemName : std::string();
    }
    void CloseAllWindows() override { ui::WindowManager::Close(); }
};

class PhraseScene final : public IPhraseScene {
public:
    static constexpr float kTowardsCamera = 100;

    int32_t CurrentMapId() override { return OwnMapId(); }
    bool EntityUiPoint(int64_t id, engine::Vector3& out) override {
        auto entity = SceneEntityOf(id);
        if (!entity || !entity->rootObject) return false;
        const auto cameras = engine::Camera::allCameras();
        engine::Camera* uiCamera = uikit::UICamera::GetMainCamera();
        if (cameras.empty() || !cameras.front() || !uiCamera) return false;
        const engine::Vector3 p = entity->rootObject->transform()->localPosition();
        engine::Vector3 screen = cameras.front()->WorldToScreenPoint(engine::Vector3(p.x, 0, p.z - kTowardsCamera));
        screen.z = 0;
        out = uiCamera->ScreenToWorldPoint(screen);
        return true;
    }
};

// The alternate actor hangs its extra models while either current record
// is there; the first is the model the records name.
struct AltActorHost final : scene::IAltActorHost {
    bool ExtrasActive() const override { return Module96State::Record || Module96State::SceneRecord; }
    std::string FirstExtraModel() const override { return Module96State::ModelName(); }
};

// Module73's follow-up waits longer while the activity runs.
struct Activity final : IModule96Activity {
    bool Module96Active() override { return Module96State::Active; }
};

}  // namespace

void InstallModule96Services() {
    static Module96Scene scene;
    if (!engine::Service<IModule96Scene>::Installed()) engine::Service<IModule96Scene>::Install(&scene);
    static PhraseScene phrase;
    if (!engine::Service<IPhraseScene>::Installed()) engine::Service<IPhraseScene>::Install(&phrase);
    static Activity activity;
    if (!engine::Service<IModule96Activity>::Installed()) engine::Service<IModule96Activity>::Install(&activity);
    static AltActorHost altActor;
    if (!engine::Service<scene::IAltActorHost>::Installed()) engine::Service<scene::IAltActorHost>::Install(&altActor);
}

}  // namespace features
