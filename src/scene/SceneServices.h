// What the scene area asks of the areas above it and of the main scene's
// later parts, through engine::Service slots. Each interface has the
// fallback of a client without that part: the bodies here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace scene {

// The map ground's neighbours: the display settings, the device's memory,
// the map-resource table, the loading overlay of a map change and the
// start-up state that decides whether a missing tile may prompt for the
// download. Fallback: no whole-map picture, plenty of memory, a map's tiles
// named by its own id, no overlay, nothing started.
class IMapTileHost {
public:
    static constexpr const char* kServiceName = "scene::IMapTileHost";
    virtual ~IMapTileHost() = default;
    // GameSettingsData.WholeMapPicture.
    virtual bool WholeMapPicture() const { return false; }
    // SessionGlobals.GetFreeMemoryMB.
    virtual int32_t FreeMemoryMB() const { return 1024; }
    // ConfigLookup.IntById: the tile set of a map.
    virtual int32_t TileSetId(int32_t mapId) const { return mapId; }
    // LoadingOverlay: the map-load flag, progress and finish.
    virtual bool MapLoadShown() const { return false; }
    virtual void ClearMapLoadShown() {}
    virtual void SetLoadProgress(const std::string&, int32_t) {}
    virtual void FinishLoading() {}
    // StartupState.
    virtual bool EntryFlag() const { return false; }
    virtual bool FrontEndReady() const { return false; }
    virtual bool UpdateFinished() const { return true; }
    virtual bool Downloading() const { return false; }
    virtual bool DownloadConfirmed() const { return false; }
    virtual void SetDownloadConfirmed(bool) {}
    // UpdateFlow.StartDownloads.
    virtual void StartDownloads() {}
    // SessionGlobals.MatchesFixedValue.
    virtual bool MatchesFixedValue() const { return false; }
    // StartupMessageBox3.IsOpen.
    virtual bool StartupBoxOpen() const { return false; }
};

// The own character as the scene's ground sees it (LocalPlayer in
// SceneContext). Fallback: none.
class ILocalPlayerView {
public:
    static constexpr const char* kServiceName = "scene::ILocalPlayerView";
    virtual ~ILocalPlayerView() = default;
    // The root object's local position; false without a local player.
    virtual bool RootLocalPosition(engine::Vector3& out) const = 0;
    virtual bool IsMoving() const = 0;
    // DataManager.LocalPlayer's map id.
    virtual int32_t MapId() const = 0;
};

class SceneEntity;
struct HitRecord;

// What the scene's effects ask of the entity registry, the hit routine, the
// own character and the features. The main scene installs it.
class IEffectHost {
public:
    static constexpr const char* kServiceName = "scene::IEffectHost";
    virtual ~IEffectHost() = default;
    // EntityRegistry.Get.
    virtual std::shared_ptr<SceneEntity> FindEntity(int64_t) const = 0;
    // SceneSharedFlags.ApplyHitEffects on the struck actor.
    virtual void ApplyHitEffects(const HitRecord&, SceneEntity&) = 0;
    // The skill table: whether the effect of this key flies back once.
    virtual bool ReturnsOnce(const std::string&) const = 0;
    // SceneContext's local player entity (the owner of server-placed effects).
    virtual std::shared_ptr<SceneEntity> LocalPlayerEntity() const = 0;
    // The shared cooldown of the current skill panel ended.
    virtual void UpdateSlotPanel() = 0;
    // TextRules' two marker characters (a hit whose code has one third applies nothing).
    virtual bool IsMarkedCode(const std::string&) const { return false; }
    // The own character's entity id and the fixed id field of its data
    // (a number shown for that owner counts as kind 4).
    virtual int64_t OwnCharacterId() const = 0;
    virtual int64_t OwnCharacterFixedId() const = 0;
    // Status effects: whether the entity is the local player and the current
    // map lies in the bands 70100-70199 or 70200-70299; the selected target.
    virtual bool IsLocalPlayer(const SceneEntity&) const = 0;
    virtual bool MapInStatusBands() const = 0;
    virtual std::shared_ptr<SceneEntity> SelectedTarget() const = 0;
    // RouteLookup's ground keys: 1 for its fixed key, 2 for one of its listed keys, else 0.
    virtual int32_t RouteGroundKind(const std::string&) const { return 0; }
};

