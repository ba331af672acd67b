// The world's map: entering it (what a role gets on the main scene's first
// request), walks, the other characters in view and the players around,
// each on its own map: the development map's and another one's roles see
// only those on theirs.
#include <algorithm>
#include <cmath>
#include <optional>

#include "features/module103/Module103DevEntities.h"
#include "features/module103/Module103Names.h"
#include "features/requesthub/RequestHubNames.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0008.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0056.h"
#include "net/messages/Msg0708.h"
#include "net/messages/Msg0792.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1118.h"
#include "net/messages/Msg1128.h"
#include "scene/SceneNames.h"
#include "scene/main/MainSceneNames.h"
#include "world.h"
#include "world_kit.h"
#include "world_route.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace dev = features::module103_dev;

constexpr int32_t kWalk = 8;
// The colour grade of the players' entries in the list of those around (the
// first colour of the item colours).
constexpr int32_t kNearbyColourGrade = 98;

// Whether the link is a role's game link in the map.
bool InMap(const World::Link& l) { return l.inMap && !l.chat && l.roleId != 0; }

}  // namespace

void World::MapRoutes(Routes& routes) {
    // The main scene's entry: the modules push their states, the world its
    // own character's, last.
    Add(routes, dev::kSceneReadyCommand, {&World::EnterMap, false, false, Turn::kAfterScripts});
    Add(routes, kWalk, {&World::Walk});
    // The hub's leave on its goal map is the world's (out through the map's
    // exit); elsewhere the hub's scripts answer it.
    Route leave{&World::LeaveGoalMap, false, false, Turn::kInPlaceOfScripts};
    leave.takesFrom = [](const Link& l) { return MapOf(l) == features::names::kHubGoalMapId; };
    Add(routes, features::names::kHubLeaveCommand, leave);
}

void World::EnterMap(Link& link, const Bytes&) {
    auto role = RoleOf(link);
    if (!role) return;
    // Where its sign-in put it: the map it was last on, else the
    // development map's entry.
    const Place place = SignInPlace(role->id);
    link.inMap = place.mapId == scene::names::kDevMapId;
    link.mapId = link.inMap ? 0 : place.mapId;
    PlaceAt(link, place.x, place.y);
    link.exitsArmed = AwayFromExits(link);
    ArrivedOn(link, place.mapId, false);
    SendBalances(link, *role);
    // The role's containers in place of the scripts' fixed lists of them
    // (RepliesInPlaceOfScript).
    for (int32_t container : {kBag, kWorn, kExtraBag, kDrawStore, kMount}) SendList(link, role->id, container);
    SendStats(link, *role);
    SendKillerOfDead(link, *role);
    SendPools(link, *role);
    // The other characters on its map come into this one's view, and this
    // one into theirs; the development map's field only there.
    MeetOthers(link, *role);
    if (link.inMap) SendField(link);
    SendNearbyOn(place.mapId);
    SendPairList(link, *role);
    SendSocialOnEntry(link);
    Log("role " + std::to_string(role->id) +
        (link.inMap ? std::string(" entered the map") : " entered map " + std::to_string(place.mapId)));
}

void World::LeaveMap(Link& link) {
    if (!OnAMap(link)) return;
    net::Msg0007 gone;
    gone.entityId = link.roleId;
    const Bytes frame = FrameOf(gone);
    for (const auto& l : links_)
        if (l.get() != &link && Together(*l, link)) Send(*l, frame);
    SendNearbyOn(MapOf(link), &link);
}

bool World::OnAMap(const Link& l) { return !l.chat && l.roleId != 0 && (l.inMap || l.mapId != 0); }

bool World::Together(const Link& a, const Link& b) {
    return OnAMap(a) && OnAMap(b) && a.roleId != b.roleId && MapOf(a) == MapOf(b);
}

void World::MeetOthers(Link& link, const WorldRole& role) {
    for (const auto& l : links_) {
        if (l.get() == &link || !Together(*l, link)) continue;
        if (auto other = store_.RoleById(l->roleId)) SendPlayer(link, *l, *other);
        SendPlayer(*l, link, role);
    }
}

World::Link* World::MapLinkOf(int64_t roleId) {
    for (const auto& l : links_)
        if (InMap(*l) && l->roleId == roleId) return l.get();
    return nullptr;
}

