// The own character's scene entity: a player character that walks the
// paths planned for it and reports every walk to the server (Msg0008), keeps
// the map view on itself, chooses what it acts on and, when it arrives,
// hands over to its action routine. Its death shows the revival popup of the
// map it died on; its revival closes it again. One per main scene:
//
//   auto& player = LocalPlayer::Create();     // the instance of the scene
//   player.SetEntityData(ownRecord);          // the LocalPlayerData
//   player.Load();                            // its model
//   LocalPlayer::Instance()->MoveTo(LocalPlayer::Target::Point(x, y), 6);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/player/PlayerEntity.h"

namespace scene {

class LocalPlayer;
class LinkedActorEntity;
class PlacedObjectData;
class PlacedSceneryData;

// What the current map's configuration lists around the own character:
// its sceneries and its screen-effect regions (set when a map is entered).
struct MapSurroundings {
    static inline std::vector<std::shared_ptr<PlacedSceneryData>> scenery;
    static inline std::vector<std::shared_ptr<PlacedObjectData>> effectRegions;
};

// What the own character asks of the skill caster, the main scene, the
// automatic play, the revival windows and the features around it.
// Fallback: no skill reach, no walking, the automatic play off, the revival
// popup of the popup window, nothing else.
class ILocalPlayerHost {
public:
    static constexpr const char* kServiceName = "scene::ILocalPlayerHost";
    virtual ~ILocalPlayerHost() = default;
    // The skill caster: the current skill's range and second range (cells)
    // and its combo step.
    virtual int32_t SkillRange() const { return 0; }
    virtual int32_t SkillSecondRange() const { return 0; }
    virtual int32_t ComboStep() const { return 0; }
    // The action routine's neighbours: the periodic action service
    // (interrupt, resume, start, its hold flag), SkillTargetState (the
    // selected target, the special-skill-pending flag), the skill caster
    // (target, cast step, interaction, collecting) and the conversation
    // rules of the characters (by talk target id).
    virtual void InterruptAutoPlay() {}
    virtual void ScheduleAutoPlayGather(int32_t) {}
    virtual void StartAutoPlay() {}
    virtual bool AutoPlayHold() const { return false; }
    virtual void SetSelectedTarget(int64_t) {}
    virtual int64_t SelectedTarget() const { return 0; }
    virtual bool TakeSpecialPending() { return false; }
    // The caster's target becomes the point, without a cast step.
    virtual void SetCastTargetPoint(engine::Vector2) {}
    virtual void CastAt(const std::shared_ptr<SceneEntity>&) {}
    virtual void Interact(const std::shared_ptr<SceneEntity>&) {}
    virtual void StartCollect(const std::shared_ptr<SceneEntity>&) {}
    virtual void Talk(LocalPlayer&, int32_t) {}
    // The skill caster besides: the basic attack made sure of, its target
    // dropped, its reach of a point, the time of a cast stamped.
    virtual void EnsureBasicAttack() {}
    virtual void ClearCasterTarget() {}
    virtual bool InSkillRange(engine::Vector2) const { return false; }
    virtual void StampCastTime() {}
    // The path helper's decision for an entity given to SetTarget: whether
    // and how to attack or walk to it (PathHelper.ActOn).
    virtual void ActOn(const std::shared_ptr<SceneEntity>&) {}
    // The target picked from Module75's list, dropped on arrival.
    virtual void ClearPickedTarget() {}
    // SkillTargetState's skill input switch; the automatic travel target:
    // pending, and going on to it.
    virtual void SetSkillInputEnabled(bool) {}
    virtual bool AutoTravelPending() const { return false; }
    virtual void ResumeAutoTravel() {}
    // SceneState's special-map flags and the special map's boundary x.
    virtual bool SpecialMap() const { return false; }
    virtual bool SecondSpecialMap() const { return false; }
    virtual float SpecialMapBoundary() const { return 0; }
    // The navigator (the skill caster): whether it finds a way to the
    // entity (the attack test of the own character) and its skill's id.
    virtual bool Navigate(const SceneEntity&) const { return false; }
    virtual int32_t SkillId() const { return 0; }
    // A configured entity's map-point request (mode 9).
    virtual void ActOnConfigured(LocalPlayer&, const std::shared_ptr<SceneEntity>&) {}
    // MainScene.WalkLocalPlayerTo and MainScene.SetViewOffset.
    virtual void WalkTo(float, float) {}
    virtual void SetViewOffset(float, float) {}
    // ActionIndicator.SetState, ActionIndicator.ShowAt and ActionIndicator.Reset.
    virtual void SetIndicatorState(int32_t, bool) {}
    virtual void ShowIndicatorAt(bool, float, float) {}
    virtual void ResetIndicator() {}
    // The automatic play and its revival.
    virtual bool AutoPlayRunning() const { return false; }
    virtual bool AutoReviveOption() const { return false; }
    virtual bool TrySendAutoRevive() { return false; }
    virtual void StopPeriodicAction() {}
    // Module103's revival-delay flag, Module65's death flag, the scripted
    // sequence controller, SceneState's revival count, the Module01 map
    // list and state.
    virtual bool ReviveDelayFlag() const { return false; }
    virtual bool Module65DeathFlag() const { return false; }
    virtual bool GuideControllerExists() const { return false; }
    virtual int32_t ReviveCount() const { return 0; }
    virtual bool Module01ListsMap() const { return false; }
    virtual int32_t Module01State() const { return 0; }
    // The windows: close all, the countdown popup of the maps where the
    // fallen rise where they fell (CountdownActionPopup: opened with its
    // seconds, its mode, 0 hiding the second button, and its text's place;
    // closed when shown), the map-30201 handler.
    virtual void CloseWindows() {}
    virtual void OpenRevivePanel(int32_t seconds, int32_t mode, float x, float y);
    virtual void CloseRevivePanel();
    virtual void RunMap30201Handler() {}
    // ConfigDetailPopup.Show, and closing it when shown.
    virtual void ShowRevivePopup(int32_t seconds, int32_t mode);
    virtual void CloseRevivePopup();
};

// What a death shows, map by map.
struct DeathOutcome {
    enum class Kind { Nothing, Popup, RevivePanel };
    Kind kind = Kind::Nothing;
    int32_t a = 0, b = 0;
    // The death notification's body, when it is sent.
    std::optional<bool> notification;
    bool map30201Handler = false;
    bool stopPeriodicAction = false;

