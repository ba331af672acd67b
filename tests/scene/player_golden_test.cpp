// A mounted player with a held item and its head labels, drawn by both
// backends and compared with one golden image.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew instead of comparing.
#include <filesystem>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "PlayerTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/player/PlayerEntity.h"

namespace {

// The test body runs once per renderer backend. The fixture resets the engine, the scene state and
// the config tables before it installs the player tables, and the test picks its backend before it
// creates any scene object. It then loads the player through the resource loader, steps the scene
// until everything has arrived and compares the picture.
constexpr int PlayerGoldenW = 400, PlayerGoldenH = 300;

class PlayerGolden : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        framework::ConfigTables::Instance().Reset();
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        engine::Screen::SetResolution(PlayerGoldenW, PlayerGoldenH, false);
        engine::Display::SetRasterEnabled(true);
        scene::test::InstallPlayerTables();
    }
    void TearDown() override {
        // Null when the test stopped before making the player; otherwise it is destroyed while the
        // engine is still up.
        if (player) player->Destroy();
        player.reset();
        engine::test::Shutdown();
        // The resolution is global, so the small golden size must not stay behind for later tests.
        engine::Screen::SetResolution(1136, 640, true);
    }
    std::shared_ptr<scene::PlayerEntity> player;
};

TEST_P(PlayerGolden, MountedPlayerWithHeldItemAndLabelsMatchesTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    // Seen as the map's camera sees it (the labels face it), aimed at the player.
    auto camGo = engine::GameObject::Create("Camera");
    camGo->transform()->SetRotation(engine::Quaternion::Normalize(scene::FacingRotations::kLabel));
    // Backing off 600 units along the view direction keeps the aimed point in the image centre and
    // between the clip planes at 1 and 2000.
    camGo->transform()->SetPosition(engine::Vector3(300, -190, 300) - camGo->transform()->forward() * 600.0f);
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    // Half the view's height: 380 units over 300 pixels, so the 400 pixels across show about 507.
    cam->SetOrthographicSize(190);
    cam->SetNearClipPlane(1);
    cam->SetFarClipPlane(2000);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(engine::Color(0.16f, 0.18f, 0.24f, 1));

    player = std::make_shared<scene::PlayerEntity>();
    auto record = scene::test::MakePlayerRecord({.x = 300, .y = 300});
    record->Direction = 0;
    player->SetEntityData(record);
    player->Load();
    // The mount alone could be there while other parts still load, and an image taken then would
    // lack them. On a timeout the assertion ends the test before anything is compared or written.
    ASSERT_TRUE(scene::test::StepSceneUntil([&] {
        auto& l = framework::ResourceLoader::Instance();
        return player->mountModel && l.loading().empty() && l.queued().empty();
    }));
    scene::test::StepScene(2);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "player_mounted", {8, 0.01});
}

INSTANTIATE_TEST_SUITE_P(Backends, PlayerGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
