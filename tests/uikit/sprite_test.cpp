// Atlas sprites: record resolution, sizes, drawing rectangles and texture
// rectangles, and the simple, sliced, tiled, segmented and filled geometry,
// vertex by vertex.
#include <cmath>

#include "UikitTestSupport.h"

using namespace uikit::test;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using uikit::UIAtlasSprite;
using uikit::UIFillDirection;
using uikit::UISegmentMode;
using uikit::UISpriteType;

namespace {

class Sprites : public KitTest {};

// The accessors read two opposite corners only, so they describe the quad just when it is an
// axis-aligned rectangle. Radial cuts have to be checked corner by corner through p.
struct Quad {
    Vector2 p[4];  // bottom-left, top-left, top-right, bottom-right
    Vector2 t[4];
    float x0() const { return p[0].x; }
    float x1() const { return p[2].x; }
    float y0() const { return p[0].y; }
    float y1() const { return p[2].y; }
};

struct Geometry {
    std::vector<Quad> quads;
    std::vector<Color32> colors;
};

// Runs OnFill into new lists and groups the vertices by four. The sprite's current state is used
// on each call, so a test can change one property and fill again. Positions, texture coordinates
// and colours must have equal counts, because they are matched by index.
Geometry Fill(UIAtlasSprite& s) {
    uikit::UIFastList<Vector3> v;
    uikit::UIFastList<Vector2> u;
    uikit::UIFastList<Color32> c;
    s.OnFill(v, u, c);
    EXPECT_EQ(v.size % 4, 0);
    EXPECT_EQ(u.size, v.size);
    EXPECT_EQ(c.size, v.size);
    Geometry g;
    // The bound skips an incomplete last group. The expectations above report a wrong count but do
    // not stop the function, so the loop must not read beyond the used vertices.
    for (int i = 0; i + 3 < v.size; i += 4) {
        Quad q;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(v.buffer[size_t(i + k)].z, 0.0f);
            q.p[k] = Vector2(v.buffer[size_t(i + k)].x, v.buffer[size_t(i + k)].y);
            q.t[k] = u.buffer[size_t(i + k)];
        }
        // Every quad is an axis-aligned rectangle in corner order, except
        // the radial cuts (checked by their own tests).
        g.quads.push_back(q);
    }
    for (const Color32& col : c) g.colors.push_back(col);
    return g;
}

// A quad over x a..b, y c..d with texture e..f by g..h.
void ExpectQuad(const Quad& q, float a, float b, float c, float d, float e, float f, float g, float h,
                const char* what = "") {
    // Position and texture corners are listed in the same order, so each texture corner belongs to
    // its position. Passing e greater than f, or g greater than h, describes a mirrored image.
    const Vector2 p[4] = {{a, c}, {a, d}, {b, d}, {b, c}};
    const Vector2 t[4] = {{e, g}, {e, h}, {f, h}, {f, g}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(q.p[k].x, p[k].x) << what << " corner " << k;
        EXPECT_FLOAT_EQ(q.p[k].y, p[k].y) << what << " corner " << k;
        EXPECT_FLOAT_EQ(q.t[k].x, t[k].x) << what << " uv " << k;
        EXPECT_FLOAT_EQ(q.t[k].y, t[k].y) << what << " uv " << k;
    }
}

// The size is set last because the smallest permitted width depends on the atlas, the record and
// the type. The pivot decides where the geometry lies: Center spreads a width of 100 over -50 to
// 50, BottomLeft over 0 to 100.
Handle<UIAtlasSprite> Sprite(Handle<uikit::UISpriteAtlas> atlas, const std::string& name, int type, int w, int h,
                             int pivot = uikit::UIElementPivot::Center) {
    auto go = engine::GameObject::Create("sprite");
    auto s = go->AddComponent<UIAtlasSprite>();
    s->SetAtlas(atlas.get());
    s->SetSpriteName(name);
    s->SetSpriteType(type);
    s->pivot = pivot;
    s->SetDimensions(w, h);
    return s;
}

}  // namespace

