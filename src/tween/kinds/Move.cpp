// Move tweens: to a position, by an amount, from a position back to where
// the object is; and the smoothed StepMove.
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Value;
using engine::Vector3;
namespace key = detail::key;
namespace kind = detail::kind;
namespace variant = detail::variant;

namespace {

// The end rule of a move to: `position` (a transform's world position or a
// point; another type leaves `end` alone), else the axis options.
void PositionEnd(const ArgTable& t, Vector3& end) {
    // A present `position` hides the axis options, even when its type is one that leaves `end`
    // alone. With axis options only, `end` must already hold the current position, because axes
    // that are not given keep it.
    if (const Value* p = t.Find(key::position)) {
        if (p->IsNull()) detail::ThrowNull(key::position);
        if (detail::IsTransform(*p))
            end = detail::TransformOf(*p, key::position).position();
        else if (const auto* v = p->TryAs<Vector3>())
            end = *v;
    } else {
        detail::SetAxes(t, end);
    }
}

// ReadBool is reached only when the key is present, so a missing flag counts as false.
bool FlagSet(const ArgTable& t, std::string_view k) { return t.Has(k) && detail::ReadBool(t, k); }

void LaunchAs(const GameObjectRef& target, const ArgTablePtr& args, std::string_view v) {
    detail::LaunchAs(target, args, kind::move, v);
}

}  // namespace

// --- entries -----------------------------------------------------------------------

void TweenEngine::StartMove(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    detail::ExpandTransformOption(*args, key::position);
    LaunchAs(target, args, variant::to);
}

void TweenEngine::StartMove(const GameObjectRef& target, const Vector3& position, float duration) {
    StartMove(target, BuildArgs({"position", position, "duration", duration}));
}