    friend bool operator==(const DeathOutcome&, const DeathOutcome&) = default;
};

class LocalPlayer : public PlayerEntity, public EntityFollower {
public:
    // The action modes (what the action routine does on arrival).
    static constexpr int32_t kModeNone = 0;
    static constexpr int32_t kModeAttack = 1;
    static constexpr int32_t kModeCast = 2;
    static constexpr int32_t kModeInteract = 3;
    static constexpr int32_t kModeFollow = 4;
    static constexpr int32_t kModeGo = 5;
    static constexpr int32_t kModeTalked = 6;
    static constexpr int32_t kModeTalk = 7;
    static constexpr int32_t kModeAutoPlay = 8;
    static constexpr int32_t kModeMapPoint = 9;
    static constexpr int32_t kModeBasic = 10;
    static constexpr int32_t kModeApproach = 11;
    static constexpr int32_t kModeResume = 12;
    static constexpr int32_t kModeCollect = 13;
    // The mode of a tap on the ground and of a walk to a drop. The walk to a
    // drop has no reach of its own: it ends on the drop, within the distance
    // at which the drop asks to be picked up (a reach of three cells would
    // stop the character 90 units off, where nothing picks it up).
    static constexpr int32_t kModeGround = 6;
    static constexpr int32_t kModePickup = kModeGround;
    // The stops a quest's travel target hands on to the move, chosen by the
    // target's id: A a character (the talk), B anything else (the walk
    // only), C a map object (its use).
    static inline int32_t QuestStopA = kModeTalk;
    static inline int32_t QuestStopB = kModeNone;
    static inline int32_t QuestStopC = kModeInteract;
    // The third combo step lunges at a target nearer than this (ten cells).
    static constexpr int32_t kLungeReach = 300;

    // What an action aims at: nothing, an entity, a map point or an index pair.
    using Target = std::variant<std::monostate, std::weak_ptr<SceneEntity>, engine::Vector2, framework::IndexPair>;

    // The instance of the scene, made on first use (and registered).
    static LocalPlayer& Create();
    // The instance on a loaded map: the own record applied, the root placed
    // at the record's position, kept by the entity registry and its model
    // loading (made first when there is none).
    static LocalPlayer& Spawn(const std::shared_ptr<framework::LocalPlayerData>& record);
    static LocalPlayer* Instance() { return instance_.get(); }
    static std::shared_ptr<LocalPlayer> Shared() { return instance_; }
    // Forgets the instance (tests, and a scene that goes).
    static void ResetInstance();
    static inline int64_t lastTargetId = 0;
    // What the scene keeps of the own character's walk: its current path,
    // the points of its last move report and whether one went out since the
    // companion last looked.
    static inline std::vector<engine::Vector2> lastPath;
    static inline std::vector<engine::Vector2> lastReportedPoints;
    static inline bool moveReported = false;

