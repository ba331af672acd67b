// What is special about the map the own character is on. Map ids are plain
// integers; kinds of maps are bands of ids (20100-20199, 60000-69999 ...)
// and single ids. Every part of the client asks the predicates here instead
// of spreading the numbers; the map entry (OnMapEntered, defined with the
// dispatcher in scene/entry/MapEntryDispatcher.cpp) raises the per-map flags.
//
//   if (SceneState::IsMapBand202()) ...          // the current map
//   if (SceneState::IsMapBand201(20150)) ...     // a given map (0: the current one)
//   SceneState::Instance().MapInfo->value
//
// The current map id is DataManager's own-character map id. Predicates not
// marked safe throw std::logic_error before the own character's data has
// arrived; the safe ones answer false then. Ranges are inclusive.
//
// The class-wide values other subsystems share, by what they hold:
//   PendingViewName  a scene view to show at the next entry (its closing step)
//   SpecialMapId     50001, 30301 or 0 from the entry; the request hub's too
//   HubValue1/2      the request hub's two values (the guide reads them as stage and step)
//   InstanceValue1/2, InstanceFlag  the scene-instance views' own values
//   HubCounter       the request hub's counter
//   Module46Joined   Module46's flag: set once the player sent a value; neither
//                    Reset nor a map entry clears it
//   SeventyBandFlag  set on maps 70100-70299 and 70301 (callers' SpecialMapFlag)
//   Map30101Flag     set on maps 30101 and 30102
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "framework/resources/ResourceLoader.h"
#include "scene/state/TextItem.h"

namespace scene {

class SceneEntity;

class SceneState {
public:
    // ---- the instance (created on first use, dropped by Reset)
    static SceneState& Instance();
    // Whether periodic play was running when the gate was last hidden.
    bool PeriodicPlayAtGate = false;
    // The record of the map entered last; none before the first entry.
    std::shared_ptr<TextItem> MapInfo;

    // ---- class-wide values, in declaration order
    static inline std::string PendingViewName;
    static inline int32_t SpecialMapId = 0;
    static inline int32_t HubValue1 = 0;
    static inline int32_t HubValue2 = 0;
    static inline int32_t InstanceValue1 = 0;
    static inline int32_t InstanceValue2 = 0;
    static inline int32_t HubCounter = 0;
    static inline bool SmallMapOverlayWanted = false;
    static inline bool Module46Joined = false;
    // Set when the map event of map 40001 has been cleared.
    static inline bool EventCleared = false;
    static inline bool MapBannerWanted = false;
    // The target frame's tap shows the player menu in its other form.
    static inline bool UseAltPopup = false;
    static inline bool InstanceFlag = false;
    static inline bool SeventyBandFlag = false;
    static inline bool Map30201Flag = false;
    static inline bool Map30101Flag = false;
    static inline bool Map30301Flag = false;
    static inline bool Map40001Flag = false;
    static inline bool LocalPlayerFlag = false;
    static inline bool Map50001Flag = false;
    static inline bool Map40005Flag = false;
    static inline bool Map40006Flag = false;
    static inline bool Band20500Flag = false;
    // Set where the scene forbids jumping to another feature.
    static inline bool JumpBlocked = false;
    // While set, the HUD takes no newly selected target and a health update
    // shows no target frame.
    static inline bool TargetFrameBlocked = false;
    // Set while a camera sequence holds the own character still.
    static inline bool InputBlocked = false;
    // The own character's leap takes off in its alternate pose while set.
    static inline bool AlternateLeapPose = false;
    // Set when the countdown notice window shows; the scene reset clears it.
    static inline bool NoticeShown = false;

    // ---- the current map
    // DataManager's own-character map id; throws std::logic_error without it.
    static int32_t CurrentMapId();
    // The same, or none without the own character's data.
    static bool TryCurrentMapId(int32_t& out);

