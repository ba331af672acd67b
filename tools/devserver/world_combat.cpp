// The world's fight: the map's monsters, shared by every player, a cast
// that takes their health down, the kill (its experience and its drop), the
// dead leaving the map and standing again, and drops picked up.
// The rules (world_data.h): a cast's damage is the caster's attack; a
// monster's health, experience, respawn and drop are its row's.
#include <algorithm>

#include "net/messages/Msg0007.h"
#include "net/messages/Msg0054.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0246.h"
#include "net/messages/Msg0247.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg0351.h"
#include "net/messages/Msg0541.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

constexpr int32_t kCast = 54;
constexpr int32_t kPickUp = 246;
// How long a dead monster lies before it leaves the map.
constexpr int64_t kCorpseMs = 1500;
// The hit kind of a health record that brings an actor back to life.
constexpr int32_t kRevival = 7;

}  // namespace

void World::CombatRoutes(Routes& routes) {
    // A cast: the modules add their shows after the world's hit.
    Add(routes, kCast, {&World::Cast, false, false, Turn::kBeforeScripts});
    Add(routes, kPickUp, {&World::PickUp});
}

void World::SetUpField() {
    for (const SpawnRow& s : data_.spawns) {
        Monster m;
        m.spawn = s;
        m.maxHealth = m.health = data_.monsters[s.monster].health;
        field_.monsters[s.entityId] = m;
    }
    for (const DropRow& d : data_.drops) {
        field_.drops[d.entityId] = {d.entityId, d.itemId, d.amount, d.x, d.y, 0};
        field_.nextDropId = std::max(field_.nextDropId, d.entityId + 1);
    }
}

void World::SendField(Link& link) {
    for (const auto& [id, m] : field_.monsters)
        if (m.respawnAtMs == 0 || (m.dead && m.goneAtMs != 0)) SendMonster(link, m);
    for (const auto& [id, d] : field_.drops) SendDrop(link, d);
}

void World::SendMonster(Link& link, const Monster& m) {
    net::Msg0142 appear;
    appear.entityId = m.spawn.entityId;
    appear.typeId = m.spawn.monster;
    appear.speed = 150;
    // Field 10: its health maximum.
    appear.playerValue11 = m.maxHealth;
    appear.mapX = m.spawn.x;
    appear.mapY = m.spawn.y;
    Send(link, FrameOf(appear));
    // Its health: an attribute change without a source. The client builds
    // a newcomer without health, and one whose model is in already lies down
    // as dead; the health record of a revival stands it up.
    net::Msg0058 health;
    health.entityId = m.spawn.entityId;
    health.change->changeKind = 1;
    health.change->newValue = m.health;
    health.change->hitKind = kRevival;
    Send(link, FrameOf(health));
}

void World::SendDrop(Link& link, const Drop& d) {
    net::Msg0250 m;
    m.entityId = d.id;
    m.dropKind = 1;
    m.keySource = 1;
    m.itemKey = d.itemId;
    m.x = d.x;
    m.y = d.y;
    m.amount = d.amount;
    if (d.owner != 0) m.ownerIds.push_back(d.owner);
    Send(link, FrameOf(m));
}

void World::Cast(Link& link, const Bytes& payload) {
    auto cast = Read<net::Msg0054>(payload);
    auto role = RoleOf(link);
    if (!cast || !role) return;
    std::vector<int64_t> targets;
    for (const auto& t : cast->targets)
        if (t) targets.push_back(t->entityId);
    if (targets.empty() && cast->selectedTargetId != 0) targets.push_back(cast->selectedTargetId);
    const int32_t damage = Attack(*role);
    for (int64_t target : targets) {
        auto it = field_.monsters.find(target);
        if (it == field_.monsters.end() || it->second.dead) continue;
        Monster& m = it->second;
        m.health = std::max(0, m.health - damage);
        net::Msg0058 hit;
        hit.entityId = target;
        hit.change->changeKind = 1;
        hit.change->value = -damage;
        hit.change->sourceId = role->id;
        hit.change->skillId = cast->skillId;
        hit.change->newValue = m.health;
        ToMap(FrameOf(hit));
        Log("role " + std::to_string(role->id) + " hits " + std::to_string(target) + " for " + std::to_string(damage) +
            ": health " + std::to_string(m.health));
        if (m.health > 0) continue;
        // The kill: its slow motion for the killer, the end of the monster's
        // action (it lies down), a while later it leaves the map.
        const MonsterRow& row = data_.monsters[m.spawn.monster];
        m.dead = true;
        m.goneAtMs = NowMs() + kCorpseMs;
        m.respawnAtMs = NowMs() + int64_t(row.respawnSeconds) * 1000;
        net::Msg0541 slow;
        slow.entityId = role->id;
        slow.targetId = target;
        Send(link, FrameOf(slow));
        net::Msg0351 end;
        end.entityId = target;
        ToMap(FrameOf(end));
        Log("monster " + std::to_string(target) + " (" + row.name + ") killed by role " + std::to_string(role->id));
        if (row.dropItem != 0) {
            Drop d{field_.nextDropId++, row.dropItem, row.dropAmount, m.spawn.x, m.spawn.y, role->id};
            field_.drops[d.id] = d;
            for (const auto& l : links_)
                if (l->inMap) SendDrop(*l, d);
        }
        GainExperience(link, *role, int64_t(row.level) * row.experience);
        CountForQuests(link, role->id, m.spawn.monster);
    }
}

void World::TickField() {
    const int64_t now = NowMs();
    for (auto& [id, m] : field_.monsters) {
        if (m.goneAtMs != 0 && now >= m.goneAtMs) {
            m.goneAtMs = 0;
            net::Msg0007 gone;
            gone.entityId = id;
            ToMap(FrameOf(gone));
        }
        if (m.respawnAtMs != 0 && now >= m.respawnAtMs && m.goneAtMs == 0) {
            m.respawnAtMs = 0;
            m.dead = false;
            m.health = m.maxHealth;
            for (const auto& l : links_)
                if (l->inMap) SendMonster(*l, m);
            Log("monster " + std::to_string(id) + " stands again");
        }
    }
}

void World::PickUp(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0246>(payload);
    if (!request) return;
    auto it = field_.drops.find(request->entityId);
    if (it == field_.drops.end() || (it->second.owner != 0 && it->second.owner != link.roleId)) return;
    const Drop d = it->second;
    if (!GiveItem(link, link.roleId, d.itemId, d.amount)) return;
    field_.drops.erase(it);
    net::Msg0247 taken;
    taken.entityId = d.id;
    Send(link, FrameOf(taken));
    net::Msg0007 gone;
    gone.entityId = d.id;
    for (const auto& l : links_)
        if (l->inMap && l.get() != &link) Send(*l, FrameOf(gone));
    Log("role " + std::to_string(link.roleId) + " picked up " + std::to_string(d.amount) + " x item " +
        std::to_string(d.itemId));
    CountForQuests(link, link.roleId, 0);
}

}  // namespace devserver
