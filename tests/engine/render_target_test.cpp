// Cameras that draw into render textures, and those textures shown on the
// screen through a material, on both backends.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

constexpr int RenderTargetW = 64, RenderTargetH = 48;

class RenderTargets : public ::testing::TestWithParam<RendererKind> {
protected:
    void SetUp() override {
        test::Reset();
        Screen::SetResolution(RenderTargetW, RenderTargetH, true);
        Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
    }
    void TearDown() override {
        test::Reset();
        Screen::SetResolution(1136, 640, true);
        Display::SetRenderer(RendererKind::GL);
    }

    // A quad from (x0, y0) to (x1, y1) at depth z, uv 0..1 over it, on layer `layer`.
    static Handle<GameObject> Quad(float x0, float y0, float x1, float y1, float z, const Handle<Material>& m,
                                   int layer) {
        auto mesh = Mesh::Create("quad");
        std::vector<Vector3> v = {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
        std::vector<Vector2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        std::vector<int> idx = {0, 1, 2, 2, 3, 0};
        mesh->SetVertices(v);
        mesh->SetUV(uv);
        mesh->SetTriangles(idx);
        auto go = GameObject::Create("quad");
        go->SetLayer(layer);
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
        return go;
    }
    static Handle<Material> Solid(Color c) {
        auto m = Material::Create(Shader::Find("Unlit/Texture"));
        m->SetColor(c);
        return m;
    }
    static Handle<Camera> Ortho(float size, int mask, Color background) {
        auto go = GameObject::Create("camera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        auto cam = go->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(size);
        cam->SetCullingMask(mask);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(background);
        return cam;
    }
};

}  // namespace

TEST_P(RenderTargets, ACameraDrawsIntoATextureTheScreenShows) {
    Handle<RenderTexture> target = RenderTexture::Create(150, 150, 16, "preview");
    ASSERT_TRUE(target);
    // The target's camera sees layer 8: a red square on the left half, a
    // green one in front of it on the right (depth tested).
    Handle<Camera> offscreen = Ortho(1, 1 << 8, Color(0, 0, 1, 1));
    offscreen->SetTargetTexture(target);
    EXPECT_EQ(offscreen->pixelWidth(), 150);
    EXPECT_FLOAT_EQ(offscreen->aspect(), 1);
    Quad(-1, -1, 0, 1, 1, Solid(Color::red), 8);
    Quad(-0.5f, -1, 1, 1, 0, Solid(Color::green), 8);
    // The screen's camera sees layer 0: the render texture on a quad over
    // the whole screen.
    Ortho(RenderTargetH / 2.0f, 1 << 0, Color::black);
    auto shown = Material::Create(Shader::Find("Unlit/Texture"));
    shown->SetMainTexture(target);
    Quad(-RenderTargetW / 2.0f, -RenderTargetH / 2.0f, RenderTargetW / 2.0f, RenderTargetH / 2.0f, 0, shown, 0);
    test::Step();

    const Texture2D* color = target->colorTexture();
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->GetPixel(10, 75), Color(1, 0, 0, 1)) << "left: red";
    EXPECT_EQ(color->GetPixel(140, 75), Color(0, 1, 0, 1)) << "right: green in front";
    EXPECT_EQ(color->GetPixel(60, 75), Color(0, 1, 0, 1)) << "the overlap: the nearer green";
    const FrameBuffer& f = Display::frame();
    EXPECT_EQ(f.GetPixel(3, RenderTargetH / 2), Color32(255, 0, 0, 255)) << "the screen shows the texture";
    EXPECT_EQ(f.GetPixel(RenderTargetW - 3, RenderTargetH / 2), Color32(0, 255, 0, 255));
}

