// The backends beneath the cameras: OpenGL against the software reference
// (nested and rotated soft clips, premultiplied blending, depth and
// culling), textures and meshes kept on the GPU until they change, frames
// following the screen's size, and the fall-back to software when no
// OpenGL context can be had.
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/io/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/GlContext.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Raster.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

constexpr int W = 64, H = 48;

class BackendFixture {
protected:
    void Begin(RendererKind kind) {
        test::Reset();
        Screen::SetResolution(W, H, true);
        Display::SetRasterEnabled(true);
        backendtest::UseBackend(kind);
    }
    void End() {
        test::Reset();
        Screen::SetResolution(1136, 640, true);
        Display::SetRenderer(RendererKind::GL);
    }

    // An orthographic camera over the screen: world (0, 0) is the screen
    // centre and one unit is one pixel.
    static Handle<Camera> MakeCamera(Color background = Color(0.2f, 0.2f, 0.25f, 1)) {
        auto go = GameObject::Create("camera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        auto cam = go->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(H / 2.0f);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(background);
        return cam;
    }

    // A quad from (x0, y0) to (x1, y1) in the mesh's space, uv 0..1 over it.
    static Handle<Mesh> QuadMesh(float x0, float y0, float x1, float y1, Color32 color, float z = 0) {
        auto mesh = Mesh::Create("quad");
        std::vector<Vector3> v = {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
        std::vector<Vector2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        std::vector<Color32> c(4, color);
        std::vector<int> idx = {0, 1, 2, 2, 3, 0};
        mesh->SetVertices(v);
        mesh->SetUV(uv);
        mesh->SetColors32(c);
        mesh->SetTriangles(idx);
        return mesh;
    }

    static Handle<MeshRenderer> AddMesh(const Handle<Mesh>& mesh, const Handle<Material>& material,
                                        Vector3 position = {}, Vector3 euler = {}) {
        auto go = GameObject::Create("mesh");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(material);
        return r;
    }

    // A w x h texture of a colour gradient with alpha falling to the right.
    static Handle<Texture2D> Gradient(int w, int h) {
        auto tex = Texture2D::Create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                tex->SetPixel(x, y,
                              Color(float(x) / float(w - 1), float(y) / float(h - 1), 0.6f,
                                    1.0f - 0.5f * float(x) / float(w - 1)));
        tex->Apply();
        return tex;
    }

    static Color32 Pixel(int x, int y) { return Display::frame().GetPixel(x, y); }
};

int Diff(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// Pixels of two frames differing by more than `tolerance` in a channel.
int DifferingPixels(const FrameBuffer& a, const FrameBuffer& b, int tolerance, int* worst = nullptr) {
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height() + 1;
    int off = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        const int d = Diff(a.pixels()[i], b.pixels()[i]);
        if (worst) *worst = std::max(*worst, d);
        if (d > tolerance) ++off;
    }
    return off;
}

class Backends : public BackendFixture, public ::testing::TestWithParam<RendererKind> {
protected:
    void SetUp() override { Begin(GetParam()); }
    void TearDown() override { End(); }
};

class GLBackend : public BackendFixture, public ::testing::Test {
protected:
    void SetUp() override { Begin(RendererKind::GL); }
    void TearDown() override { End(); }

    // The frame drawn by the software backend for the same scene.
    static FrameBuffer SoftwareFrame() {
        Display::SetRenderer(RendererKind::Software);
        test::Step();
        FrameBuffer f = Display::frame();
        Display::SetRenderer(RendererKind::GL);
        return f;
    }
};

}  // namespace

TEST_P(Backends, ATextureChangedAfterApplyShowsTheNewPixels) {
    MakeCamera();
    auto tex = Texture2D::Create(2, 2);
    tex->SetFilterMode(FilterMode::Point);
    auto fill = [&](Color c) {
        std::vector<Color> px(4, c);
        tex->SetPixels(px);
    };
    fill(Color(1, 0, 0, 1));
    tex->Apply();
    auto mat = Material::Create(Shader::Find("Unlit/Transparent"));
    mat->SetMainTexture(tex);
    AddMesh(QuadMesh(-10, -10, 10, 10, Color32(255, 255, 255, 255)), mat);
    test::Step();
    EXPECT_EQ(Pixel(32, 24), Color32(255, 0, 0, 255));
    fill(Color(0, 0, 1, 1));
    test::Step();
    EXPECT_EQ(Pixel(32, 24), Color32(255, 0, 0, 255)) << "not applied yet: the renderer still samples red";
    tex->Apply();
    test::Step();
    EXPECT_EQ(Pixel(32, 24), Color32(0, 0, 255, 255));
    // A new size and new pixels in one Apply.
    ASSERT_TRUE(tex->Resize(4, 4));
    std::vector<Color> green(16, Color(0, 1, 0, 1));
    tex->SetPixels(green);
    tex->Apply();
    test::Step();
    EXPECT_EQ(Pixel(32, 24), Color32(0, 255, 0, 255));
}

TEST_P(Backends, AnAlphaOnlyTextureDrawsInTheVertexColourWithItsAlphas) {
    // Three texels a row (rows of one byte a texel are not four-byte
    // aligned), each 8 x 8 pixels on the screen; then the same texture
    // becomes an RGBA one.
    MakeCamera(Color(0, 0, 0.5f, 1));
    auto tex = Texture2D::Create(3, 2, TextureFormat::Alpha8);
    tex->SetFilterMode(FilterMode::Point);
    const uint8_t alphas[6] = {0, 64, 128, 192, 255, 32};
    for (int i = 0; i < 6; ++i) tex->SetPixel(i % 3, i / 3, Color32(10, 20, 30, alphas[i]));
    tex->Apply();
    auto mat = Material::Create(Shader::Find("Unlit/Transparent"));
    mat->SetMainTexture(tex);
    AddMesh(QuadMesh(-12, -8, 12, 8, Color32(255, 128, 0, 255)), mat);
    test::Step();
    for (int i = 0; i < 6; ++i) {
        const float a = float(alphas[i]) / 255.0f;
        const Color32 want(uint8_t(std::lround(255 * a)), uint8_t(std::lround(128 * a)),
                           uint8_t(std::lround(127.5f * (1 - a))), 255);
        const Color32 got = Pixel(24 + 8 * (i % 3), 20 + 8 * (i / 3));
        EXPECT_LE(Diff(Color32(got.r, got.g, got.b, 255), want), 2)
            << "texel " << i << ": (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ")";
    }
    ASSERT_TRUE(tex->Resize(3, 2, TextureFormat::RGBA32, false));
    std::vector<Color> green(6, Color(0, 1, 0, 1));
    tex->SetPixels(green);
    tex->Apply();
    test::Step();
    EXPECT_EQ(Pixel(24, 20), Color32(0, 128, 0, 255)) << "an RGBA texture again samples its colours";
}

