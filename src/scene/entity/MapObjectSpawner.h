// The map's own objects. When a map is loaded the main scene asks the
// spawner to fill it from the configuration: scenery, non-player actors,
// placed models and configured scene entities, the map's music and one
// shared effect prefab. Each configuration entry becomes a record the
// entity registry turns into the entity of its kind. The same class places
// the three map markers and clears the registered entities when the scene
// leaves a map.
//
// The main scene makes one spawner when it starts and keeps it; features
// that rebuild the configured objects use that one:
//
//   if (auto spawner = MapObjectSpawner::Current()) spawner->SpawnConfiguredObjects();
//
// A missing table or node leaves its group empty; an entry whose needed
// values are missing or not numbers ends its group (the error is logged).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ResourceLoader.h"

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

// A placed model or configured scene entity of the map configuration.
class PlacedObjectData : public framework::EntityData {
public:
    // The configured type (1: a configured scene entity; 2 and 3: kept for
    // other parts, no entity).
    int32_t type = 0;
    int32_t valueA = 0;
    int32_t valueB = 0;
    int32_t valueC = 0;
    bool IsConfiguredEntity() const { return type == 1; }
    // A placed model takes its look from the record: its scale, its
    // rotation angles (Offset, the configured three-value text) and the
    // tilt of the configured flag (ConfigFlag), which replaces them.
    // 0 a rectangle, else a circle; its second point and radius.
    int32_t shape = 0;
    int32_t secondX = 0, secondY = 0;
    int32_t radius = 0;
    // Where a configured scene entity's root stands: (placeX, its fixed
    // height, placeZ). The map configuration gives no placement of its own,
    // so the spawner sets them to the entity's map point.
    int32_t placeX = 0, placeZ = 0;
};

// A placed scenery object (the gate of the request hub is one): its index
// in the map's scenery list is the value its use posts.
class PlacedSceneryData : public framework::EntityData {
public:
    int32_t sceneryIndex = 0;
    // The map it stands on, for an object a feature places (0: not given).
    int32_t mapId = 0;
};

class MapObjectSpawner : public std::enable_shared_from_this<MapObjectSpawner> {
public:
    static constexpr int32_t kSceneryKind = 0x901;
    static constexpr int32_t kActorKind = 0x101;
    static constexpr int32_t kObjectKind = 0x801;
    static constexpr int64_t kFirstSceneryId = 50;
    static constexpr int64_t kFirstObjectId = 100;

    // Reads the own character's data.
    MapObjectSpawner();
    // The main scene's spawner; none without a main scene.
    static std::shared_ptr<MapObjectSpawner> Current();

    std::shared_ptr<framework::LocalPlayerData> ownData;
    std::vector<std::shared_ptr<PlacedObjectData>> pendingObjects;
    std::vector<std::shared_ptr<PlacedSceneryData>> sceneryData;

    void Spawn();
    void SpawnScenery();
    void SpawnActors();
    void SpawnConfiguredObjects();
    bool ShouldSpawnObjects() const;
    void PlayMapSound();
    void OnEffectPrefabLoaded(framework::LoadParam& bundle);

    // Entities 0, 1 and 2 at the marker points.
    static void SpawnMarkers();
    // Every registered entity but the own character's kind goes.
    static void ClearEntities();

private:
    int32_t MapId() const;
};

}  // namespace scene
