// A refused request's message box over the map: the development map's
// ground under the UI, and the box with the error text the error-code
// table gives the code; drawn by both backends and compared with one
// golden image.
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
#include "framework/channels/EventChannel.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/map/MapTileStreamer.h"
#include "scene/services/ErrorCodeTable.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/MessageBox.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace {

// Draws the message box for an error code over streamed map ground and compares the frame with a
// stored image, once per backend. The fixture prepares the texts, the error table and the cover
// size; the test then streams the ground, builds the UI root, shows the box and steps the scene
// before it reads the frame.
constexpr int MessageBoxGoldenW = 568, MessageBoxGoldenH = 320;

class MessageBoxOverMap : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        scene::test::StartGoldenUi(MessageBoxGoldenW, MessageBoxGoldenH, DEVDATA_DIR, "101210=确定\n101211=取消\n");
        ui::WindowManager::ResetForTests();
        scene::ErrorCodeTable::ResetForTests();
        // Loaded after the reset, so the table holds this one code and the box text can't come
        // from an earlier test.
        scene::ErrorCodeTable::Load("-1007=系统错误，请稍后再试\n");
        // With a fixed UI height of 640 on a 320 pixel screen, a UI unit is half a pixel and 568
        // pixels span 1136 units. The cover is 100 units larger both ways, 1236 by 740, so it
        // reaches past the screen's edges.
        ui::GameGlobals::CoverWidth = 1136 + 100;
        ui::GameGlobals::CoverHeight = 640 + 100;
    }
    void TearDown() override {
        // The box is closed while the window manager and the UI still exist; the streamer is
        // likewise released before the scene ends.
        ui::MessageBox::Close();
        streamer.reset();
        scene::ErrorCodeTable::ResetForTests();
        ui::WindowManager::ResetForTests();
        scene::test::EndGoldenUi();
    }
    std::shared_ptr<scene::MapTileStreamer> streamer;
};

TEST_P(MessageBoxOverMap, TheErrorTextsBoxOverTheGroundMatchesTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    ASSERT_TRUE(scene::test::StreamDevGround(150, 300, streamer));

    engine::Handle<uikit::UISpriteAtlas> atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(atlas) << "no development skin under " << DEVDATA_DIR;
    ui::UIAssets::SetAtlasA(atlas.get());
    engine::Handle<uikit::UIRenderPanel> root = uikit::UITools::CreateUI(false);
    root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
    root->GetScreenRoot()->manualHeight = 640;
    // Atlas and root are set before the box is shown below.
    ui::UIRoots::SetUIRoot(root->gameObject());

    // The first callback does nothing and the second is left empty: the test looks at the box and
    // presses no button.
    ui::MessageBox::Show(scene::ErrorCodeTable::TextOf(-1007), ui::MessageBox::Delegate([] {}),
                         ui::MessageBox::Delegate(), ui::MessageBox::kFirstMarker, "", 1, 0);
    scene::test::StepScene(4);

    // The size is checked first, so a wrong screen set-up is reported as such and not as an image
    // difference.
    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), MessageBoxGoldenW);
    ASSERT_EQ(fb.height(), MessageBoxGoldenH);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "message_box_over_map",
                               {8, 0.01});
}

// Both backends are held to the same image name, so they must also agree with each other within
// the tolerance.
INSTANTIATE_TEST_SUITE_P(Backends, MessageBoxOverMap, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
