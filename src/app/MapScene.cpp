/*
 * Points a camera and a tile streamer at one map and moves both along it once the map's data has
 * been read. BuildMapScene fixes the shared view size in SceneMath, picks the data folder and asks
 * the ResourceLoader for the map file. The load's callback, OnMapFile, parses the file and sets
 * the flag that lets the driver's Update begin to pan. From then on each frame hands one view
 * position to MapBounds, to the streamer and, shifted to the view's centre, to the camera.
 */
#include "MapScene.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapData.h"
#include "scene/map/MapTileStreamer.h"

namespace app {

namespace {

// An empty CLIENT_DEVDATA counts as unset; the fallback is a macro that the build has to define.
std::filesystem::path DevDataDir() {
    if (const char* dir = std::getenv("CLIENT_DEVDATA"); dir && *dir) return dir;
    return CLIENT_DEVDATA_DEFAULT;
}

// Reads the map, then pans the view across it; ticks the loader and the
// channels once a frame (the main scene's frame does this once it runs).
class MapSceneDriver : public engine::MonoBehaviour {
public:
    static constexpr float kPanPerFrame = 12;

    std::shared_ptr<scene::MapTileStreamer> streamer;
    engine::Handle<engine::Camera> camera;

    void OnMapFile(framework::LoadParam& result) {
        auto map = std::make_shared<scene::SceneSetupHelper>();
        map->mapId = scene::names::kDevMapId;
        // On a failed load or parse ready_ stays false: nothing is cached, the view never pans,
        // and Update goes on ticking.
        if (!result.bytes || !map->TryParse(*result.bytes, true)) return;
        scene::MapDataCache::Instance().Add(map);
        map->MakeCurrentWalkGrid();
        streamer->SetMapId(std::to_string(map->mapId));
        streamer->margin = 100;
        ready_ = true;
        engine::Debug::Log("map scene: map " + std::to_string(map->mapId) + " is " + std::to_string(map->mapWidth) +
                           " x " + std::to_string(map->mapHeight) + ", " + std::to_string(map->columns) + " x " +
                           std::to_string(map->rows) + " walk cells");
    }

protected:
    void Update() override {
        // Both ticks come before the ready_ test, since ready_ is set only by the load's callback;
        // behind the test they would wait for a map that is still being loaded.
        framework::ResourceLoader::Instance().Tick();
        framework::EventChannels::TickFrame();
        if (!ready_) return;
        using framework::SceneMath;
        const float maxX = float(SceneMath::MapWidth - SceneMath::ViewWidth);
        // The count starts with the first frame after the map is ready, so frame 0 shows x = 0 and
        // frame 10 x = 120; at maxX the view's right edge meets the map's edge and the pan stops.
        const float x = std::min(maxX, kPanPerFrame * float(frames_++));
        const float y = 200;
        scene::MapBounds::SetView(x, y);
        streamer->SetViewPosition(x, y);
        camera->transform()->SetPosition(
            engine::Vector3(x + float(SceneMath::ViewWidth) / 2, -1000, y + float(SceneMath::ViewHeight) / 2));
    }

private:
    bool ready_ = false;
    int frames_ = 0;
};

}  // namespace

void BuildMapScene() {
    using framework::SceneMath;
    SceneMath::Initialise();
    // The view spans 640 map units down and as many across as the screen's shape gives.
    SceneMath::ViewWidth =
        engine::Screen::height() > 0 ? 640 * engine::Screen::width() / engine::Screen::height() : 960;
    SceneMath::ViewHeight = 640;
    const std::string mapFile = std::string(scene::names::kMapFileFolder) + std::to_string(scene::names::kDevMapId) +
                                scene::names::kMapFileExtension;
    const std::filesystem::path persistent = engine::Application::persistentDataPath();
    // kMapFileFolder has to start with a slash, because it is appended to "res" without a
    // separator.
    if (!std::filesystem::exists(persistent / ("res" + mapFile))) {
        engine::Application::SetPersistentDataPath(DevDataDir().string());
        engine::Debug::Log("map scene: reading the map from " + DevDataDir().string());
    }

    auto camGo = engine::GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetEulerAngles(engine::Vector3(-90, 0, 0));
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    // The orthographic size is half the visible height: 320 here, so the 640 map units of the view
    // fill the screen from top to bottom.
    cam->SetOrthographicSize(float(SceneMath::ViewHeight) / 2);
    cam->SetNearClipPlane(1);
    cam->SetFarClipPlane(2000);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.12f, 1));

    auto ground = engine::GameObject::Create("MapGround");
    auto driverGo = engine::GameObject::Create("MapScene");
    auto driver = driverGo->AddComponent<MapSceneDriver>();
    driver->camera = cam;
    // The streamer must be in place before the load is requested, as OnMapFile uses it without a
    // check.
    driver->streamer = scene::MapTileStreamer::Create();
    driver->streamer->root = ground;
    framework::ResourceLoader::Instance().LoadData(framework::AssetPaths::LocatePath(mapFile),
                                                   framework::LoadCallback(driver.get(), &MapSceneDriver::OnMapFile));
}

}  // namespace app
