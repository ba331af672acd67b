// Module70's head-up view on the main scene (map 70301, its entities, the
// own character and the detail popup), Module73's calls into Module20's
// count window and Module96's state, Module20's gift window's picker in
// Module75, and Module71's ranking rows.
#include "features/Module68To75Services.h"

#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module70/Module70Data.h"
#include "features/module73/Module73.h"
#include "features/module73/Module73Names.h"
#include "features/module75/Module75Data.h"
#include "features/module92/Module92Window.h"
#include "features/module96/Module96State.h"
#include "framework/data/DataManager.h"
#include "scene/combat/TargetSelector.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/state/SceneState.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

const engine::Color kWhite(1, 1, 1, 1);
constexpr int32_t kOwnLinkBarSeconds = 6;

// ---------------------------------------------------------------- Module70

std::shared_ptr<scene::SceneEntity> EntityOf(int64_t id) {
    return std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(id));
}

class Module70Scene final : public IModule70Scene {
public:
    bool OnMatchMap() const override { return scene::SceneState::IsMap70301(); }
    void LoadMapAssets(int32_t mapId, int32_t variant) override { scene::SceneState::LoadMapAssets(mapId, variant); }
    void SpawnConfiguredObjects() override {
        scene::MapObjectSpawner spawner;
        spawner.SpawnConfiguredObjects();
    }
    void RemoveEntity(int64_t id) override { ui::EntityRegistry::Remove(id); }
    bool HasEntity(int64_t id) const override { return bool(EntityOf(id)); }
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
        return data && data->ModelName ? *data->ModelName : std::string();
    }
    // The actor is made again under its id, so that it shows the new model.
    void ReplaceModel(int64_t id, const std::string& model, const std::string& nameText) override {
        auto entity = EntityOf(id);
        std::shared_ptr<framework::EntityData> data = entity ? entity->GetEntityData() : nullptr;
        if (!data) return;
        data->ModelName = model;
        data->ExtraText = nameText;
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
        return data ? data->ActorF15 : 0;
    }
    void ShowNameText(int64_t id, const std::string& text) override {
        auto entity = EntityOf(id);
        framework::EntityData* data = entity ? entity->GetData() : nullptr;
        if (!data) return;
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
        return own ? own->Field13 : -1;
    }
    // The own character stands at the link's ground point under a bar of
    // six seconds, moved from the scene onto the screen's fixed UI object.
    void BeginOwnLink(float x, float y) override {
        auto entity = EntityOf(OwnEntityId());
        if (!entity || !entity->GetRootObject()) return;
        if (framework::EntityData* data = entity->GetData()) {
            data->MapX = int32_t(x);
            data->MapY = int32_t(y);
        }
        scene::ActionBarTarget target;
        target.root = entity->GetRootObject().get();
        target.mapX = float(int32_t(x));
        target.mapY = float(int32_t(y));
        scene::ActionProgressBar& bar = scene::ActionProgressBar::Instance();
        bar.Start(target, kOwnLinkBarSeconds, {}, std::string(), false);
        engine::GameObject* screen = ui::GameObjectUtil::FindCached1();
        if (!bar.bar || !screen) return;
        engine::Transform* t = bar.bar->transform();
        t->SetParent(screen->transform(), false);
        t->SetLocalEulerAngles(Vector3(0, 0, 0));
        t->SetLocalScale(Vector3(1, 1, 1));
        t->SetLocalPosition(Vector3(-80, 150, 0));
    }
    void EndOwnLink() override { scene::ActionProgressBar::Instance().End(false, false); }
    bool DetailPopupShown() const override { return bool(ui::ConfigDetailPopup::instance); }
    void ShowDetailPopup() override { ui::ConfigDetailPopup::Instance()->Show(10, 2); }
};

// ---------------------------------------------------------------- Module73

// The item popup's use hands the item (with the shop entry the popup gave
// it) to Module92's purchase popup, which shows it and fills itself a
// moment later. Nothing reads Module20's page key.
class Module73Hooks final : public IModule73Neighbours {
public:
    void StartDelayedItemAction(const std::shared_ptr<framework::ItemData>& item) override {
        if (!item) return;
        if (Module92PurchasePopup* popup = Module92PurchasePopup::Instance()) popup->Open(item);
    }
    bool Module96Active() override { return Module96State::Active; }
    void OpenPurchaseView(const std::shared_ptr<framework::ItemData>& item) override {
        if (item) Module20Runner::Instance()->InvokeLater(item);
    }
};

// ---------------------------------------------------------------- Module20

// The gift window's picker is Module75's; its membership test is list 1.
class Module20Picker final : public IModule20Neighbours {
public:
    void OpenModule75Picker(const std::string& opener) override {
        if (auto* picker = engine::Service<IModule75Picker>::Find()) picker->Open(opener);
    }
    void CloseModule75Picker() override {
        if (auto* picker = engine::Service<IModule75Picker>::Find()) picker->Close();
    }
    int32_t Module75Member(int64_t id) override { return Module75Helper::IsInList1(id) ? 1 : 0; }
};

}  // namespace

void Module70RankCell::Build() {
    Module69StateRow::Build();
    struct Place {
        uikit::UILabel* label;
        Vector3 position;
    };
    const Place places[] = {{NumberLabel.get(), {113, -2, 0}},
                            {NameLabel.get(), {222, -2, 0}},
                            {GroupLabel.get(), {361, -2, 0}},
                            {PointsLabel.get(), {504, -2, 0}},
                            {RowValueLabel.get(), {649, 0, 0}}};
    for (const Place& place : places) {
        if (!place.label) continue;
        place.label->SetColor(kWhite);
        place.label->SetPivot(uikit::UIElementPivot::Center);
        place.label->transform()->SetLocalPosition(place.position);
    }
    if (Background) {
        Background->SetSpriteName(n::kModule70RankLineSprite);
        Background->transform()->SetLocalPosition(Vector3(337, -24, 0));
        Background->SetDimensions(735, 12);
    }
}

void Module70RankCell::HookB(const engine::Value& data) {
    Module69StateRow::HookB(data);
    for (uikit::UILabel* label : {LevelLabel.get(), NumberLabel.get(), NameLabel.get(), GroupLabel.get(),
                                  PointsLabel.get(), RowValueLabel.get()})
        if (label) label->SetColor(kWhite);
}

void InstallModule68To75Services() {
    static Module70Scene module70Scene;
    if (!engine::Service<IModule70Scene>::Installed()) engine::Service<IModule70Scene>::Install(&module70Scene);
    static Module73Hooks module73;
    if (!engine::Service<IModule73Neighbours>::Installed()) engine::Service<IModule73Neighbours>::Install(&module73);
    static Module20Picker module20;
    if (!engine::Service<IModule20Neighbours>::Installed()) engine::Service<IModule20Neighbours>::Install(&module20);
}

}  // namespace features
