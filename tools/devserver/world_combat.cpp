// The world's fight: the map's monsters, shared by every player, a cast
// that takes their health down, the kill (its experience shared by the
// damage dealt, and its drop), the dead leaving the map and standing again,
// the monsters striking back, and drops picked up; the field (the monsters'
// states and the drops) kept in the store.
// The rules (world_data.h): a cast's damage is the caster's attack; a
// monster's health, experience, respawn, drop and strike are its row's.
#include <algorithm>
#include <tuple>

#include "features/names/FeatureNames.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0054.h"
#include "net/messages/Msg0057.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0246.h"
#include "net/messages/Msg0247.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg0351.h"
#include "net/messages/Msg0541.h"
#include "net/messages/Msg0621.h"
#include "net/messages/Msg1021.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

constexpr int32_t kCast = 54;
constexpr int32_t kPickUp = 246;
// How long a dead monster lies before it leaves the map.
constexpr int64_t kCorpseMs = 1500;

}  // namespace

void World::CombatRoutes(Routes& routes) {
    // A cast: the modules add their shows after the world's hit.
    Add(routes, kCast, {&World::Cast, false, false, Turn::kBeforeScripts});
    Add(routes, kPickUp, {&World::PickUp});
}

namespace {

// A time of the steady clock as the wall clock's (the store keeps those).
int64_t UnixOf(int64_t steadyMs) { return steadyMs == 0 ? 0 : UnixMs() + (steadyMs - NowMs()); }
// A wall-clock time kept in the store as the steady clock's, never before now.
int64_t SteadyOf(int64_t unixMs) { return NowMs() + std::max<int64_t>(0, unixMs - UnixMs()); }

int64_t DistanceSquared(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    const int64_t dx = int64_t(ax) - bx, dy = int64_t(ay) - by;
    return dx * dx + dy * dy;
}

}  // namespace

bool World::SetUpField(std::string* error) {
    for (const SpawnRow& s : data_.spawns) {
        Monster m;
        m.spawn = s;
        m.maxHealth = m.health = data_.monsters[s.monster].health;
        field_.monsters[s.entityId] = m;
    }
    for (const SpawnRow& s : data_.objects) field_.objects[s.entityId].spawn = s;
    for (const DropRow& d : data_.drops) field_.nextDropId = std::max(field_.nextDropId, d.entityId + 1);
    if (!store_.FieldLaid()) {
        // A new world: the field as the data lays it out, kept from now on.
        std::vector<FieldEntity> entities;
        for (const auto& [id, m] : field_.monsters) entities.push_back({id, m.health, 0});
        for (const auto& [id, o] : field_.objects) entities.push_back({id, 1, 0});
        std::vector<FieldDrop> drops;
        for (const DropRow& d : data_.drops) {
            field_.drops[d.entityId] = {d.entityId, d.itemId, d.amount, d.x, d.y, 0};
            drops.push_back({d.entityId, d.itemId, d.amount, d.x, d.y, 0});
        }
        std::string why;
        if (store_.LayField(entities, drops, &why)) return true;
        if (error) *error = "the map's field was not kept: " + why;
        return false;
    }
    // The field as it was: who stands, who lies dead until when, what lies
    // on the ground (a drop picked up is gone for good).
    for (const FieldEntity& e : store_.FieldEntities()) {
        if (auto it = field_.monsters.find(e.id); it != field_.monsters.end()) {
            Monster& m = it->second;
            if (e.standsAtMs != 0) {
                m.dead = true;
                m.health = 0;
                m.respawnAtMs = SteadyOf(e.standsAtMs);
            } else {
                m.health = std::clamp(e.health, 1, m.maxHealth);
            }
        } else if (auto at = field_.objects.find(e.id); at != field_.objects.end() && e.standsAtMs != 0) {
            at->second.present = false;
            at->second.standsAtMs = SteadyOf(e.standsAtMs);
        }
    }
    for (const FieldDrop& d : store_.FieldDrops()) {
        field_.drops[d.id] = {d.id, d.itemId, d.amount, d.x, d.y, d.owner};
        field_.nextDropId = std::max(field_.nextDropId, d.id + 1);
    }
    return true;
}

void World::KeepMonster(const Monster& m) {
    store_.PutFieldEntity({m.spawn.entityId, m.dead ? 0 : m.health, m.dead ? UnixOf(m.respawnAtMs) : 0});
}

void World::KeepObject(const Object& o) {
    store_.PutFieldEntity({o.spawn.entityId, o.present ? 1 : 0, o.present ? 0 : UnixOf(o.standsAtMs)});
}

void World::SendField(Link& link) {
    for (const auto& [id, m] : field_.monsters)
        if (m.respawnAtMs == 0 || (m.dead && m.goneAtMs != 0)) SendMonster(link, m);
    for (const auto& [id, o] : field_.objects)
        if (o.present) SendObject(link, o);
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
    // Only its owner may take a role's drop, so the other roles do not see it.
    if (d.owner != 0 && d.owner != link.roleId) m.hiddenFor.push_back(link.roleId);
    Send(link, FrameOf(m));
}

