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
#include "framework/data/EntityData.h"
#include "scene/entity/SceneEntity.h"

namespace scene {

class ActorEntity;

// The record of an actor (a character that moves, fights and dies).
class ActorData : public framework::EntityData {
public:
    int32_t configValue = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t mountValue = 0;
    int32_t typeValue = 0;
    int32_t walkAnimOff = 0;
    double speed = 0;
    bool noMarker = false;
    int32_t quality = 0;
    bool canBeKnockedBack = true;
    bool playsHitPose = true;
    bool hasHealthBar = false;
    int32_t deathReaction = 1;
    int32_t deathSound = 0;
};

// Told when the actor reaches a waypoint and when it dies.
struct ActorListener {
    std::function<void(ActorEntity&)> onMoved;
    std::function<void(ActorEntity&)> onDied;
};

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
    std::vector<ActorListener> moveListeners;
    bool dead = false;
    bool walkAnimSuppressed = false;
    // The animator state last set (0 idle, 1 walking, 4 dead).
    int32_t animState = 0;
    // The registry's moved flag.
    bool moved = false;

    ActorData* GetActorData() const { return dynamic_cast<ActorData*>(data.get()); }
    bool IsDead() const { return dead; }
    void SetDead(bool flag) { dead = flag; }
    bool IsMoving() const { return moving; }
    bool WalkAnimOff() const {
        auto* d = GetActorData();
        return d && d->walkAnimOff != 0;
    }
    // hp above 0 clears the dead flag; else the actor dies.
    void CheckAlive();
    virtual void Die();
    // The point `distance` map units behind the actor's facing.
    engine::Vector2 PointBehind(float distance) const;
    void SetAnimState(int32_t state, int32_t mode, bool flag) override;
    void SetEntityData(std::shared_ptr<framework::EntityData> record) override;
    void Tick() override { FollowPathStep(); }

    virtual bool IsLocalPlayer() const { return false; }
    // A player character (the special cell changes its look).
    virtual bool IsPlayerKind() const { return false; }
    // A player's ride speed multiplier; none for other actors.
    virtual std::optional<float> RideSpeed() const { return std::nullopt; }

    virtual void FollowPath(const std::vector<engine::Vector2>& points);
    void FollowPathStep();
    virtual void MoveOneStep();
    virtual void PlayWalkAnim();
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
