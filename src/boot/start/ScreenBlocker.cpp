/*
 * Keeps at most one input-catching layer, held in a static handle that Show fills and Hide
 * empties. Show builds panel, dimmer and collider at once, while the spinner comes later through a
 * bundle callback. A timed listener on the main event channel runs the same Hide that callers use.
 */
#include "boot/start/ScreenBlocker.h"

#include "boot/start/StartNames.h"
#include "engine/core/GameObject.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"

namespace boot {

namespace {

engine::Handle<engine::GameObject>& BlockerObject() {
    static engine::Handle<engine::GameObject> blocker;
    return blocker;
}
engine::Handle<engine::GameObject>& Owner() {
    static engine::Handle<engine::GameObject> owner;
    return owner;
}

// Show and Hide both build the listener here, so removal names the same function that was
// registered.
framework::ChannelListener HideListener() { return framework::ChannelListener(&ScreenBlocker::Hide); }

}  // namespace

engine::GameObject* ScreenBlocker::blocker() { return BlockerObject().get(); }
engine::GameObject* ScreenBlocker::owner() { return Owner().get(); }

void ScreenBlocker::Show(engine::GameObject* owner) {
    // A repeated Show changes nothing: the first owner stays and the running countdown is not
    // restarted.
    if (BlockerObject()) return;
    Owner() = engine::Handle<engine::GameObject>(owner);
    auto root = ui::UIFactory::AddChildAt(owner, 0, 0, 0);
    root->SetName(StartNames::kBlockerName);
    if (owner) root->SetLayer(owner->layer());
    BlockerObject() = root;
    auto panel = root->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(kPanelDepth);
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = kRenderQueue;
    if (auto dimmer = ui::UIFactory::CreateButton(root.get(), kDimmerSprite, 400, 0)) {
        dimmer->SetDepth(50);
        dimmer->SetAlpha(kDimmerAlpha);
        dimmer->SetDimensions(kDimmerSize, kDimmerSize);
        dimmer->autoResizeBoxCollider = true;
    }
    framework::ResourceLoader::Instance().LoadBundle(framework::AssetPaths::BundlePath(kSpinnerBundle, kSpinnerFolder),
                                                     framework::LoadCallback(&ScreenBlocker::OnSpinnerLoaded));
    // The root has its own collider, so input is caught even when no dimmer button was created.
    auto box = root->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vector3(float(kDimmerSize), float(kDimmerSize), 0));
    framework::EventChannels::Get(framework::kMainChannelName)->AddListener(kHideTicks, 1, HideListener());
}

void ScreenBlocker::OnSpinnerLoaded(framework::LoadParam& asset) {
    if (!asset.bundle) return;
    auto spinner = asset.bundle->InstantiateGameObject(kSpinnerPrefab);
    if (!spinner) return;
    if (BlockerObject()) {
        spinner->transform()->SetParent(BlockerObject()->transform(), false);
        spinner->SetLayer(BlockerObject()->layer());
    }
    spinner->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void ScreenBlocker::Hide() {
    if (!BlockerObject()) return;
    engine::Object::Destroy(BlockerObject().get());
    // Emptying the handle at once lets a following Show pass its guard.
    BlockerObject() = {};
    // Without this, a blocker hidden at tick 40 and shown again at tick 60 would be closed by the
    // old countdown at tick 150, after only 90 ticks.
    framework::EventChannels::Get(framework::kMainChannelName)->RemoveListener(HideListener());
}

}  // namespace boot
