/*
 * Draws one named sprite of an atlas by appending quads to vertex, texture coordinate and colour
 * lists. The setters drop or mark stale what was derived, and GetSpriteRecord finds the record
 * again by name when it is next needed. OnFill turns the record's pixel rectangles into outerUV
 * and innerUV, which the fill methods rely on, then picks the fill by sprite type. The fills share
 * GetDrawingDimensions for the rectangle and VertexColor for the tint. They also share two static
 * scratch arrays, so a fill must finish with their contents before another one starts.
 */
#include "uikit/UIAtlasSprite.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"

namespace uikit {

using engine::Color;
using engine::Color32;
using engine::Mathf;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// The shared scratch quads: corners (or, for the sliced kinds, grid lines)
// in positions and in texture coordinates.
Vector2 g_p[4];
Vector2 g_t[4];

bool FlipsX(int flip) { return flip == UISpriteFlip::Horizontal || flip == UISpriteFlip::Both; }
bool FlipsY(int flip) { return flip == UISpriteFlip::Vertical || flip == UISpriteFlip::Both; }

}  // namespace

UIAtlasSprite::UIAtlasSprite() = default;
UIAtlasSprite::~UIAtlasSprite() = default;

// --- setters ------------------------------------------------------------------

void UIAtlasSprite::SetAtlas(UISpriteAtlas* a) {
    if (atlas == a) return;
    // Done while GetMaterial still answers with the old atlas's material; after the assignment it
    // would give the new one.
    RemoveFromPanel();
    atlas = a;
    spriteResolved = false;
    spriteRecord = nullptr;
    // A sprite without a name adopts the first one in the new atlas. With a null atlas an existing
    // name is kept, so a later atlas can supply the same picture.
    if (spriteName.empty() && a != nullptr) {
        std::vector<SpriteRecordRef>& list = a->GetSpriteList();
        if (!list.empty()) {
            SetSpriteRecord(list[0]);
            if (list[0]) spriteName = list[0]->name;
        }
    }
    if (!spriteName.empty()) {
        // SetSpriteName returns early on an equal name, so the name is emptied first to force a
        // fresh lookup in the new atlas. The copy is needed because clearing would also empty a
        // reference to the field.
        std::string saved = spriteName;
        spriteName.clear();
        SetSpriteName(saved);
        MarkAsChanged();
    }
}

// Only forgets the old record; the lookup waits for GetSpriteRecord. An empty name is accepted and
// makes that method fall back to the atlas's first sprite.
void UIAtlasSprite::SetSpriteName(const std::string& n) {
    if (n.empty()) {
        if (spriteName.empty()) return;
        spriteName.clear();
    } else {
        if (n == spriteName) return;
        spriteName = n;
    }
    spriteRecord = nullptr;
    changed = true;
    spriteResolved = false;
}

void UIAtlasSprite::SetSpriteType(int value) {
    if (spriteType == value) return;
    spriteType = value;
    MarkAsChanged();
}

void UIAtlasSprite::SetFillDirection(int value) {
    if (fillDirection == value) return;
    fillDirection = value;
    changed = true;
}

void UIAtlasSprite::SetFillAmount(float value) {
    float v = Mathf::Clamp01(value);
    if (fillAmount == v) return;
    fillAmount = v;
    changed = true;
}

void UIAtlasSprite::SetInvertFill(bool value) {
    if (invertFill == value) return;
    invertFill = value;
    changed = true;
}

void UIAtlasSprite::SetFillCenter(bool value) {
    if (value == GetFillCenter()) return;
    // Turning the centre back on gives Sliced, whatever mode it had before it was hidden.
    centerType = value ? UISegmentMode::Sliced : UISegmentMode::Hidden;
    MarkAsChanged();
}

engine::Material* UIAtlasSprite::GetMaterial() const {
    UISpriteAtlas* a = atlas.get();
    return a != nullptr ? a->GetMaterial() : nullptr;
}

// --- record resolution --------------------------------------------------------

void UIAtlasSprite::SetSpriteRecord(const SpriteRecordRef& r) {
    changed = true;
    spriteResolved = true;
    if (r) {
        spriteRecord = r;
        spriteName = r->name;
    } else {
        // A null record keeps the name of the record being dropped, so the name has to be read
        // before the record is released. With no record held, the name becomes empty.
        spriteName = spriteRecord ? spriteRecord->name : std::string();
        spriteRecord = nullptr;
    }
}

