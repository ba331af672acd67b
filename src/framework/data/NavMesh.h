// Path finding over the map's walkable triangles.
//
// The map reader hands over the walkable area as triangles (three corners,
// the triangle's index and the indices of up to three neighbours, negative
// for none). NavMeshPathFinder indexes them in square cells; FindPath
// locates both points, runs A* over the triangle graph from the end
// triangle towards the start triangle (a step costs the way to the middle
// of the edge it crosses, the estimate is the straight way from there to
// the start point), and pulls the corridor of triangles tight with the funnel
// algorithm, so the path bends only at corners of the walkable area.
//
//   NavPath::Rebuild();                          // after a map has been read
//   auto path = NavPath::FindPath(x1, y1, x2, y2);
//   if (path) walk(NavPath::Densify(*path));     // points one walk cell apart
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace framework {

using NavPoint = engine::Vector2;
using NavPathPoints = std::vector<NavPoint>;

struct NavTriangle {
    std::array<NavPoint, 3> corners{};
    int32_t index = 0;
    // Indices into the triangle list; negative (or out of range) means none.
    std::array<int32_t, 3> neighbours{-1, -1, -1};

    NavTriangle() = default;
    NavTriangle(NavPoint a, NavPoint b, NavPoint c, int32_t idx = 0, std::array<int32_t, 3> n = {-1, -1, -1})
        : corners{a, b, c}, index(idx), neighbours(n) {}

    // Inside or on an edge.
    bool Contains(float x, float y) const;
    NavPoint Centre() const;
};

// The current map's triangles, set by NavMeshSet.
class NavMeshHolder {
public:
    static NavMeshHolder& Instance();
    std::vector<NavTriangle> Polygons;
};

class NavMeshPathFinder {
public:
    // Above this many cells the index is refused (a broken map header).
    static constexpr int64_t kMaxCells = int64_t(1) << 22;
    // The search gives up once it has closed more triangles than this.
    static constexpr std::size_t kMaxClosed = 999;

    // Throws std::invalid_argument for cell sizes below 1 or an index of
    // more than kMaxCells cells.
    NavMeshPathFinder(std::vector<NavTriangle> polygons, int32_t width, int32_t height, int32_t cellWidth,
                      int32_t cellHeight);

    // The first triangle of the point's cell that contains the point, or -1.
    int32_t FindPolygonAt(float x, float y) const;
    // Start point first, end point last; none when a point lies outside
    // every triangle or no way joins them.
    std::optional<NavPathPoints> FindPath(float x1, float y1, float x2, float y2);

    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    // Triangle positions in the cell (column, row).
    const std::vector<int32_t>& Cell(int32_t column, int32_t row) const {
        return cells_[std::size_t(column + columns_ * row)];
    }
    std::size_t CellCount() const { return cells_.size(); }
    const std::vector<NavTriangle>& Polygons() const { return polygons_; }
    // Triangles the last search took from its open set.
    std::size_t ClosedCount() const { return closed_.size(); }

    // Raised at the start of every search (class-wide, as the triangles'
    // search marks compare against it).
    static int32_t SearchCounter();

private:
    struct SearchState {
        int32_t search = 0;
        float cost = 0;      // from the end point along the triangles
        float estimate = 0;  // cost plus the straight way to the start point
        bool inHeap = false;
        int32_t from = -1;
        int32_t heapPos = -1;
        NavPoint entry;  // where the walk enters the triangle
    };
    struct Bounds {
        float minX, minY, maxX, maxY;
    };

    void HeapPush(int32_t polygon);
    int32_t HeapPop();
    void HeapUp(std::size_t pos);
    void HeapDown(std::size_t pos);
    bool HeapLess(int32_t a, int32_t b) const {
        return state_[std::size_t(a)].estimate < state_[std::size_t(b)].estimate;
    }
    NavPathPoints Smooth(const std::vector<int32_t>& corridor, NavPoint start, NavPoint end) const;

    std::vector<NavTriangle> polygons_;
    std::vector<Bounds> bounds_;
    std::vector<NavPoint> centres_;
    std::vector<SearchState> state_;
    std::vector<int32_t> heap_;
    std::vector<int32_t> closed_;
    int32_t cellWidth_, cellHeight_;
    int32_t columns_ = 0, rows_ = 0;
    std::vector<std::vector<int32_t>> cells_;
};

// Installs a map's walkable triangles (the map reader makes one after
// SceneMath::SetMap) and rebuilds the path finder over the current map size.
class NavMeshSet {
public:
    explicit NavMeshSet(std::vector<NavTriangle> polygons);
};

class NavPath {
public:
    // A new finder over the holder's triangles, the map size of SceneMath
    // and cells of 100 by 100 map units.
    static void Rebuild();
    // None before the first Rebuild (with a log line), when a point lies
    // outside the walkable area, or when no way is found.
    static std::optional<NavPathPoints> FindPath(float x1, float y1, float x2, float y2);
    // Adds points one walk cell (SceneMath::CellWidth) apart along each
    // segment; every input point but the last stays, the last comes once
    // at the end. Paths of fewer than two points come back unchanged.
    static NavPathPoints Densify(const NavPathPoints& path);

    static NavMeshPathFinder* Finder();
};

}  // namespace framework
