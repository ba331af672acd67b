// The map's exits and the other maps: a walk that ends on an exit of the
// role's map carries it through (the arrival, Msg0233, on the map the exit
// leads to, at that map's arrival point), as the client's travel walks it
// there; an arrival a script answers (a teleport, a travel) moves the role
// as it moves the client. The development map's field (its monsters,
// objects, drops and the others) is for those on it; on another map the
// world keeps the role's place, within that map's bounds, and its exits.
// The rules (world_data.h): "an exit".
#include <cmath>

#include "features/requesthub/RequestHubNames.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0008.h"
#include "net/messages/Msg0056.h"
#include "net/messages/Msg0233.h"
#include "net/messages/Msg0563.h"
#include "net/messages/Msg0856.h"
#include "net/messages/Msg1029.h"
#include "scene/SceneNames.h"
#include "scene/main/MainSceneNames.h"
#include "world.h"
#include "world_kit.h"
#include "world_route.h"

namespace devserver {

using namespace world_kit;

namespace {

// The arrival's last two fields, as the travels' arrivals have them: no
// arrival mark, and the arrival value of an ordinary map.
constexpr int32_t kArrivalFlag = 0;
constexpr int32_t kArrivalValue = 2;

// The hub's goal map (秘境寻宝): the client enters a map some thirty frames
// after its arrival (which puts the main screen's side panel away); the
// map's word comes after that, and a word that comes before the entry is
// undone by it (no goal panel). The client asks for nothing once it has
// entered, so the world waits: for the client's loading of the map, which
// timers run faster for a test (--clock-rate) do not hasten, counted on the
// real clock, and long enough for a client drawn slowly on a loaded machine
// (1.5 s was outrun by the tour's sanitized client beside a full test run).
constexpr int64_t kGoalMapWordDelayMs = 3000;
// The own-path mode the word gives: off (the player walks himself), whose
// map record offers the side panel's map tab again.
constexpr int32_t kOwnPathOff = 0;
// The map's goals (goal, the count it asks) and the role's counts of them:
// four goals, two of them reached; thirty minutes for the stay from the
// arrival, one clock kept with the role over its sign-ins.
constexpr std::pair<int32_t, int32_t> kGoalMapGoals[] = {{1, 10}, {2, 20}, {3, 30}, {4, 5}};
constexpr std::pair<int32_t, int32_t> kGoalMapCounts[] = {{1, 10}, {2, 20}, {3, 12}, {4, 3}};
constexpr int32_t kGoalMapCountdownSeconds = 1800;

}  // namespace

int32_t World::MapOf(const Link& link) { return link.mapId != 0 ? link.mapId : scene::names::kDevMapId; }

void World::WalkElsewhere(Link& link, const net::Msg0008& walk) {
    const MapRow* map = data_.Map(MapOf(link));
    if (!map) return;
    std::vector<std::pair<int32_t, int32_t>> route;
    for (const auto& cell : walk.points) {
        if (!cell) continue;
        if (cell->x < 0 || cell->y < 0 || cell->x >= map->width || cell->y >= map->height) {
            Log("role " + std::to_string(link.roleId) + "'s walk on map " + std::to_string(MapOf(link)) +
                " refused: (" + std::to_string(cell->x) + "," + std::to_string(cell->y) + ") lies outside the map");
            net::Msg0056 place;
            place.mapX = link.mapX;
            place.mapY = link.mapY;
            place.groupId = kMapGroup;
            Send(link, FrameOf(place));
            return;
        }
        route.emplace_back(cell->x, cell->y);
    }
    if (route.empty()) return;
    PlaceAt(link, route.back().first, route.back().second);
    link.route = std::move(route);
    // The others on the map see it walk.
    PassOnWalk(link, walk);
    ThroughExit(link);
}

bool World::ThroughExit(Link& link) {
    const MapRow* map = data_.Map(MapOf(link));
    if (!map || link.chat || link.roleId == 0 || (!link.inMap && link.mapId == 0)) return false;
    const double reach = double(kExitReachCells) * kCellUnits;
    // Where it may stand by now (the part of its walk it can have walked).
    if (!link.exitsArmed) {
        link.exitsArmed = AwayFromExits(link);
        return false;
    }
    // Only where the walk ends: one that passes over an exit on its way
    // elsewhere is still reported on before it could stand there.
    if (!WalkEnded(link)) return false;
    const auto [x, y] = GuessedPlace(link);
    for (const ExitRow& exit : map->exits) {
        if (std::hypot(double(exit.x - x), double(exit.y - y)) > reach) continue;
        const MapRow* to = data_.Map(exit.toMap);
        if (!to) {
            Log("role " + std::to_string(link.roleId) + " walks onto the exit to map " + std::to_string(exit.toMap) +
                ", which the map table does not hold: it stays");
            continue;
        }
        Log("role " + std::to_string(link.roleId) + " goes through the exit of map " + std::to_string(MapOf(link)) +
            " to map " + std::to_string(exit.toMap));
        Arrive(link, exit.toMap, to->arrivalX, to->arrivalY);
        return true;
    }
    return false;
}

bool World::WalkEnded(const Link& link) const {
    const int64_t since = NowMs() - link.routeAtMs + walkClockOffsetMs_;
    return since >= route::MsToEnd(link.route, link.routeWalked, kWalkUnitsPerSecond) + kExitStandMs;
}

bool World::AwayFromExits(const Link& link) const {
    const MapRow* map = data_.Map(MapOf(link));
    if (!map) return true;
    const double reach = double(kExitReachCells) * kCellUnits;
    for (const ExitRow& exit : map->exits)
        if (DistanceFromRoute(link, exit.x, exit.y) <= reach) return false;
    return true;
}

void World::LeaveGoalMap(Link& link, const Bytes&) {
    const MapRow* map = data_.Map(MapOf(link));
    const int32_t toMap = map && !map->exits.empty() ? map->exits.front().toMap : 0;
    const MapRow* to = toMap != 0 ? data_.Map(toMap) : nullptr;
    if (!to) {
        Log("role " + std::to_string(link.roleId) + " asks to leave map " + std::to_string(MapOf(link)) +
            ", which has no exit to a map the table holds: it stays");
        Send(link, MakeFrame(net::Msg0233::kMessageId, kCodeBadRequest, {}));
        return;
    }
    Log("role " + std::to_string(link.roleId) + " leaves map " + std::to_string(MapOf(link)) + " for map " +
        std::to_string(toMap));
    Arrive(link, toMap, to->arrivalX, to->arrivalY);
}

void World::TickExits() {
    for (const auto& l : links_) ThroughExit(*l);
}

void World::Arrive(Link& link, int32_t mapId, int32_t x, int32_t y) {
    net::Msg0233 arrival;
    arrival.mapId = mapId;
    arrival.x = x;
    arrival.y = y;
    arrival.flag = kArrivalFlag;
    arrival.value = kArrivalValue;
    Send(link, FrameOf(arrival));
    MoveAcross(link, mapId, x, y);
}

void World::MoveAcross(Link& link, int32_t mapId, int32_t x, int32_t y) {
    const int32_t from = MapOf(link);
    const bool wasHere = link.inMap;
    const bool wasOnAMap = OnAMap(link);
    // Off to another map: the others on the one it leaves see it go.
    if (from != mapId) LeaveMap(link);
    link.mapId = mapId;
    // The role is kept on the map it came to: a sign-in brings it back there.
    if (from != mapId && link.roleId != 0) store_.SetMapOf(link.roleId, mapId);
    PlaceAt(link, x, y);
    // Within the map the client stays on it (no new entry): no new word.
    if (from != mapId) ArrivedOn(link, mapId, true);
    // An arrival beside an exit does not carry it straight back.
    link.exitsArmed = AwayFromExits(link);
    const bool onDevMap = mapId == scene::names::kDevMapId;
    if (from == mapId || (!wasOnAMap && !onDevMap)) return;
    auto role = RoleOf(link);
    if (!onDevMap) {
        link.inMap = false;
        if (wasHere) Log("role " + std::to_string(link.roleId) + " left the map for map " + std::to_string(mapId));
    }
    if (!role) return;
    link.inMap = onDevMap;
    // The roles on the map in view of it and it in theirs; back on the
    // development map, its field too.
    MeetOthers(link, *role);
    if (onDevMap) SendField(link);
    SendNearbyOn(mapId);
    if (onDevMap)
        Log("role " + std::to_string(role->id) + " came back to the map at (" + std::to_string(x) + "," +
            std::to_string(y) + ")");
}

void World::ScriptReplied(Link& link, int32_t replyId, int32_t code, const Bytes& payload) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (code != 0 || link.chat || link.roleId == 0) return;
    if (replyId == net::Msg0233::kMessageId) {
        auto arrival = Read<net::Msg0233>(payload);
        if (!arrival) return;
        // The map it arrives on is kept with the role, whole or not at all.
        std::string why;
        if (!Atomically(
                replyId, &link, [&] { MoveAcross(link, arrival->mapId, arrival->x, arrival->y); }, &why))
            Log("role " + std::to_string(link.roleId) + "'s arrival on map " + std::to_string(arrival->mapId) +
                " not kept: " + why);
    } else if (replyId == net::Msg0056::kMessageId) {
        if (auto place = Read<net::Msg0056>(payload)) PlaceAt(link, place->mapX, place->mapY);
    }
}