// Returns the cached record unless spriteResolved says it is stale. A name the atlas lacks gives
// null with no substitute; only an empty name falls back to the first sprite and takes over its
// name. A successful lookup goes through SetSpriteRecord and so raises changed.
SpriteRecordRef UIAtlasSprite::GetSpriteRecord() {
    if (!spriteResolved) spriteRecord = nullptr;
    if (spriteRecord) return spriteRecord;
    UISpriteAtlas* a = atlas.get();
    if (a == nullptr) return nullptr;
    if (!spriteName.empty()) {
        SpriteRecordRef r = a->GetSprite(spriteName);
        if (!r) return nullptr;
        SetSpriteRecord(r);
    }
    if (!spriteRecord) {
        std::vector<SpriteRecordRef>& list = a->GetSpriteList();
        if (!list.empty()) {
            SpriteRecordRef first = list[0];
            if (!first) return nullptr;
            SetSpriteRecord(first);
            spriteName = first->name;
        }
    }
    return spriteRecord;
}

void UIAtlasSprite::OnUpdate() {
    UIElement::OnUpdate();
    // Drops the record on any change, so that edits to the atlas's records are picked up by the
    // next lookup. Setting spriteResolved keeps this from repeating each frame once changed has
    // been lowered.
    if (changed || !spriteResolved) {
        spriteResolved = true;
        spriteRecord = nullptr;
        changed = true;
    }
}

void UIAtlasSprite::OnInit() {
    // Carries the old flag over to centerType once. It is then set to true, so that later OnInit
    // calls leave a centre mode chosen since then alone.
    if (!legacyFillCenter) {
        legacyFillCenter = true;
        centerType = UISegmentMode::Hidden;
    }
    UIElement::OnInit();
}

void UILegacyFilledSprite::OnInit() {
    // Whatever type was stored, this kind is made Filled again each time it is initialised, before
    // the base class sees it.
    SetSpriteType(UISpriteType::Filled);
    UIAtlasSprite::OnInit();
}

// --- borders and sizes --------------------------------------------------------

Vector4 UIAtlasSprite::GetBorder() {
    const int type = GetSpriteType();
    if (type != UISpriteType::Sliced && type != UISpriteType::Segmented) return Vector4(0, 0, 0, 0);
    SpriteRecordRef r = GetSpriteRecord();
    if (!r) return Vector4(0, 0, 0, 0);
    return Vector4(float(r->borderLeft), float(r->borderBottom), float(r->borderRight), float(r->borderTop));
}

// The narrowest size at which both side borders and the padding still fit, rounded up to even.
// Borders 5 and 6 at pixel size 1 with padding 2 make 13, which becomes 14. Types that do not use
// borders may shrink to 2.
int UIAtlasSprite::GetMinWidth() {
    const int type = GetSpriteType();
    if (type != UISpriteType::Sliced && type != UISpriteType::Segmented) return 2;
    Vector4 b = GetBorder();
    if (UISpriteAtlas* a = atlas.get()) b = b * a->GetPixelSize();
    int m = Mathf::RoundToInt(b.x + b.z);
    if (SpriteRecordRef r = GetSpriteRecord()) m = engine::Add32(m, r->paddingLeft + r->paddingRight);
    m = engine::Add32(m, m & 1);
    return std::max(2, m);
}

int UIAtlasSprite::GetMinHeight() {
    const int type = GetSpriteType();
    if (type != UISpriteType::Sliced && type != UISpriteType::Segmented) return 2;
    Vector4 b = GetBorder();
    if (UISpriteAtlas* a = atlas.get()) b = b * a->GetPixelSize();
    int m = Mathf::RoundToInt(b.y + b.w);
    if (SpriteRecordRef r = GetSpriteRecord()) m = engine::Add32(m, r->paddingBottom + r->paddingTop);
    m = engine::Add32(m, m & 1);
    return std::max(2, m);
}

void UIAtlasSprite::MakePixelPerfect() {
    if (!GetSpriteRecord()) return;
    UIElement::MakePixelPerfect();
    SpriteRecordRef r = GetSpriteRecord();
    if (!r) return;
    const int type = GetSpriteType();
    // Bordered sprites of the other types are meant to stretch, so they keep the size the base
    // call left them. The rest take the picture's own size including padding.
    if ((type == UISpriteType::Simple || type == UISpriteType::Filled || !r->HasBorder()) &&
        GetMainTexture() != nullptr) {
        const float ps = atlas ? atlas->GetPixelSize() : 1.0f;
        int w = Mathf::RoundToInt(ps * float(r->width + r->paddingLeft + r->paddingRight));
        int h = Mathf::RoundToInt(ps * float(r->height + r->paddingTop + r->paddingBottom));
        // Odd sizes go up by one: a picture of 31 with padding 2 gives 33 and ends as 34.
        w += w & 1;
        h += h & 1;
        SetWidth(w);
        SetHeight(h);
    }
}

