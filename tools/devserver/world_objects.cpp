// The map's objects: a herb gathered (the client runs its bar, then 311
// names the herb) and a chest opened (863 starts the opening, the server's
// bar over it; 863 again once the opening's time has run opens it, as the
// client asks again when its bar ends). Each gives its row's item, leaves
// the map and stands again later; whether it stands, and until when it is
// gone, is kept in the store.
// The rules (world_data.h): a map object is map.json "objects"; its row in
// monster.json gives "gives", "openMs" and "respawn".
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0311.h"
#include "net/messages/Msg0412.h"
#include "net/messages/Msg0863.h"
#include "net/messages/Msg0864.h"
#include "net/messages/Msg1080.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

constexpr int32_t kGather = 311;
constexpr int32_t kOpen = 863;
// The opening's bar over the chest (Msg0864 mode 1).
constexpr int32_t kOpeningBar = 1;

// Whether the role stands within reach of the object (world_data.h).
bool InReach(const World::Link& link, double off, int64_t objectId,
             const std::function<void(const std::string&)>& log) {
    const int64_t reach = int64_t(kInteractReachCells + kReachSlackCells) * kCellUnits;
    if (off <= double(reach)) return true;
    log("role " + std::to_string(link.roleId) + " reaches for object " + std::to_string(objectId) +
        " out of reach: refused");
    return false;
}

}  // namespace

void World::ObjectRoutes(Routes& routes) {
    Add(routes, kGather, {&World::Gather});
    Add(routes, kOpen, {&World::OpenChest});
}

void World::SendObject(Link& link, const Object& o) {
    net::Msg0142 appear;
    appear.entityId = o.spawn.entityId;
    appear.typeId = o.spawn.monster;
    appear.mapX = o.spawn.x;
    appear.mapY = o.spawn.y;
    Send(link, FrameOf(appear));
}

void World::Gather(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0311>(payload);
    // The objects stand on the development map.
    if (!request || !link.inMap) return;
    auto it = field_.objects.find(request->entityId);
    // Only a herb is gathered; a chest is opened.
    if (it == field_.objects.end() || !it->second.present || data_.monsters[it->second.spawn.monster].openMs > 0)
        return;
    if (!InReach(link, DistanceFromRoute(link, it->second.spawn.x, it->second.spawn.y), it->first,
                 [&](const std::string& line) { Log(line); })) {
        // The gatherer's failure, the request's body-less frame: the client
        // lets the herb go instead of waiting on it.
        Send(link, MakeFrame(kGather, kCodeBadRequest, {}));
        return;
    }
    TakeObject(link, it->second);
}

void World::OpenChest(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0863>(payload);
    if (!request || !link.inMap) return;
    auto it = field_.objects.find(request->entityId);
    if (it == field_.objects.end() || !it->second.present) return;
    Object& o = it->second;
    const MonsterRow& row = data_.monsters[o.spawn.monster];
    if (row.openMs <= 0) return;
    if (!InReach(link, DistanceFromRoute(link, o.spawn.x, o.spawn.y), it->first,
                 [&](const std::string& line) { Log(line); })) {
        // The opener's failure, the bar's body-less frame with the code:
        // no bar starts, the client does not wait on one.
        Send(link, MakeFrame(net::Msg0864::kMessageId, kCodeBadRequest, {}));
        return;
    }
    const int64_t now = NowMs();
    auto started = o.openings.find(link.roleId);
    if (started != o.openings.end() && now - started->second >= row.openMs) {
        TakeObject(link, o);
        return;
    }
    // The opening starts (or, asked again too early, its bar runs again).
    if (started == o.openings.end()) o.openings[link.roleId] = now;
    net::Msg0864 bar;
    bar.mode = kOpeningBar;
    bar.entityId = o.spawn.entityId;
    Send(link, FrameOf(bar));
    Log("role " + std::to_string(link.roleId) + " opens object " + std::to_string(o.spawn.entityId));
}

void World::TakeObject(Link& link, Object& o) {
    const MonsterRow& row = data_.monsters[o.spawn.monster];
    // A full bag leaves the object where it stands.
    if (!GiveItem(link, link.roleId, row.givesItem, row.givesAmount)) {
        Log("role " + std::to_string(link.roleId) + ": the bag is full for object " + std::to_string(o.spawn.entityId));
        return;
    }
    o.present = false;
    o.openings.clear();
    o.standsAtMs = NowMs() + int64_t(row.respawnSeconds) * 1000;
    KeepObject(o);
    net::Msg0007 gone;
    gone.entityId = o.spawn.entityId;
    ToMap(FrameOf(gone));
    SendGainNotice(link, {{row.givesItem, row.givesAmount}});
    Log("role " + std::to_string(link.roleId) + " takes object " + std::to_string(o.spawn.entityId) + " (" + row.name +
        "): " + std::to_string(row.givesAmount) + " x item " + std::to_string(row.givesItem));
    CountForQuests(link, link.roleId, 0);
}

void World::SendGainNotice(Link& link, const std::vector<std::pair<int32_t, int32_t>>& items) {
    // The gain notice's entry of an item is Msg1080 kind 0.
    constexpr int32_t kItemGain = 0;
    net::Msg0412 gain;
    for (const auto& [itemId, amount] : items) {
        auto entry = std::make_unique<net::Msg1080>();
        entry->kind = kItemGain;
        entry->value = itemId;
        entry->amount = amount;
        gain.noticeEntries.push_back(std::move(entry));
    }
    if (!gain.noticeEntries.empty()) Send(link, FrameOf(gain));
}

void World::TickObjects() {
    const int64_t now = NowMs();
    for (auto& [id, o] : field_.objects) {
        if (o.present || now < o.standsAtMs) continue;
        o.present = true;
        o.standsAtMs = 0;
        KeepObject(o);
        for (const auto& l : links_)
            if (l->inMap && !l->chat) SendObject(*l, o);
        Log("object " + std::to_string(id) + " stands again");
    }
}

}  // namespace devserver