TEST_P(Backends, DepthKeepsTheNearerSurfaceAndBackFacesAreCulled) {
    for (bool nearFirst : {true, false}) {
        test::Reset();
        Screen::SetResolution(W, H, true);
        auto g = GameObject::Create("perspective");
        g->transform()->SetPosition(Vector3(0, 0, -10));
        auto c = g->AddComponent<Camera>();
        c->SetClearFlags(CameraClearFlags::SolidColor);
        c->SetBackgroundColor(Color::black);
        auto m = Material::Create(Shader::Find("Unlit/Texture"));  // depth written, back faces culled
        auto nearQuad = QuadMesh(-2, -2, 2, 2, Color32(255, 0, 0, 255));
        auto farQuad = QuadMesh(-6, -6, 6, 6, Color32(0, 0, 255, 255));
        if (nearFirst) {
            AddMesh(nearQuad, m, Vector3(0, 0, 0));
            AddMesh(farQuad, m, Vector3(0, 0, 4));
        } else {
            AddMesh(farQuad, m, Vector3(0, 0, 4));
            AddMesh(nearQuad, m, Vector3(0, 0, 0));
        }
        // Turned around: its back faces the camera, so it is not drawn.
        AddMesh(QuadMesh(-8, -8, 8, 8, Color32(0, 255, 0, 255)), m, Vector3(0, 0, -2), Vector3(0, 180, 0));
        test::Step();
        EXPECT_EQ(Pixel(32, 24), Color32(255, 0, 0, 255)) << "near first: " << nearFirst;
        Vector3 edge = c->WorldToScreenPoint(Vector3(4.5f, 0, 4));
        EXPECT_EQ(Pixel(int(edge.x), int(edge.y)), Color32(0, 0, 255, 255)) << "the far quad shows around the near one";
        EXPECT_EQ(Pixel(2, 2), Color32(0, 0, 0, 255)) << "the culled quad left the background";
    }
}

TEST_P(Backends, WhatLiesWhollyOutsideTheViewIsNotDrawn) {
    MakeCamera(Color::black);  // x -32..32, y -24..24, looking along +z from z = -10
    auto m = Material::Create(Shader::Find(Shader::kDefaultUI));
    const Color32 red(255, 0, 0, 255);
    struct Case {
        const char* name;
        Vector3 at;
        bool drawn;
    };
    const Case cases[] = {
        {"inside", {0, 0, 0}, true},
        {"across the left edge", {-32, 0, 0}, true},
        {"across a corner", {32, 24, 0}, true},
        {"wholly left", {-40, 0, 0}, false},
        {"wholly above", {0, 30, 0}, false},
        {"behind the camera", {0, 0, -20}, false},
        {"beyond the far plane", {0, 0, 2000}, false},
    };
    std::vector<Handle<MeshRenderer>> quads;
    int expected = 0;
    for (const Case& c : cases) {
        quads.push_back(AddMesh(QuadMesh(-4, -4, 4, 4, red), m, c.at));
        expected += c.drawn ? 1 : 0;
    }
    test::Step();
    uint64_t before = Display::backendStats().draws;
    test::Step();
    EXPECT_EQ(Display::backendStats().draws - before, uint64_t(expected));
    EXPECT_EQ(Pixel(0, 24), red) << "the part inside the view of the quad across the edge";
    EXPECT_EQ(Pixel(63, 47), red) << "and of the one across the corner";
    // Moved into the view, the one on the left is drawn in the next frame.
    quads[3]->transform()->SetPosition(Vector3(-20, 0, 0));
    before = Display::backendStats().draws;
    test::Step();
    EXPECT_EQ(Display::backendStats().draws - before, uint64_t(expected + 1));
    EXPECT_EQ(Pixel(12, 24), red);
}

