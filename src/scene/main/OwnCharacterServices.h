// What the main scene offers the own character's entity, the actors and the
// fight code: the walk, the view and the walking indicator (ILocalPlayerHost),
// the skill rules and the selected target (IActorRules), the registered
// entities and the own character as the fight code reads them
// (ICombatWorld) and the entities that act out the server's casts
// (ICastStage). The parts the scene does not have keep their fallbacks.
// Installed by InstallMainSceneServices (InstallOwnCharacterServices).
//
// Main thread only.
#pragma once

#include <memory>

#include "scene/SceneServices.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/CombatWorld.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/player/PlayerHost.h"
#include "ui/globals/GameGlobals.h"

namespace scene {

class SceneEntity;

// One registered entity as the fight code reads it.
Combatant CombatantOf(const SceneEntity& entity);

class SceneLocalPlayerHost final : public ILocalPlayerHost {
public:
    int32_t SkillRange() const override;
    int32_t SkillSecondRange() const override;
    int32_t ComboStep() const override;
    // The navigator is the own character's skill caster.
    bool Navigate(const SceneEntity& entity) const override;
    int32_t SkillId() const override;
    void SetSelectedTarget(int64_t id) override;
    int64_t SelectedTarget() const override;
    void SetCastTargetPoint(engine::Vector2 point) override;
    void CastAt(const std::shared_ptr<SceneEntity>& entity) override;
    void Interact(const std::shared_ptr<SceneEntity>& entity) override;
    void StartCollect(const std::shared_ptr<SceneEntity>& entity) override;
    // Hands the conversation to the features (INpcConversation).
    void Talk(LocalPlayer& player, int32_t characterId) override;
    void EnsureBasicAttack() override;
    void ClearCasterTarget() override;
    bool InSkillRange(engine::Vector2 point) const override;
    void StampCastTime() override;
    // The own character's path helper.
    void ActOn(const std::shared_ptr<SceneEntity>& entity) override;
    // The feature modules' Module75 target (IPlayerFeatures).
    void ClearPickedTarget() override;
    void SetSkillInputEnabled(bool on) override;
    void WalkTo(float x, float y) override;
    void SetViewOffset(float x, float y) override;
    void SetIndicatorState(int32_t state, bool force) override;
    void ShowIndicatorAt(bool visible, float x, float y) override;
    void ResetIndicator() override;
    // SceneContext's hold flag.
    bool AutoPlayHold() const override;
    bool AutoPlayRunning() const override;
    // The automatic-play settings' revival switch (the first switch of the
    // settings' automatic-play page, kept with the server's copy).
    bool AutoReviveOption() const override;
    // The scene state's hub count of the stage maps (the count the
    // activity state and its updates carry): what is left to rise with.
    int32_t ReviveCount() const override;
    // The periodic action service: interrupted (paused) while it runs,
    // resumed, started, stopped.
    void InterruptAutoPlay() override;
    void ScheduleAutoPlayGather(int32_t ticks) override;
    void StartAutoPlay() override;
    void StopPeriodicAction() override;
    bool TakeSpecialPending() override;
    bool AutoTravelPending() const override;
    void ResumeAutoTravel() override;
    // The seventy-band flag of the scene state.
    bool SpecialMap() const override;
    void ActOnConfigured(LocalPlayer& player, const std::shared_ptr<SceneEntity>& entity) override;
    // WindowManager.Close.
    void CloseWindows() override;
    // The scripted-sequence controller and Module01's stage maps, from the
    // feature modules (IPlayerFeatures).
    bool GuideControllerExists() const override;
    bool Module01ListsMap() const override;
    int32_t Module01State() const override;
    bool ReviveDelayFlag() const override;
    bool Module65DeathFlag() const override;
    // The feature modules' automatic revival request (IPlayerFeatures).
    bool TrySendAutoRevive() override;
    // The installed map-30201 handler (IMap30201Handler).
    void RunMap30201Handler() override;
};

class SceneActorRules final : public IActorRules {
public:
    bool IsBasicAttack(int32_t skillId) const override;
    bool IsListedSpecial(int32_t skillId) const override;
    int64_t SelectedTargetId() const override;
    void SetSelectedTargetId(int64_t id) override;
    void DropSelectedTarget() override;
    // The main scene's automatic targeting runs at once (the arena's on 40003).
    void ShowNextTarget() override;
    int32_t CurrentSkillId() const override;
    bool CanAttack(const ActorEntity& actor) override;
    // The sound facade's named sound.
    void PlaySound(const std::string& name) override;
    // The leap camera step of the features (logged and left to the leap's
    // ticks without it).
    void StartLeapCamera(engine::Vector2 point, engine::Callback<void()> done) override;
    // The shared PK mode panel takes the mode (and stores it in the own record).
    void RefreshPkMode(int32_t mode) override;
    // The display filter hides an actor in the players' hidden mode.
    int32_t HiddenDisplayMode() const override { return IPlayerHost::kHiddenDisplayMode; }
    // The automatic play's actor rule of the maps 10000-19999.
    bool MapBandRuleApplies() const override;
    // The hit counter counts the own character's hit.
    void RestartHitCountdown() override;
    // The effect's row of the skill table decides; the camera shakes.
    void ShakeCamera(int32_t effectId, float strength, float seconds) override;
    void ShakeCameraBy(int32_t strength, float seconds) override;
    // The entity's floating number at its number point.
    void ShowFloatingText(SceneEntity& entity, int32_t style, int32_t value, int64_t sourceId) override;
    int64_t OwnCompanionId() const override;
    // The main screen's panel (its module installs it).
    void RefreshMainPanel() override;
    // The settings' option (the settings install it).
    bool ActorLabelsHidden() const override;
    // The target selector's nearest monster, or no target.
    void SelectNearestMonster() override;
};

// The name colouring's rules: the own record's map and camp, the route
// planner's test and the settings' name options.
class SceneNameRules final : public IPlayerNameRules {
public:
    int32_t CurrentMapId() const override;
    int32_t OwnCamp() const override;
    bool IsLocalPlayer(const PlayerEntity& player) const override;
    bool NavigatorFindsWay(const PlayerEntity& player) const override;
    // The settings' two name options (the settings install them).
    bool HideOtherNames() const override;
    bool HideOwnName() const override;
};

class SceneCombatWorld final : public ICombatWorld {
public:
    std::vector<Combatant> All() const override;
    std::optional<Combatant> Find(int64_t id) const override;
    OwnCharacter Own() const override;
    // The shared PK mode panel's mode; the own record's while no panel is up.
    int32_t PanelPkMode() const override;
    void MoveTo(const CastTarget& target, int32_t mode) override;
    bool AutoPlayRunning() const override;
    void PlayOwnAnimation(int32_t state, int32_t mode, bool flag) override;
    ActionBarTarget BarTarget(int64_t id) const override;
    // The first feature-held id is the bracket's own side, the third the
    // friendly entity of the own guild. The second is the entity id that
    // the data of Modules 21-23 would hold; none of those modules keeps or
    // fills one, so it stays 0 and the rules' "below 1" path runs.
    int64_t FeatureId(int32_t which) const override {
        return which == 0 ? FeatureHeldIds::bracketSide : which == 2 ? ui::GameGlobals::ProtectedEntityB : 0;
    }
    void DropWaitingCast() override;
    // The periodic action service's current target.
    void SetAutoPlayTarget(int64_t id) override;
    bool OwnModelInRideState() const override;
    void Dismount() override;
    // The request hub's attachment registry (IPlayerFeatures).
    void RemoveAttachment(int64_t entityId) override;
};

class SceneCastStage final : public ICastStage {
public:
    std::optional<CastActor> Actor(int64_t id) const override;
    // The actor's cast start, its waiting cast and its hit reaction.
    void PlayCast(int64_t id, const std::shared_ptr<SkillRequest>& request) override;
    void SetWaitingCast(int64_t id, const std::shared_ptr<SkillRequest>& request) override;
    void Hit(int64_t id, const std::shared_ptr<SkillRequest>& request) override;
    void SetDirection(int64_t id, int32_t angle) override;
    void ShakeCamera(int32_t amount, float time) override;
    int64_t OwnId() const override;
    // The skill module's slot of the skill is used.
    void MarkSlotUsed(int32_t skillId) override;
    // The companion's title icon with the text.
    void CompanionSays(int64_t id, const std::string& text) override;
    // The settings' two effect options (the settings install them).
    bool HideOwnEffects() const override;
    bool HideOthersEffects() const override;
    // SceneContext's measured frame rate and its low limit.
    int32_t FrameRate() const override;
    int32_t LowFrameRate() const override;
};

void InstallOwnCharacterServices();

}  // namespace scene
