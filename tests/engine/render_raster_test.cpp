// The rasteriser core on its own: coverage, blending, soft clipping,
// sampling, depth, culling and clipping against the view volume.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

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

TEST(RasterCoverage, JitteredMeshCoversEachPixelOnce) {
    // A grid of triangles over the whole frame with its inner vertices moved
    // off the grid (some onto pixel centres, some onto horizontal and
    // vertical lines through them), cells cut along either diagonal, half
    // the triangles wound the other way: every pixel is blended once.
    uint32_t seed = 99;
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24);
    };
    for (int round = 0; round < 6; ++round) {
        constexpr int kCols = 7, kRows = 6;
        Canvas c(43, 37);
        std::vector<RasterVertex> v;
        for (int j = 0; j <= kRows; ++j)
            for (int i = 0; i <= kCols; ++i) {
                float x = float(i) * 43.0f / kCols, y = float(j) * 37.0f / kRows;
                if (i > 0 && i < kCols) x += (rnd() - 0.5f) * 4.0f;
                if (j > 0 && j < kRows) y += (rnd() - 0.5f) * 4.0f;
                if (i > 0 && i < kCols && j > 0 && j < kRows && rnd() < 0.4f) {
                    x = std::floor(x) + 0.5f;  // on a pixel centre
                    y = std::floor(y) + 0.5f;
                }
                v.push_back(c.V(x, y, Color32(255, 255, 255, 128)));
            }
        // Some rows of vertices share one height: horizontal edges.
        for (int i = 1; i < kCols; ++i) v[size_t(3 * (kCols + 1) + i)].position.y = v[3 * (kCols + 1)].position.y;
        std::vector<uint16_t> idx;
        auto at = [](int i, int j) { return uint16_t(j * (kCols + 1) + i); };
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i < kCols; ++i) {
                uint16_t a = at(i, j), b = at(i, j + 1), cc = at(i + 1, j + 1), d = at(i + 1, j);
                std::vector<uint16_t> tris =
                    rnd() < 0.5f ? std::vector<uint16_t>{a, b, cc, cc, d, a} : std::vector<uint16_t>{a, b, d, b, cc, d};
                if (rnd() < 0.5f) std::swap(tris[1], tris[2]);
                if (rnd() < 0.5f) std::swap(tris[4], tris[5]);
                idx.insert(idx.end(), tris.begin(), tris.end());
            }
        raster::DrawTriangles(c.fb, c.st, v, idx);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                ASSERT_EQ(c.fb.GetPixel(x, y).r, 128) << "round " << round << ", pixel " << x << "," << y;
    }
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
    std::vector<RasterVertex> v = {c.V(0, 0, {0, 0, 0, 255}), c.V(0, 1, {0, 0, 0, 255}), c.V(16, 1, {255, 0, 0, 255}),
                                   c.V(16, 0, {255, 0, 0, 255})};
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
        {{0, 0}, 1.0f},                     // centre
        {{40, 0}, 1.0f},                    // exactly one softness inside the edge
        {{45, 0}, 0.5f},                    // half-way through the band
        {{48, 0}, 0.2f},  {{50, 0}, 0.0f},  // on the edge
        {{70, 0}, 0.0f},                    // outside
        {{-45, 0}, 0.5f},                   // the other edge alike
        {{0, 27}, 0.3f},                    // the y axis has its own half size
        {{45, 27}, 0.3f},                   // a corner takes the nearer edge (minimum, not product)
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

// --- fast path and worker threads -----------------------------------------------

