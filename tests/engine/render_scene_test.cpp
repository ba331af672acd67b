// Rendering through the object model: cameras, renderers, materials and
// shaders, draw order, OnWillRenderObject, meshes, camera conversions, the
// screenshot and a golden image; every test once per backend (OpenGL and
// software), against the same expectations and the same golden image.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/io/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// The half sizes, 32 and 24, are whole numbers, so quad corners given in whole pixels stay whole
// after the shift to a centred world.
constexpr int RenderSceneW = 64, RenderSceneH = 48;

// Alpha is left out of the comparison, so a pixel that differs only in alpha still passes. The
// default tolerance of 1 allows for backends that round a channel differently.
bool Same(Color32 a, Color32 b, int tol = 1) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
// Alpha is printed here although Same ignores it, so a failure message shows the full pixel.
std::string RenderSceneStr(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

const Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kBlack(0, 0, 0, 255);

// A test builds a scene with MakeCamera and MakeQuad, runs a frame with test::Step and reads the
// result with Pixel. GetParam names the backend, so one test body serves both and must hold no
// expectation that is true of one alone.
class RenderScene : public ::testing::TestWithParam<RendererKind> {
protected:
    // Screen and Display are static state shared by the whole process, so what a test depends on
    // is set again here instead of relying on what the previous test left. That includes
    // rasterising, which one test below switches off.
    void SetUp() override {
        test::Reset();
        Screen::SetResolution(RenderSceneW, RenderSceneH, true);
        Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
    }
    // Puts the screen size and the GL renderer back for tests outside this fixture, since these
    // settings outlive the test object.
    void TearDown() override {
        test::Reset();
        Screen::SetResolution(1136, 640, true);
        Display::SetRenderer(RendererKind::GL);
    }

    // An orthographic camera over the screen: world (0, 0) is the screen
    // centre and one unit is one pixel.
    Handle<Camera> MakeCamera(const char* name, float depth, int mask = -1,
                              CameraClearFlags clear = CameraClearFlags::SolidColor) {
        auto go = GameObject::Create(name);
        // The camera stands 10 units in front of the z = 0 plane the quads lie in, looking along
        // +z.
        go->transform()->SetPosition(Vector3(0, 0, -10));
        auto cam = go->AddComponent<Camera>();
        cam->SetOrthographic(true);
        // The orthographic size is half the visible height: 24 gives 48 units over 48 pixels. With
        // the aspect of 64 / 48 the width comes to 64 units, which makes one unit one pixel on
        // both axes.
        cam->SetOrthographicSize(RenderSceneH / 2.0f);
        cam->SetDepth(depth);
        // The default mask of -1 has all bits set and so lets all layers through.
        cam->SetCullingMask(mask);
        cam->SetClearFlags(clear);
        cam->SetBackgroundColor(Color::black);
        return cam;
    }

    // A quad in screen pixels (bottom-left x0, y0 to top-right x1, y1).
    Handle<MeshRenderer> MakeQuad(const char* name, float x0, float y0, float x1, float y1, Color32 color,
                                  const Handle<Material>& material, int layer = 0) {
        auto go = GameObject::Create(name);
        go->SetLayer(layer);
        auto mesh = Mesh::Create(name);
        // Moves the origin from the screen's bottom-left corner to its centre: x0 = 10 becomes -22
        // and y0 = 10 becomes -14. A quad from 10 to 20 then covers pixels 10 to 19, and pixel 20
        // is already outside.
        float ox = -RenderSceneW / 2.0f, oy = -RenderSceneH / 2.0f;
        std::vector<Vector3> v = {
            {x0 + ox, y0 + oy, 0}, {x0 + ox, y1 + oy, 0}, {x1 + ox, y1 + oy, 0}, {x1 + ox, y0 + oy, 0}};
        std::vector<Vector2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        std::vector<Color32> c(4, color);
        // Two triangles that share the diagonal from corner 0 to corner 2.
        std::vector<int> idx = {0, 1, 2, 2, 3, 0};
        // The vertices have to come first: the mesh refuses uvs whose count differs from the
        // vertex count, and indices that name a vertex it does not have.
        mesh->SetVertices(v);
        mesh->SetUV(uv);
        mesh->SetColors32(c);
        mesh->SetTriangles(idx);
        // The renderer holds no mesh of its own; it draws what the MeshFilter on the same object
        // holds.
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(material);
        return r;
    }

    // Each call makes a new material, so a test can change the queue or colour of one quad without
    // touching another. A queue of -1 means the shader's own, which is 3000 for the default UI
    // shader.
    static Handle<Material> UIMaterial(int queue = -1) {
        auto m = Material::Create(Shader::Find(Shader::kDefaultUI));
        m->SetRenderQueue(queue);
        return m;
    }

    // Reads the frame last drawn, so a change to the scene shows here after the next test::Step.
    // Row 0 is the bottom of the picture, matching the y that MakeQuad takes.
    static Color32 Pixel(int x, int y) { return Display::frame().GetPixel(x, y); }
};

// Hears OnWillRenderObject and can recolour its renderer's material then.
class RenderSpy : public MonoBehaviour, public RenderObjectListener {
public:
    // One entry per call, in call order, so the list shows both how often the renderer was
    // announced and for which cameras.
    std::vector<std::string> cameras;
    bool recolour = false;
    std::vector<Handle<GameObject>> destroy;  // destroyed at once when heard
    std::function<void()> then;               // run once after those, when heard
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override { return ctx.Copy(*this); }
    void OnWillRenderObject() override {
        Handle<Camera> c = Camera::current();
        cameras.push_back(c ? c->name() : "none");
        // Goes through sharedMaterial because material() would first give the renderer a copy of
        // its own, and the test's material would stay unchanged.
        if (recolour) GetComponent<Renderer>()->sharedMaterial()->SetColor(Color(0, 1, 0, 1));
        for (const Handle<GameObject>& go : destroy) Object::DestroyImmediate(go);
        // Emptied so that a second camera or a later frame does not destroy the same objects
        // again.
        destroy.clear();
        // The member is emptied before the function runs, so it runs once even if the call leads
        // back here. It comes after the destruction above, which lets a test free an object and
        // then make another in its place.
        if (auto f = std::exchange(then, nullptr)) f();
    }
};

}  // namespace

TEST_P(RenderScene, NoCameraGivesABlackFrameOfTheScreenSize) {
    // The frame takes the screen's size and is filled with black even though no camera exists to
    // clear it.
    test::Step();
    EXPECT_EQ(Display::frame().width(), RenderSceneW);
    EXPECT_EQ(Display::frame().height(), RenderSceneH);
    EXPECT_TRUE(Same(Pixel(5, 5), kBlack));
}

