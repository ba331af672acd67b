// The smooth curve of a path move: a uniform Catmull-Rom spline through a
// control-point array. Entries 1 .. m-2 are the points the curve passes;
// entries 0 and m-1 only shape its ends. The m - 3 sections between
// consecutive passed points share the fraction 0..1 equally, whatever their
// lengths.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace tween {

class SplinePath {
public:
    // Copies the control points.
    explicit SplinePath(std::span<const engine::Vector3> controlPoints)
        : points(controlPoints.begin(), controlPoints.end()) {}

    // The point at fraction t (t = 0 the first passed point, t = 1 the last).
    // A t above 1 extrapolates the last section; a t below 0, or fewer than
    // four control points, throws IndexOutOfRangeError.
    engine::Vector3 Sample(float t) const { return Sample(points, t); }

    static engine::Vector3 Sample(std::span<const engine::Vector3> controlPoints, float t);

    std::vector<engine::Vector3> points;
};

}  // namespace tween
