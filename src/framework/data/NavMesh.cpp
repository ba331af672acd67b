/*
 * Finds walking routes over a map's triangles and turns them into points to follow. Installing a
 * NavMeshSet stores the triangles in the holder and builds a finder that sorts them into grid
 * cells. A query looks up the triangles under both points, searches the neighbour graph from the
 * end back to the start, and passes the resulting corridor to Smooth, which keeps just the bends.
 * Per-triangle search state lives in the finder between queries and is told apart by a search
 * number instead of being cleared. NavPath's static functions work on one shared finder, so a
 * rebuild has to come before the first query.
 */
#include "framework/data/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/data/SceneMath.h"

namespace framework {

namespace {

// Twice the signed area of (a, b, c): positive when c lies to the left of a->b.
inline float Cross(const NavPoint& a, const NavPoint& b, const NavPoint& c) {
    // For a (0,0), b (4,0), c (0,3) this gives 4 * 3 - 0 * 0 = 12, twice the area of 6; swapping b
    // and c gives -12. Zero means the three points are in line.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The comparison is exact, so triangles count as joined at a corner only when both store identical
// coordinates for it.
inline bool SamePoint(const NavPoint& a, const NavPoint& b) { return a.x == b.x && a.y == b.y; }

inline float Dist(const NavPoint& a, const NavPoint& b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// p on the segment a-b (ends included).
inline bool OnSegment(const NavPoint& p, const NavPoint& a, const NavPoint& b) {
    if (Cross(a, b, p) != 0) return false;
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Positions in a's corners of the corners it shares with b; false unless
// they share an edge.
bool SharedEdge(const NavTriangle& a, const NavTriangle& b, int& first, int& second) {
    int shared[2] = {-1, -1};
    int found = 0;
    // Corners are tried in ascending order, so a found edge is reported as (0,1), (0,2) or (1,2).
    // Smooth depends on this order when it works out the left and right ends.
    for (int k = 0; k < 3 && found < 2; ++k)
        for (const NavPoint& q : b.corners)
            if (SamePoint(a.corners[std::size_t(k)], q)) {
                shared[found++] = k;
                break;
            }
    first = shared[0];
    second = shared[1];
    return found == 2;
}

// Where a walk from a into b crosses: the middle of their common edge, or
// halfway between their centres when they have none.
NavPoint Crossing(const NavTriangle& a, const NavTriangle& b) {
    int p, q;
    if (SharedEdge(a, b, p, q)) return (a.corners[std::size_t(p)] + a.corners[std::size_t(q)]) * 0.5f;
    return (a.Centre() + b.Centre()) * 0.5f;
}

// Shared by all finders and raised before each search. Triangle marks start at 0 and the first
// search is number 1, so fresh state never looks visited.
int32_t g_searchCounter = 0;

}  // namespace

// -------------------------------------------------------------- NavTriangle

bool NavTriangle::Contains(float x, float y) const {
    const NavPoint p(x, y);
    const float d0 = Cross(corners[0], corners[1], p);
    const float d1 = Cross(corners[1], corners[2], p);
    const float d2 = Cross(corners[2], corners[0], p);
    // Accepting either sign makes the test independent of the corners' winding. A zero beside
    // values of one sign means the point lies on an edge, which counts as inside.
    const bool hasNeg = d0 < 0 || d1 < 0 || d2 < 0;
    const bool hasPos = d0 > 0 || d1 > 0 || d2 > 0;
    if (hasNeg && hasPos) return false;
    if (hasNeg || hasPos) return true;
    // A degenerate triangle: only its corners count as inside.
    return SamePoint(p, corners[0]) || SamePoint(p, corners[1]) || SamePoint(p, corners[2]);
}

NavPoint NavTriangle::Centre() const {
    return NavPoint((corners[0].x + corners[1].x + corners[2].x) / 3.0f,
                    (corners[0].y + corners[1].y + corners[2].y) / 3.0f);
}

NavMeshHolder& NavMeshHolder::Instance() {
    static NavMeshHolder holder;
    return holder;
}

// -------------------------------------------------------- NavMeshPathFinder

int32_t NavMeshPathFinder::SearchCounter() { return g_searchCounter; }

NavMeshPathFinder::NavMeshPathFinder(std::vector<NavTriangle> polygons, int32_t width, int32_t height,
                                     int32_t cellWidth, int32_t cellHeight)
    : polygons_(std::move(polygons)), cellWidth_(cellWidth), cellHeight_(cellHeight) {
    // Both sizes are divisors here and in FindPolygonAt, so zero has to be refused before the grid
    // is laid out.
    if (cellWidth < 1 || cellHeight < 1) throw std::invalid_argument("nav-mesh cells must be at least 1 unit wide");
    const std::size_t n = polygons_.size();
    state_.resize(n);
    heap_.reserve(n);
    bounds_.reserve(n);
    centres_.reserve(n);

    // A partly covered last cell still gets a column: width 250 with cells of 100 gives 2 + 1 = 3.
    // A width or height of zero or less leaves no cells, and then no point is ever located.
    columns_ = width > 0 ? width / cellWidth + (width % cellWidth > 0 ? 1 : 0) : 0;
    rows_ = height > 0 ? height / cellHeight + (height % cellHeight > 0 ? 1 : 0) : 0;
    // The product is taken in 64 bits so that large column and row counts cannot overflow before
    // the limit is checked.
    if (int64_t(columns_) * rows_ > kMaxCells) throw std::invalid_argument("nav-mesh index would be too large");
    cells_.resize(std::size_t(columns_) * std::size_t(rows_));

    for (std::size_t i = 0; i < n; ++i) {
        const auto& c = polygons_[i].corners;
        Bounds b{std::min({c[0].x, c[1].x, c[2].x}), std::min({c[0].y, c[1].y, c[2].y}),
                 std::max({c[0].x, c[1].x, c[2].x}), std::max({c[0].y, c[1].y, c[2].y})};
        bounds_.push_back(b);
        centres_.push_back(polygons_[i].Centre());
        if (cells_.empty()) continue;
        // A triangle is entered in every cell its bounding box touches, not just the one under its
        // centre. With cells of 100, an x range of 95 to 210 covers columns 0 to 2. Lookup uses
        // the same rounding and division, so a point inside the triangle falls within that range.
        int32_t c0 = engine::Mathf::RoundToInt(b.minX) / cellWidth;
        int32_t r0 = engine::Mathf::RoundToInt(b.minY) / cellHeight;
        int32_t c1 = engine::Mathf::RoundToInt(b.maxX) / cellWidth;
        int32_t r1 = engine::Mathf::RoundToInt(b.maxY) / cellHeight;
        // Triangles reaching past the map are filed in the border cells, which keeps the cell
        // indices below valid.
        c0 = std::clamp(c0, 0, columns_ - 1);
        c1 = std::clamp(c1, 0, columns_ - 1);
        r0 = std::clamp(r0, 0, rows_ - 1);
        r1 = std::clamp(r1, 0, rows_ - 1);
        for (int32_t col = c0; col <= c1; ++col)
            for (int32_t row = r0; row <= r1; ++row) cells_[std::size_t(col + columns_ * row)].push_back(int32_t(i));
    }
}

int32_t NavMeshPathFinder::FindPolygonAt(float x, float y) const {
    // Cells are stored row by row: with 3 columns and cells of 100, the point (120, 210) is in
    // column 1 of row 2, index 1 + 3 * 2 = 7.
    const int64_t index = int64_t(engine::Mathf::RoundToInt(x) / cellWidth_) +
                          int64_t(columns_) * (engine::Mathf::RoundToInt(y) / cellHeight_);
    if (index < 0 || index >= int64_t(cells_.size())) return -1;
    for (int32_t p : cells_[std::size_t(index)])
        if (polygons_[std::size_t(p)].Contains(x, y)) return p;
    return -1;
}

// Moves an entry towards the root while its estimate is smaller than its parent's. Each swap also
// updates heapPos for both triangles, because FindPath uses that position to find an entry whose
// cost has dropped.
void NavMeshPathFinder::HeapUp(std::size_t pos) {
    while (pos > 0) {
        std::size_t parent = (pos - 1) / 2;
        if (!HeapLess(heap_[pos], heap_[parent])) break;
        std::swap(heap_[pos], heap_[parent]);
        state_[std::size_t(heap_[pos])].heapPos = int32_t(pos);
        state_[std::size_t(heap_[parent])].heapPos = int32_t(parent);
        pos = parent;
    }
}

// Counterpart of HeapUp: swaps an entry with its smaller child until neither child has a lower
// estimate, keeping heapPos in step. On equal estimates nothing moves.
void NavMeshPathFinder::HeapDown(std::size_t pos) {
    for (;;) {
        std::size_t l = 2 * pos + 1, r = l + 1, best = pos;
        if (l < heap_.size() && HeapLess(heap_[l], heap_[best])) best = l;
        if (r < heap_.size() && HeapLess(heap_[r], heap_[best])) best = r;
        if (best == pos) return;
        std::swap(heap_[pos], heap_[best]);
        state_[std::size_t(heap_[pos])].heapPos = int32_t(pos);
        state_[std::size_t(heap_[best])].heapPos = int32_t(best);
        pos = best;
    }
}

void NavMeshPathFinder::HeapPush(int32_t polygon) {
    heap_.push_back(polygon);
    auto& s = state_[std::size_t(polygon)];
    s.inHeap = true;
    s.heapPos = int32_t(heap_.size() - 1);
    HeapUp(heap_.size() - 1);
}

// Requires a non-empty heap; FindPath checks that first. The last entry takes the root's place and
// sinks. Clearing inHeap while the search mark stays is what later identifies the triangle as
// closed.
int32_t NavMeshPathFinder::HeapPop() {
    int32_t top = heap_.front();
    heap_.front() = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) {
        state_[std::size_t(heap_.front())].heapPos = 0;
        HeapDown(0);
    }
    auto& s = state_[std::size_t(top)];
    s.inHeap = false;
    s.heapPos = -1;
    return top;
}

std::optional<NavPathPoints> NavMeshPathFinder::FindPath(float x1, float y1, float x2, float y2) {
    // A new number makes all state from earlier searches stale at once, including inHeap flags
    // left by a search that stopped with entries still queued.
    const int32_t search = ++g_searchCounter;
    const int32_t start = FindPolygonAt(x1, y1);
    const int32_t end = FindPolygonAt(x2, y2);
    if (start < 0 || end < 0) {
        engine::Debug::Log("NavMeshPathFinder: a path end lies outside the walkable area");
        return std::nullopt;
    }
    const NavPoint from(x1, y1), to(x2, y2);
    // A triangle is convex, so the straight line between two points in it stays walkable and no
    // search is needed.
    if (start == end) return NavPathPoints{from, to};

    // The search walks from the end triangle towards the start triangle. A
    // triangle's position is where the walk enters it (the end point for the
    // end triangle); a step costs the way from there to the middle of the
    // edge into the neighbour, the estimate adds the straight way from that
    // middle to the start point.
    heap_.clear();
    closed_.clear();
    {
        auto& s = state_[std::size_t(end)];
        s.search = search;
        s.from = -1;
        s.cost = 0;
        s.estimate = Dist(to, from);
        s.entry = to;
        HeapPush(end);
    }
    const int32_t count = int32_t(polygons_.size());
    for (;;) {
        if (heap_.empty()) return std::nullopt;
        // The check comes before the pop, so with a limit of 999 a thousandth triangle can still
        // be closed, and the route is still found if that one is the start.
        if (closed_.size() > kMaxClosed) return std::nullopt;
        const int32_t current = HeapPop();
        closed_.push_back(current);
        if (current == start) {
            // Predecessors lead from the start triangle to the end triangle.
            std::vector<int32_t> corridor;
            // Each link points back towards the end triangle, whose link is -1. Following them
            // from the start therefore gives the corridor in walking order without reversing it.
            for (int32_t p = start; p >= 0; p = state_[std::size_t(p)].from) corridor.push_back(p);
            return Smooth(corridor, from, to);
        }
        const NavTriangle& here = polygons_[std::size_t(current)];
        const NavPoint herePoint = state_[std::size_t(current)].entry;
        const float hereCost = state_[std::size_t(current)].cost;
        for (int32_t next : here.neighbours) {
            if (next < 0 || next >= count || next == current) continue;
            auto& s = state_[std::size_t(next)];
            // A mark from this search without a heap entry means the triangle was already taken
            // out; it is not opened again, even for a cheaper route.
            if (s.search == search && !s.inHeap) continue;  // already closed
            const NavPoint crossing = Crossing(here, polygons_[std::size_t(next)]);
            float cost = hereCost + Dist(herePoint, crossing);
            // Entering the start triangle also pays for the last stretch to the start point, so
            // its estimate adds nothing more. With 5 spent, 3 to the crossing and 4 beyond it,
            // cost and estimate are both 12.
            if (next == start) cost += Dist(crossing, from);
            if (s.search != search) {
                s.search = search;
                s.from = current;
                s.cost = cost;
                s.estimate = cost + (next == start ? 0.0f : Dist(crossing, from));
                s.entry = crossing;
                HeapPush(next);
            } else if (cost < s.cost) {
                s.from = current;
                s.cost = cost;
                s.estimate = cost + (next == start ? 0.0f : Dist(crossing, from));
                // The entry point has to change together with the cost, since steps out of this
                // triangle are measured from it.
                s.entry = crossing;
                HeapUp(std::size_t(s.heapPos));
            }
        }
    }
}

// Funnel algorithm: keeps the widest view from the current apex through the edges crossed so far
// and adds a bend only where that view closes. The corridor has to run from start to end, and the
// result always has at least two points.
NavPathPoints NavMeshPathFinder::Smooth(const std::vector<int32_t>& corridor, NavPoint start, NavPoint end) const {
    // Portals (left, right) as seen walking from the start towards the end.
    std::vector<std::pair<NavPoint, NavPoint>> portals;
    portals.reserve(corridor.size() + 1);
    portals.emplace_back(start, start);
    for (std::size_t i = 0; i + 1 < corridor.size(); ++i) {
        const NavTriangle& a = polygons_[std::size_t(corridor[i])];
        const NavTriangle& b = polygons_[std::size_t(corridor[i + 1])];
        int p, q;
        if (!SharedEdge(a, b, p, q)) {
            // Neighbours without a common edge: pass between their centres.
            NavPoint mid = (a.Centre() + b.Centre()) * 0.5f;
            portals.emplace_back(mid, mid);
            continue;
        }
        // Walking a counter-clockwise triangle's edge p->q from inside, q is
        // on the left; for (0, 2) the edge runs 2 -> 0.
        if (p == 0 && q == 2) std::swap(p, q);
        NavPoint pp = a.corners[std::size_t(p)], qq = a.corners[std::size_t(q)];
        // A clockwise triangle has its interior on the other side of each edge, so left and right
        // change places.
        if (Cross(a.corners[0], a.corners[1], a.corners[2]) < 0) std::swap(pp, qq);
        portals.emplace_back(qq, pp);
    }
    portals.emplace_back(end, end);
    // A path end lying on an edge of the corridor makes that edge a
    // straight line through the apex, which the funnel cannot narrow:
    // such edges are passed already (start) or reached anyway (end).
    std::size_t firstPortal = 1, lastPortal = portals.size() - 1;
    // With five portals and the start lying on portal 1, firstPortal becomes 2 and portals 0, 2, 3
    // and 4 remain. The bounds in both loops stop the two ends from passing each other.
    while (firstPortal < lastPortal && OnSegment(start, portals[firstPortal].first, portals[firstPortal].second))
        ++firstPortal;
    while (lastPortal > firstPortal && OnSegment(end, portals[lastPortal - 1].first, portals[lastPortal - 1].second))
        --lastPortal;
    if (firstPortal > 1 || lastPortal < portals.size() - 1) {
        std::vector<std::pair<NavPoint, NavPoint>> kept;
        kept.push_back(portals.front());
        kept.insert(kept.end(), portals.begin() + std::ptrdiff_t(firstPortal),
                    portals.begin() + std::ptrdiff_t(lastPortal));
        kept.push_back(portals.back());
        portals.swap(kept);
    }

    NavPathPoints path{start};
    NavPoint apex = start, left = start, right = start;
    std::size_t apexIndex = 0, leftIndex = 0, rightIndex = 0;
    // Every restart moves the apex forward; the bound only guards against
    // a corridor that breaks that.
    std::size_t budget = portals.size() * portals.size() + 16;
    for (std::size_t i = 1; i < portals.size() && budget > 0; ++i, --budget) {
        const NavPoint& l = portals[i].first;
        const NavPoint& r = portals[i].second;
        // The right side closes in unless it would cross the left one.
        if (Cross(apex, right, r) >= 0) {
            if (SamePoint(apex, right) || Cross(apex, left, r) < 0) {
                right = r;
                rightIndex = i;
            } else {
                // The right side has met or crossed the left one, so the route has to bend at the
                // left corner. That corner becomes the apex, and the scan resumes at the portal
                // after the one it came from, because later portals were judged from the old apex.
                if (!SamePoint(path.back(), left)) path.push_back(left);
                apex = left;
                apexIndex = leftIndex;
                left = right = apex;
                leftIndex = rightIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }
        if (Cross(apex, left, l) <= 0) {
            if (SamePoint(apex, left) || Cross(apex, right, l) > 0) {
                left = l;
                leftIndex = i;
            } else {
                // Mirror case: the left side has reached the right one, so the right corner
                // becomes the bend and the next apex.
                if (!SamePoint(path.back(), right)) path.push_back(right);
                apex = right;
                apexIndex = rightIndex;
                left = right = apex;
                leftIndex = rightIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }
    }
    // The end is added even if the pass budget ran out, unless the last bend already is the end.
    if (!SamePoint(path.back(), end)) path.push_back(end);
    if (path.size() < 2) path.push_back(end);
    return path;
}

// ------------------------------------------------------------------ NavPath

namespace {
std::unique_ptr<NavMeshPathFinder>& CurrentFinder() {
    static std::unique_ptr<NavMeshPathFinder> finder;
    return finder;
}
}  // namespace

NavMeshSet::NavMeshSet(std::vector<NavTriangle> polygons) {
    // The triangles have to be in the holder before Rebuild, which reads them from there.
    NavMeshHolder::Instance().Polygons = std::move(polygons);
    NavPath::Rebuild();
}

NavMeshPathFinder* NavPath::Finder() { return CurrentFinder().get(); }

void NavPath::Rebuild() {
    // The finder gets its own copy of the triangles, so later changes to the holder show only
    // after another rebuild. The old finder is destroyed here, which ends the validity of pointers
    // obtained from Finder. If the constructor throws, the old one stays in place.
    CurrentFinder() = std::make_unique<NavMeshPathFinder>(NavMeshHolder::Instance().Polygons, SceneMath::MapWidth,
                                                          SceneMath::MapHeight, 100, 100);
}

std::optional<NavPathPoints> NavPath::FindPath(float x1, float y1, float x2, float y2) {
    auto& finder = CurrentFinder();
    if (!finder) {
        engine::Debug::LogError("NavPath: no map has been loaded for path finding");
        return std::nullopt;
    }
    return finder->FindPath(x1, y1, x2, y2);
}

NavPathPoints NavPath::Densify(const NavPathPoints& path) {
    if (path.size() < 2) return path;
    NavPathPoints result;
    const int32_t step = SceneMath::CellWidth;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const NavPoint& a = path[i];
        const NavPoint& b = path[i + 1];
        const float dx = a.x - b.x, dy = a.y - b.y;
        const int32_t d = engine::FloatToInt32(std::sqrt(dx * dx + dy * dy));
        if (step > 0 && step < d) {
            // With a step of 30 and a segment of 100, k is 3 and f is 0.3, giving points at 0, 30
            // and 60. The next segment or the final point supplies 100, so the last gap takes up
            // the remainder and is 40. A segment no longer than one step contributes just its
            // first point.
            const int32_t k = d / step;
            const float f = float(step) / float(d);
            for (int32_t j = 0; j < k; ++j)
                result.emplace_back(a.x + f * (b.x - a.x) * float(j), a.y + f * (b.y - a.y) * float(j));
        } else {
            result.push_back(a);
        }
    }
    // Segments add their first point but not their last, so the path's end is still due, unless
    // the last two input points coincide.
    if (!SamePoint(result.back(), path.back())) result.push_back(path.back());
    return result;
}

}  // namespace framework
