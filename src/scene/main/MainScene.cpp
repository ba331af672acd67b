/*
 * Runs the one main scene: its start, its map changes, walking by pointer and joystick, and
 * automatic targeting. Start sets up sizes, camera, tap ground and listeners, then LoadMap leaves
 * the old map and requests the new map file. The load callback parses that file, and OnMapReady
 * builds the map, places the character and registers the listeners that poll input and pick
 * targets. Other features are reached through host services that have fallback objects. The steps
 * share SceneMath's sizes and map text, and the selected id in TargetSelection.
 */
#include "scene/main/MainScene.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "boot/start/VirtualJoystick.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/Resources.h"
#include "engine/io/ServerWait.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Facade.h"
#include "framework/resources/AssetPaths.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/SceneLookups.h"
#include "scene/entry/MapEntryNotes.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/SceneOverlay.h"
#include "scene/map/MapBackdropDrift.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapData.h"
#include "scene/map/MapTileStreamer.h"
#include "scene/services/ActionIndicator.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/EntityRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/input/UIEventRelay.h"

namespace scene {

namespace {

using framework::SceneMath;

// Returned by reference so that Create and Destroy can set the pointer. It owns the scene: Destroy
// deletes it.
MainScene*& Instance() {
    static MainScene* scene = nullptr;
    return scene;
}

// The service is looked up on each call, so a host installed later is picked up at once. Without
// one, a plain interface object answers with its default methods; the three functions below work
// the same way.
IMainSceneHost& Host() {
    static IMainSceneHost fallback;
    auto* host = engine::Service<IMainSceneHost>::Find();
    return host ? *host : fallback;
}

ITargetingHost& Targets() {
    static ITargetingHost fallback;
    auto* host = engine::Service<ITargetingHost>::Find();
    return host ? *host : fallback;
}

IMapEntry& MapEntry() {
    static IMapEntry fallback;
    auto* entry = engine::Service<IMapEntry>::Find();
    return entry ? *entry : fallback;
}

IMapTileHost& TileHost() {
    static IMapTileHost fallback;
    auto* host = engine::Service<IMapTileHost>::Find();
    return host ? *host : fallback;
}

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

void Notify(const char* name) { framework::Facade::InstanceBase().SendNotification(name); }
void Notify(const char* name, engine::Value body) {
    framework::Facade::InstanceBase().SendNotification(name, std::move(body));
}

void Log(const std::string& line) { engine::Debug::Log("main scene: " + line); }

// The three scene-wide listeners, bound to plain functions so that an equal
// callback removes them.
void TickRegistry() { ui::EntityRegistry::TickSlice(); }
// The once-a-second callbacks run from here: every 20 ticks the clock is
// checked for a new second.
void TickLoadRequests() {
    framework::SecondTicker::Check();
    Host().TickLoadRequests();
}
void RefreshDisplayFilter() { Host().RefreshDisplayFilter(); }

}  // namespace

ScreenMetrics ComputeScreenMetrics(int32_t screenWidth, int32_t screenHeight) {
    ScreenMetrics m;
    const float w = float(screenWidth), h = float(screenHeight);
    // Screens of 3:2 or wider get a height of about 640 units, narrower ones a width of about 960.
    // For example 1920 x 1080 gives a scale of 1.6875 and 1137 x 640 units, while 1920 x 1440
    // gives a scale of 2 and 960 x 720 units.
    if (double(screenWidth) / double(screenHeight) >= 1.5)
        m.scale = h / 640.0f;
    else
        m.scale = h / (h * 960.0f / w);
    m.width = int32_t(w / m.scale);
    m.height = int32_t(h / m.scale);
    m.tilesAcross = int32_t(std::ceil(double(m.width) / double(SceneMath::TileWidth)));
    m.tilesDown = int32_t(std::ceil(double(m.height) / double(SceneMath::TileHeight)));
    // All integer arithmetic, so an odd height loses its half unit before the multiplication. A
    // height of 640 gives a size of 340 and a layout height of 680; MapPointOf uses the same
    // 340/320 factor, so the two must change together.
    m.orthographicSize = float(((m.height / 2) * 340) / 320);
    m.layoutWidth = (m.width * 340) / 320;
    m.layoutHeight = (m.height * 340) / 320;
    m.viewWidth = m.layoutWidth;
    m.viewHeight = int32_t(double(m.layoutHeight) / MainScene::kGroundTilt);
    return m;
}

// ---------------------------------------------------------------- the one main scene

MainScene* MainScene::Create() {
    if (!Instance()) Instance() = new MainScene();
    return Instance();
}

MainScene* MainScene::Current() { return Instance(); }

SceneStartupListB* MainScene::KindListeners() { return Instance() ? Instance()->kindListeners_.get() : nullptr; }

void MainScene::Destroy() {
    if (!Instance()) return;
    auto main = MainChannel();
    // These listeners carry the raw scene pointer, so they are taken off before the delete;
    // otherwise the channel would call into a freed object.
    main->RemoveListener(framework::ChannelListener(Instance(), &MainScene::PollInput));
    main->RemoveListener(framework::ChannelListener(Instance(), &MainScene::AutoTarget));
    main->RemoveListener(framework::ChannelListener(Instance(), &MainScene::AutoTargetArena));
    // Cleared only while it still names this scene, so a different object stored there is left
    // alone.
    if (framework::SceneContext::MainScene == Instance()) framework::SceneContext::MainScene = nullptr;
    delete Instance();
    Instance() = nullptr;
}

// std::stoi throws on text that does not start with a number or is out of range, and the map id is
// then 0. Callers therefore have to read 0 as no known map.
int32_t MainScene::CurrentMapId() {
    try {
        return std::stoi(SceneMath::MapIdText);
    } catch (const std::exception&) {
        return 0;
    }
}

// ---------------------------------------------------------------- start

void MainScene::Start() {
    engine::QualitySettings::anisotropicFiltering = 0;
    engine::QualitySettings::blendWeights = 1;
    framework::SceneContext::MainScene = this;
    CurrentSceneName = engine::SceneManager::GetActiveScene().name;

    metrics = ComputeScreenMetrics(engine::Screen::width(), engine::Screen::height());
    framework::SceneContext::UiScale = metrics.scale;
    SceneMath::ScreenWidth = metrics.width;
    SceneMath::ScreenHeight = metrics.height;
    SetupCamera();

    tileStreamer = MapTileStreamer::Create();
    tileStreamer->root = engine::GameObject::Create(mainnames::kMapRoot);
    tileStreamer->root->transform()->SetPosition(engine::Vector3(0, 0, 0));
    Host().FillLiterals();

    auto main = MainChannel();
    main->AddListener(3, -1, framework::ChannelListener(&TickRegistry), nullptr, -1);
    main->AddListener(20, -1, framework::ChannelListener(&TickLoadRequests), nullptr, -1);
    main->AddListener(75, -1, framework::ChannelListener(&RefreshDisplayFilter), nullptr, -1);
    Host().SceneStarted();

    PlaceScreenAnchors();
    Host().CreateModule82Controller();

    // From here on SceneMath holds the sizes enlarged by 340/320. The camera, the anchors and the
    // host calls above ran with the unscaled ones, so moving a step across this point changes the
    // sizes it sees.
    SceneMath::ScreenWidth = metrics.layoutWidth;
    SceneMath::ScreenHeight = metrics.layoutHeight;
    SceneMath::ViewWidth = metrics.viewWidth;
    SceneMath::ViewHeight = metrics.viewHeight;

    CreateTapArea();
    Host().StartSceneSound();
    // The two lists are made once and kept if Start runs again, but they are made current each
    // time.
    if (!cooldowns_) cooldowns_ = std::make_unique<SceneStartupListA>();
    cooldowns_->MakeCurrent();
    if (!kindListeners_) kindListeners_ = std::make_unique<SceneStartupListB>();
    kindListeners_->MakeCurrent();

    auto own = framework::DataManager::Instance().LocalPlayer;
    // The first map comes from the record's MapId, so the record has to be there before the scene
    // starts.
    if (!own) throw std::runtime_error("the main scene starts without the own character's record");
    mapObjects = std::make_shared<MapObjectSpawner>();
    LoadMap(own->MapId);
    Host().RegisterScenePool();
    ui::WindowManager::depth = 15;
}

// Reads metrics, so it has to follow ComputeScreenMetrics in Start. The negative near plane takes
// in things up to 500 units behind the camera.
void MainScene::SetupCamera() {
    mainCamera = engine::Camera::main();
    if (!mainCamera) throw std::runtime_error("the main scene has no main camera");
    mainCamera->SetNearClipPlane(-500);
    mainCamera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    mainCamera->SetOrthographicSize(metrics.orthographicSize);
}

// Local positions count from the middle of the screen, so the edges lie at plus and minus half the
// size. Integer halves round toward zero: a width of 1137 puts the sides at -568 and 568.
void MainScene::PlaceScreenAnchors() {
    const int32_t w = metrics.width, h = metrics.height;
    const struct {
        const char* name;
        float x, y;
    } anchors[] = {
        {mainnames::kAnchorTopLeft, float(-w / 2), float(h / 2)},
        {mainnames::kAnchorTopRight, float(w / 2), float(h / 2)},
        {mainnames::kAnchorTop, 0, float(h / 2)},
        {mainnames::kAnchorBottomLeft, float(-w / 2), float(-h / 2)},
        {mainnames::kAnchorBottomRight, float(w / 2), float(-h / 2)},
        {mainnames::kAnchorBottom, 0, float(-h / 2)},
    };
    for (const auto& a : anchors) {
        auto go = engine::GameObject::Find(a.name);
        if (!go) throw std::runtime_error(std::string("no screen anchor ") + a.name);
        go->transform()->SetLocalPosition(engine::Vector3(a.x, a.y, 0));
    }
}

void MainScene::CreateTapArea() {
    auto ground = engine::GameObject::Find(mainnames::kGround);
    if (!ground) throw std::runtime_error("the main scene has no tap ground");
    auto box = ground->GetComponent<engine::BoxCollider>();
    // A collider already on the ground is reused, so running this again does not stack a second
    // one on it.
    if (!box) box = ground->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetCenter(engine::Vector3(0, 0, 0));
    box->SetSize(engine::Vector3(1500, 1000, 0));
    tapArea = ground;
    uikit::UIEventRelay::Get(ground.get())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &MainScene::OnGroundTap);
}

