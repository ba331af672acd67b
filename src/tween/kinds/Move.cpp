// Move tweens: to a position, by an amount, from a position back to where
// the object is; and the smoothed StepMove.
#include "engine/Physics.h"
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

// The axis options x, y and z that are present replace (or, with `add`,
// are added to) the components of v.
void ApplyAxes(const ArgTable& t, Vector3& v, bool add) {
    if (t.Has(key::x)) v.x = add ? v.x + detail::ReadFloat(t, key::x) : detail::ReadFloat(t, key::x);
    if (t.Has(key::y)) v.y = add ? v.y + detail::ReadFloat(t, key::y) : detail::ReadFloat(t, key::y);
    if (t.Has(key::z)) v.z = add ? v.z + detail::ReadFloat(t, key::z) : detail::ReadFloat(t, key::z);
}

// The end rule of a move to: `position` (a transform's world position or a
// point; another type leaves `end` alone), else the axis options.
void PositionEnd(const ArgTable& t, Vector3& end) {
    if (const Value* p = t.Find(key::position)) {
        if (p->IsNull()) detail::ThrowNull(key::position);
        if (detail::IsTransform(*p)) end = detail::TransformOf(*p, key::position).position();
        else if (const auto* v = p->TryAs<Vector3>()) end = *v;
    } else {
        ApplyAxes(t, end, false);
    }
}

bool FlagSet(const ArgTable& t, std::string_view k) { return t.Has(k) && detail::ReadBool(t, k); }

void LaunchAs(const GameObjectRef& target, const ArgTablePtr& args, std::string_view v) {
    args->Set(key::kind, std::string(kind::move));
    args->Set(key::variant, std::string(v));
    TweenEngine::Launch(target, args);
}

}  // namespace

// --- entries -----------------------------------------------------------------------

void TweenEngine::StartMove(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    if (const Value* p = args->Find(key::position); p != nullptr && detail::IsTransform(*p)) {
        engine::Transform& t = detail::TransformOf(*p, key::position);
        const Vector3 position = t.position(), angles = t.eulerAngles(), scale = t.localScale();
        args->Set(key::position, position);
        args->Set(key::rotation, angles);
        args->Set(key::scale, scale);
    }
    LaunchAs(target, args, variant::to);
}

void TweenEngine::StartMove(const GameObjectRef& target, const Vector3& position, float duration) {
    StartMove(target, BuildArgs({"position", position, "duration", duration}));
}

void TweenEngine::StartMoveFrom(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    engine::Transform& tr = *detail::Live(target).transform();
    const bool local = args->Has(key::local) ? detail::ReadBool(*args, key::local) : TweenDefaults::IsLocal;
    if (const Value* path = args->Find(key::path)) {
        // Run the path from its first point back to where the object stands.
        PointArray points = detail::ReadPath(*path);
        if (points.empty()) throw IndexOutOfRangeError("Index was outside the bounds of the array (empty path).");
        if (tr.position() != points.back()) points.push_back(local ? tr.localPosition() : tr.position());
        if (local) tr.SetLocalPosition(points.front());
        else tr.SetPosition(points.front());
        args->Set(key::path, std::move(points));
        LaunchAs(target, args, variant::to);
        return;
    }
    const Vector3 current = local ? tr.localPosition() : tr.position();
    Vector3 from = current;
    if (const Value* p = args->Find(key::position)) {
        if (detail::IsTransform(*p)) from = detail::TransformOf(*p, key::position).position();
        else if (const auto* v = p->TryAs<Vector3>()) from = *v;
    } else {
        ApplyAxes(*args, from, false);
    }
    if (local) tr.SetLocalPosition(from);
    else tr.SetPosition(from);
    args->Set(key::position, current);
    LaunchAs(target, args, variant::to);
}

void TweenEngine::StartMoveFrom(const GameObjectRef& target, const Vector3& position, float duration) {
    StartMoveFrom(target, BuildArgs({"position", position, "duration", duration}));
}

void TweenEngine::StartMoveAdd(const GameObjectRef& target, ArgTablePtr args) {
    LaunchAs(target, CleanArgs(args), variant::add);
}

void TweenEngine::StartMoveAdd(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartMoveAdd(target, BuildArgs({"amount", amount, "duration", duration}));
}

void TweenEngine::StartMoveBy(const GameObjectRef& target, ArgTablePtr args) {
    LaunchAs(target, CleanArgs(args), variant::by);
}

void TweenEngine::StartMoveBy(const GameObjectRef& target, const Vector3& amount, float duration) {
    StartMoveBy(target, BuildArgs({"amount", amount, "duration", duration}));
}

void TweenEngine::Prime(const GameObjectRef& target) { StartMoveBy(target, Vector3(0, 0, 0), 0.0f); }

