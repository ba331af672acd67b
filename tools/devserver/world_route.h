// Where a role can be on its last walk: the world knows the route a client
// reported and when it came, not the client's frames. A client walks its
// route from the first point on, no faster than the fastest walk; a slow
// client (its frames late) is still behind on it. So the role can stand
// anywhere on the part of the route from its first point up to where the
// fastest walk would have taken it by now (the guess), never ahead of that.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace devserver::route {

using Point = std::pair<double, double>;
using Cells = std::vector<std::pair<int32_t, int32_t>>;

// The distance from (x, y) to the segment from a to b.
inline double DistanceToSegment(double x, double y, Point a, Point b) {
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? ((x - a.first) * dx + (y - a.second) * dy) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double px = a.first + t * dx - x, py = a.second + t * dy - y;
    return std::sqrt(px * px + py * py);
}

// The part of the route walked `elapsedMs` after it came at `unitsPerSecond`:
// its first point, every point passed, and the guess last (the route's end
// once the walk is long enough). Empty for an empty route.
inline std::vector<Point> WalkedPart(const Cells& route, int64_t elapsedMs, int32_t unitsPerSecond) {
    std::vector<Point> walked;
    if (route.empty()) return walked;
    double budget = double(std::max<int64_t>(0, elapsedMs)) * unitsPerSecond / 1000.0;
    walked.emplace_back(route.front());
    for (size_t i = 1; i < route.size(); ++i) {
        const Point a = route[i - 1], b = route[i];
        const double length = std::hypot(b.first - a.first, b.second - a.second);
        if (budget >= length) {
            walked.push_back(b);
            budget -= length;
            continue;
        }
        const double t = length > 0 ? budget / length : 0;
        walked.emplace_back(a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
        break;
    }
    return walked;
}

// How far (x, y) lies from the walked part.
inline double DistanceFromWalked(const std::vector<Point>& walked, int32_t x, int32_t y) {
    if (walked.empty()) return 1e18;
    double off = DistanceToSegment(x, y, walked.front(), walked.front());
    for (size_t i = 1; i < walked.size(); ++i) off = std::min(off, DistanceToSegment(x, y, walked[i - 1], walked[i]));
    return off;
}

}  // namespace devserver::route