TEST_P(RenderTargets, WithoutADepthBufferLaterDrawsWin) {
    Handle<RenderTexture> target = RenderTexture::Create(32, 32, 0);
    ASSERT_TRUE(target);
    Handle<Camera> offscreen = Ortho(1, 1 << 8, Color(0, 0, 1, 1));
    offscreen->SetTargetTexture(target);
    Quad(-1, -1, 1, 1, 0, Solid(Color::green), 8);  // nearer, drawn first
    Quad(-1, -1, 1, 1, 1, Solid(Color::red), 8);    // farther, drawn last
    test::Step();
    EXPECT_EQ(target->colorTexture()->GetPixel(16, 16), Color(1, 0, 0, 1));
}

TEST_P(RenderTargets, TheTexturesRowsRunFromTheBottomAndItsColumnsFromTheLeft) {
    // Three corners of the target's picture in three colours, the fourth
    // the blue background; a size that is not square nor a power of two.
    Handle<RenderTexture> target = RenderTexture::Create(48, 30, 0);
    ASSERT_TRUE(target);
    Handle<Camera> offscreen = Ortho(1, 1 << 8, Color(0, 0, 1, 1));
    offscreen->SetTargetTexture(target);
    const float a = 48.0f / 30.0f;                 // the half width the camera sees
    Quad(-a, -1, 0, 0, 0, Solid(Color::red), 8);   // bottom left
    Quad(0, 0, a, 1, 0, Solid(Color::green), 8);   // top right
    Quad(-a, 0, 0, 1, 0, Solid(Color::white), 8);  // top left
    test::Step();
    const Texture2D* color = target->colorTexture();
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->GetPixel(2, 2), Color(1, 0, 0, 1)) << "bottom left";
    EXPECT_EQ(color->GetPixel(45, 27), Color(0, 1, 0, 1)) << "top right";
    EXPECT_EQ(color->GetPixel(2, 27), Color(1, 1, 1, 1)) << "top left";
    EXPECT_EQ(color->GetPixel(45, 2), Color(0, 0, 1, 1)) << "bottom right: the background";
}

TEST_P(RenderTargets, ADepthOnlyOrthographicCameraDrawsOverTheFrameWithItsOwnDepth) {
    // The first camera: its background and a red quad on the left half.
    Handle<Camera> first = Ortho(RenderTargetH / 2.0f, 1 << 0, Color(0, 0, 1, 1));
    Quad(-RenderTargetW / 2.0f, -RenderTargetH / 2.0f, 0, RenderTargetH / 2.0f, 0, Solid(Color::red), 0);
    // The second, later by depth, clears only the depth buffer: its quads
    // lie behind the red one and still show, tested against each other.
    Handle<Camera> second = Ortho(RenderTargetH / 2.0f, 1 << 8, Color::black);
    second->SetClearFlags(CameraClearFlags::Depth);
    second->SetDepth(1);
    Quad(-16, -8, 16, 8, 5, Solid(Color::green), 8);
    Quad(0, -8, 8, 8, 1, Solid(Color::yellow), 8);      // nearer: over the green
    Quad(-16, -8, -8, 8, 8, Solid(Color::magenta), 8);  // farther, drawn later: hidden
    test::Step();
    const FrameBuffer& f = Display::frame();
    const int y = RenderTargetH / 2;
    EXPECT_EQ(f.GetPixel(4, y), Color32(255, 0, 0, 255)) << "the first camera's quad stays";
    EXPECT_EQ(f.GetPixel(60, y), Color32(0, 0, 255, 255)) << "and its background: no colour clear";
    EXPECT_EQ(f.GetPixel(28, y), Color32(0, 255, 0, 255)) << "behind the red quad, drawn over it";
    EXPECT_EQ(f.GetPixel(20, y), Color32(0, 255, 0, 255)) << "the farther magenta loses the depth test";
    EXPECT_EQ(f.GetPixel(36, y), Color32(255, 235, 4, 255)) << "the nearer yellow wins";
    EXPECT_EQ(f.GetPixel(28, 4), Color32(255, 0, 0, 255)) << "outside the second camera's quads";
}

