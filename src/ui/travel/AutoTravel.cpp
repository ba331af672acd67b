/*
 * Leads the own character to a point on any map, one map at a time. GoTo turns a request into
 * currentTarget and either walks straight there or keeps the request in pendingRequest and walks
 * to the exit that FindRoute picks; WalkTowards makes the same choice without keeping a journey.
 * The look-ups read mapTable, which is loaded on demand and fetched again by each route search.
 * RequestTravel takes the other way, sending currentTarget, adjusted by ApproachPoint, as a
 * notification.
 */
#include "ui/travel/AutoTravel.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/OutsideNumbers.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ConfigTables.h"
#include "ui/GameServices.h"
#include "ui/util/ConfigPath.h"

namespace ui {

std::optional<framework::IndexPair> AutoTravel::pendingRequest;
// Starts as a blank target, not null; it becomes null only when GoTo starts the last leg.
std::shared_ptr<TravelTarget> AutoTravel::currentTarget = std::make_shared<TravelTarget>();
// Reset sets the same 620 x 440 again, so a new default has to go into both places.
engine::Vector2 AutoTravel::minimapSize{620, 440};
std::shared_ptr<const framework::JsonValue> AutoTravel::mapTable;

namespace {

// A table that is missing or not an object gives null, which the path look-ups treat as having no
// nodes.
std::shared_ptr<const framework::JsonValue> LoadMapTable() {
    auto table = framework::ConfigTables::Instance().Get(AutoTravel::kMapTable);
    return table && table->IsObject() ? table : nullptr;
}

// The own character's map; a missing own character fails the calling action.
int32_t CurrentMapId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::logic_error("auto travel: no own character");
    return own->MapId;
}

// May be null; the callers then skip the walk but keep the other changes they made to the journey.
ITravelMover* Mover() { return engine::Service<ITravelMover>::Get(); }

const framework::JsonArray* ExitList(const std::string& path) {
    const framework::JsonValue* node = ConfigPath::GetNode(AutoTravel::mapTable.get(), path);
    return node != nullptr ? node->TryArray() : nullptr;
}

int32_t AutoTravelIntOf(const framework::JsonValue& entry, const char* key) { return ConfigPath::GetInt(&entry, key); }

// A configured point's number, stored as a number or as text.
int32_t PointInt(const framework::JsonValue& point, const char* key) {
    // Unlike AutoTravelIntOf, which reads an absent key as 0, a point without the key is an error
    // here.
    const framework::JsonValue* v = point.Find(key);
    if (v == nullptr) throw std::runtime_error(std::string("auto travel: a configured point has no ") + key);
    return int32_t(ConfigPath::ParseInteger(ConfigPath::TextOf(*v), INT32_MIN, INT32_MAX));
}

const framework::JsonValue* Table() {
    // While the table is missing this tries again at each call, so a table that arrives later is
    // picked up.
    if (!AutoTravel::mapTable) AutoTravel::mapTable = LoadMapTable();
    return AutoTravel::mapTable.get();
}

}  // namespace

void AutoTravel::GoTo(const std::optional<framework::IndexPair>& request) {
    // The old target goes even when there is no request; pendingRequest is left alone in that
    // case.
    currentTarget = std::make_shared<TravelTarget>();
    if (!request) return;
    currentTarget->x = engine::CheckedInt<int32_t>(request->X, "travel request", "x");
    currentTarget->y = engine::CheckedInt<int32_t>(request->Y, "travel request", "y");
    currentTarget->mapId = request->First;
    const int32_t here = CurrentMapId();
    if (here == currentTarget->mapId) {
        // The last leg: nothing is left for a later map entry.
        pendingRequest.reset();
        if (auto* mover = Mover()) mover->MoveTo(*request, request->Last);
        // From here until the next GoTo or Reset, RequestTravel and FindChainExit throw and
        // UpdateCurrentTarget does nothing.
        currentTarget = nullptr;
        return;
    }
    // Stored before the search, so the request stays pending even when no route is found or no
    // mover is there.
    pendingRequest = request;
    if (auto route = FindRoute(here, currentTarget->mapId))
        if (auto* mover = Mover())
            mover->MoveToPoint(engine::Vector2(float(route->x), float(route->y)), kTravelMoveKind);
}

