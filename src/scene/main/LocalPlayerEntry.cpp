/*
 * Reduces a move target of any kind to one map point by trying the variant's alternatives in turn;
 * the point is written to out only when the function returns true.
 */
#include "scene/main/LocalPlayerEntry.h"

#include "scene/entity/SceneEntity.h"

namespace scene {

bool LocalPlayerMovement::PointOf(const MoveTarget& target, engine::Vector2& out) {
    if (const auto* e = std::get_if<std::shared_ptr<SceneEntity>>(&target)) {
        // A null entity pointer counts as no target, so out keeps what the caller had in it.
        if (!*e) return false;
        out = (*e)->GetPosition();
        return true;
    }
    if (const auto* p = std::get_if<engine::Vector2>(&target)) {
        out = *p;
        return true;
    }
    if (const auto* pair = std::get_if<framework::IndexPair>(&target)) {
        out = engine::Vector2(pair->X, pair->Y);
        return true;
    }
    if (const auto* travel = std::get_if<TravelTarget>(&target)) {
        out = engine::Vector2(float(travel->x), float(travel->y));
        return true;
    }
    return false;
}

}  // namespace scene
