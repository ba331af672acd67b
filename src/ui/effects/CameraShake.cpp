/*
 * Moves the camera in two separate ways that share one set of statics. Shake looks up the rig when
 * none is set and hands the whole motion to the tween engine, whereas Step moves stepTransform
 * itself, one random offset per call, and shrinks amplitude until it calls Stop. Stop ends both:
 * it takes Step off the main channel, puts stepTransform back on its base and stops the rig's
 * tweens.
 */
#include "ui/effects/CameraShake.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "tween/ArgTable.h"
#include "tween/CameraFollow.h"
#include "tween/TweenEngine.h"

namespace ui {

float CameraShake::amplitude = 2.0f;
bool CameraShake::active = true;
engine::Transform* CameraShake::stepTransform = nullptr;
engine::Vector3 CameraShake::basePosition{0, 0, 0};
bool CameraShake::shaking = false;
int32_t CameraShake::rangeFactor = 5;

namespace {

engine::Handle<engine::GameObject>& TargetSlot() {
    static engine::Handle<engine::GameObject> target;
    return target;
}

bool IsZero(const engine::Vector3& v) { return v.sqrMagnitude() < 1e-10f; }

}  // namespace

engine::GameObject* CameraShake::Target() { return TargetSlot().get(); }
void CameraShake::SetTarget(engine::GameObject* target) { TargetSlot() = target; }

void CameraShake::Shake(int32_t amount, float time) {
    if (!TargetSlot()) {
        if (engine::Handle<tween::CameraFollow> rig = engine::FindObjectOfType<tween::CameraFollow>())
            TargetSlot() = engine::Handle<engine::GameObject>(rig->gameObject());
    }
    if (!TargetSlot()) {
        engine::Debug::LogError("camera shake: no camera rig to shake");
        return;
    }
    auto args = std::make_shared<tween::ArgTable>();
    args->Set(kAmountXKey, engine::Value(amount));
    args->Set(kAmountYKey, engine::Value(amount));
    args->Set(kTimeKey, engine::Value(time));
    args->Set(kDelayKey, engine::Value(kDelay));
    tween::TweenEngine::StartShakePosition(TargetSlot(), args);
}

void CameraShake::StopTweens() {
    if (TargetSlot()) tween::TweenEngine::StopAll(TargetSlot());
}

void CameraShake::Stop() {
    active = false;
    amplitude = 0;
    shaking = false;
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(&CameraShake::Step));
    // A base shorter than 0.00001 counts as not set, and the transform then stays where it is
    // instead of jumping to the origin.
    if (!IsZero(basePosition) && stepTransform != nullptr) stepTransform->SetPosition(basePosition);
    basePosition = engine::Vector3(0, 0, 0);
    if (TargetSlot()) tween::TweenEngine::StopAll(TargetSlot());
}

void CameraShake::Step() {
    if (!active) return;
    shaking = true;
    float sx = engine::Random::Range(0, 10) < 6 ? -1.0f : 1.0f;
    float sy = engine::Random::Range(0, 10) < 6 ? -1.0f : 1.0f;
    // With the starting values the first offset is at most 2.0 * 5 = 10 units on each axis.
    float dx = sx * engine::Random::Range(0.0f, amplitude * float(rangeFactor));
    float dy = sy * engine::Random::Range(0.0f, amplitude * float(rangeFactor));
    // The offset is added to basePosition, not to the current position, so offsets do not pile up
    // from step to step.
    if (stepTransform != nullptr)
        stepTransform->SetPosition(engine::Vector3(basePosition.x + dx, basePosition.y + dy, basePosition.z));
    // Dividing by 1.03 takes an amplitude of 2.0 below 0.1 on the 102nd step, which ends the
    // shake.
    amplitude /= 1.03f;
    if (amplitude < 0.1f) Stop();
}

void CameraShake::ResetForTests() {
    TargetSlot() = nullptr;
    amplitude = 2.0f;
    active = true;
    stepTransform = nullptr;
    basePosition = engine::Vector3(0, 0, 0);
    shaking = false;
    rangeFactor = 5;
}

}  // namespace ui
