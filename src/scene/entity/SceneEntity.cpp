#include "scene/entity/SceneEntity.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "framework/resources/AssetPaths.h"
#include "scene/SceneChannel.h"
#include "scene/SceneNames.h"
#include "scene/effects/FloatingNumbers.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/map/MapBounds.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/util/WalkGrid.h"

namespace scene {

namespace {

// The parent of every entity's root, found by name once.
engine::Handle<engine::GameObject> EntityParent() {
    static engine::Handle<engine::GameObject> parent;
    if (!parent) parent = engine::GameObject::Find(names::kEntityParent);
    if (!parent) parent = engine::GameObject::Create(names::kEntityParent);
    return parent;
}

int32_t CellAt(float x, float y) {
    const engine::Vector2 c = ui::WalkGrid::CellOf(x, y);
    try {
        return ui::WalkGrid::Cell(int32_t(c.x), int32_t(c.y));
    } catch (const std::out_of_range&) {
        return -1;
    }
}

}  // namespace

SceneEntity::SceneEntity() = default;

SceneEntity::~SceneEntity() { Unsubscribe(); }

void SceneEntity::Subscribe() {
    SceneChannel()->AddListener(1, 0, framework::ChannelListener(this, &SceneEntity::OnTick), nullptr, -1);
    subscribed_ = true;
}

void SceneEntity::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &SceneEntity::OnTick));
}

void SceneEntity::ApplyData(std::shared_ptr<framework::EntityData> record) {
    hiddenOnce = false;
    data = std::move(record);
    if (!data) return;
    SetDirection(data->Direction);
    SetMapPosition(float(data->MapX), float(data->MapY));
}

void SceneEntity::SetDirection(int32_t angle) {
    if (!rootObject) return;
    rootObject->transform()->SetRotation(engine::Quaternion::Euler(0, float(-angle), 0) * FacingRotations::kRootTilt);
    facing_ = angle;
    if (nameLabel) nameLabel->transform()->SetRotation(FacingRotations::kLabel);
    if (numberHolder && data) {
        auto& entries = numberHolder->entries;
        for (std::size_t i = entries.size(); i-- > 0;)
            if (entries[i].active && entries[i].sourceId == data->EntityId && entries[i].widget)
                entries[i].widget->transform()->SetRotation(FacingRotations::kLabel);
    }
}

void SceneEntity::SetMapPosition(float x, float y) {
    position = engine::Vector2(x, y);
    if (data) {
        data->MapX = int32_t(x);
        data->MapY = int32_t(y);
    }
    if (rootObject) rootObject->transform()->SetLocalPosition(engine::Vector3(x, 0, y));
    const int32_t cell = CellAt(x, y);
    if (modelObject) SetShadeFlag(cell == 3 || cell == 6);
}

void SceneEntity::UpdateVisibility() {
    const bool visible = MapBounds::Contains(position.x, position.y);
    if (visible == lastVisible) return;
    lastVisible = visible;
    if (visible) {
        hiddenOnce = false;
        Show();
    } else {
        Hide();
    }
}

void SceneEntity::Show() {
    if (!modelObject && !loadPending) {
        Load();
        return;
    }
    if (rootObject && !rootObject->activeSelf()) rootObject->SetActive(true);
}

void SceneEntity::Hide() {
    if (rootObject) rootObject->SetActive(false);
    if (data && data->Kind == EntityKinds::kDestroyedWhenHidden) Destroy();
}

std::string SceneEntity::GetModelFolder() const { return names::kEntityModelFolder; }

std::string SceneEntity::ResolveAssetName() const { return data && data->ModelName ? *data->ModelName : ""; }

std::string SceneEntity::ModelPath() const {
    return framework::AssetPaths::BundlePath(data && data->ModelName ? *data->ModelName : "", GetModelFolder());
}

void SceneEntity::EnsureRoot() {
    if (rootObject) return;
    rootObject = engine::GameObject::Create(data ? std::to_string(data->EntityId) : std::string("entity"));
    rootObject->transform()->SetParent(EntityParent()->transform(), false);
    rootObject->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    rootObject->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
}

void SceneEntity::Load() {
    loadPending = true;
    EnsureRoot();
    framework::ResourceLoader::Instance().LoadBundle(
        ModelPath(), framework::LoadCallback(this, &SceneEntity::OnModelLoaded), {},
        framework::LoadStatusCallback(this, &SceneEntity::OnModelLoadStatus), {}, 2);
}

void SceneEntity::OnModelLoaded(framework::LoadParam& bundle) {
    if (!loadPending) return;
    loadPending = false;
    assetName = ResolveAssetName();
    engine::Handle<engine::Object> asset = bundle.bundle ? bundle.bundle->LoadAsset(assetName) : nullptr;
    engine::Handle<engine::GameObject> model;
    if (auto* m = dynamic_cast<engine::ModelAsset*>(asset.get()))
        model = m->Instantiate();
    else if (auto* go = dynamic_cast<engine::GameObject*>(asset.get()))
        model = engine::Object::Instantiate(engine::Handle<engine::GameObject>(go));
    if (!model) {
        engine::Debug::LogError("scene entity: the bundle " + bundle.path + " holds no model '" + assetName + "'");
        return;
    }
    modelObject = model;
    engine::Transform* tr = model->transform();
    if (rootObject) tr->SetParent(rootObject->transform(), false);
    tr->SetLocalPosition(engine::Vector3(0, 0, 0));
    tr->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    if (data) model->SetName(std::to_string(data->EntityId));
    GameObjectUtil::RefreshShaders(tr, false);
    OnModelLoadedHook();
    numberHolder = std::make_unique<FloatingNumberHolder>();
    modelReady = true;
    SetEntityData(data);
    OnModelReady();
    // The common finish: the statuses play on the new model.
    auto self = shared_from_this();
    for (const StatusRecord& record : std::vector<StatusRecord>(statusList))
        SceneEffectRegistry::Instance().PlayStatus(self, record);
}

void SceneEntity::Destroy() {
    Unsubscribe();
    if (numberHolder) numberHolder->Clear();
    loadPending = false;
    if (rootObject) engine::Object::DestroyImmediate(rootObject.get());
    rootObject = nullptr;
    modelObject = nullptr;
}

}  // namespace scene
