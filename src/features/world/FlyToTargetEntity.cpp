/*
 * Flies a loaded model to the host's target and cleans up after it, with listeners on the main
 * event channel as its clock. The load callback builds the model and starts the flight;
 * CheckArrived and OnTimeout then compete to end it. Both ways lead to Finish, and from there to
 * ReleaseAsset. A listener is removed by building an equal one from the same object and method.
 */
#include "features/world/FlyToTargetEntity.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"

namespace features {

namespace {

// With the fallback there is no target, so StartFlight goes straight to Finish.
IFlyToTargetHost& Host() {
    static IFlyToTargetHost fallback;
    IFlyToTargetHost* installed = engine::Service<IFlyToTargetHost>::Find();
    return installed ? *installed : fallback;
}

std::shared_ptr<framework::EventChannel> Main() { return framework::EventChannels::Get(framework::kMainChannelName); }

}  // namespace

void FlyToTargetEntity::OnModelLoaded(framework::LoadParam& loaded) {
    if (!loaded.bundle) return;
    // Kept before any step that can fail, because ReleaseAsset needs the path on every way out.
    assetPath = loaded.path;
    Host().ShowTouchBlocker();
    EnsureRoot();
    engine::Handle<engine::GameObject> model = scene::InstantiateAsset(loaded.bundle, ResolveAssetName());
    if (!model) {
        // Nothing will fly: the blocker must not stay up, the bundle goes back.
        engine::Debug::LogWarning("fly-to-target: the bundle " + loaded.path + " holds no model '" +
                                  ResolveAssetName() + "'");
        Finish();
        return;
    }
    modelObject = model;
    engine::Transform* tr = model->transform();
    if (rootObject) tr->SetParent(rootObject->transform(), false);
    tr->SetLocalPosition(engine::Vector3(0, 0, 0));
    tr->SetLocalScale(engine::Vector3(1, 1, 1));
    tr->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    if (data) model->SetName(std::to_string(data->EntityId));
    scene::GameObjectUtil::RefreshShaders(tr, false);
    modelReady = true;
    // The base's placing of the model, then the flight.
    OnModelReady();
    StartFlight();
}

void FlyToTargetEntity::StartFlight() {
    const std::optional<engine::Vector2> target = Host().Target();
    if (!target || !rootObject) {
        engine::Debug::LogWarning("fly-to-target: no target to fly to");
        Finish();
        return;
    }
    // The root is moved and the model rides along at its local origin. A target of (100, 200)
    // gives a flight to (100, 160, 250).
    tween::TweenEngine::StartMove(
        rootObject,
        tween::TweenEngine::BuildArgs({"position", engine::Vector3(target->x, target->y - kTargetDrop, kFlightZ),
                                       "duration", kFlightSeconds, "local", true}));
    auto main = Main();
    main->AddListener(kPollTicks, 0, framework::ChannelListener(this, &FlyToTargetEntity::CheckArrived), nullptr, -1);
    main->AddListener(kTimeoutTicks, 1, framework::ChannelListener(this, &FlyToTargetEntity::OnTimeout), nullptr, -1);
}

void FlyToTargetEntity::CheckArrived() {
    const std::optional<engine::Vector2> target = Host().Target();
    // A target or root missing at this poll only skips it; the timeout still ends the flight.
    if (!target || !rootObject) return;
    const engine::Vector3 p = rootObject->transform()->localPosition();
    // Adding the drop back compares y with the lowered end point. For a target y of 200, a y of
    // 158 gives -2 and counts as arrived, while 157 gives -3 and does not. Depth is not compared.
    if (std::fabs(p.x - target->x) >= kArrivedWithin || std::fabs(p.y - target->y + kTargetDrop) >= kArrivedWithin)
        return;
    rootObject->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    tween::TweenEngine::StopAll(rootObject);
    auto main = Main();
    // Both listeners go, or the timeout could call Finish during the rest that starts here.
    main->RemoveListener(framework::ChannelListener(this, &FlyToTargetEntity::CheckArrived));
    main->RemoveListener(framework::ChannelListener(this, &FlyToTargetEntity::OnTimeout));
    main->AddListener(kFinishTicks, 1, framework::ChannelListener(this, &FlyToTargetEntity::Finish), nullptr, -1);
}

void FlyToTargetEntity::OnTimeout() {
    auto main = Main();
    main->RemoveListener(framework::ChannelListener(this, &FlyToTargetEntity::OnTimeout));
    main->RemoveListener(framework::ChannelListener(this, &FlyToTargetEntity::CheckArrived));
    Finish();
}

void FlyToTargetEntity::Finish() {
    auto main = Main();
    // Matters after the rest on arrival, which comes here through a listener; the failed starts
    // and the timeout call Finish directly.
    main->RemoveListener(framework::ChannelListener(this, &FlyToTargetEntity::Finish));
    Host().CloseTouchBlocker();
    main->AddListener(kReleaseTicks, 1, framework::ChannelListener(this, &FlyToTargetEntity::ReleaseAsset), nullptr,
                      -1);
}

void FlyToTargetEntity::ReleaseAsset() {
    Main()->RemoveListener(framework::ChannelListener(this, &FlyToTargetEntity::ReleaseAsset));
    if (!assetPath.empty()) framework::ResourceLoader::Instance().Release(assetPath);
    // An empty path makes a second call release nothing.
    assetPath.clear();
}

}  // namespace features
