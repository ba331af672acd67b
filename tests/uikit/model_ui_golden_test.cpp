// 3D models in the UI, on both backends against one golden image each: the
// development character inside a soft-clipped window panel, drawn by its
// render queue between the window's sprites and a panel in front; and a
// camera filming the character far away into a 150 x 150 render texture
// with a 16-bit depth buffer that a texture quad shows in the UI.
//
// CLIENT_UPDATE_GOLDEN=1 writes the images anew from the software backend.
#include <filesystem>
#include <string>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "UikitTestSupport.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

using engine::Color;
using engine::Color32;
using engine::Handle;
using engine::Vector3;
using engine::Vector4;
using uikit::PanelClipping;
using uikit::RenderQueueAssignment;
using uikit::UITools;
using uikit::test::Pixel;

namespace {

constexpr int W = 160, H = 120;

// Each test runs once per backend, given by the test parameter. SetUp loads the character bundle,
// the test builds its scene from the helpers below and steps the engine, then it checks a few
// telling pixels before comparing the whole image.
class ModelInUI : public uikit::test::KitTest, public ::testing::WithParamInterface<engine::RendererKind> {
protected:
    int ScreenWidth() const override { return W; }
    int ScreenHeight() const override { return H; }
    void SetUp() override {
        KitTest::SetUp();
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
        std::string error;
        bundle_ = engine::AssetBundle::LoadFromFile(
            std::filesystem::path(DEVDATA_DIR) / "res" / "model" / "character.iphone.assetbundle", &error);
        // A failed assertion here skips the test body, but gtest still calls TearDown, which
        // therefore checks the bundle before unloading it.
        ASSERT_TRUE(bundle_) << error;
        model_ = bundle_->LoadAsset<engine::ModelAsset>("character");
        ASSERT_TRUE(model_);
    }
    void TearDown() override {
        if (bundle_) bundle_->Unload(true);
        KitTest::TearDown();
        // The renderer choice outlasts the test, so GL is set again whichever backend has just
        // run.
        engine::Display::SetRenderer(engine::RendererKind::GL);
    }

    Handle<uikit::UIRenderPanel> Root() {
        auto root = uikit::test::MakeRoot();
        // With the fixed height equal to the screen's, one UI unit is one pixel. The tests rely on
        // this when they turn a local position into a pixel around (W / 2, H / 2).
        root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        root->GetScreenRoot()->manualHeight = H;
        return root;
    }
    // The character held in "run" at 0.2 s, turned 30 degrees, on a layer,
    // every material at the render queue.
    Handle<engine::GameObject> Character(engine::Transform* parent, Vector3 position, float scale, int layer,
                                         int renderQueue) {
        Handle<engine::GameObject> root = model_->Instantiate(parent);
        root->transform()->SetLocalPosition(position);
        root->transform()->SetLocalScale(Vector3(scale, scale, scale));
        root->transform()->SetLocalEulerAngles(Vector3(0, 30, 0));
        Handle<engine::Animator> animator = root->GetComponent<engine::Animator>();
        // Playback speed 0 freezes the pose, so stepping the engine cannot change the image. The
        // "speed" float set next is a parameter of the animator and does not undo this.
        animator->SetSpeed(0);
        animator->SetFloat("speed", 1);
        // The start time is a fraction of the clip: 0.2 / 0.5 = 0.4.
        animator->Play("run", 0, 0.2f / 0.5f);
        // The layer decides which camera draws the model; the filming camera below accepts a
        // single layer.
        UITools::SetChildLayer(root->transform(), layer);
        for (const Handle<engine::Renderer>& r : root->GetComponentsInChildren<engine::Renderer>())
            r->material()->SetRenderQueue(renderQueue);
        return root;
    }
    static void Compare(const std::string& name) {
        support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", name, {10, 0.01},
                                   support::GoldenWriter::SoftwareOnly);
    }

    Handle<uikit::UISpriteAtlas> Atlas() {
        // The sprites must not overlap in the 32 x 32 texture: the frame takes x 0 to 16, the row
        // 16 to 24 and the dot 24 to 32.
        return uikit::test::MakeAtlas(
            32, 32,
            {{"frame", 0, 0, 16, 16, 4, 4, 4, 4, Color(0.75f, 0.6f, 0.2f, 1), Color(0.2f, 0.22f, 0.3f, 1)},
             {"row", 16, 0, 8, 8},
             {"dot", 24, 0, 8, 8}});
    }

    Handle<engine::AssetBundle> bundle_;
    Handle<engine::ModelAsset> model_;
};

}  // namespace