void AutoTravel::WalkTowards(const TravelTarget& target) {
    // Dropped before the map is looked up, so the old journey ends even if no walk follows.
    // currentTarget is not touched.
    CancelJourney();
    const int32_t here = CurrentMapId();
    if (here == target.mapId) {
        if (auto* mover = Mover()) mover->MovePlayerTo(float(target.x), float(target.y));
        return;
    }
    if (auto route = FindRoute(here, target.mapId))
        if (auto* mover = Mover()) mover->MovePlayerTo(float(route->x), float(route->y));
}

// Each queue entry is a whole path from the start, and shorter paths leave the queue first, so the
// first hit has the fewest exits. With exits 1 to 2 and 2 to 3, a search from 1 to 3 expands {1},
// queues {1, 2}, then finds 3 among the exits of 2 and asks for the exit to 2.
std::shared_ptr<TravelTarget> AutoTravel::FindRoute(int32_t from, int32_t to) {
    mapTable = LoadMapTable();
    std::deque<std::vector<int32_t>> queue;
    queue.push_back({from});
    int32_t expanded = 0;
    while (!queue.empty() && expanded < kMaxExpansions) {
        std::vector<int32_t> path = std::move(queue.front());
        queue.pop_front();
        const framework::JsonArray* exits = ExitList(std::to_string(path.back()) + kExitListSuffix);
        // One map without an exit list ends the whole search, even with other paths still queued.
        if (exits == nullptr) return nullptr;
        ++expanded;
        for (const framework::JsonValue& exit : *exits) {
            const int32_t m = AutoTravelIntOf(exit, kEntryIdKey);
            if (m == to) {
                // The start map is dropped and the goal added, so the front is the next map to
                // enter. For a direct exit the path is just the goal.
                path.erase(path.begin());
                path.push_back(to);
                return FindExitTo(path.front());
            }
            // Only loops within one path are cut; a map may be queued again by another path.
            // kMaxExpansions bounds the work that this can cause.
            if (std::find(path.begin(), path.end(), m) == path.end()) {
                std::vector<int32_t> next = path;
                next.push_back(m);
                queue.push_back(std::move(next));
            }
        }
    }
    return nullptr;
}

std::shared_ptr<TravelTarget> AutoTravel::FindExitTo(int32_t nextMap) {
    auto result = std::make_shared<TravelTarget>();
    Table();
    // The list is that of the map named by SceneMath::MapIdText, so FindRoute's result fits only
    // when its start is that map.
    const framework::JsonArray* exits = ExitList(framework::SceneMath::MapIdText + kExitListSuffix);
    if (exits == nullptr) throw std::runtime_error("auto travel: the current map has no exit list");
    for (const framework::JsonValue& exit : *exits) {
        if (AutoTravelIntOf(exit, kEntryIdKey) != nextMap) continue;
        result->mapId = nextMap;
        result->x = AutoTravelIntOf(exit, kPointXKey);
        result->y = AutoTravelIntOf(exit, kPointYKey);
        return result;
    }
    // Without a matching exit the result is a blank target with map id 0, not null.
    return result;
}

// Picks an exit by map number instead of searching: the first one leading to a higher id when the
// goal is higher, otherwise to a lower id. On map 3 with goal 7 and exits to 2 and 5, the exit to
// 5 is taken. The result carries the given map's id, not the exit's destination, and the point 0,
// 0 when no exit fits.
std::shared_ptr<TravelTarget> AutoTravel::FindChainExit(int32_t map) {
    auto result = std::make_shared<TravelTarget>();
    const framework::JsonValue* row = ConfigPath::GetNode(Table(), std::to_string(map));
    const framework::JsonValue* list = row != nullptr ? row->Find(kExitListKey) : nullptr;
    if (list == nullptr || !list->IsArray()) throw std::runtime_error("auto travel: no chain exit list");
    if (!currentTarget) throw std::logic_error("auto travel: no current target");
    const int32_t goal = currentTarget->mapId;
    for (const framework::JsonValue& exit : list->AsArray()) {
        const int32_t d = AutoTravelIntOf(exit, kEntryIdKey);
        if ((map < goal && d > map) || (map >= goal && d < map)) {
            result->x = AutoTravelIntOf(exit, kPointXKey);
            result->y = AutoTravelIntOf(exit, kPointYKey);
            break;
        }
    }
    result->mapId = map;
    return result;
}