// A skinned pose is measured from its bones before its vertices are moved:
// it is left out only when the bones take all of it out of the view, also
// when each bone alone would take it out but their mean brings it in.
TEST_P(Backends, ASkinnedPoseIsLeftOutOnlyWhenItsBonesTakeItWhollyOutOfView) {
    MakeCamera(Color::black);  // x -32..32, y -24..24
    auto a = GameObject::Create("bone a"), b = GameObject::Create("bone b");
    auto go = GameObject::Create("skinned");
    auto skin = go->AddComponent<SkinnedMeshRenderer>();
    const Color32 red(255, 0, 0, 255), black(0, 0, 0, 255);
    skin->SetSharedMesh(QuadMesh(100, -4, 108, 4, red));  // out of the view as the mesh has it
    skin->SetBones({Handle<Transform>(a->transform()), Handle<Transform>(b->transform())});
    skin->SetBindPoses({Matrix4x4::identity, Matrix4x4::identity});
    skin->SetWeights(std::vector<std::array<uint16_t, 4>>(4, {0, 1, 0, 0}),
                     std::vector<Vector4>(4, Vector4(0.5f, 0.5f, 0, 0)));
    skin->SetSharedMaterial(Material::Create(Shader::Find(Shader::kDefaultUI)));
    struct Case {
        const char* name;
        Vector3 a, b;
        float turn, scale;  // both bones turned about z (degrees) and scaled
        bool drawn;
    };
    const Case cases[] = {
        {"both bones bring it to the middle", {-104, 0, 0}, {-104, 0, 0}, 0, 1, true},
        {"the mean of two bones that each leave it out", {-204, 0, 0}, {-4, 0, 0}, 0, 1, true},
        {"turned bones", {104, 0, 0}, {104, 0, 0}, 180, 1, true},
        {"shrunk bones", {-52, 0, 0}, {-52, 0, 0}, 0, 0.5f, true},
        {"the mesh where it is", {0, 0, 0}, {0, 0, 0}, 0, 1, false},
        {"both bones take it further right", {-40, 0, 0}, {0, 0, 0}, 0, 1, false},
        {"both bones take it above", {-104, 40, 0}, {-104, 40, 0}, 0, 1, false},
    };
    for (const Case& c : cases) {
        for (auto [bone, at] : {std::pair{a, c.a}, std::pair{b, c.b}}) {
            bone->transform()->SetPosition(at);
            bone->transform()->SetEulerAngles(Vector3(0, 0, c.turn));
            bone->transform()->SetLocalScale(Vector3(c.scale, c.scale, c.scale));
        }
        const uint64_t before = Display::backendStats().draws;
        test::Step();
        EXPECT_EQ(Display::backendStats().draws - before, c.drawn ? 1u : 0u) << c.name;
        const bool middle = Pixel(32, 24) == red;
        EXPECT_EQ(middle, c.drawn) << c.name;
        if (!c.drawn) EXPECT_EQ(Pixel(32, 24), black) << c.name;
    }
}

TEST_P(Backends, TheFrameFollowsTheScreenSize) {
    MakeCamera(Color::black);
    auto mat = Material::Create(Shader::Find(Shader::kDefaultUI));
    AddMesh(QuadMesh(0, 0, 8, 8, Color32(255, 255, 255, 255)), mat);
    test::Step();
    ASSERT_EQ(Display::frame().width(), W);
    Screen::SetResolution(100, 30, true);
    test::Step();
    ASSERT_EQ(Display::frame().width(), 100);
    ASSERT_EQ(Display::frame().height(), 30);
    // The orthographic camera keeps its size in world units: the quad's
    // bottom-left corner sits at the new centre.
    EXPECT_EQ(Pixel(50 + 1, 15 + 1).r, 255);
    EXPECT_EQ(Pixel(50 - 2, 15 - 2).r, 0);
}

// Frames go on while the ones before are still being drawn by the driver
// (GL waits for a frame only as the next one's drawing begins): frames that
// are never read back, whose quad moves and whose texture changes in
// between, leave the last one's picture alone in the frame read back.
TEST_P(Backends, FramesNotReadBackLeaveTheLastPictureAlone) {
    MakeCamera(Color::black);
    auto tex = Texture2D::Create(2, 2);
    auto paint = [&](Color c) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) tex->SetPixel(x, y, c);
        tex->Apply();
    };
    paint(Color::red);
    auto mat = Material::Create(Shader::Find("Unlit/Texture"));
    mat->SetMainTexture(tex);
    auto quad = AddMesh(QuadMesh(-4, -4, 4, 4, Color32(255, 255, 255, 255)), mat);
    const Color32 black(0, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
    const struct {
        float x;
        Color colour;
    } frames[] = {{-20, Color::red}, {0, Color::green}, {20, Color::blue}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& f : frames) {
            quad->transform()->SetPosition(Vector3(f.x, 0, 0));
            paint(f.colour);
            test::Step();
        }
        EXPECT_EQ(Pixel(32 + 20, 24), blue) << "round " << round;
        EXPECT_EQ(Pixel(32, 24), black) << "round " << round;
        EXPECT_EQ(Pixel(32 - 20, 24), black) << "round " << round;
    }
    // Read back after every frame, each shows its own.
    quad->transform()->SetPosition(Vector3(0, 0, 0));
    paint(Color::green);
    test::Step();
    EXPECT_EQ(Pixel(32, 24), green);
    EXPECT_EQ(Pixel(32 + 20, 24), black);
}