void TweenEngine::StepMove(const GameObjectRef& target, const ArgTablePtr& args) {
    CleanArgs(args);  // for what it does to the caller's numbers
    const ArgTable& t = *args;
    engine::GameObject& go = detail::Live(target);
    engine::Transform& tr = *go.transform();
    const Vector3 before = tr.position();
    const float smoothing = detail::StepSmoothing(t);
    const bool local = t.Has(key::local) ? detail::ReadBool(t, key::local) : TweenDefaults::IsLocal;
    const Vector3 current = local ? tr.localPosition() : tr.position();
    Vector3 end = current;
    PositionEnd(t, end);
    const float dt = engine::Time::deltaTime();
    const Vector3 next(detail::SmoothStep(current.x, end.x, smoothing, dt),
                       detail::SmoothStep(current.y, end.y, smoothing, dt),
                       detail::SmoothStep(current.z, end.z, smoothing, dt));
    if (FlagSet(t, key::alignwithpath)) args->Set(key::facetarget, next);
    if (t.Has(key::facetarget)) StepLook(target, args);
    if (local) tr.SetLocalPosition(next);
    else tr.SetPosition(next);
    if (auto body = go.GetComponent<engine::Rigidbody>()) {
        const Vector3 moved = tr.position();
        tr.SetPosition(before);
        body->MovePosition(moved);
    }
}

void TweenEngine::StepMove(const GameObjectRef& target, const Vector3& position, float time) {
    StepMove(target, BuildArgs({"position", position, "duration", time}));
}

// --- targets -------------------------------------------------------------------------

void TweenEngine::GenerateMoveToTargets() {
    engine::Transform& tr = Own();
    const ArgTable& t = *argTable;
    workVector3.assign(3, Vector3());
    workVector3[0] = workVector3[1] = isLocal ? tr.localPosition() : tr.position();
    PositionEnd(t, workVector3[1]);
    followsPath = false;
    if (FlagSet(t, key::alignwithpath)) argTable->Set(key::facetarget, workVector3[1]);
    if (t.Has(key::speed))
        durationSeconds =
            MathUtil::Abs(Vector3::Distance(workVector3[0], workVector3[1])) / detail::ReadFloat(t, key::speed);
}

void TweenEngine::GenerateMoveByTargets() {
    engine::Transform& tr = Own();
    const ArgTable& t = *argTable;
    workVector3.assign(5, Vector3());
    workVector3[4] = tr.eulerAngles();
    workVector3[0] = workVector3[1] = workVector3[3] = tr.position();
    if (t.Has(key::amount)) workVector3[1] = workVector3[0] + detail::ReadVector3(t, key::amount);
    else ApplyAxes(t, workVector3[1], true);
    if (FlagSet(t, key::alignwithpath)) argTable->Set(key::facetarget, workVector3[1]);
    if (t.Has(key::speed))
        durationSeconds =
            MathUtil::Abs(Vector3::Distance(workVector3[0], workVector3[1])) / detail::ReadFloat(t, key::speed);
}

// --- steps ---------------------------------------------------------------------------

void TweenEngine::HandOverPosition() {
    engine::Transform& tr = Own();
    postStepValue = tr.position();
    if (usePhysics) {
        tr.SetPosition(preStepValue);
        if (auto body = gameObject()->GetComponent<engine::Rigidbody>()) body->MovePosition(postStepValue);
    }
}

void TweenEngine::HandOverRotation() {
    engine::Transform& tr = Own();
    postStepValue = tr.eulerAngles();
    if (usePhysics) {
        tr.SetEulerAngles(preStepValue);
        if (auto body = gameObject()->GetComponent<engine::Rigidbody>())
            body->MoveRotation(engine::Quaternion::Euler(postStepValue));
    }
}

void TweenEngine::ApplyMoveToTargets() {
    engine::Transform& tr = Own();
    preStepValue = tr.position();
    Vector3& now = workVector3[2];
    now.x = easingFunction(workVector3[0].x, workVector3[1].x, progress);
    now.y = easingFunction(workVector3[0].y, workVector3[1].y, progress);
    now.z = easingFunction(workVector3[0].z, workVector3[1].z, progress);
    const Vector3& place = progress == 1.0f ? workVector3[1] : now;
    if (isLocal) tr.SetLocalPosition(place);
    else tr.SetPosition(place);
    HandOverPosition();
}

void TweenEngine::ApplyMoveByTargets() {
    engine::Transform& tr = Own();
    preStepValue = tr.position();
    const bool facing = argTable->Has(key::facetarget);
    Vector3 turned;
    if (facing) {
        // Move along the axes the object had at the start, not the ones it
        // is being turned to.
        turned = tr.eulerAngles();
        tr.SetEulerAngles(workVector3[4]);
    }
    Vector3& now = workVector3[2];
    now.x = easingFunction(workVector3[0].x, workVector3[1].x, progress);
    now.y = easingFunction(workVector3[0].y, workVector3[1].y, progress);
    now.z = easingFunction(workVector3[0].z, workVector3[1].z, progress);
    tr.Translate(now - workVector3[3], coordinateSpace);
    workVector3[3] = now;
    if (facing) tr.SetEulerAngles(turned);
    HandOverPosition();
}

}  // namespace tween
