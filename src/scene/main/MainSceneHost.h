// What the main scene asks of its neighbours that live in other parts of
// the client (the features' map hooks, the periodic action service, the
// route display, the automatic travel, the entity registry's flags, the
// target selector and the route planner), through two service slots. The
// bodies are the fallbacks of a client without those parts: nothing to
// reset or create, no block, no automatic play, no candidates; the
// hostility is always the game's own rule.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Service.h"
#include "scene/main/LocalPlayerEntry.h"

namespace scene {

class ActorEntity;
class SceneEntity;

class IMainSceneHost {
public:
    static constexpr const char* kServiceName = "scene::IMainSceneHost";
    virtual ~IMainSceneHost() = default;

    // ---- the start
    virtual void FillLiterals() {}          // LiteralTable.Fill
    virtual void TickLoadRequests() {}      // SceneLoadRequests.Tick, every 20 ticks
    virtual void RefreshDisplayFilter() {}  // EntityDisplayFilter.Apply, every 75 ticks
    // The scene's start is announced (to the settings' server side).
    virtual void SceneStarted() {}
    virtual void CreateModule82Controller() {}
    virtual void StartSceneSound() {}    // SoundFacade.StartScene
    virtual void RegisterScenePool() {}  // ObjectPools.Register(..., 160)

    // ---- a map change
    // Module65Data.ShowMapIndicator(false), ClearMapEntities; SlowMotionEffect.Restore;
    // DragModelView.CloseKept; TouchMask.Close; PeriodicActionService.ResetState(true).
    virtual void LeaveMapFeatures() {}
    virtual void ClearSceneSounds() {}                             // SoundFacade.ClearSceneSounds
    virtual void ClearConfigPopup() {}                             // ConfigDetailPopup's kept instance
    virtual bool LoadingProgressSetting() const { return false; }  // GameSettings' loading-progress flag
    virtual void SpawnMapObjects() {}                              // MapObjectSpawner.Spawn
    // EntityRegistry.Add of the own character and the registry's two ready flags.
    virtual void RegisterLocalPlayer(SceneEntity&) {}
    virtual void ClearLocalPlayerFlag() {}  // LocalPlayer's static flag

    // ---- input
    // PathNavigator's last-navigation time and minimum interval (real seconds).
    virtual float LastNavigationTime() const { return -1.0e9f; }
    virtual float NavigationInterval() const { return 0; }
    // PeriodicActionService.Suspend / Resume, and whether it is suspended.
    virtual void SuspendAutoPlay() {}
    virtual bool AutoPlaySuspended() const { return false; }
    virtual void ResumeAutoPlay() {}
    // The entity registry's input-block flag and SceneContext's manual-walk block.
    virtual bool InputBlocked() const { return false; }
    virtual bool ManualWalkBlocked() const { return false; }
    // SceneContext.CanPlayerAct's two action-block flags.
    virtual bool ActionBlocked() const { return false; }
    // ActionProgressBar.End(false, true) of a running bar.
    virtual void EndActionProgressBar() {}
    // RouteState.GetShared then TabSwitcher.Select(0).
    virtual void ShowRoutePage0() {}
    // AutoTravel: the current travel target cleared; a new one while travelling.
    virtual void ClearTravelTarget() {}
    virtual void UpdateTravelTarget(const TravelTarget&) {}
    // PlayerEntity.GetLinkedActor's path and SceneContext's linked-actor flag.
    virtual void ClearLinkedActorPath() {}
};

// The automatic targeting's neighbours: the entity registry, the target
// selector, the route planner, the chase state, the hostility rule and the
// periodic service's busy flag.
class ITargetingHost {
public:
    static constexpr const char* kServiceName = "scene::ITargetingHost";
    virtual ~ITargetingHost() = default;
    // EntityRegistry.Get.
    virtual std::shared_ptr<ActorEntity> FindEntity(int64_t) const { return nullptr; }
    // TargetSelector.NextCandidate(kind, true).
    virtual std::shared_ptr<ActorEntity> NextCandidate(int32_t) { return nullptr; }
    // PathNavigator.Navigate(candidate, 0) on the scene's navigator (the
    // skill caster's attack test with skill 0).
    virtual bool Navigate(const ActorEntity&) { return false; }
    // GameGlobals::IsHostile of its data (an actor without data is not).
    virtual bool IsHostile(const ActorEntity& actor) const;
    // ChaseState's chase object is set.
    virtual bool Chasing() const { return false; }
    // PeriodicActionService's busy flag.
    virtual bool PeriodicBusy() const { return false; }
    // The special component on a candidate's root object (the special map).
    virtual bool HasSpecialComponent(const ActorEntity&) const { return false; }
    // TextRules.HasFixedPrefix of the actor's configuration key.
    virtual bool HasFixedPrefix(const ActorEntity&) const { return false; }
    // The arena maps (SceneState's test of the maps 28100-28740) and a
    // player's arena flag.
    virtual bool IsArenaMap(int32_t mapId) const { return mapId >= 28100 && mapId <= 28740; }
    virtual bool ArenaFlag(const ActorEntity&) const { return false; }
};

}  // namespace scene
