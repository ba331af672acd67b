// The own character's movement entry: LocalPlayerMovement::MoveTo takes a
// target (an entity, a map point, an index pair, a travel target or
// nothing) and a move mode, acts at once when the target is within reach,
// walks straight to an actor within its action range, and otherwise hands
// the point to the character's walk. What it needs of the character, its
// route planner and the scene is the LocalPlayerMoveHooks interface. The
// main scene's own character moves through LocalPlayer::MoveTo and keeps
// this record of its last move (MainLocalPlayer::Movement).
//
//   LocalPlayerMovement move;
//   move.MoveTo(hooks, engine::Vector2(340, 529.6f), MoveMode::k6);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/SceneMath.h"

namespace scene {

class SceneEntity;
class ActorEntity;

// A travel target of the automatic travel: a map point and its map.
struct TravelTarget {
    int32_t x = 0;
    int32_t y = 0;
    int32_t mapId = 0;
};

// What a move goes to.
using MoveTarget =
    std::variant<std::monostate, std::shared_ptr<SceneEntity>, engine::Vector2, framework::IndexPair, TravelTarget>;

// The thirteen move modes (1 to 13).
struct MoveMode {
    static constexpr int32_t k1 = 1, k2 = 2, k3 = 3, k4 = 4, k5 = 5, k6 = 6, k7 = 7, k8 = 8, k9 = 9, k10 = 10, k11 = 11,
                             k12 = 12, k13 = 13;
};

// What the movement entry asks of the own character and its neighbours.
class LocalPlayerMoveHooks {
public:
    virtual ~LocalPlayerMoveHooks() = default;
    // LocalPlayer.ClearTarget; PathNavigator.ResetState; ActionIndicator.SetState(2).
    virtual void ClearTarget() = 0;
    virtual void ResetNavigator() = 0;
    virtual void ShowWalkingIndicator() = 0;
    // PathNavigator.Navigate towards the entity; the navigator's target
    // record's int value and its range (0 without a record).
    virtual bool Navigate(const SceneEntity& entity) = 0;
    virtual int32_t NavigatorRecordValue() const = 0;
    virtual int32_t NavigatorRange() const = 0;
    // PathNavigator.DistanceTo (truncated to an int).
    virtual int32_t DistanceTo(engine::Vector2 point) const = 0;
    virtual int32_t ReachDistance(int32_t mode) const = 0;
    // The character's position and whether it still holds path points.
    virtual engine::Vector2 Position() const = 0;
    virtual bool HasPathPoints() const = 0;
    virtual void FollowPointList(const std::vector<engine::Vector2>& points) = 0;
    virtual void ActOnTarget() = 0;
    // ModelAnimator.IsInState (the locked state) or ActorEntity.IsAnimationLocked.
    virtual bool AnimationLocked() const = 0;
    // ActorEntity.MoveToPoint(point, 6): a straight walk.
    virtual void MoveStraightTo(engine::Vector2 point) = 0;
    virtual bool CanPlayerAct() const = 0;
    virtual void WalkTo(float x, float y) = 0;
    // ActorEntity.AddMoveListener on the target.
    virtual void ListenTo(ActorEntity& target) = 0;
};

class LocalPlayerMovement {
public:
    MoveTarget moveTarget;
    int32_t moveMode = 0;
    int32_t navigatorValue = 0;
    engine::Vector2 targetPoint;
    // The one-point path of a move within reach.
    std::vector<engine::Vector2> pointList;

    void MoveTo(LocalPlayerMoveHooks& player, MoveTarget target, int32_t mode);

    // The point of a target, none for no target.
    static bool PointOf(const MoveTarget& target, engine::Vector2& out);
};

}  // namespace scene
