/*
 * Gathers the ids that an area skill hits and resets the shared selection state. Entities are
 * taken in the order the world lists them, not by distance, so in a crowd the first ones found
 * fill the list.
 */
#include "scene/combat/SkillTargetState.h"

#include <algorithm>
#include <cmath>

#include "scene/combat/CombatWorld.h"
#include "scene/combat/SkillCaster.h"

namespace scene {

std::vector<int64_t> SkillTargetState::CollectInRadius(float x, float y, int32_t radius,
                                                       const std::vector<int32_t>& kinds) {
    ICombatWorld& world = CombatWorld();
    std::vector<int64_t> result;
    if (selectedTargetId != world.Own().id) result.push_back(selectedTargetId);
    if (result.size() >= 20) return result;
    for (const Combatant& e : world.All()) {
        if (std::find(kinds.begin(), kinds.end(), e.kind) == kinds.end()) continue;
        const double dx = double(e.position.x) - x;
        const double dy = double(e.position.y) - y;
        // The distance loses its fraction before the comparison, so with a radius of 5 an entity
        // at 5.9 still counts and one at 6.0 does not.
        if (int64_t(std::sqrt(dx * dx + dy * dy)) > radius) continue;
        const SkillCaster* caster = SkillCaster::Current();
        if (!(caster ? caster->CanAttack(e, 0) : CanAttackEntity(e, 0))) continue;
        result.push_back(e.id);
        if (result.size() > 19) break;
    }
    return result;
}

void SkillTargetState::Reset() {
    skillInputEnabled = true;
    specialSkillPending = false;
    selectedTargetId = 0;
    markedEntityId = 0;
}

}  // namespace scene
