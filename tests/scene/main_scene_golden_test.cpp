// The main scene on the development map, drawn by both backends and
// compared with one golden image: the game scene built, the own character
// placed at the development entry point with the camera on it, the ground
// streamed in around the view. And the entities' labels under the main
// camera when a drop's plate came before any of them.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew instead of comparing.
#include <cmath>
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
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0250.h"
#include "scene/SceneNames.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/SceneLookups.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapTileStreamer.h"
#include "scene/services/CooldownTracker.h"
#include "scene/services/KindListenerRegistry.h"
#include "ui/util/GameObjectUtil.h"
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

// The game scene with the own character at the development entry point.
class MainSceneOnDevMap {
protected:
    // Builds the game scene; the own character's model loads in the frames after.
    scene::MainScene* Build() {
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
        return main;
    }
    // Frames until the map is in, the own character's model stands and nothing loads.
    static bool Settle(scene::MainScene* main) {
        return scene::test::StepSceneUntil([&] {
            auto player = scene::ExistingLocalPlayer();
            const auto& streamer = *main->tileStreamer;
            return main->IsReady() && player && player->Entity()->modelReady && streamer.loadQueue.empty() &&
                   streamer.loadedQueue.empty() && streamer.showQueue.empty() &&
                   framework::ResourceLoader::Instance().loading().empty() &&
                   framework::ResourceLoader::Instance().queued().empty();
        });
    }
    static void Clear() {
        scene::ResetLocalPlayer();
        scene::MainScene::Destroy();
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::UIRoots::Reset();
        scene::test::EndGoldenScene();
    }

    RigScene rig;
    engine::ScopedService<framework::ICameraRigScene> rigSlot{&rig};
    scene::SceneLocalPlayerHost ownHost;
    engine::ScopedService<scene::ILocalPlayerHost> ownHostSlot{&ownHost};
};

class MainSceneGolden : public ::testing::TestWithParam<engine::RendererKind>, protected MainSceneOnDevMap {
protected:
    void SetUp() override { scene::test::StartGoldenScene(W, H, DEVDATA_DIR); }
    void TearDown() override { Clear(); }
};

TEST_P(MainSceneGolden, OwnCharacterOnTheDevelopmentMapMatchesTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    scene::MainScene* main = Build();
    ASSERT_TRUE(main->tileStreamer);
    EXPECT_NE(scene::SceneStartupListA::Current(), nullptr) << "the scene keeps the waiting times of its windows";
    EXPECT_NE(scene::SceneStartupListB::Current(), nullptr) << "and its kind listener registry";
    EXPECT_EQ(main->metrics.layoutWidth, 1207);
    ASSERT_TRUE(Settle(main));
    scene::test::StepScene(20);

    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), W);
    ASSERT_EQ(fb.height(), H);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "main_scene_dev_map",
                               {8, 0.01});
}

INSTANTIATE_TEST_SUITE_P(Backends, MainSceneGolden, backendtest::BothBackends(), backendtest::BackendName);

class MainSceneLabels : public ::testing::Test, protected MainSceneOnDevMap {
protected:
    void SetUp() override { scene::test::StartGoldenScene(W, H, DEVDATA_DIR); }
    void TearDown() override {
        if (drop) drop->Destroy();
        Clear();
    }
    std::shared_ptr<scene::DropItemEntity> drop;
};