TEST_P(RenderScene, CamerasDrawInOrderOfDepth) {
    // Camera A sees layer 8 (a red quad), camera B layer 9 (a green quad on
    // the same pixels); the deeper camera clears only depth and draws last.
    for (bool aFirst : {true, false}) {
        // Clears away the first round's cameras and quads, which would otherwise draw in the
        // second round too.
        test::Reset();
        // A is created before B in both rounds and only the depths change: 0 against 1, then 2
        // against 1. The result therefore has to come from depth and not from creation order.
        auto a =
            MakeCamera("A", aFirst ? 0 : 2, 1 << 8, aFirst ? CameraClearFlags::SolidColor : CameraClearFlags::Depth);
        auto b = MakeCamera("B", 1, 1 << 9, aFirst ? CameraClearFlags::Depth : CameraClearFlags::SolidColor);
        MakeQuad("red", 10, 10, 30, 30, kRed, UIMaterial(), 8);
        MakeQuad("green", 20, 20, 40, 40, kGreen, UIMaterial(), 9);
        test::Step();
        // Pixel (25, 25) lies in both quads, so it shows which camera drew last.
        EXPECT_TRUE(Same(Pixel(25, 25), aFirst ? kGreen : kRed)) << aFirst << " got " << RenderSceneStr(Pixel(25, 25));
        // This pixel and the next lie in one quad each. They keep their colours only if the later
        // camera left the earlier one's picture in place when it cleared depth.
        EXPECT_TRUE(Same(Pixel(12, 12), kRed));
        EXPECT_TRUE(Same(Pixel(38, 38), kGreen));
    }
}

TEST_P(RenderScene, RenderQueueThenSortingOrderThenCreation) {
    struct Case {
        int queue[3];
        int order[3];
        int top;  // which quad ends on top
    };
    // The keys apply in turn: queue, then sorting order, then creation. In the second case quad 2
    // draws first (3001, order 0), then quad 1 (3001, order 10), then quad 0 (3002), so quad 0
    // ends on top although quad 1 has the higher order.
    const Case cases[] = {
        {{3000, 3000, 3000}, {0, 0, 0}, 2},   // creation order: the last one
        {{3002, 3001, 3001}, {0, 10, 0}, 0},  // the highest queue, whatever the orders
        {{3000, 3001, 3001}, {0, 10, 0}, 1},  // same queue: higher sorting order later
        {{3000, 3000, 3000}, {5, -1, 2}, 0},  // sorting order alone
        {{2999, 3000, 3000}, {9, 0, 0}, 2},   // queue beats sorting order
    };
    const Color32 colours[3] = {kRed, kGreen, kBlue};
    for (const Case& k : cases) {
        test::Reset();
        MakeCamera("cam", 0);
        for (int i = 0; i < 3; ++i) {
            // All three quads cover the same pixels, so the colour left at (20, 20) is that of the
            // last one drawn. The queue belongs to the material, which is why each quad gets its
            // own.
            auto r = MakeQuad("q", 10, 10, 30, 30, colours[i], UIMaterial(k.queue[i]));
            r->SetSortingOrder(k.order[i]);
        }
        test::Step();
        EXPECT_TRUE(Same(Pixel(20, 20), colours[k.top]))
            << "case top " << k.top << " got " << RenderSceneStr(Pixel(20, 20));
    }
}

TEST_P(RenderScene, CullingMaskLeavesOtherLayersOut) {
    // The mask is a bit per layer: 1 << 3 passes layer 3, so layer 4 is left out.
    MakeCamera("cam", 0, 1 << 3);
    auto seen = MakeQuad("seen", 5, 5, 15, 15, kRed, UIMaterial(), 3);
    auto hidden = MakeQuad("hidden", 20, 5, 30, 15, kGreen, UIMaterial(), 4);
    auto spy = hidden->gameObject()->AddComponent<RenderSpy>();
    test::Step();
    EXPECT_TRUE(Same(Pixel(10, 10), kRed));
    EXPECT_TRUE(Same(Pixel(25, 10), kBlack));
    // A renderer no camera sees is not announced either, so its listener hears nothing at all.
    EXPECT_TRUE(spy->cameras.empty());
    EXPECT_TRUE(seen->isVisible());
    EXPECT_FALSE(hidden->isVisible());
}

TEST_P(RenderScene, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    MakeCamera("cam", 0);
    auto a = MakeQuad("a", 5, 5, 15, 15, kRed, UIMaterial());
    auto b = MakeQuad("b", 20, 5, 30, 15, kGreen, UIMaterial());
    // Two separate ways to be left out: the renderer component is disabled on one quad, the whole
    // object is inactive on the other.
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    test::Step();
    EXPECT_TRUE(Same(Pixel(10, 10), kBlack));
    EXPECT_TRUE(Same(Pixel(25, 10), kBlack));
}

TEST_P(RenderScene, OnWillRenderObjectRunsPerCameraBeforeDrawing) {
    MakeCamera("first", 0);
    // The second camera clears nothing, so its draw lands on top of the first camera's picture.
    MakeCamera("second", 1, -1, CameraClearFlags::Nothing);
    auto mat = UIMaterial();
    auto quad = MakeQuad("q", 10, 10, 20, 20, kRed, mat);
    // Red vertex colour times this red stays red, so the black expected below can only come from
    // the change the spy makes.
    quad->sharedMaterial()->SetColor(Color(1, 0, 0, 1));
    auto spy = quad->gameObject()->AddComponent<RenderSpy>();
    spy->recolour = true;  // turns the material green just before the draw
    test::Step();
    EXPECT_EQ(spy->cameras, (std::vector<std::string>{"first", "second"}));
    // The current camera is set only while the pass runs; after the step there is none.
    EXPECT_FALSE(Camera::current());
    // Vertex colour red times _Color green: black, drawn in the same frame.
    EXPECT_TRUE(Same(Pixel(15, 15), kBlack));
    spy->SetEnabled(false);  // disabled behaviours hear nothing
    test::Step();
    // The list still holds the two entries of the first frame, so the second frame added none.
    EXPECT_EQ(spy->cameras.size(), 2u);
}

TEST_P(RenderScene, ListenersComingAndGoingAreHeardFromTheNextDraw) {
    MakeCamera("cam", 0);
    auto quad = MakeQuad("q", 10, 10, 20, 20, kRed, UIMaterial());
    // The renderer has now drawn once without a listener, so a lookup made then and kept for good
    // would miss the spy added next.
    test::Step();  // drawn once with no listener
    auto first = quad->gameObject()->AddComponent<RenderSpy>();
    test::Step();
    EXPECT_EQ(first->cameras.size(), 1u);
    // Takes the old listener off right before the new one is added, so the next draw has to drop
    // one and find the other on the same object.
    Object::DestroyImmediate(first);
    auto second = quad->gameObject()->AddComponent<RenderSpy>();
    // Copied before the step, while the second spy has an empty list, so the one entry found in
    // the copy must come from a call to the copy itself.
    auto copy = Object::Instantiate(Handle<GameObject>(quad->gameObject()));
    test::Step();
    EXPECT_EQ(second->cameras.size(), 1u);
    auto copied = copy->GetComponent<RenderSpy>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->cameras.size(), 1u);
}