namespace {

// A texture with colour and alpha varying on every texel; every third
// diagonal is opaque.
std::shared_ptr<Texture2D> NoiseTexture(int w, int h) {
    auto tex = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[size_t(y) * w + x] = Color32(uint8_t(x * 37 + y * 11), uint8_t(x * 5 ^ y * 23), uint8_t(200 - x * y),
                                            uint8_t((x + y) % 3 == 0 ? 255 : 60 + (x * 13 + y * 7) % 196));
    tex->SetPixels32(px);
    tex->Apply();
    return tex;
}

struct DrawCase {
    const char* name;
    int tex;  // 0 none, 1 point, 2 bilinear
    BlendMode blend;
    int clipLevels;
    bool varyColour;
    TextureWrapMode wrap;
    bool opaqueColour = false;  // vertex alpha 255: opaque texels replace the frame
};

const DrawCase kDrawCases[] = {
    {"flat opaque", 0, BlendMode::Opaque, 0, false, TextureWrapMode::Repeat, true},
    {"flat alpha gradient", 0, BlendMode::Alpha, 0, true, TextureWrapMode::Repeat},
    {"point alpha", 1, BlendMode::Alpha, 0, false, TextureWrapMode::Repeat},
    {"point premultiplied clamp", 1, BlendMode::Premultiplied, 1, false, TextureWrapMode::Clamp},
    {"bilinear alpha", 2, BlendMode::Alpha, 0, false, TextureWrapMode::Repeat},
    {"bilinear alpha clamp gradient", 2, BlendMode::Alpha, 0, true, TextureWrapMode::Clamp},
    {"bilinear opaque one clip", 2, BlendMode::Opaque, 1, false, TextureWrapMode::Repeat},
    {"bilinear alpha two clips", 2, BlendMode::Alpha, 2, false, TextureWrapMode::Repeat},
    {"bilinear premultiplied three clips", 2, BlendMode::Premultiplied, 3, true, TextureWrapMode::Clamp},
    {"flat premultiplied four clips", 0, BlendMode::Premultiplied, 4, false, TextureWrapMode::Repeat},
    {"bilinear alpha opaque colour", 2, BlendMode::Alpha, 0, false, TextureWrapMode::Repeat, true},
    {"point premultiplied opaque colour", 1, BlendMode::Premultiplied, 0, false, TextureWrapMode::Clamp, true},
    {"flat alpha opaque colour one clip", 0, BlendMode::Alpha, 1, false, TextureWrapMode::Repeat, true},
};

// Draws a case onto `c`: a rotated quad whose texture coordinates run past
// 0..1 on both axes (so spans wrap and v changes along a row), an
// axis-aligned quad over it, and a row of small sprites.
void DrawCaseScene(Canvas& c, const DrawCase& k, const Texture2D* tex) {
    c.st.texture = k.tex ? tex : nullptr;
    c.st.blend = k.blend;
    c.st.clipCount = k.clipLevels;
    const SoftClip levels[4] = {ClipLevel({60, 50}, {50, 40}, {12, 8}), ClipLevel({70, 45}, {60, 45}, {20, 20}, 25),
                                ClipLevel({50, 50}, {55, 55}, {5, 30}, -40), ClipLevel({64, 48}, {70, 50}, {0, 10})};
    for (int i = 0; i < 4; ++i) c.st.clip[i] = levels[i];
    auto col = [&](int i) {
        return k.varyColour
                   ? Color32(uint8_t(255 - i * 60), uint8_t(80 + i * 50), uint8_t(30 + i * 70), uint8_t(120 + i * 40))
                   : Color32(230, 200, 255, k.opaqueColour ? 255 : 190);
    };
    const float a = 0.4f, cx = 64, cy = 48;
    std::vector<RasterVertex> v;
    const Vector2 corners[4] = {{-50, -35}, {-50, 35}, {50, 35}, {50, -35}};
    const Vector2 uvs[4] = {{-0.3f, -0.2f}, {-0.3f, 1.7f}, {2.1f, 1.7f}, {2.1f, -0.2f}};
    for (int i = 0; i < 4; ++i) {
        Vector2 p = corners[i];
        v.push_back(c.V(cx + p.x * std::cos(a) - p.y * std::sin(a), cy + p.x * std::sin(a) + p.y * std::cos(a), col(i),
                        uvs[i]));
    }
    for (int i = 0; i < 4; ++i) {
        const Vector2 q[4] = {{20, 10}, {20, 70}, {110, 70}, {110, 10}};
        const Vector2 quv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        v.push_back(c.V(q[i].x + 0.3f, q[i].y + 0.6f, col(3 - i), quv[i]));
    }
    for (int s = 0; s < 12; ++s) {
        float x = 3.5f + s * 10.25f, y = 80.2f;
        const Vector2 q[4] = {{x, y}, {x, y + 9}, {x + 8.5f, y + 9}, {x + 8.5f, y}};
        const Vector2 quv[4] = {{0.1f, 0.1f}, {0.1f, 0.6f}, {0.6f, 0.6f}, {0.6f, 0.1f}};
        for (int i = 0; i < 4; ++i) v.push_back(c.V(q[i].x, q[i].y, col(i), quv[i]));
    }
    std::vector<uint16_t> idx;
    for (uint16_t q = 0; q < v.size() / 4; ++q)
        idx.insert(idx.end(), {uint16_t(q * 4), uint16_t(q * 4 + 1), uint16_t(q * 4 + 2), uint16_t(q * 4 + 2),
                               uint16_t(q * 4 + 3), uint16_t(q * 4)});
    raster::DrawTriangles(c.fb, c.st, v, idx);
}

Color32 Background(int x, int y) {
    return Color32(uint8_t(x * 2), uint8_t(y * 2), uint8_t(128 + x - y), uint8_t(100 + y));
}

void PaintBackground(Canvas& c) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) c.fb.SetPixel(x, y, Background(x, y));
}

struct SimdGuard {
    raster::Simd saved = raster::simd();
    ~SimdGuard() { raster::SetSimd(saved); }
};

struct ThreadCountGuard {
    ~ThreadCountGuard() { raster::SetThreadCount(0); }
};

}  // namespace

