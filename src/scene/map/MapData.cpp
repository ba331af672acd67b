/*
 * Decodes a map's bytes into a walk grid and navigation triangles and passes them on to the scene.
 * Parse reads everything into locals through two private cursors, guarded by Need, and stores the
 * results in the object only at the end; with triangles it then updates the scene's layout, the
 * bounds and the navigation. The grid answers cell lookups here at once but becomes the scene's
 * walk grid by a separate call.
 */
#include "scene/map/MapData.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/data/SceneMath.h"
#include "scene/map/MapBounds.h"

namespace scene {

void NavMeshLoader::Apply(std::vector<framework::NavTriangle> list) { framework::NavMeshSet set(std::move(list)); }

void SceneSetupHelper::Need(std::span<const uint8_t> data, std::size_t at, std::size_t bytes, const char* what) const {
    // The order matters: once the start is known to lie within the data, the subtraction can't
    // wrap around, and the sum of start and length, which might overflow, plays no part in the
    // decision.
    if (at > data.size() || bytes > data.size() - at) {
        throw MapFileError("map " + std::to_string(mapId) + ": the file ends at byte " + std::to_string(data.size()) +
                           " inside " + what + " (bytes " + std::to_string(at) + " to " + std::to_string(at + bytes) +
                           ")");
    }
}

int32_t SceneSetupHelper::ReadNumber(std::span<const uint8_t> data, std::size_t size, bool useMainCursor) {
    std::size_t& at = useMainCursor ? cursor_ : secondCursor_;
    Need(data, at, size, "a number");
    uint32_t v = 0;
    for (std::size_t i = 0; i < size; ++i) v = (v << 8) | data[at + i];
    at += size;
    // Only the 2-byte size needs its sign extended: FF FE reads as -2, 03 E8 as 1000. A single
    // byte stays between 0 and 255.
    switch (size) {
        case 1:
            return int32_t(v);
        case 2:
            return int32_t(int16_t(uint16_t(v)));
        case 4:
            return int32_t(v);
        default:
            return 0;
    }
}

framework::NavPoint SceneSetupHelper::ReadPoint(std::span<const uint8_t> data) {
    // Read into locals, because the order in which constructor arguments are evaluated isn't fixed
    // and x and y could swap.
    const int32_t x = ReadNumber(data, 4, true);
    const int32_t y = ReadNumber(data, 4, true);
    return framework::NavPoint(float(x), float(y));
}

void SceneSetupHelper::Parse(std::span<const uint8_t> data, bool withTriangles) {
    cursor_ = secondCursor_ = 0;
    // Puts both cursors back to 0 on every way out, a throw included.
    struct CursorReset {
        SceneSetupHelper* self;
        ~CursorReset() { self->cursor_ = self->secondCursor_ = 0; }
    } reset{this};

    const std::string where = "map " + std::to_string(mapId) + ": ";
    // Covers the 40 skipped bytes too, so moving the cursor past them below needs no check of its
    // own.
    Need(data, 0, kGridOffset, "the header");
    const int32_t cw = ReadNumber(data, 2, true), ch = ReadNumber(data, 2, true);
    const int32_t cols = ReadNumber(data, 2, true), rowCount = ReadNumber(data, 2, true);
    const int32_t mw = ReadNumber(data, 2, true), mh = ReadNumber(data, 2, true);
    const int32_t h7 = ReadNumber(data, 2, true);
    cursor_ += kSkippedBytes;
    if (cw <= 0 || ch <= 0)
        throw MapFileError(where + "the walk cell is " + std::to_string(cw) + " x " + std::to_string(ch) +
                           " map units; both must be at least 1");
    if (cols < 0 || rowCount < 0)
        throw MapFileError(where + "the grid has " + std::to_string(cols) + " columns and " + std::to_string(rowCount) +
                           " rows");
    if (mw < 0 || mh < 0)
        throw MapFileError(where + "the map is " + std::to_string(mw) + " x " + std::to_string(mh) + " map units");
    const std::size_t cells = std::size_t(cols) * std::size_t(rowCount);
    Need(data, cursor_, cells, "the walk cells");

    auto walk = std::make_shared<ui::WalkData>();
    walk->columns = cols;
    walk->rows = rowCount;
    walk->cells.reserve(std::size_t(rowCount));
    for (int32_t y = 0; y < rowCount; ++y) {
        std::vector<int32_t> row(static_cast<std::size_t>(cols));
        for (int32_t x = 0; x < cols; ++x) row[std::size_t(x)] = data[cursor_++];
        walk->cells.push_back(std::move(row));
    }

    std::vector<framework::NavTriangle> list;
    if (withTriangles) {
        Need(data, cursor_, 4, "the triangle count");
        const int32_t n = ReadNumber(data, 4, true);
        if (n < 0) throw MapFileError(where + "the triangle count is " + std::to_string(n));
        // Corners, the 4 bytes between, neighbours.
        Need(data, cursor_, std::size_t(n) * 36 + 4, "the triangles");
        // Corners and neighbours lie in separate blocks, so the second cursor runs through the
        // neighbours while the first reads corners. For n = 2 the neighbours start 52 bytes on (48
        // of corners, 4 between), and the range checked above is 76 bytes.
        secondCursor_ = cursor_ + 24 * std::size_t(n) + 4;
        list.reserve(std::size_t(n));
        for (int32_t i = 0; i < n; ++i) {
            const framework::NavPoint a = ReadPoint(data), b = ReadPoint(data), c = ReadPoint(data);
            framework::NavTriangle t(a, b, c, i);
            for (auto& neighbour : t.neighbours) {
                neighbour = ReadNumber(data, 4, false);
                // Negative: no neighbour on that edge.
                if (neighbour >= n)
                    throw MapFileError(where + "triangle " + std::to_string(i) + " names neighbour " +
                                       std::to_string(neighbour) + " of " + std::to_string(n) + " triangles");
            }
            list.push_back(t);
        }
    }

    // From here nothing in the file can be refused any more, so a broken file leaves the earlier
    // values and grid in place.
    cellWidth = cw;
    cellHeight = ch;
    columns = cols;
    rows = rowCount;
    mapWidth = mw;
    mapHeight = mh;
    headerValue7 = h7;
    grid = std::move(walk);
    // A parse without triangles keeps the triangles of an earlier one and leaves the scene's
    // layout alone.
    if (!withTriangles) return;
    triangles = list;
    ApplyToScene();
    navLoader.Apply(std::move(list));
}

bool SceneSetupHelper::TryParse(std::span<const uint8_t> data, bool withTriangles) {
    try {
        Parse(data, withTriangles);
        return true;
    } catch (const MapFileError& e) {
        engine::Debug::LogError(std::string("map data file: ") + e.what());
        return false;
    }
}

void SceneSetupHelper::ApplyToScene() {
    framework::SceneMath::SetMap(framework::MapHeader{cellWidth, cellHeight, mapWidth, mapHeight});
    MapBounds::SetFromMap(this);
}

int32_t SceneSetupHelper::GetCell(int32_t x, int32_t y) const { return grid ? grid->GetCell(x, y) : -1; }

bool SceneSetupHelper::IsWalkableAt(float px, float py) const {
    // The scene's cell size is used, not this object's, so both have to belong to the same map.
    // With 64 x 32 cells the point (200, 100) is in cell (3, 3); a size of zero returns early
    // instead of dividing by it.
    const int32_t cw = framework::SceneMath::CellWidth, ch = framework::SceneMath::CellHeight;
    if (cw <= 0 || ch <= 0) return false;
    return IsWalkable(engine::FloatToInt32(px) / cw, engine::FloatToInt32(py) / ch);
}

// The grid is shared, not copied. A later Parse makes a new one, so the scene keeps the old grid
// until this is called again.
void SceneSetupHelper::MakeCurrentWalkGrid() const { ui::WalkGrid::grid = grid; }

MapDataCache& MapDataCache::Instance() {
    static MapDataCache cache;
    return cache;
}

void MapDataCache::Add(std::shared_ptr<SceneSetupHelper> data) {
    if (!data) return;
    // Filed under the id it has now, so mapId must be set before; changing it later doesn't move
    // the entry.
    maps_[data->mapId] = std::move(data);
}

std::shared_ptr<SceneSetupHelper> MapDataCache::Get(int32_t mapId) const {
    auto it = maps_.find(mapId);
    return it == maps_.end() ? nullptr : it->second;
}

}  // namespace scene