    LocalPlayer();
    ~LocalPlayer() override;

    bool IsLocalPlayer() const override { return true; }
    framework::LocalPlayerData* GetLocalPlayerData() const {
        return dynamic_cast<framework::LocalPlayerData*>(data.get());
    }

    std::map<int32_t, int32_t> rangeTable;
    std::vector<engine::Vector2> pendingPath;
    std::vector<engine::Vector2> reportPoints;
    // Steps since the last move report (0, 1 or 2).
    int32_t reportState = 0;
    bool endReported = false;
    Target target;
    int64_t targetId = 0;
    int32_t actionMode = kModeNone;
    // Lets the own character act while its model is locked.
    bool lockOverride = false;
    // The own record's blocking flag: set while the character is held.
    bool blocked = false;
    // Cleared by every teleport reply.
    bool arrivalFlag = false;
    std::weak_ptr<SceneEntity> selectedEntity;

    int32_t GetActionMode() const { return actionMode; }
    // The state list the own character holds (its status records) has an
    // entry of that id.
    bool HasStateEntry(int32_t id) const {
        for (const StatusRecord& r : statusList)
            if (r.kind == id) return true;
        return false;
    }
    // The reach of a mode in map units (cells of 30).
    int32_t GetActionRange(int32_t mode) const;
    bool CanAct() const;
    // SceneContext.CanPlayerAct: its own part and the scene's.
    bool CanPlayerAct() const;

    // Walking.
    void Tick() override;
    void SetPath(const std::vector<engine::Vector2>& path) override;
    void ApplyPendingPath();
    void StopMoving();
    // The server puts the character back (it refused a walk): it stands at
    // (x, y), and a walk under way goes on from there to the target it had,
    // with its action, reported anew.
    void PutBack(float x, float y);
    void OnFirstWaypoint(float x, float y) override { ReportPathStart(x, y); }
    void SetDestinationAlt(float x, float y) override { ReportStep(x, y); }
    void SnapToWaypoint() override;
    void ReportPathStart(float x, float y);
    void ReportStep(float x, float y);
    void SendMoveReport(const std::vector<engine::Vector2>& points);
    // The early stop of a walk whose target came within reach: the idle
    // pose, a report of the destination when points were left, and the
    // arrival there, so that the walk's action runs; true when it stopped.
    bool CheckEarlyStop();
    // The arrival: Module75's picked target dropped, the action routine
    // (unless an index pair target is still out of reach), the indicator.
    void OnArrived();
    // The action routine: what arriving at the target does, by action mode.
    void PerformAction();
    // The conversation partner's id: the text tag of an entity target as a
    // decimal number, the second value of an index pair; none otherwise or
    // for a tag that is no number.
    std::optional<int32_t> TalkTargetId() const;
    int32_t talkTargetId = 0;
    void WalkTo(float x, float y);
    // One step of the map-40001 event (Module44's, every 30 ticks): the
    // event's walk ends once the character stands within kEventReach of
    // its walk target on both axes.
    static constexpr float kEventReach = 20;
    void EventStep();
    // The movement entry: the target and its mode kept, acted on at once
    // within reach (a walk under way ends where the character stands),
    // walked straight to a monster the skill's range of tiles away when the
    // line to it is clear (approached when it is not), else walked to; an
    // actor target has the own character among its move listeners.
    void MoveTo(const Target& to, int32_t mode);
    // The own character as a move listener of the actor: a followed
    // entity's step is followed, its death releases the target.
    void ListenTo(ActorEntity& actor);
    // What the last move kept: the navigator's skill id, the target's point
    // and the one-point path of a move within reach.
    int32_t navigatorValue = 0;
    engine::Vector2 targetPoint;
    std::vector<engine::Vector2> pointList;
    void ApproachPoint(int32_t mode, float x, float y);

