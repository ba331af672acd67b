// Paths: control points, the spline through them, lengths and points on
// paths, and the adjustments of a running move.
#include <string>

#include "tween/MathUtil.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Vector3;
namespace key = detail::key;

namespace {

PointArray Positions(std::span<const TransformRef> path) {
    PointArray out;
    out.reserve(path.size());
    for (const TransformRef& t : path) {
        if (!t) detail::ThrowNull("path transform");
        out.push_back(t->position());
    }
    return out;
}

}  // namespace

Vector3 TweenEngine::SampleSpline(std::span<const Vector3> controlPoints, float t) {
    return SplinePath::Sample(controlPoints, t);
}

// Adds a guide point at each end by mirroring the neighbour through the end point: x values 1, 2,
// 4 become 0, 1, 2, 4, 6.
PointArray TweenEngine::BuildControlPoints(std::span<const Vector3> path) {
    if (path.empty()) throw IndexOutOfRangeError("Index was outside the bounds of the array (empty path).");
    const std::size_t n = path.size();
    PointArray cp(n + 2);
    for (std::size_t i = 0; i < n; ++i) cp[i + 1] = path[i];
    cp[0] = cp[1] + (cp[1] - cp[2]);
    cp[n + 1] = cp[n] + (cp[n] - cp[n - 1]);
    // For A, B, C, A the guides become C in front and B behind, so the curve passes the joint
    // without a kink.
    if (cp[1] == cp[n]) {
        // A closed path: the guide points are the neighbours across the joint.
        PointArray closed = cp;
        closed[0] = closed[n - 1];
        closed[n + 1] = closed[2];
        return closed;
    }
    return cp;
}

// Sums the straight distances between samples, twenty per path point, so the result is an
// approximation that can fall slightly short of the curve's true length.
float TweenEngine::MeasurePath(std::span<const Vector3> path) {
    const PointArray cp = BuildControlPoints(path);
    Vector3 p = SampleSpline(cp, 0.0f);
    const int samples = int(path.size()) * 20;
    float length = 0.0f;
    for (int k = 1; k <= samples; ++k) {
        const Vector3 q = SampleSpline(cp, float(k) / float(samples));
        length += Vector3::Distance(p, q);
        p = q;
    }
    return length;
}

float TweenEngine::MeasurePath(std::span<const TransformRef> path) { return MeasurePath(Positions(path)); }

Vector3 TweenEngine::PathPointAt(std::span<const Vector3> path, float t) {
    return SampleSpline(BuildControlPoints(path), t);
}

Vector3 TweenEngine::PathPointAt(std::span<const TransformRef> path, float t) {
    return PathPointAt(Positions(path), t);
}

// The point is computed before SetPosition runs, so a path that throws leaves the target where it
// was. The position is set in world space.
void TweenEngine::PlaceOnPath(const GameObjectRef& target, std::span<const Vector3> path, float t) {
    detail::Live(target).transform()->SetPosition(PathPointAt(path, t));
}
void TweenEngine::PlaceOnPath(const TransformRef& target, std::span<const Vector3> path, float t) {
    if (!target) detail::ThrowNull("target");
    target->SetPosition(PathPointAt(path, t));
}
void TweenEngine::PlaceOnPath(const GameObjectRef& target, std::span<const TransformRef> path, float t) {
    detail::Live(target).transform()->SetPosition(PathPointAt(path, t));
}
void TweenEngine::PlaceOnPath(const TransformRef& target, std::span<const TransformRef> path, float t) {
    if (!target) detail::ThrowNull("target");
    target->SetPosition(PathPointAt(path, t));
}

// Changes the end of a running move. On a path, workVector3 holds control points and the last
// passed one is at m - 2; on a straight move, slot 0 is the start and slot 1 the end. A point
// equal to the current end changes nothing.
void TweenEngine::RetargetMove(const Vector3& p) {
    if (followsPath) {
        const std::size_t m = workVector3.size();
        if (m < 2 || p == workVector3[m - 2]) return;
        workVector3[m - 2] = p;
        // SplinePath holds its own copy of the points, so it must be rebuilt or it would keep the
        // old curve.
        splinePath.emplace(workVector3);
        if (argTable && argTable->Has(key::speed))
            durationSeconds = MeasurePath(workVector3) / detail::ReadFloat(*argTable, key::speed);
        return;
    }
    if (workVector3.size() < 2 || p == workVector3[1]) return;
    workVector3[1] = p;
    // With alignwithpath on, facetarget has to follow the new end.
    if (argTable && argTable->Has(key::alignwithpath) && detail::ReadBool(*argTable, key::alignwithpath))
        argTable->Set(key::facetarget, p);
    // With a speed, the time follows the new full distance from the start: 12 units at speed 4
    // take 3 seconds. Without one, the duration stays as it was.
    if (argTable && argTable->Has(key::speed))
        durationSeconds =
            MathUtil::Abs(Vector3::Distance(workVector3[0], workVector3[1])) / detail::ReadFloat(*argTable, key::speed);
}

// Only the time still to run is scaled: with 10 seconds in all, 4 elapsed and k 2, the new
// duration is 4 + 6 / 2 = 7. k must not be 0.
void TweenEngine::ScaleRemainingTime(float k) {
    durationSeconds = elapsedSeconds + (durationSeconds - elapsedSeconds) / k;
}

}  // namespace tween