// A drop's plate is a UI widget under the entities' container; the first
// one used to find no panel there and move the container, and every
// character in it, under the UI root, whose camera drew the labels turned
// round. The container keeps its place and its labels read left to right
// and upwards on the main camera's screen.
TEST_F(MainSceneLabels, ADropBeforeAnyLabelLeavesTheOwnCharactersLabelFacingTheMainCamera) {
    scene::MainScene* main = Build();
    net::Msg0250 m;
    m.entityId = 70;
    m.dropKind = 3;
    m.itemKey = 2;
    m.x = scene::mainnames::kDevEntryX + 40;
    m.y = scene::mainnames::kDevEntryY;
    m.amount = 25;
    drop = std::make_shared<scene::DropItemEntity>();
    drop->SetEntityData(scene::DropItemData::FromMessage(m, 10001, 0));
    drop->LoadModel();
    ASSERT_TRUE(Settle(main));
    auto player = scene::ExistingLocalPlayer();
    ASSERT_TRUE(player);
    engine::Handle<engine::GameObject> label = player->Entity()->GetNameLabel();
    ASSERT_TRUE(label);

    engine::Handle<engine::GameObject> container = scene::SceneLookups::FindEntityParent();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->transform()->parent(), nullptr) << "the container stays at the scene root";
    EXPECT_TRUE(drop->modelObject->transform()->IsChildOf(container->transform()));
    engine::Handle<engine::Camera> camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    EXPECT_NE(camera->cullingMask() & (1 << label->layer()), 0) << "the main camera draws the label";
    // The main screen draws after the world, over its labels.
    engine::GameObject* uiRoot = ui::UIRoots::UIRoot();
    ASSERT_TRUE(uiRoot);
    engine::Handle<engine::Camera> uiCamera = uiRoot->GetComponentInChildren<engine::Camera>();
    ASSERT_TRUE(uiCamera);
    EXPECT_GT(uiCamera->depth(), camera->depth());
    EXPECT_EQ(uiCamera->cullingMask() & (1 << label->layer()), 0) << "the UI root's camera leaves the label alone";

    // The label's own axes as drawn (a mirroring scale on the way included),
    // a hundred of its units long.
    const engine::Matrix4x4& world = label->transform()->localToWorldMatrix();
    const engine::Vector3 origin = world.MultiplyPoint3x4(engine::Vector3(0, 0, 0));
    const engine::Vector3 at = camera->WorldToScreenPoint(origin);
    const engine::Vector3 right = camera->WorldToScreenPoint(world.MultiplyPoint3x4(engine::Vector3(100, 0, 0)));
    const engine::Vector3 up = camera->WorldToScreenPoint(world.MultiplyPoint3x4(engine::Vector3(0, 100, 0)));
    EXPECT_GT(right.x - at.x, 20.0f) << "the text runs to the right";
    EXPECT_LT(std::abs(right.y - at.y), 5.0f);
    EXPECT_GT(up.y - at.y, 20.0f) << "and stands upright";
    EXPECT_GE(at.x, 0.0f);
    EXPECT_LT(at.x, float(W)) << "on the screen";
}

class MainSceneObjects : public ::testing::Test, protected MainSceneOnDevMap {
protected:
    void SetUp() override {
        scene::test::StartGoldenScene(W, H, DEVDATA_DIR);
        ui::GameObjectUtil::ResetCache();
    }
    void TearDown() override {
        Clear();
        ui::GameObjectUtil::ResetCache();
    }
};

// The game scene's layout holds the main screen's fixed UI objects under the
// UI root, in its layer: the parent of code-built popups, the layer parent
// and the parent of dialogs, which is found by its own name and not taken
// from the layer parent.
TEST_F(MainSceneObjects, TheFixedUiObjectsStandUnderTheUiRoot) {
    Build();
    engine::GameObject* uiRoot = ui::UIRoots::UIRoot();
    ASSERT_NE(uiRoot, nullptr);
    for (engine::GameObject* go :
         {ui::GameObjectUtil::FindCached5(), ui::GameObjectUtil::FindCached6(), ui::GameObjectUtil::FindCached17()}) {
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->transform()->parent(), uiRoot->transform()) << go->name();
        EXPECT_EQ(go->layer(), uiRoot->layer()) << go->name();
        EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1, 1, 1)) << go->name();
    }
    EXPECT_EQ(ui::GameObjectUtil::FindCached17()->name(), ui::GameObjectUtil::kFixedNames[17]);
    EXPECT_NE(ui::GameObjectUtil::FindCached17(), ui::GameObjectUtil::FindCached6());
}

}  // namespace