// --- rectangles ---------------------------------------------------------------

Vector4 UIAtlasSprite::GetDrawingDimensions() {
    Vector2 o = GetPivotOffset();
    const float w = float(width), h = float(height);
    // The rectangle is placed around the pivot: a width of 100 with pivot 0.5 runs from -50 to 50.
    float x0 = -o.x * w, y0 = -o.y * h, x1 = w - o.x * w, y1 = h - o.y * h;
    const int type = GetSpriteType();
    if (type != UISpriteType::Tiled) {
        if (SpriteRecordRef r = GetSpriteRecord()) {
            int pl = r->paddingLeft, pr = r->paddingRight, pt = r->paddingTop, pb = r->paddingBottom;
            int sw = r->width + pl + pr, sh = r->height + pb + pt;
            float px = 1.0f, py = 1.0f;
            // Simple and Filled stretch the whole picture, so padding scales along. A picture of
            // 60 with 10 padding on each side, shown 160 wide, has a scale of 2 and is inset by 20
            // at each side, leaving 120. Sliced and Segmented take padding unscaled, and Tiled
            // ignores it.
            if (sw >= 1 && sh >= 1 && (type == UISpriteType::Simple || type == UISpriteType::Filled)) {
                // The odd pixel is given to the right and top padding; MakePixelPerfect rounds the
                // same odd totals up to even.
                if ((sw & 1) != 0) ++pr;
                if ((sh & 1) != 0) ++pt;
                px = (1.0f / float(sw)) * w;
                py = (1.0f / float(sh)) * h;
            }
            // Mirroring the picture also moves its empty margins, so left and right padding change
            // places.
            if (FlipsX(flip)) {
                x0 += float(pr) * px;
                x1 -= float(pl) * px;
            } else {
                x0 += float(pl) * px;
                x1 -= float(pr) * px;
            }
            if (FlipsY(flip)) {
                y0 += float(pt) * py;
                y1 -= float(pb) * py;
            } else {
                y0 += float(pb) * py;
                y1 -= float(pt) * py;
            }
        }
    }
    Vector4 b = GetBorder();
    if (UISpriteAtlas* a = atlas.get()) b = b * a->GetPixelSize();
    const float fw = b.x + b.z, fh = b.y + b.w;
    const Vector4& d = drawRegion;
    // The draw region moves each edge only as far as leaves room for both borders. From -50 to 50
    // with borders totalling 20, a region of 0 to 0.5 ends at 10: the width is 20 plus half of the
    // remaining 80.
    return Vector4(Mathf::Lerp(x0, x1 - fw, d.x), Mathf::Lerp(y0, y1 - fh, d.y), Mathf::Lerp(x0 + fw, x1, d.z),
                   Mathf::Lerp(y0 + fh, y1, d.w));
}

// Flipping is done purely by exchanging texture edges, so the first edge may be greater than the
// second. Code that cuts a range must therefore interpolate between them and not assume an order.
Vector4 UIAtlasSprite::GetDrawingUVs() const {
    const float l = outerUV.xMin(), b = outerUV.yMin(), r = outerUV.xMax(), t = outerUV.yMax();
    switch (flip) {
        case UISpriteFlip::Horizontal:
            return Vector4(r, b, l, t);
        case UISpriteFlip::Vertical:
            return Vector4(l, t, r, b);
        case UISpriteFlip::Both:
            return Vector4(r, t, l, b);
        default:
            return Vector4(l, b, r, t);
    }
}

Color32 UIAtlasSprite::VertexColor() const {
    Color c = color;
    // The computed final alpha replaces the colour's own, and goes in before ApplyPMA so that a
    // premultiplied atlas gets it too.
    c.a = finalAlpha;
    UISpriteAtlas* a = atlas.get();
    if (a != nullptr && a->IsPremultiplied()) c = UITools::ApplyPMA(c);
    return Color32(c);
}

// --- fills --------------------------------------------------------------------