// With no name set, the sprite answers with the first record, A. A name the atlas does not have
// gives no such fallback: the sprite becomes invalid and its geometry is empty, until a known name
// makes it draw again.
TEST_F(Sprites, AnEmptyNameShowsTheFirstRecordAndAMissingNameDrawsNothing) {
    auto atlas = MakeAtlas(16, 16, {{"A", 0, 0, 8, 8}, {"B", 8, 0, 8, 8}});
    auto go = engine::GameObject::Create("s");
    auto s = go->AddComponent<UIAtlasSprite>();
    s->SetAtlas(atlas.get());
    EXPECT_EQ(s->GetSpriteName(), "A");
    EXPECT_TRUE(s->IsValid());
    s->SetSpriteName("missing");
    EXPECT_FALSE(s->IsValid());
    EXPECT_TRUE(Fill(*s).quads.empty());
    s->SetSpriteName("B");
    ASSERT_EQ(Fill(*s).quads.size(), 1u);
    // B starts at pixel 8 of 16, so its left edge has the texture coordinate 0.5; A would give 0.
    EXPECT_FLOAT_EQ(Fill(*s).quads[0].t[0].x, 0.5f) << "B's texture coordinates";
}

TEST_F(Sprites, FillAmountIsClampedAndOnlyAChangeMarks) {
    auto atlas = MakeAtlas(8, 8, {{"s", 0, 0, 8, 8}});
    auto s = Sprite(atlas, "s", UISpriteType::Filled, 10, 10);
    s->SetFillAmount(1.5f);
    EXPECT_EQ(s->GetFillAmount(), 1.0f);
    s->SetFillAmount(0.3f);
    // The flag is cleared by hand after the real change, so only the repeated value could set it
    // again.
    s->changed = false;
    s->SetFillAmount(0.3f);
    EXPECT_FALSE(s->changed);
}

// The pixel-perfect size is the image plus its paddings, times the atlas's pixel size, raised to
// an even number. The minimum width keeps the borders and paddings of a sliced sprite from
// overlapping.
TEST_F(Sprites, PixelPerfectSizeAndMinimumSizes) {
    auto atlas = MakeAtlas(
        64, 64,
        {{"p", 0, 0, 30, 21, 0, 0, 0, 0, {}, {}, 1, 0, 0, 2}, {"b", 0, 30, 20, 20, 10, 0, 6, 0, {}, {}, 1, 1, 0, 0}});
    // The paddings add 1 to the width of 30 and 2 to the height of 21, which makes 31 and 23
    // before the rounding.
    auto p = Sprite(atlas, "p", UISpriteType::Simple, 10, 10);
    p->MakePixelPerfect();
    EXPECT_EQ(p->width, 32);   // 31 raised to even
    EXPECT_EQ(p->height, 24);  // 23 raised to even
    auto b = Sprite(atlas, "b", UISpriteType::Sliced, 100, 100);
    atlas->pixelSize = 2;
    EXPECT_EQ(b->GetMinWidth(), 34);  // (10 + 6) * 2 + 1 + 1
    // This record has no borders or paddings in the vertical direction, so only the general lower
    // limit of 2 remains.
    EXPECT_EQ(b->GetMinHeight(), 2);
    // A width below the minimum is raised to it, not refused.
    b->SetWidth(10);
    EXPECT_EQ(b->width, 34);
    // A simple sprite has no border columns to protect, so its minimum falls back to 2.
    b->SetSpriteType(UISpriteType::Simple);
    EXPECT_EQ(b->GetMinWidth(), 2);
    b->MakePixelPerfect();
    EXPECT_EQ(b->width, 44) << "a simple sprite is sized even with borders: 2 * (20 + 1 + 1)";
}

TEST_F(Sprites, DrawingRectangleShrinksByPaddingsAndFlipMirrorsThem) {
    auto atlas = MakeAtlas(64, 64, {{"s", 0, 0, 20, 10, 0, 0, 0, 0, {}, {}, 2, 3, 0, 0}});
    // The 100 units are shared by 25 pixels, 4 units each. The left edge moves in by 2 * 4 to -42
    // and the right edge by 4 * 4 to 34. There is no vertical padding, so y keeps the full -25 to
    // 25.
    auto s = Sprite(atlas, "s", UISpriteType::Simple, 100, 50);
    // sw = 25 is odd, so the right padding counts as 4; 4 units per pixel.
    EXPECT_EQ(s->GetDrawingDimensions(), Vector4(-42, -25, 34, 25));
    // The paddings change sides with the image: the left edge now moves in by 16 and the right
    // edge by 8.
    s->flip = uikit::UISpriteFlip::Both;
    EXPECT_EQ(s->GetDrawingDimensions(), Vector4(-34, -25, 42, 25));
    s->SetSpriteType(UISpriteType::Tiled);
    EXPECT_EQ(s->GetDrawingDimensions(), Vector4(-50, -25, 50, 25)) << "tiled sprites ignore paddings";
}

