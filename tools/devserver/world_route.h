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

// The line from its first point on, `length` units of it: the first point,
// every point passed, and the point `length` along it last (the line's end
// when it is shorter).
inline std::vector<Point> Along(const std::vector<Point>& line, double length) {
    std::vector<Point> part;
    if (line.empty()) return part;
    part.push_back(line.front());
    for (size_t i = 1; i < line.size(); ++i) {
        const Point a = line[i - 1], b = line[i];
        const double step = std::hypot(b.first - a.first, b.second - a.second);
        if (length >= step) {
            part.push_back(b);
            length -= step;
            continue;
        }
        const double t = step > 0 ? length / step : 0;
        part.emplace_back(a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
        break;
    }
    return part;
}

// The part of the route walked `elapsedMs` after it came at `unitsPerSecond`,
// `walkedBefore` units of it walked already when it came: its first point,
// every point passed, and the guess last (the route's end once the walk is
// long enough). Empty for an empty route.
inline std::vector<Point> WalkedPart(const Cells& route, double walkedBefore, int64_t elapsedMs,
                                     int32_t unitsPerSecond) {
    const std::vector<Point> line(route.begin(), route.end());
    return Along(line, walkedBefore + double(std::max<int64_t>(0, elapsedMs)) * unitsPerSecond / 1000.0);
}

// The last `length` units of the walked part (all of it when shorter).
inline std::vector<Point> Tail(const std::vector<Point>& walked, double length) {
    std::vector<Point> tail = Along(std::vector<Point>(walked.rbegin(), walked.rend()), length);
    std::reverse(tail.begin(), tail.end());
    return tail;
}

// The point of the walked part nearest to (x, y).
inline Point Nearest(const std::vector<Point>& walked, double x, double y) {
    if (walked.empty()) return {x, y};
    Point best = walked.front();
    double off = std::hypot(best.first - x, best.second - y);
    for (size_t i = 1; i < walked.size(); ++i) {
        const Point a = walked[i - 1], b = walked[i];
        const double dx = b.first - a.first, dy = b.second - a.second;
        const double length = dx * dx + dy * dy;
        const double t = length > 0 ? std::clamp(((x - a.first) * dx + (y - a.second) * dy) / length, 0.0, 1.0) : 0;
        const Point p(a.first + t * dx, a.second + t * dy);
        if (const double d = std::hypot(p.first - x, p.second - y); d < off) best = p, off = d;
    }
    return best;
}

// The route of a walk that comes when the role may be anywhere on `walked`
// (the part of its last route walked by then), and how much of it counts as
// walked already. A path's first point is the next cell from where the role
// stands: the route runs on from the walked part's point nearest to it. A
// walk of one point is a straight walk from wherever the role is: the route
// keeps the last `straightTail` units of the walked part, all walked, and
// runs on from there.
inline std::pair<Cells, double> NextRoute(const std::vector<Point>& walked, const Cells& points, double straightTail) {
    auto cell = [](Point p) { return std::pair(int32_t(std::lround(p.first)), int32_t(std::lround(p.second))); };
    Cells next;
    double walkedBefore = 0;
    auto add = [&](std::pair<int32_t, int32_t> c) {
        if (next.empty() || next.back() != c) next.push_back(c);
    };
    if (points.size() == 1) {
        const std::vector<Point> tail = Tail(walked, straightTail);
        for (size_t i = 0; i < tail.size(); ++i) {
            if (i > 0)
                walkedBefore += std::hypot(tail[i].first - tail[i - 1].first, tail[i].second - tail[i - 1].second);
            add(cell(tail[i]));
        }
    } else if (!points.empty()) {
        add(cell(Nearest(walked, points.front().first, points.front().second)));
    }
    for (const auto& c : points) add(c);
    return {next, walkedBefore};
}

// The milliseconds since the route came that the fastest walk needs to its
// end (`walkedBefore` units of it walked already when it came).
inline int64_t MsToEnd(const Cells& route, double walkedBefore, int32_t unitsPerSecond) {
    double length = 0;
    for (size_t i = 1; i < route.size(); ++i)
        length +=
            std::hypot(double(route[i].first - route[i - 1].first), double(route[i].second - route[i - 1].second));
    const double left = std::max(0.0, length - walkedBefore);
    return int64_t(std::ceil(left * 1000.0 / unitsPerSecond));
}

// How far (x, y) lies from the walked part.
inline double DistanceFromWalked(const std::vector<Point>& walked, int32_t x, int32_t y) {
    if (walked.empty()) return 1e18;
    double off = DistanceToSegment(x, y, walked.front(), walked.front());
    for (size_t i = 1; i < walked.size(); ++i) off = std::min(off, DistanceToSegment(x, y, walked[i - 1], walked[i]));
    return off;
}

}  // namespace devserver::route
