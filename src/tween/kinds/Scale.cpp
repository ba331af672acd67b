// Scale tweens: to a scale, by a factor, with an amount added, from a scale
// back to the object's; and the smoothed StepScale.
#include "engine/core/Time.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Value;
using engine::Vector3;
namespace key = detail::key;
namespace kind = detail::kind;
namespace variant = detail::variant;

namespace {

// The axis options x, y and z that are present multiply the components of v.
void MultiplyAxes(const ArgTable& t, Vector3& v) {
    // An axis that is not given acts as a factor of 1: (1, 2, 3) with only y at 0.5 becomes (1, 1,
    // 3). A factor of 0 that is given does flatten its axis.
    if (t.Has(key::x)) v.x *= detail::ReadFloat(t, key::x);
    if (t.Has(key::y)) v.y *= detail::ReadFloat(t, key::y);
    if (t.Has(key::z)) v.z *= detail::ReadFloat(t, key::z);
}

// `scale` (a transform's local scale or a vector; another type leaves v
// alone), else the axis options.
void ScaleEnd(const ArgTable& t, Vector3& v) {
    // A null `scale` throws rather than falling through to the axis options, which are read only
    // when the key is absent. Callers put the current scale in `v` first, so whatever is not set
    // stays unchanged.
    if (const Value* s = t.Find(key::scale)) {
        if (s->IsNull()) detail::ThrowNull(key::scale);
        if (detail::IsTransform(*s))
            v = detail::TransformOf(*s, key::scale).localScale();
        else if (const auto* vec = s->TryAs<Vector3>())
            v = *vec;
    } else {
        detail::SetAxes(t, v);
    }
}

void ScaleLaunchAs(const GameObjectRef& target, const ArgTablePtr& args, std::string_view v) {
    detail::LaunchAs(target, args, kind::scale, v);
}

}  // namespace

void TweenEngine::StartScale(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    detail::ExpandTransformOption(*args, key::scale);
    ScaleLaunchAs(target, args, variant::to);
}

void TweenEngine::StartScale(const GameObjectRef& target, const Vector3& scale, float duration) {
    StartScale(target, BuildArgs({"scale", scale, "duration", duration}));
}

// Sets the given scale at once, then launches a scale-to that ends at the scale found at the call.
void TweenEngine::StartScaleFrom(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    engine::Transform& tr = *detail::Live(target).transform();
    // Has to be read before SetLocalScale below, or the tween would run from the new scale to
    // itself.
    const Vector3 atCall = tr.localScale();
    Vector3 from = atCall;
    ScaleEnd(*args, from);
    tr.SetLocalScale(from);
    // Replaces the starting scale in the table with the one to return to; ScaleEnd reads the same
    // key again when the targets are generated.
    args->Set(key::scale, atCall);
    ScaleLaunchAs(target, args, variant::to);
}

void TweenEngine::StartScaleFrom(const GameObjectRef& target, const Vector3& scale, float duration) {
    StartScaleFrom(target, BuildArgs({"scale", scale, "duration", duration}));
}

void TweenEngine::StartScaleAdd(const GameObjectRef& target, ArgTablePtr args) {
    ScaleLaunchAs(target, CleanArgs(args), variant::add);
}

void TweenEngine::StartScaleAdd(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartScaleAdd(target, BuildArgs({"amount", amount, "duration", duration}));
}

void TweenEngine::StartScaleBy(const GameObjectRef& target, ArgTablePtr args) {
    ScaleLaunchAs(target, CleanArgs(args), variant::by);
}

void TweenEngine::StartScaleBy(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartScaleBy(target, BuildArgs({"amount", amount, "duration", duration}));
}

// One smoothed step towards the end per call, always on the local scale. There is no local or
// world choice and no hand-over to a rigidbody, unlike in StepMove and StepRotate.
void TweenEngine::StepScale(const GameObjectRef& target, const ArgTablePtr& args) {
    CleanArgs(args);
    const ArgTable& t = *args;
    engine::Transform& tr = *detail::Live(target).transform();
    const float smoothing = detail::StepSmoothing(t);
    const Vector3 current = tr.localScale();
    // With no end option in the table the end equals the current scale, so the step asks for no
    // change.
    Vector3 end = current;
    ScaleEnd(t, end);
    tr.SetLocalScale(detail::SmoothStep(current, end, smoothing, engine::Time::deltaTime()));
}

void TweenEngine::StepScale(const GameObjectRef& target, const Vector3& scale, float duration) {
    StepScale(target, BuildArgs({"scale", scale, "duration", duration}));
}

void TweenEngine::GenerateScaleToTargets() {
    workVector3.assign(3, Vector3());
    // Slots are 0 start, 1 end and 2 current, and the three generate methods here share this
    // layout, which ApplyScaleTargets relies on.
    workVector3[0] = workVector3[1] = Own().localScale();
    ScaleEnd(*argTable, workVector3[1]);
    detail::SpeedOverTargets(*this);
}

void TweenEngine::GenerateScaleByTargets() {
    workVector3.assign(3, Vector3());
    workVector3[0] = workVector3[1] = Own().localScale();
    // Multiplies component by component: start (1, 2, 1) and amount (2, 2, 0.5) end at (2, 4,
    // 0.5). When `amount` is present, x, y and z are ignored.
    if (argTable->Has(key::amount))
        workVector3[1] = Vector3::Scale(workVector3[1], detail::ReadVector3(*argTable, key::amount));
    else
        MultiplyAxes(*argTable, workVector3[1]);
    detail::SpeedOverTargets(*this);
}

void TweenEngine::GenerateScaleAddTargets() {
    workVector3.assign(3, Vector3());
    workVector3[0] = workVector3[1] = Own().localScale();
    // The same options as in scaling by a factor, but added to the start: 0.5 on a scale of 2 ends
    // at 2.5, where the factor would give 1.
    if (argTable->Has(key::amount))
        workVector3[1] += detail::ReadVector3(*argTable, key::amount);
    else
        detail::AddAxes(*argTable, workVector3[1]);
    // Comes last, once slot 1 holds the final end, because it is handed the tween itself and not
    // the values.
    detail::SpeedOverTargets(*this);
}

// Writes the whole scale at each step instead of a change, so scaling done elsewhere during the
// run does not add up with it.
void TweenEngine::ApplyScaleTargets() {
    const Vector3& now = workVector3[2] = detail::Ease(easingFunction, workVector3[0], workVector3[1], progress);
    // Full progress uses the stored end, so the last step lands on it exactly even if the easing
    // is slightly off.
    Own().SetLocalScale(progress == 1.0f ? workVector3[1] : now);
}

}  // namespace tween