TEST(RasterFastPath, MatchesThePerPixelPathWithinOneLevel) {
    // Without SIMD the same triangles go through the per-pixel path.
    SimdGuard restore;
    auto tex = NoiseTexture(16, 8);
    for (const DrawCase& k : kDrawCases) {
        for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
            if ((k.tex == 1) != (filter == FilterMode::Point)) continue;
            tex->SetFilterMode(filter);
            tex->SetWrapMode(k.wrap);
            Canvas fast(128, 96), reference(128, 96);
            PaintBackground(fast);
            PaintBackground(reference);
            raster::SetSimd(raster::bestSimd());
            DrawCaseScene(fast, k, tex.get());
            raster::SetSimd(raster::Simd::Scalar);
            DrawCaseScene(reference, k, tex.get());
            int worst = 0, changed = 0;
            for (int y = 0; y < 96; ++y)
                for (int x = 0; x < 128; ++x) {
                    Color32 a = fast.fb.GetPixel(x, y), b = reference.fb.GetPixel(x, y);
                    int d =
                        std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
                    worst = std::max(worst, d);
                    Color32 bg = Background(x, y);
                    changed += b.r != bg.r || b.g != bg.g || b.b != bg.b || b.a != bg.a;
                }
            EXPECT_LE(worst, 1) << k.name;
            EXPECT_GT(changed, 2000) << k.name << ": the scene should draw something";
        }
    }
}

TEST(RasterThreads, BandsGiveTheSameFrameAsOneThread) {
    ThreadCountGuard restore;
    auto tex = NoiseTexture(16, 8);
    tex->SetFilterMode(FilterMode::Bilinear);
    raster::SetThreadCount(1);
    EXPECT_EQ(raster::threadCount(), 1);
    raster::SetThreadCount(3);
    EXPECT_EQ(raster::threadCount(), 3);
    raster::SetThreadCount(0);
    EXPECT_GE(raster::threadCount(), 1);
    // Big enough for the bands (each case covers far more than the
    // threshold); overlapping triangles in one call make the order matter.
    for (const DrawCase& k : kDrawCases) {
        std::vector<Color32> frames[3];
        raster::Stats counted[3];
        const int threads[3] = {1, 2, 5};
        for (int i = 0; i < 3; ++i) {
            raster::SetThreadCount(threads[i]);
            Canvas c(256, 200);
            PaintBackground(c);
            c.st.viewport = Rect(0, 0, 512, 400);  // the 128 x 96 scene scaled up about twice
            raster::stats() = {};
            DrawCaseScene(c, k, tex.get());
            counted[i] = raster::stats();
            frames[i] = c.fb.pixels();
        }
        for (int i = 1; i < 3; ++i) {
            EXPECT_TRUE(frames[i] == frames[0]) << k.name << " with " << threads[i] << " threads";
            EXPECT_EQ(counted[i].pixels, counted[0].pixels) << k.name;
            EXPECT_EQ(counted[i].triangles, counted[0].triangles) << k.name;
        }
        EXPECT_GT(counted[0].pixels, 24u * 1024u) << k.name;
    }
}

namespace {

// Many calls each too small for the workers, of every kind of state and
// overlapping at random depths: batched they share the bands, and the
// frame, its depths and the counts are those of the calls one by one.
void BatchAgainstCallsInTurn(int callCount) {
    ThreadCountGuard restore;
    const std::shared_ptr<Texture2D> textures[] = {NoiseTexture(16, 8), NoiseTexture(5, 7)};
    textures[1]->SetFilterMode(FilterMode::Point);
    struct Call {
        RasterState state;
        std::vector<RasterVertex> vertices;
        std::vector<uint16_t> indices;
    };
    std::vector<Call> calls;
    Canvas layout(256, 200);
    uint32_t seed = 99;
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < callCount; ++i) {
        const DrawCase& k = kDrawCases[size_t(i) % std::size(kDrawCases)];
        Call& call = calls.emplace_back();
        call.state = layout.st;
        call.state.texture = k.tex ? textures[size_t(k.tex - 1)].get() : nullptr;
        call.state.blend = k.blend;
        call.state.clipCount = k.clipLevels;
        for (int c = 0; c < 4; ++c) call.state.clip[c] = ClipLevel({128, 100}, {120, 90}, {30, 20}, float(c * 15));
        call.state.depthTest = i % 3 != 0;
        call.state.depthWrite = k.blend == BlendMode::Opaque && i % 2 == 0;
        const float x = rnd() * 230, y = rnd() * 180, size = 6 + rnd() * 30;
        for (int v = 0; v < 4; ++v) {
            const float px = x + (v == 1 || v == 2 ? 0 : size), py = y + (v >= 2 ? size : 0);
            call.vertices.push_back(layout.V(px, py, Color32(uint8_t(rnd() * 255), 200, 90, uint8_t(100 + rnd() * 155)),
                                             Vector2(rnd() * 2 - 0.5f, rnd() * 2 - 0.5f), rnd() * 1.8f - 0.9f));
        }
        call.indices = {0, 1, 2, 2, 3, 0, 0, 2, 1};  // the last one faces away: its pixels come again
    }
    std::vector<Color32> frames[2];
    std::vector<float> depths[2];
    raster::Stats counted[2];
    raster::SetThreadCount(5);
    for (int batched = 0; batched < 2; ++batched) {
        Canvas c(256, 200);
        PaintBackground(c);
        raster::stats() = {};
        if (batched) {
            raster::DrawBatch batch(c.fb);
            for (const Call& call : calls) batch.Add(call.state, call.vertices, call.indices);
            batch.Flush();
            batch.Flush();  // nothing waits any more
        } else {
            for (const Call& call : calls) raster::DrawTriangles(c.fb, call.state, call.vertices, call.indices);
        }
        counted[batched] = raster::stats();
        frames[batched] = c.fb.pixels();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 256; ++x) depths[batched].push_back(c.fb.GetDepth(x, y));
    }
    EXPECT_TRUE(frames[1] == frames[0]);
    EXPECT_TRUE(depths[1] == depths[0]);
    EXPECT_EQ(counted[1].pixels, counted[0].pixels);
    EXPECT_EQ(counted[1].triangles, counted[0].triangles);
    EXPECT_GT(counted[0].pixels, 24u * 1024u) << "enough for the workers";
}

}  // namespace