TEST_P(RenderScene, ARendererDestroyedByAListenerIsLeftOutOfThatDraw) {
    // The listener on the middle quad destroys one quad listed before it
    // (its draw already taken) and one listed after it, each with the
    // material only it held.
    MakeCamera("cam", 0);
    // The materials are passed as temporaries, so the test keeps no handle to them and destroying
    // a quad also drops the last use of its material.
    auto before = MakeQuad("before", 5, 5, 15, 15, kRed, UIMaterial());
    auto middle = MakeQuad("middle", 20, 5, 30, 15, kGreen, UIMaterial());
    auto after = MakeQuad("after", 35, 5, 45, 15, kBlue, UIMaterial());
    auto spy = middle->gameObject()->AddComponent<RenderSpy>();
    spy->destroy = {Handle<GameObject>(before->gameObject()), Handle<GameObject>(after->gameObject())};
    test::Step();
    // A handle to a destroyed object tests as false, so both quads are known to be gone before
    // their pixels are checked.
    EXPECT_FALSE(before);
    EXPECT_FALSE(after);
    // Black here means that collecting draws and painting them are separate steps: this quad's
    // draw had already been collected when the listener ran and must be dropped before painting.
    EXPECT_TRUE(Same(Pixel(10, 10), kBlack)) << RenderSceneStr(Pixel(10, 10));
    EXPECT_TRUE(Same(Pixel(25, 10), kGreen)) << RenderSceneStr(Pixel(25, 10));
    EXPECT_TRUE(Same(Pixel(40, 10), kBlack)) << RenderSceneStr(Pixel(40, 10));
}

TEST_P(RenderScene, ARendererMadeByAListenerIsDrawnFromTheNextFrame) {
    // The listener frees the quad listed after it and makes one of the same
    // kind in its place (often at the freed one's address): the pass draws
    // neither, the next frame the new one.
    MakeCamera("cam", 0);
    auto middle = MakeQuad("middle", 20, 5, 30, 15, kGreen, UIMaterial());
    auto after = MakeQuad("after", 35, 5, 45, 15, kBlue, UIMaterial());
    auto spy = middle->gameObject()->AddComponent<RenderSpy>();
    spy->destroy = {Handle<GameObject>(after->gameObject())};
    Handle<MeshRenderer> made;
    // The lambda writes to the local handle by reference. The spy runs it once the old quad is
    // destroyed, so the new renderer is created in the middle of the pass.
    spy->then = [&] { made = MakeQuad("made", 35, 5, 45, 15, kRed, UIMaterial()); };
    test::Step();
    ASSERT_TRUE(made);
    EXPECT_TRUE(Same(Pixel(25, 10), kGreen)) << RenderSceneStr(Pixel(25, 10));
    // Neither the blue of the freed quad nor the red of the new one may show. Red would mean a
    // draw collected for the old renderer was painted with the new one.
    EXPECT_TRUE(Same(Pixel(40, 10), kBlack)) << RenderSceneStr(Pixel(40, 10));
    test::Step();
    EXPECT_TRUE(Same(Pixel(40, 10), kRed)) << RenderSceneStr(Pixel(40, 10));
}

TEST_P(RenderScene, AMeshRendererDrawsTheMeshOfItsOwnCurrentFilter) {
    MakeCamera("cam", 0);
    auto quad = MakeQuad("q", 10, 10, 20, 20, kRed, UIMaterial());
    auto donor = MakeQuad("d", 30, 30, 40, 40, kGreen, UIMaterial());
    // The donor only supplies its mesh. Disabled, it draws no green itself, so green at (35, 35)
    // later must come from another renderer holding that mesh.
    donor->SetEnabled(false);
    Handle<Mesh> green = donor->GetComponent<MeshFilter>()->sharedMesh();
    test::Step();
    EXPECT_TRUE(Same(Pixel(35, 35), kBlack));
    // A copy draws what its own filter holds, not the original's.
    auto copy = Object::Instantiate(Handle<GameObject>(quad->gameObject()));
    // The copy starts with the original's red mesh at the same place; after this it draws green at
    // the donor's position while the original stays red.
    copy->GetComponent<MeshFilter>()->SetSharedMesh(green);
    test::Step();
    EXPECT_TRUE(Same(Pixel(15, 15), kRed));
    EXPECT_TRUE(Same(Pixel(35, 35), kGreen));
    // The original's filter replaced by one with the green mesh.
    Object::DestroyImmediate(quad->GetComponent<MeshFilter>());
    quad->gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(green);
    test::Step();
    // Both objects now draw the green mesh, which leaves nothing at the red quad's place.
    EXPECT_TRUE(Same(Pixel(15, 15), kBlack));
    EXPECT_TRUE(Same(Pixel(35, 35), kGreen));
}

TEST_P(RenderScene, RasterOffStillRunsTheRenderPass) {
    // With rasterising off no pixels are checked. The test looks at what must go on regardless:
    // the listener calls and the frame count.
    Display::SetRasterEnabled(false);
    MakeCamera("cam", 0);
    auto quad = MakeQuad("q", 10, 10, 20, 20, kRed, UIMaterial());
    auto spy = quad->gameObject()->AddComponent<RenderSpy>();
    // The counter runs on across tests, so the check compares the difference and not the total.
    int before = Display::renderedFrames();
    test::Step(2);
    EXPECT_EQ(spy->cameras.size(), 2u);
    EXPECT_EQ(Display::renderedFrames(), before + 2);
    Display::SetRasterEnabled(true);
}

TEST_P(RenderScene, MaterialOfARendererIsItsOwnCopy) {
    MakeCamera("cam", 0);
    auto shared = UIMaterial();
    auto a = MakeQuad("a", 5, 5, 15, 15, Color32(255, 255, 255, 255), shared);
    auto b = MakeQuad("b", 20, 5, 30, 15, Color32(255, 255, 255, 255), shared);
    // The first call to material() copies the shared material and gives the copy to this renderer.
    // Later calls return that same copy, as the id check below shows.
    Handle<Material> own = a->material();
    EXPECT_NE(own.GetInstanceID(), shared.GetInstanceID());
    EXPECT_EQ(own->name(), shared->name() + " (Instance)");
    EXPECT_EQ(a->material().GetInstanceID(), own.GetInstanceID());  // made once
    // White vertex colour times blue gives blue on the first quad, while the second still draws
    // the untouched shared material in white.
    own->SetColor("_Color", Color(0, 0, 1, 1));
    EXPECT_EQ(b->sharedMaterial().GetInstanceID(), shared.GetInstanceID());
    test::Step();
    EXPECT_TRUE(Same(Pixel(10, 10), kBlue));
    EXPECT_TRUE(Same(Pixel(25, 10), Color32(255, 255, 255, 255)));
    // Changed after a frame has drawn it: the next frame shows the change.
    own->SetColor(Color(0, 1, 0, 1));
    // Both materials change after being drawn, so values kept from the first frame would show up
    // as the old blue and white.
    shared->SetColor(Color(1, 0, 0, 1));
    test::Step();
    EXPECT_TRUE(Same(Pixel(10, 10), kGreen));
    EXPECT_TRUE(Same(Pixel(25, 10), kRed));
}