engine::Vector2 AutoTravel::MapToMinimap(engine::Vector2 position, int32_t mapId, float offsetX, float offsetY) {
    const framework::JsonValue* row = ConfigPath::GetNode(Table(), std::to_string(mapId));
    const float w = float(ConfigPath::GetInt(row, kMapWidthKey));
    const float h = float(ConfigPath::GetInt(row, kMapHeightKey));
    // A map without a size has no scale: every point lands on the offsets.
    const float sx = w > 0 ? minimapSize.x / w : 0;
    // The height is scaled apart from the width, so the minimap may stretch the map. For a 1240 x
    // 880 map both scales are 0.5; the point 400, 200 with offsets 0, 440 lands on 200, 340,
    // because y is flipped.
    const float sy = h > 0 ? minimapSize.y / h : 0;
    const int32_t x = engine::CheckedInt<int32_t>(offsetX + sx * position.x, "minimap", "x");
    const int32_t y = engine::CheckedInt<int32_t>(-(sy * position.y - offsetY), "minimap", "y");
    return engine::Vector2(float(x), float(y));
}

std::string AutoTravel::GetMapName(int32_t mapId) {
    return ConfigPath::GetString(Table(), std::to_string(mapId) + kNameSuffix).value_or("");
}

void AutoTravel::UpdateCurrentTarget(const TravelTarget& target) {
    if (!currentTarget) return;
    currentTarget->x = target.x;
    currentTarget->y = target.y;
    currentTarget->mapId = target.mapId;
}

void AutoTravel::RequestTravel() {
    if (!currentTarget) throw std::logic_error("auto travel: no current target");
    // ApproachPoint returns a target on each of its paths, so the result can be dereferenced
    // directly.
    framework::Send(kModule83TravelRequest, *ApproachPoint(*currentTarget));
}

std::shared_ptr<TravelTarget> AutoTravel::ApproachPoint(const TravelTarget& target) {
    auto result = std::make_shared<TravelTarget>();
    result->x = target.x;
    result->y = target.y;
    result->mapId = target.mapId;
    if (!pendingRequest) return result;
    const framework::JsonValue* points = ConfigLookup::NodeById(target.mapId);
    if (points == nullptr || !points->IsObject()) return result;
    for (const auto& [key, point] : points->AsObject()) {
        // Both coordinates must match exactly. Points before the match are read too, so one of
        // them lacking a coordinate makes the call throw.
        if (PointInt(point, kPointXKey) != result->x || PointInt(point, kPointYKey) != result->y) continue;
        // The facing moves the target 80 units to one side of the point: 0 gives x + 80, 45 gives
        // x + 80 and y + 80, 180 gives x - 80, and -90 gives y - 80 with x unchanged.
        const int32_t f = PointInt(point, kFacingKey);
        if (f == 0 || std::abs(f) == 45)
            result->x += kApproachStep;
        else if (std::abs(f) != 90)
            result->x -= kApproachStep;
        if (f != 0 && f != 180) result->y += f >= 1 ? kApproachStep : -kApproachStep;
        return result;
    }
    return result;
}

void AutoTravel::CancelJourney() { pendingRequest.reset(); }

void AutoTravel::Reset() {
    pendingRequest.reset();
    currentTarget = std::make_shared<TravelTarget>();
    minimapSize = engine::Vector2(620, 440);
    mapTable = LoadMapTable();
}

}  // namespace ui
