/*
 * Draws triangles, rectangles and lines into a CPU frame buffer of colours and depths.
 * DrawTriangles loads vertices, clips them against the view volume where needed and hands each
 * piece to RasterizeClipped, which snaps it to a subpixel grid, applies culling and scissor and
 * sets up linear planes for the attributes. A fill routine compiled for the texture, blend and
 * clip modes then walks the rows, asking RowSpan for the columns to shade. Callers' coordinates
 * run upward from the bottom, while the storage holds the top row first, so rows are flipped
 * between the two.
 */
#include "engine/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/Texture.h"

namespace engine {

// --- PixelRect / FrameBuffer -------------------------------------------------

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    // Disjoint rectangles give a size of zero, never a negative one, so loops over the result run
    // zero times.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void FrameBuffer::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    color_.assign(size_t(width_) * height_, Color32(0, 0, 0, 0));
    depth_.assign(size_t(width_) * height_, 1.0f);
}

Color32 FrameBuffer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Row 0 is the bottom for callers but the last row in memory: in a frame 100 high, y = 0 reads
    // row 99.
    return color_[size_t(height_ - 1 - y) * width_ + x];
}

void FrameBuffer::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    color_[size_t(height_ - 1 - y) * width_ + x] = c;
}

float FrameBuffer::GetDepth(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 1.0f;
    return depth_[size_t(height_ - 1 - y) * width_ + x];
}

void FrameBuffer::Clear(const PixelRect& area, Color32 color, bool clearColor, bool clearDepth) {
    PixelRect r = area.Intersect(bounds());
    if (r.empty()) return;
    for (int y = r.y; y < r.y + r.height; ++y) {
        size_t row = size_t(height_ - 1 - y) * width_ + r.x;
        if (clearColor) std::fill_n(color_.begin() + row, r.width, color);
        if (clearDepth) std::fill_n(depth_.begin() + row, r.width, 1.0f);
    }
}

std::vector<uint8_t> FrameBuffer::EncodePNG() const {
    return image::EncodePNG(color_.data(), width_, height_, width_, 3);
}

