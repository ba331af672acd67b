// Moving along a path: a move-to tween whose table holds `path` follows the
// spline through the path's points, optionally looking a little ahead.
#include "engine/core/Log.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Vector3;
namespace key = detail::key;
namespace msg = detail::msg;

namespace {
// Keeps an easing that overshoots, say to 1.1, from sampling beyond the ends of the path.
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
}  // namespace

// Here workVector3 holds the spline's control points, not the start, end and current slots of a
// straight move.
void TweenEngine::GenerateMoveToPathTargets() {
    engine::Transform& tr = Own();
    const ArgTable& t = *argTable;
    const PointArray points = detail::ReadPath(*t.Find(key::path));
    const std::size_t m = points.size();
    if (m == 0) throw IndexOutOfRangeError("Index was outside the bounds of the array (empty path).");
    if (m == 1) {
        engine::Debug::LogError(msg::PathOnePoint);
        Dispose();
        generationFailed_ = true;
        return;
    }
    const Vector3 here = tr.position();
    bool leadIn = false;
    // The lead-in from the object's place is on by default, but is never added when the object
    // already stands on the first point.
    if (here != points[0]) leadIn = t.Has(key::leadin) ? detail::ReadBool(t, key::leadin) : true;

    // Two extra entries are the outer control points and a third is the lead-in: 3 points give 5
    // or 6 entries. At least two points are needed, or the neighbours read below would not exist.
    const std::size_t n = leadIn ? m + 3 : m + 2;
    PointArray& cp = workVector3;
    cp.assign(n, Vector3());
    std::size_t first = 1;
    if (leadIn) {
        cp[1] = here;
        first = 2;
    }
    for (std::size_t i = 0; i < m; ++i) cp[first + i] = points[i];
    // Each outer point mirrors its neighbour: with cp[1] at 0 and cp[2] at 2, cp[0] is -2.
    cp[0] = cp[1] + (cp[1] - cp[2]);
    cp[n - 1] = cp[n - 2] + (cp[n - 2] - cp[n - 3]);
    // On a closed path the outer points come from the other end instead, so the curve runs
    // smoothly through the join.
    if (cp[1] == cp[n - 2]) {
        cp[0] = cp[n - 3];
        cp[n - 1] = cp[2];
    }
    followsPath = true;
    splinePath.emplace(cp);
    // A speed replaces the duration: length 12 at speed 3 lasts 4.
    if (t.Has(key::speed)) durationSeconds = MeasurePath(cp) / detail::ReadFloat(t, key::speed);
}

void TweenEngine::ApplyMoveToPathTargets() {
    engine::Transform& tr = Own();
    preStepValue = tr.position();
    const float along = Clamp01(easingFunction(0.0f, 1.0f, progress));
    const Vector3 place = splinePath->Sample(along);
    if (isLocal)
        tr.SetLocalPosition(place);
    else
        tr.SetPosition(place);
    const ArgTable& t = *argTable;
    if (t.Has(key::alignwithpath) && detail::ReadBool(t, key::alignwithpath)) {
        const float ahead = t.Has(key::aimahead) ? detail::ReadFloat(t, key::aimahead) : TweenDefaults::LookAhead;
        // The look-ahead is added before easing and capped at the end: 0.97 plus 0.05 samples at
        // 1.
        const float later = progress + ahead < 1.0f ? progress + ahead : 1.0f;
        const float along2 = Clamp01(easingFunction(0.0f, 1.0f, later));
        argTable->Set(key::facetarget, splinePath->Sample(along2));
    }
    HandOverPosition();
}

}  // namespace tween
