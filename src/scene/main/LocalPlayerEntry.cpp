#include "scene/main/LocalPlayerEntry.h"

#include "scene/entity/ActorEntity.h"
#include "scene/entity/SceneEntity.h"
#include "ui/util/WalkGrid.h"

namespace scene {

namespace {

constexpr int32_t kActorKind = 0x105;

std::shared_ptr<SceneEntity> EntityOf(const MoveTarget& target) {
    if (const auto* e = std::get_if<std::shared_ptr<SceneEntity>>(&target)) return *e;
    return nullptr;
}

}  // namespace

bool LocalPlayerMovement::PointOf(const MoveTarget& target, engine::Vector2& out) {
    if (const auto* e = std::get_if<std::shared_ptr<SceneEntity>>(&target)) {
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

void LocalPlayerMovement::MoveTo(LocalPlayerMoveHooks& player, MoveTarget target, int32_t mode) {
    player.ClearTarget();
    player.ResetNavigator();
    player.ShowWalkingIndicator();

    std::shared_ptr<SceneEntity> entity = EntityOf(target);
    if ((mode == MoveMode::k1 || mode == MoveMode::k2) && entity && player.Navigate(*entity)) {
        mode = MoveMode::k1;
        navigatorValue = player.NavigatorRecordValue();
    }
    moveTarget = std::move(target);
    moveMode = mode;
    // Without a point nothing else is read; the old target point stays.
    if (!PointOf(moveTarget, targetPoint)) return;

    const int32_t d = player.DistanceTo(targetPoint);
    auto* actor = dynamic_cast<ActorEntity*>(entity.get());
    if (mode != MoveMode::k4 && d <= player.ReachDistance(moveMode)) {
        if (player.HasPathPoints()) {
            pointList.clear();
            pointList.push_back(player.Position());
            player.FollowPointList(pointList);
        }
        player.ActOnTarget();
    } else {
        if (mode == MoveMode::k1 && player.NavigatorRange() >= 1 && actor && actor->data &&
            actor->data->Kind == kActorKind && !player.AnimationLocked()) {
            const engine::Vector2 from = player.Position();
            const bool line = ui::WalkGrid::IsLineWalkable(from.x, from.y, targetPoint.x, targetPoint.y);
            if (float(d) <= framework::SceneMath::TileWidth * float(player.NavigatorRange()) && line) {
                player.MoveStraightTo(targetPoint);
                return;
            }
            // The mode of a target behind something in the way.
            if (!line) moveMode = MoveMode::k11;
            player.WalkTo(targetPoint.x, targetPoint.y);
            return;
        }
        if (mode == MoveMode::k4 && d < player.ReachDistance(moveMode)) return;
        if (!player.CanPlayerAct()) return;
        player.WalkTo(targetPoint.x, targetPoint.y);
    }
    if (actor) player.ListenTo(*actor);
}

}  // namespace scene
