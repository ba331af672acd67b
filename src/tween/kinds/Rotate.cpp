// Rotate tweens: to angles along the shorter way, by degrees, by full turns,
// from angles back to the object's; the smoothed StepRotate; AngleLerp.
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "tween/MathUtil.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Value;
using engine::Vector3;
namespace key = detail::key;
namespace kind = detail::kind;
namespace variant = detail::variant;

namespace {

void RotateLaunchAs(const GameObjectRef& target, const ArgTablePtr& args, std::string_view v) {
    detail::LaunchAs(target, args, kind::rotate, v);
}

// `rotation`: a transform's world Euler angles or a vector; another type
// leaves v alone. True when the option is present.
bool RotationOption(const ArgTable& t, Vector3& v) {
    // The result tells the caller whether to try the axis options. A present option of an unusable
    // type still counts as present, so those are then skipped.
    const Value* r = t.Find(key::rotation);
    if (r == nullptr) return false;
    if (r->IsNull()) detail::ThrowNull(key::rotation);
    if (detail::IsTransform(*r))
        v = detail::TransformOf(*r, key::rotation).eulerAngles();
    else if (const auto* vec = r->TryAs<Vector3>())
        v = *vec;
    return true;
}

}  // namespace

// Goes from start to end by the shorter way, assuming both lie within one turn of 0 to 360. The
// result may leave that range: 350 to 10 ends at 370, and 10 to 350 ends at -10. A difference of
// exactly 180 is taken directly.
float TweenEngine::AngleLerp(float start, float end, float t) {
    const float half = MathUtil::Abs(180.0f);
    const float d = end - start;
    if (d < -half) return start + ((360.0f - start) + end) * t;
    if (d > half) return start + -((360.0f - end) + start) * t;
    return start + d * t;
}

namespace detail {

// With t at 1, AngleLerp returns an equivalent end no more than half a turn from the start. A
// plain interpolation between the two then goes the shorter way without any further wrapping.
Vector3 ShorterWayEnd(const Vector3& s, const Vector3& e) {
    return {TweenEngine::AngleLerp(s.x, e.x, 1.0f), TweenEngine::AngleLerp(s.y, e.y, 1.0f),
            TweenEngine::AngleLerp(s.z, e.z, 1.0f)};
}

}  // namespace detail

// --- entries -----------------------------------------------------------------------

void TweenEngine::StartRotate(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    detail::ExpandTransformOption(*args, key::rotation);
    RotateLaunchAs(target, args, variant::to);
}

void TweenEngine::StartRotate(const GameObjectRef& target, const Vector3& angles, float duration) {
    StartRotate(target, BuildArgs({"rotation", angles, "duration", duration}));
}

// Turns the object to the given angles at once, then launches a rotate-to whose end is the
// rotation it had at the call.
void TweenEngine::StartRotateFrom(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    engine::Transform& tr = *detail::Live(target).transform();
    const bool local = detail::ReadLocal(*args);
    const Vector3 atCall = local ? tr.localEulerAngles() : tr.eulerAngles();
    Vector3 from = atCall;
    // `from` already holds the current angles, so axes that are not given are not turned.
    if (!RotationOption(*args, from)) detail::SetAxes(*args, from);
    if (local)
        tr.SetLocalEulerAngles(from);
    else
        tr.SetEulerAngles(from);
    // The option that named the starting angles now names the end, so it must be read before this
    // line.
    args->Set(key::rotation, atCall);
    RotateLaunchAs(target, args, variant::to);
}

void TweenEngine::StartRotateFrom(const GameObjectRef& target, const Vector3& angles, float duration) {
    StartRotateFrom(target, BuildArgs({"rotation", angles, "duration", duration}));
}

void TweenEngine::StartRotateAdd(const GameObjectRef& target, ArgTablePtr args) {
    RotateLaunchAs(target, CleanArgs(args), variant::add);
}

void TweenEngine::StartRotateAdd(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartRotateAdd(target, BuildArgs({"amount", amount, "duration", duration}));
}

void TweenEngine::StartRotateBy(const GameObjectRef& target, ArgTablePtr args) {
    RotateLaunchAs(target, CleanArgs(args), variant::by);
}

void TweenEngine::StartRotateBy(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartRotateBy(target, BuildArgs({"amount", amount, "duration", duration}));
}