bool FrameBuffer::SavePNG(const std::string& path, std::string* error) const {
    if (width_ < 1 || height_ < 1) {
        if (error) *error = "the frame is empty";
        return false;
    }
    std::vector<uint8_t> png = EncodePNG();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

namespace raster {

Stats& stats() {
    static Stats s;
    return s;
}

// Gives the product of all levels' fades, so a point outside one level is invisible whatever the
// others say. Without levels it is 1.
float SoftClipFactor(const SoftClip* levels, int count, Vector2 p) {
    float factor = 1.0f;
    for (int i = 0; i < count; ++i) {
        const Vector4& r = levels[i].range;
        const Vector4& a = levels[i].args;
        // Rotates the point by args.zw, then scales and shifts it so that the level's edges lie at
        // -1 and 1.
        float qx = a.w * p.x - a.z * p.y;
        float qy = a.z * p.x + a.w * p.y;
        float ux = qx * r.z + r.x;
        float uy = qy * r.w + r.y;
        // The fade grows from 0 at the edge with slope args.xy: at ux = 0.95 and a slope of 10 it
        // is 0.5, and the smaller axis decides.
        float fx = (1.0f - std::fabs(ux)) * a.x;
        float fy = (1.0f - std::fabs(uy)) * a.y;
        float f = fx < fy ? fx : fy;
        factor *= f <= 0.0f ? 0.0f : (f >= 1.0f ? 1.0f : f);  // NaN falls to 0 as well
    }
    return factor;
}

namespace {

// Per-vertex values carried through clipping and interpolation.
constexpr int kU = 0, kV = 1, kR = 2, kG = 3, kB = 4, kA = 5, kLX = 6, kLY = 7, kAttrs = 8;
struct ClipVertex {
    float p[4];  // clip-space x, y, z, w
    float a[kAttrs];
};

// Interpolated plane values: NDC z, 1/w, then the attributes.
constexpr int kPZ = 0, kPQ = 1, kPAttr = 2, kPlanes = kPAttr + kAttrs;

struct ByteTable {
    float v[256];
    ByteTable() {
        for (int i = 0; i < 256; ++i) v[i] = float(i) / 255.0f;
    }
};
const ByteTable kByte;

inline uint8_t ToByte(float v) {
    v = v > 0.0f ? v : 0.0f;  // NaN becomes 0 too
    v = v < 1.0f ? v : 1.0f;
    // Adding 0.5 rounds to nearest: 0.5 becomes 128, not 127.
    return uint8_t(int(v * 255.0f + 0.5f));
}

inline int FloorInt(float f) {
    if (!(f > -1.0e8f && f < 1.0e8f)) return f > 0.0f ? 100000000 : -100000000;  // NaN and far out
    int i = int(f);
    // The cast cuts toward zero, so negatives with a fraction need one less: -0.25 casts to 0 and
    // returns -1.
    return i - (f < float(i));
}

struct TexInfo {
    const Color32* px = nullptr;
    int w = 1;
    int h = 1;
    bool repeat = true;
};

inline int WrapCoord(int v, int size, bool repeat) {
    if (static_cast<unsigned>(v) < static_cast<unsigned>(size)) return v;  // the usual case: inside
    if (repeat) {
        // The remainder keeps the sign of v: -5 with size 4 gives -1, which becomes 3.
        int m = v % size;
        return m < 0 ? m + size : m;
    }
    return v < 0 ? 0 : (v >= size ? size - 1 : v);
}

// Tex: 0 none (white), 1 point, 2 bilinear.
template <int Tex>
inline void Sample(const TexInfo& t, float u, float v, float out[4]) {
    if constexpr (Tex == 0) {
        out[0] = out[1] = out[2] = out[3] = 1.0f;
    } else if constexpr (Tex == 1) {
        int x = WrapCoord(FloorInt(u * float(t.w)), t.w, t.repeat);
        int y = WrapCoord(FloorInt(v * float(t.h)), t.h, t.repeat);
        Color32 c = t.px[size_t(y) * t.w + x];
        out[0] = kByte.v[c.r];
        out[1] = kByte.v[c.g];
        out[2] = kByte.v[c.b];
        out[3] = kByte.v[c.a];
    } else {
        // Texel centres lie at half positions, hence the shift: with width 4, u = 0.5 gives 1.5,
        // an even mix of texels 1 and 2.
        float fx = u * float(t.w) - 0.5f, fy = v * float(t.h) - 0.5f;
        int x0 = FloorInt(fx), y0 = FloorInt(fy);
        // Weights in 1/256 steps, blended in integers.
        int ix = int((fx - float(x0)) * 256.0f), iy = int((fy - float(y0)) * 256.0f);
        // Bounds the weights to 0..256, so that no product below turns negative.
        ix = ix < 0 ? 0 : (ix > 256 ? 256 : ix);
        iy = iy < 0 ? 0 : (iy > 256 ? 256 : iy);
        // Both neighbours wrap on their own: at u = 0 with width 4 and repeat, texels 3 and 0 are
        // mixed.
        int xa = WrapCoord(x0, t.w, t.repeat), xb = WrapCoord(x0 + 1, t.w, t.repeat);
        int ya = WrapCoord(y0, t.h, t.repeat), yb = WrapCoord(y0 + 1, t.h, t.repeat);
        const Color32* ra = t.px + size_t(ya) * t.w;
        const Color32* rb = t.px + size_t(yb) * t.w;
        Color32 c00 = ra[xa], c10 = ra[xb], c01 = rb[xa], c11 = rb[xb];
        // The four weights add up to 65536, so a sum is at most 65536 * 255 and fits an int; k
        // scales it back to 0..1.
        int w00 = (256 - ix) * (256 - iy), w10 = ix * (256 - iy), w01 = (256 - ix) * iy, w11 = ix * iy;
        constexpr float k = 1.0f / (65536.0f * 255.0f);
        out[0] = float(w00 * c00.r + w10 * c10.r + w01 * c01.r + w11 * c11.r) * k;
        out[1] = float(w00 * c00.g + w10 * c10.g + w01 * c01.g + w11 * c11.g) * k;
        out[2] = float(w00 * c00.b + w10 * c10.b + w01 * c01.b + w11 * c11.b) * k;
        out[3] = float(w00 * c00.a + w10 * c10.a + w01 * c01.a + w11 * c11.a) * k;
    }
}

template <BlendMode Blend>
inline void BlendPixel(Color32& d, const float c[4]) {
    if constexpr (Blend == BlendMode::Opaque) {
        d = Color32(ToByte(c[0]), ToByte(c[1]), ToByte(c[2]), ToByte(c[3]));
    } else if constexpr (Blend == BlendMode::Alpha) {
        float a = c[3];
        float ia = 1.0f - a;
        // Alpha is blended with the same factors as colour, so 0.5 over an opaque pixel leaves
        // 0.25 + 0.5 = 0.75.
        d = Color32(ToByte(c[0] * a + kByte.v[d.r] * ia), ToByte(c[1] * a + kByte.v[d.g] * ia),
                    ToByte(c[2] * a + kByte.v[d.b] * ia), ToByte(a * a + kByte.v[d.a] * ia));
    } else {
        float ia = 1.0f - c[3];
        d = Color32(ToByte(c[0] + kByte.v[d.r] * ia), ToByte(c[1] + kByte.v[d.g] * ia),
                    ToByte(c[2] + kByte.v[d.b] * ia), ToByte(c[3] + kByte.v[d.a] * ia));
    }
}

// One triangle, set up in pixel space: rows run top to bottom, x right.
struct Setup {
    // Products of two differences reach about 2.6e17 under the limit of 1e6 pixels set in
    // RasterizeClipped, which needs 64 bits.
    int64_t X[3], Y[3];  // vertex positions in 1/256 pixel
    bool owned[3];       // edge i -> i+1 owns the pixel centres lying exactly on it
    float x0, y0;        // vertex 0 in pixels (snapped)
    float base[kPlanes], ddx[kPlanes], ddy[kPlanes];
    bool persp;
    bool varyColor;
    float color[4];  // vertex colour times tint, when it does not vary
    PixelRect cols;  // column range (x, width) and row range (y, height) to visit, in frame rows
};

struct DrawContext {
    FrameBuffer* frame;
    const RasterState* state;
    TexInfo tex;
    float tint[4];
};

// Span of pixel columns [xs, xe] of row `row` inside the triangle.
inline bool RowSpan(const Setup& s, int row, int cmin, int cmax, int& xs, int& xe) {
    const int64_t py = int64_t(row) * 256 + 128;
    xs = cmin;
    xe = cmax;
    for (int i = 0; i < 3; ++i) {
        int j = i == 2 ? 0 : i + 1;
        int64_t dx = s.X[j] - s.X[i], dy = s.Y[j] - s.Y[i];
        // E(px) = dx * (py - Yi) - dy * (px - Xi) = a * px + b
        int64_t a = -dy;
        int64_t b = dx * (py - s.Y[i]) + dy * s.X[i];
        bool own = s.owned[i];
        auto inside = [&](int x) {
            int64_t e = a * (int64_t(x) * 256 + 128) + b;
            return e > 0 || (e == 0 && own);
        };
        // A horizontal edge gives the same answer for the whole row, and dividing by a would fail.
        if (a == 0) {
            if (!(b > 0 || (b == 0 && own))) return false;
            continue;
        }
        // A floating-point estimate of the crossing column; the integer test then steps to the
        // exact one, so rounding cannot open gaps or double pixels between neighbours. A vertical
        // edge at pixel 10 gives 9.5; with the inside to its right this rounds up to column 10,
        // whose centre is 10.5.
        double bound = (double(-b) / double(a) - 128.0) / 256.0;
        if (a > 0) {  // inside to the right of the bound
            if (bound > double(xe) + 1.0) return false;
            int x = bound < double(xs) - 1.0 ? xs : int(std::ceil(bound));
            while (x > xs && inside(x - 1)) --x;
            while (x <= xe && !inside(x)) ++x;
            xs = std::max(xs, x);
        } else {  // inside to the left
            if (bound < double(xs) - 1.0) return false;
            int x = bound > double(xe) + 1.0 ? xe : int(std::floor(bound));
            while (x < xe && inside(x + 1)) ++x;
            while (x >= xs && !inside(x)) --x;
            xe = std::min(xe, x);
        }
        if (xs > xe) return false;
    }
    return xs <= xe;
}

// The template flags move the mode choices out of the pixel loop. General is needed for
// perspective, varying colour or depth; without it depth is neither read nor written.
template <int Tex, BlendMode Blend, bool Clip, bool General>
void FillTriangle(const DrawContext& ctx, const Setup& s) {
    FrameBuffer& fb = *ctx.frame;
    const RasterState& st = *ctx.state;
    const int W = fb.width();
    Color32* pixels = fb.pixels().data();
    float* depth = fb.depth().data();
    const bool depthTest = st.depthTest, depthWrite = st.depthWrite;
    uint64_t shaded = 0;
    float v[kPlanes];
    const int cmin = s.cols.x, cmax = s.cols.x + s.cols.width - 1;
    for (int row = s.cols.y; row < s.cols.y + s.cols.height; ++row) {
        int xs, xe;
        if (!RowSpan(s, row, cmin, cmax, xs, xe)) continue;
        float fx = float(xs) + 0.5f - s.x0, fy = float(row) + 0.5f - s.y0;
        for (int k = 0; k < kPlanes; ++k) v[k] = s.base[k] + s.ddx[k] * fx + s.ddy[k] * fy;
        Color32* line = pixels + size_t(row) * W;
        float* dline = depth + size_t(row) * W;
        for (int x = xs; x <= xe; ++x) {
            float z01 = 0.0f;
            bool drawn = true;
            if constexpr (General) {
                // NDC depth -1..1 maps to 0..1. An equal depth passes the test, so a later
                // triangle at the same depth is drawn over the earlier one.
                z01 = v[kPZ] * 0.5f + 0.5f;
                if (depthTest && z01 > dline[x]) drawn = false;
            }
            if (drawn) {
                float w = 1.0f;
                if constexpr (General) {
                    // Attributes were multiplied by 1/w in the setup, so this w restores their
                    // true values.
                    if (s.persp) w = 1.0f / v[kPQ];
                }
                float c[4];
                Sample<Tex>(ctx.tex, v[kPAttr + kU] * w, v[kPAttr + kV] * w, c);
                if (General && s.varyColor) {
                    c[0] *= v[kPAttr + kR] * w * ctx.tint[0];
                    c[1] *= v[kPAttr + kG] * w * ctx.tint[1];
                    c[2] *= v[kPAttr + kB] * w * ctx.tint[2];
                    c[3] *= v[kPAttr + kA] * w * ctx.tint[3];
                } else {
                    c[0] *= s.color[0];
                    c[1] *= s.color[1];
                    c[2] *= s.color[2];
                    c[3] *= s.color[3];
                }
                if constexpr (Clip) {
                    float f = SoftClipFactor(st.clip, st.clipCount, Vector2(v[kPAttr + kLX] * w, v[kPAttr + kLY] * w));
                    c[3] *= f;
                    // Premultiplied colour already contains its alpha, so the fade must scale it
                    // too or the clipped edge would glow.
                    if constexpr (Blend == BlendMode::Premultiplied) {
                        c[0] *= f;
                        c[1] *= f;
                        c[2] *= f;
                    }
                }
                // Under Alpha a fully transparent pixel writes neither colour nor depth, so it
                // does not hide what is drawn behind it later.
                if (Blend != BlendMode::Alpha || c[3] > 0.0f) {
                    BlendPixel<Blend>(line[x], c);
                    if constexpr (General) {
                        if (depthWrite) dline[x] = z01;
                    }
                }
                ++shaded;
            }
            // Steps for hidden pixels as well, or the following ones would read shifted
            // attributes.
            for (int k = 0; k < kPlanes; ++k) v[k] += s.ddx[k];
        }
    }
    stats().pixels += shaded;
}

using FillFn = void (*)(const DrawContext&, const Setup&);

// Turns run-time flags into a compiled variant. With PickBlend and PickFill this selects one of 3
// * 3 * 4 = 36 fills.
template <int Tex, BlendMode Blend>
FillFn Pick(bool clip, bool general) {
    if (clip) return general ? &FillTriangle<Tex, Blend, true, true> : &FillTriangle<Tex, Blend, true, false>;
    return general ? &FillTriangle<Tex, Blend, false, true> : &FillTriangle<Tex, Blend, false, false>;
}

template <int Tex>
FillFn PickBlend(BlendMode b, bool clip, bool general) {
    switch (b) {
        case BlendMode::Opaque: return Pick<Tex, BlendMode::Opaque>(clip, general);
        case BlendMode::Premultiplied: return Pick<Tex, BlendMode::Premultiplied>(clip, general);
        default: return Pick<Tex, BlendMode::Alpha>(clip, general);
    }
}

FillFn PickFill(int tex, BlendMode b, bool clip, bool general) {
    if (tex == 1) return PickBlend<1>(b, clip, general);
    if (tex == 2) return PickBlend<2>(b, clip, general);
    return PickBlend<0>(b, clip, general);
}

// Signed distance to clip plane k (inside when >= 0).
inline float PlaneDistance(const ClipVertex& v, int k) {
    const float x = v.p[0], y = v.p[1], z = v.p[2], w = v.p[3];
    switch (k) {
        case 0: return x + w;
        case 1: return w - x;
        case 2: return y + w;
        case 3: return w - y;
        case 4: return z + w;
        case 5: return w - z;
        // Keeps w above zero by a small margin, so the division by w in RasterizeClipped stays
        // finite.
        default: return w - 1e-6f;
    }
}
// Must match the cases of PlaneDistance, the default included.
constexpr int kClipPlanes = 7;

// Walks the edges, keeping inside vertices and adding a new one where an edge crosses the plane.
// The output must be another array than the input; a convex polygon gains at most one vertex per
// plane.
int ClipPolygon(const ClipVertex* in, int n, ClipVertex* out, int plane) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        float da = PlaneDistance(a, plane), db = PlaneDistance(b, plane);
        if (da >= 0) out[m++] = a;
        if ((da >= 0) != (db >= 0)) {
            // The signs differ here, so the divisor is not zero: distances 3 and -1 give 0.75 of
            // the way to b.
            float t = da / (da - db);
            ClipVertex& c = out[m++];
            for (int k = 0; k < 4; ++k) c.p[k] = a.p[k] + (b.p[k] - a.p[k]) * t;
            for (int k = 0; k < kAttrs; ++k) c.a[k] = a.a[k] + (b.a[k] - a.a[k]) * t;
        }
    }
    return m;
}

struct Projected {
    float sx, sy;  // pixels, x right, y down from the frame's top
    float z, q;    // NDC z, 1 / w
    const ClipVertex* v;
};

void RasterizeClipped(const DrawContext& ctx, const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
    const RasterState& st = *ctx.state;
    const FrameBuffer& fb = *ctx.frame;
    const ClipVertex* cv[3] = {&a, &b, &c};
    Projected p[3];
    for (int i = 0; i < 3; ++i) {
        float w = cv[i]->p[3];
        // Written as a negation so that NaN is rejected as well; NaN can pass the plane tests,
        // whose comparisons it makes false.
        if (!(w > 0.0f)) return;
        float q = 1.0f / w;
        float nx = cv[i]->p[0] * q, ny = cv[i]->p[1] * q;
        float screenX = st.viewport.x + (nx * 0.5f + 0.5f) * st.viewport.width;
        float screenY = st.viewport.y + (ny * 0.5f + 0.5f) * st.viewport.height;
        p[i] = {screenX, float(fb.height()) - screenY, cv[i]->p[2] * q, q, cv[i]};
        if (!(std::fabs(p[i].sx) < 1.0e6f && std::fabs(p[i].sy) < 1.0e6f)) return;
    }
    Setup s;
    for (int i = 0; i < 3; ++i) {
        // Snapping to the grid gives shared vertices the same integers, so the edge tests of
        // neighbouring triangles agree exactly.
        s.X[i] = int64_t(std::llround(double(p[i].sx) * 256.0));
        s.Y[i] = int64_t(std::llround(double(p[i].sy) * 256.0));
    }
    // Twice the signed area in frame rows (y down); on the screen (y up) a
    // clockwise triangle has a positive value here.
    int64_t area = (s.X[1] - s.X[0]) * (s.Y[2] - s.Y[0]) - (s.X[2] - s.X[0]) * (s.Y[1] - s.Y[0]);
    if (area == 0) return;
    bool clockwise = area > 0;  // front face
    // Culling comes before the swap below, which makes all triangles clockwise.
    if ((st.cull == CullMode::Back && !clockwise) || (st.cull == CullMode::Front && clockwise)) return;
    if (area < 0) {
        // Swaps positions and attributes together; RowSpan takes the positive side of each edge as
        // inside, which holds only for this winding.
        std::swap(p[1], p[2]);
        std::swap(s.X[1], s.X[2]);
        std::swap(s.Y[1], s.Y[2]);
    }
    for (int i = 0; i < 3; ++i) {
        int j = i == 2 ? 0 : i + 1;
        int64_t dx = s.X[j] - s.X[i], dy = s.Y[j] - s.Y[i];
        // Right and bottom edges own the centres lying on them. A neighbour runs along the shared
        // edge in the opposite direction, so exactly one of the two draws such a pixel.
        s.owned[i] = dy > 0 || (dy == 0 && dx < 0);
    }
    // Pixel range: bounding box cut to the scissor and the frame.
    PixelRect sc = st.scissor.Intersect(fb.bounds());
    if (sc.empty()) return;
    // The scissor counts from the bottom: in a frame 100 high, y 10 and height 20 cover rows 70 to
    // 89.
    int rowTop = fb.height() - (sc.y + sc.height);  // first frame row of the scissor
    int rowBottom = fb.height() - 1 - sc.y;
    int64_t minX = std::min({s.X[0], s.X[1], s.X[2]}), maxX = std::max({s.X[0], s.X[1], s.X[2]});
    int64_t minY = std::min({s.Y[0], s.Y[1], s.Y[2]}), maxY = std::max({s.Y[0], s.Y[1], s.Y[2]});
    // First column whose centre is not left of the triangle: minX 640 is 2.5 pixels and gives
    // column 2. The upper bounds find the last such centre by rounding down.
    int c0 = int(std::max<int64_t>(sc.x, (minX - 128 + 255) >> 8));
    int c1 = int(std::min<int64_t>(sc.x + sc.width - 1, (maxX - 128) >> 8));
    int r0 = int(std::max<int64_t>(rowTop, (minY - 128 + 255) >> 8));
    int r1 = int(std::min<int64_t>(rowBottom, (maxY - 128) >> 8));
    if (c0 > c1 || r0 > r1) return;
    s.cols = {c0, r0, c1 - c0 + 1, r1 - r0 + 1};

    // Attribute planes over pixel centres.
    float xs[3], ys[3];
    for (int i = 0; i < 3; ++i) {
        xs[i] = float(s.X[i]) / 256.0f;
        ys[i] = float(s.Y[i]) / 256.0f;
    }
    s.x0 = xs[0];
    s.y0 = ys[0];
    const float qa = p[0].q, qb = p[1].q, qc = p[2].q;
    // Equal 1/w at all corners means no perspective, and the fill can skip a division per pixel.
    s.persp = std::fabs(qa - qb) > 1e-6f * std::fabs(qa) || std::fabs(qa - qc) > 1e-6f * std::fabs(qa);
    float f[3][kPlanes];
    for (int i = 0; i < 3; ++i) {
        // Attributes divided by w change linearly on the screen; z below is already NDC and needs
        // no such factor.
        float m = s.persp ? p[i].q : 1.0f;
        f[i][kPZ] = p[i].z;
        f[i][kPQ] = p[i].q;
        for (int k = 0; k < kAttrs; ++k) f[i][kPAttr + k] = p[i].v->a[k] * m;
    }
    double det = double(xs[1] - xs[0]) * (ys[2] - ys[0]) - double(xs[2] - xs[0]) * (ys[1] - ys[0]);
    if (det == 0.0) return;
    for (int k = 0; k < kPlanes; ++k) {
        double d1 = f[1][k] - f[0][k], d2 = f[2][k] - f[0][k];
        s.base[k] = f[0][k];
        // Solves the two edge equations for the slopes, so that each plane passes through its
        // values at all three corners.
        s.ddx[k] = float((d1 * (ys[2] - ys[0]) - d2 * (ys[1] - ys[0])) / det);
        s.ddy[k] = float((d2 * (xs[1] - xs[0]) - d1 * (xs[2] - xs[0])) / det);
    }
    const float* c0v = p[0].v->a;
    s.varyColor = false;
    for (int i = 1; i < 3; ++i)
        for (int k = kR; k <= kA; ++k)
            if (p[i].v->a[k] != c0v[k]) s.varyColor = true;
    for (int k = 0; k < 4; ++k) s.color[k] = c0v[kR + k] * ctx.tint[k];

    int texMode = 0;
    if (ctx.tex.px) texMode = (st.texture->filterMode() == FilterMode::Point) ? 1 : 2;
    bool general = s.persp || s.varyColor || st.depthTest || st.depthWrite;
    FillFn fill = PickFill(texMode, st.blend, st.clipCount > 0, general);
    // Counts drawn pieces, so a clipped triangle may count several times.
    ++stats().triangles;
    fill(ctx, s);
}

}  // namespace