void UIAtlasSprite::OnFill(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols) {
    if (engine::Texture* tex = GetMainTexture()) {
        // Looks up by name directly: unlike GetSpriteRecord, this step has no fallback to the
        // first sprite and does not raise changed.
        if (!spriteRecord && atlas) spriteRecord = atlas->GetSprite(spriteName);
        if (!spriteRecord) {
            // A picture asked for and not there: said once for each name.
            if (!spriteName.empty() && missingReported_ != spriteName) {
                missingReported_ = spriteName;
                engine::Debug::Log(std::string(kMissingSpriteMessage) + spriteName + " (in " + ToString() + ")");
            }
            return;
        }
        const UISpriteRecord& r = *spriteRecord;
        outerUV = Rect(float(r.x), float(r.y), float(r.width), float(r.height));
        // The record's y counts from the top, hence borderTop in the origin. A record at 10, 20
        // sized 100 by 50 with borders left 8, right 8, top 6 and bottom 4 has its inner part at
        // 18, 26 sized 84 by 40.
        innerUV = Rect(float(r.x + r.borderLeft), float(r.y + r.borderTop),
                       float(r.width - r.borderLeft - r.borderRight), float(r.height - r.borderBottom - r.borderTop));
        outerUV = UIMathUtil::ConvertToTexCoords(outerUV, tex->width(), tex->height());
        innerUV = UIMathUtil::ConvertToTexCoords(innerUV, tex->width(), tex->height());
    }
    switch (GetSpriteType()) {
        case UISpriteType::Simple:
            SimpleFill(verts, uvs, cols);
            break;
        case UISpriteType::Sliced:
            SlicedFill(verts, uvs, cols);
            break;
        case UISpriteType::Tiled:
            TiledFill(verts, uvs, cols);
            break;
        case UISpriteType::Filled:
            FilledFill(verts, uvs, cols);
            break;
        case UISpriteType::Segmented:
            SegmentedFill(verts, uvs, cols);
            break;
        default:
            break;
    }
}

// Expects both scratch arrays to hold real corners in the order bottom-left, top-left, top-right,
// bottom-right. Grid lines left there by SetGridLines are not corners and must go through AddQuad.
void UIAtlasSprite::AppendScratchQuad(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols,
                                      Color32 c) {
    const Vector3 p[4] = {Vector3(g_p[0].x, g_p[0].y, 0), Vector3(g_p[1].x, g_p[1].y, 0),
                          Vector3(g_p[2].x, g_p[2].y, 0), Vector3(g_p[3].x, g_p[3].y, 0)};
    const Color32 k[4] = {c, c, c, c};
    verts.AddRange(p, 4);
    uvs.AddRange(g_t, 4);
    cols.AddRange(k, 4);
}

void UIAtlasSprite::AddQuad(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols, float a,
                            float b, float c, float d, float e, float f, float g, float h, const Color& color) {
    AddQuad(verts, uvs, cols, a, b, c, d, e, f, g, h, Color32(color));
}

// The eight numbers are pairs: x from a to b, y from c to d, then the texture range e to f across
// and g to h up. Four entries go to each list, which keeps the three in step.
void UIAtlasSprite::AddQuad(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols, float a,
                            float b, float c, float d, float e, float f, float g, float h, Color32 color) {
    const Vector3 p[4] = {Vector3(a, c, 0), Vector3(a, d, 0), Vector3(b, d, 0), Vector3(b, c, 0)};
    const Vector2 t[4] = {Vector2(e, g), Vector2(e, h), Vector2(f, h), Vector2(f, g)};
    const Color32 k[4] = {color, color, color, color};
    verts.AddRange(p, 4);
    uvs.AddRange(t, 4);
    cols.AddRange(k, 4);
}

void UIAtlasSprite::SimpleFill(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols) {
    Vector4 d = GetDrawingDimensions();
    Vector4 u = GetDrawingUVs();
    Color32 c = VertexColor();
    g_p[0] = Vector2(d.x, d.y);
    g_p[1] = Vector2(d.x, d.w);
    g_p[2] = Vector2(d.z, d.w);
    g_p[3] = Vector2(d.z, d.y);
    g_t[0] = Vector2(u.x, u.y);
    g_t[1] = Vector2(u.x, u.w);
    g_t[2] = Vector2(u.z, u.w);
    g_t[3] = Vector2(u.z, u.y);
    AppendScratchQuad(verts, uvs, cols, c);
}

