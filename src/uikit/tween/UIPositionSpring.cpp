/*
 * Begin aims an object's spring and enables it. Update moves the object a step closer until the
 * squared distance falls to threshold, then snaps to the target, calls Finish and disables the
 * spring. UIPositionSpringSteering wraps Begin and sets space and clock for its callers.
 */
#include "uikit/tween/UIPositionSpring.h"

#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIRealClock.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIScrollArea.h"

namespace uikit {
namespace {
UIPositionSpring*& CurrentSpring() {
    static UIPositionSpring* current = nullptr;
    return current;
}
}  // namespace

UIPositionSpring* UIPositionSpring::current() { return CurrentSpring(); }

UIPositionSpring* UIPositionSpring::Begin(engine::GameObject* go, const engine::Vector3& position, float strength) {
    if (go == nullptr) return nullptr;
    engine::Handle<UIPositionSpring> sp = go->GetComponent<UIPositionSpring>();
    if (!sp) sp = go->AddComponent<UIPositionSpring>();
    sp->target = position;
    sp->strength = strength;
    sp->onFinished = nullptr;
    // A spring aimed anew while still moving keeps the threshold of its current run.
    if (!sp->enabled()) {
        sp->threshold = 0.0f;
        sp->SetEnabled(true);
    }
    return sp.get();
}

void UIPositionSpring::Start() {
    // The flag is read only here, so setting it after Start has no effect.
    if (updateScrollView) scrollArea_ = UITools::FindInParents<UIScrollArea>(gameObject());
}

void UIPositionSpring::Update() {
    float delta = useRealTime ? UIRealClock::GetDelta() : engine::Time::deltaTime();
    engine::Transform* t = transform();
    engine::Vector3 p = worldSpace ? t->position() : t->localPosition();
    // Has to be measured before the move below. 100 local units away gives 10000 * 0.00001 = 0.1,
    // so arrival counts within about 0.32 units. Starting on the target leaves 0, and the test
    // below still passes.
    if (threshold == 0.0f) threshold = (target - p).sqrMagnitude() * (worldSpace ? 0.001f : 0.00001f);
    p = UIMathUtil::SpringLerp(p, target, strength, delta);
    if (worldSpace)
        t->SetPosition(p);
    else
        t->SetLocalPosition(p);
    if (threshold >= (target - p).sqrMagnitude()) {
        if (worldSpace)
            t->SetPosition(target);
        else
            t->SetLocalPosition(target);
        Finish();
        SetEnabled(false);
    }
    // Runs on the arrival step too, so the bars match the snapped position.
    if (scrollArea_) scrollArea_->RefreshScrollBars(true);
}

void UIPositionSpring::Finish() {
    CurrentSpring() = this;
    if (onFinished) onFinished();
    if (legacyReceiver && !legacyMessage.empty())
        legacyReceiver->SendMessage(legacyMessage, engine::Value(static_cast<engine::Object*>(this)),
                                    engine::SendMessageOptions::DontRequireReceiver);
    CurrentSpring() = nullptr;
}

void UIPositionSpringSteering::BeginPositionSpring(engine::Transform& target, const engine::Vector3& localPosition,
                                                   float strength) {
    UIPositionSpring* sp = UIPositionSpring::Begin(target.gameObject(), localPosition, strength);
    // Begin leaves both flags alone, so a spring last used in world space has to be switched back
    // here.
    sp->worldSpace = false;
    sp->useRealTime = true;
}

void UIPositionSpringSteering::BeginWorldPositionSpring(engine::Transform& target, const engine::Vector3& worldPosition,
                                                        float strength) {
    UIPositionSpring* sp = UIPositionSpring::Begin(target.gameObject(), worldPosition, strength);
    sp->worldSpace = true;
    sp->useRealTime = true;
}

void UIPositionSpringSteering::StopPositionSpring(engine::Transform& target) {
    // Stops where the object is, without a snap or a finish call; the next Begin computes a new
    // threshold.
    if (engine::Handle<UIPositionSpring> sp = target.gameObject()->GetComponent<UIPositionSpring>())
        sp->SetEnabled(false);
}

}  // namespace uikit