void DrawTriangles(FrameBuffer& frame, const RasterState& state, std::span<const RasterVertex> vertices,
                   std::span<const uint16_t> indices) {
    if (frame.width() < 1 || frame.height() < 1) return;
    DrawContext ctx{&frame, &state, {}, {state.tint.r, state.tint.g, state.tint.b, state.tint.a}};
    if (state.texture) {
        ctx.tex.px = state.texture->appliedPixels();
        ctx.tex.w = state.texture->width();
        ctx.tex.h = state.texture->height();
        ctx.tex.repeat = state.texture->wrapMode() == TextureWrapMode::Repeat;
    }
    if (state.clipCount < 0 || state.clipCount > 4) return;
    const Vector4& st = state.textureST;
    auto load = [&](const RasterVertex& rv, ClipVertex& out) {
        out.p[0] = rv.position.x;
        out.p[1] = rv.position.y;
        out.p[2] = rv.position.z;
        out.p[3] = rv.position.w;
        out.a[kU] = rv.uv.x * st.x + st.z;
        out.a[kV] = rv.uv.y * st.y + st.w;
        out.a[kR] = kByte.v[rv.color.r];
        out.a[kG] = kByte.v[rv.color.g];
        out.a[kB] = kByte.v[rv.color.b];
        out.a[kA] = kByte.v[rv.color.a];
        out.a[kLX] = rv.local.x;
        out.a[kLY] = rv.local.y;
    };
    const size_t n = vertices.size();
    // Three corners plus one per plane make at most 10, so 16 leaves room.
    ClipVertex polyA[16], polyB[16];
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        uint16_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        // An index past the vertices drops its triangle only; the rest are still drawn.
        if (i0 >= n || i1 >= n || i2 >= n) continue;
        load(vertices[i0], polyA[0]);
        load(vertices[i1], polyA[1]);
        load(vertices[i2], polyA[2]);
        bool inside = true;
        for (int k = 0; k < kClipPlanes && inside; ++k)
            for (int i = 0; i < 3; ++i)
                if (PlaneDistance(polyA[i], k) < 0) {
                    inside = false;
                    break;
                }
        if (inside) {
            RasterizeClipped(ctx, polyA[0], polyA[1], polyA[2]);
            continue;
        }
        int count = 3;
        ClipVertex* in = polyA;
        ClipVertex* out = polyB;
        for (int k = 0; k < kClipPlanes && count >= 3; ++k) {
            count = ClipPolygon(in, count, out, k);
            std::swap(in, out);
        }
        // After the last swap the result is in the array that in points to. The polygon is convex,
        // so a fan from its first vertex covers it; fewer than three vertices draw nothing.
        for (int i = 1; i + 1 < count; ++i) RasterizeClipped(ctx, in[0], in[i], in[i + 1]);
    }
}