// A render texture's frame and the screen's take turns every frame: each
// comes back at its own size, keeps what was drawn into it while the size
// stays, and starts transparent black at the far plane whenever the size
// changes (a later camera that clears nothing finds no older picture).
TEST_P(Backends, FramesOfTwoSizesTakingTurnsStartClearAtEachChange) {
    std::string error;
    std::unique_ptr<RenderBackend> backend;
    if (GetParam() == RendererKind::GL) {
        auto context = CreateHeadlessGlContext(&error);
        ASSERT_TRUE(context) << error;
        backend = MakeGLBackend(std::move(context), &error);
    } else {
        backend = MakeSoftwareBackend();
    }
    ASSERT_TRUE(backend) << error;
    auto frame = [&](int w, int h, bool clear, Color32 colour) {
        backend->BeginFrame(w, h);
        CameraPass pass;
        pass.viewport = Rect(0, 0, float(w), float(h));
        pass.scissor = PixelRect{0, 0, w, h};
        pass.clearColor = pass.clearDepth = clear;
        pass.background = colour;
        backend->DrawCamera(pass);
        backend->EndFrame(true);
        return backend->Frame();
    };
    const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255), clear(0, 0, 0, 0);
    struct Step {
        int w, h;
        bool clear;
        Color32 colour, expected;
    } steps[] = {
        {W, H, true, red, red},     {12, 10, true, blue, blue}, {W, H, false, red, clear},
        {W, H, true, red, red},     {W, H, false, blue, red},   {12, 10, false, blue, clear},
        {12, 10, true, blue, blue}, {W, H, true, blue, blue},   {12, 10, false, red, clear},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        const FrameBuffer& f = frame(s.w, s.h, s.clear, s.colour);
        ASSERT_EQ(f.width(), s.w) << "step " << i;
        ASSERT_EQ(f.height(), s.h) << "step " << i;
        for (auto [x, y] : {std::pair{0, 0}, std::pair{s.w - 1, s.h - 1}, std::pair{s.w / 2, s.h / 2}})
            EXPECT_EQ(f.GetPixel(x, y), s.expected) << "step " << i << " at " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Both, Backends, backendtest::BothBackends(), backendtest::BackendName);

