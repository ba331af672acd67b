// The development map's ground around a view, drawn by both backends and
// compared with one golden image: the tiles streamed in, placed and shown.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew instead of comparing.
#include <filesystem>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/map/MapTileStreamer.h"

namespace {

constexpr int W = 568, H = 320;

class MapGolden : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        engine::Screen::SetResolution(W, H, false);
        engine::Display::SetRasterEnabled(true);
    }
    void TearDown() override {
        streamer.reset();
        engine::test::Shutdown();
        engine::Screen::SetResolution(1136, 640, true);
    }
    std::shared_ptr<scene::MapTileStreamer> streamer;
};

TEST_P(MapGolden, GroundAroundTheViewMatchesTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    using framework::SceneMath;
    SceneMath::MapWidth = 1360;
    SceneMath::MapHeight = 1271;
    SceneMath::MapTileColumns = 5;
    SceneMath::MapTileRows = 3;
    SceneMath::ViewWidth = 1136;
    SceneMath::ViewHeight = 640;

    // Looking up at the ground from below: map x to the right, map y down.
    auto camGo = engine::GameObject::Create("Camera");
    camGo->transform()->SetEulerAngles(engine::Vector3(-90, 0, 0));
    const float vx = 150, vy = 300;
    camGo->transform()->SetPosition(engine::Vector3(vx + 568, -1000, vy + 320));
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(320);
    cam->SetNearClipPlane(1);
    cam->SetFarClipPlane(2000);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.12f, 1));

    streamer = scene::MapTileStreamer::Create();
    streamer->root = engine::GameObject::Create("ground");
    streamer->SetMapId(std::to_string(scene::names::kDevMapId));
    streamer->SetViewPosition(vx, vy);
    ASSERT_TRUE(scene::test::StepSceneUntil([&] {
        return streamer->loadQueue.empty() && streamer->loadedQueue.empty() && streamer->showQueue.empty() &&
               framework::ResourceLoader::Instance().loading().empty() &&
               framework::ResourceLoader::Instance().queued().empty();
    }));
    scene::test::StepScene(2);

    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), W);
    ASSERT_EQ(fb.height(), H);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "map_ground_view", {8, 0.01});
}

INSTANTIATE_TEST_SUITE_P(Backends, MapGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