// Stores lines, not points: the x values are the four vertical lines and the y values the four
// horizontal ones, independent of each other. From 0 to 100 with left border 10 and right border
// 20 the lines are 0, 10, 80, 100; flipped they are 0, 20, 90, 100 and the texture lines run
// backwards. The border must already be scaled.
void UIAtlasSprite::SetGridLines(const Vector4& d, const Vector4& b) {
    g_p[0].x = d.x;
    g_p[0].y = d.y;
    g_p[3].x = d.z;
    g_p[3].y = d.w;
    if (FlipsX(flip)) {
        g_p[1].x = g_p[0].x + b.z;
        g_p[2].x = g_p[3].x - b.x;
        g_t[0].x = outerUV.xMax();
        g_t[1].x = innerUV.xMax();
        g_t[2].x = innerUV.xMin();
        g_t[3].x = outerUV.xMin();
    } else {
        g_p[1].x = g_p[0].x + b.x;
        g_p[2].x = g_p[3].x - b.z;
        g_t[0].x = outerUV.xMin();
        g_t[1].x = innerUV.xMin();
        g_t[2].x = innerUV.xMax();
        g_t[3].x = outerUV.xMax();
    }
    if (FlipsY(flip)) {
        g_p[1].y = g_p[0].y + b.w;
        g_p[2].y = g_p[3].y - b.y;
        g_t[0].y = outerUV.yMax();
        g_t[1].y = innerUV.yMax();
        g_t[2].y = innerUV.yMin();
        g_t[3].y = outerUV.yMin();
    } else {
        g_p[1].y = g_p[0].y + b.y;
        g_p[2].y = g_p[3].y - b.w;
        g_t[0].y = outerUV.yMin();
        g_t[1].y = innerUV.yMin();
        g_t[2].y = innerUV.yMax();
        g_t[3].y = outerUV.yMax();
    }
}

void UIAtlasSprite::SlicedFill(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols) {
    if (!spriteRecord) return;  // no record resolved: nothing to slice
    if (!spriteRecord->HasBorder()) {
        SimpleFill(verts, uvs, cols);
        return;
    }
    Vector4 b = GetBorder() * (atlas ? atlas->GetPixelSize() : 1.0f);
    SetGridLines(GetDrawingDimensions(), b);
    const Color32 c = VertexColor();
    // Each pair of neighbouring lines bounds a column or row, giving nine quads, or eight with a
    // hidden centre. A border of zero still emits its quads, without area.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1 && centerType == UISegmentMode::Hidden) continue;
            AddQuad(verts, uvs, cols, g_p[i].x, g_p[i + 1].x, g_p[j].y, g_p[j + 1].y, g_t[i].x, g_t[i + 1].x, g_t[j].y,
                    g_t[j + 1].y, c);
        }
}

void UIAtlasSprite::TiledFill(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols) {
    engine::Texture* tex = GetMainTexture();
    if (tex == nullptr) return;
    Vector4 d = GetDrawingDimensions();
    float sA = innerUV.xMin(), sB = innerUV.xMax(), tA = innerUV.yMin(), tB = innerUV.yMax();
    // Exchanging the ends mirrors each tile, while the tiling itself still starts at the bottom
    // left of the rectangle.
    if (FlipsX(flip)) std::swap(sA, sB);
    if (FlipsY(flip)) std::swap(tA, tB);
    const float ps = atlas ? atlas->GetPixelSize() : 1.0f;
    const float tw = innerUV.width * float(tex->width()) * ps, th = innerUV.height * float(tex->height()) * ps;
    // The tile size is also the loop step, so a tile near zero would give an endless or enormous
    // run of quads; below 2 units nothing is drawn.
    if (tw < 2.0f || th < 2.0f) return;
    const Color32 c = VertexColor();
    for (float y = d.y; y < d.w; y += th) {
        float top = y + th, tTop = tB;
        if (top > d.w) {
            tTop = Mathf::Lerp(tA, tB, (d.w - y) / th);
            top = d.w;
        }
        for (float x = d.x; x < d.z; x += tw) {
            float right = x + tw, sRight = sB;
            // The last tile is cut, not squeezed. Across 100 with tiles of 40, the third starts at
            // 80, ends at 100 and shows half of the texture range.
            if (right > d.z) {
                sRight = Mathf::Lerp(sA, sB, (d.z - x) / tw);
                right = d.z;
            }
            AddQuad(verts, uvs, cols, x, right, y, top, sA, sRight, tA, tTop, c);
        }
    }
}