TEST_P(RenderScene, SoftClipShadersReadTheirClipProperties) {
    MakeCamera("cam", 0);
    // A white quad over the left half; clip window x 0..32 of the mesh's
    // space (which is world space here: centre -16, half 16), softness 8.
    auto mat = Material::Create(Shader::Find("Hidden/UI/Colored 1"));
    // The x part maps a mesh position to x / 16 + 1, that is (x + 16) / 16, which runs from -1 to
    // 1 across the window. The y part divides by 100, so the picture's height of 24 either side
    // stays far inside.
    mat->SetVector(Shader::ClipRangeName(0), Vector4(16.0f / 16, 0, 1.0f / 16, 1.0f / 100));
    // The x sharpness is half size over softness: 16 / 8 = 2. The y value of 1000 is so steep that
    // alpha stays at 1 in the rows tested.
    mat->SetVector(Shader::ClipArgsName(0), Vector4(16.0f / 8, 1000, 0, 1));
    MakeQuad("clipped", 0, 0, 40, 48, Color32(255, 255, 255, 255), mat);
    test::Step();
    // Alpha is (1 - |x'|) * 2, limited to 0..1. Pixel 0 has its centre at x = -31.5, so x' = -15.5
    // / 16 = -0.96875 and alpha is 0.03125 * 2 = 0.0625. White over black then gives 255 times
    // alpha.
    EXPECT_NEAR(Pixel(0, 20).r, 255 * 0.0625f, 1.0f);  // 0.5 into the band
    EXPECT_NEAR(Pixel(3, 20).r, 255 * 0.4375f, 1.0f);
    // Here x' is 0.03125, and 0.96875 * 2 = 1.9375 is limited to 1, so the middle of the window is
    // fully covered.
    EXPECT_EQ(Pixel(16, 20).r, 255);
    // The right edge fades the same way: the centre at -2.5 gives x' = 0.84375, and 0.15625 * 2 =
    // 0.3125.
    EXPECT_NEAR(Pixel(29, 20).r, 255 * 0.3125f, 1.0f);
    // The quad reaches to pixel 40, so the black at 35 is the work of the clip window and not of
    // the quad's edge.
    EXPECT_EQ(Pixel(35, 20).r, 0);

    // The legacy variant takes its one level from the main texture's offset
    // and scale and the sharpness vector.
    auto legacy = Material::Create(Shader::Find("UI/Colored (SoftClip)"));
    // Offset 1, scale 1 / 16 and sharpness 2 describe the same horizontal window as above, so the
    // legacy shader must give the same alpha at the same pixel.
    legacy->SetMainTextureOffset(Vector2(1, 0));
    legacy->SetMainTextureScale(Vector2(1.0f / 16, 1.0f / 100));
    legacy->SetVector(Shader::kClipSharpnessName, Vector4(2, 1000, 0, 0));
    auto r = MakeQuad("legacy", 0, 0, 40, 48, Color32(255, 0, 0, 255), legacy);
    r->gameObject()->transform()->SetPosition(Vector3(0, 0, -1));
    test::Step();
    // Red at alpha 0.4375 over the first quad's 0.4375 grey.
    EXPECT_NEAR(Pixel(3, 20).r, 255 * (0.4375f + 0.4375f * (1 - 0.4375f)), 1.5f);
    // The second quad has no green, so this is the first quad's grey showing through: 255 * 0.4375
    // * 0.5625 is about 63. Red adds the second quad's own 0.4375 and comes to about 174.
    EXPECT_NEAR(Pixel(3, 20).g, 255 * 0.4375f * (1 - 0.4375f), 1.5f);
    EXPECT_EQ(Pixel(35, 20).g, 0);
}

TEST_P(RenderScene, TexturedAndPremultipliedMaterials) {
    MakeCamera("cam", 0);
    auto tex = Texture2D::Create(1, 1);
    tex->SetPixel(0, 0, Color(0.5f, 0.5f, 0.5f, 0.5f));  // premultiplied white at half
    tex->Apply();
    // Both quads use the same texel over black; the one difference is whether the shader
    // multiplies colour by alpha again. The premultiplied one keeps 0.5, the other ends at 0.25.
    auto pma = Material::Create(Shader::Find(Shader::kPremultipliedUI));
    pma->SetMainTexture(tex);
    auto alpha = Material::Create(Shader::Find(Shader::kDefaultUI));
    alpha->SetMainTexture(tex);
    MakeQuad("pma", 0, 0, 10, 10, Color32(255, 255, 255, 255), pma);
    MakeQuad("alpha", 20, 0, 30, 10, Color32(255, 255, 255, 255), alpha);
    test::Step();
    EXPECT_NEAR(Pixel(5, 5).r, 128, 1);  // 0.5 + 0 * 0.5
    EXPECT_NEAR(Pixel(25, 5).r, 64, 1);  // 0.5 * 0.5 + 0
}

TEST_P(RenderScene, GreyShadersDrawTheLuminanceAndFollowTextureChanges) {
    MakeCamera("cam", 0);
    auto tex = Texture2D::Create(1, 1);
    tex->SetPixel(0, 0, Color(0, 1, 0, 1));
    tex->Apply();
    auto greyUI = Material::Create(Shader::Find(Shader::kGreyUI));
    greyUI->SetMainTexture(tex);
    // This material gets no texture, so the grey it draws has to come from the vertex colour.
    auto greyModel = Material::Create(Shader::Find(Shader::kGreyModel));
    // Draws the same texture with the ordinary shader, to show that the grey version does not
    // overwrite the texture's own pixels.
    auto plain = Material::Create(Shader::Find(Shader::kDefaultUI));
    plain->SetMainTexture(tex);
    MakeQuad("texture", 0, 0, 10, 10, Color32(255, 255, 255, 255), greyUI);
    MakeQuad("vertexColour", 20, 0, 30, 10, kRed, greyModel);
    MakeQuad("half", 40, 0, 50, 10, Color32(0, 0, 255, 128), greyModel);
    MakeQuad("plain", 0, 20, 10, 30, Color32(255, 255, 255, 255), plain);
    test::Step();
    // Each colour is weighted by its brightness: 150 is about 0.587 of 255 for green and 77 about
    // 0.30 for red. Blue's is about 29, and alpha 128 over black halves that to 15.
    EXPECT_TRUE(Same(Pixel(5, 5), Color32(150, 150, 150, 255))) << RenderSceneStr(Pixel(5, 5));  // green's luminance
    EXPECT_TRUE(Same(Pixel(25, 5), Color32(77, 77, 77, 255))) << RenderSceneStr(Pixel(25, 5));   // red's
    EXPECT_TRUE(Same(Pixel(45, 5), Color32(15, 15, 15, 255), 2))
        << RenderSceneStr(Pixel(45, 5));                                      // blue's, half covered
    EXPECT_TRUE(Same(Pixel(5, 25), kGreen)) << RenderSceneStr(Pixel(5, 25));  // the texture itself keeps its colour
    // The texture is changed after both shaders have drawn it. A grey version kept from the first
    // frame would still show 150 where white's 255 is expected.
    tex->SetPixel(0, 0, Color(1, 1, 1, 1));
    tex->Apply();
    test::Step();
    EXPECT_TRUE(Same(Pixel(5, 5), Color32(255, 255, 255, 255))) << RenderSceneStr(Pixel(5, 5));
}

