// The numbers the scene code shares about the current map and the screen,
// the two direction helpers and the IndexPair record. (A map's walkable
// triangles are handed over with NavMeshSet, NavMesh.h.)
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace framework {

// What the map reader knows of a map's header, in map units.
struct MapHeader {
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class SceneMath {
public:
    static constexpr const char* kDefaultMapIdText = "0";

    static inline std::string MapIdText = kDefaultMapIdText;
    static inline int32_t ScreenWidth = 960;
    static inline int32_t ScreenHeight = 640;
    static inline int32_t ViewWidth = 0;
    static inline int32_t ViewHeight = 0;
    static inline float TileWidth = 272.0f;
    static inline float TileHeight = 423.81f;
    static inline int32_t MapTileRows = 20;
    static inline int32_t MapTileColumns = 20;
    static inline int32_t MapWidth = 0;
    static inline int32_t MapHeight = 0;
    static inline int32_t CellWidth = 30;
    static inline int32_t CellHeight = 30;

    // Back to the defaults above.
    static void Initialise();

    // Takes the map's size and cell size, derives the tile counts and hands
    // the map to the map-bounds service.
    static void SetMap(const MapHeader& map);

    // Radians to whole degrees, truncated toward zero.
    static int32_t ToDegrees(double radians);
    // atan2(y2 - y1, x2 - x1) in whole degrees, -180..180; 0 along +x, 90 along +y.
    static int32_t DirectionDegrees(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The same for float coordinates, each truncated to an integer first.
    static int32_t DirectionAngle(float x1, float y1, float x2, float y2);

    // The scene's map rectangle and camera bounds (set by the main scene).
    using MapBoundsHook = std::function<void(const MapHeader&)>;
    static void SetMapBoundsHook(MapBoundsHook hook);
};

struct IndexPair {
    int32_t First = -1;
    int32_t Second = -1;
    float X = 0;
    float Y = 0;
    int32_t Third = -1;
    int32_t Last = 0;
};

}  // namespace framework
