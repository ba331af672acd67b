// What Module70 installs: its head-up view on the main scene (map 70301,
// its entities, the own character with the link's bar and the detail popup),
// and its ranking rows for Module71's ranking list.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65PagedListWindow.h"
#include "features/module70/Module70.h"
#include "features/module70/Module70Data.h"
#include "features/module70/Module70RankCell.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "scene/combat/TargetSelector.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/state/SceneState.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

namespace {

using engine::Vector3;

constexpr int32_t kOwnLinkBarSeconds = 6;

// Gives null both for an id that is not registered and for an entry that is not a SceneEntity. The
// methods below rely on this one test and turn null into their own "nothing there" result.
std::shared_ptr<scene::SceneEntity> EntityOf(int64_t id) {
    return std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(id));
}

class Module70Scene final : public IModule70Scene {
public:
    bool OnMatchMap() const override { return scene::SceneState::IsMap70301(); }
    void LoadMapAssets(int32_t mapId, int32_t variant) override { scene::SceneState::LoadMapAssets(mapId, variant); }
    void SpawnConfiguredObjects() override {
        // Without a current spawner the call leaves a warning in the log and returns normally, so
        // the caller is not told of it.
        if (auto spawner = scene::MapObjectSpawner::Current())
            spawner->SpawnConfiguredObjects();
        else
            engine::Debug::LogWarning("no map object spawner: the configured objects are not rebuilt");
    }
    void RemoveEntity(int64_t id) override { ui::EntityRegistry::Remove(id); }
    bool HasEntity(int64_t id) const override { return bool(EntityOf(id)); }
    // The ground plane is x and z of the local position; the height y is left out. On false, x and
    // z keep the values the caller had in them, so the result must be checked before they are
    // used.
    bool GroundPoint(int64_t id, float& x, float& z) const override {
        auto entity = EntityOf(id);
        if (!entity) return false;
        engine::Handle<engine::GameObject> go = entity->GetGameObject();
        if (!go) return false;
        const Vector3& p = go->transform()->localPosition();
        x = p.x;
        z = p.z;
        return true;
    }
    std::string ModelName(int64_t id) const override {
        auto entity = EntityOf(id);
        const framework::EntityData* data = entity ? entity->GetData() : nullptr;
        // An empty string means no entity, no data or no model name; the caller cannot tell these
        // apart.
        return data && data->ModelName ? *data->ModelName : std::string();
    }
    // The actor is made again under its id, so that it shows the new model.
    void ReplaceModel(int64_t id, const std::string& model, const std::string& nameText) override {
        auto entity = EntityOf(id);
        // This shared_ptr keeps the data alive while the registry drops the old actor; the new
        // actor is then made from the same object.
        std::shared_ptr<framework::EntityData> data = entity ? entity->GetEntityData() : nullptr;
        if (!data) return;
        data->ModelName = model;
        data->ExtraText = nameText;
        // The new model and text are already stored at this point. An entity without a game object
        // therefore keeps them in its data, but is neither removed nor made again.
        if (!entity->GetGameObject()) return;
        ui::EntityRegistry::Remove(data->EntityId);
        ui::EntityRegistry::CreateActor(data);
    }
    int64_t PickedActor() const override {
        return scene::TargetSelector::Instance().NextTargetId(scene::MapObjectSpawner::kActorKind);
    }
    int64_t OwnerOf(int64_t id) const override {
        auto entity = EntityOf(id);
        const framework::EntityData* data = entity ? entity->GetData() : nullptr;
        // 0 stands for a missing entity or missing data.
        return data ? data->ActorF15 : 0;
    }
    void ShowNameText(int64_t id, const std::string& text) override {
        auto entity = EntityOf(id);
        framework::EntityData* data = entity ? entity->GetData() : nullptr;
        if (!data) return;
        // The text goes into the data as well as onto the entity, so the two stay the same.
        data->ExtraText = text;
        entity->SetNameText(text);
    }
    int64_t OwnEntityId() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own ? own->EntityId : 0;
    }
    std::string OwnName() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own && own->ExtraText ? *own->ExtraText : std::string();
    }
    int32_t OwnStatusValue() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        // Here a missing local player gives -1, unlike the 0 of OwnEntityId.
        return own ? own->Field13 : -1;
    }
    // The own character stands at the link's ground point under a bar of
    // six seconds, moved from the scene onto the screen's fixed UI object.
    void BeginOwnLink(float x, float y) override {
        auto entity = EntityOf(OwnEntityId());
        // Without an own entity or its root object nothing is changed and no bar is started.
        if (!entity || !entity->GetRootObject()) return;
        // The ground point of a place the server gave, through float.
        const int32_t cellX = engine::CheckedInt<int32_t>(x, "Module70 link", "ground x");
        // Casting a float that is NaN or outside the int32_t range is undefined in C++, so both
        // coordinates go through CheckedInt, with a label naming the value.
        const int32_t cellY = engine::CheckedInt<int32_t>(y, "Module70 link", "ground y");
        if (framework::EntityData* data = entity->GetData()) {
            data->MapX = cellX;
            data->MapY = cellY;
        }
        scene::ActionBarTarget target;
        target.root = entity->GetRootObject().get();
        // Made from the converted whole numbers, not from x and y, so the bar's target and the
        // entity's map position agree.
        target.mapX = float(cellX);
        target.mapY = float(cellY);
        scene::ActionProgressBar& bar = scene::ActionProgressBar::Instance();
        bar.Start(target, kOwnLinkBarSeconds, {}, std::string(), false);
        engine::GameObject* screen = ui::GameObjectUtil::FindCached1();
        // Checked after Start. If the bar object or the screen object is missing, the method
        // leaves here with the bar already started and only the move to the screen left out.
        if (!bar.bar || !screen) return;
        engine::Transform* t = bar.bar->transform();
        // With false the transform keeps its local values instead of its world placement.
        // Rotation, scale and position are then set afresh, so nothing from the old parent remains
        // in them.
        t->SetParent(screen->transform(), false);
        t->SetLocalEulerAngles(Vector3(0, 0, 0));
        t->SetLocalScale(Vector3(1, 1, 1));
        t->SetLocalPosition(Vector3(-80, 150, 0));
    }
    void EndOwnLink() override { scene::ActionProgressBar::Instance().End(false, false); }
    bool DetailPopupShown() const override { return bool(ui::ConfigDetailPopup::instance); }
    void ShowDetailPopup() override { ui::ConfigDetailPopup::Instance()->Show(10, 2); }
};

// Module71's ranking list (through Module65's list window) shows these
// rows.
struct RankCells final : IModule70RankCells {
    void SetupModule70RankCells(ui::ScrollGrid& grid, int32_t height, int32_t width, int32_t offsetX) override {
        // The cell type is fixed here, so the code that calls through the interface needs no
        // knowledge of Module70RankCell.
        grid.SetupCells<Module70RankCell>(height, width, 1, 1, 0, offsetX);
    }
};

}  // namespace

// The services are installed as plain pointers, so the objects are function statics that last
// until the program ends. An implementation that is already installed is kept, which also makes a
// second call harmless. The two services are checked separately, so one can be replaced beforehand
// without the other.
void InstallModule70Services() {
    static Module70Scene scene;
    if (!engine::Service<IModule70Scene>::Installed()) engine::Service<IModule70Scene>::Install(&scene);
    static RankCells rankCells;
    if (!engine::Service<IModule70RankCells>::Installed()) engine::Service<IModule70RankCells>::Install(&rankCells);
}

}  // namespace features