void UIAtlasSprite::SegmentedFill(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols) {
    if (!spriteRecord) return;
    if (!spriteRecord->HasBorder()) {
        SimpleFill(verts, uvs, cols);
        return;
    }
    engine::Texture* tex = GetMainTexture();
    if (tex == nullptr) return;
    const float ps = atlas ? atlas->GetPixelSize() : 1.0f;
    // At least one unit per tile, so that the loops below advance even when the inner area is
    // empty.
    const float tw = std::max(1.0f, innerUV.width * float(tex->width()) * ps);
    const float th = std::max(1.0f, innerUV.height * float(tex->height()) * ps);
    Vector4 b = GetBorder() * ps;
    SetGridLines(GetDrawingDimensions(), b);
    const Color32 c = VertexColor();
    // Copies: the grid lives in the shared scratch arrays.
    float X[4], Y[4], S[4], T[4];
    for (int i = 0; i < 4; ++i) {
        X[i] = g_p[i].x;
        Y[i] = g_p[i].y;
        S[i] = g_t[i].x;
        T[i] = g_t[i].y;
    }
    // Tiles over cell (i, j): repeated along x and / or y, each tile starting
    // at the inner texture range and the last one cut at the cell's edge;
    // along an axis that is not tiled the tile spans the whole cell.
    auto tiles = [&](int i, int j, bool alongX, bool alongY) {
        const float x0 = X[i], x1 = X[i + 1], y0 = Y[j], y1 = Y[j + 1];
        // Borders wider than the rectangle make the grid lines cross. Such a cell, or one without
        // area, is skipped; the do loops would otherwise emit a quad before testing.
        if (!(x0 < x1) || !(y0 < y1)) return;
        const float sA = alongX ? S[1] : S[i], sB = alongX ? S[2] : S[i + 1];
        const float tA = alongY ? T[1] : T[j], tB = alongY ? T[2] : T[j + 1];
        float y = y0;
        do {
            float top = y1, tTop = tB;
            if (alongY && y + th < y1)
                top = y + th;
            else if (alongY)
                tTop = Mathf::Lerp(tA, tB, (y1 - y) / th);
            float x = x0;
            do {
                float right = x1, sRight = sB;
                // The comparison is strict, so a tile that ends exactly at the edge counts as the
                // last and is cut at factor 1, which is its full range. In a cell of 70 with tiles
                // of 30, the third covers 10 and a third of the range.
                if (alongX && x + tw < x1)
                    right = x + tw;
                else if (alongX)
                    sRight = Mathf::Lerp(sA, sB, (x1 - x) / tw);
                AddQuad(verts, uvs, cols, x, right, y, top, sA, sRight, tA, tTop, c);
                x = right;
            } while (alongX && x < x1);
            y = top;
        } while (alongY && y < y1);
    };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            int mode;
            bool alongX = false, alongY = false;
            if (i == 1 && j == 1) {
                // The centre repeats both ways, while an edge repeats only along its length and
                // keeps its border thickness whole.
                mode = centerType;
                alongX = alongY = true;
            } else if (i == 1) {
                mode = j == 0 ? bottomType : topType;
                alongX = true;
            } else if (j == 1) {
                mode = i == 0 ? leftType : rightType;
                alongY = true;
            } else {
                mode = UISegmentMode::Sliced;  // corners: always one quad
            }
            // A mode that is neither Sliced nor Tiled, such as Hidden, leaves the cell empty.
            if (mode == UISegmentMode::Sliced) {
                AddQuad(verts, uvs, cols, X[i], X[i + 1], Y[j], Y[j + 1], S[i], S[i + 1], T[j], T[j + 1], c);
            } else if (mode == UISegmentMode::Tiled) {
                tiles(i, j, alongX, alongY);
            }
        }
    }
}