void World::SendNearbyOn(int32_t mapId, const Link* leaving) {
    for (const auto& to : links_) {
        if (to.get() == leaving || !OnAMap(*to) || MapOf(*to) != mapId) continue;
        net::Msg0792 list;
        auto add = [&](int64_t id, const std::string& name, int32_t level, int32_t x, int32_t y) {
            auto e = std::make_unique<net::Msg1128>();
            e->entityId = id;
            e->name = name;
            e->value = level;
            e->point->x = x;
            e->point->y = y;
            e->secondValue = kNearbyColourGrade;
            list.entries.push_back(std::move(e));
        };
        // The development players stand on the development map only.
        if (mapId == scene::names::kDevMapId)
            for (const auto& e : dev::kDevEntities) add(e.id, e.name, dev::kDevLevel, e.x, e.y);
        for (const auto& l : links_) {
            if (l.get() == leaving || !Together(*l, *to)) continue;
            if (auto role = store_.RoleById(l->roleId)) add(role->id, role->name, role->level, l->mapX, l->mapY);
        }
        Send(*to, FrameOf(list));
    }
}

void World::SendPairList(Link& link, const WorldRole& role) {
    // One pair of the two development players, the main screen's travel
    // offer; the second pair holds the role itself, which is not offered.
    const auto& first = dev::kDevEntities[0];
    const auto& second = dev::kDevEntities[1];
    net::Msg0708 list;
    auto pair = [&](int64_t firstId, const std::string& firstName) {
        auto p = std::make_unique<net::Msg1118>();
        p->firstId = firstId;
        p->firstName = firstName;
        p->secondId = second.id;
        p->secondName = second.name;
        list.pairs.push_back(std::move(p));
    };
    pair(first.id, first.name);
    pair(role.id, role.name);
    Send(link, FrameOf(list));
}

void World::PlaceAt(Link& link, int32_t x, int32_t y) {
    link.mapX = x;
    link.mapY = y;
    link.route = {{x, y}};
    link.routeWalked = 0;
    link.routeAtMs = NowMs();
}

namespace {

// The part of the link's last route walked by now, the clock shifted by the
// tests' offset.
std::vector<route::Point> Walked(const World::Link& link, int64_t offsetMs) {
    if (link.route.empty()) return {route::Point(link.mapX, link.mapY)};
    return route::WalkedPart(link.route, link.routeWalked, NowMs() - link.routeAtMs + offsetMs, kWalkUnitsPerSecond);
}

std::string PlaceText(double x, double y) {
    return "(" + std::to_string(int64_t(std::lround(x))) + "," + std::to_string(int64_t(std::lround(y))) + ")";
}

}  // namespace

double World::DistanceFromRoute(const Link& link, int32_t x, int32_t y) const {
    return route::DistanceFromWalked(Walked(link, walkClockOffsetMs_), x, y);
}

std::pair<int32_t, int32_t> World::GuessedPlace(const Link& link) const {
    const route::Point at = Walked(link, walkClockOffsetMs_).back();
    return {int32_t(std::lround(at.first)), int32_t(std::lround(at.second))};
}

std::string World::WalkRefusal(const Link& link, const net::Msg0008& walk) const {
    std::optional<std::pair<int32_t, int32_t>> first, last;
    size_t points = 0;
    // A client reports its place and the next cells of its path: each step
    // is a cell or two long, never a leap across the map.
    const double stepLimit = double(kWalkStepCells + kReachSlackCells) * kCellUnits;
    for (const auto& cell : walk.points) {
        if (!cell) continue;
        ++points;
        if (!first) first = std::pair{cell->x, cell->y};
        if (cell->x < 0 || cell->y < 0 || cell->x >= data_.mapWidth || cell->y >= data_.mapHeight)
            return "(" + std::to_string(cell->x) + "," + std::to_string(cell->y) + ") lies outside the map";
        if (last) {
            const double step = std::hypot(double(cell->x - last->first), double(cell->y - last->second));
            if (step > stepLimit)
                return "its step from (" + std::to_string(last->first) + "," + std::to_string(last->second) + ") to (" +
                       std::to_string(cell->x) + "," + std::to_string(cell->y) + ") is " +
                       std::to_string(int64_t(step)) + " long";
        }
        last = std::pair{cell->x, cell->y};
    }
    if (!first) return {};
    // Where the role may be: on the part of its last route it can have
    // walked by now, a late client behind the guess. A path's first point is
    // a step from there (the next cell of the client's path); a walk of one
    // point is a straight walk to it (the client's walk to a target in its
    // skill's reach).
    const double off = DistanceFromRoute(link, first->first, first->second);
    const double allowed = points == 1 ? double(kReachSlackCells) * kCellUnits + double(kStraightWalkUnits) : stepLimit;
    if (off <= allowed) return {};
    const auto [gx, gy] = GuessedPlace(link);
    return "it starts at (" + std::to_string(first->first) + "," + std::to_string(first->second) + "), " +
           std::to_string(int64_t(off)) + " from its place (it can have walked to " + PlaceText(gx, gy) + ")";
}