TEST_F(Sprites, FlipOrdersTheTextureRectangle) {
    auto atlas = MakeAtlas(16, 16, {{"s", 4, 0, 8, 4}});
    auto s = Sprite(atlas, "s", UISpriteType::Simple, 8, 4);
    Fill(*s);  // sets outerUV
    // Records count pixels from the top of the atlas while texture coordinates count from the
    // bottom. The record spans x from 4 to 12 of 16, giving 0.25 and 0.75. It covers the top 4
    // rows, so t is 1 and b is 1 - 4 / 16 = 0.75.
    const float l = 0.25f, r = 0.75f, b = 0.75f, t = 1.0f;
    struct Case {
        int flip;
        Vector4 uv;
    };
    // A flip swaps the ends of its axis and leaves the rectangle's values otherwise alone. The
    // value 7 is none of the named flips and gives the unflipped order.
    for (auto c : {Case{uikit::UISpriteFlip::None, {l, b, r, t}},
                   {uikit::UISpriteFlip::Horizontal, {r, b, l, t}},
                   {uikit::UISpriteFlip::Vertical, {l, t, r, b}},
                   {uikit::UISpriteFlip::Both, {r, t, l, b}},
                   {7, {l, b, r, t}}}) {
        s->flip = c.flip;
        EXPECT_EQ(s->GetDrawingUVs(), c.uv) << "flip " << c.flip;
    }
}

TEST_F(Sprites, LegacyFillCentreIsConvertedOnInit) {
    auto go = engine::GameObject::Create("s");
    auto s = go->AddComponent<UIAtlasSprite>();
    // OnInit moves the old setting into centerType and puts the flag back to true, so the hidden
    // centre is from then on recorded in one place only. The legacy filled sprite likewise gets
    // its type from OnInit.
    s->legacyFillCenter = false;
    s->OnInit();
    EXPECT_TRUE(s->legacyFillCenter);
    EXPECT_EQ(s->centerType, UISegmentMode::Hidden);
    auto f = engine::GameObject::Create("f")->AddComponent<uikit::UILegacyFilledSprite>();
    f->OnInit();
    EXPECT_EQ(f->GetSpriteType(), UISpriteType::Filled);
}

// The alpha comes from finalAlpha and not from the colour's own alpha. Premultiplied, red is 1 *
// 0.5 * 255 = 127.5, stored as 127; green is 63.75 and blue 31.875, stored as 63 and 31. Fractions
// are cut off, not rounded.
TEST_F(Sprites, VertexColourCarriesTheFinalAlphaAndPremultiplies) {
    auto atlas = MakeAtlas(8, 8, {{"s", 0, 0, 8, 8}}, "UI/Premultiplied Colored");
    auto s = Sprite(atlas, "s", UISpriteType::Simple, 8, 8);
    s->color = engine::Color(1, 0.5f, 0.25f, 1);
    s->finalAlpha = 0.5f;
    // The value -1 leaves the question open, so it is answered from the atlas's material. A later
    // 0 fixes the answer to no, although the shader is unchanged, and the colour channels then
    // keep their full strength.
    atlas->premultipliedState = -1;
    Geometry g = Fill(*s);
    ASSERT_EQ(g.colors.size(), 4u);
    for (const Color32& c : g.colors) EXPECT_EQ(c, Color32(127, 63, 31, 127));
    atlas->premultipliedState = 0;
    EXPECT_EQ(Fill(*s).colors[0], Color32(255, 127, 63, 127));
}

