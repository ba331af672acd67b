// Actors walk along paths of map points: each pair of points is a straight
// segment walked by the actor's mover in fixed steps, one per scene tick;
// at each waypoint the next segment starts, turning the actor, setting its
// shade flag from the walk cell and, for the own character, announcing the
// notice cell. The entity kinds override the hooks (marked virtual) and call
// the base versions.
//
//   actor->FollowPath(points);   // every tick: actor->FollowPathStep();
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "framework/data/EntityData.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/SceneEntity.h"

namespace net {
class Msg0058;
class Msg1022;
}  // namespace net

namespace scene {

class ActorEntity;
class SkillRequest;
struct HitRecord;

// The action an actor runs (set by the skill handling): its id, caster
// and targets, whether its effect lingers or hides the caster's parts, the
// camera shake of its hit and its duration in seconds.
struct ActionRecord {
    int32_t actionId = 0;
    int64_t casterId = 0;
    std::vector<int64_t> targetIds;
    bool lingering = false;
    bool hideCasterParts = false;
    float shakeTime = 0;
    int32_t shakeStrength = 0;
    bool shake = false;
    float duration = 0;
    std::weak_ptr<SceneEntity> caster;
    // The cast the action was made from (its effects are played from it).
    std::shared_ptr<SkillRequest> cast;
};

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
    // The death reaction (1 to 5: knock-back, death effect after 77 ticks,
    // none, a quick knock-back, the death effect at once; it is also the
    // death style: 4 makes the actor vanish when its death completes, 2
    // keeps the dead pose untouched at the end of an action) and the death
    // sound (1 to 4; 0 none).
    int32_t deathReaction = 1;
    int32_t deathSound = 0;
    // A timed actor's end (server seconds; 0: none): its countdown shows.
    int32_t endTime = 0;
    // The values the server's attribute changes write.
    int32_t level = 0;
    int32_t secondStat = 0;
    int64_t totalValue = 0;
    // Non-zero enables the animation lock test.
    int32_t actionLock = 0;
    // 1 subjects the actor to the map-band targeting rule.
    int32_t areaRule = 0;
    bool untargetable = false;
    // Not 0: the HUD shows the actor in its alternative target frame.
    int32_t altFrameKind = 0;
    // Set: the HUD's target frame stays hidden while it shows this actor.
    bool frameHidden = false;
    std::shared_ptr<ActionRecord> currentAction;
    // The cast the actor plays (the server reported it).
    std::shared_ptr<SkillRequest> currentCast;
    // The rest of the actor's appear record, and what its configuration row
    // gives besides its name, level, model and scale.
    int32_t PlayerF10 = 0;
    int32_t PlayerF11 = 0;
    int32_t PlayerF16 = 0;
    int64_t ActorF11 = 0;
    int64_t ActorF12 = 0;
};

// The scene's knock-back of hit monsters (the scene context's settings): a
// distance in [minimum, maximum) map units; none while the maximum is below 1.
struct KnockBackSettings {
    static inline int32_t minimum = 0;
    static inline int32_t maximum = 0;
};

// What an actor asks of the skill rules, the game settings and the
// features around it. Fallback: no basic-attack or special skills, the
// map-band rule off, labels shown, no sounds, no countdown.
class IActorRules {
public:
    static constexpr const char* kServiceName = "scene::IActorRules";
    virtual ~IActorRules() = default;
    // BasicAttackSkills.Contains / IsListedSpecial.
    virtual bool IsBasicAttack(int32_t) const { return false; }
    virtual bool IsListedSpecial(int32_t) const { return false; }
    // The periodic action service's map-band switch and SceneState.IsMapBand100.
    virtual bool MapBandRuleApplies() const { return false; }
    // SoundFacade.Play.
    virtual void PlaySound(const std::string&) {}
    // The hit combo countdown restart and the camera shake of a hit.
    virtual void RestartHitCountdown() {}
    virtual void ShakeCamera(int32_t, float, float) {}
    // The camera shake routine itself (strength, seconds).
    virtual void ShakeCameraBy(int32_t, float) {}
    // PkModePanel.GetShared().Refresh(mode) for the own character.
    virtual void RefreshPkMode(int32_t) {}
    // The floating text of an attribute change (style, value, source).
    virtual void ShowFloatingText(SceneEntity&, int32_t, int32_t, int64_t) {}
    // SkillTargetState's selected target id, and dropping it when that
    // target died (the caster's target drop and the target display).
    virtual int64_t SelectedTargetId() const { return 0; }
    virtual void SetSelectedTargetId(int64_t) {}
    virtual void DropSelectedTarget() {}
    // The main scene's target display after the selected target died: its
    // automatic targeting, the arena's on map 40003.
    virtual void ShowNextTarget() {}
    // The skill caster's current skill id.
    virtual int32_t CurrentSkillId() const { return 0; }
    // The own character's companion id (0 without one).
    virtual int64_t OwnCompanionId() const { return 0; }
    // The own character's leap: the camera step towards the point, which
    // calls done at its end (without one the leap ends by its ticks).
    virtual void StartLeapCamera(engine::Vector2, engine::Callback<void()>) {}
    // The skill panel's shared cooldown ended (the main screen's panel).
    virtual void RefreshMainPanel() {}
    // The display filter's hidden mode (EntityDisplayFilter) and the
    // setting that hides the actors' labels.
    virtual int32_t HiddenDisplayMode() const { return -1; }
    virtual bool ActorLabelsHidden() const { return false; }
    // The nearest monster becomes the selected target (TargetSelector).
    virtual void SelectNearestMonster() {}
    // SkillCaster.CanAttack on the actor.
    virtual bool CanAttack(const ActorEntity&) { return false; }
};