TEST(RasterThreads, ABatchOfSmallCallsGivesTheFrameOfTheCallsInTurn) {
    // A few calls and many: the frame does not depend on how many wait.
    for (const int callCount : {120, 800}) {
        SCOPED_TRACE(callCount);
        BatchAgainstCallsInTurn(callCount);
    }
}

TEST(RasterThreads, ABatchDrawsTheVerticesAsTheyWereAdded) {
    ThreadCountGuard restore;
    raster::SetThreadCount(3);
    Canvas c(64, 48);
    std::vector<RasterVertex> v = {c.V(4, 4), c.V(4, 40), c.V(60, 40)};
    const std::vector<uint16_t> indices = {0, 1, 2};
    raster::DrawBatch batch(c.fb);
    batch.Add(c.st, v, indices);
    v = {c.V(0, 0), c.V(0, 1), c.V(1, 1)};  // changed before the flush
    batch.Flush();
    EXPECT_EQ(c.fb.GetPixel(10, 30), Color32(255, 255, 255, 255));
}

TEST(RasterThreads, ABatchOfMeshSpaceCallsGivesTheFrameOfTheCallsInTurn) {
    // Mesh-space geometry under a perspective transform, some of it past
    // the view's edges and behind the eye (cut by the clipping): one large
    // overlapping grid, then many small calls, with and without texture
    // coordinates and colours. Batched on any number of threads the frame,
    // the depths and the counts are those of the calls transformed and drawn
    // one by one. Clears come in turn with them: one of colour and depth
    // before the grid, one of depth alone before the small calls.
    ThreadCountGuard restore;
    const std::shared_ptr<Texture2D> texture = NoiseTexture(16, 8);
    Canvas layout(256, 200);
    const Matrix4x4 toClip = Matrix4x4::Perspective(70.0f, 256.0f / 200.0f, 0.5f, 60.0f) *
                             Matrix4x4::TRS(Vector3(0, 0, -8), Quaternion::Euler(20, 30, 0), Vector3(1, 1, 1));
    struct Call {
        RasterState state;
        std::vector<Vector3> positions;
        std::vector<Vector2> uv;
        std::vector<Color32> colors;
        std::vector<uint16_t> indices;
    };
    std::vector<Call> calls;
    uint32_t seed = 7;
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24);
    };
    {
        Call& grid = calls.emplace_back();
        grid.state = layout.st;
        grid.state.texture = texture.get();
        grid.state.depthTest = grid.state.depthWrite = true;
        grid.state.blend = BlendMode::Opaque;
        // More vertices and triangles than one worker takes at a time, and
        // enough to be set up by the workers (the small calls are set up by
        // the calling thread).
        constexpr int kSide = 100;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                grid.positions.emplace_back(float(x) * 0.2f - 10, std::sin(float(x + y) * 0.15f), float(y) * 0.2f - 10);
                grid.uv.emplace_back(float(x) / 16, float(y) / 16);
            }
        for (int y = 0; y + 1 < kSide; ++y)
            for (int x = 0; x + 1 < kSide; ++x) {
                const auto i = uint16_t(y * kSide + x);
                grid.indices.insert(grid.indices.end(), {i, uint16_t(i + kSide), uint16_t(i + 1), uint16_t(i + 1),
                                                         uint16_t(i + kSide), uint16_t(i + kSide + 1)});
            }
    }
    for (int i = 0; i < 400; ++i) {
        Call& call = calls.emplace_back();
        call.state = layout.st;
        call.state.texture = i % 3 == 0 ? nullptr : texture.get();
        call.state.blend = i % 4 == 0 ? BlendMode::Opaque : BlendMode::Alpha;
        call.state.depthTest = i % 5 != 0;
        call.state.depthWrite = call.state.blend == BlendMode::Opaque;
        const Vector3 at(rnd() * 24 - 12, rnd() * 6 - 1, rnd() * 24 - 12);
        for (int v = 0; v < 4; ++v) {
            call.positions.push_back(at + Vector3(v == 1 || v == 2 ? 0 : 1.5f, v >= 2 ? 1.5f : 0, rnd()));
            if (i % 2 == 0) call.uv.emplace_back(rnd() * 2 - 0.5f, rnd() * 2 - 0.5f);
            if (i % 3 != 2) call.colors.emplace_back(uint8_t(rnd() * 255), 180, 60, uint8_t(90 + rnd() * 165));
        }
        if (i % 14 == 0) call.uv.pop_back();  // not one a vertex: not used
        call.indices = {0, 1, 2, 2, 3, 0, 0, 2, 1};
    }
    struct Result {
        std::vector<Color32> frame;
        std::vector<float> depth;
        raster::Stats counted;
    };
    auto draw = [&](int threads, bool batched) {
        raster::SetThreadCount(threads);
        Canvas c(256, 200);
        PaintBackground(c);
        raster::stats() = {};
        raster::DrawBatch batch(c.fb);
        for (const Call& call : calls) {
            const bool grid = &call == &calls[0], afterGrid = &call == &calls[1];
            if (grid || afterGrid) {
                const PixelRect area = grid ? PixelRect{30, 20, 180, 150} : PixelRect{-10, 90, 300, 200};
                const Color32 colour(20, 40, 60, 255);
                if (batched)
                    batch.Clear(area, colour, grid, true);
                else
                    c.fb.Clear(area, colour, grid, true);
            }
            if (batched) {
                batch.Add(call.state,
                          raster::MeshTriangles{call.positions, call.uv, call.colors, call.indices, toClip});
                continue;
            }
            std::vector<RasterVertex> v(call.positions.size());
            for (size_t k = 0; k < v.size(); ++k) {
                const Vector3& p = call.positions[k];
                v[k].position = toClip * Vector4(p.x, p.y, p.z, 1);
                v[k].local = Vector2(p.x, p.y);
                v[k].uv = call.uv.size() == v.size() ? call.uv[k] : Vector2(0, 0);
                v[k].color = call.colors.size() == v.size() ? call.colors[k] : Color32(255, 255, 255, 255);
            }
            raster::DrawTriangles(c.fb, call.state, v, call.indices);
        }
        batch.Flush();
        Result r{c.fb.pixels(), c.fb.depth(), raster::stats()};
        return r;
    };
    const Result inTurn = draw(1, false);
    EXPECT_GT(inTurn.counted.pixels, 24u * 1024u) << "enough for the workers";
    for (const int threads : {1, 2, 5}) {
        SCOPED_TRACE(threads);
        const Result batched = draw(threads, true);
        EXPECT_TRUE(batched.frame == inTurn.frame);
        EXPECT_TRUE(batched.depth == inTurn.depth);
        EXPECT_EQ(batched.counted.pixels, inTurn.counted.pixels);
        EXPECT_EQ(batched.counted.triangles, inTurn.counted.triangles);
    }
}

