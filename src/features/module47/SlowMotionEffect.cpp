/*
 * Slows the game on a trigger, shows an effect model at the target and brings normal speed back
 * through one-shot listeners on the main event channel. Create registers the load timeout before
 * it hands the entity to the registry, and both load outcomes end in ScheduleRestore, which swaps
 * that timeout for two restore countdowns. The countdowns and the timeout all meet in the static
 * Restore, which can run more than once for one effect. The static pendingRestore is shared by all
 * effects: SetScale sets it, and the next Restore uses it up to queue the removal of the effect
 * object.
 */
#include "features/module47/SlowMotionEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/module47/Module47Names.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace {

namespace n = names;

std::shared_ptr<framework::EventChannel> SlowMotionEffectMain() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

}  // namespace

void SlowMotionEffect::ApplyScale(float scale) {
    // The scale goes in first because the step is derived from the value the engine reports back:
    // 0.1 gives 0.1 x 0.033 = 0.0033 s, and 1 gives the normal 0.033 s.
    engine::Time::SetTimeScale(scale);
    // A zero scale would make a zero step, which the engine refuses: the
    // step then stays as it was (no fixed step runs at scale 0 anyway).
    const float step = engine::Time::timeScale() * kStepFactor;
    if (step > 0) engine::Time::SetFixedDeltaTime(step);
}

void SlowMotionEffect::SetScale(float scale) {
    // Restore resets the clocks with or without this flag, but queues the removal of the effect
    // object only when it is set.
    pendingRestore = true;
    ApplyScale(scale);
}

void SlowMotionEffect::Trigger(const std::shared_ptr<scene::SceneEntity>& target) {
    // Checked before the scale changes, so a call without a target leaves the speed alone.
    if (!target) return;
    ApplyScale(kSlowScale);
    Create(*target);
}

std::shared_ptr<SlowMotionEffect> SlowMotionEffect::Create(const scene::SceneEntity& target) {
    auto record = std::make_shared<scene::BasicEntityData>();
    record->EntityId = kEntityId;
    record->Kind = framework::EntityKind::Kind264;
    record->KindText = n::kSlowMotionKindText;
    record->ModelName = n::kSlowMotionModelName;
    // The target's place as the server gave it, through float.
    record->MapX = engine::CheckedInt<int32_t>(target.GetPosition().x, "slow motion", "target x");
    record->MapY = engine::CheckedInt<int32_t>(target.GetPosition().y, "slow motion", "target y");
    auto effect = std::make_shared<SlowMotionEffect>();
    // The guard first: a model that is never shown or never loads must not
    // leave the game slowed.
    SlowMotionEffectMain()->AddListener(kLateRestoreTicks, 1,
                                        framework::ChannelListener(effect.get(), &SlowMotionEffect::OnLoadTimeout));
    // The record is complete by now; OnModelLoaded reads the model name and the map position back
    // from the entity data.
    effect->SetEntityData(record);
    ui::EntityRegistry::Add(effect);
    return effect;
}

void SlowMotionEffect::OnModelLoaded(framework::LoadParam& loaded) {
    resourcePath = loaded.path;
    // A null bundle gives an empty handle, so the check below covers it together with an asset
    // that could not be instantiated.
    engine::Handle<engine::GameObject> model =
        loaded.bundle ? scene::InstantiateAsset(loaded.bundle, data && data->ModelName ? *data->ModelName : "")
                      : engine::Handle<engine::GameObject>();
    if (!model) {
        engine::Debug::LogWarning("slow motion: no effect object in " + loaded.path + "; speed is restored on time");
        if (!resourcePath.empty()) framework::ResourceLoader::Instance().Release(resourcePath);
        // The game is already slowed at this point, so the countdown has to start without a model
        // too.
        ScheduleRestore();
        return;
    }
    loadPending = false;
    EnsureRoot();
    modelObject = model;
    engine::Transform* tr = model->transform();
    if (rootObject) tr->SetParent(rootObject->transform(), false);
    // Set after the parenting, so that with a root the model sits exactly on it, unscaled and
    // unrotated.
    tr->SetLocalPosition(engine::Vector3(0, 0, 0));
    tr->SetLocalScale(engine::Vector3(1, 1, 1));
    tr->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    // DestroyEffectObject looks the model up by this same constant; under another name it would
    // not be found.
    model->SetName(n::kSlowMotionObjectName);
    scene::GameObjectUtil::RefreshShaders(tr, false);
    modelReady = true;
    if (data) SetMapPosition(float(data->MapX), float(data->MapY));
    framework::ResourceLoader::Instance().Release(resourcePath);
    ScheduleRestore();
    framework::SoundFacade::Play(n::kSlowMotionSoundName, false);
}

void SlowMotionEffect::OnModelLoadStatus(framework::LoadRequest&) {
    engine::Debug::LogWarning("slow motion: the effect model could not be loaded; speed is restored on time");
    loadPending = false;
    ScheduleRestore();
}

void SlowMotionEffect::ScheduleRestore() {
    restoreScheduled = true;
    auto main = SlowMotionEffectMain();
    // The outcome of the load is known now, so the timeout has nothing left to guard.
    main->RemoveListener(framework::ChannelListener(this, &SlowMotionEffect::OnLoadTimeout));
    main->AddListener(kRestoreTicks, 1, framework::ChannelListener(&SlowMotionEffect::Restore));
    // Backs up the 30-tick restore. If the model loads 10 ticks after the trigger, Restore runs at
    // about tick 40 and again at about tick 90; the second run normally just sets normal speed
    // once more.
    main->AddListener(kLateRestoreTicks, 1, framework::ChannelListener(this, &SlowMotionEffect::OnLateRestore));
}

void SlowMotionEffect::OnLateRestore() {
    SlowMotionEffectMain()->RemoveListener(framework::ChannelListener(this, &SlowMotionEffect::OnLateRestore));
    Restore();
}

void SlowMotionEffect::OnLoadTimeout() {
    SlowMotionEffectMain()->RemoveListener(framework::ChannelListener(this, &SlowMotionEffect::OnLoadTimeout));
    if (restoreScheduled) return;
    engine::Debug::LogWarning("slow motion: the effect model did not arrive; speed restored");
    Restore();
}

void SlowMotionEffect::Restore() {
    auto main = SlowMotionEffectMain();
    main->RemoveListener(framework::ChannelListener(&SlowMotionEffect::Restore));
    engine::Time::SetTimeScale(kNormalScale);
    engine::Time::SetFixedDeltaTime(kStepFactor);
    // A repeated call ends here with the speed already reset. Clearing the flag before queuing
    // keeps one slowdown from queuing two removals.
    if (!pendingRestore) return;
    pendingRestore = false;
    main->AddListener(kRemovalTicks, 1, framework::ChannelListener(&SlowMotionEffect::DestroyEffectObject));
}

void SlowMotionEffect::DestroyEffectObject() {
    SlowMotionEffectMain()->RemoveListener(framework::ChannelListener(&SlowMotionEffect::DestroyEffectObject));
    // A static method has no effect instance at hand, hence the search by name. Nothing happens
    // when no such object exists.
    if (auto found = engine::GameObject::Find(n::kSlowMotionObjectName)) engine::Object::Destroy(found.get(), 0);
}

// Clears the static flag alone; the time scale and the queued listeners stay as they are.
void SlowMotionEffect::ResetForTests() { pendingRestore = false; }

}  // namespace features
