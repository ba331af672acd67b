// Look tweens: turning an object until it faces a transform or a point,
// optionally about one Euler axis only; and the smoothed StepLook that the
// move, shake and punch tweens use to keep facing a look target.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Value;
using engine::Vector3;
namespace key = detail::key;
namespace kind = detail::kind;
namespace variant = detail::variant;
namespace msg = detail::msg;

namespace {

// A missing option and a null one both fall back to the default, so Face gets an up vector in
// either case.
Vector3 UpDirection(const ArgTable& t) {
    const Value* up = t.Find(key::upvector);
    if (up == nullptr || up->IsNull()) return TweenDefaults::UpDirection;
    return up->As<Vector3>();
}

// Turns the transform to face the look target (a transform or a point; any
// other value is not faced).
void Face(engine::Transform& tr, const ArgTable& t) {
    // A missing or null target throws here, before the transform is touched. Callers that want a
    // softer outcome, such as StepLook and GenerateLookToTargets, test for the option first.
    const Value* target = t.Find(key::facetarget);
    if (target == nullptr || target->IsNull()) detail::ThrowNull(key::facetarget);
    const Vector3 up = UpDirection(t);
    // A handle with no transform behind it leaves the rotation as it was, with no error.
    if (const auto* h = target->TryAs<TransformRef>()) {
        if (engine::Transform* other = h->get()) tr.LookAt(other, up);
    } else if (const auto* p = target->TryAs<Vector3>()) {
        tr.LookAt(*p, up);
    }
}

// With `faceaxis` naming x, y or z, only that component of `faced` is kept;
// the other two come from `before`.
void RestrictAxis(const ArgTable& t, Vector3& faced, const Vector3& before) {
    // The names match exactly, so "Y", a value that is not a string or a missing option leaves
    // `faced` whole. With "y", faced (20, 90, 0) and before (5, 10, 0) give (5, 90, 0).
    const Value* axis = t.Find(key::faceaxis);
    const auto* name = axis ? axis->TryAs<std::string>() : nullptr;
    if (name == nullptr) return;
    if (*name == "x")
        faced = Vector3(faced.x, before.y, before.z);
    else if (*name == "y")
        faced = Vector3(before.x, faced.y, before.z);
    else if (*name == "z")
        faced = Vector3(before.x, before.y, faced.z);
}

}  // namespace

void TweenEngine::StartLook(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    // A transform target also leaves its position and angles of this moment in the table. The
    // target itself stays under its own key, and that is what GenerateLookToTargets faces.
    if (const Value* f = args->Find(key::facetarget); f != nullptr && detail::IsTransform(*f)) {
        engine::Transform& t = detail::TransformOf(*f, key::facetarget);
        const Vector3 position = t.position(), angles = t.eulerAngles();
        args->Set(key::position, position);
        args->Set(key::rotation, angles);
    }
    detail::LaunchAs(target, args, kind::look, variant::to);
}

void TweenEngine::StartLook(const GameObjectRef& target, const Vector3& point, float duration) {
    StartLook(target, BuildArgs({"facetarget", point, "duration", duration}));
}

// Turns the object to the target at once, then launches an ordinary rotate tween back to the
// angles it had at the call. No look tween is involved.
void TweenEngine::StartLookFrom(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    engine::Transform& tr = *detail::Live(target).transform();
    // Must be read before Face, which overwrites the rotation that the tween has to return to.
    const Vector3 atCall = tr.eulerAngles();
    Face(tr, *args);
    if (args->Has(key::faceaxis)) {
        Vector3 faced = tr.eulerAngles();
        RestrictAxis(*args, faced, atCall);
        tr.SetEulerAngles(faced);
    }
    args->Set(key::rotation, atCall);
    detail::LaunchAs(target, args, kind::rotate, variant::to);
}

void TweenEngine::StartLookFrom(const GameObjectRef& target, const Vector3& point, float duration) {
    StartLookFrom(target, BuildArgs({"facetarget", point, "duration", duration}));
}

// Makes one smoothed turn per call and keeps no state of its own between calls. The slots hold 0
// the angles on entry, 1 the angles when fully facing, 3 the smoothed angles and 4 those after the
// axis limit.
void TweenEngine::StepLook(const GameObjectRef& target, const ArgTablePtr& args) {
    CleanArgs(args);
    const ArgTable& t = *args;
    engine::Transform& tr = *detail::Live(target).transform();
    float smoothing = TweenDefaults::StepTime;
    // `facetime` wins over `duration`, of which only 15 percent counts: a duration of 2 gives 0.3
    // before the common factor is applied.
    if (t.Has(key::facetime))
        smoothing = detail::ReadFloat(t, key::facetime) * TweenDefaults::StepTimeFactor;
    else if (t.Has(key::duration))
        smoothing = detail::ReadFloat(t, key::duration) * 0.15f * TweenDefaults::StepTimeFactor;
    Vector3 values[5];
    values[0] = tr.eulerAngles();
    if (!t.Has(key::facetarget)) {
        engine::Debug::LogError(msg::StepLookNoTarget);
        return;
    }
    // The goal angles are found by really turning the object and reading the result. The old
    // angles must go back before smoothing, or the object would be left facing the target.
    Face(tr, t);
    values[1] = tr.eulerAngles();
    tr.SetEulerAngles(values[0]);
    values[3] = detail::SmoothStepAngle(values[0], values[1], smoothing, engine::Time::deltaTime());
    tr.SetEulerAngles(values[3]);
    // The axis limit works on angles read back from the transform, and takes the two other
    // components from the angles on entry, so those axes do not drift.
    if (t.Has(key::faceaxis)) {
        values[4] = tr.eulerAngles();
        RestrictAxis(t, values[4], values[0]);
        tr.SetEulerAngles(values[4]);
    }
}

void TweenEngine::StepLook(const GameObjectRef& target, const Vector3& point, float duration) {
    StepLook(target, BuildArgs({"facetarget", point, "duration", duration}));
}

// Fills slot 0 with the start angles and slot 1 with the end; slot 2 is left for ApplyLookTargets.
// The end is fixed here, so a target that moves later is not followed by these slots.
void TweenEngine::GenerateLookToTargets() {
    engine::Transform& tr = Own();
    workVector3.assign(3, Vector3());
    workVector3[0] = workVector3[1] = tr.eulerAngles();
    if (!argTable->Has(key::facetarget)) {
        engine::Debug::LogError(msg::LookNoTarget);
        Dispose();
        generationFailed_ = true;  // nothing to face: the run never starts
    } else {
        Face(tr, *argTable);
        workVector3[1] = tr.eulerAngles();
        tr.SetEulerAngles(workVector3[0]);
        RestrictAxis(*argTable, workVector3[1], workVector3[0]);
    }
    // Done after the axis limit, so that each remaining component takes the shorter way: from 350
    // to 10 becomes 350 to 370.
    workVector3[1] = detail::ShorterWayEnd(workVector3[0], workVector3[1]);
    detail::SpeedOverTargets(*this);
}

void TweenEngine::ApplyLookTargets() {
    engine::Transform& tr = Own();
    // `now` refers to slot 2 itself, so the slot keeps the angles applied last.
    const Vector3& now = workVector3[2] = detail::Ease(easingFunction, workVector3[0], workVector3[1], progress);
    if (isLocal)
        tr.SetLocalRotation(engine::Quaternion::Euler(now));
    else
        tr.SetRotation(engine::Quaternion::Euler(now));
}

}  // namespace tween