void FillRect(FrameBuffer& frame, const Rect& area, Color32 color) {
    // Pixels whose centres lie inside, in screen coordinates.
    int x0 = std::max(0, int(std::ceil(area.xMin() - 0.5f)));
    // The right and top limits are exclusive: from 2 to 5 this covers columns 2, 3 and 4, so
    // rectangles side by side do not blend a pixel twice.
    int x1 = std::min(frame.width() - 1, int(std::ceil(area.xMax() - 0.5f)) - 1);
    int y0 = std::max(0, int(std::ceil(area.yMin() - 0.5f)));
    int y1 = std::min(frame.height() - 1, int(std::ceil(area.yMax() - 0.5f)) - 1);
    float c[4] = {kByte.v[color.r], kByte.v[color.g], kByte.v[color.b], kByte.v[color.a]};
    std::vector<Color32>& px = frame.pixels();
    for (int y = y0; y <= y1; ++y) {
        Color32* row = px.data() + size_t(frame.height() - 1 - y) * frame.width();
        for (int x = x0; x <= x1; ++x) BlendPixel<BlendMode::Alpha>(row[x], c);
    }
}

// Steps pixel by pixel with an integer error term, both ends included, and skips pixels outside
// the frame.
void DrawLine(FrameBuffer& frame, Vector2 from, Vector2 to, Color32 color) {
    float c[4] = {kByte.v[color.r], kByte.v[color.g], kByte.v[color.b], kByte.v[color.a]};
    // Also rejects NaN and bounds the work: at most about 2 million steps, below the loop's limit
    // of 4,194,304.
    if (!(std::fabs(from.x) < 1e6f && std::fabs(from.y) < 1e6f && std::fabs(to.x) < 1e6f && std::fabs(to.y) < 1e6f))
        return;
    int x0 = FloorInt(from.x), y0 = FloorInt(from.y), x1 = FloorInt(to.x), y1 = FloorInt(to.y);
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    std::vector<Color32>& px = frame.pixels();
    for (int guard = 0; guard < 1 << 22; ++guard) {
        if (x0 >= 0 && y0 >= 0 && x0 < frame.width() && y0 < frame.height())
            BlendPixel<BlendMode::Alpha>(px[size_t(frame.height() - 1 - y0) * frame.width() + x0], c);
        if (x0 == x1 && y0 == y1) break;
        // Doubling the error compares it with half a step without fractions; both branches may
        // run, which gives a diagonal step.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

}  // namespace raster

}  // namespace engine
