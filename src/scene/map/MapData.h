// A map's data file, parsed: the map and walk-cell sizes, one byte per walk
// cell (5 and above walkable) and, when asked for, the walkable area as
// triangles with their neighbours.
//
//   SceneSetupHelper map;
//   map.mapId = 1001;
//   map.Parse(bytes, true);          // throws MapFileError on a broken file
//   MapDataCache::Instance().Add(map.shared_from_this()) ...
//   map.MakeCurrentWalkGrid();
//
// File layout (big-endian, signed): seven 2-byte header values (cell width,
// cell height, columns, rows, map width, map height, a seventh value kept
// as it is), 40 bytes not read, rows x columns cell bytes row by row; then
// a 4-byte triangle count n, n x 24 bytes of corners (three points of two
// 4-byte integers), 4 bytes not read and n x 12 bytes of neighbour indices.
// Every count, size and index is checked against the bytes there are before
// anything is allocated or read; a parse with triangles changes the scene's
// layout values and triangle store only once the whole file has been read.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/data/NavMesh.h"
#include "ui/util/WalkGrid.h"

namespace scene {

// A map data file that cannot be read; the text says what is wrong and where.
class MapFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cell values the scene code tests.
class CellRules {
public:
    static inline int32_t WalkableFrom = 5;
    static inline int32_t SpecialCell = 7;
    static inline int32_t NoticeCell = 8;
    static bool IsWalkable(int32_t value) { return value >= WalkableFrom; }
};

// Hands parsed triangles to the scene's navigation.
class NavMeshLoader {
public:
    void Apply(std::vector<framework::NavTriangle> triangles);
};

class SceneSetupHelper {
public:
    static constexpr std::size_t kHeaderBytes = 14;
    static constexpr std::size_t kSkippedBytes = 40;
    static constexpr std::size_t kGridOffset = kHeaderBytes + kSkippedBytes;

    int32_t mapId = 0;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t mapWidth = 0;
    int32_t mapHeight = 0;
    int32_t headerValue7 = 0;
    // One row of cell values per y, shared with the walk grid once current.
    std::shared_ptr<ui::WalkData> grid = std::make_shared<ui::WalkData>();
    NavMeshLoader navLoader;
    // The triangles of the last parse with triangles.
    std::vector<framework::NavTriangle> triangles;

    // Throws MapFileError (nothing of the scene changed) for a broken file.
    void Parse(std::span<const uint8_t> data, bool withTriangles);
    // Parse, with a broken file logged under the map id: false then.
    bool TryParse(std::span<const uint8_t> data, bool withTriangles);

    // -1 outside the grid.
    int32_t GetCell(int32_t x, int32_t y) const;
    bool IsWalkable(int32_t x, int32_t y) const { return CellRules::IsWalkable(GetCell(x, y)); }
    // The cell of a map point with the scene's current cell size.
    bool IsWalkableAt(float px, float py) const;
    // This grid becomes the walk grid of the scene.
    void MakeCurrentWalkGrid() const;

private:
    // The scene's map size, cell size and bounds from this header.
    void ApplyToScene();
    int32_t ReadNumber(std::span<const uint8_t> data, std::size_t size, bool useMainCursor);
    framework::NavPoint ReadPoint(std::span<const uint8_t> data);
    void Need(std::span<const uint8_t> data, std::size_t at, std::size_t bytes, const char* what) const;

    std::size_t cursor_ = 0;
    std::size_t secondCursor_ = 0;
};

// The parsed maps by id.
class MapDataCache {
public:
    static MapDataCache& Instance();
    // Replaces an earlier entry of the same map id.
    void Add(std::shared_ptr<SceneSetupHelper> data);
    std::shared_ptr<SceneSetupHelper> Get(int32_t mapId) const;
    void Clear() { maps_.clear(); }

private:
    std::unordered_map<int32_t, std::shared_ptr<SceneSetupHelper>> maps_;
};

}  // namespace scene
