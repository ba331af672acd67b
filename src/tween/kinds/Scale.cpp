// Scale tweens: to a scale, by a factor, with an amount added, from a scale
// back to the object's; and the smoothed StepScale.
#include "engine/Time.h"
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

enum class AxisRule { Set, Multiply, Add };

void ApplyAxes(const ArgTable& t, Vector3& v, AxisRule rule) {
    auto apply = [&](std::string_view k, float& c) {
        if (!t.Has(k)) return;
        const float a = detail::ReadFloat(t, k);
        switch (rule) {
            case AxisRule::Set: c = a; break;
            case AxisRule::Multiply: c *= a; break;
            case AxisRule::Add: c += a; break;
        }
    };
    apply(key::x, v.x);
    apply(key::y, v.y);
    apply(key::z, v.z);
}

// `scale` (a transform's local scale or a vector; another type leaves v
// alone), else the axis options.
void ScaleEnd(const ArgTable& t, Vector3& v) {
    if (const Value* s = t.Find(key::scale)) {
        if (s->IsNull()) detail::ThrowNull(key::scale);
        if (detail::IsTransform(*s)) v = detail::TransformOf(*s, key::scale).localScale();
        else if (const auto* vec = s->TryAs<Vector3>()) v = *vec;
    } else {
        ApplyAxes(t, v, AxisRule::Set);
    }
}

void LaunchAs(const GameObjectRef& target, const ArgTablePtr& args, std::string_view v) {
    args->Set(key::kind, std::string(kind::scale));
    args->Set(key::variant, std::string(v));
    TweenEngine::Launch(target, args);
}

}  // namespace

void TweenEngine::StartScale(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    if (const Value* s = args->Find(key::scale); s != nullptr && detail::IsTransform(*s)) {
        engine::Transform& t = detail::TransformOf(*s, key::scale);
        const Vector3 scale = t.localScale(), position = t.position(), angles = t.eulerAngles();
        args->Set(key::scale, scale);
        args->Set(key::position, position);
        args->Set(key::rotation, angles);
    }
    LaunchAs(target, args, variant::to);
}

void TweenEngine::StartScale(const GameObjectRef& target, const Vector3& scale, float duration) {
    StartScale(target, BuildArgs({"scale", scale, "duration", duration}));
}

void TweenEngine::StartScaleFrom(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    engine::Transform& tr = *detail::Live(target).transform();
    const Vector3 atCall = tr.localScale();
    Vector3 from = atCall;
    ScaleEnd(*args, from);
    tr.SetLocalScale(from);
    args->Set(key::scale, atCall);
    LaunchAs(target, args, variant::to);
}

void TweenEngine::StartScaleFrom(const GameObjectRef& target, const Vector3& scale, float duration) {
    StartScaleFrom(target, BuildArgs({"scale", scale, "duration", duration}));
}

void TweenEngine::StartScaleAdd(const GameObjectRef& target, ArgTablePtr args) {
    LaunchAs(target, CleanArgs(args), variant::add);
}

void TweenEngine::StartScaleAdd(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartScaleAdd(target, BuildArgs({"amount", amount, "duration", duration}));
}

void TweenEngine::StartScaleBy(const GameObjectRef& target, ArgTablePtr args) {
    LaunchAs(target, CleanArgs(args), variant::by);
}

void TweenEngine::StartScaleBy(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartScaleBy(target, BuildArgs({"amount", amount, "duration", duration}));
}

void TweenEngine::StepScale(const GameObjectRef& target, const ArgTablePtr& args) {
    CleanArgs(args);
    const ArgTable& t = *args;
    engine::Transform& tr = *detail::Live(target).transform();
    const float smoothing = detail::StepSmoothing(t);
    const Vector3 current = tr.localScale();
    Vector3 end = current;
    ScaleEnd(t, end);
    const float dt = engine::Time::deltaTime();
    tr.SetLocalScale(Vector3(detail::SmoothStep(current.x, end.x, smoothing, dt),
                             detail::SmoothStep(current.y, end.y, smoothing, dt),
                             detail::SmoothStep(current.z, end.z, smoothing, dt)));
}

void TweenEngine::StepScale(const GameObjectRef& target, const Vector3& scale, float duration) {
    StepScale(target, BuildArgs({"scale", scale, "duration", duration}));
}

namespace {

void ScaleSpeed(TweenEngine& tw) {
    const ArgTable& t = *tw.argTable;
    if (t.Has(key::speed))
        tw.durationSeconds = MathUtil::Abs(Vector3::Distance(tw.workVector3[0], tw.workVector3[1])) /
                             detail::ReadFloat(t, key::speed);
}

}  // namespace

void TweenEngine::GenerateScaleToTargets() {
    workVector3.assign(3, Vector3());
    workVector3[0] = workVector3[1] = Own().localScale();
    ScaleEnd(*argTable, workVector3[1]);
    ScaleSpeed(*this);
}

void TweenEngine::GenerateScaleByTargets() {
    workVector3.assign(3, Vector3());
    workVector3[0] = workVector3[1] = Own().localScale();
    if (argTable->Has(key::amount)) workVector3[1] = Vector3::Scale(workVector3[1], detail::ReadVector3(*argTable, key::amount));
    else ApplyAxes(*argTable, workVector3[1], AxisRule::Multiply);
    ScaleSpeed(*this);
}

void TweenEngine::GenerateScaleAddTargets() {
    workVector3.assign(3, Vector3());
    workVector3[0] = workVector3[1] = Own().localScale();
    if (argTable->Has(key::amount)) workVector3[1] += detail::ReadVector3(*argTable, key::amount);
    else ApplyAxes(*argTable, workVector3[1], AxisRule::Add);
    ScaleSpeed(*this);
}

void TweenEngine::ApplyScaleTargets() {
    Vector3& now = workVector3[2];
    now.x = easingFunction(workVector3[0].x, workVector3[1].x, progress);
    now.y = easingFunction(workVector3[0].y, workVector3[1].y, progress);
    now.z = easingFunction(workVector3[0].z, workVector3[1].z, progress);
    Own().SetLocalScale(progress == 1.0f ? workVector3[1] : now);
}

}  // namespace tween
