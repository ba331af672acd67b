#include "MainSceneView.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneNames.h"

namespace app {

namespace {

std::filesystem::path DevDataDir() {
    if (const char* dir = std::getenv("CLIENT_DEVDATA"); dir && *dir) return dir;
    return CLIENT_DEVDATA_DEFAULT;
}

// Ticks the loader and the channels once a frame, as the start-up
// behaviour does once the game is entered.
class MainSceneTicker : public engine::MonoBehaviour {
protected:
    void Update() override {
        framework::ResourceLoader::Instance().Tick();
        framework::EventChannels::TickAll();
    }
};

}  // namespace

void BuildMainSceneView() {
    const std::filesystem::path persistent = engine::Application::persistentDataPath();
    if (!std::filesystem::exists(persistent / "res" / "map")) {
        engine::Application::SetPersistentDataPath(DevDataDir().string());
        engine::Debug::Log("main scene view: reading the map from " + DevDataDir().string());
    }
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 10001;
    own->Kind = framework::EntityKind::Kind262;
    own->ExtraText = "测试角色";
    own->MapId = scene::names::kDevMapId;
    own->MapX = scene::mainnames::kDevEntryX;
    own->MapY = scene::mainnames::kDevEntryY;
    own->ModelName =
        std::string(framework::DataManager::kModelNamePrefix) + std::to_string(scene::mainnames::kDevModelNumber);
    framework::DataManager::Instance().LocalPlayer = own;
    auto ticker = engine::GameObject::Create("MainSceneTicker");
    ticker->AddComponent<MainSceneTicker>();
    scene::MainScene::Create();
    scene::BuildGameScene();
}

}  // namespace app