std::string World::CastRefusal(const Link& link, const net::Msg0054& cast, std::vector<int64_t>& targets) const {
    const SkillRow* skill = data_.Skill(cast.skillId);
    if (!skill) return "skill " + std::to_string(cast.skillId) + " has no row";
    for (const auto& t : cast.targets)
        if (t) targets.push_back(t->entityId);
    if (targets.empty() && cast.selectedTargetId != 0) targets.push_back(cast.selectedTargetId);
    std::vector<int64_t> sorted = targets;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return "it names a target twice";
    if (!skill->area && targets.size() > 1)
        return "it names " + std::to_string(targets.size()) + " targets of a skill that strikes one";
    const int64_t reach = int64_t(skill->rangeCells + skill->radiusCells + kReachSlackCells) * kCellUnits;
    for (int64_t target : targets) {
        auto it = field_.monsters.find(target);
        if (it == field_.monsters.end()) continue;
        const SpawnRow& at = it->second.spawn;
        if (DistanceFromRoute(link, at.x, at.y) > double(reach))
            return "target " + std::to_string(target) + " is out of the skill's reach";
    }
    if (auto last = link.castAtMs.find(cast.skillId); last != link.castAtMs.end()) {
        const int64_t wait = int64_t(skill->CooldownOf(cast.comboStep)) * kCastRateTolerancePercent / 100;
        if (NowMs() - last->second < wait) return "it comes before the skill's cooldown ran";
    }
    return {};
}

void World::Cast(Link& link, const Bytes& payload) {
    auto cast = Read<net::Msg0054>(payload);
    auto role = RoleOf(link);
    // Only on the map: the field is the development map's.
    if (!cast || !role || !link.inMap) return;
    if (role->health <= 0) return;  // the dead strike no one
    std::vector<int64_t> targets;
    if (const std::string why = CastRefusal(link, *cast, targets); !why.empty()) {
        Log("role " + std::to_string(role->id) + "'s cast of skill " + std::to_string(cast->skillId) +
            " refused: " + why);
        // The refusal is the skill request's body-less frame with a failure:
        // the caster steps its combo back.
        Send(link, MakeFrame(net::Msg0054::kMessageId, kCodeBadRequest, {}));
        return;
    }
    link.castAtMs[cast->skillId] = NowMs();
    const int32_t damage = Attack(*role);
    for (int64_t target : targets) {
        auto it = field_.monsters.find(target);
        if (it == field_.monsters.end() || it->second.dead) continue;
        Monster& m = it->second;
        const int32_t dealt = std::min(damage, m.health);
        m.health -= dealt;
        // It remembers who hit it (the last last) and by how much.
        m.damageBy[role->id] += dealt;
        m.foes.erase(std::remove(m.foes.begin(), m.foes.end(), role->id), m.foes.end());
        m.foes.push_back(role->id);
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
        if (m.health > 0) {
            KeepMonster(m);
            continue;
        }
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
        KeepMonster(m);
        if (row.dropItem != 0) {
            Drop d{field_.nextDropId++, row.dropItem, row.dropAmount, m.spawn.x, m.spawn.y, role->id};
            field_.drops[d.id] = d;
            store_.PutFieldDrop({d.id, d.itemId, d.amount, d.x, d.y, d.owner});
            for (const auto& l : links_)
                if (l->inMap) SendDrop(*l, d);
        }
        ShareExperience(link, *role, m, int64_t(row.level) * row.experience);
        m.damageBy.clear();
        m.foes.clear();
        m.nextStrikeMs = 0;
        CountForQuests(link, role->id, m.spawn.monster);
    }
}

void World::ShareExperience(Link& killer, WorldRole& killerRole, const Monster& m, int64_t experience) {
    int64_t total = 0;
    for (const auto& [id, dealt] : m.damageBy) total += dealt;
    // Each other role that hit it takes its share of the damage dealt,
    // rounded down; the killer the rest.
    std::vector<std::pair<int64_t, int64_t>> shares;
    int64_t given = 0;
    for (const auto& [id, dealt] : m.damageBy) {
        if (id == killerRole.id || total <= 0) continue;
        const int64_t share = experience * dealt / total;
        if (share <= 0) continue;
        shares.emplace_back(id, share);
        given += share;
    }
    GainExperience(killer, killerRole, experience - given);
    for (const auto& [id, share] : shares) {
        auto role = store_.RoleById(id);
        if (!role) continue;
        Log("role " + std::to_string(id) + " takes its share of monster " + std::to_string(m.spawn.entityId) + ": " +
            std::to_string(share) + " of " + std::to_string(experience));
        GainExperience(MapLinkOf(id), *role, share);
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
            KeepMonster(m);
            for (const auto& l : links_)
                if (l->inMap) SendMonster(*l, m);
            Log("monster " + std::to_string(id) + " stands again");
        }
    }
}