// The borders keep their pixel size and only the middle column and row stretch. Cells are written
// column by column from the left, each column from bottom to top, so the centre has index 4.
TEST_F(Sprites, SlicedGeometryColumnByColumn) {
    // 40 x 20 pixels, borders left 10, bottom 5, right 10, top 5.
    auto atlas = MakeAtlas(40, 20, {{"f", 0, 0, 40, 20, 10, 5, 10, 5}});
    auto s = Sprite(atlas, "f", UISpriteType::Sliced, 100, 40, uikit::UIElementPivot::BottomLeft);
    Geometry g = Fill(*s);
    ASSERT_EQ(g.quads.size(), 9u);
    // The borders take 10 units at the left and right of 100, and 5 at the bottom and top of 40.
    // In the texture they are 10 / 40 and 5 / 20, both 0.25.
    const float X[4] = {0, 10, 90, 100}, Y[4] = {0, 5, 35, 40};
    const float S[4] = {0, 0.25f, 0.75f, 1}, T[4] = {0, 0.25f, 0.75f, 1};
    int k = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j, ++k)
            ExpectQuad(g.quads[size_t(k)], X[i], X[i + 1], Y[j], Y[j + 1], S[i], S[i + 1], T[j], T[j + 1]);

    // Only the centre cell goes. The later cells move up by one, so the top cell of the middle
    // column is now at index 4 instead of 5.
    s->SetFillCenter(false);
    Geometry hidden = Fill(*s);
    ASSERT_EQ(hidden.quads.size(), 8u);
    ExpectQuad(hidden.quads[4], 10, 90, 35, 40, 0.25f, 0.75f, 0.75f, 1, "the cell after the missing centre");

    // Flipped horizontally the left column is as wide as the right border
    // and shows the right part of the image.
    auto wide = MakeAtlas(40, 20, {{"f", 0, 0, 40, 20, 12, 5, 8, 5}});
    auto fl = Sprite(wide, "f", UISpriteType::Sliced, 100, 40, uikit::UIElementPivot::BottomLeft);
    fl->flip = uikit::UISpriteFlip::Horizontal;
    Geometry f = Fill(*fl);
    // The right border is 8 pixels wide, so the left column spans 0 to 8 and its texture runs
    // backwards from 1 to 1 - 8 / 40 = 0.8.
    ExpectQuad(f.quads[0], 0, 8, 0, 5, 1, 0.8f, 0, 0.25f, "flipped left column");
}

// Without borders the nine cells collapse into one quad. It is compared with a simple sprite and
// also with fixed numbers, so a mistake shared by both types would still show.
TEST_F(Sprites, SlicedWithoutBorderIsTheSimpleQuad) {
    auto atlas = MakeAtlas(16, 16, {{"plain", 0, 0, 16, 16}});
    auto sliced = Sprite(atlas, "plain", UISpriteType::Sliced, 30, 20);
    auto simple = Sprite(atlas, "plain", UISpriteType::Simple, 30, 20);
    Geometry a = Fill(*sliced), b = Fill(*simple);
    ASSERT_EQ(a.quads.size(), 1u);
    ExpectQuad(a.quads[0], b.quads[0].x0(), b.quads[0].x1(), b.quads[0].y0(), b.quads[0].y1(), 0, 1, 0, 1);
    ExpectQuad(a.quads[0], -15, 15, -10, 10, 0, 1, 0, 1);
}

TEST_F(Sprites, TiledGeometryRepeatsTheInnerImageAndCutsTheLastTile) {
    auto atlas = MakeAtlas(64, 16, {{"t", 0, 0, 30, 16}, {"thin", 40, 0, 1, 16}});
    // Three whole tiles of 30 units fit into 100 and leave 10, a third of a tile. The last texture
    // edge is cut to the same third, so the image is cropped and keeps its scale. The height of 16
    // is exactly one row.
    auto s = Sprite(atlas, "t", UISpriteType::Tiled, 100, 16, uikit::UIElementPivot::BottomLeft);
    Geometry g = Fill(*s);
    ASSERT_EQ(g.quads.size(), 4u);
    const float sR = 30.0f / 64;
    for (int i = 0; i < 3; ++i) ExpectQuad(g.quads[size_t(i)], 30.0f * i, 30.0f * (i + 1), 0, 16, 0, sR, 0, 1);
    ExpectQuad(g.quads[3], 90, 100, 0, 16, 0, sR / 3, 0, 1, "the last column, cut at a third");

    auto thin = Sprite(atlas, "thin", UISpriteType::Tiled, 10, 16);
    EXPECT_TRUE(Fill(*thin).quads.empty()) << "tiles below 2 units draw nothing";
    // Borders of 1 leave an inner image of 3 - 1 - 1 = 1 pixel, and a centre of 6 - 1 - 1 = 4
    // units on each axis, so 4 * 4 = 16 tiles. The limit that stops the thin tiled sprite does not
    // apply to a segmented centre.
    auto seg = MakeAtlas(8, 8, {{"c", 0, 0, 3, 3, 1, 1, 1, 1}});
    auto sg = Sprite(seg, "c", UISpriteType::Segmented, 6, 6, uikit::UIElementPivot::BottomLeft);
    sg->centerType = UISegmentMode::Tiled;
    // A 1-pixel inner image: the 4-unit centre is tiled with 1-unit tiles,
    // beside the four sliced edges and four corners.
    EXPECT_EQ(Fill(*sg).quads.size(), 16u + 8u);
}