TEST(SoftClip, InfiniteSharpnessOnTheEdgeIsOutside) {
    // A hard edge given as infinite sharpness: on the edge (1 - |u|) * k is
    // 0 * infinity, NaN; when that is the nearer edge the point is outside.
    SoftClip lv{Vector4(0, 0, 0.125f, 0.125f), Vector4(INFINITY, INFINITY, 0, 1)};
    EXPECT_EQ(raster::SoftClipFactor(&lv, 1, {0, 8}), 0.0f);
    EXPECT_EQ(raster::SoftClipFactor(&lv, 1, {-3, -8}), 0.0f);
    EXPECT_EQ(raster::SoftClipFactor(&lv, 1, {5, 0}), 1.0f);
    EXPECT_EQ(raster::SoftClipFactor(&lv, 1, {0, 9}), 0.0f);
    // With a second level the product stays a number.
    SoftClip two[2] = {lv, ClipLevel({0, 0}, {50, 50}, {10, 10})};
    EXPECT_EQ(raster::SoftClipFactor(two, 2, {0, 8}), 0.0f);
}

namespace {

// Random triangles over a painted frame: positions, texture coordinates
// (steps of any sign and size, rotated, past the unit square), colours and
// tints at random; the same sequence for every call with the same seed.
void DrawRandomTriangles(Canvas& c, uint32_t seed, int count, bool depths = false) {
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24);
    };
    std::vector<RasterVertex> v;
    std::vector<uint16_t> idx;
    for (int t = 0; t < count; ++t) {
        const float cx = rnd() * 140 - 6, cy = rnd() * 110 - 6, size = 4 + rnd() * 60;
        const float u0 = rnd() * 3 - 1, v0 = rnd() * 3 - 1, us = (rnd() - 0.3f) * 2.5f, vs = (rnd() - 0.3f) * 2.5f;
        for (int i = 0; i < 3; ++i) {
            const float px = cx + (rnd() - 0.5f) * size, py = cy + (rnd() - 0.5f) * size;
            const Color32 col(uint8_t(rnd() * 255), uint8_t(rnd() * 255), uint8_t(rnd() * 255), uint8_t(rnd() * 255));
            v.push_back(c.V(px, py, t % 2 ? col : Color32(200, 180, 255, 170),
                            Vector2(u0 + us * (px - cx) / size, v0 + vs * (py - cy) / size),
                            depths ? rnd() * 1.8f - 0.9f : 0.0f));
            idx.push_back(uint16_t(v.size() - 1));
        }
    }
    raster::DrawTriangles(c.fb, c.st, v, idx);
}

}  // namespace