void UIAtlasSprite::FilledFill(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols) {
    if (fillAmount < 0.001f) return;
    const Color32 c = VertexColor();
    Vector4 d = GetDrawingDimensions();
    Vector4 u = GetDrawingUVs();
    float x0 = d.x, y0 = d.y, x1 = d.z, y1 = d.w;
    float s0 = u.x, t0 = u.y, s1 = u.z, t1 = u.w;
    if (fillDirection == UIFillDirection::Vertical) {
        // Position and texture range shrink by the same share, so the picture is uncovered and not
        // squashed. The texture difference keeps its sign, which makes this work for flipped
        // sprites too.
        float fh = (y1 - y0) * fillAmount, ft = (t1 - t0) * fillAmount;
        if (!invertFill) {
            y1 = y0 + fh;
            t1 = t0 + ft;
        } else {
            y0 = y1 - fh;
            t0 = t1 - ft;
        }
    } else if (fillDirection == UIFillDirection::Horizontal) {
        float fw = (x1 - x0) * fillAmount, fs = (s1 - s0) * fillAmount;
        // From 0 to 200 at a fill of 0.25, the part kept is 0 to 50, or 150 to 200 when inverted.
        if (!invertFill) {
            x1 = x0 + fw;
            s1 = s0 + fs;
        } else {
            x0 = x1 - fw;
            s0 = s1 - fs;
        }
    }
    auto setQuad = [](float a0, float b0, float a1, float b1, Vector2* q) {
        q[0] = Vector2(a0, b0);
        q[1] = Vector2(a0, b1);
        q[2] = Vector2(a1, b1);
        q[3] = Vector2(a1, b0);
    };
    setQuad(x0, y0, x1, y1, g_p);
    setQuad(s0, t0, s1, t1, g_t);
    const int dir = fillDirection;
    // The linear directions have already trimmed the quad, and a full radial fill needs no cut, so
    // both end here with one plain quad.
    if (fillAmount >= 1.0f ||
        (dir != UIFillDirection::Radial90 && dir != UIFillDirection::Radial180 && dir != UIFillDirection::Radial360)) {
        AppendScratchQuad(verts, uvs, cols, c);
        return;
    }
    if (dir == UIFillDirection::Radial90) {
        if (RadialCut(g_p, g_t, fillAmount, invertFill, 0)) AppendScratchQuad(verts, uvs, cols, c);
        return;
    }
    if (dir == UIFillDirection::Radial180) {
        // The halves lie left and right and both turn about the bottom centre: corner 3 of the
        // left half and corner 0 of the right. At a fill of 0.75 the left half gets 1 and the
        // right 0.5; inverted, the right half fills first.
        for (int side = 0; side < 2; ++side) {
            const float a0 = side == 0 ? 0.0f : 0.5f, a1 = side == 0 ? 0.5f : 1.0f;
            setQuad(Mathf::Lerp(x0, x1, a0), y0, Mathf::Lerp(x0, x1, a1), y1, g_p);
            setQuad(Mathf::Lerp(s0, s1, a0), t0, Mathf::Lerp(s0, s1, a1), t1, g_t);
            float value = Mathf::Clamp01(2.0f * fillAmount - float(invertFill ? 1 - side : side));
            if (RadialCut(g_p, g_t, value, !invertFill, UIMathUtil::RepeatIndex(side + 3, 4)))
                AppendScratchQuad(verts, uvs, cols, c);
        }
        return;
    }
    // Radial360: the four quarters, each sweeping around the sprite's centre.
    static constexpr float kFractions[4][4] = {
        {0.0f, 0.5f, 0.0f, 0.5f}, {0.0f, 0.5f, 0.5f, 1.0f}, {0.5f, 1.0f, 0.5f, 1.0f}, {0.5f, 1.0f, 0.0f, 0.5f}};
    for (int q = 0; q < 4; ++q) {
        const float* f = kFractions[q];
        setQuad(Mathf::Lerp(x0, x1, f[0]), Mathf::Lerp(y0, y1, f[2]), Mathf::Lerp(x0, x1, f[1]),
                Mathf::Lerp(y0, y1, f[3]), g_p);
        setQuad(Mathf::Lerp(s0, s1, f[0]), Mathf::Lerp(t0, t1, f[2]), Mathf::Lerp(s0, s1, f[1]),
                Mathf::Lerp(t0, t1, f[3]), g_t);
        // Picks the corner of each quarter that touches the centre: 2 for bottom-left, 3 for
        // top-left, 0 for top-right, 1 for bottom-right.
        const int corner = UIMathUtil::RepeatIndex(q + 2, 4);
        // Quarters fill in turn, counterclockwise from the top, or clockwise when inverted. At 0.6
        // the total is 2.4 quarters: top-left and bottom-left are full, bottom-right gets 0.4, and
        // top-right falls below zero and is dropped.
        float value = Mathf::Clamp01(4.0f * fillAmount - float(invertFill ? corner : 3 - corner));
        if (RadialCut(g_p, g_t, value, invertFill, corner)) AppendScratchQuad(verts, uvs, cols, c);
    }
}