// Works on the current scene and does nothing when there is none or when CreateTapArea has not run
// yet.
void MainScene::SetTapAreaEnabled(bool enabled) {
    MainScene* main = Current();
    if (!main || !main->tapArea) return;
    if (auto box = main->tapArea->GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
}

// ---------------------------------------------------------------- map change

void MainScene::LoadMap(int32_t mapId) {
    // The steps of leaving the old map share one try block: an exception skips the rest of them
    // and is logged, but the new map file is still requested below.
    try {
        mapLoadShown = true;
        if (auto* overlay = engine::Service<framework::ILoadingOverlay>::Find()) overlay->Show(1, 0);
        if (localPlayer) localPlayer->Entity()->ClearPathReverse();
        if (tileStreamer) tileStreamer->Clear();
        if (SceneOverlayPrefab::Exists()) SceneOverlayPrefab::Close(SceneOverlayPrefab::Instance());
        Host().LeaveMapFeatures();
        if (auto* slow = engine::Service<ISlowMotion>::Find()) slow->Restore();
        // The old map's entities go before the assets are released and unloaded further down, as
        // they may still be using them.
        MapObjectSpawner::ClearEntities();
        Host().ClearSceneSounds();
        SceneMath::MapIdText = std::to_string(mapId);
        if (tileStreamer) tileStreamer->SetMapId(SceneMath::MapIdText);
        ReleaseAssetsA();
        ReleaseAssetsB();
        // The selected entity belonged to the map being left; a kept id would send the targeting
        // after an entity that is gone.
        TargetSelection::selectedId = 0;
        Host().ClearConfigPopup();
        framework::ResourceLoader::Instance().UnloadAllExceptShared();
        engine::Resources::UnloadUnusedAssets();
        if (Host().LoadingProgressSetting()) TileHost().SetLoadProgress(mainnames::kLoadingStepText, 45);
    } catch (const std::exception& e) {
        Log(std::string("leaving the map: ") + e.what());
    }
    // Stays false until OnMapReady. The file object is made anew because the previous one may
    // still be held by MapDataCache and must not be parsed over.
    mapReady = false;
    mapFile = std::make_shared<SceneSetupHelper>();
    mapFile->mapId = mapId;
    mapFilePath = MapFilePath(mapId);
    framework::ResourceLoader::Instance().LoadData(framework::AssetPaths::LocatePath(mapFilePath),
                                                   framework::LoadCallback(this, &MainScene::OnMapFileLoaded), {}, {},
                                                   {}, 2);
}

// The tile set number, not the map id, names the file, and it appears on both sides of the
// separator: tile set 12 gives prefix, 12, separator, 12, suffix. The map that IsMap40001 accepts
// has a fixed file instead.
std::string MainScene::MapFilePath(int32_t mapId) {
    if (MapEntry().IsMap40001(mapId)) return mainnames::kFixedMapFile;
    const std::string number = std::to_string(TileHost().TileSetId(mapId));
    return std::string(mainnames::kMapFilePrefix) + number + mainnames::kMapFileSeparator + number +
           mainnames::kMapFileSuffix;
}

void MainScene::OnMapFileLoaded(framework::LoadParam& asset) {
    if (!asset.bytes) throw std::runtime_error("the map file " + asset.path + " has no bytes");
    if (!mapFile) throw std::runtime_error("a map file arrived without a map change");
    // A broken file is an error with its line (the parse checks every size).
    mapFile->Parse(*asset.bytes, true);
    // The cache gets the file only once the parse has succeeded. The walk grid is switched before
    // OnMapReady, so the objects and the character are placed with the new map's grid in force.
    MapDataCache::Instance().Add(mapFile);
    mapFile->MakeCurrentWalkGrid();
    OnMapReady();
}

void MainScene::OnMapReady() {
    // An exception while building the map is logged and the function goes on, so the loading
    // display still finishes and the input and targeting listeners are still registered.
    try {
        if (Host().LoadingProgressSetting()) TileHost().SetLoadProgress(mainnames::kBuildingStepText, 98);
        mapReady = true;
        // A negative value means not yet taken, so the figure is that of the first map only;
        // EnterMap prints it in its start-up line.
        if (startupLoaderFrames < 0) startupLoaderFrames = framework::ResourceLoader::Instance().CompletionFrames();
        if (SceneMath::MapIdText == std::to_string(names::kBackdropMapId)) {
            MapBackdropDrift::Instance().Start(tileStreamer ? tileStreamer->root : nullptr);
        } else {
            if (tileStreamer) tileStreamer->margin = 100;
            MapBackdropDrift::Instance().Stop();
        }
        if (tileStreamer) {
            if (tileStreamer->root) tileStreamer->root->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            tileStreamer->LoadWholeMapTexture();
            tileStreamer->LoadExclusions();
        }
        Host().SpawnMapObjects();
        if (!localPlayer) {
            SpawnLocalPlayer();
        } else {
            // On later maps the same entity is kept and moved to the record's coordinates. The
            // camera follows afterwards, since its view offset depends on that position.
            auto entity = localPlayer->Entity();
            if (auto data = entity->GetEntityData()) entity->SetMapPosition(float(data->MapX), float(data->MapY));
            localPlayer->UpdateCamera();
        }
    } catch (const std::exception& e) {
        Log(std::string("map ready: ") + e.what());
    }
    if (Host().LoadingProgressSetting()) TileHost().FinishLoading();
    Host().ClearLocalPlayerFlag();
    // Cleared a second time because a target may have been selected while the map file was
    // loading.
    TargetSelection::selectedId = 0;
    Notify(mainnames::kSceneReady);
    auto main = MainChannel();
    main->AddListener(4, 0, framework::ChannelListener(this, &MainScene::PollInput), nullptr, -1);
    // EnterMap comes 30 ticks later, so the scene-ready notification has gone out before the entry
    // work starts.
    main->AddListener(30, 1, framework::ChannelListener(&MainScene::EnterMap), nullptr, -1);
    // Map 40003 has its own targeting routine, run every 10 ticks instead of every 2. The other
    // routine is taken off so that only one of them writes the selected id.
    if (CurrentMapId() == 40003) {
        main->RemoveListener(framework::ChannelListener(this, &MainScene::AutoTarget));
        main->AddListener(10, 0, framework::ChannelListener(this, &MainScene::AutoTargetArena), nullptr, -1);
    } else {
        main->RemoveListener(framework::ChannelListener(this, &MainScene::AutoTargetArena));
        main->AddListener(2, 0, framework::ChannelListener(this, &MainScene::AutoTarget), nullptr, -1);
    }
}

// Runs for the first map of a scene only: once localPlayer is set, OnMapReady moves the existing
// character instead.
void MainScene::SpawnLocalPlayer() {
    localPlayer = SpawnOwnCharacter(framework::DataManager::Instance().LocalPlayer);
    auto entity = localPlayer->Entity();
    localPlayer->UpdateCamera();
    Host().RegisterLocalPlayer(*entity);
    entity->Stop();
    for (int32_t body : kFirstEntryBodies) Notify(mainnames::kFirstEntry, engine::Value(body));
    for (const char* name : mainnames::kFirstEntryA) Notify(name);
    // The request goes out between the two groups of notifications. Without a factory or a
    // connection it is left out, and the second group is still sent.
    if (auto factory = framework::ConnectionRegistry::Factory())
        if (auto connection = factory->GetConnection())
            connection->Send(framework::CommandRequest(mainnames::kFirstEntryRequest));
    for (const char* name : mainnames::kFirstEntryB) Notify(name);
}

void MainScene::EnterMap() {
    try {
        // Parsed here rather than through CurrentMapId, so unreadable map text ends in the catch
        // below instead of being entered as map 0.
        const int32_t mapId = std::stoi(SceneMath::MapIdText);
        enteredMapId = mapId;
        ++mapEntries;
        Log("entered map " + std::to_string(mapId));
        if (!startupReported) {
            // How long the way into the game took, and how much of it went on
            // waiting for the servers' answers.
            startupReported = true;
            char line[224];
            // The size limit cuts an overlong line at 223 characters plus the terminator.
            std::snprintf(line, sizeof line,
                          "start-up: map entered %.3f s after the program started, %.3f s of it waiting on the "
                          "servers; the loader completed files in %d frames before the map was ready",
                          engine::ServerWait::ProgramSeconds(), engine::ServerWait::Seconds(), startupLoaderFrames);
            engine::Debug::Log(line);
        }
        MapEntry().OnMapEntered(mapId);
    } catch (const std::exception& e) {
        Log(std::string("map entry: ") + e.what());
    }
}

// The one place that hands the view offset on: the members serve MapPointOf, while MapBounds and
// the tile streamer keep their own. Setting only the members would let taps and the loaded tiles
// drift apart.
void MainScene::SetViewOffset(float x, float y) {
    viewOffsetX = x;
    viewOffsetY = y;
    MapBounds::SetView(x, y);
    if (tileStreamer) tileStreamer->SetViewPosition(x, y);
}

// The list is emptied after its paths are released, so a second call does not release the same
// path twice.
void MainScene::ReleaseAssetsA() {
    for (const auto& path : releaseListA) framework::ResourceLoader::Instance().Release(path);
    releaseListA.clear();
}

void MainScene::ReleaseAssetsB() {
    for (const auto& path : releaseListB) framework::ResourceLoader::Instance().Release(path);
    releaseListB.clear();
}

void MainScene::LoadStartScene() { engine::SceneManager::LoadSceneAsync(mainnames::kStartScene); }

// ---------------------------------------------------------------- input and walking

engine::Vector2 MainScene::MapPointOf(engine::Vector2 pointer, float scale, int32_t screenHeight,
                                      engine::Vector2 viewOffset) {
    // Pixels are divided by the scale and enlarged by 340/320. The pointer's y runs opposite to
    // the map's, so it is subtracted from the screen height, and 0.642 allows for the tilted
    // ground. At scale 2 on a screen 1280 high, the pointer (640, 960) lies 340 right of the view
    // offset and about 264.8 below it.
    const float x = viewOffset.x + (pointer.x * 340.0f / scale) / 320.0f;
    const float y = viewOffset.y + ((float(screenHeight) - pointer.y) * 340.0f / scale) / 320.0f / 0.642f;
    return engine::Vector2(x, y);
}

engine::Vector2 MainScene::JoystickTarget(engine::Vector2 destination, float dx, float dy, int32_t cellWidth,
                                          int32_t mapWidth, int32_t mapHeight) {
    // The direction must not be zero, as its length is a divisor; PollInput returns before that
    // case. Only the direction counts, not how far the stick is pushed. With direction (3, 4) and
    // a cell width of 10 the steps are 6 and 8, so (500, 500) becomes (572, 404): y falls as the
    // stick goes up.
    const float len = std::sqrt(dx * dx + dy * dy);
    float x = destination.x + 12.0f * float(int32_t(dx * float(cellWidth) / len));
    float y = destination.y - 12.0f * float(int32_t(dy * float(cellWidth) / len));
    // Held to the map's area, so pushing toward an edge ends on the edge instead of beyond it.
    if (x < 0) x = 0;
    if (x > float(mapWidth)) x = float(mapWidth);
    if (y < 0) y = 0;
    if (y > float(mapHeight)) y = float(mapHeight);
    return engine::Vector2(x, y);
}

// Shared by taps and the joystick. A wait of exactly the interval is enough, since the comparison
// is strict.
bool MainScene::NavigationTooSoon() const {
    return engine::Time::realtimeSinceStartup() - Host().LastNavigationTime() < Host().NavigationInterval();
}

namespace {

bool CanPlayerAct(const MainScene& scene) {
    if (!scene.localPlayer) return false;
    if (SceneLookups::SceneHolds()) return false;
    return !scene.localPlayer->Entity()->IsDead();
}

}  // namespace

void MainScene::OnGroundTap(engine::GameObject*) {
    // Cleared ahead of the early returns, so a tap ends a travel and lifts the holds on arena
    // targeting even when no walk comes of it.
    travelActive = false;
    tapOnEntity = false;
    targetPause = false;
    if (NavigationTooSoon()) return;
    Host().SuspendAutoPlay();
    if (Host().InputBlocked()) return;
    if (!CanPlayerAct(*this) || Host().ManualWalkBlocked()) {
        // Automatic play was suspended above although no walk follows, so the timer is asked to
        // resume it. While manual walking is blocked it stays suspended.
        if (Host().AutoPlaySuspended() && !Host().ManualWalkBlocked())
            framework::EventChannels::GetTimer(framework::kMainChannelName)->Add(3, 1, framework::ChannelListener([] {
                                                                                     Host().ResumeAutoPlay();
                                                                                 }));
        return;
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 point = MapPointOf(engine::Vector2(mouse.x, mouse.y), framework::SceneContext::UiScale,
                                             engine::Screen::height(), engine::Vector2(viewOffsetX, viewOffsetY));
    if (ui::EntityRegistry::PickAt(mouse)) {
        // A tap on an entity starts no walk. The flag keeps AutoTargetArena from replacing the
        // choice, and enabling automatic targeting lets AutoTarget look after the selection.
        tapOnEntity = true;
        autoTargetEnabled = true;
        return;
    }
    ActionIndicator::Instance().ShowAt(true, point.x, point.y);
    Host().EndActionProgressBar();
    Host().ShowRoutePage0();
    Host().ClearTravelTarget();
    // CanPlayerAct has already ruled out an empty localPlayer. A tap during the periodic action
    // moves in mode k8 instead of k6.
    localPlayer->MoveTo(point, framework::SceneContext::PeriodicActionRunning ? MoveMode::k8 : MoveMode::k6);
}

void MainScene::PollInput() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const float now = engine::Time::realtimeSinceStartup();
    auto own = framework::DataManager::Instance().LocalPlayer;
    // Below level 34, with a missing record counting as 0, a pointer at rest for over five seconds
    // brings one hint; moving it restarts the clock. If it last moved at 100 s, the hint goes out
    // at the first poll after 105 s. This stands before the navigation check so that recent
    // walking does not stop the clock.
    if ((own ? own->Level : 0) < 34) {
        if (mouse.x == lastPointerX && mouse.y == lastPointerY) {
            if (!idleHintSent && now - lastPointerMoveTime > 5.0f) {
                idleHintSent = true;
                Notify(mainnames::kIdleHint, engine::Value(true));
            }
        } else {
            lastPointerX = mouse.x;
            lastPointerY = mouse.y;
            lastPointerMoveTime = now;
            idleHintSent = false;
        }
    }
    if (NavigationTooSoon()) return;
    if (!localPlayer) return;
    const engine::Vector2 dir = boot::VirtualJoystick::direction;
    auto entity = localPlayer->Entity();
    if (dir.x == 0.0f && dir.y == 0.0f) {
        if (lastJoystickX != 0.0f && lastJoystickY != 0.0f) {
            entity->remainingPath.clear();
            Host().ClearLinkedActorPath();
        }
        lastJoystickX = lastJoystickY = 0;
        return;
    }
    if (!CanPlayerAct(*this) || Host().ManualWalkBlocked()) return;
    // A stick held in one direction gives no new order while more than three points are left in
    // either list. At three or fewer the walk is extended before it runs out.
    if (dir.x == lastJoystickX && dir.y == lastJoystickY &&
        (entity->remainingPath.size() > 3 || entity->lookAhead.size() > 3))
        return;
    lastWalkOrderTime = now;
    lastJoystickX = dir.x;
    lastJoystickY = dir.y;
    // Measured from the end of the walk already ordered, not from where the character stands, so
    // repeated orders lengthen the walk.
    const engine::Vector2 target = JoystickTarget(entity->destination, dir.x, dir.y, SceneMath::CellWidth,
                                                  SceneMath::MapWidth, SceneMath::MapHeight);
    entity->SetAnimState(1, 1, true);
    localPlayer->MoveTo(target, MoveMode::k6);
    Host().SuspendAutoPlay();
    ActionIndicator::Instance().SetState(ActionIndicatorState::None, false);
}

void MainScene::WalkLocalPlayerTo(float x, float y) {
    if (!localPlayer) return;
    if (travelActive)
        Host().UpdateTravelTarget(TravelTarget{engine::CheckedInt<int32_t>(x, "walk target", "x"),
                                               engine::CheckedInt<int32_t>(y, "walk target", "y"),
                                               CurrentMapId(),
                                               {}});
    auto entity = localPlayer->Entity();
    entity->ClearPath();
    auto path = localPlayer->FindGridPath(entity->GetPosition(), engine::Vector2(x, y));
    if (path) {
        // The search starts at the character's own position, so its first point is dropped rather
        // than walked to.
        if (!path->empty()) path->erase(path->begin());
        GivePath(path);
    } else {
        // No path at all makes the character act on its target where it stands. An empty path is a
        // different case and still goes through GivePath.
        localPlayer->ActOnTarget();
    }
}

void MainScene::GivePath(const std::optional<std::vector<engine::Vector2>>& path) {
    if (!path || !localPlayer) return;
    auto entity = localPlayer->Entity();
    // An empty path makes the present position the destination, so the next joystick target is not
    // measured from an old goal.
    entity->destination = path->empty() ? entity->GetPosition() : path->back();
    localPlayer->SetPath(*path);
}

void MainScene::TravelTo(float x, float y) {
    // Set before the move, so that a WalkLocalPlayerTo made during it already reports the travel
    // target. A tap on the ground clears it.
    travelActive = true;
    if (localPlayer) localPlayer->MoveTo(engine::Vector2(x, y), MoveMode::k6);
}

// ---------------------------------------------------------------- automatic targeting

float MainScene::DistanceToPlayer(const ActorEntity& entity) const {
    // Zero would pass the range checks, so both targeting routines return early when there is no
    // player.
    if (!localPlayer) return 0;
    return engine::Vector2::Distance(entity.GetPosition(), localPlayer->Entity()->GetPosition());
}

bool MainScene::IsInReach(const ActorEntity& entity) const {
    const int32_t map = CurrentMapId();
    // Two maps widen the reach to 1000; the arena routine compares with TargetRange itself and is
    // not affected.
    const float range = (map == 30102 || map == 50001) ? 1000.0f : TargetRange;
    return DistanceToPlayer(entity) <= range;
}

// The id is stored before the notification, so receivers already see the new selection. An entity
// without data gives 0, which the targeting reads as nothing selected.
void MainScene::Select(const std::shared_ptr<ActorEntity>& entity) {
    TargetSelection::selectedId = entity->data ? entity->data->EntityId : 0;
    entity->SetSelected(true);
    Notify(mainnames::kTargetSelected, engine::Value(entity->data));
}

void MainScene::Drop(ActorEntity& entity) {
    entity.SetSelected(false);
    TargetSelection::selectedId = 0;
}

namespace {

// Asked of new candidates only: a target already selected is not dropped for being out of sight.
bool Presentable(const ActorEntity& e) { return !e.IsDead() && e.modelReady && e.lastVisible; }

}  // namespace

void MainScene::AutoTargetArena() {
    ITargetingHost& targets = Targets();
    if (!localPlayer || targets.PeriodicBusy() || tapOnEntity || targetPause) return;
    if (TargetSelection::selectedId >= 1) {
        auto entity = targets.FindEntity(TargetSelection::selectedId);
        // The id has outlived its entity. It is cleared and announced, and the search for another
        // target waits for the next run.
        if (!entity) {
            TargetSelection::selectedId = 0;
            Notify(kTargetLostNote.Name());
            return;
        }
        const int32_t kind = entity->data ? entity->data->Kind : 0;
        // A living 0x103 within range stays selected and ends the run. One that is dead or too
        // far, or an entity of another kind, is dropped, and the search below goes on in the same
        // run.
        if (kind == 0x103) {
            if (DistanceToPlayer(*entity) > TargetRange || entity->IsDead())
                Drop(*entity);
            else
                return;
        } else {
            Drop(*entity);
        }
    }
    if (framework::SceneContext::PeriodicActionRunning) return;
    // Sent on each run that gets here without a selection, even if a candidate is then found; the
    // notification from Select follows it.
    Notify(kTargetLostNote.Name());
    auto candidate = targets.NextCandidate(0x103);
    if (!candidate || !Presentable(*candidate)) return;
    if (CurrentMapId() < 20000 || !targets.Navigate(*candidate) || DistanceToPlayer(*candidate) > TargetRange ||
        !targets.IsHostile(*candidate))
        return;
    Select(candidate);
}

void MainScene::AutoTarget() {
    ITargetingHost& targets = Targets();
    // The periodic action stops this routine altogether, whereas the arena one still drops unfit
    // targets while it runs.
    if (!localPlayer || !autoTargetEnabled || framework::SceneContext::PeriodicActionRunning ||
        SceneLookups::GuidedMove)
        return;
    if (TargetSelection::selectedId >= 1) {
        const int64_t id = TargetSelection::selectedId;
        auto entity = targets.FindEntity(id);
        if (!entity) {
            TargetSelection::selectedId = 0;
            Notify(kTargetLostNote.Name());
            return;
        }
        // Covers an id that was stored without going through Select: the entity is marked and
        // announced here, late but once.
        if (!entity->IsSelected()) {
            entity->SetSelected(true);
            Notify(mainnames::kTargetSelected, engine::Value(entity->data));
        }
        const int32_t kind = entity->data ? entity->data->Kind : 0;
        const float d = DistanceToPlayer(*entity);
        // The limit depends on the kind: 0x101 goes beyond CloseRange, 0x105 beyond TargetRange or
        // when dead, and 0x103 likewise unless the host is chasing. Other kinds stay selected.
        if (kind == 0x101) {
            if (d > CloseRange) Drop(*entity);
        } else if (kind == 0x105) {
            if (d > TargetRange || entity->IsDead()) Drop(*entity);
        } else if (kind == 0x103) {
            if ((d > TargetRange || entity->IsDead()) && !targets.Chasing()) Drop(*entity);
        }
    }
    // Drop sets the id to 0, so a target dropped just above is replaced in this same run.
    if (TargetSelection::selectedId >= 1) return;
    Notify(kTargetLostNote.Name());
    // A 0x105 candidate has precedence; 0x103 is tried only when there is none or it is not fit to
    // be taken.
    if (auto actor = targets.NextCandidate(0x105)) {
        if (Presentable(*actor) && DistanceToPlayer(*actor) <= TargetRange) {
            Select(actor);
            return;
        }
    }
    auto player = targets.NextCandidate(0x103);
    if (!player || !Presentable(*player)) return;
    // While chasing, the candidate is taken without the hostility, navigation and reach tests that
    // follow.
    if (targets.Chasing()) {
        Select(player);
        return;
    }
    if (!targets.IsHostile(*player) || !targets.Navigate(*player) || !IsInReach(*player)) return;
    if (SceneMath::MapIdText == mainnames::kSpecialTargetMap && targets.HasSpecialComponent(*player)) return;
    Select(player);
}

// An actor without data counts as not hostile. This also answers when no targeting host is
// installed, since Targets() then returns the plain interface object.
bool ITargetingHost::IsHostile(const ActorEntity& actor) const {
    const framework::EntityData* data = actor.GetData();
    return data != nullptr && ui::GameGlobals::IsHostile(*data);
}

}  // namespace scene