void World::PickUp(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0246>(payload);
    if (!request || !link.inMap) return;
    // A pick-up not made is answered with its failure, so the picker lets
    // the drop go again instead of waiting on it.
    auto refuse = [&](int32_t code, const std::string& why) {
        net::Msg0247 refused;
        refused.entityId = request->entityId;
        Send(link, FrameOf(refused, code));
        Log("role " + std::to_string(link.roleId) + "'s pick-up of drop " + std::to_string(request->entityId) +
            " refused: " + why);
    };
    auto it = field_.drops.find(request->entityId);
    if (it == field_.drops.end() || (it->second.owner != 0 && it->second.owner != link.roleId))
        return refuse(kCodeBadRequest, "no such drop of its own");
    const Drop d = it->second;
    const int64_t reach = int64_t(kPickUpReachCells) * kCellUnits;
    if (const double off = DistanceFromRoute(link, d.x, d.y); off > double(reach)) {
        const auto [x, y] = GuessedPlace(link);
        return refuse(kCodeBadRequest, "it lies out of reach, " + std::to_string(int64_t(off)) +
                                           " from where the role can be (walked to (" + std::to_string(x) + "," +
                                           std::to_string(y) + "))");
    }
    if (!GiveItem(link, link.roleId, d.itemId, d.amount))
        return refuse(features::names::kCodeBagFull, "the bag is full");
    field_.drops.erase(it);
    store_.RemoveFieldDrop(d.id);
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

// ---------------------------------------------------------------- strikes

void World::TickStrikes() {
    const int64_t now = NowMs();
    for (auto& entry : field_.monsters) {
        Monster& m = entry.second;
        const MonsterRow& row = data_.monsters[m.spawn.monster];
        if (m.dead || row.attack <= 0) continue;
        const int64_t reach = int64_t(row.reach) * row.reach;
        // A role stands where the world guesses it on its last route.
        auto distance = [&](const Link& l) {
            const auto [x, y] = GuessedPlace(l);
            return DistanceSquared(x, y, m.spawn.x, m.spawn.y);
        };
        auto inReach = [&](const Link& l) {
            auto role = store_.RoleById(l.roleId);
            return role && role->health > 0 && distance(l) <= reach;
        };
        // The role that hit it last, else another that hit it, else (when it
        // is aggressive) the nearest in reach.
        Link* target = nullptr;
        for (auto foe = m.foes.rbegin(); foe != m.foes.rend() && !target; ++foe)
            if (Link* l = MapLinkOf(*foe); l && inReach(*l)) target = l;
        if (!target && row.aggressive) {
            int64_t nearest = 0;
            for (const auto& l : links_) {
                if (!l->inMap || l->chat || l->roleId == 0 || !inReach(*l)) continue;
                const int64_t d = distance(*l);
                if (!target || d < nearest) target = l.get(), nearest = d;
            }
        }
        // It strikes a role once its rate has run since it came in reach.
        if (!target) {
            m.nextStrikeMs = 0;
            continue;
        }
        if (m.nextStrikeMs == 0) m.nextStrikeMs = now + row.rateMs;
        if (now < m.nextStrikeMs) continue;
        m.nextStrikeMs = now + row.rateMs;
        Strike(m, *target);
    }
}

void World::Strike(Monster& m, Link& target) {
    auto role = RoleOf(target);
    if (!role || role->health <= 0) return;
    const MonsterRow& row = data_.monsters[m.spawn.monster];
    const int32_t damage = std::max(1, row.attack - Defence(*role) * data_.rules.defencePercent / 100);
    role->health = std::max(0, role->health - damage);
    store_.SaveRole(*role);
    // Its cast at the role, then the role's health falling, seen by the map.
    net::Msg0057 cast;
    cast.casterId = m.spawn.entityId;
    cast.skillId = row.skill;
    std::tie(cast.x, cast.y) = GuessedPlace(target);
    auto t = std::make_unique<net::Msg1021>();
    t->entityId = role->id;
    cast.targets.push_back(std::move(t));
    ToMap(FrameOf(cast));
    if (role->health == 0) {
        // Who struck it down, before the blow: the revive popup names it.
        net::Msg0621 killer;
        killer.killerId = m.spawn.entityId;
        killer.name = row.name;
        Send(target, FrameOf(killer));
    }
    net::Msg0058 hit;
    hit.entityId = role->id;
    hit.change->changeKind = 1;
    hit.change->value = -damage;
    hit.change->sourceId = m.spawn.entityId;
    hit.change->skillId = row.skill;
    hit.change->newValue = role->health;
    ToMap(FrameOf(hit));
    Log("monster " + std::to_string(m.spawn.entityId) + " (" + row.name + ") strikes role " + std::to_string(role->id) +
        " for " + std::to_string(damage) + ": health " + std::to_string(role->health));
    if (role->health == 0) RoleDies(target, *role, m);
}

}  // namespace devserver
