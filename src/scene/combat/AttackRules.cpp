// SkillCaster::CanAttack: whether the own character may attack, or use a
// skill on, an entity. The first rule that decides ends the test; the
// order matters (the wall test of one skill comes before every map rule).
#include <algorithm>

#include "framework/data/EntityData.h"
#include "scene/combat/CombatNames.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillRules.h"
#include "scene/combat/SkillTargetState.h"

namespace scene {

namespace {

bool CanAttackAt(const ICombatWorld& world, const OwnCharacter& own, const Combatant& e, int32_t skillId,
                 int32_t depth);

// The kind rules (an entity of another kind than 100, or an owned one that
// the owner rules leave open).
bool KindRule(const Combatant& e) { return e.kind == framework::EntityKind::Kind261 ? e.selectable : true; }

bool OwnedRule(const ICombatWorld& world, const OwnCharacter& own, const Combatant& e) {
    if (e.ownerId > 0 && world.FeatureId(2) > 0) return e.ownerId != own.guildId;
    return KindRule(e);
}

bool FollowerRule(const ICombatWorld& world, const OwnCharacter& own, const Combatant& e, int32_t depth) {
    if (world.PanelPkMode() == 0) return false;
    const int64_t second = world.FeatureId(1);
    const int64_t third = world.FeatureId(2);
    if (e.id == second || e.id == third) return false;
    if (e.ownerId < 1 || second < 1) return OwnedRule(world, own, e);
    auto owner = world.Find(e.ownerId);
    if (!owner) return true;
    // Owner links never form a cycle; a chain this deep is refused all the same.
    if (depth >= SkillCaster::kMaxOwnerDepth) return false;
    return CanAttackAt(world, own, *owner, 0, depth + 1);
}

bool PkRule(const OwnCharacter& own, const Combatant& e) {
    switch (own.pkMode) {
        case 1:
            return true;
        case 2:
            return !(own.hasTeam &&
                     std::find(own.teamMembers.begin(), own.teamMembers.end(), e.id) != own.teamMembers.end());
        case 3:
            return e.guildId != own.guildId;
        case 4:
            return e.id == SkillTargetState::markedEntityId || e.status == 98 || e.status == 99;
        default:
            return false;
    }
}

bool CanAttackAt(const ICombatWorld& world, const OwnCharacter& own, const Combatant& e, int32_t skillId,
                 int32_t depth) {
    if (e.isLocalPlayer) return true;
    if (skillId == SkillCaster::kSpecialWallSkill && !world.LineClear(own.position, e.position)) return false;
    const int32_t map = own.mapId;
    if ((map < 20000 || MapIdRules::IsMap40103Group(map) || map == 40009) && e.isPlayer) return PkRule(own, e);
    if (map == 40003 && e.isPlayer) return e.camp != own.camp;
    if (map == 30001) {
        if (e.keyText == combat_names::kProtectedKey1 && own.keyItemId == combat_names::kProtectingItem1) return false;
        if (!e.isPlayer) return true;
        return e.guildName != own.guildName;
    }
    if (MapIdRules::IsMapBand200(map) && e.isPlayer) return false;
    if (MapIdRules::IsMapBand701(map) || MapIdRules::IsMapBand702(map)) {
        if (map % 10 == 1) return false;
        // Others than players fall through to the kind rules.
        if (e.isPlayer) return e.camp != own.camp;
    }
    if (map == 70301) {
        if (e.isPlayer) return e.guildId != world.FeatureId(0);
        if (TextRules::HasFixedPrefix(e.keyText)) return e.name.find(own.guildName) == std::string::npos;
        return e.ownerId != world.FeatureId(0);
    }
    if (map == 30501) {
        if (e.isActor && !e.isPlayer && e.hasActorData && e.health == 0) return false;
        if (e.keyText == combat_names::kProtectedKey2 && own.keyItemId == combat_names::kProtectingItem2) return false;
    }
    if (e.kind == framework::EntityKind::Kind100) return FollowerRule(world, own, e, depth);
    return KindRule(e);
}

}  // namespace

bool SkillCaster::CanAttack(const Combatant& entity, int32_t skillId) const {
    ICombatWorld& world = CombatWorld();
    return CanAttackAt(world, world.Own(), entity, skillId, 0);
}

bool CanAttackEntity(const Combatant& entity, int32_t skillId) {
    ICombatWorld& world = CombatWorld();
    return CanAttackAt(world, world.Own(), entity, skillId, 0);
}

}  // namespace scene
