/*
 * Looks the installed world up on every call, so one installed later replaces the shared empty
 * fallback without callers doing anything.
 */
#include "scene/combat/CombatWorld.h"

#include "engine/core/Service.h"
#include "ui/util/WalkGrid.h"

namespace scene {

bool ICombatWorld::LineClear(const engine::Vector2& from, const engine::Vector2& to) const {
    return ui::WalkGrid::IsLineWalkable(from.x, from.y, to.x, to.y);
}

ICombatWorld& CombatWorld() {
    static ICombatWorld empty;
    if (auto* world = engine::Service<ICombatWorld>::Find()) return *world;
    return empty;
}

}  // namespace scene