// The camera step of the own character's leap (the guide's camera step,
// named by the leap step's name): it glides the own character and its view
// to the point at the given speed and calls done at its end. Without it the
// leap ends by its ticks.
class ILeapCameraStep {
public:
    static constexpr const char* kServiceName = "scene::ILeapCameraStep";
    virtual ~ILeapCameraStep() = default;
    virtual void Start(const std::string& name, engine::Vector2 point, int32_t speed,
                       engine::Callback<void()> done) = 0;
};

// Forwards the animation events of an actor's model (called by name by the
// clips) to the actor.
class ActorAnimationEvents : public engine::MonoBehaviour {
public:
    // The seven handlers by name, for the clips' events.
    static void RegisterTypes();
    std::weak_ptr<ActorEntity> owner;
    engine::Callback<void()> callback;
    void OnEvent1();
    void OnEvent2();
    void OnEvent3();
    void OnEvent4();
    void OnEvent5();
    void OnEvent6();
    void OnEvent7();
};

// Told when the actor reaches a waypoint and when it dies; listed once per
// owner (the object that listens).
struct ActorListener {
    ActorListener() = default;
    ActorListener(std::function<void(ActorEntity&)> moved, std::function<void(ActorEntity&)> died,
                  const void* listener = nullptr)
        : onMoved(std::move(moved)), onDied(std::move(died)), owner(listener) {}
    std::function<void(ActorEntity&)> onMoved;
    std::function<void(ActorEntity&)> onDied;
    const void* owner = nullptr;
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

class ActorEntity : public SceneEntity, public ui::IActorEntity {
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
    // Zeroed by each action the actor plays.
    int32_t actionCounter = 0;
    // The marker under the feet shown (kept while the marker is not made yet).
    bool markerVisible = true;
    // The last hit the actor took (the cast record of its hitter).
    std::shared_ptr<SkillRequest> lastHit;
    // Two texts set with the actor, and the hit record the linked-target
    // drop hands on.
    std::string textA = entity_names::kActorTextA;
    std::string textB = entity_names::kActorTextB;
    std::shared_ptr<HitRecord> linkedRecord;
    bool enabledFlag = true;

    ActorData* GetActorData() const { return dynamic_cast<ActorData*>(data.get()); }
    // The actor's values: its ActorData record, or for a record that
    // carries none (a player's record) the values the entity keeps itself.
    ActorData& Values() {
        auto* d = GetActorData();
        return d ? *d : ownValues_;
    }
    const ActorData& Values() const {
        auto* d = GetActorData();
        return d ? *d : ownValues_;
    }