void World::ArrivedOn(Link& link, int32_t mapId, bool entered) {
    link.goalMapWordAtMs = mapId == features::names::kHubGoalMapId ? RealNowMs() + kGoalMapWordDelayMs : 0;
    if (mapId != features::names::kHubGoalMapId || link.roleId == 0) return;
    // An entry begins the stay; a sign-in on the map goes on with the one
    // kept (a stay of a world made before the stays were kept begins now).
    if (entered || !store_.StayEndOf(link.roleId, mapId))
        store_.SetStayEnd(link.roleId, mapId, UnixMs() + int64_t(kGoalMapCountdownSeconds) * 1000);
}

int32_t World::StaySecondsLeft(int64_t roleId, int32_t mapId) {
    const std::optional<int64_t> ends = store_.StayEndOf(roleId, mapId);
    if (!ends) return kGoalMapCountdownSeconds;
    const int64_t left = *ends - UnixMs();
    return left <= 0 ? 0 : int32_t(std::min<int64_t>((left + 999) / 1000, kGoalMapCountdownSeconds));
}

void World::TickArrivals() {
    const int64_t now = RealNowMs();
    for (const auto& l : links_) {
        Link& link = *l;
        if (link.goalMapWordAtMs == 0 || now < link.goalMapWordAtMs) continue;
        link.goalMapWordAtMs = 0;
        if (link.chat || link.roleId == 0 || MapOf(link) != features::names::kHubGoalMapId) continue;
        net::Msg0563 mode;
        mode.mode = kOwnPathOff;
        Send(link, FrameOf(mode));
        net::Msg0856 goals;
        auto rows = [](const auto& pairs, auto& into) {
            for (const auto& [first, second] : pairs) {
                auto row = std::make_unique<net::Msg1029>();
                row->first = first;
                row->second = second;
                into.push_back(std::move(row));
            }
        };
        rows(kGoalMapGoals, goals.goals);
        rows(kGoalMapCounts, goals.counts);
        goals.countdown = StaySecondsLeft(link.roleId, MapOf(link));
        Send(link, FrameOf(goals));
        Log("role " + std::to_string(link.roleId) + " is told the goals of map " + std::to_string(MapOf(link)));
    }
}

World::Place World::SignInPlace(int64_t roleId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const int32_t kept = store_.MapOf(roleId);
    const MapRow* map = kept != 0 && kept != scene::names::kDevMapId ? data_.Map(kept) : nullptr;
    // On the development map (or a map the tables no longer hold): its entry.
    if (!map) return {scene::names::kDevMapId, scene::mainnames::kDevEntryX, scene::mainnames::kDevEntryY};
    return {kept, map->arrivalX, map->arrivalY};
}

}  // namespace devserver
