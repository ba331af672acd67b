// The object that runs the game scene (a plain object, not a component):
// Start fixes the quality, works out the design scale and the layout of the
// screen, sets up the camera, the map ground, the screen anchors and the
// ground tap area, registers the scene-wide listeners on the main channel
// and loads the own character's map. LoadMap leaves the current map and
// loads the next one's data file; its callback (OnMapReady) places the map
// objects and the local player, tells the features, and registers the
// input poll, the automatic targeting and, once 30 ticks later, the map
// entry. Input: OnGroundTap (the tap area's click handler) and PollInput
// (the virtual joystick); features walk the player with WalkLocalPlayerTo
// and TravelTo.
//
//   MainScene::Create()->Start();     // each time the game scene is entered
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/services/CooldownTracker.h"
#include "scene/services/KindListenerRegistry.h"

namespace engine {
class Camera;
}

namespace scene {

class MapTileStreamer;
class SceneSetupHelper;
class MainLocalPlayer;
class ActorEntity;
class MapObjectSpawner;

// The screen's design scale and layout, as the start works them out.
struct ScreenMetrics {
    float scale = 1;
    int32_t width = 0, height = 0;  // UI units (start step 4)
    int32_t tilesAcross = 0, tilesDown = 0;
    float orthographicSize = 0;
    int32_t layoutWidth = 0, layoutHeight = 0;  // after the rescale (step 11)
    int32_t viewWidth = 0, viewHeight = 0;      // the map view
};
ScreenMetrics ComputeScreenMetrics(int32_t screenWidth, int32_t screenHeight);

// The selected target: its entity id (0 none), the one selection that the
// skill caster and the entities' selected flag also use; the marked target
// is the entity whose selected flag is set.
struct TargetSelection {
    static inline int64_t& selectedId = SkillTargetState::selectedTargetId;
    static void Reset() { selectedId = 0; }
};

class MainScene final : public framework::IMainScene {
public:
    // The ground's tilt: the map view's height is the layout height over this.
    static constexpr double kGroundTilt = 0.642;
    static constexpr int32_t kFirstEntryBodies[5] = {1, 2, 5, 6, 7};

    // Statics (the static constructor's defaults).
    static inline engine::Handle<engine::Camera> mainCamera;
    static inline float CloseRange = 100.0f;
    static inline float TargetRange = 570.0f;
    static inline bool travelActive = false;
    static inline bool tapOnEntity = false;
    static inline bool targetPause = false;
    static inline bool& autoTargetEnabled = framework::IMainScene::IdleOrRunRequested;
    // LoadingOverlay.MapLoadShown: the overlay of a map change is up.
    static inline bool mapLoadShown = false;
    // The map of the last map entry, and how many entries ran.
    static inline int32_t enteredMapId = 0;
    static inline int32_t mapEntries = 0;
    // The start-up's timing line is written at the program's first entry.
    static inline bool startupReported = false;
    // The loader's completion frames when the first map was ready.
    static inline int32_t startupLoaderFrames = -1;
    // The active scene's name when the main scene was set up.
    static inline std::string CurrentSceneName;

    // The one main scene (SceneContext's), made on the first call.
    static MainScene* Create();
    static MainScene* Current();
    // Forgets the main scene (tests, a new session).
    static void Destroy();

    bool mapReady = false;
    float viewOffsetX = 0, viewOffsetY = 0;
    std::shared_ptr<MapTileStreamer> tileStreamer;
    std::shared_ptr<SceneSetupHelper> mapFile;
    std::shared_ptr<MainLocalPlayer> localPlayer;
    // The map's objects, spawned at each map change (made by Start).
    std::shared_ptr<MapObjectSpawner> mapObjects;
    float lastJoystickX = 0, lastJoystickY = 0;
    float lastPointerX = 0, lastPointerY = 0;
    float lastPointerMoveTime = 0;
    bool idleHintSent = false;
    float lastWalkOrderTime = 0;
    std::vector<std::string> releaseListA;
    std::vector<std::string> releaseListB;
    ScreenMetrics metrics;
    // The tap area's collider (SceneContext's ground tap collider).
    engine::Handle<engine::GameObject> tapArea;
    // The kind listener registry the scene keeps (made by the start), or none.
    static SceneStartupListB* KindListeners();
    // The map file's path of the last LoadMap.
    std::string mapFilePath;
    // The map data file (relative path) the scene reads on entering mapId.
    static std::string MapFilePath(int32_t mapId);

    // framework::IMainScene
    bool IsReady() const override { return mapReady; }
    framework::ServerClockState& ClockState() override { return clock_; }
    void ClearLocalPlayer() override { localPlayer.reset(); }

    void Start();
    void SetupCamera();
    void PlaceScreenAnchors();
    void CreateTapArea();
    // The tap area's collider on or off (a view up over the scene takes no
    // taps); nothing without a main scene.
    static void SetTapAreaEnabled(bool enabled);
    void LoadMap(int32_t mapId);
    void OnMapFileLoaded(framework::LoadParam& asset);
    void OnMapReady();
    void SpawnLocalPlayer();
    static void EnterMap();
    void SetViewOffset(float x, float y);
    void AddAssetA(const std::string& path) { releaseListA.push_back(path); }
    void AddAssetB(const std::string& path) { releaseListB.push_back(path); }
    void ReleaseAssetsA();
    void ReleaseAssetsB();
    static void LoadStartScene();

    // ---- input, walking and targeting
    void OnGroundTap(engine::GameObject* tapped);
    void PollInput();
    void AutoTargetArena();
    void AutoTarget();
    bool IsInReach(const ActorEntity& entity) const;
    void WalkLocalPlayerTo(float x, float y);
    void GivePath(const std::optional<std::vector<engine::Vector2>>& path);
    void TravelTo(float x, float y);

    // The map point under a pointer position (screen pixels, origin at the
    // bottom-left) for a design scale, a screen height and a view offset.
    static engine::Vector2 MapPointOf(engine::Vector2 pointer, float scale, int32_t screenHeight,
                                      engine::Vector2 viewOffset);
    // The joystick's walk target from the player's destination, a direction,
    // the walk cell width and the map size (clamped into the map).
    static engine::Vector2 JoystickTarget(engine::Vector2 destination, float dx, float dy, int32_t cellWidth,
                                          int32_t mapWidth, int32_t mapHeight);

    // The current map id (the layout's map id text).
    static int32_t CurrentMapId();

private:
    bool NavigationTooSoon() const;
    float DistanceToPlayer(const ActorEntity& entity) const;
    void Select(const std::shared_ptr<ActorEntity>& entity);
    void Drop(ActorEntity& entity);

    framework::ServerClockState clock_;
    // The waiting times of the player's actions while this scene runs.
    std::unique_ptr<SceneStartupListA> cooldowns_;
    std::unique_ptr<SceneStartupListB> kindListeners_;
};

// The game scene's builder: the camera rig and its camera, the map root,
// the tap ground, the controller object and the screen anchors; starts the
// main scene when one was made. The starter (framework::IMainSceneStarter)
// makes the main scene and starts it when the game scene is up (else the
// builder does). Both installed by InstallMainSceneServices.
void BuildGameScene();
void InstallMainSceneServices();
// The main scene's host that InstallMainSceneServices installs (the
// features' host wraps it).
class IMainSceneHost;
IMainSceneHost& SceneOwnHost();

}  // namespace scene
