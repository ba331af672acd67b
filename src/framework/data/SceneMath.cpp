/*
 * Holds the shared map and screen numbers as static state, which Initialise resets and SetMap
 * overwrites from a map header. SetMap then passes the header to a replaceable hook. The direction
 * helpers form a chain, from float points to integer points to truncated degrees, and touch none
 * of that state.
 */
#include "framework/data/SceneMath.h"

#include <cmath>

#include "engine/core/Math.h"

namespace framework {

namespace {

SceneMath::MapBoundsHook& MapBounds() {
    static SceneMath::MapBoundsHook hook;
    return hook;
}

constexpr double kRadToDeg = 57.29577951308232;

}  // namespace

void SceneMath::Initialise() {
    MapIdText = std::string(kDefaultMapIdText);
    ScreenWidth = 960;
    ScreenHeight = 640;
    ViewWidth = 0;
    ViewHeight = 0;
    TileWidth = 272.0f;
    TileHeight = 423.81f;
    MapTileRows = 20;
    MapTileColumns = 20;
    MapWidth = 0;
    MapHeight = 0;
    CellWidth = 30;
    CellHeight = 30;
}

void SceneMath::SetMap(const MapHeader& map) {
    MapWidth = map.width;
    MapHeight = map.height;
    CellWidth = map.cellWidth;
    CellHeight = map.cellHeight;
    // Rounded up so a partly covered tile counts: with the default tile height, 1000 / 423.81 =
    // 2.36 gives 3 rows.
    MapTileRows = engine::FloatToInt32(std::ceil(double(MapHeight) / double(TileHeight)));
    MapTileColumns = engine::FloatToInt32(std::ceil(double(MapWidth) / double(TileWidth)));
    // Called last, so the hook sees the updated fields; an unset hook is skipped.
    if (auto& hook = MapBounds()) hook(map);
}

void SceneMath::SetMapBoundsHook(MapBoundsHook hook) { MapBounds() = std::move(hook); }

int32_t SceneMath::ToDegrees(double radians) { return engine::FloatToInt32(radians * kRadToDeg); }

int32_t SceneMath::DirectionDegrees(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int32_t dy = engine::Sub32(y2, y1);
    const int32_t dx = engine::Sub32(x2, x1);
    // dx 2, dy 1 is 26.57 degrees, returned as 26; dy -1 gives -26.
    return ToDegrees(std::atan2(double(dy), double(dx)));
}

int32_t SceneMath::DirectionAngle(float x1, float y1, float x2, float y2) {
    return DirectionDegrees(engine::FloatToInt32(x1), engine::FloatToInt32(y1), engine::FloatToInt32(x2),
                            engine::FloatToInt32(y2));
}

}  // namespace framework
