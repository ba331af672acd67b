// Shake tweens: every step puts the object back on its start value and adds
// a fresh random offset whose range shrinks linearly to nothing over the run.
#include "engine/core/Random.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Vector3;
namespace key = detail::key;
namespace kind = detail::kind;
namespace variant = detail::variant;

namespace {

// The three table forms differ only in the variant they pass; the table goes through CleanArgs
// here, so they hand it on as they received it.
void ShakeLaunchAs(const GameObjectRef& target, ArgTablePtr args, std::string_view v) {
    detail::LaunchAs(target, TweenEngine::CleanArgs(args), kind::shake, v);
}

}  // namespace

void TweenEngine::StartShakePosition(const GameObjectRef& target, ArgTablePtr args) {
    ShakeLaunchAs(target, std::move(args), variant::position);
}
// Packs the two values as alternating names and values and goes through the table form, so both
// ways of starting share one path.
void TweenEngine::StartShakePosition(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartShakePosition(target, BuildArgs({"amount", amount, "duration", duration}));
}
void TweenEngine::StartShakeScale(const GameObjectRef& target, ArgTablePtr args) {
    ShakeLaunchAs(target, std::move(args), variant::scale);
}
void TweenEngine::StartShakeScale(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartShakeScale(target, BuildArgs({"amount", amount, "duration", duration}));
}
void TweenEngine::StartShakeRotation(const GameObjectRef& target, ArgTablePtr args) {
    ShakeLaunchAs(target, std::move(args), variant::rotation);
}
void TweenEngine::StartShakeRotation(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartShakeRotation(target, BuildArgs({"amount", amount, "duration", duration}));
}

// Slot 0 keeps the start value, slot 1 the amount per axis, slot 2 the offset of the latest step.
// The start is read in the space isLocal names, which must be the space ApplyShakePositionTargets
// writes back in.
void TweenEngine::GenerateShakePositionTargets() {
    engine::Transform& tr = Own();
    workVector3.assign(3, Vector3());
    workVector3[0] = isLocal ? tr.localPosition() : tr.position();
    workVector3[1] = detail::AmountOption(*argTable);
}

void TweenEngine::GenerateShakeScaleTargets() {
    workVector3.assign(3, Vector3());
    workVector3[0] = Own().localScale();
    workVector3[1] = detail::AmountOption(*argTable);
}

// Keeps the start as read from eulerAngles() whatever isLocal says, which matches the
// SetEulerAngles reset in the apply step.
void TweenEngine::GenerateShakeRotationTargets() {
    workVector3.assign(3, Vector3());
    workVector3[0] = Own().eulerAngles();
    workVector3[1] = detail::AmountOption(*argTable);
}

namespace {

// One draw per axis between -(s x amount) and s x amount, s the part of the
// run still to come.
Vector3 ShakeOffset(const Vector3& amount, float progress) {
    // With amount.x 2 and progress 0.25, s is 0.75 and x falls between -1.5 and 1.5. At progress 1
    // both bounds are 0, so the object ends on its start value without a separate final step.
    const float s = 1.0f - progress;
    const float x = engine::Random::Range(-(s * amount.x), s * amount.x);
    const float y = engine::Random::Range(-(s * amount.y), s * amount.y);
    const float z = engine::Random::Range(-(s * amount.z), s * amount.z);
    return {x, y, z};
}

}  // namespace

void TweenEngine::ApplyShakePositionTargets() {
    engine::Transform& tr = Own();
    // Read before the reset, so it holds where the object stood when the step began; it is the
    // world position even in a local shake.
    preStepValue = tr.position();
    // Without this reset the offsets would add up from step to step and the object would wander
    // off.
    if (isLocal)
        tr.SetLocalPosition(workVector3[0]);
    else
        tr.SetPosition(workVector3[0]);
    workVector3[2] = ShakeOffset(workVector3[1], progress);
    if (isLocal)
        tr.SetLocalPosition(tr.localPosition() + workVector3[2]);
    else
        tr.SetPosition(tr.position() + workVector3[2]);
    HandOverPosition();
}

void TweenEngine::ApplyShakeScaleTargets() {
    engine::Transform& tr = Own();
    tr.SetLocalScale(workVector3[0]);
    workVector3[2] = ShakeOffset(workVector3[1], progress);
    tr.SetLocalScale(tr.localScale() + workVector3[2]);
}

void TweenEngine::ApplyShakeRotationTargets() {
    engine::Transform& tr = Own();
    preStepValue = tr.eulerAngles();
    tr.SetEulerAngles(workVector3[0]);
    workVector3[2] = ShakeOffset(workVector3[1], progress);
    // The offset turns the object away from the restored angles, in the space coordinateSpace
    // names, instead of being added to the Euler angles.
    tr.Rotate(workVector3[2], coordinateSpace);
    HandOverRotation();
}

}  // namespace tween
