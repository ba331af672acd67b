// The introductory story's last guide panel over the main scene: the
// development map's ground under the UI, the skip button beside its anchor
// and the panel's dialogue box with the story's closing line; drawn by both
// backends and compared with one golden image. Once the player has tapped
// through the box the story continues, and the panel goes 30 ticks later.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew instead of comparing.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "../../scene/SceneTestSupport.h"
#include "../../support/BackendParam.h"
#include "../../support/Golden.h"
#include "engine/core/Service.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "features/guide/GuideDialogueBox.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideSteps.h"
#include "features/guide/GuideWorld.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "scene/map/MapTileStreamer.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/UIRoots.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace {

constexpr int W = 568, H = 320;
namespace n = features::names;

class Anchor : public features::IGuideWorld {
public:
    std::optional<engine::Vector3> SkipAnchor() override { return engine::Vector3(620, 360, 0); }
};

class GuidePanelOverTheScene : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        scene::test::StartGoldenUi(W, H, DEVDATA_DIR, "110468=跳过\n110440=前路漫漫，你的旅程才刚刚开始。\n");
    }
    void TearDown() override {
        streamer.reset();
        scene::test::EndGoldenUi();
    }
    std::shared_ptr<scene::MapTileStreamer> streamer;
};

TEST_P(GuidePanelOverTheScene, ThePanelAndTheSkipButtonMatchTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    ASSERT_TRUE(scene::test::StreamDevGround(150, 300, streamer));
    engine::Handle<uikit::UISpriteAtlas> atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(atlas) << "no development skin under " << DEVDATA_DIR;
    ui::UIAssets::SetAtlasA(atlas.get());
    ui::UIAssets::SetAtlasB(atlas.get());
    engine::Handle<uikit::UIRenderPanel> root = uikit::UITools::CreateUI(false);
    root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
    root->GetScreenRoot()->manualHeight = 640;
    ui::UIRoots::SetUIRoot(root->gameObject());
    // The main UI's anchors under the UI root, with the skip button's host.
    auto anchors = engine::GameObject::Create("UI Anchors");
    anchors->transform()->SetParent(root->transform(), false);
    anchors->SetLayer(root->gameObject()->layer());
    auto host = engine::GameObject::Create("SkipHost");
    host->SetLayer(root->gameObject()->layer());
    host->transform()->SetParent(anchors->transform(), false);
    engine::GameObject::Create("Anchor")->transform()->SetParent(host->transform(), false);
    Anchor anchor;
    engine::ScopedService<features::IGuideWorld> world(&anchor);

    auto skip = std::make_shared<features::SkipButtonStep>();
    skip->Record = std::make_shared<features::Module96Params>();
    skip->Start();
    int continued = 0;
    auto panel = std::make_shared<features::GuidePanelStep>();
    panel->Record = std::make_shared<features::Module96Params>();
    panel->Record->PanelText = framework::TextTable::GetTextById(110440);
    panel->Show();
    panel->OnDone = [&](engine::GameObject*) { ++continued; };
    scene::test::StepScene(4);

    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), W);
    ASSERT_EQ(fb.height(), H);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "guide_panel_over_scene",
                               {8, 0.01});

    // The panel's text in the guide's dialogue box: the story goes on when
    // the player has tapped through it.
    auto box = panel->Panel->gameObject()->GetComponentInChildren<features::GuideDialogueBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Style(), features::names::kGuidePanelStyle);
    scene::test::StepScene(200);
    EXPECT_EQ(continued, 0) << "the box waits for the tap";
    box->OnTap(nullptr);
    EXPECT_TRUE(box->IsFinished());
    EXPECT_EQ(continued, 1);
    scene::test::StepScene(20);
    EXPECT_TRUE(panel->Panel) << "the panel stays while the story goes on";
    scene::test::StepScene(12);
    EXPECT_FALSE(panel->Panel);
}

INSTANTIATE_TEST_SUITE_P(Backends, GuidePanelOverTheScene, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
