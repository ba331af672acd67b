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

constexpr int MapGoldenW = 568, MapGoldenH = 320;

class MapGolden : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override { scene::test::StartGoldenScene(MapGoldenW, MapGoldenH, DEVDATA_DIR); }
    void TearDown() override {
        streamer.reset();
        scene::test::EndGoldenScene();
    }
    std::shared_ptr<scene::MapTileStreamer> streamer;
};

TEST_P(MapGolden, GroundAroundTheViewMatchesTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    ASSERT_TRUE(scene::test::StreamDevGround(150, 300, streamer));
    scene::test::StepScene(2);

    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), MapGoldenW);
    ASSERT_EQ(fb.height(), MapGoldenH);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "map_ground_view", {8, 0.01});
}

INSTANTIATE_TEST_SUITE_P(Backends, MapGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