    // Entities that follow or target this actor (each once).
    std::vector<std::weak_ptr<SceneEntity>> followers;
    // Set during a leap: the facing and speed changes wait (the direction lock).
    bool movementLocked = false;
    // Cleared when an action finishes.
    bool busy = false;
    bool partsVisible = true;
    // The health bar's horizontal scale, hp / maxHp (0 for a maximum of 0).
    float healthScale = 1.0f;
    void AddFollower(const std::shared_ptr<SceneEntity>& entity);
    // The move listeners: one per owner (a second of the same owner is not listed).
    void AddMoveListener(ActorListener listener);
    void RemoveMoveListener(const void* owner);
    void RemoveFollower(const SceneEntity* entity);
    bool HasFollower(const SceneEntity* entity) const;
    // Clears dead, turns the collider back on and plays the idle state.
    virtual void Revive();
    // Ignored during a leap.
    void SetMoveSpeed(double value);
    // The label text: name, with the server name of a cross-server player
    // and the suffix text of a flagged one.
    virtual std::string BuildDisplayName() const;
    // The floating text style of an attribute change.
    static int32_t GetChangeStyle(const net::Msg1022& change);
    // An attribute change of the server (Msg0058).
    virtual void ApplyAttributeChange(const net::Msg1022& change);
    // The entity attribute message: the change applied to the actor the
    // registry keeps under its id (nothing for another entity).
    static void OnAttributeMessage(const net::Msg0058& message);
    // The slow motion of a hit by the own character: when the registry keeps
    // an actor under the id, the game slows to the actor scale and the
    // effect starts at that actor; any other id changes nothing.
    static void StartSlowMotionOn(int64_t entityId);
    static constexpr float kSlowMotionScale = 0.15f;
    bool IsTargetable() const;
    // With an action lock: the model holder in state 2, in an action number
    // above 10000, or its animator in the locked state.
    bool IsAnimationLocked() const;
    bool IsFree() const { return !busy; }
    void SetModelPartsVisible(bool visible);
    // When the death animation has ended: vanish (death style 4), and drop
    // the actor as the selected target (the HUD told, the next target
    // looked for).
    void OnDeathComplete();
    // The health bar's scale from the values.
    void RefreshHealthBar();
    // Snaps (x, y) to its walk-grid cell's centre, moves there (the move's
    // completion handed on) and reports the position to the server (Msg0653).
    void SnapAndReport(const std::string& completion, float x, float y);
    void SnapAndReport(float x, float y) { SnapAndReport("", x, y); }
    // The point move of a snapped move (the base places the actor).
    virtual void MoveToPointAnimated(float x, float y, float, const std::string&, const std::string&) { PlaceAt(x, y); }
    // The own character's entity id (0 without one).
    static int64_t OwnId();

    // Timed sequences: the own character's leap (locked, the scene's leap
    // flag set, ended by the camera step, by arriving or after 60 ticks),
    // the glide, the tweened move.
    engine::Vector3 leapTarget;
    double savedSpeed = 0;
    int32_t tickCounter = 0;
    std::vector<engine::Vector2> takeOffPath;
    // A player's attached model record during its leap (remounted after it).
    std::shared_ptr<framework::EntityData> rememberedAttachedModel;
    // An entity whose id a player's landing hands on (cleared by each leap
    // start), and where the last landing put it.
    std::shared_ptr<framework::EntityData> rememberedEntity;
    static inline int64_t afterLeapTarget = 0;
    void StartLeap(float x, float y, float z);
    void LeapTakeOff();
    void LeapTick();
    void GlideTick();
    void StartGlide(float x, float y);
    void EndLeap();
    void EndGlide();
    void AfterLeap();
    static engine::Vector2 Midpoint(engine::Vector2 a, engine::Vector2 b) {
        return engine::Vector2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
    }
    void TweenTo(const std::string& completion, float x, float y, float time);
    // The place-at-point move: the base ignores the state.
    virtual void TweenTo(float x, float y, int32_t, const std::string& completion, float time) {
        TweenTo(completion, x, y, time);
    }
    // The current action's hit, its end by animation and by the server's record.
    std::weak_ptr<SceneEntity> pendingTarget;
    virtual void OnActionHit();
    // The action's effect: display modes of the own character's fights, the
    // caster's hidden parts, its cast effects (a timed one ends after its
    // duration).
    void ApplyActionEffect(const ActionRecord& action);
    // A timed cast's participants and effects: nothing for a caster the
    // display filter hides, nor for another's cast while the frame rate is
    // low; the own casts' targets and a caster striking the own character
    // marked; a record of the launch mode plays its launch effect, any other
    // its timed parts.
    static void MarkSkillParticipants(const SkillRequest& record);
    void OnActionEnd();
    void OnActionFinished(int32_t actionId, int32_t mode);
    void RestoreModelParts();
    // The main panel's refresh (through the rules installed when it runs).
    static void RefreshMainPanelNow();
    // A cast the server reported: kept as the current action (its hit and
    // end then work as for any action), the arrival target dropped, the
    // actor turned to the cast's point and its animation played with the
    // combo step as mode; then the started hook, and the cast effect when
    // the cast carries its second effect text.
    virtual void StartAction(const std::shared_ptr<SkillRequest>& cast);
    // An actor of type 1 plays the sound named by its action's number.
    virtual void PlayTypeSound(ActorData& values);
    // The action's effect (its second text) on its caster unless the
    // settings hide the caster's effects; the player kinds play their own.
    virtual void PlayCastEffect(const std::shared_ptr<SkillRequest>& cast) { PlayEffect(*cast); }
    void PlayEffect(const SkillRequest& effect);
    // A hit (the hitter's cast record: its cast value the hit type, its
    // caster the attacker): kept as the last hit; a monster with a model
    // flashes, plays its death reaction when dead, else its hit pose, and a
    // hit of type 2 knocks it back from the attacker.
    virtual void OnHit(const std::shared_ptr<SkillRequest>& hit);
    // The linked record's hit applied to its target (a one-shot listener on
    // the scene channel).
    void DropLinkedTarget();
    // The cast that plays when the current action ends (at most one; a new
    // one replaces it).
    std::shared_ptr<SkillRequest> waitingCast;
    // What the actor does with a pending target once its action ended.
    virtual void ActOnTarget(const std::shared_ptr<SceneEntity>&) {}