// With its segment types untouched, a segmented sprite gives the same quads in the same order as a
// sliced one. After that a single edge is changed at a time.
TEST_F(Sprites, SegmentedMatchesSlicedAndTilesItsEdges) {
    auto atlas = MakeAtlas(40, 20, {{"f", 0, 0, 40, 20, 10, 5, 10, 5}});
    auto sliced = Sprite(atlas, "f", UISpriteType::Sliced, 100, 40, uikit::UIElementPivot::BottomLeft);
    auto seg = Sprite(atlas, "f", UISpriteType::Segmented, 100, 40, uikit::UIElementPivot::BottomLeft);
    Geometry a = Fill(*sliced), b = Fill(*seg);
    ASSERT_EQ(a.quads.size(), b.quads.size());
    for (size_t i = 0; i < a.quads.size(); ++i)
        ExpectQuad(b.quads[i], a.quads[i].x0(), a.quads[i].x1(), a.quads[i].y0(), a.quads[i].y1(), a.quads[i].t[0].x,
                   a.quads[i].t[2].x, a.quads[i].t[0].y, a.quads[i].t[2].y);
    // The left edge (10 x 30 units) tiled by the inner image's height (10
    // pixels): three tiles, each the left column's texture across.
    seg->leftType = UISegmentMode::Tiled;
    // The three tiles replace one edge quad, so 9 becomes 11. They sit at indices 1 to 3, directly
    // after the bottom left corner, and climb from y = 5 in steps of 10.
    Geometry t = Fill(*seg);
    ASSERT_EQ(t.quads.size(), 11u);
    ExpectQuad(t.quads[1], 0, 10, 5, 15, 0, 0.25f, 0.25f, 0.75f, "first left-edge tile");
    ExpectQuad(t.quads[3], 0, 10, 25, 35, 0, 0.25f, 0.25f, 0.75f, "last left-edge tile");
    // A hidden edge leaves a gap and its neighbours do not grow into it: 9 - 1 = 8 quads.
    seg->leftType = UISegmentMode::Hidden;
    EXPECT_EQ(Fill(*seg).quads.size(), 8u);
}