void World::Walk(Link& link, const Bytes& payload) {
    auto walk = Read<net::Msg0008>(payload);
    if (!walk) return;
    if (!link.inMap) {
        // On another map (reached through an exit or a travel): its bounds.
        if (link.mapId != 0) WalkElsewhere(link, *walk);
        return;
    }
    if (const std::string why = WalkRefusal(link, *walk); !why.empty()) {
        // The role stays; the walker is put back where the world has it: as
        // far as it can have walked, where it now stands.
        Log("role " + std::to_string(link.roleId) + "'s walk refused: " + why);
        const auto [x, y] = GuessedPlace(link);
        PlaceAt(link, x, y);
        net::Msg0056 place;
        place.mapX = x;
        place.mapY = y;
        place.groupId = kMapGroup;
        Send(link, FrameOf(place));
        return;
    }
    // The route takes the cells that are passed on (PassOnWalk).
    std::vector<std::pair<int32_t, int32_t>> points;
    const size_t limit = size_t(features::names::kModule103PathCellLimit);
    for (const auto& cell : walk->points) {
        if (points.size() >= limit) break;
        if (cell) points.emplace_back(cell->x, cell->y);
    }
    if (points.empty()) return;
    // The route runs on from where the role may be by now (a late client
    // behind the guess) through the walk's points.
    auto [route, walked] = route::NextRoute(Walked(link, walkClockOffsetMs_), points, double(kStraightWalkUnits));
    PlaceAt(link, route.back().first, route.back().second);
    link.route = std::move(route);
    link.routeWalked = walked;
    // The walker moves itself; the others see it walk.
    PassOnWalk(link, *walk);
    // Onto an exit: through it.
    ThroughExit(link);
}

void World::PassOnWalk(const Link& link, const net::Msg0008& walk) {
    net::Msg0009 path;
    path.entityId = link.roleId;
    path.direction = walk.direction;
    // A walk is passed on with no more cells than a client walks: a longer
    // one (no client sends it) is cut, so no peer gets more than that.
    const size_t limit = size_t(features::names::kModule103PathCellLimit);
    if (walk.points.size() > limit)
        Log("role " + std::to_string(link.roleId) + " walks " + std::to_string(walk.points.size()) +
            " cells: the first " + std::to_string(limit) + " passed on");
    for (const auto& cell : walk.points) {
        if (path.points.size() >= limit) break;
        if (!cell) continue;
        auto copy = std::make_unique<net::Msg1011>();
        copy->x = cell->x;
        copy->y = cell->y;
        path.points.push_back(std::move(copy));
    }
    if (path.points.empty()) return;
    const Bytes frame = FrameOf(path);
    for (const auto& l : links_)
        if (l.get() != &link && Together(*l, link)) Send(*l, frame);
}

void World::SendPlayer(Link& link, const Link& of, const WorldRole& role) {
    net::Msg0006 m;
    m.entityId = role.id;
    m.name = role.name;
    m.level = role.level;
    // Its body class, the class it was made with.
    m.modelNumber = role.job;
    m.characterVariant = CharacterVariant(role);
    m.mapId = MapOf(of);
    m.mapX = of.mapX;
    m.mapY = of.mapY;
    // The pools' maxima, as the own record has them.
    m.playerValue11 = MaxHealth(role);
    m.playerValue13 = MaxMana(role);
    m.speed = dev::kDevSpeed;
    // Its look: what it wears (the own record's too).
    m.appearanceA2 = m.appearanceB2 = WornItem(role.id, kOutfitPart);
    m.appearanceA11 = m.appearanceB11 = WornItem(role.id, kHeldPart);
    Send(link, FrameOf(m));
    Send(link, AttributeChange(role.id, 1, role.health));
}

}  // namespace devserver