TEST(RenderTextureSizes, BadSizesAndDepthsAreRefused) {
    test::Reset();
    struct Case {
        int w, h, depth;
        bool ok;
    } cases[] = {{150, 150, 16, true}, {1, 1, 0, true},     {0, 10, 16, false},
                 {10, 10, 8, false},   {9000, 1, 0, false}, {8, 8, 24, true}};
    for (const Case& c : cases)
        EXPECT_EQ(bool(RenderTexture::Create(c.w, c.h, c.depth)), c.ok) << c.w << "x" << c.h << " " << c.depth;
}

INSTANTIATE_TEST_SUITE_P(Backends, RenderTargets, backendtest::BothBackends(), backendtest::BackendName);

// The software renderer's frames: a render target's and the screen's take
// turns, and each starts transparent black with its depth at the far plane,
// whatever the frame of that size held the frame before.
class SoftwareFrames : public RenderTargets {};

TEST_P(SoftwareFrames, TheScreensFrameAfterATargetsStartsTransparentBlackWhereNoCameraClearsIt) {
    Handle<RenderTexture> target = RenderTexture::Create(150, 150, 16, "preview");
    ASSERT_TRUE(target);
    Handle<Camera> offscreen = Ortho(1, 1 << 8, Color(0, 0, 1, 1));
    offscreen->SetTargetTexture(target);
    Quad(-0.5f, -1, 1, 1, 0, Solid(Color::red), 8);
    Handle<Camera> screen = Ortho(RenderTargetH / 2.0f, 1 << 0, Color::white);
    Quad(-RenderTargetW / 2.0f, -RenderTargetH / 2.0f, RenderTargetW / 2.0f, RenderTargetH / 2.0f, 0,
         Solid(Color::green), 0);
    const Color32 green(0, 255, 0, 255), white(255, 255, 255, 255), none(0, 0, 0, 0);
    const struct {
        const char* what;
        Rect rect;
        CameraClearFlags clear;
        int mask;
        Color32 left, right;
    } cases[] = {
        {"the whole screen cleared and drawn", Rect(0, 0, 1, 1), CameraClearFlags::SolidColor, 1 << 0, green, green},
        {"the left half cleared and drawn", Rect(0, 0, 0.5f, 1), CameraClearFlags::SolidColor, 1 << 0, green, none},
        {"the whole screen cleared, nothing drawn", Rect(0, 0, 1, 1), CameraClearFlags::SolidColor, 1 << 3, white,
         white},
        {"only the depth cleared", Rect(0, 0, 1, 1), CameraClearFlags::Depth, 1 << 3, none, none},
        {"nothing cleared", Rect(0, 0, 1, 1), CameraClearFlags::Nothing, 1 << 3, none, none},
        {"the depth cleared and a quad drawn", Rect(0, 0, 1, 1), CameraClearFlags::Depth, 1 << 0, green, green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A frame of green over the whole screen first.
        screen->SetRect(Rect(0, 0, 1, 1));
        screen->SetClearFlags(CameraClearFlags::SolidColor);
        screen->SetCullingMask(1 << 0);
        test::Step();
        ASSERT_EQ(Display::frame().GetPixel(RenderTargetW - 3, RenderTargetH / 2), green);
        screen->SetRect(c.rect);
        screen->SetClearFlags(c.clear);
        screen->SetCullingMask(c.mask);
        test::Step();
        const FrameBuffer& f = Display::frame();
        EXPECT_EQ(f.GetPixel(3, RenderTargetH / 2), c.left);
        EXPECT_EQ(f.GetPixel(RenderTargetW - 3, RenderTargetH / 2), c.right);
        if (c.right == none) EXPECT_EQ(f.GetDepth(RenderTargetW - 3, RenderTargetH / 2), 1.0f) << "the far plane";
        const Texture2D* color = target->colorTexture();
        ASSERT_NE(color, nullptr);
        EXPECT_EQ(color->GetPixel(140, 75), Color(1, 0, 0, 1)) << "the target: its quad";
        EXPECT_EQ(color->GetPixel(10, 75), Color(0, 0, 1, 1)) << "and its background";
    }
}

INSTANTIATE_TEST_SUITE_P(Software, SoftwareFrames, ::testing::Values(RendererKind::Software), backendtest::BackendName);