    // ---- map-kind predicates (given: 0 tests the current map)
    static bool IsMapBand100();
    static bool IsMap10400();
    static bool IsMapBand200();
    static bool IsMapBand201(int32_t mapId = 0);
    static bool IsMapBand202(int32_t mapId = 0);
    static bool IsMapBand203(int32_t mapId = 0);
    static bool IsMapBand204(int32_t mapId = 0);
    static bool IsMap20500to20699(int32_t mapId = 0);
    static bool IsMap20700to20899(int32_t mapId = 0);
    static bool IsMap20900to21999(int32_t mapId = 0);
    static bool IsMap21101to21107();  // safe
    // Maps 40101, 40104 and 21101-21107 (the request hub's one test; safe).
    static bool IsMap40101or40104or21101to21107();
    static bool IsMap21201();
    static bool IsMap22000to22099(int32_t mapId = 0);
    static bool IsMap23000to23041(int32_t mapId = 0);
    static bool IsMap24000to24041(int32_t mapId = 0);
    // The arena series (28100-28740, not the whole band 287) and its last
    // maps (28700-28740), which have no next stage.
    static bool IsMap28100to28740(int32_t mapId = 0);
    static bool IsMap28700to28740(int32_t mapId = 0);
    static bool IsMap30001();
    static bool IsMap30001Checked();  // safe
    static bool IsMap30102(int32_t mapId = 0);
    static bool IsMap30201();  // safe
    static bool IsMap30401();
    static bool IsMap30501();
    static bool IsMap30502();
    static bool IsMap40001(int32_t mapId = 0);
    static bool IsMap40003();  // safe
    static bool IsMap40004();
    static bool IsMap40005();
    static bool IsMap40006();
    static bool IsMap40007();
    static bool IsMap40008();
    static bool IsMap40009();
    static bool IsMap50001(int32_t mapId = 0);
    static bool IsMap50101();
    static bool IsMap50201();
    static bool IsMapBand600(int32_t mapId = 0);
    static bool IsMap60200();
    static bool IsMapBand701();
    static bool IsMapBand702();
    static bool IsMap70301();

    // ---- alternative walk grids
    // On maps 40001, 20200-20299, 60000-69999, 20400-20499 and 70301 only:
    // loads the map's walk-grid file (variant -1: the main file) and makes
    // it the walk grid when it arrives.
    static void LoadMapAssets(int32_t mapId, int32_t variant);
    // The path LoadMapAssets loads (relative).
    static std::string MapAssetPath(int32_t mapId, int32_t variant);
    static void OnExtraMapFileLoaded(framework::LoadParam& loaded);
    // Parses a walk-grid file of map mapId and makes it the walk grid (and
    // the map data cache's entry); a broken file is logged, leaves the
    // current grid in place and gives false.
    static bool PutWalkGrid(std::span<const uint8_t> bytes, int32_t mapId);
    // Map 40001: variant 2 west of Module44's boundary, else the main grid.
    static void RefreshMap40001Grid();

    // ---- small rules
    // Both axes nearer than 40 map units to the local player.
    static bool IsNearLocalPlayer(float x, float y);
    // False only for a configured scene entity on map 40001.
    static bool ShowsEntity(const SceneEntity* entity);
    static bool AllowsAutoAction();
    // Records whether periodic play runs, then the request hub shows or hides the gate.
    void SetGateVisible(bool visible);
    // Timer callback: while periodic play runs, walk to the gate (scene entity 50).
    static void WalkToGate();
    static void ForwardMap30201Value(int32_t value);
    // The map id of the current map-info record; 9999999 without one.
    static int32_t GetEnteredMapId();
    // When the game scene is left.
    static void Reset();

    // ---- the map entry (scene/entry/MapEntryDispatcher.cpp)
    static void OnMapEntered(int32_t mapId);
    static void AnnounceNormalMap();
    static void AnnounceArenaMap(bool flag);
    static void ShowMapBanner();

    // Every value back to its start (tests and a new session).
    static void ResetAllForTests();

private:
    static std::unique_ptr<SceneState>& Slot();
};

}  // namespace scene