TEST(RasterSimd, Avx2GivesTheSse2FrameBitForBit) {
    if (raster::bestSimd() != raster::Simd::Avx2) GTEST_SKIP() << "this processor has no AVX2";
    SimdGuard restore;
    const std::shared_ptr<Texture2D> textures[] = {NoiseTexture(16, 8), NoiseTexture(64, 64), NoiseTexture(7, 5),
                                                   NoiseTexture(2, 2)};
    uint64_t wide = 0;
    for (const DrawCase& k : kDrawCases) {
        for (const auto& tex : textures) {
            tex->SetFilterMode(k.tex == 1 ? FilterMode::Point : FilterMode::Bilinear);
            tex->SetWrapMode(k.wrap);
            std::vector<Color32> frames[2];
            for (int i = 0; i < 2; ++i) {
                raster::SetSimd(i == 0 ? raster::Simd::Sse2 : raster::Simd::Avx2);
                Canvas c(128, 96);
                PaintBackground(c);
                c.st.tint = Color(0.9f, 1.0f, 0.8f, i < 9 ? 1.0f : 0.7f);
                raster::stats() = {};
                DrawCaseScene(c, k, tex.get());
                DrawRandomTriangles(c, 7u + uint32_t(tex->width()), 150);
                if (i == 1) wide += raster::stats().widePixels;
                frames[i] = c.fb.pixels();
            }
            EXPECT_TRUE(frames[0] == frames[1])
                << k.name << " on a " << tex->width() << " x " << tex->height() << " texture";
        }
    }
    EXPECT_GT(wide, 100000u) << "the eight-pixel spans should have drawn most of it";
}