    // Targets.
    void SetTarget(const std::shared_ptr<SceneEntity>& entity);
    void ClearTarget();
    // A followed entity: the target dropped, its id kept, walked to in the
    // follow mode.
    void FollowEntity(const std::shared_ptr<SceneEntity>& entity) override;
    // The entity it follows died: the target and the caster's target
    // dropped; in the follow mode its id stays.
    void ReleaseTarget(const std::shared_ptr<SceneEntity>& entity) override;
    // Acts on the entity when the caster reaches it, else walks to it; the
    // entity waiting at the end of an action is acted on so.
    void ActOrApproach(const std::shared_ptr<SceneEntity>& entity);
    void ActOnTarget(const std::shared_ptr<SceneEntity>& entity) override { ActOrApproach(entity); }
    // The map point from which the own character acts on the entity.
    static engine::Vector2 GetApproachPoint(const SceneEntity& entity) { return entity.GetPosition(); }
    // The point of the target; none without one.
    std::optional<engine::Vector2> TargetPoint() const;
    std::shared_ptr<SceneEntity> TargetEntity() const;

    // The map view: the offset that keeps the own character in view.
    static engine::Vector2 ViewOffset(engine::Vector2 position, float mapWidth, float mapHeight, float viewWidth,
                                      float viewHeight);
    void UpdateCamera();
    // The same for another map position (a followed teammate's).
    void UpdateCamera(engine::Vector2 at);
    // Back on the record's mount (after a leap): only with a loaded model,
    // a mount record and not riding already.
    void Remount();
    // The sound of the record's current action: its skill id, or for the
    // basic attacks the body class and combo step.
    void PlayActionSound(const ActorData& record);
    // Acts on the current target at once in the attack mode.
    void AttackNow();
    // The attached object when it is the own companion.
    std::shared_ptr<LinkedActorEntity> GetAttachedCompanion() const;

    // Death and revival.
    void Die() override;
    void Revive() override;
    void OnRevivalDelay();
    void RevivalDelayTick() {}
    void OnAutoPlayDeathCheck();
    // What a death on the map shows (after the revival delay and the
    // automatic play had their say).
    static DeathOutcome DeathRule(int32_t mapId, const ILocalPlayerHost& host);
    void ShowDeathOutcome(const DeathOutcome& outcome);

    void Destroy() override;
    // The settings' own-character hide option: every part switch but the
    // label's follows it, once per change.
    std::optional<uint8_t> ownPartsSetting;
    void ApplyOwnPartsSetting();
    // Ends a running action bar (not on the maps 28100-28740).
    static void CancelActionBar();
    // The model loaded: the camera rig follows the root (not for a variant record).
    void OnModelLoaded(framework::LoadParam& bundle) override;
    // A rebuilt model: the camera rig follows the root again.
    void RebuildModel() override;
    // The own character's look built again after its worn items changed
    // (nothing before its model has loaded).
    void RefreshAppearance();
    // The walk's run pose, only while the own character may act; a walk
    // starts it unless the own record's state value is set.
    void PlayRunState() override;
    void PlayWalkAnim() override;
    // A cast's effect: its time stamped for the caster, the scene's idle or
    // run request cleared, and the third combo step's lunge towards a target
    // standing between its reach and ten cells.
    void PlayCastEffect(const std::shared_ptr<SkillRequest>& cast) override;
    // A started cast sounds as the own character's actions do.
    void PlayTypeSound(ActorData& values) override { PlayActionSound(values); }
    // The hit of the current action shakes the camera whenever it has a
    // shake time, then its effect applies.
    void OnActionHit() override;

    // The surroundings while walking: a scenery within 95 units takes the
    // character in (while armed), a screen-effect region shows its effect in
    // front of the camera, the special maps' points ask for a map point.
    static inline bool sceneryArmed = false;
    static inline bool specialPromptSent = false;
    static inline int32_t specialMissCount = 0;
    engine::Handle<engine::GameObject> screenEffect;
    std::shared_ptr<PlacedObjectData> screenEffectRegion;
    bool screenEffectLoading = false;
    void CheckSceneryProximity();
    void UpdateScreenEffect();
    void CheckSpecialMapPoints();
    void ReleaseScreenEffect();
    void OnScreenEffectLoaded(framework::LoadParam& request);
    void OnScreenEffectFailed(framework::LoadRequest& request);
    // Whether a region holds the point.
    static bool RegionContains(const PlacedObjectData& region, engine::Vector2 point);

    // Hidden inside a scenery: the root shows again after 200 ticks.
    static inline bool hiddenInScenery = false;
    void StartHiddenTimer();
    void ShowRoot();

private:
    static inline std::shared_ptr<LocalPlayer> instance_;
    bool registered_ = false;
    std::shared_ptr<PlacedObjectData> failedEffectRegion_;
};

}  // namespace scene