// The game settings' on/off options that the scene follows
// (GameSettingsData): the labels of actors and drops, the cast effects of
// the own character and of the others, the names over players and the
// whole-map picture of the ground. The settings install it.
class ISceneDisplaySettings {
public:
    static constexpr const char* kServiceName = "scene::ISceneDisplaySettings";
    virtual ~ISceneDisplaySettings() = default;
    virtual bool ActorLabelsHidden() const = 0;
    virtual bool DropLabelsHidden() const = 0;
    virtual bool HideOwnEffects() const = 0;
    virtual bool HideOthersEffects() const = 0;
    virtual bool HideOtherNames() const = 0;
    virtual bool HideOwnName() const = 0;
    virtual bool WholeMapPicture() const = 0;
};

// One of the settings' options; off while no settings are installed (the
// first ask logs it).
bool DisplaySetting(bool (ISceneDisplaySettings::*option)() const);

// The main screen's skill panel (Module82Panel.Current) as the scene
// refreshes it: every slot with a skill (id 1 or more) other than skipId
// takes the shared cooldown on or off. The main screen's module installs it.
class IMainScreenPanel {
public:
    static constexpr const char* kServiceName = "scene::IMainScreenPanel";
    virtual ~IMainScreenPanel() = default;
    virtual void SetSharedCooldown(int32_t skipId, bool on) = 0;
};

// The skills the own character's second stat pays for: each new value of
// it greys the bar's skills it cannot pay (Module93Data.UpdateAffordable).
// The skill module installs it.
class ISkillAffordability {
public:
    static constexpr const char* kServiceName = "scene::ISkillAffordability";
    virtual ~ISkillAffordability() = default;
    virtual void UpdateAffordable(int32_t value) = 0;
};

class PlayerEntity;

// What a player's name colouring asks of the scene state, the own
// character, the route planner and the display settings.
// Fallback: map 0, camp 0, no way found, names shown.
class IPlayerNameRules {
public:
    static constexpr const char* kServiceName = "scene::IPlayerNameRules";
    virtual ~IPlayerNameRules() = default;
    virtual int32_t CurrentMapId() const { return 0; }
    virtual int32_t OwnCamp() const { return 0; }
    virtual bool IsLocalPlayer(const PlayerEntity&) const { return false; }
    // PathNavigator.Navigate towards the player.
    virtual bool NavigatorFindsWay(const PlayerEntity&) const { return false; }
    virtual bool HideOtherNames() const { return false; }
    virtual bool HideOwnName() const { return false; }
};

}  // namespace scene

namespace scene {

// The scene state's map-entry dispatcher and its map-kind test that the
// main scene calls (SceneState.OnMapEntered, SceneState.IsMap40001).
// Fallback: nothing runs on entry; map 40001 is the map of that id.
class IMapEntry {
public:
    static constexpr const char* kServiceName = "scene::IMapEntry";
    virtual ~IMapEntry() = default;
    virtual void OnMapEntered(int32_t) {}
    virtual bool IsMap40001(int32_t mapId) const { return mapId == 40001; }
};

class SceneEntity;

// The slow-motion effect (a feature module provides it): the actor code
// slows the game when the own character hits an actor and shows the effect
// at the target; a map change brings normal speed back. Fallback: nothing
// slows, so nothing needs restoring.
class ISlowMotion {
public:
    static constexpr const char* kServiceName = "scene::ISlowMotion";
    virtual ~ISlowMotion() = default;
    virtual void SetScale(float) {}
    virtual void Trigger(const std::shared_ptr<SceneEntity>&) {}
    virtual void Restore() {}
};

// The conversation the own character starts when it arrives at a
// character it was sent to talk to (the action routine's talk mode): the
// features open the talk window for that character. Fallback: the talk is
// logged and nothing opens.
class INpcConversation {
public:
    static constexpr const char* kServiceName = "scene::INpcConversation";
    virtual ~INpcConversation() = default;
    virtual void Talk(int32_t characterId) = 0;
};

}  // namespace scene
