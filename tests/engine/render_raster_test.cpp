// The rasteriser core on its own: coverage, blending, soft clipping,
// sampling, depth, culling and clipping against the view volume.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Raster.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

std::string Str(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// A frame of w x h pixels and a state whose viewport is the whole frame, so
// a vertex at pixel coordinates (x, y) (origin bottom-left) lands there.
struct Canvas {
    FrameBuffer fb;
    RasterState st;
    int w, h;
    Canvas(int w_, int h_, Color32 background = Color32(0, 0, 0, 255)) : fb(w_, h_), w(w_), h(h_) {
        fb.Clear(fb.bounds(), background);
        st.viewport = Rect(0, 0, float(w), float(h));
        st.scissor = fb.bounds();
    }
    RasterVertex V(float x, float y, Color32 c = Color32(255, 255, 255, 255), Vector2 uv = {0, 0}, float z = 0) const {
        RasterVertex v;
        v.position = Vector4(x / float(w) * 2 - 1, y / float(h) * 2 - 1, z, 1);
        v.local = Vector2(x, y);
        v.uv = uv;
        v.color = c;
        return v;
    }
    // Quad bottom-left, top-left, top-right, bottom-right as the engine builds them.
    void Quad(float x0, float y0, float x1, float y1, Color32 c, Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1}) {
        std::vector<RasterVertex> v = {V(x0, y0, c, uv0), V(x0, y1, c, {uv0.x, uv1.y}), V(x1, y1, c, uv1),
                                       V(x1, y0, c, {uv1.x, uv0.y})};
        std::vector<uint16_t> idx = {0, 1, 2, 2, 3, 0};
        raster::DrawTriangles(fb, st, v, idx);
    }
};

SoftClip ClipLevel(Vector2 centre, Vector2 half, Vector2 softness, float angleDegrees = 0) {
    // What the UI kit hands the clip shaders for one clipping panel.
    float a = angleDegrees * -0.017453292f;
    Vector2 sharp(softness.x > 0 ? half.x / softness.x : 1000.0f, softness.y > 0 ? half.y / softness.y : 1000.0f);
    return SoftClip{Vector4(-centre.x / half.x, -centre.y / half.y, 1 / half.x, 1 / half.y),
                    Vector4(sharp.x, sharp.y, std::sin(a), std::cos(a))};
}

}  // namespace

TEST(RasterCoverage, QuadCoversEachPixelCentreOnce) {
    // Half-transparent white over black: a pixel drawn twice would be brighter.
    Canvas c(8, 8);
    c.Quad(1, 1, 5, 7, Color32(255, 255, 255, 128));
    Color32 once = c.fb.GetPixel(2, 2);
    EXPECT_EQ(once.r, 128);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool inside = x >= 1 && x < 5 && y >= 1 && y < 7;
            Color32 p = c.fb.GetPixel(x, y);
            EXPECT_EQ(p.r, inside ? 128 : 0) << "pixel " << x << "," << y;
        }
}

TEST(RasterCoverage, DiagonalThroughPixelCentresBelongsToOneTriangle) {
    // A square quad's shared diagonal runs exactly through the centres of
    // the diagonal pixels: they must be drawn once, not twice or never.
    Canvas c(6, 6);
    c.Quad(1, 1, 5, 5, Color32(255, 255, 255, 128));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            bool inside = x >= 1 && x < 5 && y >= 1 && y < 5;
            EXPECT_EQ(c.fb.GetPixel(x, y).r, inside ? 128 : 0) << "pixel " << x << "," << y;
        }
}

TEST(RasterCoverage, FanOfSlantedEdgesLeavesNoGapOrOverlap) {
    // Eight triangles around an off-grid centre, sharing slanted edges; the
    // union is the square 0..16, so every pixel is blended exactly once.
    Canvas c(16, 16);
    const float cx = 7.3f, cy = 8.6f;
    std::vector<Vector2> ring = {{0, 0}, {0, 7.7f}, {0, 16}, {9.1f, 16}, {16, 16}, {16, 5.2f}, {16, 0}, {3.3f, 0}};
    std::vector<RasterVertex> v;
    v.push_back(c.V(cx, cy, Color32(255, 255, 255, 128)));
    for (Vector2 p : ring) v.push_back(c.V(p.x, p.y, Color32(255, 255, 255, 128)));
    std::vector<uint16_t> idx;
    for (int i = 0; i < 8; ++i) idx.insert(idx.end(), {0, uint16_t(1 + i), uint16_t(1 + (i + 1) % 8)});
    raster::DrawTriangles(c.fb, c.st, v, idx);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(c.fb.GetPixel(x, y).r, 128) << "pixel " << x << "," << y;
}