TEST_P(ModelInUI, AModelInAClippedPanelDrawsAtThePanelsDepth) {
    auto atlas = Atlas();
    auto root = Root();
    auto back = UITools::AddSprite(root->gameObject(), atlas.get(), "frame");
    back->SetDimensions(150, 110);
    // The window: a soft-clipped panel whose draw calls start at 3400, its
    // model one queue above them.
    auto windowGo = UITools::AddChild(root->gameObject());
    auto window = windowGo->AddComponent<uikit::UIRenderPanel>();
    window->SetDepth(1);
    window->renderQueueAssignment = RenderQueueAssignment::FromStart;
    window->startingRenderQueue = 3400;
    window->SetClipping(PanelClipping::SoftEdge);
    // The region is given as centre and size, so it reaches 60 to each side and 48 up and down.
    // The rows, 140 wide, are cut by 10 at both ends, and the first and last, centred at 45 and
    // -45, also cross the upper and lower edges.
    window->SetBaseClipRegion(Vector4(0, 0, 120, 96));
    window->SetClipSoftness(6, 6);
    for (int i = 0; i < 6; ++i) {
        auto row = UITools::AddSprite(windowGo.get(), atlas.get(), "row");
        row->SetDimensions(140, 14);
        row->transform()->SetLocalPosition(Vector3(0, 45 - 18.0f * float(i), 0));
        // Red climbs from 0.3 to 0.8, so each row has its own colour in the image.
        row->SetColor(Color(0.3f + 0.1f * float(i), 0.5f, 0.6f, 1));
    }
    Character(windowGo->transform(), Vector3(0, -42, 0), 38, windowGo->layer(), 3401);
    // A panel in front: its sprite covers part of the model.
    auto frontGo = UITools::AddChild(root->gameObject());
    auto front = frontGo->AddComponent<uikit::UIRenderPanel>();
    front->SetDepth(2);
    front->renderQueueAssignment = RenderQueueAssignment::FromStart;
    // Queue 3500 comes after the model's 3401, so the badge is drawn over it.
    front->startingRenderQueue = 3500;
    auto badge = UITools::AddSprite(frontGo.get(), atlas.get(), "dot");
    badge->SetDimensions(28, 28);
    badge->SetColor(Color(1, 0.5f, 0.1f, 1));
    badge->transform()->SetLocalPosition(Vector3(22, 10, 0));
    engine::test::Step(2);

    // Pixel y grows upward, so 40 is 20 below the centre, in the gap between the fourth row (down
    // to -16) and the fifth (up to -20). Keep it off the fifth row, whose tint has more red (0.7)
    // than blue (0.6) and could pass without the model.
    const Color32 body = Pixel(W / 2, 40);
    EXPECT_GT(body.r, body.b) << "the model's red hips show over the window's rows";
    // This is the badge's centre. The expected bytes drop the fraction: 0.5 * 255 = 127.5 gives
    // 127, and 25.5 gives 25.
    EXPECT_EQ(Pixel(W / 2 + 22, H / 2 + 10), Color32(255, 127, 25, 255)) << "the front panel covers the model";
    Compare("model_in_clipped_panel");
}

TEST_P(ModelInUI, ARenderTextureOfAFarModelShowsInATextureQuad) {
    // The filming camera: its own layer, far from the scene, orthographic.
    constexpr int kModelLayer = 9;
    Handle<engine::RenderTexture> target = engine::RenderTexture::Create(150, 150, 16, "tracker");
    ASSERT_TRUE(target);
    Handle<engine::GameObject> camGo = engine::GameObject::Create("tracker camera");
    camGo->transform()->SetPosition(Vector3(1000, 1000, 1000));
    Handle<engine::Camera> cam = camGo->AddComponent<engine::Camera>();
    cam->SetDepth(1000);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Alpha 0 leaves the texture clear wherever the model is not drawn, which the frame and corner
    // checks at the end depend on.
    cam->SetBackgroundColor(Color(0, 0, 0, 0));
    // The model stands at the camera's own z, so the near plane has to lie behind the camera for
    // the model to be inside the depth range.
    cam->SetNearClipPlane(-200);
    cam->SetFarClipPlane(200);
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(80);
    cam->SetTargetTexture(target);
    // The mask holds one bit per layer, so this camera sees layer 9 alone. The character must be
    // given the same layer.
    cam->SetCullingMask(1 << kModelLayer);
    // Without a parent the local position is the world position: straight under the camera's axis,
    // at y 940.
    Character(nullptr, Vector3(1000, 1000 - 60, 1000), 55, kModelLayer, 2000);

    auto atlas = Atlas();
    auto root = Root();
    auto back = UITools::AddSprite(root->gameObject(), atlas.get(), "frame");
    back->SetDimensions(150, 110);
    auto view = UITools::AddChildComponent<uikit::UITextureQuad>(root->gameObject());
    view->SetMainTexture(target.get());
    view->SetDimensions(100, 100);
    // Quad and frame share the root's panel, where the higher depth puts the quad in front.
    view->SetDepth(1);
    engine::test::Step(2);

    // The quad covers x 30 to 130 and y 10 to 110. Both pixels lie inside it, the second at x 35,
    // beside the model.
    EXPECT_NE(Pixel(W / 2, 40), Pixel(W / 2 - 45, 40)) << "the model shows in the middle of the quad";
    // Here x 35 is inside the quad and x 20 outside it, both over the frame's plain middle, so
    // equal colours mean that the quad adds nothing there.
    EXPECT_EQ(Pixel(W / 2 - 45, H / 2 + 45), Pixel(W / 2 - 60, H / 2 + 45))
        << "the texture's clear parts let the frame through";
    // The texture is also read directly, apart from the UI: opaque on the model in the middle
    // column, fully clear in the corner.
    EXPECT_GT(target->colorTexture()->GetPixel(75, 40).a, 0.99f);
    EXPECT_EQ(target->colorTexture()->GetPixel(3, 3).a, 0.0f);
    Compare("render_texture_in_ui");
}

// The TEST_P bodies run only through this instantiation, once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, ModelInUI, backendtest::BothBackends(), backendtest::BackendName);
