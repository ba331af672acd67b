/*
 * Keeps one PlayerEntity outside the map and places it under a window's object. Build creates and
 * loads the entity; its ready callback leads to OnModelReady, which takes it off the scene's tick,
 * moves its root under the parent and then calls the window's slot. An action needs a weapon as
 * well as a model, so PlayAction leaves WaitForWeapon on the scene channel until both exist.
 * ApplyAction then poses the model and lets the channel call Show.
 */
#include "scene/entity/PlayerModelPreview.h"

#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "scene/SceneChannel.h"
#include "scene/entity/SceneLookups.h"
#include "scene/player/PlayerEntity.h"
#include "uikit/UITools.h"

namespace scene {

// The listeners are bound to this raw pointer, so a wait for a weapon or a pending Show has to
// leave the channel before the object dies.
PlayerModelPreview::~PlayerModelPreview() {
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlayerModelPreview::WaitForWeapon));
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlayerModelPreview::Show));
}

void PlayerModelPreview::Build(engine::GameObject* parentObject, std::shared_ptr<framework::PlayerData> record,
                               PreviewSlot onReady, float px, float py, float pz, float rx, float ry, float rz,
                               float uniformScale) {
    parent = engine::Handle<engine::GameObject>(parentObject);
    position = engine::Vector3(px, py, pz);
    rotation = engine::Vector3(rx, ry, rz);
    scale = uniformScale;
    ready = std::move(onReady);
    data = std::move(record);
    // The preview stands on the own character's line (another line's model
    // would not be built).
    if (const auto& own = framework::DataManager::Instance().LocalPlayer; data && own) data->lineId = own->lineId;
    // A rebuild counts as not built until its own model arrives, which keeps SetDisplayData from
    // rebuilding an entity that is still loading.
    built = false;
    if (data) data->InScene = false;
    // A second Build removes the earlier root at once, so that the old model does not stand in the
    // window beside the new one.
    if (entity && entity->rootObject) engine::Object::DestroyImmediate(entity->rootObject.get());
    entity = std::make_shared<PlayerEntity>();
    entity->data = data;
    // Set before Load, so that the callback is in place even if the model arrives within that
    // call.
    entity->modelReadyCallback = engine::Callback<void()>(this, &PlayerModelPreview::OnModelReady);
    entity->Load();
    entity->SetAuxiliaryVisible(false);
}

void PlayerModelPreview::OnModelReady() {
    if (!entity) return;
    // The window's object may be gone by the time the model is in; the model is then dropped and
    // the slot is not called.
    if (!parent) {
        if (entity->rootObject) engine::Object::Destroy(entity->rootObject.get());
        return;
    }
    built = true;
    entity->Unsubscribe();
    entity->SetAuxiliaryVisible(false);
    entity->SetLabelMode(3);
    if (auto root = entity->rootObject) {
        // The window's camera draws only its own layer: the whole model
        // (its meshes are children of the root) goes on the parent's.
        uikit::UITools::SetLayer(root.get(), parent->layer());
        engine::Transform* t = root->transform();
        // Scale, position and rotation are local values and count from the new parent, so they are
        // written after the move.
        t->SetParent(parent->transform(), false);
        t->SetLocalScale(engine::Vector3(scale, scale, scale));
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(rotation);
    }
    if (ready) {
        // The slot is emptied before it runs: it is called once per Build, and a callback that
        // starts another Build can store a new slot without losing it here.
        PreviewSlot callback = std::move(ready);
        ready = nullptr;
        callback();
    }
}

void PlayerModelPreview::SetDisplayData(std::shared_ptr<framework::PlayerData> record) {
    displayData = std::move(record);
    if (built) ApplyDisplayData();
}

void PlayerModelPreview::ApplyDisplayData() {
    if (!displayData || !entity) return;
    displayData->InScene = false;
    entity->data = displayData;
    entity->RebuildPreviewModel();
}

void PlayerModelPreview::Reattach() {
    if (!entity) return;
    auto root = entity->rootObject;
    if (root && parent && root->transform()->parent() != parent->transform()) {
        engine::Transform* t = root->transform();
        t->SetParent(parent->transform(), false);
        t->SetLocalScale(engine::Vector3(100, 100, 100));
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(rotation);
        entity->SetAuxiliaryVisible(false);
    }
    // A root with no parent, or one standing in the map's entity container, is not in the window.
    // It is destroyed rather than left among the map's entities.
    if (root) {
        engine::Transform* up = root->transform()->parent();
        auto container = SceneLookups::FindEntityParent();
        if (!up || (container && up == container->transform())) {
            engine::Object::DestroyImmediate(root.get());
            entity->rootObject = nullptr;
        }
    }
}

void PlayerModelPreview::SetVisible(bool visible) {
    if (entity && entity->rootObject) entity->rootObject->SetActive(visible);
}

// Without a model the state is dropped, not remembered; PlayAction is the call that waits.
void PlayerModelPreview::SetAnimState(int32_t state) {
    if (entity && entity->modelObject) entity->SetAnimState(state, 1, false);
}

void PlayerModelPreview::PlayAction(int32_t state) {
    // A second call before the weapon arrives replaces the state: PlayAction(7) followed by
    // PlayAction(3) poses 3.
    actionState = state;
    SceneChannel()->AddListener(3, 0, framework::ChannelListener(this, &PlayerModelPreview::WaitForWeapon), nullptr,
                                -1);
}

void PlayerModelPreview::WaitForWeapon() {
    if (!entity || !entity->modelObject || !entity->GetWeaponObject()) return;
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlayerModelPreview::WaitForWeapon));
    ApplyAction(actionState);
}

void PlayerModelPreview::RetryAction() {
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlayerModelPreview::RetryAction));
    ApplyAction(actionState);
}

void PlayerModelPreview::ApplyAction(int32_t state) {
    if (!entity || !entity->modelObject) return;
    auto weapon = entity->GetWeaponObject();
    if (!weapon) return;
    // Without a hand point the weapon keeps its place and the pose still starts.
    if (engine::Transform* hand = entity->GetHandPoint()) {
        engine::Transform* t = weapon->transform();
        t->SetParent(hand, false);
        t->SetLocalScale(engine::Vector3(1, 1, 1));
        t->SetLocalPosition(engine::Vector3(0, 0, 0));
        t->SetLocalRotation(engine::Quaternion::identity);
    }
    entity->SetAnimState(state, 1, false);
    SceneChannel()->AddListener(10, 0, framework::ChannelListener(this, &PlayerModelPreview::Show), nullptr, -1);
}

engine::Handle<engine::GameObject> PlayerModelPreview::GetModelData() const {
    return entity ? entity->rootObject : nullptr;
}

engine::Handle<engine::GameObject> PlayerModelPreview::GetWeaponObject() const {
    return entity ? entity->GetWeaponObject() : nullptr;
}

void PlayerModelPreview::Destroy() {
    if (entity) entity->Destroy();
}

}  // namespace scene
