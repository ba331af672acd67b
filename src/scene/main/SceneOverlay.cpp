/*
 * Keeps at most one overlay in a single handle that the functions here share. Asking for it builds
 * the object on demand, and closing it empties that handle before the object is destroyed, so the
 * next request builds a fresh one.
 */
#include "scene/main/SceneOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "scene/main/MainSceneNames.h"
#include "ui/window/UIRoots.h"

namespace scene {

namespace {

engine::Handle<SceneOverlayPrefab>& Slot() {
    static engine::Handle<SceneOverlayPrefab> overlay;
    return overlay;
}

}  // namespace

SceneOverlayPrefab* SceneOverlayPrefab::Instance() {
    if (!Slot()) {
        auto go = engine::GameObject::Create(mainnames::kOverlay);
        if (engine::GameObject* root = ui::UIRoots::UIRoot()) {
            go->transform()->SetParent(root->transform(), false);
            go->SetLayer(root->layer());
        }
        // Set after parenting, so the offset counts from the UI root; with no root the overlay is
        // still made, just without a parent or copied layer.
        go->transform()->SetLocalPosition(engine::Vector3(kX, kY, 0));
        Slot() = go->AddComponent<SceneOverlayPrefab>();
    }
    return Slot().get();
}

bool SceneOverlayPrefab::Exists() { return bool(Slot()); }

void SceneOverlayPrefab::Close(SceneOverlayPrefab* overlay) {
    if (!overlay) return;
    overlay->state = 0;
    Slot() = {};
    framework::EventChannels::GetTimer(framework::kMainChannelName)
        ->Remove(framework::ChannelListener(overlay, &SceneOverlayPrefab::OnSecond));
    if (overlay->gameObject()) engine::Object::Destroy(overlay->gameObject());
}

}  // namespace scene