TEST_P(RenderScene, SpriteRendererDrawsItsRectAroundThePivot) {
    MakeCamera("cam", 0);
    auto tex = Texture2D::Create(4, 2);
    // Point filtering keeps the red texels next to the sprite's rect from blending into its green
    // edge.
    tex->SetFilterMode(FilterMode::Point);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) tex->SetPixel(x, y, x < 2 ? Color::red : Color::green);
    tex->Apply();
    // The right half of the texture (green), 2 x 2 pixels, one unit per pixel,
    // pivot at its bottom-left.
    auto sprite = Sprite::Create(tex, Rect(2, 0, 2, 2), Vector2(0, 0), 1.0f);
    ASSERT_TRUE(sprite);
    auto go = GameObject::Create("sprite");
    // The pivot lands on screen pixel (10, 10). With the pivot at the sprite's bottom-left and one
    // unit per pixel, it covers pixels 10 and 11 on each axis, so 9 and 12 stay black.
    go->transform()->SetPosition(Vector3(-RenderSceneW / 2.0f + 10, -RenderSceneH / 2.0f + 10, 0));
    go->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    test::Step();
    EXPECT_TRUE(Same(Pixel(10, 10), kGreen));
    EXPECT_TRUE(Same(Pixel(11, 11), kGreen));
    EXPECT_TRUE(Same(Pixel(12, 10), kBlack));
    EXPECT_TRUE(Same(Pixel(9, 10), kBlack));
    test::LogCapture log;
    // The rect starts at x = 3 and is 2 wide, so it ends at 5 in a texture 4 wide, and no sprite
    // is made.
    EXPECT_FALSE(Sprite::Create(tex, Rect(3, 0, 2, 2)));  // outside the texture
}

TEST_P(RenderScene, ClearFlagsNothingKeepsTheLastFrame) {
    auto cam = MakeCamera("cam", 0);
    auto q = MakeQuad("q", 0, 0, 10, 10, kRed, UIMaterial());
    test::Step();
    // The quad is hidden in the same step as clearing stops, so red at (5, 5) can only be left
    // over from the frame before.
    cam->SetClearFlags(CameraClearFlags::Nothing);
    q->gameObject()->SetActive(false);
    test::Step();
    EXPECT_TRUE(Same(Pixel(5, 5), kRed));
    // With the solid colour back, the next frame wipes out the old picture.
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    test::Step();
    EXPECT_TRUE(Same(Pixel(5, 5), kBlack));
}

TEST_P(RenderScene, ViewportRectLimitsTheCamera) {
    auto cam = MakeCamera("cam", 0);
    // The rect is in fractions of the screen: x 0.5 and width 0.5 of 64 pixels give a viewport
    // that starts at 32 and is 32 wide.
    cam->SetRect(Rect(0.5f, 0, 0.5f, 1));  // right half
    cam->SetBackgroundColor(Color::blue);
    test::Step();
    // The camera's clear stops at its viewport, so its blue background does not reach the left
    // half.
    EXPECT_TRUE(Same(Pixel(10, 10), kBlack));  // nobody drew here
    EXPECT_TRUE(Same(Pixel(40, 10), kBlue));
    EXPECT_FLOAT_EQ(cam->pixelRect().x, 32);
    EXPECT_EQ(cam->pixelWidth(), 32);
}