// A bar is cut in position and texture by the same share. Inverting keeps the far end: a quarter
// of 100 units is then x from 25 to 50 with texture from 0.75 to 1. A completely full radial fill
// is the plain quad.
TEST_F(Sprites, FilledBars) {
    auto atlas = MakeAtlas(16, 16, {{"bar", 0, 0, 16, 16}});
    auto s = Sprite(atlas, "bar", UISpriteType::Filled, 100, 20);
    struct Case {
        int direction;
        bool invert;
        float amount;
        Vector4 rect;  // x0, y0, x1, y1
        Vector4 uv;    // s0, t0, s1, t1
    };
    const Case cases[] = {
        {UIFillDirection::Horizontal, false, 0.25f, {-50, -10, -25, 10}, {0, 0, 0.25f, 1}},
        {UIFillDirection::Horizontal, true, 0.25f, {25, -10, 50, 10}, {0.75f, 0, 1, 1}},
        {UIFillDirection::Vertical, false, 0.5f, {-50, -10, 50, 0}, {0, 0, 1, 0.5f}},
        {UIFillDirection::Vertical, true, 0.5f, {-50, 0, 50, 10}, {0, 0.5f, 1, 1}},
        {UIFillDirection::Radial360, false, 1.0f, {-50, -10, 50, 10}, {0, 0, 1, 1}},
        {UIFillDirection::Radial90, true, 1.0f, {-50, -10, 50, 10}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        // The sprite is reused, so each case has to set all three fill properties; a value left
        // from the case before would change the result.
        s->SetFillDirection(c.direction);
        s->SetInvertFill(c.invert);
        s->SetFillAmount(c.amount);
        Geometry g = Fill(*s);
        ASSERT_EQ(g.quads.size(), 1u) << c.direction;
        // The table stores both corners as x0, y0, x1, y1, while ExpectQuad wants the two x values
        // first and then the two y values.
        ExpectQuad(g.quads[0], c.rect.x, c.rect.z, c.rect.y, c.rect.w, c.uv.x, c.uv.z, c.uv.y, c.uv.w);
    }
    // An amount this close to zero draws nothing in any of the directions 0 to 4, instead of
    // leaving an extremely thin quad.
    for (int d = 0; d <= 4; ++d) {
        s->SetFillDirection(d);
        s->SetFillAmount(0.0005f);
        EXPECT_TRUE(Fill(*s).quads.empty()) << "direction " << d;
    }
}

TEST_F(Sprites, RadialFills) {
    auto atlas = MakeAtlas(16, 16, {{"pie", 0, 0, 16, 16}});
    auto s = Sprite(atlas, "pie", UISpriteType::Filled, 100, 100, uikit::UIElementPivot::BottomLeft);
    // The texture check divides the position by 100. This works only because the sprite is 100 x
    // 100 units, starts at its bottom left corner and shows the whole atlas.
    auto expectCorners = [](const Quad& q, std::initializer_list<Vector2> corners, const char* what) {
        int k = 0;
        for (Vector2 c : corners) {
            EXPECT_NEAR(q.p[k].x, c.x, 0.01f) << what << " corner " << k;
            EXPECT_NEAR(q.p[k].y, c.y, 0.01f) << what << " corner " << k;
            // The image is cut, not squeezed: texture follows position.
            EXPECT_NEAR(q.t[k].x, c.x / 100, 1e-4f) << what;
            EXPECT_NEAR(q.t[k].y, c.y / 100, 1e-4f) << what;
            ++k;
        }
    };
    s->SetFillDirection(UIFillDirection::Radial90);
    s->SetFillAmount(0.25f);
    Geometry r90 = Fill(*s);
    ASSERT_EQ(r90.quads.size(), 1u);
    // A quarter of 90 degrees is 22.5, and the tangent gives the height at which that ray meets
    // the right edge, about 41.42. Both upper corners fall on this point, so the quad is in fact a
    // triangle.
    const float t = 100.0f * std::tan(22.5f * 3.14159265f / 180.0f);
    expectCorners(r90.quads[0], {{0, 0}, {100, t}, {100, t}, {100, 0}}, "radial 90 at a quarter");

    s->SetFillDirection(UIFillDirection::Radial360);
    // The circle is made of four quarters, each filled in turn. At 0.25 the first one, at the top
    // left, is complete and the others are left out. At 0.3 the second quarter gets 0.3 * 4 - 1 =
    // 0.2 of its angle.
    s->SetFillAmount(0.25f);
    Geometry q = Fill(*s);
    ASSERT_EQ(q.quads.size(), 1u);
    expectCorners(q.quads[0], {{0, 50}, {0, 100}, {50, 100}, {50, 50}}, "the whole top-left quarter");
    s->SetFillAmount(0.3f);
    EXPECT_EQ(Fill(*s).quads.size(), 2u) << "a cut bottom-left quarter joins";
    // This is 0.0625 * 4 = 0.25 of the first quarter, or 22.5 degrees left of straight up. The ray
    // meets the top edge at about 50 - 50 * 0.4142 = 29.3.
    s->SetFillAmount(0.0625f);
    Geometry wedge = Fill(*s);
    ASSERT_EQ(wedge.quads.size(), 1u);
    // From the centre between the top-centre point and a point on the top
    // edge left of it.
    for (const Vector2& p : wedge.quads[0].p) EXPECT_TRUE(p.x <= 50.01f && p.y >= 49.99f);
    EXPECT_NEAR(wedge.quads[0].p[3].x, 50, 0.01f);
    bool onTopLeft = false;
    for (const Vector2& p : wedge.quads[0].p) onTopLeft |= std::fabs(p.y - 100) < 0.01f && p.x < 49.0f && p.x > 0.0f;
    EXPECT_TRUE(onTopLeft);

    // The half circle has two parts, so 0.5 completes the first and leaves nothing of the second,
    // and no empty quad is written for it.
    s->SetFillDirection(UIFillDirection::Radial180);
    s->SetFillAmount(0.5f);
    Geometry half = Fill(*s);
    ASSERT_EQ(half.quads.size(), 1u);
    expectCorners(half.quads[0], {{0, 0}, {0, 100}, {50, 100}, {50, 0}}, "exactly the left half");

    s->SetFillDirection(UIFillDirection::Radial90);
    // At 0.999 the ray is still 0.09 degrees short and the top left corner stands at about 0.16.
    // At 0.9995 it would be about 0.08, well outside the tolerance of 0.01, so the second check
    // really proves that the amount is taken as full.
    s->SetFillAmount(0.999f);
    Geometry cut = Fill(*s);
    EXPECT_GT(cut.quads[0].p[1].x, 0.0f) << "0.999 is cut";
    s->SetFillAmount(0.9995f);
    expectCorners(Fill(*s).quads[0], {{0, 0}, {0, 100}, {100, 100}, {100, 0}}, "0.9995 is whole");
}
