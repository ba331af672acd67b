// Module46's camera sequence and the player cells' shared selection frame
// (the statics of Module46Data that reach into the scene and the views).
#include <algorithm>

#include "boot/start/CameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Names.h"
#include "features/module46/Module46Outcome.h"
#include "features/windows/TouchMask.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundFacade.h"
#include "scene/entity/SceneRoot.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/map/MapBounds.h"
#include "scene/state/SceneState.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

// Handle shared by the steps below; each adds and removes its listeners on this one channel, so a
// removal finds what an earlier step added.
std::shared_ptr<framework::EventChannel> Main() { return framework::EventChannels::Get(framework::kMainChannelName); }

engine::GameObject* RigObject() {
    boot::CameraFollow* follow = boot::CameraFollow::Instance();
    return follow ? follow->gameObject() : nullptr;
}

// Null when there is no player or the player has no entity. A non-null result therefore proves
// both, which lets the callers use player->Entity() without testing again.
engine::GameObject* PlayerObject(const std::shared_ptr<scene::MainLocalPlayer>& player) {
    if (!player || !player->Entity()) return nullptr;
    return player->Entity()->GetRootObject().get();
}

bool OnContestMap() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own && (own->MapId == 50001 || own->MapId == 30102);
}

void CloseTouchBlocker() {
    if (auto* hooks = engine::Service<ITouchMaskHooks>::Find()) hooks->CloseTouchBlocker();
}

}  // namespace

// The one frame moves from cell to cell, so choosing another cell takes the highlight off the last
// one. A null cell leaves it where it is.
void Module46Data::AttachSelectionFrame(engine::Transform* cell) {
    if (!cell) return;
    if (!selectionFrame) {
        selectionFrame = ui::UIFactory::CreateButton(cell->gameObject(), n::kModule46SelectionSprite, 397, -255);
        selectionFrame->SetDepth(5);
        selectionFrame->SetDimensions(222, 414);
    }
    // The position is set after the parent because it is local to the cell; it also replaces the
    // 397, -255 given at creation.
    selectionFrame->transform()->SetParent(cell, false);
    selectionFrame->transform()->SetLocalPosition(Vector3(-5, -81, 0));
}

// Drops only the handle and destroys nothing; the next AttachSelectionFrame then makes a new
// frame.
void Module46Data::ClearSelectionFrame() { selectionFrame = {}; }

void Module46Data::BeginCameraPan() {
    auto player = scene::ExistingLocalPlayer();
    if (engine::GameObject* go = PlayerObject(player)) {
        // The root stands at local (x, 0, y) of its map position.
        const Vector3 p = go->transform()->localPosition();
        player->Entity()->SetMapPosition(p.x + 50, p.z);
        player->UpdateCamera();
    }
    // Held from here through the pan and the start splash until OnReturnDone frees it, whether or
    // not a rig is found.
    scene::SceneState::InputBlocked = true;
    // The pan looks away from the own character: the objects the view's
    // culling hid are woken, now and on three steps after.
    scene::SceneRoot::ActivateAll();
    Main()->AddListener(10, 3, framework::ChannelListener(&Module46Data::OnPanStep));
    engine::GameObject* rig = RigObject();
    cameraRig = engine::Handle<engine::GameObject>(rig);
    if (!rig) {
        engine::Debug::LogWarning("Module46: no camera rig; the pan only waits");
    } else {
        cameraHome = rig->transform()->localPosition();
        float x = cameraHome.x + 350;
        // The start lies 350 to one side of home: right of it for a character left of x 1000,
        // otherwise left. With home x 1200 and the character at 1200 the pan starts at x 850.
        if (player && player->Entity() && player->Entity()->GetPosition().x >= 1000) x = cameraHome.x - 350;
        // Never below the map rectangle's y: home z 200 with a lower edge of 0 gives max(-100, 0)
        // = 0.
        const float z = std::max(cameraHome.z - 300, scene::MapBounds::mapRect.y);
        rig->transform()->SetLocalPosition(Vector3(x, cameraHome.y, z));
        // Only z travels back to home; x keeps its side offset until ReturnCamera. The delay and
        // the move take 1.5 + 2.5 = 4 seconds.
        tween::TweenEngine::StartMove(
            cameraRig, tween::TweenEngine::BuildArgs({"x", x, "y", cameraHome.y, "z", cameraHome.z, "duration", 2.5f,
                                                      "delay", 1.5f, "local", true}));
    }
    // Added without a rig too, so the splash and the release of the input still get their turn.
    Main()->AddListener(90, -1, framework::ChannelListener(&Module46Data::OnPanDone));
}

void Module46Data::OnPanStep() { scene::SceneRoot::ActivateAll(); }

void Module46Data::OnPanDone() {
    Main()->RemoveListener(framework::ChannelListener(&Module46Data::OnPanStep));
    if (OnContestMap()) {
        framework::SoundFacade::Play(n::kModule46StartSound, false);
        Module46StartSplash::Instance()->Show();
    }
    Main()->RemoveListener(framework::ChannelListener(&Module46Data::OnPanDone));
    auto player = scene::ExistingLocalPlayer();
    if (engine::GameObject* go = PlayerObject(player)) {
        const Vector3 p = go->transform()->localPosition();
        player->Entity()->SetMapPosition(p.x, p.z);
    }
}

// Called by the start splash as it closes. It moves the rig to the position BeginCameraPan stored,
// looking the rig up again if the handle is empty.
void Module46Data::ReturnCamera() {
    if (!cameraRig) cameraRig = engine::Handle<engine::GameObject>(RigObject());
    if (cameraRig)
        tween::TweenEngine::StartMove(
            cameraRig, tween::TweenEngine::BuildArgs({"x", cameraHome.x, "y", cameraHome.y, "z", cameraHome.z,
                                                      "duration", 0.5f, "delay", 0.0f, "local", true}));
    CloseTouchBlocker();
    Main()->AddListener(30, -1, framework::ChannelListener(&Module46Data::OnReturnDone));
}

void Module46Data::OnReturnDone() {
    Main()->RemoveListener(framework::ChannelListener(&Module46Data::OnReturnDone));
    if (!cameraRig) cameraRig = engine::Handle<engine::GameObject>(RigObject());
    // Ends any tween still running on the rig before the input is freed, so none goes on moving
    // the camera under the player.
    if (cameraRig) tween::TweenEngine::StopAll(cameraRig);
    CloseTouchBlocker();
    scene::SceneState::InputBlocked = false;
}

}  // namespace features
