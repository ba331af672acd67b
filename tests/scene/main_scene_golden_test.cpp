// The main scene on the development map, drawn by both backends and
// compared with one golden image: the game scene built, the own character
// placed at the development entry point with the camera on it, the ground
// streamed in around the view.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew instead of comparing.
#include <filesystem>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapTileStreamer.h"
#include "scene/services/CooldownTracker.h"
#include "scene/services/KindListenerRegistry.h"
#include "ui/window/UIRoots.h"

namespace {

constexpr int W = 568, H = 320;

// The camera rig's view of the scene, as the main scene's services give it.
class RigScene : public framework::ICameraRigScene {
public:
    std::optional<framework::MapRect> MapBounds() const override {
        const engine::Rect& r = scene::MapBounds::cameraRect;
        return framework::MapRect{r.x, r.y, r.width, r.height};
    }
    bool LocalPlayerHasPath() const override { return false; }
    engine::GameObject* MainSceneObject() override {
        controller = engine::GameObject::Find(scene::mainnames::kController);
        return controller.get();
    }
    engine::Handle<engine::GameObject> controller;
};

class MainSceneGolden : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override { scene::test::StartGoldenScene(W, H, DEVDATA_DIR); }
    void TearDown() override {
        scene::ResetLocalPlayer();
        scene::MainScene::Destroy();
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::UIRoots::Reset();
        scene::test::EndGoldenScene();
    }
};

TEST_P(MainSceneGolden, OwnCharacterOnTheDevelopmentMapMatchesTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    RigScene rig;
    engine::ScopedService<framework::ICameraRigScene> rigSlot{&rig};
    scene::SceneLocalPlayerHost ownHost;
    engine::ScopedService<scene::ILocalPlayerHost> ownHostSlot{&ownHost};
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 10001;
    own->MapId = scene::names::kDevMapId;
    own->MapX = scene::mainnames::kDevEntryX;
    own->MapY = scene::mainnames::kDevEntryY;
    own->ModelName =
        std::string(framework::DataManager::kModelNamePrefix) + std::to_string(scene::mainnames::kDevModelNumber);
    framework::DataManager::Instance().LocalPlayer = own;

    scene::MainScene* main = scene::MainScene::Create();
    scene::BuildGameScene();
    ASSERT_TRUE(main->tileStreamer);
    EXPECT_NE(scene::SceneStartupListA::Current(), nullptr) << "the scene keeps the waiting times of its windows";
    EXPECT_NE(scene::SceneStartupListB::Current(), nullptr) << "and its kind listener registry";
    EXPECT_EQ(main->metrics.layoutWidth, 1207);
    ASSERT_TRUE(scene::test::StepSceneUntil([&] {
        auto player = scene::ExistingLocalPlayer();
        const auto& streamer = *main->tileStreamer;
        return main->IsReady() && player && player->Entity()->modelReady && streamer.loadQueue.empty() &&
               streamer.loadedQueue.empty() && streamer.showQueue.empty() &&
               framework::ResourceLoader::Instance().loading().empty() &&
               framework::ResourceLoader::Instance().queued().empty();
    }));
    scene::test::StepScene(20);

    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), W);
    ASSERT_EQ(fb.height(), H);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "main_scene_dev_map",
                               {8, 0.01});
}

INSTANTIATE_TEST_SUITE_P(Backends, MainSceneGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
