/*
 * Places a loaded model under the entity's root and answers an interaction with it. OnModelLoaded
 * uses up the pending load, instantiates the model, resets its local transform and adds the
 * collider to the root before it announces readiness, so whoever waits for the model finds both in
 * place. Interact does not depend on the load: it looks at the entity's record alone.
 */
#include "features/module65/Module65SceneModel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Names.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/util/EntityRegistry.h"

namespace features {

void Module65SceneModel::OnModelLoaded(framework::LoadParam& bundle) {
    if (!loadPending) return;
    // Cleared before the checks below, so a load that fails them is used up as well, and a second
    // delivery for the same request returns at once instead of creating another model.
    loadPending = false;
    if (!data || !bundle.bundle) return;
    const std::string name = data->ModelName.value_or("");
    engine::Handle<engine::GameObject> model = scene::InstantiateAsset(bundle.bundle, name);
    if (!model) {
        modelObject = nullptr;
        engine::Debug::LogError("Module65 model: the bundle " + bundle.path + " holds no model '" + name + "'");
        return;
    }
    modelObject = model;
    EnsureRoot();
    engine::Transform* t = model->transform();
    t->SetParent(rootObject->transform(), false);
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    model->SetName(std::to_string(data->EntityId));
    scene::GameObjectUtil::RefreshShaders(t, false);
    modelReady = true;
    SetupCollider();
    // The entity's next set-up step: its ready hook and whoever waits for the model.
    OnModelReady();
    NotifyModelReady();
}

void Module65SceneModel::SetupCollider() {
    if (!rootObject) return;
    collider = rootObject->AddComponent<engine::BoxCollider>();
    collider->SetCenter(ui::EntityRegistry::ColliderCenter(data ? data->ModelName.value_or("") : ""));
    collider->SetSize(engine::Vector3(kColliderWidth, kColliderHeight, kColliderDepth));
}

void Module65SceneModel::Interact() {
    auto* record = GetBasicData();
    if (!record) return;
    // The type is tested before As reads the tag, so a tag holding something other than text
    // simply doesn't match.
    if (record->Tag.Is<std::string>() && record->Tag.As<std::string>() == names::kModule65TargetTag)
        framework::AppFacade::Instance().SendNotification(Module65Notes::RequestMsg0263);
}

}  // namespace features
