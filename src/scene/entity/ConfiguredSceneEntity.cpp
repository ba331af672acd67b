/*
 * Puts a delivered model into the scene under the entity's root and gives that root a box
 * collider. Only the root carries the map placement, while the model stays at its local origin.
 * The collider is added last, as it needs the root that the load step ensures.
 */
#include "scene/entity/ConfiguredSceneEntity.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Model.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/util/EntityRegistry.h"

namespace scene {

void ConfiguredSceneEntity::OnModelLoaded(framework::LoadParam& bundle) {
    if (!loadPending) return;
    // Cleared before the other checks, so a failed delivery also ends the wait and a repeated one
    // is ignored.
    loadPending = false;
    if (!data) return;
    engine::Handle<engine::Object> asset = bundle.bundle ? bundle.bundle->LoadAsset(modelName) : nullptr;
    engine::Handle<engine::GameObject> model;
    // The bundle may hold either a model asset or a ready game object; each is instantiated its
    // own way, and anything else leaves the handle empty.
    if (auto* m = dynamic_cast<engine::ModelAsset*>(asset.get()))
        model = m->Instantiate();
    else if (auto* go = dynamic_cast<engine::GameObject*>(asset.get()))
        model = engine::Object::Instantiate(engine::Handle<engine::GameObject>(go));
    if (!model) {
        modelObject = nullptr;
        engine::Debug::LogError("configured entity: the bundle " + bundle.path + " holds no model '" + modelName + "'");
        return;
    }
    modelObject = model;
    EnsureRoot();
    engine::Transform* t = model->transform();
    t->SetParent(rootObject->transform(), false);
    const PlacedObjectData* placed = GetPlacedData();
    // Without placement data the entity stands at 0, 0 on the map plane.
    const int32_t placeX = placed ? placed->placeX : 0, placeZ = placed ? placed->placeZ : 0;
    rootObject->transform()->SetLocalPosition(engine::Vector3(float(placeX), kPlacementHeight, float(placeZ)));
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    model->SetName(std::to_string(data->EntityId));
    GameObjectUtil::RefreshShaders(t, false);
    modelReady = true;
    AddBoxCollider();
}

void ConfiguredSceneEntity::AddBoxCollider() {
    if (!rootObject) return;
    collider = rootObject->GetComponent<engine::BoxCollider>();
    // An existing collider is reused, so a second model does not add another one.
    if (!collider) collider = rootObject->AddComponent<engine::BoxCollider>();
    collider->SetCenter(ui::EntityRegistry::ColliderCenter(modelName));
    collider->SetSize(engine::Vector3(kColliderSide, kColliderSide, kColliderDepth));
}

}  // namespace scene
