// Actors walk along paths of map points: each pair of points is a straight
// segment walked by the actor's mover in fixed steps, one per scene tick;
// at each waypoint the next segment starts, turning the actor, setting its
// shade flag from the walk cell and, for the own character, announcing the
// notice cell. The entity kinds override the hooks (marked virtual) and call
// the base versions.
//
//   actor->FollowPath(points);   // every tick: actor->FollowPathStep();
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "scene/entity/SceneEntity.h"

namespace scene {

class ActorEntity;

// The segment an actor walks, its direction and its velocity per step.
class ActorMover {
public:
    static constexpr double kSpeedFactor = 0.2973851451258317;
    static constexpr double kRadToDeg = 57.29577951308232;

    explicit ActorMover(ActorEntity* owner) : owner_(owner) {}

    double velocityX = 0, velocityY = 0;
    double angle = 0;
    int32_t facing = 0;
    double step = 5.0;
    double speed = 0;
    int32_t arriveDistance = 5;
    engine::Vector2 start, end;
    double interval = 33.0;

    void SetSpeed(double value);
    void StartSegment();
    void SetSegment(double sx, double sy, double ex, double ey);
    void SetStart(float x, float y) { start = engine::Vector2(x, y); }
    bool IsNear() const { return Remaining() < float(arriveDistance); }
    float Remaining() const { return engine::Vector2::Distance(start, end); }
    engine::Vector2 GetTarget() const { return end; }
    double GetAngle() const { return angle; }
    int32_t GetFacing() const { return facing; }
    void SetInterval(double d) { interval = d; }

private:
    ActorEntity* owner_;
};

class ActorEntity : public SceneEntity {
public:
    static inline const engine::Vector2 kNone{-1, -1};

    ActorEntity() : mover(this) {}
    bool IsActor() const override { return true; }

    std::vector<engine::Vector2> remainingPath;
    std::vector<engine::Vector2> lookAhead;
    engine::Vector2 destination;
    bool moving = false;
    engine::Vector2 previousWaypoint = kNone;
    engine::Vector2 waypoint = kNone;
    int32_t lastCell = 0;
    bool inSpecialCell = false;
    ActorMover mover;
    // Told after each waypoint is reached.
    std::vector<std::function<void(ActorEntity&)>> moveListeners;
    // The registry's moved flag.
    bool moved = false;

    // What the kinds decide.
    virtual bool IsDead() const { return false; }
    virtual bool WalkAnimOff() const { return false; }
    virtual bool IsLocalPlayer() const { return false; }
    // A player character (the special cell changes its look).
    virtual bool IsPlayerKind() const { return false; }
    // A player's ride speed multiplier; none for other actors.
    virtual std::optional<float> RideSpeed() const { return std::nullopt; }

    virtual void FollowPath(const std::vector<engine::Vector2>& points);
    void FollowPathStep();
    virtual void MoveOneStep();
    virtual void PlayWalkAnim() {}
    virtual void StepToNextWaypoint(bool starting);
    virtual void OnFirstWaypoint(float, float) {}
    virtual void SetDestinationAlt(float x, float y) { destination = engine::Vector2(x, y); }
    virtual void SnapToWaypoint();
    virtual void Stop();
    virtual void ClearPathReverse();
    virtual void PlaceAt(float x, float y);
    void ClearPath();
    bool AdvanceWaypoint();
    bool IsAtWaypoint() const;
    bool HasPath() const { return !lookAhead.empty() || !remainingPath.empty(); }
    engine::Vector2 GetFinalPoint() const { return remainingPath.empty() ? position : remainingPath.back(); }
    void JumpToPathEnd();
    void SnapAndNotify();
    void NotifyMoved();
    void SetPositionRaw(float x, float y);
    void SetMapPositionF(float x, float y) { SetMapPosition(float(int32_t(x)), float(int32_t(y))); }
    void MarkMoved() { moved = true; }

private:
    static bool Valid(const engine::Vector2& p) { return !(p.x == -1 && p.y == -1); }
    void ApplyCell(int32_t cell);
};

}  // namespace scene
