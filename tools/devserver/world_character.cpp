// The own character: its balances, its stat record and power, its pools,
// experience and the level-up, and the character window's info request.
// The rules (world_data.h): the attack is 40 + 10 x the level + the stat
// values of what it wears; the power the role's own + 10 x the level + the
// same stat values; the level table gives each level's need.
#include <algorithm>

#include "features/module78/Module78Names.h"
#include "net/messages/Msg0041.h"
#include "net/messages/Msg0061.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace fn = features::names;

void World::CharacterRoutes(Routes& routes) {
    // The character window's info request: the module's group, then the
    // role's attributes.
    Add(routes, fn::kModule78InfoCommand, {&World::CharacterInfo, false, false, Turn::kAfterScripts});
}

void World::CharacterInfo(Link& link, const Bytes&) {
    // The module's info reply carries its group; the attributes are the
    // role's own, in its stat record.
    if (auto role = RoleOf(link)) SendStats(link, *role);
}

void World::SendBalances(Link& link, const WorldRole& role) {
    net::Msg0041 m;
    m.value1 = static_cast<int32_t>(role.wallet[0]);
    m.value2 = static_cast<int32_t>(role.wallet[1]);
    m.value3 = static_cast<int32_t>(role.wallet[2]);
    m.value4 = static_cast<int32_t>(role.wallet[3]);
    m.value5 = role.wallet[4];
    m.value6 = static_cast<int32_t>(role.wallet[5]);
    m.value7 = role.wallet[6];
    m.value8 = role.wallet[7];
    m.value9 = role.wallet[8];
    Send(link, FrameOf(m));
}

void World::SendStats(Link& link, const WorldRole& role) {
    net::Msg0061 m;
    m.entityId = role.id;
    m.level = role.level;
    m.statsValue3 = role.experience;
    // The pools' maxima, which the own record keeps.
    m.playerValue11 = MaxHealth(role);
    m.playerValue13 = MaxMana(role);
    // The six attributes (the character window's): the start's, the attack
    // the rule's.
    const auto& a = data_.start.attributes;
    m.statsValue6 = a[0];
    m.statsValue7 = a[1];
    m.statsValue8 = Attack(role);
    m.statsValue9 = Defence(role);
    m.statsValue10 = a[4];
    m.statsValue11 = a[5];
    Send(link, FrameOf(m));
    // The power follows the level and what the role wears (attribute kind 3).
    Send(link, AttributeChange(role.id, 3, Power(role)));
}

void World::SendPools(Link& link, const WorldRole& role) {
    // The current health and mana (attribute kinds 1 and 2).
    Send(link, AttributeChange(role.id, 1, role.health));
    Send(link, AttributeChange(role.id, 2, role.mana));
}

void World::GainExperience(Link& link, WorldRole& role, int64_t amount) { GainExperience(&link, role, amount); }

void World::GainExperience(Link* link, WorldRole& role, int64_t amount) {
    if (amount <= 0) return;
    role.experience += amount;
    for (int64_t need = data_.NeedOf(role.level); need > 0 && role.experience >= need;
         need = data_.NeedOf(role.level)) {
        role.experience -= need;
        ++role.level;
        Log("role " + std::to_string(role.id) + " rises to level " + std::to_string(role.level));
    }
    store_.SaveRole(role);
    Log("role " + std::to_string(role.id) + " gains " + std::to_string(amount) + " experience (level " +
        std::to_string(role.level) + ", " + std::to_string(role.experience) + ")");
    if (link) SendStats(*link, role);
}

int32_t World::WornStats(int64_t roleId) {
    int32_t worn = 0;
    for (const WorldItem& item : store_.Items(roleId, kWorn))
        if (const ItemRow* row = data_.Item(item.itemId)) worn += row->statTotal;
    return worn;
}

int32_t World::WornItem(int64_t roleId, int32_t part) {
    for (const WorldItem& item : store_.Items(roleId, kWorn))
        if (item.slot == part) return item.itemId;
    return 0;
}

int32_t World::Attack(const WorldRole& role) { return std::max(1, 40 + 10 * role.level + WornStats(role.id)); }

int32_t World::Defence(const WorldRole&) const { return data_.start.attributes[3]; }

int32_t World::Power(const WorldRole& role) { return role.power + 10 * role.level + WornStats(role.id); }

int32_t World::MaxHealth(const WorldRole&) const { return data_.start.health; }

int32_t World::MaxMana(const WorldRole&) const { return data_.start.mana; }

}  // namespace devserver
