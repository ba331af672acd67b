// The map's own objects: the three map markers placed at fixed points, and
// the clean-up of the registered entities when the scene leaves a map.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/data/EntityData.h"

namespace scene {

// A marker's record: two values the spawner sets (3 and 4), one its
// constructor sets (3), and a table for the marker entity.
class PlacedMarkerData : public framework::EntityData {
public:
    int32_t valueA = 0;
    int32_t valueB = 0;
    int32_t valueC = 3;
    std::map<std::string, int32_t> values;
};

class MapObjectSpawner {
public:
    // Entities 0, 1 and 2 at the marker points.
    static void SpawnMarkers();
    // Every registered entity but the own character's kind goes.
    static void ClearEntities();
};

}  // namespace scene