TEST(RasterCoverage, ScissorAndFrameEdgesBoundTheDrawing) {
    Canvas c(8, 8);
    c.st.scissor = PixelRect{2, 3, 3, 2};
    c.Quad(-20, -20, 40, 40, Color32(255, 0, 0, 255));  // far beyond the view volume too
    int drawn = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool in = x >= 2 && x < 5 && y >= 3 && y < 5;
            EXPECT_EQ(c.fb.GetPixel(x, y).r, in ? 255 : 0) << x << "," << y;
            drawn += c.fb.GetPixel(x, y).r == 255;
        }
    EXPECT_EQ(drawn, 6);
}

TEST(RasterCoverage, FrameRowsAreStoredTopFirst) {
    Canvas c(4, 4);
    c.Quad(0, 0, 4, 1, Color32(0, 255, 0, 255));  // the bottom row on the screen
    EXPECT_EQ(c.fb.GetPixel(0, 0).g, 255);
    const auto& rows = c.fb.pixels();
    EXPECT_EQ(rows[3 * 4 + 0].g, 255);  // last stored row
    EXPECT_EQ(rows[0].g, 0);
}

TEST(RasterBlend, PerPixelResultsOfEachMode) {
    struct Case {
        BlendMode mode;
        Color32 dst, src, want;
    };
    const Case cases[] = {
        // Alpha: src * a + dst * (1 - a) on all four channels; a = 128/255.
        {BlendMode::Alpha, {200, 100, 0, 255}, {0, 0, 255, 128}, {100, 50, 128, 192}},
        {BlendMode::Alpha, {10, 20, 30, 255}, {250, 250, 250, 255}, {250, 250, 250, 255}},
        {BlendMode::Alpha, {10, 20, 30, 40}, {250, 250, 250, 0}, {10, 20, 30, 40}},
        // Premultiplied: src + dst * (1 - a); the colour is not multiplied again.
        {BlendMode::Premultiplied, {200, 100, 0, 255}, {0, 0, 128, 128}, {100, 50, 128, 255}},
        // With alpha 0 a premultiplied colour still adds (additive glow).
        {BlendMode::Premultiplied, {100, 100, 100, 255}, {50, 0, 0, 0}, {150, 100, 100, 255}},
        {BlendMode::Premultiplied, {200, 250, 0, 255}, {100, 100, 0, 128}, {200, 225, 0, 255}},
        // Opaque: replaced, alpha too.
        {BlendMode::Opaque, {200, 100, 0, 255}, {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const Case& k : cases) {
        Canvas c(2, 2, k.dst);
        c.st.blend = k.mode;
        c.Quad(0, 0, 2, 2, k.src);
        Color32 got = c.fb.GetPixel(1, 1);
        EXPECT_TRUE(std::abs(got.r - k.want.r) <= 1 && std::abs(got.g - k.want.g) <= 1 &&
                    std::abs(got.b - k.want.b) <= 1 && std::abs(got.a - k.want.a) <= 1)
            << "mode " << int(k.mode) << " dst " << Str(k.dst) << " src " << Str(k.src) << ": got " << Str(got)
            << ", want " << Str(k.want);
    }
}

TEST(RasterBlend, TintAndVertexColourMultiplyTheTexture) {
    Canvas c(2, 2);
    c.st.blend = BlendMode::Opaque;
    c.st.tint = Color(0.5f, 1, 1, 1);
    c.Quad(0, 0, 2, 2, Color32(255, 128, 255, 255));
    Color32 p = c.fb.GetPixel(0, 0);
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_NEAR(p.g, 128, 1);
    EXPECT_EQ(p.b, 255);
}

TEST(RasterBlend, VertexColoursInterpolateAcrossTheTriangle) {
    Canvas c(16, 1);
    c.st.blend = BlendMode::Opaque;
    std::vector<RasterVertex> v = {c.V(0, 0, {0, 0, 0, 255}), c.V(0, 1, {0, 0, 0, 255}),
                                   c.V(16, 1, {255, 0, 0, 255}), c.V(16, 0, {255, 0, 0, 255})};
    std::vector<uint16_t> idx = {0, 1, 2, 2, 3, 0};
    raster::DrawTriangles(c.fb, c.st, v, idx);
    for (int x = 0; x < 16; ++x) EXPECT_NEAR(c.fb.GetPixel(x, 0).r, (x + 0.5f) / 16.0f * 255.0f, 1.0f) << x;
}

// --- soft clipping -------------------------------------------------------------

TEST(SoftClip, FactorAtTheEdgeInTheBandAndOutside) {
    // A 100 x 60 window around (0, 0), softness 10 on both axes.
    SoftClip lv = ClipLevel({0, 0}, {50, 30}, {10, 10});
    struct Case {
        Vector2 p;
        float want;
    };
    const Case cases[] = {
        {{0, 0}, 1.0f},       // centre
        {{40, 0}, 1.0f},      // exactly one softness inside the edge
        {{45, 0}, 0.5f},      // half-way through the band
        {{48, 0}, 0.2f},
        {{50, 0}, 0.0f},      // on the edge
        {{70, 0}, 0.0f},      // outside
        {{-45, 0}, 0.5f},     // the other edge alike
        {{0, 27}, 0.3f},      // the y axis has its own half size
        {{45, 27}, 0.3f},     // a corner takes the nearer edge (minimum, not product)
        {{0, -31}, 0.0f},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(raster::SoftClipFactor(&lv, 1, k.p), k.want, 1e-4f) << k.p.x << "," << k.p.y;
}

TEST(SoftClip, ZeroSoftnessIsAHardEdge) {
    SoftClip lv = ClipLevel({10, 0}, {20, 20}, {0, 0});
    EXPECT_FLOAT_EQ(raster::SoftClipFactor(&lv, 1, {29.9f, 0}), 1.0f);
    EXPECT_FLOAT_EQ(raster::SoftClipFactor(&lv, 1, {30.5f, 0}), 0.0f);
    EXPECT_FLOAT_EQ(raster::SoftClipFactor(&lv, 1, {-9.9f, 0}), 1.0f);
}

TEST(SoftClip, NestedLevelsMultiply) {
    SoftClip lv[2] = {ClipLevel({0, 0}, {50, 50}, {10, 10}), ClipLevel({20, 0}, {50, 50}, {20, 20})};
    // x = 45: inner band 0.5; outer window 20 +- 50: distance 25 -> 1.
    EXPECT_NEAR(raster::SoftClipFactor(lv, 2, {45, 0}), 0.5f, 1e-4f);
    // x = -25: inner 1; outer distance 5 of softness 20 -> 0.25.
    EXPECT_NEAR(raster::SoftClipFactor(lv, 2, {-25, 0}), 0.25f, 1e-4f);
    // x = -45 is in both bands: 0.5 * 0 (outside the outer window).
    EXPECT_NEAR(raster::SoftClipFactor(lv, 2, {-45, 0}), 0.0f, 1e-4f);
    // y = 45, x = 44: inner min(0.6, 0.5) = 0.5; outer: x distance 26 -> 1, y distance 5 -> 0.25.
    EXPECT_NEAR(raster::SoftClipFactor(lv, 2, {44, 45}), 0.125f, 1e-4f);
}

TEST(SoftClip, RotatedLevelClipsInItsOwnPanelsAxes) {
    // The outer panel is turned 90 degrees relative to the draw call's
    // panel: its wide window (half 50 x 10) lies along the draw call's y.
    SoftClip lv = ClipLevel({0, 0}, {50, 10}, {5, 5}, 90.0f);
    EXPECT_NEAR(raster::SoftClipFactor(&lv, 1, {0, 40}), 1.0f, 1e-4f);
    EXPECT_NEAR(raster::SoftClipFactor(&lv, 1, {0, 47.5f}), 0.5f, 1e-4f);
    EXPECT_NEAR(raster::SoftClipFactor(&lv, 1, {40, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(raster::SoftClipFactor(&lv, 1, {7.5f, 0}), 0.5f, 1e-4f);
    // 30 degrees: a point on the rotated x axis at distance 45 is in the band.
    SoftClip tilted = ClipLevel({0, 0}, {50, 10}, {10, 5}, 30.0f);
    float a = 30.0f * 0.017453292f;
    EXPECT_NEAR(raster::SoftClipFactor(&tilted, 1, {45 * std::cos(a), 45 * std::sin(a)}), 0.5f, 1e-3f);
}

TEST(SoftClip, DrawnAlphaFollowsTheFactor) {
    // A white quad over black clipped to x in 0..16 with softness 4 (window
    // centre 8, half 8): pixel centres 0.5, 1.5, 2.5 get 0.125, 0.375, 0.625.
    Canvas c(24, 2);
    c.st.clipCount = 1;
    c.st.clip[0] = ClipLevel({8, 1}, {8, 100}, {4, 0});
    c.Quad(0, 0, 24, 2, Color32(255, 255, 255, 255));
    const float want[] = {0.125f, 0.375f, 0.625f, 0.875f, 1, 1};
    for (int x = 0; x < 6; ++x) EXPECT_NEAR(c.fb.GetPixel(x, 0).r, want[x] * 255, 1.0f) << x;
    for (int x = 16; x < 24; ++x) EXPECT_EQ(c.fb.GetPixel(x, 0).r, 0) << x;
    EXPECT_NEAR(c.fb.GetPixel(15, 1).r, 0.125f * 255, 1.0f);
}

TEST(SoftClip, PremultipliedBlendingFadesTheColourToo) {
    Canvas c(8, 1, Color32(0, 0, 0, 255));
    c.st.blend = BlendMode::Premultiplied;
    c.st.clipCount = 1;
    c.st.clip[0] = ClipLevel({4, 0}, {4, 100}, {4, 0});
    c.Quad(0, 0, 8, 1, Color32(255, 255, 255, 255));
    // At x = 0.5: factor 0.125; without fading the colour the pixel would be white.
    EXPECT_NEAR(c.fb.GetPixel(0, 0).r, 0.125f * 255, 1.0f);
    EXPECT_NEAR(c.fb.GetPixel(3, 0).r, 0.875f * 255, 1.0f);
}

// --- sampling ------------------------------------------------------------------

TEST(RasterTexture, PointAndBilinearSampling) {
    auto tex = std::make_shared<Texture2D>(2, 2);
    // Rows from the bottom: red, green / blue, white.
    std::vector<Color32> px = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    tex->SetPixels32(px);
    tex->Apply();
    tex->SetFilterMode(FilterMode::Point);
    Canvas c(4, 4);
    c.st.blend = BlendMode::Opaque;
    c.st.texture = tex.get();
    c.Quad(0, 0, 4, 4, Color32(255, 255, 255, 255));
    EXPECT_EQ(c.fb.GetPixel(0, 0).r, 255);
    EXPECT_EQ(c.fb.GetPixel(3, 0).g, 255);
    EXPECT_EQ(c.fb.GetPixel(0, 3).b, 255);
    EXPECT_EQ(c.fb.GetPixel(3, 3).g, 255);
    EXPECT_EQ(c.fb.GetPixel(3, 3).b, 255);

    // Bilinear with clamping: the pixel at (1.5, 1.5) of 4 samples texel
    // coordinate 0.25 between texels 0 and 1 on both axes.
    tex->SetFilterMode(FilterMode::Bilinear);
    tex->SetWrapMode(TextureWrapMode::Clamp);
    c.Quad(0, 0, 4, 4, Color32(255, 255, 255, 255));
    Color32 mid = c.fb.GetPixel(1, 1);
    // weights: red 0.5625, green 0.1875, blue 0.1875, white 0.0625
    EXPECT_NEAR(mid.r, (0.5625f + 0.0625f) * 255, 1.5f);
    EXPECT_NEAR(mid.g, (0.1875f + 0.0625f) * 255, 1.5f);
    EXPECT_NEAR(mid.b, (0.1875f + 0.0625f) * 255, 1.5f);
    // The corner pixel clamps to red alone.
    EXPECT_EQ(c.fb.GetPixel(0, 0).r, 255);
    EXPECT_EQ(c.fb.GetPixel(0, 0).g, 0);
}

TEST(RasterTexture, RepeatAndClampOutsideTheUnitSquare) {
    auto tex = std::make_shared<Texture2D>(2, 1);
    std::vector<Color32> px = {{255, 0, 0, 255}, {0, 255, 0, 255}};
    tex->SetPixels32(px);
    tex->Apply();
    tex->SetFilterMode(FilterMode::Point);
    Canvas c(4, 1);
    c.st.blend = BlendMode::Opaque;
    c.st.texture = tex.get();
    c.Quad(0, 0, 4, 1, Color32(255, 255, 255, 255), {0, 0}, {2, 1});  // u 0..2
    const int repeatRed[] = {1, 0, 1, 0};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(c.fb.GetPixel(x, 0).r, repeatRed[x] * 255) << x;
    tex->SetWrapMode(TextureWrapMode::Clamp);
    c.Quad(0, 0, 4, 1, Color32(255, 255, 255, 255), {0, 0}, {2, 1});
    const int clampRed[] = {1, 0, 0, 0};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(c.fb.GetPixel(x, 0).r, clampRed[x] * 255) << x;
}

TEST(RasterTexture, SamplesTheAppliedPixelsOnly) {
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->SetPixel(0, 0, Color::red);
    tex->Apply();
    tex->SetPixel(0, 0, Color::blue);  // not applied yet
    Canvas c(1, 1);
    c.st.blend = BlendMode::Opaque;
    c.st.texture = tex.get();
    c.Quad(0, 0, 1, 1, Color32(255, 255, 255, 255));
    EXPECT_EQ(c.fb.GetPixel(0, 0).r, 255);
    tex->Apply();
    c.Quad(0, 0, 1, 1, Color32(255, 255, 255, 255));
    EXPECT_EQ(c.fb.GetPixel(0, 0).b, 255);
}

// --- depth, culling, view volume ------------------------------------------------

TEST(RasterDepth, NearerOpaqueGeometryWinsInEitherOrder) {
    for (bool nearFirst : {true, false}) {
        Canvas c(2, 2);
        c.st.blend = BlendMode::Opaque;
        c.st.depthTest = c.st.depthWrite = true;
        auto quad = [&](float z, Color32 col) {
            std::vector<RasterVertex> v = {c.V(0, 0, col, {}, z), c.V(0, 2, col, {}, z), c.V(2, 2, col, {}, z),
                                           c.V(2, 0, col, {}, z)};
            std::vector<uint16_t> idx = {0, 1, 2, 2, 3, 0};
            raster::DrawTriangles(c.fb, c.st, v, idx);
        };
        if (nearFirst) {
            quad(-0.5f, {255, 0, 0, 255});
            quad(0.5f, {0, 0, 255, 255});
        } else {
            quad(0.5f, {0, 0, 255, 255});
            quad(-0.5f, {255, 0, 0, 255});
        }
        EXPECT_EQ(c.fb.GetPixel(1, 1).r, 255) << nearFirst;
        EXPECT_EQ(c.fb.GetPixel(1, 1).b, 0) << nearFirst;
        EXPECT_NEAR(c.fb.GetDepth(1, 1), 0.25f, 1e-5f);
    }
}

TEST(RasterCull, BackFacesAreCounterClockwiseOnScreen) {
    Canvas c(4, 4);
    c.st.cull = CullMode::Back;
    std::vector<RasterVertex> v = {c.V(0, 0, {255, 0, 0, 255}), c.V(0, 4, {255, 0, 0, 255}),
                                   c.V(4, 4, {255, 0, 0, 255})};
    std::vector<uint16_t> cw = {0, 1, 2}, ccw = {0, 2, 1};
    raster::DrawTriangles(c.fb, c.st, v, ccw);
    EXPECT_EQ(c.fb.GetPixel(0, 3).r, 0);
    raster::DrawTriangles(c.fb, c.st, v, cw);
    EXPECT_EQ(c.fb.GetPixel(0, 3).r, 255);
    c.st.cull = CullMode::Front;
    c.fb.Clear(c.fb.bounds(), Color32(0, 0, 0, 255));
    raster::DrawTriangles(c.fb, c.st, v, cw);
    EXPECT_EQ(c.fb.GetPixel(0, 3).r, 0);
}

TEST(RasterClip, GeometryBehindTheCameraIsCutNotWrapped) {
    // One vertex behind the eye (w < 0). Projectively the triangle runs off
    // to infinity upwards from its two visible vertices at the bottom: the
    // middle of the top row is covered, the bottom corners are not. Dividing
    // by the negative w instead would put the far vertex below the screen
    // and leave the top row empty.
    Canvas c(8, 8);
    std::vector<RasterVertex> v(3);
    v[0].position = Vector4(-0.5f, -0.9f, 0.0f, 1.0f);
    v[1].position = Vector4(0.5f, -0.9f, 0.0f, 1.0f);
    v[2].position = Vector4(0.0f, 3.0f, 0.5f, -1.0f);
    for (auto& x : v) x.color = Color32(255, 255, 255, 255);
    std::vector<uint16_t> idx = {0, 1, 2};
    raster::DrawTriangles(c.fb, c.st, v, idx);
    EXPECT_EQ(c.fb.GetPixel(3, 7).r, 255);
    EXPECT_EQ(c.fb.GetPixel(4, 7).r, 255);
    EXPECT_EQ(c.fb.GetPixel(4, 0).r, 255);
    EXPECT_EQ(c.fb.GetPixel(0, 0).r, 0);
    EXPECT_EQ(c.fb.GetPixel(7, 0).r, 0);
}

TEST(RasterClip, TrianglesNamingMissingVerticesAreSkipped) {
    Canvas c(4, 4);
    std::vector<RasterVertex> v = {c.V(0, 0), c.V(0, 4), c.V(4, 4)};
    std::vector<uint16_t> idx = {0, 1, 7, 0, 1};  // a bad index and a dangling pair
    raster::DrawTriangles(c.fb, c.st, v, idx);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(c.fb.GetPixel(x, y).r, 0);
}