    // What the player kinds give (none for other actors): the held item's
    // object and the hand point it hangs on, the auxiliary display object's
    // switch, the label text mode, the rebuild of a preview model (which
    // tells modelReadyCallback again when done).
    virtual engine::Handle<engine::GameObject> GetWeaponObject() const { return nullptr; }
    virtual engine::Transform* GetHandPoint() const { return nullptr; }
    virtual void SetAuxiliaryVisible(bool) {}
    virtual void SetLabelMode(int32_t) {}
    virtual void RebuildPreviewModel() { Load(); }

    // The display filter's mode: the hidden mode hides every model child but
    // the body (and a player's attached model) and the marked ones.
    int32_t displayMode = 0;
    engine::Handle<engine::GameObject> hiddenPart;
    void ApplyDisplayMode(int32_t mode);
    // Renderers' objects and particle systems under t on or off (depth first).
    static void SetEffectsActive(engine::Transform* t, bool on);
    virtual void SetLabelVisible(bool visible);
    // Hit reactions: the flash of the model (style 0 grey for 15 ticks, 5
    // held; style 1 red for 10, 3 held), the death reaction and its sound,
    // the low-health notice.
    static constexpr std::array<int32_t, 2> kFlashDuration{15, 10};
    static constexpr std::array<int32_t, 2> kFlashHold{5, 3};
    int32_t flashTicks = 0;
    int32_t flashStyle = 0;
    std::optional<std::vector<engine::Handle<engine::Shader>>> savedShaders;
    void StartHitFlash();
    void UpdateHitFlash();
    void PlayDeathReaction();
    void PlayDeathSound();
    // The root hidden and the death effect played on the actor.
    void PlayDeathEffect();
    // The low-health notification at 10 % or less.
    void NotifyLowHealth();
    // Where a death reaction knocks the actor: behind it, facing the last
    // hit's attacker, by the hit's kind (6 map units without a hit).
    engine::Vector2 KnockBackPoint();
    // Selection with its marker: hostile for an attackable monster or
    // player, neutral for a non-player character or a player that cannot
    // be attacked; the target-selected notification for an attackable one.
    engine::Handle<uikit::UIAtlasSprite> selectionMarker;
    // The ring under the feet (on the model's marker point).
    engine::Handle<uikit::UIAtlasSprite> footMarker;
    // Once the model is in place: the foot marker, and the death pose of an
    // actor that is dead (or has no health left of a maximum).
    void OnModelReady() override;
    // The base load, then on map 10200 the display mark of an actor of kind 100.
    void OnModelLoaded(framework::LoadParam& bundle) override;
    void CreateFootMarker();
    void SetMarkerVisible(bool flag);
    // Nothing while the direction is locked.
    void SetDirection(int32_t angle) override;
    void SetSelected(bool flag) override;
    // Shown as the base shows, its label hidden when the settings say so.
    void Show() override;
    // The receiver of the model's animation events (once per model).
    engine::Handle<ActorAnimationEvents> eventReceiver;
    void AttachAnimationEvents();
    // The five animation-event hooks (the action's hit, the action's end,
    // the end of the death animation; the fourth and fifth are the kinds'),
    // and the weapon routine of the players.
    virtual void OnAnimationEvent1() { OnActionHit(); }
    virtual void OnAnimationEvent2() { OnActionEnd(); }
    virtual void OnAnimationEvent3() { OnDeathComplete(); }
    virtual void OnAnimationEvent4() {}
    virtual void OnAnimationEvent5() {}
    virtual void OnWeaponEvent() {}
    // The effects registered for the actor go (taken off the model while it
    // is there), then the base teardown.
    void Destroy() override;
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
    void Tick() override {
        FollowPathStep();
        if (flashTicks != 0) UpdateHitFlash();
    }

