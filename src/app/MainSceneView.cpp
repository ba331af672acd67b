#include "MainSceneView.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "features/chat/ChatWindow.h"
#include "features/scenes/DevData.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneNames.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/UIRoots.h"
#include "uikit/UISpriteAtlas.h"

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
        framework::EventChannels::TickFrame();
    }
};

// The own character's level: high enough for the chat window.
constexpr int32_t kOwnLevel = 45;

}  // namespace

void BuildMainSceneView() {
    BuildMainSceneViewOn(scene::names::kDevMapId, scene::mainnames::kDevEntryX, scene::mainnames::kDevEntryY);
}

void BuildMainSceneViewOn(int32_t mapId, int32_t x, int32_t y) {
    const std::filesystem::path persistent = engine::Application::persistentDataPath();
    if (!std::filesystem::exists(persistent / "res" / "map")) {
        engine::Application::SetPersistentDataPath(DevDataDir().string());
        engine::Debug::Log("main scene view: reading the map from " + DevDataDir().string());
    }
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 10001;
    own->Kind = framework::EntityKind::Kind262;
    own->ExtraText = "测试角色";
    own->Level = kOwnLevel;
    own->MapId = mapId;
    own->MapX = x;
    own->MapY = y;
    own->ModelName =
        std::string(framework::DataManager::kModelNamePrefix) + std::to_string(scene::mainnames::kDevModelNumber);
    framework::DataManager::Instance().LocalPlayer = own;
    // The development skin stands in for the game's atlases.
    if (engine::Handle<uikit::UISpriteAtlas> atlas = ui::SkinAtlas::LoadDevSkin(DevDataDir())) {
        ui::UIAssets::SetAtlasA(atlas.get());
        ui::UIAssets::SetAtlasB(atlas.get());
        ui::UIAssets::SetAtlasC(atlas.get());
    } else {
        engine::Debug::LogWarning("main scene view: no development skin under " + DevDataDir().string());
    }
    // The development text table, as the game downloads it.
    const std::string texts = features::scenes::DevConfigFile("texts.gz", DevDataDir());
    if (texts.empty())
        engine::Debug::LogWarning("main scene view: no development texts under " + DevDataDir().string());
    framework::TextTable::Load(texts);
    auto ticker = engine::GameObject::Create("MainSceneTicker");
    ticker->AddComponent<MainSceneTicker>();
    // The modules' proxies, as entering the game registers them before the
    // main scene starts.
    framework::AppFacade::Instance().Startup();
    scene::MainScene::Create();
    scene::BuildGameScene();
    // The chat window with its strip on the main screen, as in the game.
    if (engine::GameObject* root = ui::UIRoots::UIRoot()) features::ChatWindow::Create(root);
}

}  // namespace app