TEST_P(RenderScene, ScreenshotIsThePngOfTheFrame) {
    MakeCamera("cam", 0);
    MakeQuad("q", 0, 0, 10, 10, kRed, UIMaterial());
    test::Step();
    // One file per backend and process: the variants may run side by side.
    auto path = std::filesystem::temp_directory_path() /
                ("render_scene_shot_" + std::string(Display::RendererName(GetParam())) + "_" +
                 std::to_string(::getpid()) + ".png");
    // An assertion, since reading the file back makes no sense if it was not written.
    ASSERT_TRUE(Display::SaveScreenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named bytes.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto shot = Texture2D::FromImageBytes(bytes, "shot");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), RenderSceneW);
    EXPECT_EQ(shot->height(), RenderSceneH);
    // The quad sits in the bottom-left corner, so this also checks the orientation: in a picture
    // saved upside down, row 5 would be black here.
    EXPECT_TRUE(Same(Color32(shot->GetPixel(5, 5)), kRed));
    EXPECT_TRUE(Same(Color32(shot->GetPixel(20, 20)), kBlack));
    std::filesystem::remove(path);
    // The capture starts after the successful save, so the single error counted below belongs to
    // the failed one.
    test::LogCapture log;
    EXPECT_FALSE(Display::SaveScreenshot("/nonexistent-dir/x.png"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

// --- shaders, materials, meshes ----------------------------------------------------

TEST(RenderShader, KitShadersAreFoundByName) {
    struct Case {
        const char* name;
        BlendMode blend;
        // The number of nested clip windows the shader handles, given by the digit at the end of
        // its name. The legacy shaders carry no digit and handle one.
        int clip;
        // True for the variants that take their window from the main texture's offset and scale
        // instead of the numbered clip properties.
        bool legacy;
    };
    const Case cases[] = {
        {"UI/Colored", BlendMode::Alpha, 0, false},
        {"Hidden/UI/Colored 1", BlendMode::Alpha, 1, false},
        {"Hidden/UI/Colored 4", BlendMode::Alpha, 4, false},
        {"UI/Colored (SoftClip)", BlendMode::Alpha, 1, true},
        {"UI/Premultiplied Colored", BlendMode::Premultiplied, 0, false},
        {"Hidden/UI/Premultiplied Colored 3", BlendMode::Premultiplied, 3, false},
        {"UI/Premultiplied Colored (SoftClip)", BlendMode::Premultiplied, 1, true},
        {"Unlit/Texture", BlendMode::Opaque, 0, false},
        {"Unlit/Transparent Colored Grey", BlendMode::Alpha, 0, false},
        {"Unlit/Texture Grey", BlendMode::Alpha, 0, false},
    };
    for (const Case& k : cases) {
        Handle<Shader> s = Shader::Find(k.name);
        ASSERT_TRUE(s) << k.name;
        EXPECT_EQ(s->name(), k.name);
        EXPECT_EQ(s->blendMode(), k.blend) << k.name;
        EXPECT_EQ(s->clipLevels(), k.clip) << k.name;
        EXPECT_EQ(s->legacyClip(), k.legacy) << k.name;
    }
    // Four levels are the most a name can ask for, so a suffix of 5 finds no shader.
    EXPECT_FALSE(Shader::Find("Hidden/UI/Colored 5"));
    // Names are matched with their case.
    EXPECT_FALSE(Shader::Find("ui/colored"));
    EXPECT_FALSE(Shader::Find(""));
    EXPECT_EQ(Shader::Find("UI/Colored")->renderQueue(), 3000);
    EXPECT_EQ(Shader::Find("Unlit/Texture")->renderQueue(), 2000);
    // Wrapped in a string so that the characters are compared and not the pointers.
    EXPECT_EQ(std::string(Shader::ClipArgsName(3)), "_ClipArgs3");
    // Levels count from 0 to 3; beyond that the result is null, so a caller has to check the level
    // before using the name.
    EXPECT_EQ(Shader::ClipRangeName(4), nullptr);
}

TEST(RenderMaterial, RenderQueuePropertiesAndCopies) {
    Material m(Shader::Find("Unlit/Texture"));
    EXPECT_EQ(m.renderQueue(), 2000);
    // From here the queue is the material's own and no longer follows the shader, until -1 hands
    // it back.
    m.SetRenderQueue(3005);
    EXPECT_EQ(m.renderQueue(), 3005);
    m.SetShader(Shader::Find(Shader::kDefaultUI));
    EXPECT_EQ(m.renderQueue(), 3005);  // an explicit queue stays
    m.SetRenderQueue(-1);
    // The shader was swapped in between, so the queue that returns is the new shader's 3000 and
    // not the 2000 the material began with.
    EXPECT_EQ(m.renderQueue(), 3000);

    EXPECT_EQ(m.GetColor("_Color"), Color::white);  // declared default
    // A property nobody declared or set reads as all zeros instead of failing.
    EXPECT_EQ(m.GetColor("_Tint"), Color(0, 0, 0, 0));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_FALSE(m.HasProperty("_Glow"));
    // Setting a property the shader does not declare is allowed and adds it to this material.
    m.SetFloat("_Glow", 0.25f);
    EXPECT_TRUE(m.HasProperty("_Glow"));
    m.SetVector("_V", Vector4(1, 2, 3, 4));
    m.SetMainTextureOffset(Vector2(0.5f, 0.25f));
    m.SetColor(Color(0.1f, 0.2f, 0.3f, 0.4f));

    Material copy(m);
    EXPECT_NE(copy.GetInstanceID(), m.GetInstanceID());
    // The source had its queue reset to -1, so the copy follows the shader as well.
    EXPECT_EQ(copy.renderQueue(), 3000);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Glow"), 0.25f);
    EXPECT_EQ(copy.GetVector("_V"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(copy.mainTextureOffset(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(copy.color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    copy.SetFloat("_Glow", 1);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.25f);  // independent

    Material other(Shader::Find("Unlit/Texture"));
    other.SetRenderQueue(2100);
    other.CopyPropertiesFromMaterial(m);
    EXPECT_FLOAT_EQ(other.GetFloat("_Glow"), 0.25f);
    // Copying properties is narrower than copying the material: the source's queue of 3000 and its
    // UI shader do not come along.
    EXPECT_EQ(other.renderQueue(), 2100);  // queue and shader are not properties
    EXPECT_EQ(other.shader()->name(), "Unlit/Texture");
}

// What a draw reads of a material is looked up once and kept: every kind
// of change shows in it at the next read, as the getters give it.
TEST(RenderMaterial, DrawValuesFollowEveryChange) {
    Handle<Texture2D> tex = Texture2D::Create(2, 2);
    Material source(Shader::Find("Unlit/Texture"));
    source.SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    // The materials in the cases never set this property themselves, so the copy case also covers
    // one that appears through copying.
    source.SetFloat("_Cull", 1);
    // Each entry is one way to change a material whose draw values have already been read, and
    // each runs on a fresh material.
    const struct {
        const char* what;
        std::function<void(Material&)> change;
    } cases[] = {
        {"colour", [](Material& m) { m.SetColor(Color(1, 0, 0, 0.5f)); }},
        {"colour set again, then another",
         [](Material& m) {
             m.SetColor(Color(1, 0, 0, 0.5f));
             (void)m.drawValues();
             // Setting the same colour again changes nothing, and the values are read once more
             // after it. The green that follows must still come through.
             m.SetColor(Color(1, 0, 0, 0.5f));
             (void)m.drawValues();
             m.SetColor(Color(0, 1, 0, 1));
         }},
        {"cull", [](Material& m) { m.SetInt("_Cull", 2); }},
        {"texture", [&](Material& m) { m.SetMainTexture(tex); }},
        {"render texture", [](Material& m) { m.SetMainTexture(RenderTexture::Create(4, 4, 0)); }},
        {"offset",
         [](Material& m) {
             m.SetMainTextureOffset({0.5f, 1});
         }},
        {"scale",
         [](Material& m) {
             m.SetMainTextureScale({2, 3});
         }},
        {"clip range", [](Material& m) { m.SetVector(Shader::ClipRangeName(3), Vector4(1, 2, 3, 4)); }},
        {"clip args", [](Material& m) { m.SetVector(Shader::ClipArgsName(0), Vector4(5, 6, 7, 8)); }},
        {"clip range as a colour", [](Material& m) { m.SetColor(Shader::ClipRangeName(1), Color(0.25f, 0, 0, 1)); }},
        {"sharpness", [](Material& m) { m.SetVector(Shader::kClipSharpnessName, Vector4(9, 9, 0, 0)); }},
        {"copied properties", [&](Material& m) { m.CopyPropertiesFromMaterial(source); }},
        {"shader", [](Material& m) { m.SetShader(Shader::Find("Unlit/Texture")); }},
        {"texture destroyed",
         [&](Material& m) {
             // The values are read while the texture is alive, so the kept copy refers to it when
             // it is destroyed. This entry is last because it destroys the texture the earlier
             // ones share.
             m.SetMainTexture(tex);
             (void)m.drawValues();
             Assets::Destroy(tex.get());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Material m(Shader::Find(Shader::kDefaultUI));
        (void)m.drawValues();  // kept before the change
        c.change(m);
        const Material::DrawValues& v = m.drawValues();
        // The expected values come from the material's getters and not from constants, so one set
        // of checks fits every case.
        EXPECT_EQ(v.hasCull, m.HasProperty("_Cull"));
        EXPECT_EQ(v.cull, m.GetInt("_Cull"));
        EXPECT_EQ(v.color, m.color());
        EXPECT_EQ(v.mainTexture.get(), m.mainTexture().get());
        // For a missing or destroyed texture the two typed pointers are not compared.
        if (v.mainTexture) {
            // The typed pointers must match the texture's real kind: for a plain texture this one
            // is set and the render texture pointer is null, and the other way round.
            EXPECT_EQ(v.mainTexture2D, dynamic_cast<const Texture2D*>(m.mainTexture().get()));
            EXPECT_EQ(v.mainRenderTexture, dynamic_cast<const RenderTexture*>(m.mainTexture().get()));
        }
        EXPECT_EQ(v.mainTextureOffset, m.mainTextureOffset());
        EXPECT_EQ(v.mainTextureScale, m.mainTextureScale());
        EXPECT_EQ(v.clipSharpness, m.GetVector(Shader::kClipSharpnessName));
        for (int i = 0; i < Material::kDrawClipLevels; ++i) {
            EXPECT_EQ(v.clipRange[i], m.GetVector(Shader::ClipRangeName(i)));
            EXPECT_EQ(v.clipArgs[i], m.GetVector(Shader::ClipArgsName(i)));
        }
    }
}

TEST(RenderMaterial, TextureSurvivesUnloadWhileAMaterialUsesIt) {
    auto mat = Material::Create();
    {
        // The handle ends with this block, which leaves the material as the texture's one user.
        auto tex = Texture2D::Create(2, 2);
        mat->SetMainTexture(tex);
    }
    // Keeps the material itself through the unload; the texture is not kept directly and must
    // survive through the material.
    auto keep = Assets::Keep(mat);
    Assets::UnloadUnused();
    ASSERT_TRUE(mat->mainTexture());
    EXPECT_EQ(mat->mainTexture()->width(), 2);
    // Explicit destruction wins over use: the texture goes although the material still refers to
    // it.
    Assets::Destroy(mat->mainTexture().get());
    EXPECT_FALSE(mat->mainTexture());  // a destroyed texture reads as none
}

TEST(RenderMesh, VertexLimitAttributeLengthsAndTriangles) {
    test::LogCapture log;
    Mesh m;
    std::vector<Vector3> ok(64996), tooMany(65001);
    // The limit itself is still accepted; one vertex more is refused below.
    EXPECT_TRUE(m.SetVertices(std::vector<Vector3>(Mesh::kMaxVertices)));
    EXPECT_TRUE(m.SetVertices(ok));
    EXPECT_FALSE(m.SetVertices(tooMany));
    // A refused call leaves the earlier vertices in place.
    EXPECT_EQ(m.vertexCount(), 64996);
    EXPECT_EQ(log.Count(LogType::Error, "65000"), 1);

    std::vector<Vector3> quad = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    ASSERT_TRUE(m.SetVertices(quad));
    std::vector<Vector2> uv3(3), uv4(4);
    // Three uvs for four vertices: an attribute must match the vertex count exactly.
    EXPECT_FALSE(m.SetUV(uv3));
    EXPECT_TRUE(m.SetUV(uv4));
    EXPECT_FALSE(m.SetTriangles(std::vector<int>{0, 1}));     // not whole triangles
    EXPECT_FALSE(m.SetTriangles(std::vector<int>{0, 1, 4}));  // no vertex 4
    EXPECT_FALSE(m.SetTriangles(std::vector<int>{0, -1, 2}));
    EXPECT_TRUE(m.SetTriangles(std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(m.triangles().size(), 6u);
    // The quad is flat, so its bounds have no depth.
    EXPECT_EQ(m.bounds().size(), Vector3(1, 1, 0));

    // Fewer vertices: the triangles naming vertex 3 go, uv follows the count.
    ASSERT_TRUE(m.SetVertices(std::vector<Vector3>(3)));
    // The whole list is emptied, {0, 1, 2} included, although those indices would still be in
    // range. Triangles have to be set again after the vertex count shrinks like this.
    EXPECT_TRUE(m.triangles().empty());
    EXPECT_EQ(m.uv().size(), 3u);
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_TRUE(m.uv().empty());
}

TEST_P(RenderScene, MeshFilterMeshIsAPrivateCopyOfTheSharedOne) {
    auto go = GameObject::Create("m");
    auto f = go->AddComponent<MeshFilter>();
    auto shared = Mesh::Create("base");
    shared->SetVertices(std::vector<Vector3>(4));
    f->SetSharedMesh(shared);
    // The first call copies the shared mesh and puts the copy into the filter, so from then on
    // sharedMesh() returns the copy too.
    Handle<Mesh> own = f->mesh();
    EXPECT_NE(own.GetInstanceID(), shared.GetInstanceID());
    EXPECT_EQ(f->mesh().GetInstanceID(), own.GetInstanceID());
    EXPECT_EQ(f->sharedMesh().GetInstanceID(), own.GetInstanceID());
    own->SetVertices(std::vector<Vector3>(2));
    // Shrinking the copy to two vertices leaves the original's four alone, so other users of the
    // shared mesh are not affected.
    EXPECT_EQ(shared->vertexCount(), 4);
}

// --- camera conversions ----------------------------------------------------------

TEST_P(RenderScene, CameraConversionsRoundTrip) {
    struct Case {
        bool ortho;
        Rect rect;
        Vector3 position;
        Vector3 euler;
    };
    // Both projections are tried with a full and a partial viewport, the partial ones with a
    // rotated camera, so a mix-up of viewport offset, aspect or axis order shows.
    const Case cases[] = {
        {true, Rect(0, 0, 1, 1), {0, 0, -10}, {0, 0, 0}},
        {true, Rect(0.25f, 0.1f, 0.5f, 0.8f), {3, -2, 5}, {10, 30, 0}},
        {false, Rect(0, 0, 1, 1), {0, 1, -10}, {0, 0, 0}},
        {false, Rect(0.5f, 0.5f, 0.5f, 0.5f), {-4, 2, 1}, {20, -45, 10}},
    };
    const Vector3 points[] = {{0, 0, 0}, {5, 3, 2}, {-7, 1, 20}};
    for (const Case& k : cases) {
        auto go = GameObject::Create("cam");
        go->transform()->SetPosition(k.position);
        go->transform()->SetEulerAngles(k.euler);
        auto cam = go->AddComponent<Camera>();
        cam->SetOrthographic(k.ortho);
        cam->SetRect(k.rect);
        for (Vector3 p : points) {
            Vector3 s = cam->WorldToScreenPoint(p);
            // z is the distance in front of the camera. Points behind it or nearer than the near
            // plane are skipped, as they are not in view.
            if (s.z <= cam->nearClipPlane()) continue;
            Vector3 back = cam->ScreenToWorldPoint(s);
            EXPECT_LT((back - p).magnitude(), 1e-3f) << k.ortho << " " << p.ToString();
            Vector3 v = cam->WorldToViewportPoint(p);
            // The same point reached through viewport space must land on the same screen position,
            // so the two sets of conversions agree with each other.
            Vector3 s2 = cam->ViewportToScreenPoint(v);
            EXPECT_LT((s2 - s).magnitude(), 1e-3f);
            Vector3 v2 = cam->ScreenToViewportPoint(s);
            EXPECT_LT((v2 - v).magnitude(), 1e-5f);
            EXPECT_LT((cam->ViewportToWorldPoint(v) - p).magnitude(), 1e-3f);
            // The ray through the screen point passes through the world point.
            Ray r = cam->ScreenPointToRay(s);
            Vector3 toP = p - r.origin;
            // Takes away the part of the vector that runs along the ray; what is left is the
            // distance from the ray to the point. This works only if the direction has length 1.
            Vector3 off = toP - r.direction * Vector3::Dot(toP, r.direction);
            EXPECT_LT(off.magnitude(), 1e-3f) << k.ortho << " " << p.ToString();
        }
        // Removes this round's camera before the next one is made.
        Object::DestroyImmediate(go.get());
    }
}

TEST_P(RenderScene, CameraKnownValues) {
    auto cam = MakeCamera("ui", 0);  // orthographic, size RenderSceneH/2 at z = -10
    // The world origin is the screen centre, (32, 24), and z is its distance from the camera at z
    // = -10.
    EXPECT_EQ(cam->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(RenderSceneW / 2.0f, RenderSceneH / 2.0f, 10));
    // The top-left corner of the view; its depth is 5 + 10 = 15.
    EXPECT_EQ(cam->WorldToScreenPoint(Vector3(-RenderSceneW / 2.0f, RenderSceneH / 2.0f, 5)),
              Vector3(0, RenderSceneH, 15));
    EXPECT_EQ(cam->ScreenPointToRay(Vector3(10, 20, 0)).direction, Vector3(0, 0, 1));
    Matrix4x4 v = cam->worldToCameraMatrix();
    EXPECT_EQ(v.MultiplyPoint3x4(Vector3(1, 2, 0)), Vector3(1, 2, -10));  // looking down -z

    cam->SetOrthographic(false);
    // Half of 90 degrees is 45, whose tangent is 1, so half the visible height equals the
    // distance.
    cam->SetFieldOfView(90);
    // At distance 10 the view spans +-10 vertically: (0, 10, 0) is the top edge.
    Vector3 top = cam->WorldToScreenPoint(Vector3(0, 10, 0));
    EXPECT_NEAR(top.x, RenderSceneW / 2.0f, 1e-3f);
    EXPECT_NEAR(top.y, RenderSceneH, 1e-3f);
    EXPECT_NEAR(cam->aspect(), float(RenderSceneW) / RenderSceneH, 1e-6f);
    // Camera space looks down -z, so a point on the near plane has a negative z. Dividing by w
    // then gives the clip depth.
    Vector4 clip = cam->projectionMatrix() * Vector4(0, 0, -cam->nearClipPlane(), 1);
    EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-4f);  // the near plane is -1 in clip space
}

TEST_P(RenderScene, MainCameraAndAllCameras) {
    // No camera exists yet, so there is no main one.
    EXPECT_FALSE(Camera::main());
    auto a = MakeCamera("a", 0);
    auto b = MakeCamera("b", 0);
    // The main camera is found by its tag, not by age or depth: the untagged first camera is
    // passed over.
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main().GetInstanceID(), b.GetInstanceID());
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    b->SetEnabled(false);
    // A disabled camera is neither main nor counted, and the enabled one without the tag does not
    // take its place.
    EXPECT_FALSE(Camera::main());
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    // Deactivating the object removes its camera from the count just as disabling the component
    // does.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

// --- golden image ------------------------------------------------------------------

namespace {

// A small scene using most of the rasteriser: a solid background, a
// bilinear-filtered checker texture, a vertex-coloured triangle, a soft-
// clipped quad, a premultiplied quad and a perspective camera's quad seen at
// an angle, drawn by two cameras.
void BuildGoldenScene() {
    auto ui = GameObject::Create("ui camera");
    ui->transform()->SetPosition(Vector3(0, 0, -10));
    auto cam = ui->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(RenderSceneH / 2.0f);
    // Clears only depth, so the world camera's picture stays visible behind the UI layer.
    cam->SetClearFlags(CameraClearFlags::Depth);
    cam->SetDepth(1);
    // The two cameras see separate layers, 5 here and 0 for the world camera, so each object is
    // drawn once.
    cam->SetCullingMask(1 << 5);

    auto world = GameObject::Create("world camera");
    world->transform()->SetPosition(Vector3(0, 0, -6));
    auto wcam = world->AddComponent<Camera>();
    wcam->SetClearFlags(CameraClearFlags::SolidColor);
    wcam->SetBackgroundColor(Color(0.15f, 0.2f, 0.3f, 1));
    wcam->SetFieldOfView(50);
    wcam->SetCullingMask(1 << 0);

    auto checker = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker->SetPixel(x, y, (x + y) % 2 ? Color(1, 0.9f, 0.2f, 1) : Color(0.2f, 0.3f, 0.9f, 1));
    checker->Apply();
    // Clamping keeps the filter from blending the texture's edge with the texels on its opposite
    // side.
    checker->SetWrapMode(TextureWrapMode::Clamp);

    auto add = [](const char* name, int layer, std::vector<Vector3> v, std::vector<Color32> c, std::vector<int> idx,
                  Handle<Material> m, Vector3 pos = {}, Vector3 euler = {}) {
        auto go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        auto mesh = Mesh::Create(name);
        mesh->SetVertices(v);
        std::vector<Vector2> uv;
        // A fallback for meshes without four corners: the uv follows the sign of the position. It
        // serves the triangle, whose material sets no texture.
        for (auto& p : v) uv.emplace_back(p.x >= 0 ? 1.0f : 0.0f, p.y >= 0 ? 1.0f : 0.0f);
        // Quads list their corners as bottom-left, top-left, top-right, bottom-right; the uvs must
        // keep that order or the checker is drawn twisted.
        if (v.size() == 4) uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        mesh->SetUV(uv);
        mesh->SetColors32(c);
        mesh->SetTriangles(idx);
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
    };
    std::vector<int> quad = {0, 1, 2, 2, 3, 0};
    std::vector<Color32> white(4, Color32(255, 255, 255, 255));

    // The world camera's quad: textured, opaque, tilted away.
    auto opaque = Material::Create(Shader::Find("Unlit/Texture"));
    opaque->SetMainTexture(checker);
    // The quad's centre is 8 units from the camera at z = -6. The view reaches 8 * tan(25
    // degrees), about 3.7 units, up and down there, so the half height of 1.5 comes to nearly 10
    // pixels.
    add("floor", 0, {{-2, -1.5f, 0}, {-2, 1.5f, 0}, {2, 1.5f, 0}, {2, -1.5f, 0}}, white, quad, opaque, {0, 0, 2},
        {0, 35, 0});

    // UI layer: a vertex-coloured triangle.
    auto plain = Material::Create(Shader::Find(Shader::kDefaultUI));
    add("triangle", 5, {{-30, -22, 0}, {-30, 0, 0}, {-8, -22, 0}},
        {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}, {0, 1, 2}, plain);
    // A soft-clipped half-transparent white quad: window centre (18, 10),
    // half 10 x 8, softness 4.
    auto clip = Material::Create(Shader::Find("Hidden/UI/Colored 1"));
    // The range maps x to (x - 18) / 10 and y to (y - 10) / 8, so the window spans x 8 to 28 and y
    // 2 to 18.
    clip->SetVector(Shader::ClipRangeName(0), Vector4(-18.0f / 10, -10.0f / 8, 1.0f / 10, 1.0f / 8));
    // Half size over softness again: 10 / 4 = 2.5 and 8 / 4 = 2, which fades over 4 units at each
    // edge.
    clip->SetVector(Shader::ClipArgsName(0), Vector4(10.0f / 4, 8.0f / 4, 0, 1));
    // The quad is larger than the window on all four sides, so all four soft edges appear in the
    // picture.
    add("clipped", 5, {{4, 0, 0}, {4, 22, 0}, {31, 22, 0}, {31, 0, 0}},
        std::vector<Color32>(4, Color32(255, 255, 255, 200)), quad, clip);
    // A premultiplied quad, half-covered orange.
    auto pma = Material::Create(Shader::Find(Shader::kPremultipliedUI));
    // The colour is already multiplied by its alpha of 128, so blending adds it as it is and keeps
    // about half of what lies behind.
    add("premultiplied", 5, {{6, -20, 0}, {6, -6, 0}, {28, -6, 0}, {28, -20, 0}},
        std::vector<Color32>(4, Color32(128, 64, 0, 128)), quad, pma);
}

}  // namespace

// One percent of the 64 x 48 = 3072 pixels allows about 30 to be further off than the tolerance.
TEST_P(RenderScene, GoldenImage) {
    BuildGoldenScene();
    test::Step();
    // Tolerance: 3 levels per channel, and at most 1% of the pixels (edge
    // pixels that round the other way) may differ by more. The software
    // backend is the reference: only it writes the image.
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "render_scene", {3, 0.01},
                               support::GoldenWriter::SoftwareOnly);
}

// Runs each TEST_P above once per backend and puts the backend's name into the test name. The
// plain TEST cases draw nothing and run once.
INSTANTIATE_TEST_SUITE_P(Backends, RenderScene, backendtest::BothBackends(), backendtest::BackendName);