// One smoothed turn towards the angles per call. The Euler smoothing is done in local or world
// space as the table asks, while the rigidbody part always works with world angles.
void TweenEngine::StepRotate(const GameObjectRef& target, const ArgTablePtr& args) {
    CleanArgs(args);
    const ArgTable& t = *args;
    engine::GameObject& go = detail::Live(target);
    engine::Transform& tr = *go.transform();
    Vector3 values[4];
    // Kept in world angles so that the turn can be undone for the rigidbody below.
    const Vector3 before = tr.eulerAngles();
    const float smoothing = detail::StepSmoothing(t);
    const bool local = detail::ReadLocal(t);
    values[0] = local ? tr.localEulerAngles() : tr.eulerAngles();
    RotationOption(t, values[1]);
    values[3] = detail::SmoothStepAngle(values[0], values[1], smoothing, engine::Time::deltaTime());
    if (local)
        tr.SetLocalEulerAngles(values[3]);
    else
        tr.SetEulerAngles(values[3]);
    // As in StepMove, the transform is turned to learn the resulting world angles, then turned
    // back so that the body performs the rotation.
    if (auto body = go.GetComponent<engine::Rigidbody>()) {
        const Vector3 turned = tr.eulerAngles();
        tr.SetEulerAngles(before);
        body->MoveRotation(engine::Quaternion::Euler(turned));
    }
}

void TweenEngine::StepRotate(const GameObjectRef& target, const Vector3& angles, float duration) {
    StepRotate(target, BuildArgs({"rotation", angles, "duration", duration}));
}

// --- targets -------------------------------------------------------------------------

void TweenEngine::GenerateRotateToTargets() {
    engine::Transform& tr = Own();
    workVector3.assign(3, Vector3());
    // Start and end begin equal, so an axis with no option given ends where it started.
    workVector3[0] = workVector3[1] = isLocal ? tr.localEulerAngles() : tr.eulerAngles();
    if (!RotationOption(*argTable, workVector3[1])) detail::SetAxes(*argTable, workVector3[1]);
    // Needed because ApplyRotateToTargets eases the components as plain numbers: from 350 to 10
    // would otherwise spin back through 340 degrees.
    workVector3[1] = detail::ShorterWayEnd(workVector3[0], workVector3[1]);
    detail::SpeedOverTargets(*this);
}

void TweenEngine::GenerateRotateAddTargets() {
    workVector3.assign(4, Vector3());
    // Slot 3 holds the angles reached at the previous step and starts equal to slot 0.
    // ShorterWayEnd is left out on purpose of the sum: it would turn an added 270 from 0 into -90.
    workVector3[0] = workVector3[1] = workVector3[3] = Own().eulerAngles();
    if (argTable->Has(key::amount))
        workVector3[1] += detail::ReadVector3(*argTable, key::amount);
    else
        detail::AddAxes(*argTable, workVector3[1]);
    detail::SpeedOverTargets(*this);
}

void TweenEngine::GenerateRotateByTargets() {
    workVector3.assign(4, Vector3());
    workVector3[0] = workVector3[1] = workVector3[3] = Own().eulerAngles();
    // The amount counts full turns, so 0.5 means 180 degrees and 2 means 720. ShorterWayEnd must
    // not be applied here either, since it would reduce one full turn from 0 to no turn at all.
    if (argTable->Has(key::amount))
        workVector3[1] += detail::ReadVector3(*argTable, key::amount) * 360.0f;
    else
        detail::AddAxes(*argTable, workVector3[1], 360.0f);
    detail::SpeedOverTargets(*this);
}

// --- steps ---------------------------------------------------------------------------

void TweenEngine::ApplyRotateToTargets() {
    engine::Transform& tr = Own();
    preStepValue = tr.eulerAngles();
    const Vector3& now = workVector3[2] = detail::Ease(easingFunction, workVector3[0], workVector3[1], progress);
    // The exact end is used at full progress, whatever the easing returns there.
    const Vector3& angles = progress == 1.0f ? workVector3[1] : now;
    if (isLocal)
        tr.SetLocalRotation(engine::Quaternion::Euler(angles));
    else
        tr.SetRotation(engine::Quaternion::Euler(angles));
    HandOverRotation();
}

void TweenEngine::ApplyRotateAddTargets() {
    engine::Transform& tr = Own();
    preStepValue = tr.eulerAngles();
    const Vector3& now = workVector3[2] = detail::Ease(easingFunction, workVector3[0], workVector3[1], progress);
    // Turns by the change since the previous step, so rotation from elsewhere is kept. It needs
    // slot 3, which both the add and the by targets provide.
    tr.Rotate(now - workVector3[3], coordinateSpace);
    workVector3[3] = now;
    HandOverRotation();
}

}  // namespace tween
