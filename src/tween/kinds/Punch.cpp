// Punch tweens: a knock by an amount that swings back in a decaying
// oscillation and ends where it began. Position and rotation punches are
// applied as changes, so other motion of the object adds to them.
#include <cmath>

#include "tween/MathUtil.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Vector3;
namespace key = detail::key;
namespace kind = detail::kind;
namespace variant = detail::variant;

namespace {

// Forces the easing to None whatever the caller asked for, since PunchCurve shapes the motion and
// the punch steps pass it the raw progress. The settings go in after CleanArgs, so they override
// entries of the same name.
void PunchLaunchAs(const GameObjectRef& target, ArgTablePtr args, std::string_view v) {
    args = TweenEngine::CleanArgs(args);
    args->Set(key::kind, std::string(kind::punch));
    args->Set(key::variant, std::string(v));
    args->Set(key::easing, EasingKind::None);
    TweenEngine::Launch(target, args);
}

// The offset on one axis; a zero (or NaN) amount keeps the previous value.
void Offset(float amount, float progress, float& out) {
    if (amount > 0.0f)
        out = TweenEngine::PunchCurve(amount, progress);
    else if (amount < 0.0f)
        out = -TweenEngine::PunchCurve(MathUtil::Abs(amount), progress);
}

// Reads the amounts in slot 1 and writes the offsets to slot 2. The generate methods zero slot 2,
// so an axis without an amount stays at 0.
void Offsets(std::vector<Vector3>& w, float progress) {
    Offset(w[1].x, progress, w[2].x);
    Offset(w[1].y, progress, w[2].y);
    Offset(w[1].z, progress, w[2].z);
}

}  // namespace

float TweenEngine::PunchCurve(float amplitude, float value) {
    // The formula alone would leave about 0.0008 of the amplitude at 1, so the explicit zero is
    // what brings the object back exactly.
    if (value == 0.0f || value == 1.0f) return 0.0f;
    const float e = float(std::pow(2.0, double(value * -10.0f)));
    const float w = value * 6.2831855f / 0.3f;
    return e * amplitude * float(std::sin(double(w)));
}

void TweenEngine::StartPunchPosition(const GameObjectRef& target, ArgTablePtr args) {
    PunchLaunchAs(target, std::move(args), variant::position);
}
void TweenEngine::StartPunchPosition(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartPunchPosition(target, BuildArgs({"amount", amount, "duration", duration}));
}
void TweenEngine::StartPunchRotation(const GameObjectRef& target, ArgTablePtr args) {
    PunchLaunchAs(target, std::move(args), variant::rotation);
}
void TweenEngine::StartPunchRotation(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartPunchRotation(target, BuildArgs({"amount", amount, "duration", duration}));
}
void TweenEngine::StartPunchScale(const GameObjectRef& target, ArgTablePtr args) {
    PunchLaunchAs(target, std::move(args), variant::scale);
}
void TweenEngine::StartPunchScale(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartPunchScale(target, BuildArgs({"amount", amount, "duration", duration}));
}

// Slot 1 is the amount, 2 the current offset, 3 the offset already applied and 4 the angles at the
// start. Offsets are relative, so no start position is stored.
void TweenEngine::GeneratePunchPositionTargets() {
    workVector3.assign(5, Vector3());
    workVector3[4] = Own().eulerAngles();
    workVector3[1] = detail::AmountOption(*argTable);
}

void TweenEngine::GeneratePunchRotationTargets() {
    workVector3.assign(5, Vector3());
    workVector3[1] = detail::AmountOption(*argTable);
}

void TweenEngine::GeneratePunchScaleTargets() {
    workVector3.assign(5, Vector3());
    // Unlike the other two punches, this one needs its start value, because ApplyPunchScaleTargets
    // writes whole scales.
    workVector3[0] = Own().localScale();
    workVector3[1] = detail::AmountOption(*argTable);
}

void TweenEngine::ApplyPunchPositionTargets() {
    engine::Transform& tr = Own();
    preStepValue = tr.position();
    Offsets(workVector3, progress);
    // Applies the difference between the new and the previous offset. As the last offset is 0,
    // these changes add up to nothing over a full run.
    detail::TranslateOnStartAxes(tr, argTable->Has(key::facetarget), workVector3[4], workVector3[2] - workVector3[3],
                                 coordinateSpace);
    workVector3[3] = workVector3[2];
    HandOverPosition();
}

void TweenEngine::ApplyPunchRotationTargets() {
    engine::Transform& tr = Own();
    // Angles, not a position, because HandOverRotation rewinds to this value.
    preStepValue = tr.eulerAngles();
    Offsets(workVector3, progress);
    tr.Rotate(workVector3[2] - workVector3[3], coordinateSpace);
    workVector3[3] = workVector3[2];
    HandOverRotation();
}

void TweenEngine::ApplyPunchScaleTargets() {
    Offsets(workVector3, progress);
    // Start plus offset is written outright, so a scale set by other code during the punch is
    // overwritten at the next step. At full progress the offset is 0 and the start scale returns.
    Own().SetLocalScale(workVector3[0] + workVector3[2]);
}

}  // namespace tween