// Puts the object at the given place at once, then launches a plain move-to whose end is where it
// stood at the call. A `path` takes precedence over `position`, and that over the axis options.
void TweenEngine::StartMoveFrom(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    engine::Transform& tr = *detail::Live(target).transform();
    const bool local = detail::ReadLocal(*args);
    if (const Value* path = args->Find(key::path)) {
        // Run the path from its first point back to where the object stands.
        PointArray points = detail::ReadPath(*path);
        // Must come before back() and front() below, which are undefined on an empty array.
        if (points.empty()) throw IndexOutOfRangeError("Index was outside the bounds of the array (empty path).");
        if (tr.position() != points.back()) points.push_back(local ? tr.localPosition() : tr.position());
        if (local)
            tr.SetLocalPosition(points.front());
        else
            tr.SetPosition(points.front());
        // Replaces the caller's path in the table with the extended one, which
        // GenerateMoveToPathTargets later reads.
        args->Set(key::path, std::move(points));
        LaunchAs(target, args, variant::to);
        return;
    }
    // Both the place to return to and the default for `from`. With only x given, y and z stay as
    // they are and the object jumps along x alone.
    const Vector3 current = local ? tr.localPosition() : tr.position();
    Vector3 from = current;
    if (const Value* p = args->Find(key::position)) {
        if (detail::IsTransform(*p))
            from = detail::TransformOf(*p, key::position).position();
        else if (const auto* v = p->TryAs<Vector3>())
            from = *v;
    } else {
        detail::SetAxes(*args, from);
    }
    if (local)
        tr.SetLocalPosition(from);
    else
        tr.SetPosition(from);
    // Overwrites the option that named the starting place: from here on `position` means the end
    // of the move. It has to follow the reads of that option above.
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

// Goes through the whole move-by launch with a zero amount and zero duration, so it asks for no
// change of position.
void TweenEngine::Prime(const GameObjectRef& target) { StartMoveBy(target, Vector3(0, 0, 0), 0.0f); }

// Moves one smoothed step towards the end per call, reading the table afresh each time, so the end
// may change between calls.
void TweenEngine::StepMove(const GameObjectRef& target, const ArgTablePtr& args) {
    CleanArgs(args);  // for what it does to the caller's numbers
    const ArgTable& t = *args;
    engine::GameObject& go = detail::Live(target);
    engine::Transform& tr = *go.transform();
    // World position even for a local move, because the rigidbody hand-over at the end works in
    // world space.
    const Vector3 before = tr.position();
    const float smoothing = detail::StepSmoothing(t);
    const bool local = detail::ReadLocal(t);
    const Vector3 current = local ? tr.localPosition() : tr.position();
    // Starting from the current position makes a table without any end option a step to where the
    // object already is.
    Vector3 end = current;
    PositionEnd(t, end);
    const Vector3 next = detail::SmoothStep(current, end, smoothing, engine::Time::deltaTime());
    // Written into the caller's own table, where it stays after the call and where StepLook finds
    // it just below. The turn comes before the move, while `next` still lies ahead of the object.
    if (FlagSet(t, key::alignwithpath)) args->Set(key::facetarget, next);
    if (t.Has(key::facetarget)) StepLook(target, args);
    if (local)
        tr.SetLocalPosition(next);
    else
        tr.SetPosition(next);
    // The transform is used to work out the new world position, then put back, so that the body
    // makes the move from the old place. Without the reset the object would already be there when
    // the body is told to move.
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
    // Slots are 0 start, 1 end and 2 current. Start and end are in the space chosen by isLocal,
    // and ApplyMoveToTargets must write in that same space.
    workVector3[0] = workVector3[1] = isLocal ? tr.localPosition() : tr.position();
    PositionEnd(t, workVector3[1]);
    // GenerateMoveToPathTargets sets this to true, so a straight move has to clear it.
    followsPath = false;
    // On a straight move the direction never changes, so the end point serves as look target for
    // the whole run.
    if (FlagSet(t, key::alignwithpath)) argTable->Set(key::facetarget, workVector3[1]);
    detail::SpeedOverTargets(*this);
}

void TweenEngine::GenerateMoveByTargets() {
    engine::Transform& tr = Own();
    const ArgTable& t = *argTable;
    // Slots are 0 start, 1 end, 2 current, 3 the value reached at the previous step and 4 the
    // angles at the start. Slot 3 begins equal to the start, so the first step applies only its
    // own change.
    workVector3.assign(5, Vector3());
    workVector3[4] = tr.eulerAngles();
    workVector3[0] = workVector3[1] = workVector3[3] = tr.position();
    // `amount` as a whole wins over the separate axis options; the two are not summed.
    if (t.Has(key::amount))
        workVector3[1] = workVector3[0] + detail::ReadVector3(t, key::amount);
    else
        detail::AddAxes(t, workVector3[1]);
    if (FlagSet(t, key::alignwithpath)) argTable->Set(key::facetarget, workVector3[1]);
    detail::SpeedOverTargets(*this);
}

// --- steps ---------------------------------------------------------------------------

void TweenEngine::HandOverPosition() {
    // Expects the step to have moved the transform already and to have saved preStepValue before
    // doing so. It records the result, and under physics rewinds the transform and lets the body
    // travel to it.
    engine::Transform& tr = Own();
    postStepValue = tr.position();
    if (usePhysics) {
        tr.SetPosition(preStepValue);
        if (auto body = gameObject()->GetComponent<engine::Rigidbody>()) body->MovePosition(postStepValue);
    }
}

void TweenEngine::HandOverRotation() {
    // The rotation twin of HandOverPosition. Here preStepValue and postStepValue hold world Euler
    // angles, so a step must save angles, not a position, before calling it.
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
    const Vector3& now = workVector3[2] = detail::Ease(easingFunction, workVector3[0], workVector3[1], progress);
    // At full progress the stored end is used instead of the eased value, so rounding or an easing
    // that does not finish at exactly 1 cannot leave the object short.
    const Vector3& place = progress == 1.0f ? workVector3[1] : now;
    if (isLocal)
        tr.SetLocalPosition(place);
    else
        tr.SetPosition(place);
    HandOverPosition();
}

void TweenEngine::ApplyMoveByTargets() {
    engine::Transform& tr = Own();
    preStepValue = tr.position();
    const Vector3& now = workVector3[2] = detail::Ease(easingFunction, workVector3[0], workVector3[1], progress);
    // Only the change since the last step is applied, so other motion of the object is kept. If
    // the eased value goes from 3 to 4, the object moves by 1 wherever it now is.
    detail::TranslateOnStartAxes(tr, argTable->Has(key::facetarget), workVector3[4], now - workVector3[3],
                                 coordinateSpace);
    // Must follow the translation; updated earlier, the change would be zero.
    workVector3[3] = now;
    HandOverPosition();
}

}  // namespace tween