    virtual bool IsLocalPlayer() const { return false; }
    // A player character (the special cell changes its look).
    virtual bool IsPlayerKind() const { return false; }
    // A player's ride speed multiplier; none for other actors.
    virtual std::optional<float> RideSpeed() const { return std::nullopt; }

    virtual void FollowPath(const std::vector<engine::Vector2>& points);
    // Carries out a route order: walks to where the order's target stands
    // now, over the walk grid's path when there is one, else straight.
    // Nothing without a target.
    void ExecuteOrder(const SkillRequest& order);
    void FollowPathStep();
    virtual void MoveOneStep();
    virtual void PlayWalkAnim();
    virtual void StepToNextWaypoint(bool starting);
    virtual void OnFirstWaypoint(float, float) {}
    virtual void SetDestinationAlt(float x, float y) { destination = engine::Vector2(x, y); }
    virtual void SnapToWaypoint();
    virtual void Stop();
    virtual void ClearPathReverse();
    using SceneEntity::PlaceAt;
    virtual void PlaceAt(float x, float y);
    void PlaceAtMap(float x, float y) override { PlaceAt(x, y); }
    void ClearPath() override;
    bool AdvanceWaypoint();

    // What the entity registry asks of a moving entity: a scene actor is
    // always ready to walk the server's paths step by step; a path starts
    // the walk (a walk under way takes the new path at its next waypoint).
    bool FollowReadyA() const override { return true; }
    bool FollowReadyB() const override { return true; }
    void SetPath(const std::vector<engine::Vector2>& path) override { FollowPath(path); }
    void MoveToPoint(float x, float y, float speed, double factor) override;
    // Moves to the point over the knock-back time (through KnockBackTo).
    void MoveToPoint(float x, float y, int32_t mode);
    // The move over `seconds` to a point (the tweened move; the player kinds
    // play their state with it unless the mode is -1).
    void KnockBackTo(float x, float y, int32_t mode, const std::string& text, float seconds) {
        TweenTo(x, y, mode, text, seconds);
    }
    // moving = true (and the walk's start-move hook with BeginMove).
    void BeginMove() {
        moving = true;
        PlayWalkAnim();
    }
    void SetMoving() { moving = true; }
    engine::Vector2 GetDestination() const { return destination; }
    void SetDestination(float x, float y) { destination = engine::Vector2(x, y); }
    // The server's end of an action: (action id, mode).
    void ApplyStatePair(int32_t actionId, int32_t mode) override { OnActionFinished(actionId, mode); }
    // The registry's block flag changed: show or hide again by it.
    void OnActionBlockChanged() override { RefreshVisibility(); }
    bool IsAtWaypoint() const;
    bool HasPath() const { return !lookAhead.empty() || !remainingPath.empty(); }
    engine::Vector2 GetFinalPoint() const { return remainingPath.empty() ? position : remainingPath.back(); }
    void JumpToPathEnd();
    void SnapAndNotify();
    void NotifyMoved();
    void SetPositionRaw(float x, float y);
    void SetMapPositionF(float x, float y) { SetMapPosition(float(int32_t(x)), float(int32_t(y))); }
    void MarkMoved() { ui::EntityRegistry::moved = true; }

private:
    static bool Valid(const engine::Vector2& p) { return !(p.x == -1 && p.y == -1); }
    void ApplyCell(int32_t cell);
    ActorData ownValues_;
};

// The actor values of an entity's record: the record itself when it is an
// actor's; for a player's record, which carries none, those its scene entity
// keeps (ActorEntity::Values), found in the entity registry. None for a
// record of no actor, or of a player whose entity is not in the scene.
const ActorData* ActorValuesOf(const framework::EntityData* record);

}  // namespace scene
