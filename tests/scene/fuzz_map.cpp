// libFuzzer target: arbitrary bytes as a map data file, parsed with and
// without its triangles. A broken file throws MapFileError and nothing
// else; a parsed one has the grid its header states, and every triangle's
// neighbours name triangles of the file (or none).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "scene/map/MapData.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    for (bool withTriangles : {false, true}) {
        scene::SceneSetupHelper map;
        map.mapId = 1001;
        try {
            map.Parse(bytes, withTriangles);
        } catch (const scene::MapFileError&) {
            continue;
        }
        Check(map.cellWidth > 0 && map.cellHeight > 0 && map.grid);
        Check(map.grid->rows == map.rows && map.grid->columns == map.columns);
        Check(map.grid->cells.size() == static_cast<size_t>(map.rows));
        const auto count = static_cast<int32_t>(map.triangles.size());
        for (const auto& t : map.triangles)
            for (int32_t n : t.neighbours) Check(n < count);
    }
    return 0;
}