TEST(RasterSimd, DepthTestedTrianglesMatchThePerPixelPath) {
    // Overlapping triangles at random depths, opaque or alpha-blended: the
    // spans keep the per-pixel path's depth bit for bit and its colours
    // within one level, with AVX2 the very bits of SSE2.
    SimdGuard restore;
    const std::shared_ptr<Texture2D> textures[] = {NoiseTexture(16, 8), NoiseTexture(64, 64), NoiseTexture(2, 2)};
    struct Case {
        const char* name;
        int tex;
        BlendMode blend;
        bool test, write;
        int clipLevels;
    } const cases[] = {
        {"bilinear, tested and written", 2, BlendMode::Opaque, true, true, 0},
        {"point, tested and written", 1, BlendMode::Opaque, true, true, 0},
        {"flat, tested and written", 0, BlendMode::Opaque, true, true, 0},
        {"bilinear, tested only", 2, BlendMode::Opaque, true, false, 0},
        {"bilinear, written only", 2, BlendMode::Opaque, false, true, 0},
        {"bilinear with a clip", 2, BlendMode::Opaque, true, true, 1},
        {"bilinear alpha, tested only", 2, BlendMode::Alpha, true, false, 0},
        {"flat alpha, tested only, a clip", 0, BlendMode::Alpha, true, false, 1},
        {"bilinear alpha, tested and written (per pixel)", 2, BlendMode::Alpha, true, true, 0},
    };
    const raster::Simd levels[] = {raster::Simd::Scalar, raster::Simd::Sse2, raster::Simd::Avx2};
    for (const Case& k : cases)
        for (const auto& tex : textures) {
            tex->SetFilterMode(k.tex == 1 ? FilterMode::Point : FilterMode::Bilinear);
            std::vector<Color32> frames[3];
            std::vector<float> depths[3];
            int drawn = 0;
            for (int i = 0; i < 3; ++i) {
                raster::SetSimd(levels[i]);
                if (raster::simd() != levels[i]) continue;
                Canvas c(128, 96);
                PaintBackground(c);
                c.st.texture = k.tex ? tex.get() : nullptr;
                // A depth to test against first, then the case's triangles.
                c.st.blend = BlendMode::Opaque;
                c.st.depthTest = c.st.depthWrite = true;
                DrawRandomTriangles(c, 5u, 40, true);
                c.st.blend = k.blend;
                c.st.depthTest = k.test;
                c.st.depthWrite = k.write;
                c.st.clipCount = k.clipLevels;
                c.st.clip[0] = ClipLevel({60, 50}, {50, 40}, {12, 8});
                c.st.tint = Color(0.9f, 1.0f, 0.8f, 1.0f);
                DrawRandomTriangles(c, 11u + uint32_t(tex->width()), 200, true);
                frames[i] = c.fb.pixels();
                depths[i] = c.fb.depth();
                ++drawn;
                if (i == 0) continue;
                EXPECT_TRUE(depths[i] == depths[0]) << k.name << ", " << raster::SimdName(levels[i]);
                int worst = 0;
                for (size_t p = 0; p < frames[0].size(); ++p) {
                    const Color32 a = frames[i][p], b = frames[0][p];
                    worst = std::max(
                        {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
                }
                EXPECT_LE(worst, 1) << k.name << ", " << raster::SimdName(levels[i]) << " on a " << tex->width()
                                    << " x " << tex->height() << " texture";
            }
            if (!frames[2].empty()) EXPECT_TRUE(frames[2] == frames[1]) << k.name << ": AVX2 against SSE2";
            EXPECT_GE(drawn, 2) << "this processor has SSE2";
        }
}

TEST(RasterSimd, LevelsAreCappedAtWhatTheProcessorHas) {
    SimdGuard restore;
    for (raster::Simd level : {raster::Simd::Scalar, raster::Simd::Sse2, raster::Simd::Avx2}) {
        raster::SetSimd(level);
        EXPECT_EQ(raster::simd(), int(level) <= int(raster::bestSimd()) ? level : raster::bestSimd());
    }
    EXPECT_STREQ(raster::SimdName(raster::Simd::Avx2), "avx2");
    EXPECT_STREQ(raster::SimdName(raster::Simd::Scalar), "scalar");
}

namespace {

// Perspective quads (the far side up to three times as far as the near
// one): rows of spans 1 to 17 pixels wide from columns off the pixel grid,
// then a large slanted quad; texture coordinates past both borders, depth
// rising across each quad from z.
void DrawPerspectiveSpans(Canvas& c, float z, float shift, bool varyColour) {
    std::vector<RasterVertex> v;
    auto vertex = [&](float x, float y, float depth, float w, Vector2 uv, int corner) {
        RasterVertex r = c.V(x, y, Color32(210, 170, 255, 200), uv, depth);
        r.position = r.position * w;
        if (varyColour)
            r.color = Color32(uint8_t(255 - corner * 70), uint8_t(40 + corner * 60), uint8_t(90 + corner * 50),
                              uint8_t(corner == 2 ? 0 : 90 + corner * 55));
        v.push_back(r);
    };
    auto quad = [&](float x0, float y0, float x1, float y1, float wFar, Vector2 uv0, Vector2 uv1) {
        vertex(x0, y0, z, 1.0f, uv0, 0);
        vertex(x0, y1, z, 1.0f, {uv0.x, uv1.y}, 1);
        vertex(x1, y1, z + 0.1f, wFar, uv1, 2);
        vertex(x1, y0, z + 0.1f, wFar, {uv1.x, uv0.y}, 3);
    };
    for (int n = 1; n <= 17; ++n) {
        const float x0 = 2.3f + shift + float(n % 5) * 0.37f, y0 = 2.6f + float(n - 1) * 5.0f;
        quad(x0, y0, x0 + float(n), y0 + 3.5f, 1.0f + float(n) * 0.12f, {-0.6f, -0.3f}, {1.4f, 1.2f});
    }
    quad(30.4f + shift, 8.7f, 120.2f + shift, 90.1f, 3.0f, {-0.7f, 1.6f}, {1.8f, -0.45f});
    std::vector<uint16_t> idx;
    for (uint16_t q = 0; q < v.size() / 4; ++q)
        idx.insert(idx.end(), {uint16_t(q * 4), uint16_t(q * 4 + 1), uint16_t(q * 4 + 2), uint16_t(q * 4 + 2),
                               uint16_t(q * 4 + 3), uint16_t(q * 4)});
    raster::DrawTriangles(c.fb, c.st, v, idx);
}

}  // namespace

TEST(RasterSimd, PerspectiveSpansGiveThePerPixelFrameBitForBit) {
    // Over a depth layer: the same quads again (equal depth passes), then
    // shifted and farther (fails where they overlap the layer).
    SimdGuard restore;
    const std::shared_ptr<Texture2D> textures[] = {NoiseTexture(2, 2), NoiseTexture(7, 5), NoiseTexture(16, 8)};
    struct Case {
        const char* name;
        int tex;
        BlendMode blend;
        bool varyColour;
        TextureWrapMode wrap;
        bool test, write;
    } const cases[] = {
        {"flat opaque", 0, BlendMode::Opaque, false, TextureWrapMode::Repeat, true, true},
        {"flat opaque, colours", 0, BlendMode::Opaque, true, TextureWrapMode::Repeat, true, true},
        {"bilinear opaque, repeat", 2, BlendMode::Opaque, false, TextureWrapMode::Repeat, true, true},
        {"bilinear opaque, clamp, colours", 2, BlendMode::Opaque, true, TextureWrapMode::Clamp, true, true},
        {"bilinear opaque, tested only", 2, BlendMode::Opaque, false, TextureWrapMode::Clamp, true, false},
        {"bilinear opaque, no depth", 2, BlendMode::Opaque, false, TextureWrapMode::Repeat, false, false},
        {"point opaque, clamp", 1, BlendMode::Opaque, false, TextureWrapMode::Clamp, true, true},
        {"point alpha, repeat, colours", 1, BlendMode::Alpha, true, TextureWrapMode::Repeat, true, false},
        {"bilinear alpha, written", 2, BlendMode::Alpha, true, TextureWrapMode::Repeat, true, true},
        {"bilinear additive, tested only", 2, BlendMode::Additive, false, TextureWrapMode::Clamp, true, false},
        {"flat additive, colours, written", 0, BlendMode::Additive, true, TextureWrapMode::Repeat, true, true},
    };
    const raster::Simd levels[] = {raster::Simd::Scalar, raster::Simd::Sse2, raster::Simd::Avx2};
    for (const Case& k : cases)
        for (const auto& tex : textures) {
            tex->SetFilterMode(k.tex == 1 ? FilterMode::Point : FilterMode::Bilinear);
            tex->SetWrapMode(k.wrap);
            std::vector<Color32> frames[3];
            std::vector<float> depths[3];
            for (int i = 0; i < 3; ++i) {
                raster::SetSimd(levels[i]);
                if (raster::simd() != levels[i]) continue;
                Canvas c(128, 96);
                PaintBackground(c);
                c.st.blend = BlendMode::Opaque;
                c.st.depthTest = c.st.depthWrite = true;
                DrawPerspectiveSpans(c, 0.2f, 0.0f, false);
                const std::vector<Color32> layer = c.fb.pixels();
                c.st.texture = k.tex ? tex.get() : nullptr;
                c.st.blend = k.blend;
                c.st.depthTest = k.test;
                c.st.depthWrite = k.write;
                c.st.tint = Color(0.9f, 1.0f, 0.8f, 0.95f);
                DrawPerspectiveSpans(c, 0.2f, 0.0f, k.varyColour);
                DrawPerspectiveSpans(c, 0.4f, 2.6f, k.varyColour);
                frames[i] = c.fb.pixels();
                depths[i] = c.fb.depth();
                if (i == 0) {
                    size_t changed = 0;
                    for (size_t p = 0; p < layer.size(); ++p) changed += !(layer[p] == frames[0][p]);
                    EXPECT_GT(changed, 3000u) << k.name << ": the case should draw over the layer";
                    continue;
                }
                EXPECT_TRUE(frames[i] == frames[0]) << k.name << ", " << raster::SimdName(levels[i]) << " on a "
                                                    << tex->width() << " x " << tex->height() << " texture";
                EXPECT_TRUE(depths[i] == depths[0]) << k.name << ", " << raster::SimdName(levels[i]);
            }
        }
}

TEST(RasterTexture, AnAlphaOnlyTextureDrawsAsWhiteWithItsAlphas) {
    // The same scenes with an alpha-only texture and with the RGBA texture it
    // reads as, at every instruction set: the very same frames. The sizes
    // give rows of odd lengths and a last texel at the end of the buffer.
    SimdGuard restore;
    struct Pair {
        std::shared_ptr<Texture2D> alpha, rgba;
    };
    std::vector<Pair> pairs;
    for (auto [w, h] : {std::pair{16, 8}, {7, 5}, {2, 2}, {33, 64}}) {
        const std::shared_ptr<Texture2D> noise = NoiseTexture(w, h);
        Pair p{std::make_shared<Texture2D>(w, h, TextureFormat::Alpha8), std::make_shared<Texture2D>(w, h)};
        std::vector<Color32> white = noise->GetPixels32();
        for (Color32& c : white) c = Color32(255, 255, 255, c.a);
        p.alpha->SetPixels32(noise->GetPixels32());
        p.rgba->SetPixels32(white);
        p.alpha->Apply();
        p.rgba->Apply();
        ASSERT_EQ(p.alpha->appliedPixels(), nullptr) << "an alpha-only texture keeps one byte a texel";
        pairs.push_back(std::move(p));
    }
    auto scene = [](Canvas& c, const DrawCase& k, const Texture2D* tex) {
        PaintBackground(c);
        c.st.tint = Color(0.9f, 1.0f, 0.8f, 1.0f);
        DrawCaseScene(c, k, tex);
        // Depth-tested triangles over a depth layer, then perspective quads.
        c.st.clipCount = 0;
        c.st.blend = BlendMode::Opaque;
        c.st.depthTest = c.st.depthWrite = true;
        DrawRandomTriangles(c, 5u, 40, true);
        c.st.blend = BlendMode::Alpha;
        c.st.depthWrite = false;
        DrawRandomTriangles(c, 11u, 60, true);
        c.st.depthWrite = true;
        DrawPerspectiveSpans(c, 0.2f, 0.5f, true);
    };
    for (raster::Simd level : {raster::Simd::Scalar, raster::Simd::Sse2, raster::Simd::Avx2}) {
        raster::SetSimd(level);
        if (raster::simd() != level) continue;
        for (const DrawCase& k : kDrawCases) {
            if (k.tex == 0) continue;
            for (const Pair& p : pairs) {
                for (const auto& t : {p.alpha, p.rgba}) {
                    t->SetFilterMode(k.tex == 1 ? FilterMode::Point : FilterMode::Bilinear);
                    t->SetWrapMode(k.wrap);
                }
                Canvas withAlpha(128, 96), withRgba(128, 96);
                scene(withAlpha, k, p.alpha.get());
                scene(withRgba, k, p.rgba.get());
                EXPECT_TRUE(withAlpha.fb.pixels() == withRgba.fb.pixels())
                    << k.name << ", " << raster::SimdName(level) << ", " << p.alpha->width() << " x "
                    << p.alpha->height();
            }
        }
    }
}
