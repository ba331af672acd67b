// Auto travel: walks the own character to a point on any map. A caller
// hands a move request (IndexPair: map id, point, move kind) to GoTo. On
// the current map the local player walks there at once; on another map the
// shortest chain of map exits is searched (breadth-first over the map
// table's exit lists) and the character walks to the first exit. Each time
// the character is placed on a new map the scene calls GoTo again with
// pendingRequest, so the journey goes on map by map.
//
// pendingRequest is cleared when the last leg starts (the destination is on
// the current map) and when another movement replaces the journey
// (WalkTowards, CancelJourney), so a later map entry never walks the
// character back to an old destination. The walks go through ITravelMover
// (GameServices.h). Main thread only; all state is static.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace ui {

// A point on a map.
struct TravelTarget {
    int32_t x = 0;
    int32_t y = 0;
    int32_t mapId = 0;
    bool useArrival = false;  // exit markers: travel to the target map's arrival point
    int32_t exitIndex = 0;    // exit markers: the exit's index in its map's exit list
    std::string name;
    std::optional<std::string> idText;  // exit markers: the destination map id
    std::optional<std::string> key;     // the config key of a configured point
};

// The server travel request for a target (Module83's command answers it).
inline constexpr framework::NotificationDef<TravelTarget> kModule83TravelRequest{"Module83TravelRequest"};

class AutoTravel {
public:
    // The map table and its keys (shared with the development data).
    static constexpr const char* kMapTable = "map";
    static constexpr const char* kMapWidthKey = "width";
    static constexpr const char* kMapHeightKey = "height";
    static constexpr const char* kNameSuffix = ".name";
    static constexpr const char* kExitListSuffix = ".exits";  // route exit list: <map id>.exits
    static constexpr const char* kExitListKey = "exits";      // chain exit list: the row's key
    static constexpr const char* kEntryIdKey = "to";
    static constexpr const char* kPointXKey = "x";
    static constexpr const char* kPointYKey = "y";
    // The configured points' facing in degrees: the key the scene's
    // configured characters keep their direction under.
    static constexpr const char* kFacingKey = "dir";
    static constexpr const char* kEntryNameKey = "name";
    static constexpr int32_t kTravelMoveKind = 6;
    static constexpr int32_t kMaxExpansions = 1001;
    static constexpr int32_t kApproachStep = 80;

    static std::optional<framework::IndexPair> pendingRequest;
    // Set by the guide before it asks for a travel.
    static inline bool guideTravel = false;
    static std::shared_ptr<TravelTarget> currentTarget;
    static engine::Vector2 minimapSize;
    static std::shared_ptr<const framework::JsonValue> mapTable;

    static void GoTo(const std::optional<framework::IndexPair>& request);
    static void WalkTowards(const TravelTarget& target);
    // The exit point on `from` that starts the shortest chain to `to`; none
    // without a route.
    static std::shared_ptr<TravelTarget> FindRoute(int32_t from, int32_t to);
    static std::shared_ptr<TravelTarget> FindExitTo(int32_t nextMap);
    static std::shared_ptr<TravelTarget> FindChainExit(int32_t map);
    static engine::Vector2 MapToMinimap(engine::Vector2 position, int32_t mapId, float offsetX, float offsetY);
    static std::string GetMapName(int32_t mapId);
    static void UpdateCurrentTarget(const TravelTarget& target);
    static void RequestTravel();
    static std::shared_ptr<TravelTarget> ApproachPoint(const TravelTarget& target);
    // Another movement replaces the journey: the pending request is dropped.
    static void CancelJourney();

    // Back to the start of a run.
    static void Reset();
};

}  // namespace ui