// Soft clips of one to four nested levels, the outer ones turned, with
// alpha and premultiplied blending and the legacy one-level variant: GL
// against the software reference, over a textured, half-transparent quad.
TEST_F(GLBackend, NestedSoftClipsAndPremultipliedBlendingMatchTheSoftwareBackend) {
    struct Level {
        float cx, cy, hw, hh, softX, softY, degrees;
    };
    const Level levels[4] = {
        {0, 0, 24, 18, 6, 4, 0}, {3, -2, 20, 16, 5, 5, 15}, {-4, 1, 26, 14, 8, 3, -25}, {1, 2, 12, 20, 3, 6, 40}};
    struct Case {
        const char* shader;
        int levels;
        bool legacy;
    };
    const Case cases[] = {{"Hidden/UI/Colored 1", 1, false},
                          {"Hidden/UI/Colored 2", 2, false},
                          {"Hidden/UI/Colored 3", 3, false},
                          {"Hidden/UI/Colored 4", 4, false},
                          {"Hidden/UI/Premultiplied Colored 1", 1, false},
                          {"Hidden/UI/Premultiplied Colored 2", 2, false},
                          {"Hidden/UI/Premultiplied Colored 4", 4, false},
                          {"UI/Colored (SoftClip)", 1, true},
                          {"UI/Premultiplied Colored (SoftClip)", 1, true},
                          {"UI/Premultiplied Colored", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        test::Reset();
        Screen::SetResolution(W, H, true);
        MakeCamera();
        auto shader = Shader::Find(c.shader);
        ASSERT_TRUE(shader);
        auto mat = Material::Create(shader);
        mat->SetMainTexture(Gradient(16, 16));
        for (int i = 0; i < c.levels; ++i) {
            const Level& l = levels[i];
            const float a = l.degrees * 3.14159265f / 180.0f;
            Vector4 range(-l.cx / l.hw, -l.cy / l.hh, 1.0f / l.hw, 1.0f / l.hh);
            Vector4 args(l.hw / l.softX, l.hh / l.softY, std::sin(a), std::cos(a));
            if (c.legacy) {
                mat->SetMainTextureOffset(Vector2(range.x, range.y));
                mat->SetMainTextureScale(Vector2(range.z, range.w));
                mat->SetVector(Shader::kClipSharpnessName, Vector4(args.x, args.y, 0, 0));
            } else {
                mat->SetVector(Shader::ClipRangeName(i), range);
                mat->SetVector(Shader::ClipArgsName(i), args);
            }
        }
        AddMesh(QuadMesh(-30, -22, 30, 22, Color32(255, 230, 200, 220)), mat);
        test::Step();
        const FrameBuffer gl = Display::frame();
        const FrameBuffer sw = SoftwareFrame();
        int worst = 0;
        EXPECT_LE(DifferingPixels(gl, sw, 3, &worst), W * H / 200) << "worst difference " << worst;
        // The clip is there: the corners show the background, and the fade
        // leaves pixels between it and the full colour.
        EXPECT_EQ(gl.GetPixel(0, 0), Color32(51, 51, 63, 255));
        int faded = 0;
        for (const Color32& p : gl.pixels()) faded += p != Color32(51, 51, 63, 255) && p.b > 70 && p.b < 140;
        if (c.levels > 0) EXPECT_GT(faded, 20);
    }
}

// Under an orthographic camera, draws of one look share a GPU call: the
// opaque ones of a nearest-first run grouped by look, blended ones when
// they follow each other. The picture is the software backend's.
TEST_F(GLBackend, DrawsOfOneLookShareACallAndLookAsApart) {
    MakeCamera(Color::black);
    auto solid = Material::Create(Shader::Find("Unlit/Texture"));
    auto checked = Material::Create(Shader::Find("Unlit/Texture"));
    checked->SetMainTexture(Gradient(8, 8));
    auto glass = Material::Create(Shader::Find("Unlit/Transparent"));
    // Overlapping opaque quads of the two looks, alternating, at depths
    // out of order; then three half-transparent ones over them.
    const float depths[6] = {3, -2, 1, 4, -1, 0};
    for (int i = 0; i < 6; ++i)
        AddMesh(QuadMesh(-6, -6, 6, 6, Color32(uint8_t(40 * i), 200, uint8_t(250 - 40 * i), 255)),
                i % 2 ? checked : solid, Vector3(float(i * 6 - 15), float(i % 3 * 5 - 5), depths[i]));
    std::vector<Handle<MeshRenderer>> panes;
    for (int i = 0; i < 3; ++i)
        panes.push_back(
            AddMesh(QuadMesh(-8, -4, 8, 4, Color32(255, 255, 255, 120)), glass, Vector3(float(i * 10 - 10), 8, -5)));
    test::Step();
    const BackendStats before = Display::backendStats();
    test::Step();
    const BackendStats& after = Display::backendStats();
    EXPECT_EQ(after.draws - before.draws, 9u);
    EXPECT_EQ(after.drawCalls - before.drawCalls, 3u) << "one call a look";
    const FrameBuffer gl = Display::frame();
    const FrameBuffer sw = SoftwareFrame();
    int worst = 0;
    EXPECT_LE(DifferingPixels(gl, sw, 3, &worst), W * H / 200) << "worst difference " << worst;
    // A change of look in the middle of the blended ones splits them.
    auto tinted = Material::Create(Shader::Find("Unlit/Transparent"));
    tinted->SetColor(Color(1, 0.5f, 0.5f, 1));
    panes[1]->SetSharedMaterial(tinted);
    const uint64_t calls = Display::backendStats().drawCalls;
    test::Step();
    EXPECT_EQ(Display::backendStats().drawCalls - calls, 5u);
}

TEST_F(GLBackend, TexturesAreUploadedOnceAndAgainOnlyAfterApply) {
    MakeCamera();
    auto tex = Gradient(8, 8);
    auto mat = Material::Create(Shader::Find(Shader::kDefaultUI));
    mat->SetMainTexture(tex);
    AddMesh(QuadMesh(-20, -20, 0, 0, Color32(255, 255, 255, 255)), mat);
    AddMesh(QuadMesh(0, 0, 20, 20, Color32(255, 255, 255, 255)), mat);  // the same texture again
    const uint64_t before = Display::backendStats().textureUploads;
    test::Step();
    const uint64_t first = Display::backendStats().textureUploads;
    EXPECT_EQ(first, before + 1);
    test::Step(3);
    tex->SetFilterMode(FilterMode::Point);  // a sampling change needs no upload
    tex->SetPixel(0, 0, Color::red);        // nor does a write that is not applied
    test::Step();
    EXPECT_EQ(Display::backendStats().textureUploads, first);
    tex->Apply();
    test::Step(2);
    EXPECT_EQ(Display::backendStats().textureUploads, first + 1);
}

// While OpenGL draws, a picture decoded from a file holds only the file until
// its first draw, which decodes it for the upload and lets the pixels go
// again; it draws as the software renderer draws it, which keeps the
// pixels it reads.
TEST_F(GLBackend, ADecodedPictureWaitsForItsFirstDrawHoldingOnlyItsFile) {
    MakeCamera();
    test::Step();
    EXPECT_FALSE(Texture2D::KeepDecodedPixels());
    const std::vector<uint8_t> png = Gradient(8, 8)->EncodeToPNG();
    auto tex = Assets::Add(Texture2D::FromImageBytes(png, "picture"));
    ASSERT_TRUE(tex);
    EXPECT_TRUE(tex->pixelsDropped());
    auto mat = Material::Create(Shader::Find(Shader::kDefaultUI));
    mat->SetMainTexture(tex);
    AddMesh(QuadMesh(-20, -20, 20, 20, Color32(255, 255, 255, 255)), mat);
    const uint64_t before = Display::backendStats().textureUploads;
    test::Step();
    EXPECT_EQ(Display::backendStats().textureUploads, before + 1);
    EXPECT_TRUE(tex->pixelsDropped());
    const FrameBuffer gl = Display::frame();
    const FrameBuffer sw = SoftwareFrame();
    EXPECT_TRUE(Texture2D::KeepDecodedPixels()) << "no OpenGL backend while the software one draws";
    EXPECT_FALSE(tex->pixelsDropped());
    EXPECT_LE(DifferingPixels(gl, sw, 2), 0);
    EXPECT_NE(gl.GetPixel(32, 24), Color32(0, 0, 0, 255)) << "the picture is drawn";
}

TEST_F(GLBackend, MeshBuffersAreRefilledOnlyWhenTheMeshChanges) {
    MakeCamera(Color::black);
    auto mesh = QuadMesh(-10, -10, 10, 10, Color32(255, 0, 0, 255));
    AddMesh(mesh, Material::Create(Shader::Find(Shader::kDefaultUI)));
    const uint64_t before = Display::backendStats().meshUploads;
    test::Step();
    const uint64_t first = Display::backendStats().meshUploads;
    EXPECT_EQ(first, before + 1);
    test::Step(3);
    EXPECT_EQ(Display::backendStats().meshUploads, first);
    EXPECT_EQ(Pixel(32, 24), Color32(255, 0, 0, 255));
    std::vector<Color32> blue(4, Color32(0, 0, 255, 255));
    mesh->SetColors32(blue);
    test::Step();
    EXPECT_EQ(Display::backendStats().meshUploads, first + 1);
    EXPECT_EQ(Pixel(32, 24), Color32(0, 0, 255, 255));
    // Fewer triangles: only the first half of the quad remains.
    std::vector<int> one = {0, 1, 2};
    mesh->SetTriangles(one);
    test::Step();
    EXPECT_EQ(Pixel(32 - 5, 24 + 5), Color32(0, 0, 255, 255));
    EXPECT_EQ(Pixel(32 + 5, 24 - 5), Color32(0, 0, 0, 255));
}

TEST_F(GLBackend, SkinnedVerticesShowTheirPoseOfEachFrame) {
    MakeCamera(Color::black);
    // A quad skinned to one bone: moving the bone moves the quad.
    auto bone = GameObject::Create("bone");
    auto go = GameObject::Create("skinned");
    auto skin = go->AddComponent<SkinnedMeshRenderer>();
    auto mesh = QuadMesh(-4, -4, 4, 4, Color32(0, 255, 0, 255));
    skin->SetSharedMesh(mesh);
    skin->SetBones({Handle<Transform>(bone->transform())});
    skin->SetBindPoses({Matrix4x4::identity});
    auto weigh = [&](size_t n) {
        skin->SetWeights(std::vector<std::array<uint16_t, 4>>(n, {0, 0, 0, 0}),
                         std::vector<Vector4>(n, Vector4(1, 0, 0, 0)));
    };
    weigh(4);
    skin->SetSharedMaterial(Material::Create(Shader::Find(Shader::kDefaultUI)));
    const Color32 green(0, 255, 0, 255), black(0, 0, 0, 255);
    for (int x : {-20, 0, 20}) {
        bone->transform()->SetPosition(Vector3(float(x), 0, 0));
        test::Step();
        EXPECT_EQ(Pixel(32 + x, 24), green) << "the quad where its bone is now, x " << x;
        if (x != -20) EXPECT_EQ(Pixel(32 + x - 20, 24), black) << "and no longer where it was";
    }
    // Held still, the pose keeps its picture; moved again, the quad follows.
    test::Step(2);
    EXPECT_EQ(Pixel(32 + 20, 24), green);
    bone->transform()->SetPosition(Vector3(-20, 0, 0));
    test::Step();
    EXPECT_EQ(Pixel(32 - 20, 24), green);
    EXPECT_EQ(Pixel(32 + 20, 24), black);
    // A mesh of more vertices and triangles: the kept buffers grow.
    auto wide = Mesh::Create("two quads");
    std::vector<Vector3> v = {{-12, -4, 0}, {-12, 4, 0}, {-4, 4, 0}, {-4, -4, 0},
                              {4, -4, 0},   {4, 4, 0},   {12, 4, 0}, {12, -4, 0}};
    std::vector<int> idx = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    wide->SetVertices(v);
    wide->SetColors32(std::vector<Color32>(8, Color32(0, 0, 255, 255)));
    wide->SetTriangles(idx);
    skin->SetSharedMesh(wide);
    weigh(8);
    bone->transform()->SetPosition(Vector3(0, 0, 0));
    test::Step();
    const FrameBuffer gl = Display::frame();
    EXPECT_EQ(gl.GetPixel(32 - 8, 24), Color32(0, 0, 255, 255));
    EXPECT_EQ(gl.GetPixel(32 + 8, 24), Color32(0, 0, 255, 255));
    EXPECT_EQ(gl.GetPixel(32, 24), black);
    EXPECT_EQ(DifferingPixels(gl, SoftwareFrame(), 2), 0);
}

// Geometry made for the frame is streamed: frames that stream more than
// one buffer store holds, one after another, each show their own picture.
TEST_F(GLBackend, FramesStreamingMoreThanAStoreHoldsShowTheirOwnPicture) {
    MakeCamera(Color::black);
    // Pixel-sized quads over the whole screen, five deep, in one mesh of
    // 64000 vertices; a grey material streams them every frame (about
    // 1.5 MB a renderer), and four renderers stream 6 MB a frame.
    auto mesh = Mesh::Create("pixels");
    std::vector<Vector3> v;
    std::vector<int> idx;
    for (int i = 0; i < 16000; ++i) {
        const float x = float(i % W - W / 2), y = float(i / W % H - H / 2);
        const int at = int(v.size());
        v.insert(v.end(), {{x, y, 0}, {x, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y, 0}});
        idx.insert(idx.end(), {at, at + 1, at + 2, at + 2, at + 3, at});
    }
    mesh->SetVertices(v);
    mesh->SetTriangles(idx);
    auto grey = Material::Create(Shader::Find(Shader::kGreyUI));
    for (int i = 0; i < 4; ++i) AddMesh(mesh, grey);
    Color32 last(0, 0, 0, 0);
    for (int frame = 0; frame < 5; ++frame) {
        mesh->SetColors32(std::vector<Color32>(v.size(), Color32(uint8_t(30 + 40 * frame), 90, 200, 255)));
        test::Step();
        const FrameBuffer& gl = Display::frame();
        const Color32 p = gl.GetPixel(0, 0);
        EXPECT_NE(p, last) << "frame " << frame;
        int off = 0;
        for (const Color32& q : gl.pixels()) off += q != p;
        EXPECT_EQ(off, 0) << "frame " << frame;
        last = p;
    }
    // A copy: drawing the software frame replaces the one shown.
    const FrameBuffer gl = Display::frame();
    EXPECT_LE(DifferingPixels(gl, SoftwareFrame(), 2), W * H / 200);
}

TEST_F(GLBackend, WithoutOpenGLTheFramesFallBackToSoftwareWithOneLogLine) {
    MakeCamera(Color::black);
    AddMesh(QuadMesh(-10, -10, 10, 10, Color32(0, 255, 0, 255)), Material::Create(Shader::Find(Shader::kDefaultUI)));
    test::LogCapture log;
    detail::SetGLBlockedForTesting(true);
    test::Step(3);
    EXPECT_EQ(Display::requestedRenderer(), RendererKind::GL);
    EXPECT_EQ(Display::renderer(), RendererKind::Software);
    EXPECT_EQ(log.Count(LogType::Warning, "no OpenGL renderer"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "drawing with the software renderer"), 1);
    EXPECT_EQ(Pixel(32, 24), Color32(0, 255, 0, 255)) << "the software backend drew the frame";
    detail::SetGLBlockedForTesting(false);
    test::Step();
    EXPECT_EQ(Display::renderer(), RendererKind::GL);
    EXPECT_EQ(Pixel(32, 24), Color32(0, 255, 0, 255));
    EXPECT_EQ(log.Count(LogType::Warning, "no OpenGL renderer"), 1);
}

TEST(RendererNames, ParseAndName) {
    const struct {
        const char* text;
        bool ok;
        RendererKind kind;
    } cases[] = {{"gl", true, RendererKind::GL},
                 {"software", true, RendererKind::Software},
                 {"GL", false, {}},
                 {"", false, {}},
                 {"soft", false, {}},
                 {"gl ", false, {}}};
    for (const auto& c : cases) {
        RendererKind k = RendererKind::GL;
        EXPECT_EQ(Display::ParseRenderer(c.text, k), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(k, c.kind) << c.text;
            EXPECT_STREQ(Display::RendererName(k), c.text);
        }
    }
}

// The renderer by default: a driver that rasterises on the CPU gives way to
// our own rasteriser; a hardware one (or any other name) keeps OpenGL.
TEST(RendererDefault, SoftwareRasterisersAreKnownByTheirRendererString) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                 {"softpipe", true},
                 {"Mesa OffScreen swrast", true},
                 {"LLVMPIPE", true},
                 {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                 {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
                 {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(Display::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST_F(GLBackend, TheDefaultChoiceFollowsTheDriverAndSaysWhy) {
    MakeCamera(Color::black);
    AddMesh(QuadMesh(-10, -10, 10, 10, Color32(0, 255, 0, 255)), Material::Create(Shader::Find(Shader::kDefaultUI)));
    const std::string why = Display::ChooseDefaultRenderer();
    const bool software = why.find("is a software rasteriser") != std::string::npos;
    EXPECT_TRUE(software || why.find("is a hardware one") != std::string::npos) << why;
    EXPECT_EQ(Display::renderer(), software ? RendererKind::Software : RendererKind::GL) << why;
    EXPECT_EQ(Display::requestedRenderer(), Display::renderer());
    test::Step();
    EXPECT_EQ(Pixel(32, 24), Color32(0, 255, 0, 255)) << "the chosen backend drew the frame";

    // Without any OpenGL the choice is the software renderer, with the usual warning.
    test::LogCapture log;
    detail::SetGLBlockedForTesting(true);
    EXPECT_EQ(Display::ChooseDefaultRenderer(), "there is no OpenGL renderer");
    EXPECT_EQ(Display::renderer(), RendererKind::Software);
    EXPECT_EQ(log.Count(LogType::Warning, "no OpenGL renderer"), 1);
    test::Step();
    EXPECT_EQ(Pixel(32, 24), Color32(0, 255, 0, 255));
    detail::SetGLBlockedForTesting(false);
    Display::SetRenderer(RendererKind::GL);
}

// The overlay (the GUI and gizmo lines a shown window gets) through each
// backend's own canvas: rectangles blend over the frame, lines land on the
// pixels under their ends, and both backends agree.
TEST(BackendOverlay, RectanglesAndLinesMatchAcrossBackends) {
    std::string error;
    auto context = CreateHeadlessGlContext(&error);
    ASSERT_TRUE(context) << error;
    auto gl = MakeGLBackend(std::move(context), &error);
    ASSERT_TRUE(gl) << error;
    auto sw = MakeSoftwareBackend();
    for (RenderBackend* b : {gl.get(), sw.get()}) {
        b->BeginFrame(40, 30);
        b->ClearBlack();
        b->FillRect(Rect(4, 3, 10, 6), Color32(255, 0, 0, 128));
        b->FillRect(Rect(8.5f, 5, 10, 10), Color32(0, 0, 255, 255));
        b->DrawLine(Vector2(20.2f, 25.7f), Vector2(35.9f, 25.1f), Color32(0, 255, 0, 255));
        b->EndFrame(true);
    }
    const FrameBuffer& a = gl->Frame();
    const FrameBuffer& b = sw->Frame();
    ASSERT_EQ(a.width(), 40);
    EXPECT_EQ(b.GetPixel(5, 4), Color32(128, 0, 0, 191));  // alpha too: 0.502 * 0.502 + 1 * 0.498
    EXPECT_LE(Diff(a.GetPixel(5, 4), b.GetPixel(5, 4)), 1) << "blending rounds within a level";
    EXPECT_EQ(a.GetPixel(10, 10), Color32(0, 0, 255, 255));
    EXPECT_EQ(a.GetPixel(3, 4), Color32(0, 0, 0, 255)) << "left of the first rectangle";
    EXPECT_EQ(a.GetPixel(25, 25), Color32(0, 255, 0, 255));
    EXPECT_EQ(a.GetPixel(25, 24), Color32(0, 0, 0, 255));
    EXPECT_LE(DifferingPixels(a, b, 2), 2) << "the line's last pixel may differ";
}

// Edges running exactly through pixel centres (odd-sized quads around whole
// positions, diagonals, a fan of slanted edges) fall to the same side in
// both backends: GL draws the very pixels the software rasteriser does.
TEST_F(GLBackend, EdgesThroughPixelCentresCoverTheSamePixelsAsSoftware) {
    MakeCamera(Color::black);
    auto mat = Material::Create(Shader::Find(Shader::kDefaultUI));
    const struct {
        float x0, y0, x1, y1;
    } quads[] = {{-20.5f, -10.5f, -15.5f, 2.5f},
                 {-9.5f, 3.5f, 0.5f, 8.5f},
                 {4.5f, -16.5f, 5.5f, -3.5f},
                 {10.5f, 10.5f, 27.5f, 11.5f}};
    for (const auto& q : quads) AddMesh(QuadMesh(q.x0, q.y0, q.x1, q.y1, Color32(255, 255, 255, 255)), mat);
    auto fan = Mesh::Create("fan");
    std::vector<Vector3> v = {{15.5f, -12.5f, 0}};
    for (int i = 0; i <= 8; ++i) {
        const float a = float(i) * 0.7853982f;
        v.emplace_back(15.5f + std::round(9 * std::cos(a)) + 0.5f, -12.5f + std::round(9 * std::sin(a)), 0);
    }
    std::vector<int> idx;
    for (int i = 1; i <= 8; ++i) idx.insert(idx.end(), {0, i, i + 1});
    std::vector<Color32> c(v.size(), Color32(255, 255, 255, 160));
    fan->SetVertices(v);
    fan->SetColors32(c);
    fan->SetTriangles(idx);
    AddMesh(fan, mat);
    test::Step();
    const FrameBuffer gl = Display::frame();
    const FrameBuffer sw = SoftwareFrame();
    int worst = 0;
    EXPECT_EQ(DifferingPixels(gl, sw, 3, &worst), 0) << "worst difference " << worst;
}