// Cuts positions and texture corners by the same angle, so the picture stays in place under the
// cut. Returns false when nothing is left to draw, and the caller then appends no quad.
bool UIAtlasSprite::RadialCut(Vector2* p, Vector2* t, float fill, bool invert, int corner) {
    if (fill < 0.001f) return false;
    // Going round the corner indices swaps the roles of the two axes at odd corners, so the sense
    // is reversed there to keep one turning direction across neighbouring pieces.
    const bool inv = invert != ((corner & 1) == 1);
    if (fill > 0.999f && !inv) return true;
    float a = Mathf::Clamp01(fill);
    // The inverted cut keeps the part beyond the angle, so the angle shrinks as the fill grows. A
    // full fill gives angle 0, which leaves the quad whole.
    if (inv) a = 1.0f - a;
    a *= 1.5707964f;
    const float cs = std::cos(a), sn = std::sin(a);
    RadialCutCorner(p, cs, sn, inv, corner);
    RadialCutCorner(t, cs, sn, inv, corner);
    return true;
}

void UIAtlasSprite::RadialCutCorner(Vector2* A, float cs, float sn, bool invert, int corner) {
    const int i0 = corner, i1 = UIMathUtil::RepeatIndex(corner + 1, 4), i2 = UIMathUtil::RepeatIndex(corner + 2, 4),
              i3 = UIMathUtil::RepeatIndex(corner + 3, 4);
    auto L = [](float a, float b, float t) { return Mathf::Lerp(a, b, t); };
    if ((corner & 1) == 1) {
        // Dividing by the larger of the two stretches the ray from the pivot until it meets the
        // quad's border, and the smaller becomes the fraction along that side.
        if (sn > cs) {
            cs /= sn;
            sn = 1.0f;
            if (invert) {
                A[i1].x = L(A[i0].x, A[i2].x, cs);
                A[i2].x = A[i1].x;
            }
        } else if (cs > sn) {
            sn /= cs;
            cs = 1.0f;
            if (!invert) {
                A[i2].y = L(A[i0].y, A[i2].y, sn);
                A[i3].y = A[i2].y;
            }
        } else {
            cs = 1.0f;
            sn = 1.0f;
        }
        if (invert)
            A[i1].y = L(A[i0].y, A[i2].y, sn);
        else
            A[i3].x = L(A[i0].x, A[i2].x, cs);
    } else {
        // At corner 0 with a third filled the angle is 30 degrees: sn becomes about 0.58 and cs 1.
        // Corners 1 and 2 then meet on the right side at 58 percent of the height, so the quad
        // shrinks to a triangle while still having four vertices.
        if (cs > sn) {
            sn /= cs;
            cs = 1.0f;
            if (!invert) {
                A[i1].y = L(A[i0].y, A[i2].y, sn);
                A[i2].y = A[i1].y;
            }
        } else if (sn > cs) {
            cs /= sn;
            sn = 1.0f;
            if (invert) {
                A[i2].x = L(A[i0].x, A[i2].x, cs);
                A[i3].x = A[i2].x;
            }
        } else {
            cs = 1.0f;
            sn = 1.0f;
        }
        // The opposite corner may have been moved above, but only along the other axis, so the
        // coordinate read here is still the original one.
        if (invert)
            A[i3].y = L(A[i0].y, A[i2].y, sn);
        else
            A[i1].x = L(A[i0].x, A[i2].x, cs);
    }
}

std::shared_ptr<engine::Component> UIAtlasSprite::Clone(engine::CloneContext& ctx) const {
    std::shared_ptr<UIAtlasSprite> copy = ctx.Copy(*this);
    // Must follow the copy, whose anchors still point at the source's targets.
    copy->RemapAnchors(ctx);
    copy->spriteRecord = nullptr;  // resolved again by name
    copy->spriteResolved = false;
    // The copy reports a missing picture for itself, even if the source has already done so.
    copy->missingReported_.clear();
    return copy;
}

// A separate override, because ctx.Copy is given the type of the object here and the copy has to
// remain a UILegacyFilledSprite.
std::shared_ptr<engine::Component> UILegacyFilledSprite::Clone(engine::CloneContext& ctx) const {
    std::shared_ptr<UILegacyFilledSprite> copy = ctx.Copy(*this);
    copy->RemapAnchors(ctx);
    copy->spriteRecord = nullptr;
    copy->spriteResolved = false;
    return copy;
}

}  // namespace uikit
