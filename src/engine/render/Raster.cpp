#include "engine/render/Raster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#define ENGINE_RASTER_SSE2 1
#endif

#include "engine/render/Texture.h"

namespace engine {

// --- PixelRect / FrameBuffer -------------------------------------------------

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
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
    return image::EncodePNG(color_.data(), width_, height_, width_, 3, true);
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

float SoftClipFactor(const SoftClip* levels, int count, Vector2 p) {
    float factor = 1.0f;
    for (int i = 0; i < count; ++i) {
        const Vector4& r = levels[i].range;
        const Vector4& a = levels[i].args;
        float qx = a.w * p.x - a.z * p.y;
        float qy = a.z * p.x + a.w * p.y;
        float ux = qx * r.z + r.x;
        float uy = qy * r.w + r.y;
        float fx = (1.0f - std::fabs(ux)) * a.x;
        float fy = (1.0f - std::fabs(uy)) * a.y;
        float f = fx < fy ? fx : fy;
        factor *= !(f > 0.0f) ? 0.0f : (f >= 1.0f ? 1.0f : f);  // NaN (0 * infinite sharpness) falls to 0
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
    return uint8_t(int(v * 255.0f + 0.5f));
}

// std::llround (halves away from zero) without the library call, for
// finite values below 2^62.
inline int64_t Round64(double v) {
    const int64_t t = int64_t(v);    // toward zero
    const double f = v - double(t);  // exact
    return t + (f >= 0.5) - (f <= -0.5);
}

inline int FloorInt(float f) {
    if (!(f > -1.0e8f && f < 1.0e8f)) return f > 0.0f ? 100000000 : -100000000;  // NaN and far out
    int i = int(f);
    return i - (f < float(i));
}

// A texture's applied texels: RGBA (px), or one alpha byte a texel (alpha,
// an Alpha8 texture's), read as white with that alpha.
struct TexInfo {
    const Color32* px = nullptr;
    const uint8_t* alpha = nullptr;
    int w = 1;
    int h = 1;
    bool repeat = true;
    bool present() const { return px != nullptr || alpha != nullptr; }
};

// The texture kinds of the fill functions' Kind parameter: the filter
// (Kind & 3: 0 none, 1 point, 2 bilinear), with kAlphaTexels added for an
// alpha-only texture. Alpha texels are widened to the RGBA texel they read
// as where they are fetched, so both kinds draw the same bits.
constexpr int kAlphaTexels = 4;
template <int Kind>
using TexelOf = std::conditional_t<(Kind & kAlphaTexels) != 0, uint8_t, Color32>;
template <int Kind>
inline const TexelOf<Kind>* TexelsOf(const TexInfo& t) {
    if constexpr ((Kind & kAlphaTexels) != 0)
        return t.alpha;
    else
        return t.px;
}
inline Color32 TexelColor(Color32 c) { return c; }
inline Color32 TexelColor(uint8_t a) { return Color32(255, 255, 255, a); }

inline int WrapCoord(int v, int size, bool repeat) {
    if (static_cast<unsigned>(v) < static_cast<unsigned>(size)) return v;  // the usual case: inside
    if (repeat) {
        int m = v % size;
        return m < 0 ? m + size : m;
    }
    return v < 0 ? 0 : (v >= size ? size - 1 : v);
}

// Kind: 0 none (white), 1 point, 2 bilinear (and those plus kAlphaTexels).
template <int Kind>
inline void Sample(const TexInfo& t, float u, float v, float out[4]) {
    constexpr int Tex = Kind & 3;
    [[maybe_unused]] const TexelOf<Kind>* px = TexelsOf<Kind>(t);
    if constexpr (Tex == 0) {
        out[0] = out[1] = out[2] = out[3] = 1.0f;
    } else if constexpr (Tex == 1) {
        int x = WrapCoord(FloorInt(u * float(t.w)), t.w, t.repeat);
        int y = WrapCoord(FloorInt(v * float(t.h)), t.h, t.repeat);
        Color32 c = TexelColor(px[size_t(y) * t.w + x]);
        out[0] = kByte.v[c.r];
        out[1] = kByte.v[c.g];
        out[2] = kByte.v[c.b];
        out[3] = kByte.v[c.a];
    } else {
        float fx = u * float(t.w) - 0.5f, fy = v * float(t.h) - 0.5f;
        int x0 = FloorInt(fx), y0 = FloorInt(fy);
        // Weights in 1/256 steps, blended in integers.
        int ix = int((fx - float(x0)) * 256.0f), iy = int((fy - float(y0)) * 256.0f);
        ix = ix < 0 ? 0 : (ix > 256 ? 256 : ix);
        iy = iy < 0 ? 0 : (iy > 256 ? 256 : iy);
        int xa = WrapCoord(x0, t.w, t.repeat), xb = WrapCoord(x0 + 1, t.w, t.repeat);
        int ya = WrapCoord(y0, t.h, t.repeat), yb = WrapCoord(y0 + 1, t.h, t.repeat);
        const TexelOf<Kind>* ra = px + size_t(ya) * t.w;
        const TexelOf<Kind>* rb = px + size_t(yb) * t.w;
        Color32 c00 = TexelColor(ra[xa]), c10 = TexelColor(ra[xb]), c01 = TexelColor(rb[xa]), c11 = TexelColor(rb[xb]);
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
        d = Color32(ToByte(c[0] * a + kByte.v[d.r] * ia), ToByte(c[1] * a + kByte.v[d.g] * ia),
                    ToByte(c[2] * a + kByte.v[d.b] * ia), ToByte(a * a + kByte.v[d.a] * ia));
    } else if constexpr (Blend == BlendMode::Additive) {
        float a = c[3];
        d = Color32(ToByte(c[0] * a + kByte.v[d.r]), ToByte(c[1] * a + kByte.v[d.g]), ToByte(c[2] * a + kByte.v[d.b]),
                    ToByte(a * a + kByte.v[d.a]));
    } else {
        float ia = 1.0f - c[3];
        d = Color32(ToByte(c[0] + kByte.v[d.r] * ia), ToByte(c[1] + kByte.v[d.g] * ia),
                    ToByte(c[2] + kByte.v[d.b] * ia), ToByte(c[3] + kByte.v[d.a] * ia));
    }
}

// One triangle, set up in pixel space: rows run top to bottom, x right.
struct Setup {
    int64_t X[3], Y[3];  // vertex positions in 1/256 pixel
    bool owned[3];       // edge i -> i+1 owns the pixel centres lying exactly on it
    // Edge i as E(px, py) = a * px + b(py), b(py) = b0 + bStep * py, in
    // 1/256 pixel (see EdgeWalk).
    int64_t edgeA[3], edgeB0[3], edgeBStep[3];
    // EdgeWalk's row steps of each edge, the same for every band (see
    // EdgeWalk::Steps).
    int64_t edgeD[3], edgeDq[3], edgeDr[3];
    float x0, y0;  // vertex 0 in pixels (snapped)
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

inline int64_t FloorDiv64(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The pixel columns inside the triangle, row after row. A pixel centre
// (px, py) lies inside edge i when E = a * px + b(py) > 0, or E == 0 on an
// owned edge, that is when E >= t with t = 0 owned, 1 not. With
// N = b(py) + 128 a - t and D = 256 |a| this is, for the column x:
//   a > 0:  x >= -floor(N / D)   (the span's left end)
//   a < 0:  x <=  floor(N / D)   (its right end)
//   a == 0: N >= 0               (the whole row or none of it)
// N grows by 256 bStep a row, so the quotients step by whole parts and
// remainders, exactly, with one division per edge for the first row.
class EdgeWalk {
public:
    // The divisor and the whole and remainder parts of the step of each
    // edge from one row to the next, once a triangle.
    static void Steps(Setup& s) {
        for (int i = 0; i < 3; ++i) {
            const int64_t a = s.edgeA[i];
            const int64_t dn = s.edgeBStep[i] * 256;
            if (a == 0) {
                s.edgeD[i] = 1;
                s.edgeDq[i] = dn;
                s.edgeDr[i] = 0;
                continue;
            }
            const int64_t d = a > 0 ? 256 * a : -256 * a;
            s.edgeD[i] = d;
            s.edgeDq[i] = FloorDiv64(dn, d);
            s.edgeDr[i] = dn - s.edgeDq[i] * d;
        }
    }
    EdgeWalk(const Setup& s, int row) {
        const int64_t py = int64_t(row) * 256 + 128;
        for (int i = 0; i < 3; ++i) {
            const int64_t a = s.edgeA[i];
            const int64_t n = s.edgeB0[i] + s.edgeBStep[i] * py + 128 * a - (s.owned[i] ? 0 : 1);
            side_[i] = a > 0 ? 1 : (a < 0 ? -1 : 0);
            dq_[i] = s.edgeDq[i];
            if (a == 0) {
                q_[i] = n;
                continue;
            }
            const int64_t d = s.edgeD[i];
            d_[i] = d;
            q_[i] = FloorDiv64(n, d);
            r_[i] = n - q_[i] * d;
            dr_[i] = s.edgeDr[i];
        }
    }
    // The columns [xs, xe] of the current row within [cmin, cmax]; false
    // when none.
    bool Span(int cmin, int cmax, int& xs, int& xe) const {
        int64_t lo = cmin, hi = cmax;
        for (int i = 0; i < 3; ++i) {
            if (side_[i] > 0)
                lo = std::max(lo, -q_[i]);
            else if (side_[i] < 0)
                hi = std::min(hi, q_[i]);
            else if (q_[i] < 0)
                return false;
        }
        if (lo > hi) return false;
        xs = int(lo);
        xe = int(hi);
        return true;
    }
    // On to the next row.
    void Step() {
        for (int i = 0; i < 3; ++i) {  // without branches: horizontal edges have r 0, dr 0, d 1
            r_[i] += dr_[i];
            const int64_t over = r_[i] >= d_[i];
            q_[i] += dq_[i] + over;
            r_[i] -= over * d_[i];
        }
    }

private:
    int side_[3];
    int64_t q_[3], r_[3] = {0, 0, 0}, dq_[3], dr_[3] = {0, 0, 0}, d_[3] = {1, 1, 1};  // horizontal edges: q_ is N
};

// The per-pixel reference path: perspective, varying colour, depth, and
// whatever the fast path below does not take.
template <int Tex, BlendMode Blend, bool Clip, bool General>
uint64_t FillTriangle(const DrawContext& ctx, const Setup& s, int rowBegin, int rowEnd) {
    FrameBuffer& fb = *ctx.frame;
    const RasterState& st = *ctx.state;
    const int W = fb.width();
    Color32* pixels = fb.pixels().data();
    float* depth = fb.depth().data();
    const bool depthTest = st.depthTest, depthWrite = st.depthWrite;
    uint64_t shaded = 0;
    float v[kPlanes];
    const int cmin = s.cols.x, cmax = s.cols.x + s.cols.width - 1;
    const int r0 = std::max(s.cols.y, rowBegin), r1 = std::min(s.cols.y + s.cols.height, rowEnd);
    EdgeWalk edges(s, r0);
    for (int row = r0; row < r1; ++row, edges.Step()) {
        int xs, xe;
        if (!edges.Span(cmin, cmax, xs, xe)) continue;
        float fx = float(xs) + 0.5f - s.x0, fy = float(row) + 0.5f - s.y0;
        for (int k = 0; k < kPlanes; ++k) v[k] = s.base[k] + s.ddx[k] * fx + s.ddy[k] * fy;
        Color32* line = pixels + size_t(row) * W;
        float* dline = depth + size_t(row) * W;
        const float zRow = v[kPZ];
        for (int x = xs; x <= xe; ++x) {
            float z01 = 0.0f;
            bool drawn = true;
            if constexpr (General) {
                z01 = (zRow + float(x - xs) * s.ddx[kPZ]) * 0.5f + 0.5f;  // as the spans step it
                if (depthTest && z01 > dline[x]) drawn = false;
            }
            if (drawn) {
                float w = 1.0f;
                if constexpr (General) {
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
                    if constexpr (Blend == BlendMode::Premultiplied) {
                        c[0] *= f;
                        c[1] *= f;
                        c[2] *= f;
                    }
                }
                if ((Blend != BlendMode::Alpha && Blend != BlendMode::Additive) || c[3] > 0.0f) {
                    BlendPixel<Blend>(line[x], c);
                    if constexpr (General) {
                        if (depthWrite) dline[x] = z01;
                    }
                }
                ++shaded;
            }
            for (int k = 0; k < kPlanes; ++k) v[k] += s.ddx[k];
        }
    }
    return shaded;
}

using FillFn = uint64_t (*)(const DrawContext&, const Setup&, int, int);

template <int Tex, BlendMode Blend>
FillFn Pick(bool clip, bool general) {
    if (clip) return general ? &FillTriangle<Tex, Blend, true, true> : &FillTriangle<Tex, Blend, true, false>;
    return general ? &FillTriangle<Tex, Blend, false, true> : &FillTriangle<Tex, Blend, false, false>;
}

template <int Tex>
FillFn PickBlend(BlendMode b, bool clip, bool general) {
    switch (b) {
        case BlendMode::Opaque:
            return Pick<Tex, BlendMode::Opaque>(clip, general);
        case BlendMode::Premultiplied:
            return Pick<Tex, BlendMode::Premultiplied>(clip, general);
        case BlendMode::Additive:
            return Pick<Tex, BlendMode::Additive>(clip, general);
        default:
            return Pick<Tex, BlendMode::Alpha>(clip, general);
    }
}

FillFn PickFill(int tex, BlendMode b, bool clip, bool general) {
    if (tex == 1) return PickBlend<1>(b, clip, general);
    if (tex == 2) return PickBlend<2>(b, clip, general);
    if (tex == (1 | kAlphaTexels)) return PickBlend<1 | kAlphaTexels>(b, clip, general);
    if (tex == (2 | kAlphaTexels)) return PickBlend<2 | kAlphaTexels>(b, clip, general);
    return PickBlend<0>(b, clip, general);
}

// --- instruction sets ----------------------------------------------------------------

Simd Detected() {
#if ENGINE_RASTER_SSE2
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return Simd::Avx2;
#endif
    return Simd::Sse2;
#else
    return Simd::Scalar;
#endif
}

Simd FromEnvironment() {
    const char* v = std::getenv("CLIENT_RASTER_SIMD");
    const Simd best = Detected();
    if (v == nullptr) return best;
    const std::string_view s(v);
    Simd want = s == "scalar" ? Simd::Scalar : s == "sse2" ? Simd::Sse2 : s == "avx2" ? Simd::Avx2 : best;
    return int(want) <= int(best) ? want : best;
}

std::atomic<int> gSimd{int(FromEnvironment())};

inline Simd SimdInUse() { return Simd(gSimd.load(std::memory_order_relaxed)); }

std::atomic<uint64_t> gWidePixels{0};  // moved into stats() after each draw
// Each thread's count of wide pixels, added to gWidePixels once a band (one
// shared counter touched by every span would be fought over by the threads).
thread_local uint64_t tWidePixels = 0;
void FlushWidePixels() {
    if (tWidePixels != 0) gWidePixels.fetch_add(std::exchange(tWidePixels, 0), std::memory_order_relaxed);
}

#if ENGINE_RASTER_SSE2
// --- the affine fast path -------------------------------------------------------
//
// Triangles without perspective or depth (all of the UI) are drawn span by
// span with the four channels of a pixel in one SSE register, in the
// 0..255 range: texture coordinates step in 32.32 fixed point, the bilinear
// weights are the same 1/256 steps as the reference path, the soft clip
// positions step linearly along the span (two levels per register), and
// the colour maths is the reference formula without the byte conversions.
// Triangles without perspective that test or write depth take it too when
// they are opaque (the scene's models under the map's camera) or
// alpha-blended without writing depth (the labels over them): the depth of
// each pixel is stepped and tested as the reference path does it, first
// for the whole span, and the colour goes only where the test passed.

constexpr double kFix = 4294967296.0;  // 32.32 texel coordinates

inline __m128 LoadPixel(const Color32* p) {
    uint32_t bits;
    std::memcpy(&bits, p, 4);
    const __m128i z = _mm_setzero_si128();
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(bits)), z), z));
}
inline __m128 LoadPixel(const uint8_t* alpha) {
    const Color32 c = TexelColor(*alpha);
    return LoadPixel(&c);
}

// Rounds 0..255 channels like ToByte (clamped, + 0.5, truncated; NaN to 0).
inline void StorePixel(Color32* p, __m128 c) {
    // min(255, c) keeps a NaN (its second operand); the conversion turns it
    // and anything negative into values the saturating packs make 0.
    c = _mm_min_ps(_mm_set1_ps(255.0f), c);
    __m128i i = _mm_cvttps_epi32(_mm_add_ps(c, _mm_set1_ps(0.5f)));
    i = _mm_packs_epi32(i, i);
    i = _mm_packus_epi16(i, i);
    uint32_t bits = uint32_t(_mm_cvtsi128_si32(i));
    std::memcpy(static_cast<void*>(p), &bits, 4);
}

inline uint32_t Load32(const Color32* p) {
    uint32_t bits;
    std::memcpy(&bits, p, 4);
    return bits;
}
// An alpha texel as the RGBA texel it reads as (white, r in the low byte).
inline uint32_t Load32(const uint8_t* alpha) { return 0x00FFFFFFu | uint32_t(*alpha) << 24; }

// One texel column of a bilinear sample: ra[x] * (256 - iy) + rb[x] * iy
// per channel, wy = (256 - iy) | iy << 16. Two columns a and b then give
// the reference sum as a * 256 + (b - a) * ix, exact in floats.
template <class Texel>
inline __m128 Column(const Texel* ra, const Texel* rb, int x, __m128i wy) {
    const __m128i ab =
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(Load32(ra + x))), _mm_cvtsi32_si128(int(Load32(rb + x))));
    return _mm_cvtepi32_ps(_mm_madd_epi16(_mm_unpacklo_epi8(ab, _mm_setzero_si128()), wy));
}

// Clip factors of two levels packed (ux0, uy0, ux1, uy1): f0 * f1 in lane 0.
inline __m128 ClipPair(__m128 u, __m128 k) {
    const __m128 signBit = _mm_set1_ps(-0.0f);
    __m128 g = _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(1.0f), _mm_andnot_ps(signBit, u)), k);
    __m128 m = _mm_min_ps(g, _mm_shuffle_ps(g, g, _MM_SHUFFLE(2, 3, 0, 1)));  // fx < fy ? fx : fy
    m = _mm_min_ps(_mm_max_ps(m, _mm_setzero_ps()), _mm_set1_ps(1.0f));       // NaN becomes 0
    return _mm_mul_ss(m, _mm_movehl_ps(m, m));
}

// --- the AVX2 spans ---------------------------------------------------------------
//
// Eight pixels at a time, one channel of eight pixels per register, for
// spans whose texels need no wrapping. Every pixel goes through the very
// operations of the one-pixel loop in FastTriangle below, in the same order
// and without fused multiply-adds (only "avx2" is enabled here, not "fma"),
// so the frame comes out bit for bit the same; the branches of that loop
// (transparent pixels left alone, opaque ones written without reading the
// frame) become selections with the same results.
struct SpanInput {
    Color32* line;          // the span's first pixel
    int first;              // the first pixel drawn here
    int n;                  // pixels from there
    int64_t U, V, dU, dV;   // 32.32 texel coordinates at pixel 0, steps per pixel
    const Color32* texels;  // RGBA texels, or
    const uint8_t* alpha;   // alpha ones
    int texWidth;
    float col[4], dcol[4];               // colour factor at pixel 0 and its step (dcol: varying colour only)
    float cu[4][2], cd[4][2], ck[4][2];  // clip positions, steps and sharpness per level (x, y)
    int levels;
    const uint8_t* pass = nullptr;  // by pixel from 0: 1 where the depth test passed (none: everywhere)
};

#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#define ENGINE_RASTER_AVX2 1
#define ENGINE_AVX2 __attribute__((target("avx2")))

// Spans of at least this many pixels go eight at a time.
constexpr int kWideSpan = 4;

inline int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
inline int64_t CeilDiv(int64_t a, int64_t b) { return a / b + ((a % b != 0) && ((a < 0) == (b < 0))); }

// Pixels [lo, hi) of 0 .. n - 1 whose 32.32 coordinate c0 + i * step lies
// in [0, limit): there the whole texel and its neighbour need no wrapping.
void InsideRange(int64_t c0, int64_t step, int64_t limit, int n, int& lo, int& hi) {
    int64_t first, last;
    if (step == 0) {
        first = 0;
        last = (c0 >= 0 && c0 < limit) ? n - 1 : -1;
    } else if (step > 0) {
        first = CeilDiv(-c0, step);
        last = FloorDiv(limit - 1 - c0, step);
    } else {
        first = CeilDiv(limit - 1 - c0, step);
        last = FloorDiv(-c0, step);
    }
    lo = int(std::clamp<int64_t>(first, 0, n));
    hi = int(std::clamp<int64_t>(last + 1, 0, n));
    if (hi < lo) hi = lo;
}

ENGINE_AVX2 inline __m256i HighHalves(__m256i lo4, __m256i hi4) {
    // The upper 32 bits of four 64-bit lanes each, in lane order.
    const __m256i pick = _mm256_setr_epi32(1, 3, 5, 7, 0, 2, 4, 6);
    const __m256i a = _mm256_permutevar8x32_epi32(lo4, pick), b = _mm256_permutevar8x32_epi32(hi4, pick);
    return _mm256_permute2x128_si256(a, b, 0x20);
}
ENGINE_AVX2 inline __m256i LowHalves(__m256i lo4, __m256i hi4) {
    const __m256i pick = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const __m256i a = _mm256_permutevar8x32_epi32(lo4, pick), b = _mm256_permutevar8x32_epi32(hi4, pick);
    return _mm256_permute2x128_si256(a, b, 0x20);
}
// 64-bit fixed-point coordinates of pixels j .. j + 7: whole texels and the
// 1/256 fraction.
ENGINE_AVX2 inline void Coords(int64_t base, int64_t step, int j, __m256i& whole, __m256i& frac) {
    const int64_t b = base + step * j;
    const __m256i lo = _mm256_add_epi64(_mm256_set1_epi64x(b), _mm256_setr_epi64x(0, step, 2 * step, 3 * step));
    const __m256i hi = _mm256_add_epi64(lo, _mm256_set1_epi64x(4 * step));
    whole = HighHalves(lo, hi);
    frac = _mm256_srli_epi32(LowHalves(lo, hi), 24);
}
// Eight texels, or those of the lanes `on` alone (the others read as 0).
ENGINE_AVX2 inline __m256i Gather(bool part, __m256i on, const int* from, __m256i index) {
    return part ? _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), from, index, on, 4)
                : _mm256_i32gather_epi32(from, index, 4);
}
// An alpha texel in each lane as the RGBA texel it reads as.
ENGINE_AVX2 inline __m256i WidenAlpha(__m256i a) {
    return _mm256_or_si256(_mm256_slli_epi32(a, 24), _mm256_set1_epi32(0x00FFFFFF));
}
ENGINE_AVX2 inline __m256i GatherTexels(bool part, __m256i on, const Color32* from, __m256i index) {
    return Gather(part, on, reinterpret_cast<const int*>(from), index);
}
// Four bytes from each alpha texel (the buffer's padding keeps the last
// inside), of which the first is the texel's.
ENGINE_AVX2 inline __m256i GatherTexels(bool part, __m256i on, const uint8_t* from, __m256i index) {
    const int* base = reinterpret_cast<const int*>(from);
    const __m256i bytes = part ? _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), base, index, on, 1)
                               : _mm256_i32gather_epi32(base, index, 1);
    return WidenAlpha(_mm256_and_si256(bytes, _mm256_set1_epi32(255)));
}
// The first `count` (1..8) texels of a row from p; the other lanes read 0
// (RGBA) or as a transparent alpha texel.
ENGINE_AVX2 inline __m256i LoadTexels(const Color32* p, __m256i needed, int) {
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), needed);
}
ENGINE_AVX2 inline __m256i LoadTexels(const uint8_t* p, __m256i, int count) {
    uint8_t bytes[8] = {};
    std::memcpy(bytes, p, size_t(count));
    return WidenAlpha(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes))));
}
ENGINE_AVX2 inline __m256 ByteChannel(__m256i px, int shift) {
    return _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(px, shift), _mm256_set1_epi32(255)));
}
// Column sums of a bilinear sample, as Column() makes them: for the texels
// a (upper row) and b (lower row) of eight pixels, per channel
// a * (256 - iy) + b * iy, with wy = (256 - iy) | iy << 16.
ENGINE_AVX2 inline void ColumnSums(__m256i a, __m256i b, __m256i wy, __m256 out[4]) {
    const __m256i m = _mm256_set1_epi32(0x00FF00FF);
    const __m256i aRB = _mm256_and_si256(a, m), bRB = _mm256_and_si256(b, m);
    const __m256i aGA = _mm256_and_si256(_mm256_srli_epi32(a, 8), m),
                  bGA = _mm256_and_si256(_mm256_srli_epi32(b, 8), m);
    // (a channel, b channel) pairs of 16 bits for madd.
    const __m256i r = _mm256_blend_epi16(aRB, _mm256_slli_epi32(bRB, 16), 0xAA);
    const __m256i bl = _mm256_blend_epi16(_mm256_srli_epi32(aRB, 16), bRB, 0xAA);
    const __m256i g = _mm256_blend_epi16(aGA, _mm256_slli_epi32(bGA, 16), 0xAA);
    const __m256i al = _mm256_blend_epi16(_mm256_srli_epi32(aGA, 16), bGA, 0xAA);
    out[0] = _mm256_cvtepi32_ps(_mm256_madd_epi16(r, wy));
    out[1] = _mm256_cvtepi32_ps(_mm256_madd_epi16(g, wy));
    out[2] = _mm256_cvtepi32_ps(_mm256_madd_epi16(bl, wy));
    out[3] = _mm256_cvtepi32_ps(_mm256_madd_epi16(al, wy));
}
// StorePixel for one channel of eight pixels: 0..255 as the packs give it.
ENGINE_AVX2 inline __m256i ToBytes(__m256 c) {
    c = _mm256_min_ps(_mm256_set1_ps(255.0f), c);
    const __m256i i = _mm256_cvttps_epi32(_mm256_add_ps(c, _mm256_set1_ps(0.5f)));
    return _mm256_max_epi32(i, _mm256_setzero_si256());
}
ENGINE_AVX2 inline __m256 ClipLevel(const SpanInput& in, int level, __m256 fi) {
    const __m256 signBit = _mm256_set1_ps(-0.0f), one = _mm256_set1_ps(1.0f);
    const __m256 ux =
        _mm256_add_ps(_mm256_set1_ps(in.cu[level][0]), _mm256_mul_ps(fi, _mm256_set1_ps(in.cd[level][0])));
    const __m256 uy =
        _mm256_add_ps(_mm256_set1_ps(in.cu[level][1]), _mm256_mul_ps(fi, _mm256_set1_ps(in.cd[level][1])));
    const __m256 gx = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_andnot_ps(signBit, ux)), _mm256_set1_ps(in.ck[level][0]));
    const __m256 gy = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_andnot_ps(signBit, uy)), _mm256_set1_ps(in.ck[level][1]));
    const __m256 m = _mm256_min_ps(gx, gy);
    return _mm256_min_ps(_mm256_max_ps(m, _mm256_setzero_ps()), one);
}

// Draws pixels first .. first + n - 1 of the span, eight at a time; the
// last group of fewer than eight reads and writes only its own pixels and
// texels (masked loads, gathers and stores). Returns n.
template <int Kind, BlendMode Blend, bool Clip, bool Vary>
ENGINE_AVX2 int Span8(const SpanInput& in) {
    constexpr int Tex = Kind & 3;
    using Texel = TexelOf<Kind>;
    const Texel* texels;
    if constexpr ((Kind & kAlphaTexels) != 0)
        texels = in.alpha;
    else
        texels = in.texels;
    const int full = in.n;
    const __m256 one = _mm256_set1_ps(1.0f), inv255 = _mm256_set1_ps(1.0f / 255.0f);
    const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    // Rows and vertical weights when v does not change along the span.
    const Texel* ra = texels;
    const Texel* rb = texels;
    __m256i wyFixed = _mm256_setzero_si256();
    if (Tex != 0 && in.dV == 0) {
        const int y0 = int(in.V >> 32);
        ra = texels + size_t(y0) * in.texWidth;
        rb = ra + in.texWidth;
        const int iy = int((in.V >> 24) & 255);
        wyFixed = _mm256_set1_epi32((256 - iy) | (iy << 16));
    }
    for (int j = in.first; j < in.first + full; j += 8) {
        const __m256 fi = _mm256_add_ps(_mm256_set1_ps(float(j)), lanes);
        // The lanes of this group's pixels: all but in the last group.
        const int count = std::min(8, in.first + full - j);
        const bool part = count < 8;
        const __m256i on = _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        __m256 c[4];
        if constexpr (Tex == 0) {
            c[0] = c[1] = c[2] = c[3] = one;
        } else {
            __m256i x, wx, y, fy;
            Coords(in.U, in.dU, j, x, wx);
            __m256i index = x;
            const Texel* base = ra;
            if (in.dV != 0) Coords(in.V, in.dV, j, y, fy);
            // A magnified texture (the map's ground) gives the group's
            // pixels a few neighbouring texels of one row: those are loaded
            // once and handed out to the lanes, the same texels a gather
            // would read.
            const int64_t u0 = in.U + in.dU * j, u1 = u0 + in.dU * (count - 1);
            const int xa = int(std::min(u0, u1) >> 32);
            const int reach = int(std::max(u0, u1) >> 32) - xa + (Tex == 2 ? 1 : 0);  // the last texel from xa
            int rowOfGroup = 0;
            bool oneRow = in.dV == 0;
            if (!oneRow) {
                const int64_t v0 = in.V + in.dV * j, v1 = v0 + in.dV * (count - 1);
                rowOfGroup = int(v0 >> 32);
                oneRow = rowOfGroup == int(v1 >> 32);
            }
            const Texel* groupRowA = oneRow && in.dV != 0 ? texels + size_t(rowOfGroup) * in.texWidth : ra;
            const Texel* groupRowB = groupRowA + in.texWidth;
            if (oneRow && reach < 8) {
                const __m256i lanes8 = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
                const __m256i needed = _mm256_cmpgt_epi32(_mm256_set1_epi32(reach + 1), lanes8);
                const __m256i at = _mm256_sub_epi32(x, _mm256_set1_epi32(xa));
                const __m256i top = LoadTexels(groupRowA + xa, needed, reach + 1);
                const __m256i a0 = _mm256_permutevar8x32_epi32(top, at);
                if constexpr (Tex == 1) {
                    c[0] = ByteChannel(a0, 0);
                    c[1] = ByteChannel(a0, 8);
                    c[2] = ByteChannel(a0, 16);
                    c[3] = ByteChannel(a0, 24);
                } else {
                    const __m256i next = _mm256_add_epi32(at, _mm256_set1_epi32(1));
                    const __m256i bottom = LoadTexels(groupRowB + xa, needed, reach + 1);
                    const __m256i a1 = _mm256_permutevar8x32_epi32(top, next);
                    const __m256i b0 = _mm256_permutevar8x32_epi32(bottom, at);
                    const __m256i b1 = _mm256_permutevar8x32_epi32(bottom, next);
                    const __m256i wy = in.dV == 0 ? wyFixed
                                                  : _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(256), fy),
                                                                    _mm256_slli_epi32(fy, 16));
                    __m256 colA[4], colB[4];
                    ColumnSums(a0, b0, wy, colA);
                    ColumnSums(a1, b1, wy, colB);
                    const __m256 w = _mm256_cvtepi32_ps(wx);
                    for (int k = 0; k < 4; ++k)
                        c[k] = _mm256_add_ps(_mm256_mul_ps(colA[k], _mm256_set1_ps(256.0f)),
                                             _mm256_mul_ps(_mm256_sub_ps(colB[k], colA[k]), w));
                }
            } else {
                if (in.dV != 0) {
                    index = _mm256_add_epi32(_mm256_mullo_epi32(y, _mm256_set1_epi32(in.texWidth)), x);
                    base = texels;
                }
                const __m256i a0 = GatherTexels(part, on, base, index);
                if constexpr (Tex == 1) {
                    c[0] = ByteChannel(a0, 0);
                    c[1] = ByteChannel(a0, 8);
                    c[2] = ByteChannel(a0, 16);
                    c[3] = ByteChannel(a0, 24);
                } else {
                    const __m256i one32 = _mm256_set1_epi32(1);
                    const __m256i a1 = GatherTexels(part, on, base, _mm256_add_epi32(index, one32));
                    __m256i b0, b1, wy = wyFixed;
                    if (in.dV != 0) {
                        const __m256i below = _mm256_add_epi32(index, _mm256_set1_epi32(in.texWidth));
                        b0 = GatherTexels(part, on, base, below);
                        b1 = GatherTexels(part, on, base, _mm256_add_epi32(below, one32));
                        wy = _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(256), fy), _mm256_slli_epi32(fy, 16));
                    } else {
                        const Texel* lower = rb;
                        b0 = GatherTexels(part, on, lower, index);
                        b1 = GatherTexels(part, on, lower, _mm256_add_epi32(index, one32));
                    }
                    __m256 colA[4], colB[4];
                    ColumnSums(a0, b0, wy, colA);
                    ColumnSums(a1, b1, wy, colB);
                    const __m256 w = _mm256_cvtepi32_ps(wx);
                    for (int k = 0; k < 4; ++k)
                        c[k] = _mm256_add_ps(_mm256_mul_ps(colA[k], _mm256_set1_ps(256.0f)),
                                             _mm256_mul_ps(_mm256_sub_ps(colB[k], colA[k]), w));
                }
            }
        }
        for (int k = 0; k < 4; ++k) {
            if constexpr (Vary) {
                c[k] = _mm256_mul_ps(
                    c[k], _mm256_add_ps(_mm256_set1_ps(in.col[k]), _mm256_mul_ps(fi, _mm256_set1_ps(in.dcol[k]))));
            } else {
                c[k] = _mm256_mul_ps(c[k], _mm256_set1_ps(in.col[k]));
            }
        }
        if constexpr (Clip) {
            __m256 f = ClipLevel(in, 0, fi);
            if (in.levels > 1) f = _mm256_mul_ps(f, ClipLevel(in, 1, fi));
            if (in.levels > 2) {
                __m256 g = ClipLevel(in, 2, fi);
                if (in.levels > 3) g = _mm256_mul_ps(g, ClipLevel(in, 3, fi));
                f = _mm256_mul_ps(f, g);
            }
            if constexpr (Blend == BlendMode::Premultiplied) {
                for (int k = 0; k < 3; ++k) c[k] = _mm256_mul_ps(c[k], f);
            }
            c[3] = _mm256_mul_ps(c[3], f);
        }
        Color32* out = in.line + j;
        __m256 r[4];
        __m256i keep = _mm256_setzero_si256();  // lanes whose pixel stays as it was
        __m256i dst = _mm256_setzero_si256();
        if constexpr (Blend == BlendMode::Opaque) {
            for (int k = 0; k < 4; ++k) r[k] = c[k];
            if (in.pass != nullptr) {  // the pixels that failed the depth test stay
                dst = part ? _mm256_maskload_epi32(reinterpret_cast<const int*>(out), on)
                           : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
                const __m256i passed =
                    _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in.pass + j)));
                keep = _mm256_cmpeq_epi32(passed, _mm256_setzero_si256());
            }
        } else {
            const __m256 a = _mm256_mul_ps(c[3], inv255);
            dst = part ? _mm256_maskload_epi32(reinterpret_cast<const int*>(out), on)
                       : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
            const __m256 ia = _mm256_sub_ps(one, a);
            const __m256 opaque = _mm256_cmp_ps(a, one, _CMP_EQ_OQ);
            for (int k = 0; k < 4; ++k) {
                const __m256 d = ByteChannel(dst, 8 * k);
                const __m256 blended = Blend == BlendMode::Alpha
                                           ? _mm256_add_ps(_mm256_mul_ps(c[k], a), _mm256_mul_ps(d, ia))
                                           : _mm256_add_ps(c[k], _mm256_mul_ps(d, ia));
                r[k] = _mm256_blendv_ps(blended, c[k], opaque);
            }
            if constexpr (Blend == BlendMode::Alpha) {
                keep = _mm256_castps_si256(_mm256_cmp_ps(a, _mm256_setzero_ps(), _CMP_NGT_UQ));  // !(a > 0)
                if (in.pass != nullptr) {  // and those that failed the depth test
                    const __m256i passed =
                        _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in.pass + j)));
                    keep = _mm256_or_si256(keep, _mm256_cmpeq_epi32(passed, _mm256_setzero_si256()));
                }
            }
        }
        __m256i px = _mm256_or_si256(
            _mm256_or_si256(ToBytes(r[0]), _mm256_slli_epi32(ToBytes(r[1]), 8)),
            _mm256_or_si256(_mm256_slli_epi32(ToBytes(r[2]), 16), _mm256_slli_epi32(ToBytes(r[3]), 24)));
        if constexpr (Blend == BlendMode::Alpha) px = _mm256_blendv_epi8(px, dst, keep);
        if constexpr (Blend == BlendMode::Opaque) {
            if (in.pass != nullptr) px = _mm256_blendv_epi8(px, dst, keep);
        }
        if (part)
            _mm256_maskstore_epi32(reinterpret_cast<int*>(out), on, px);
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), px);
    }
    return full;
}

#endif  // AVX2

// The depth test of a span of n pixels from the plane value z, one step dz
// a pixel: pixel i's depth is (z + i * dz) * 0.5 + 0.5 in [0, 1], as the
// per-pixel path computes it. flags[i] becomes 1 where the test passes
// (everywhere without a test), and the depth is written there when asked;
// returns how many passed. `room` is how many pixels the row has from the
// span's start (at least n): the last group of four reads and writes back
// the pixels past the span when the row has them, leaving them as they were.
int DepthSpan(float z, float dz, float* dline, int n, int room, bool test, bool write, uint8_t* flags) {
    const __m128 z4 = _mm_set1_ps(z), dz4 = _mm_set1_ps(dz), half = _mm_set1_ps(0.5f), four = _mm_set1_ps(4.0f);
    const __m128 all = _mm_castsi128_ps(_mm_set1_epi32(-1));
    const __m128i oneByte = _mm_set1_epi8(1);
    __m128 fi = _mm_setr_ps(0, 1, 2, 3);
    int passed = 0, i = 0;
    const __m128 end = _mm_set1_ps(float(n));
    for (; i + 4 <= n || (i < n && i + 4 <= room); i += 4, fi = _mm_add_ps(fi, four)) {
        const __m128 z01 = _mm_add_ps(_mm_mul_ps(_mm_add_ps(z4, _mm_mul_ps(fi, dz4)), half), half);
        const __m128 d = _mm_loadu_ps(dline + i);
        const __m128 ok = _mm_and_ps(test ? _mm_cmpngt_ps(z01, d) : all, _mm_cmplt_ps(fi, end));  // !(z01 > d)
        if (write) _mm_storeu_ps(dline + i, _mm_or_ps(_mm_and_ps(ok, z01), _mm_andnot_ps(ok, d)));
        const __m128i wide = _mm_castps_si128(ok);
        const __m128i bytes = _mm_and_si128(_mm_packs_epi16(_mm_packs_epi32(wide, wide), wide), oneByte);
        const int bits = _mm_cvtsi128_si32(bytes);
        std::memcpy(flags + i, &bits, 4);
        passed += __builtin_popcount(unsigned(_mm_movemask_ps(ok)));
    }
    for (; i < n; ++i) {
        const float z01 = (z + float(i) * dz) * 0.5f + 0.5f;
        const bool ok = !(test && z01 > dline[i]);
        flags[i] = uint8_t(ok);
        if (ok) {
            if (write) dline[i] = z01;
            ++passed;
        }
    }
    return passed;
}

// DepthSpan for one opaque colour: the colour goes where the test passes.
int FlatDepthSpan(float z, float dz, float* dline, Color32* line, int n, int room, bool test, bool write,
                  Color32 colour) {
    const __m128 z4 = _mm_set1_ps(z), dz4 = _mm_set1_ps(dz), half = _mm_set1_ps(0.5f), four = _mm_set1_ps(4.0f);
    const __m128 all = _mm_castsi128_ps(_mm_set1_epi32(-1));
    uint32_t bits;
    std::memcpy(&bits, &colour, 4);
    const __m128 c4 = _mm_castsi128_ps(_mm_set1_epi32(int(bits)));
    __m128 fi = _mm_setr_ps(0, 1, 2, 3);
    int passed = 0, i = 0;
    const __m128 end = _mm_set1_ps(float(n));
    for (; i + 4 <= n || (i < n && i + 4 <= room); i += 4, fi = _mm_add_ps(fi, four)) {
        const __m128 z01 = _mm_add_ps(_mm_mul_ps(_mm_add_ps(z4, _mm_mul_ps(fi, dz4)), half), half);
        const __m128 d = _mm_loadu_ps(dline + i);
        const __m128 ok = _mm_and_ps(test ? _mm_cmpngt_ps(z01, d) : all, _mm_cmplt_ps(fi, end));  // !(z01 > d)
        const int mask = _mm_movemask_ps(ok);
        if (mask == 0) continue;
        if (write) _mm_storeu_ps(dline + i, _mm_or_ps(_mm_and_ps(ok, z01), _mm_andnot_ps(ok, d)));
        float* px = reinterpret_cast<float*>(line + i);
        if (mask == 15) {
            _mm_storeu_ps(px, c4);
        } else {
            const __m128 old = _mm_loadu_ps(px);
            _mm_storeu_ps(px, _mm_or_ps(_mm_and_ps(ok, c4), _mm_andnot_ps(ok, old)));
        }
        passed += __builtin_popcount(unsigned(mask));
    }
    for (; i < n; ++i) {
        const float z01 = (z + float(i) * dz) * 0.5f + 0.5f;
        if (test && z01 > dline[i]) continue;
        if (write) dline[i] = z01;
        line[i] = colour;
        ++passed;
    }
    return passed;
}

// Depth: opaque triangles that test or write depth (see above).
template <int Kind, BlendMode Blend, bool Clip, bool Vary, bool Depth = false>
uint64_t FastTriangle(const DrawContext& ctx, const Setup& s, int rowBegin, int rowEnd) {
    constexpr int Tex = Kind & 3;
    using Texel = TexelOf<Kind>;
    static_assert(!Depth || Blend == BlendMode::Opaque || Blend == BlendMode::Alpha,
                  "the depth-tested spans are opaque or alpha-blended");
    FrameBuffer& fb = *ctx.frame;
    const RasterState& st = *ctx.state;
    const TexInfo& t = ctx.tex;
    const int W = fb.width();
    Color32* pixels = fb.pixels().data();
    float* depth = fb.depth().data();
    thread_local std::vector<uint8_t> passScratch;
    const uint8_t* pass = nullptr;  // the span's depth test results (none: all passed)
    const int cmin = s.cols.x, cmax = s.cols.x + s.cols.width - 1;
    const int r0 = std::max(s.cols.y, rowBegin), r1 = std::min(s.cols.y + s.cols.height, rowEnd);
    const __m128 one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps();

    // Colour: texel (0..255) times vertex colour times tint. The factor
    // folds in the texel's scale: 255 without a texture (white), 1 / 65536
    // for the bilinear sums.
    const float texel = Tex == 0 ? 255.0f : (Tex == 2 ? 1.0f / 65536.0f : 1.0f);
    __m128 col, dcol = zero;
    if constexpr (Vary) {
        col = zero;  // set per span
        dcol = _mm_setr_ps(s.ddx[kPAttr + kR] * ctx.tint[0], s.ddx[kPAttr + kG] * ctx.tint[1],
                           s.ddx[kPAttr + kB] * ctx.tint[2], s.ddx[kPAttr + kA] * ctx.tint[3]);
        dcol = _mm_mul_ps(dcol, _mm_set1_ps(texel));
    } else {
        col = _mm_mul_ps(_mm_setr_ps(s.color[0], s.color[1], s.color[2], s.color[3]), _mm_set1_ps(texel));
    }

    const double tw = double(t.w), th = double(t.h);
    const double bias = Tex == 2 ? 0.5 : 0.0;
    const int64_t dU = Tex ? Round64(double(s.ddx[kPAttr + kU]) * tw * kFix) : 0;
    const int64_t dV = Tex ? Round64(double(s.ddx[kPAttr + kV]) * th * kFix) : 0;
    const int lastX = t.w - (Tex == 2 ? 2 : 1), lastY = t.h - (Tex == 2 ? 2 : 1);
    const Texel* texels = TexelsOf<Kind>(t);

    // Soft clip: per level the clip position u is linear in the pixel
    // column; levels 0/1 and 2/3 share a register, unused lanes read 1.
    __m128 k01 = one, k23 = one, du01 = zero, du23 = zero;
    float cu[4][2] = {}, cd[4][2] = {}, ck[4][2] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    const int levels = Clip ? st.clipCount : 0;
    if constexpr (Clip) {
        const float dlx = s.ddx[kPAttr + kLX], dly = s.ddx[kPAttr + kLY];
        for (int i = 0; i < levels; ++i) {
            const Vector4& r = st.clip[i].range;
            const Vector4& a = st.clip[i].args;
            cd[i][0] = (a.w * dlx - a.z * dly) * r.z;
            cd[i][1] = (a.z * dlx + a.w * dly) * r.w;
            ck[i][0] = a.x;
            ck[i][1] = a.y;
        }
        k01 = _mm_setr_ps(ck[0][0], ck[0][1], ck[1][0], ck[1][1]);
        k23 = _mm_setr_ps(ck[2][0], ck[2][1], ck[3][0], ck[3][1]);
        du01 = _mm_setr_ps(cd[0][0], cd[0][1], cd[1][0], cd[1][1]);
        du23 = _mm_setr_ps(cd[2][0], cd[2][1], cd[3][0], cd[3][1]);
    }
    const __m128 alphaLane = _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1));
    const __m128 inv255 = _mm_set1_ps(1.0f / 255.0f);

    uint64_t shaded = 0;
    EdgeWalk edges(s, r0);
    for (int row = r0; row < r1; ++row, edges.Step()) {
        int xs, xe;
        if (!edges.Span(cmin, cmax, xs, xe)) continue;
        const float fx = float(xs) + 0.5f - s.x0, fy = float(row) + 0.5f - s.y0;
        auto plane = [&](int k) { return s.base[k] + s.ddx[k] * fx + s.ddy[k] * fy; };
        const int n = xe - xs + 1;
        Color32* line = pixels + size_t(row) * W + xs;
        if constexpr (Depth) {  // the next row's depth and colour near this span's start
            _mm_prefetch(reinterpret_cast<const char*>(depth + size_t(row + 1) * W + xs), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(line + W), _MM_HINT_T0);
        }
        if constexpr (Depth && Tex == 0 && !Vary && !Clip && Blend == BlendMode::Opaque) {
            // One colour: tested, written and filled in one pass.
            Color32 c;
            StorePixel(&c, col);
            shaded +=
                uint64_t(FlatDepthSpan(s.base[kPZ] + s.ddx[kPZ] * fx + s.ddy[kPZ] * fy, s.ddx[kPZ],
                                       depth + size_t(row) * W + xs, line, n, W - xs, st.depthTest, st.depthWrite, c));
            continue;
        } else if constexpr (Depth) {
            // The reference path's depth: the plane at the span's start, one
            // step a pixel; written where the test passes.
            const float z = s.base[kPZ] + s.ddx[kPZ] * fx + s.ddy[kPZ] * fy;
            float* dline = depth + size_t(row) * W + xs;
            if (passScratch.size() < size_t(n) + 8) passScratch.resize(size_t(n) + 8);
            uint8_t* flags = passScratch.data();
            const int passed = DepthSpan(z, s.ddx[kPZ], dline, n, W - xs, st.depthTest, st.depthWrite, flags);
            if (passed == 0) continue;
            shaded += uint64_t(passed);
            pass = passed == n ? nullptr : flags;
        } else {
            shaded += uint64_t(n);
        }

        if constexpr (Vary) {
            col = _mm_mul_ps(_mm_setr_ps(plane(kPAttr + kR) * ctx.tint[0], plane(kPAttr + kG) * ctx.tint[1],
                                         plane(kPAttr + kB) * ctx.tint[2], plane(kPAttr + kA) * ctx.tint[3]),
                             _mm_set1_ps(texel));
        }
        __m128 u01 = zero, u23 = zero;
        if constexpr (Clip) {
            const float lx = plane(kPAttr + kLX), ly = plane(kPAttr + kLY);
            for (int i = 0; i < levels; ++i) {
                const Vector4& r = st.clip[i].range;
                const Vector4& a = st.clip[i].args;
                cu[i][0] = (a.w * lx - a.z * ly) * r.z + r.x;
                cu[i][1] = (a.z * lx + a.w * ly) * r.w + r.y;
            }
            u01 = _mm_setr_ps(cu[0][0], cu[0][1], cu[1][0], cu[1][1]);
            u23 = _mm_setr_ps(cu[2][0], cu[2][1], cu[3][0], cu[3][1]);
        }
        int64_t U = 0, V = 0;
        bool wrap = false;
        if constexpr (Tex != 0) {
            const double u =
                double(s.base[kPAttr + kU]) + double(s.ddx[kPAttr + kU]) * fx + double(s.ddy[kPAttr + kU]) * fy;
            const double v =
                double(s.base[kPAttr + kV]) + double(s.ddx[kPAttr + kV]) * fx + double(s.ddy[kPAttr + kV]) * fy;
            U = Round64((u * tw - bias) * kFix);
            V = Round64((v * th - bias) * kFix);
            // The span's texels lie between those of its two ends.
            const int64_t Ue = U + dU * (n - 1), Ve = V + dV * (n - 1);
            const int64_t xa = std::min(U, Ue) >> 32, xb = std::max(U, Ue) >> 32;
            const int64_t ya = std::min(V, Ve) >> 32, yb = std::max(V, Ve) >> 32;
            wrap = xa < 0 || ya < 0 || xb > lastX || yb > lastY;
        }

        if constexpr (Tex == 0 && !Vary && !Clip && !Depth && Blend == BlendMode::Opaque) {
            Color32 c;
            StorePixel(&c, col);
            std::fill_n(line, n, c);
            continue;
        }
        // Texel rows, and for bilinear the vertical weights: once per span
        // when v does not change along it (unrotated sprites), else per pixel.
        const Texel* ra = texels;
        const Texel* rb = texels;
        __m128i wyPair = _mm_setzero_si128();
        constexpr int kNoColumn = -(1 << 30);  // texel columns stay within +-2^24
        int cachedX = kNoColumn;
        __m128 colA = zero, colB = zero;
        auto rows = [&] {
            int y0 = int(V >> 32);
            if constexpr (Tex == 2) {
                int y1 = y0 + 1;
                const int iy = int((V >> 24) & 255);
                wyPair = _mm_set1_epi32((256 - iy) | (iy << 16));
                if (wrap) {
                    y1 = WrapCoord(y1, t.h, t.repeat);
                    y0 = WrapCoord(y0, t.h, t.repeat);
                }
                rb = texels + size_t(y1) * t.w;
            } else {
                if (wrap) y0 = WrapCoord(y0, t.h, t.repeat);
            }
            ra = texels + size_t(y0) * t.w;
            V += dV;
        };
        // The one-pixel loop over pixels [from, to) of the span.
        const int64_t U0 = U, V0 = V;
        auto pixelLoop = [&](int from, int to) {
            if (from >= to) return;
            U = U0 + dU * from;
            if constexpr (Tex != 0) {
                V = V0 + dV * from;
                if (dV == 0) rows();
            }
            cachedX = kNoColumn;
            __m128 fi = _mm_set1_ps(float(from));
            for (int i = from; i < to; ++i, fi = _mm_add_ps(fi, one)) {
                __m128 c;
                if constexpr (Tex == 2) {
                    if (dV != 0) {
                        rows();
                        cachedX = kNoColumn;
                    }
                    // Neighbouring pixels mostly share their columns (or move on
                    // by one): keep the last two.
                    const int x0 = int(U >> 32);
                    if (x0 != cachedX) {
                        auto wrapped = [&](int x) { return wrap ? WrapCoord(x, t.w, t.repeat) : x; };
                        if (x0 == cachedX + 1) {
                            colA = colB;
                        } else {
                            colA = Column(ra, rb, wrapped(x0), wyPair);
                        }
                        colB = Column(ra, rb, wrapped(x0 + 1), wyPair);
                        cachedX = x0;
                    }
                    const __m128 wx = _mm_set1_ps(float(int((U >> 24) & 255)));
                    c = _mm_add_ps(_mm_mul_ps(colA, _mm_set1_ps(256.0f)), _mm_mul_ps(_mm_sub_ps(colB, colA), wx));
                    U += dU;
                } else if constexpr (Tex == 1) {
                    if (dV != 0) rows();
                    int x0 = int(U >> 32);
                    if (wrap) x0 = WrapCoord(x0, t.w, t.repeat);
                    c = LoadPixel(ra + x0);
                    U += dU;
                } else {
                    c = one;
                }
                if constexpr (Vary) {
                    c = _mm_mul_ps(c, _mm_add_ps(col, _mm_mul_ps(fi, dcol)));
                } else {
                    c = _mm_mul_ps(c, col);
                }
                if constexpr (Clip) {
                    __m128 f = ClipPair(_mm_add_ps(u01, _mm_mul_ps(fi, du01)), k01);
                    if (levels > 2) f = _mm_mul_ss(f, ClipPair(_mm_add_ps(u23, _mm_mul_ps(fi, du23)), k23));
                    f = _mm_shuffle_ps(f, f, 0);
                    if constexpr (Blend == BlendMode::Premultiplied) {
                        c = _mm_mul_ps(c, f);
                    } else {
                        c = _mm_mul_ps(c, _mm_or_ps(_mm_and_ps(alphaLane, f), _mm_andnot_ps(alphaLane, one)));
                    }
                }
                const __m128 a = _mm_mul_ps(_mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 3, 3)), inv255);
                if constexpr (Blend == BlendMode::Opaque) {
                    if (Depth && pass != nullptr && pass[i] == 0) continue;
                    StorePixel(line + i, c);
                } else if constexpr (Blend == BlendMode::Alpha) {
                    const float alpha = _mm_cvtss_f32(a);
                    if (!(alpha > 0.0f)) continue;
                    if (Depth && pass != nullptr && pass[i] == 0) continue;
                    if (alpha == 1.0f) {  // c * 1 + d * 0: the frame need not be read
                        StorePixel(line + i, c);
                        continue;
                    }
                    const __m128 d = LoadPixel(line + i);
                    StorePixel(line + i, _mm_add_ps(_mm_mul_ps(c, a), _mm_mul_ps(d, _mm_sub_ps(one, a))));
                } else {
                    if (_mm_cvtss_f32(a) == 1.0f) {
                        StorePixel(line + i, c);
                        continue;
                    }
                    const __m128 d = LoadPixel(line + i);
                    StorePixel(line + i, _mm_add_ps(c, _mm_mul_ps(d, _mm_sub_ps(one, a))));
                }
            }
        };
        // Eight pixels at a time where the processor can (the same bits),
        // over the part of the span whose texels need no wrapping.
        int wideFrom = 0, wideTo = 0;
#if ENGINE_RASTER_AVX2
        if (n >= kWideSpan && SimdInUse() == Simd::Avx2) {
            int lo = 0, hi = n;
            if (wrap) {
                int vlo = 0, vhi = n;
                InsideRange(U0, dU, int64_t(lastX + 1) << 32, n, lo, hi);
                InsideRange(V0, dV, int64_t(lastY + 1) << 32, n, vlo, vhi);
                lo = std::max(lo, vlo);
                hi = std::min(hi, vhi);
            }
            if (hi - lo >= kWideSpan) {
                SpanInput in;
                in.line = line;
                in.first = lo;
                in.n = hi - lo;
                in.U = U0;
                in.V = V0;
                in.dU = dU;
                in.dV = dV;
                if constexpr ((Kind & kAlphaTexels) != 0) {
                    in.texels = nullptr;
                    in.alpha = texels;
                } else {
                    in.texels = texels;
                    in.alpha = nullptr;
                }
                in.texWidth = t.w;
                _mm_storeu_ps(in.col, col);
                _mm_storeu_ps(in.dcol, dcol);
                std::memcpy(in.cu, cu, sizeof(cu));
                std::memcpy(in.cd, cd, sizeof(cd));
                std::memcpy(in.ck, ck, sizeof(ck));
                in.levels = levels;
                in.pass = pass;
                wideFrom = lo;
                wideTo = lo + Span8<Kind, Blend, Clip, Vary>(in);
                tWidePixels += uint64_t(wideTo - wideFrom);
            }
        }
#endif
        pixelLoop(0, wideFrom);
        pixelLoop(wideTo, n);
    }
    return shaded;
}

template <int Tex, BlendMode Blend>
FillFn PickFast(bool clip, bool vary) {
    if (clip) return vary ? &FastTriangle<Tex, Blend, true, true> : &FastTriangle<Tex, Blend, true, false>;
    return vary ? &FastTriangle<Tex, Blend, false, true> : &FastTriangle<Tex, Blend, false, false>;
}

template <int Tex>
FillFn PickFastBlend(BlendMode b, bool clip, bool vary) {
    switch (b) {
        case BlendMode::Opaque:
            return PickFast<Tex, BlendMode::Opaque>(clip, vary);
        case BlendMode::Premultiplied:
            return PickFast<Tex, BlendMode::Premultiplied>(clip, vary);
        default:
            return PickFast<Tex, BlendMode::Alpha>(clip, vary);
    }
}

FillFn PickFastFill(int tex, BlendMode b, bool clip, bool vary) {
    if (tex == 1) return PickFastBlend<1>(b, clip, vary);
    if (tex == 2) return PickFastBlend<2>(b, clip, vary);
    if (tex == (1 | kAlphaTexels)) return PickFastBlend<1 | kAlphaTexels>(b, clip, vary);
    if (tex == (2 | kAlphaTexels)) return PickFastBlend<2 | kAlphaTexels>(b, clip, vary);
    return PickFastBlend<0>(b, clip, vary);
}

template <int Tex, BlendMode B>
FillFn PickFastDepth(bool clip, bool vary) {
    if (clip) return vary ? &FastTriangle<Tex, B, true, true, true> : &FastTriangle<Tex, B, true, false, true>;
    return vary ? &FastTriangle<Tex, B, false, true, true> : &FastTriangle<Tex, B, false, false, true>;
}

template <int Tex>
FillFn PickFastDepthBlend(BlendMode b, bool clip, bool vary) {
    return b == BlendMode::Opaque ? PickFastDepth<Tex, BlendMode::Opaque>(clip, vary)
                                  : PickFastDepth<Tex, BlendMode::Alpha>(clip, vary);
}

// Triangles that test or write depth: opaque, or alpha-blended without
// writing depth.
FillFn PickFastDepthFill(int tex, BlendMode b, bool clip, bool vary) {
    if (tex == 1) return PickFastDepthBlend<1>(b, clip, vary);
    if (tex == 2) return PickFastDepthBlend<2>(b, clip, vary);
    if (tex == (1 | kAlphaTexels)) return PickFastDepthBlend<1 | kAlphaTexels>(b, clip, vary);
    if (tex == (2 | kAlphaTexels)) return PickFastDepthBlend<2 | kAlphaTexels>(b, clip, vary);
    return PickFastDepthBlend<0>(b, clip, vary);
}

// --- the perspective spans ---------------------------------------------------------
//
// The scene's triangles under a perspective camera, without a soft clip:
// the per-pixel path's results bit for bit, four pixels at a time where
// the operations allow it. The planes step along the span as that path
// steps them (one addition a pixel, so lane j of a group of four adds the
// step four times to reach the next group's lane j), 1 / w and the texel
// coordinates come from the same float operations in vectors, and the
// bilinear sum is the same integer sum (as a * 256 + (b - a) * ix of the two
// column sums, exact in floats). The depth test of the span goes first
// (DepthSpan, the reference formula), so a span behind the frame's depth
// costs only that.

// FloorInt for four values.
inline __m128i FloorInt4(__m128 f) {
    const __m128i t = _mm_cvttps_epi32(f);
    const __m128i i = _mm_add_epi32(t, _mm_castps_si128(_mm_cmplt_ps(f, _mm_cvtepi32_ps(t))));
    const __m128 inside = _mm_and_ps(_mm_cmpgt_ps(f, _mm_set1_ps(-1.0e8f)), _mm_cmplt_ps(f, _mm_set1_ps(1.0e8f)));
    const __m128i far =
        _mm_or_si128(_mm_and_si128(_mm_castps_si128(_mm_cmpgt_ps(f, _mm_setzero_ps())), _mm_set1_epi32(100000000)),
                     _mm_andnot_si128(_mm_castps_si128(_mm_cmpgt_ps(f, _mm_setzero_ps())), _mm_set1_epi32(-100000000)));
    const __m128i in = _mm_castps_si128(inside);
    return _mm_or_si128(_mm_and_si128(in, i), _mm_andnot_si128(in, far));
}

// The bilinear weight int((f - float(x0)) * 256), clamped to 0 .. 256.
inline __m128i Weight4(__m128 f, __m128i x0) {
    __m128i w = _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(f, _mm_cvtepi32_ps(x0)), _mm_set1_ps(256.0f)));
    w = _mm_andnot_si128(_mm_cmpgt_epi32(_mm_setzero_si128(), w), w);
    const __m128i over = _mm_cmpgt_epi32(w, _mm_set1_epi32(256));
    return _mm_or_si128(_mm_andnot_si128(over, w), _mm_and_si128(over, _mm_set1_epi32(256)));
}

// ToByte for the four channels of a pixel (0..1 each).
inline void StoreUnitPixel(Color32* p, __m128 c) {
    c = _mm_min_ps(_mm_max_ps(c, _mm_setzero_ps()), _mm_set1_ps(1.0f));  // NaN becomes 0
    __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    i = _mm_packs_epi32(i, i);
    i = _mm_packus_epi16(i, i);
    const uint32_t bits = uint32_t(_mm_cvtsi128_si32(i));
    std::memcpy(static_cast<void*>(p), &bits, 4);
}

// A plane's values at pixels i .. i + 3 of the span, stepped as the
// per-pixel path steps them.
struct Plane4 {
    __m128 v, d;
    void Start(float v0, float step) {
        float l[4] = {v0, 0, 0, 0};
        for (int j = 1; j < 4; ++j) l[j] = l[j - 1] + step;
        v = _mm_loadu_ps(l);
        d = _mm_set1_ps(step);
    }
    void Next() { v = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_add_ps(v, d), d), d), d); }
};

#if ENGINE_RASTER_AVX2
// The opaque bilinear perspective span eight pixels at a time: the
// operations of PerspTriangle's four-pixel loop in the same order, the
// texels gathered (only those of the pixels drawn).
struct Plane8 {
    __m256 v, d;
    ENGINE_AVX2 void Start(float v0, float step) {
        float l[8] = {v0, 0, 0, 0, 0, 0, 0, 0};
        for (int j = 1; j < 8; ++j) l[j] = l[j - 1] + step;
        v = _mm256_loadu_ps(l);
        d = _mm256_set1_ps(step);
    }
    ENGINE_AVX2 void Next() {
        for (int j = 0; j < 8; ++j) v = _mm256_add_ps(v, d);
    }
};

ENGINE_AVX2 inline __m256i FloorInt8(__m256 f) {
    const __m256i t = _mm256_cvttps_epi32(f);
    const __m256i i = _mm256_add_epi32(t, _mm256_castps_si256(_mm256_cmp_ps(f, _mm256_cvtepi32_ps(t), _CMP_LT_OQ)));
    const __m256 inside = _mm256_and_ps(_mm256_cmp_ps(f, _mm256_set1_ps(-1.0e8f), _CMP_GT_OQ),
                                        _mm256_cmp_ps(f, _mm256_set1_ps(1.0e8f), _CMP_LT_OQ));
    const __m256i far = _mm256_blendv_epi8(_mm256_set1_epi32(-100000000), _mm256_set1_epi32(100000000),
                                           _mm256_castps_si256(_mm256_cmp_ps(f, _mm256_setzero_ps(), _CMP_GT_OQ)));
    return _mm256_blendv_epi8(far, i, _mm256_castps_si256(inside));
}

ENGINE_AVX2 inline __m256i Weight8(__m256 f, __m256i x0) {
    const __m256i w =
        _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(f, _mm256_cvtepi32_ps(x0)), _mm256_set1_ps(256.0f)));
    return _mm256_min_epi32(_mm256_max_epi32(w, _mm256_setzero_si256()), _mm256_set1_epi32(256));
}

template <bool Vary>
ENGINE_AVX2 void PerspBilinear8(const DrawContext& ctx, const Setup& s, Color32* line, int n, const uint8_t* pass,
                                const float* start) {
    const TexInfo& t = ctx.tex;
    Plane8 q, u, v, rgba[4];
    q.Start(start[kPQ], s.ddx[kPQ]);
    u.Start(start[kPAttr + kU], s.ddx[kPAttr + kU]);
    v.Start(start[kPAttr + kV], s.ddx[kPAttr + kV]);
    if constexpr (Vary) {
        for (int k = 0; k < 4; ++k) rgba[k].Start(start[kPAttr + kR + k], s.ddx[kPAttr + kR + k]);
    }
    const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f);
    const __m256 texW = _mm256_set1_ps(float(t.w)), texH = _mm256_set1_ps(float(t.h));
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), one32 = _mm256_set1_epi32(1);
    const __m256i width = _mm256_set1_epi32(t.w);
    const int* texels = reinterpret_cast<const int*>(t.px);
    for (int i = 0; i < n; i += 8) {
        __m256i on = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lanes);
        if (pass != nullptr) {
            const __m256i passed = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pass + i)));
            on = _mm256_andnot_si256(_mm256_cmpeq_epi32(passed, _mm256_setzero_si256()), on);
        }
        if (_mm256_movemask_epi8(on) != 0) {
            const __m256 w = _mm256_div_ps(one, q.v);
            const __m256 fu = _mm256_sub_ps(_mm256_mul_ps(_mm256_mul_ps(u.v, w), texW), half);
            const __m256 fv = _mm256_sub_ps(_mm256_mul_ps(_mm256_mul_ps(v.v, w), texH), half);
            __m256i x0 = FloorInt8(fu), y0 = FloorInt8(fv);
            const __m256i ix = Weight8(fu, x0), iy = Weight8(fv, y0);
            __m256i x1 = _mm256_add_epi32(x0, one32), y1 = _mm256_add_epi32(y0, one32);
            // Texels that need no wrapping: 0 <= x0 and x1 < width, the same for y.
            const __m256i inside = _mm256_and_si256(
                _mm256_and_si256(_mm256_cmpgt_epi32(x0, _mm256_set1_epi32(-1)), _mm256_cmpgt_epi32(width, x1)),
                _mm256_and_si256(_mm256_cmpgt_epi32(y0, _mm256_set1_epi32(-1)),
                                 _mm256_cmpgt_epi32(_mm256_set1_epi32(t.h), y1)));
            if (_mm256_movemask_epi8(_mm256_andnot_si256(inside, on)) != 0) {
                alignas(32) int c[4][8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(c[0]), x0);
                _mm256_store_si256(reinterpret_cast<__m256i*>(c[1]), x1);
                _mm256_store_si256(reinterpret_cast<__m256i*>(c[2]), y0);
                _mm256_store_si256(reinterpret_cast<__m256i*>(c[3]), y1);
                for (int j = 0; j < 8; ++j) {
                    c[0][j] = WrapCoord(c[0][j], t.w, t.repeat);
                    c[1][j] = WrapCoord(c[1][j], t.w, t.repeat);
                    c[2][j] = WrapCoord(c[2][j], t.h, t.repeat);
                    c[3][j] = WrapCoord(c[3][j], t.h, t.repeat);
                }
                x0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(c[0]));
                x1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(c[1]));
                y0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(c[2]));
                y1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(c[3]));
            }
            const __m256i rowA = _mm256_mullo_epi32(y0, width), rowB = _mm256_mullo_epi32(y1, width);
            const __m256i zero = _mm256_setzero_si256();
            const __m256i a0 = _mm256_mask_i32gather_epi32(zero, texels, _mm256_add_epi32(rowA, x0), on, 4);
            const __m256i a1 = _mm256_mask_i32gather_epi32(zero, texels, _mm256_add_epi32(rowA, x1), on, 4);
            const __m256i b0 = _mm256_mask_i32gather_epi32(zero, texels, _mm256_add_epi32(rowB, x0), on, 4);
            const __m256i b1 = _mm256_mask_i32gather_epi32(zero, texels, _mm256_add_epi32(rowB, x1), on, 4);
            const __m256i wy = _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(256), iy), _mm256_slli_epi32(iy, 16));
            __m256 colA[4], colB[4];
            ColumnSums(a0, b0, wy, colA);
            ColumnSums(a1, b1, wy, colB);
            const __m256 wx = _mm256_cvtepi32_ps(ix);
            __m256i px = zero;
            for (int k = 0; k < 4; ++k) {
                __m256 c = _mm256_add_ps(_mm256_mul_ps(colA[k], _mm256_set1_ps(256.0f)),
                                         _mm256_mul_ps(_mm256_sub_ps(colB[k], colA[k]), wx));
                c = _mm256_mul_ps(c, _mm256_set1_ps(1.0f / (65536.0f * 255.0f)));
                const __m256 factor = Vary ? _mm256_mul_ps(_mm256_mul_ps(rgba[k].v, w), _mm256_set1_ps(ctx.tint[k]))
                                           : _mm256_set1_ps(s.color[k]);
                c = _mm256_mul_ps(c, factor);
                c = _mm256_min_ps(_mm256_max_ps(c, _mm256_setzero_ps()), one);
                const __m256i b = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(c, _mm256_set1_ps(255.0f)), half));
                px = _mm256_or_si256(px, _mm256_slli_epi32(b, 8 * k));
            }
            _mm256_maskstore_epi32(reinterpret_cast<int*>(line + i), on, px);
        }
        q.Next();
        u.Next();
        v.Next();
        if constexpr (Vary) {
            for (int k = 0; k < 4; ++k) rgba[k].Next();
        }
    }
}
#endif

template <int Tex, BlendMode Blend, bool Vary>
uint64_t PerspTriangle(const DrawContext& ctx, const Setup& s, int rowBegin, int rowEnd) {
    static_assert(Blend == BlendMode::Opaque || Blend == BlendMode::Alpha || Blend == BlendMode::Additive);
    FrameBuffer& fb = *ctx.frame;
    const RasterState& st = *ctx.state;
    const TexInfo& t = ctx.tex;
    const int W = fb.width();
    Color32* pixels = fb.pixels().data();
    float* depth = fb.depth().data();
    const bool test = st.depthTest, write = st.depthWrite;
    thread_local std::vector<uint8_t> passScratch;
    const int cmin = s.cols.x, cmax = s.cols.x + s.cols.width - 1;
    const int r0 = std::max(s.cols.y, rowBegin), r1 = std::min(s.cols.y + s.cols.height, rowEnd);
    const float dz = s.ddx[kPZ];
    const __m128 color = _mm_setr_ps(s.color[0], s.color[1], s.color[2], s.color[3]);
    const __m128 one = _mm_set1_ps(1.0f), byte = _mm_set1_ps(255.0f);
    const __m128 texW = _mm_set1_ps(float(t.w)), texH = _mm_set1_ps(float(t.h)), half = _mm_set1_ps(0.5f);
    constexpr float kBilinear = 1.0f / (65536.0f * 255.0f);
    uint64_t shaded = 0;
    EdgeWalk edges(s, r0);
    for (int row = r0; row < r1; ++row, edges.Step()) {
        int xs, xe;
        if (!edges.Span(cmin, cmax, xs, xe)) continue;
        const float fx = float(xs) + 0.5f - s.x0, fy = float(row) + 0.5f - s.y0;
        auto plane = [&](int k) { return s.base[k] + s.ddx[k] * fx + s.ddy[k] * fy; };
        const int n = xe - xs + 1;
        Color32* line = pixels + size_t(row) * W + xs;
        float* dline = depth + size_t(row) * W + xs;
        const float zRow = plane(kPZ);
        if constexpr (Tex == 0 && !Vary && Blend == BlendMode::Opaque) {
            // One colour whatever w is.
            const Color32 c(ToByte(s.color[0]), ToByte(s.color[1]), ToByte(s.color[2]), ToByte(s.color[3]));
            shaded += uint64_t(FlatDepthSpan(zRow, dz, dline, line, n, W - xs, test, write, c));
            continue;
        }
        const uint8_t* pass = nullptr;
        if (test || write) {
            if (passScratch.size() < size_t(n) + 8) passScratch.resize(size_t(n) + 8);
            const int passed =
                DepthSpan(zRow, dz, dline, n, W - xs, test, write && Blend == BlendMode::Opaque, passScratch.data());
            if (passed == 0) continue;
            shaded += uint64_t(passed);
            if (passed < n) pass = passScratch.data();
        } else {
            shaded += uint64_t(n);
        }
#if ENGINE_RASTER_AVX2
        if constexpr (Tex == 2 && Blend == BlendMode::Opaque) {
            if (SimdInUse() == Simd::Avx2) {
                float start[kPlanes];
                for (int k = 0; k < kPlanes; ++k) start[k] = plane(k);
                PerspBilinear8<Vary>(ctx, s, line, n, pass, start);
                continue;
            }
        }
#endif
        Plane4 q, u, v, rgba[4];
        q.Start(plane(kPQ), s.ddx[kPQ]);
        if constexpr (Tex != 0) {
            u.Start(plane(kPAttr + kU), s.ddx[kPAttr + kU]);
            v.Start(plane(kPAttr + kV), s.ddx[kPAttr + kV]);
        }
        if constexpr (Vary) {
            for (int k = 0; k < 4; ++k) rgba[k].Start(plane(kPAttr + kR + k), s.ddx[kPAttr + kR + k]);
        }
        for (int i = 0; i < n; i += 4) {
            const __m128 w = _mm_div_ps(one, q.v);
            [[maybe_unused]] alignas(16) int x0[4], y0[4], ix[4], iy[4];
            if constexpr (Tex == 2) {
                const __m128 fu = _mm_sub_ps(_mm_mul_ps(_mm_mul_ps(u.v, w), texW), half);
                const __m128 fv = _mm_sub_ps(_mm_mul_ps(_mm_mul_ps(v.v, w), texH), half);
                const __m128i xi = FloorInt4(fu), yi = FloorInt4(fv);
                _mm_store_si128(reinterpret_cast<__m128i*>(x0), xi);
                _mm_store_si128(reinterpret_cast<__m128i*>(y0), yi);
                _mm_store_si128(reinterpret_cast<__m128i*>(ix), Weight4(fu, xi));
                _mm_store_si128(reinterpret_cast<__m128i*>(iy), Weight4(fv, yi));
            } else if constexpr (Tex == 1) {
                _mm_store_si128(reinterpret_cast<__m128i*>(x0), FloorInt4(_mm_mul_ps(_mm_mul_ps(u.v, w), texW)));
                _mm_store_si128(reinterpret_cast<__m128i*>(y0), FloorInt4(_mm_mul_ps(_mm_mul_ps(v.v, w), texH)));
            }
            // The colour factor of each pixel, one pixel a register.
            __m128 factor[4] = {color, color, color, color};
            if constexpr (Vary) {
                for (int k = 0; k < 4; ++k) factor[k] = _mm_mul_ps(_mm_mul_ps(rgba[k].v, w), _mm_set1_ps(ctx.tint[k]));
                _MM_TRANSPOSE4_PS(factor[0], factor[1], factor[2], factor[3]);
            }
            const int count = std::min(4, n - i);
            for (int j = 0; j < count; ++j) {
                if (pass != nullptr && pass[i + j] == 0) continue;
                __m128 c;
                if constexpr (Tex == 2) {
                    const int xa = WrapCoord(x0[j], t.w, t.repeat), xb = WrapCoord(x0[j] + 1, t.w, t.repeat);
                    const int ya = WrapCoord(y0[j], t.h, t.repeat), yb = WrapCoord(y0[j] + 1, t.h, t.repeat);
                    const Color32* ra = t.px + size_t(ya) * t.w;
                    const Color32* rb = t.px + size_t(yb) * t.w;
                    const __m128i wy = _mm_set1_epi32((256 - iy[j]) | (iy[j] << 16));
                    const __m128 a = Column(ra, rb, xa, wy), b = Column(ra, rb, xb, wy);
                    c = _mm_add_ps(_mm_mul_ps(a, _mm_set1_ps(256.0f)),
                                   _mm_mul_ps(_mm_sub_ps(b, a), _mm_set1_ps(float(ix[j]))));
                    c = _mm_mul_ps(_mm_mul_ps(c, _mm_set1_ps(kBilinear)), factor[j]);
                } else if constexpr (Tex == 1) {
                    const int x = WrapCoord(x0[j], t.w, t.repeat), y = WrapCoord(y0[j], t.h, t.repeat);
                    c = _mm_mul_ps(_mm_div_ps(LoadPixel(t.px + size_t(y) * t.w + x), byte), factor[j]);
                } else {
                    c = factor[j];
                }
                Color32* out = line + i + j;
                if constexpr (Blend == BlendMode::Opaque) {
                    StoreUnitPixel(out, c);
                } else {
                    const __m128 a = _mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 3, 3));
                    if (!(_mm_cvtss_f32(a) > 0.0f)) continue;
                    const __m128 d = _mm_div_ps(LoadPixel(out), byte);
                    if constexpr (Blend == BlendMode::Alpha)
                        StoreUnitPixel(out, _mm_add_ps(_mm_mul_ps(c, a), _mm_mul_ps(d, _mm_sub_ps(one, a))));
                    else
                        StoreUnitPixel(out, _mm_add_ps(_mm_mul_ps(c, a), d));
                    if (write) dline[i + j] = (zRow + float(i + j) * dz) * 0.5f + 0.5f;
                }
            }
            q.Next();
            if constexpr (Tex != 0) {
                u.Next();
                v.Next();
            }
            if constexpr (Vary) {
                for (int k = 0; k < 4; ++k) rgba[k].Next();
            }
        }
    }
    return shaded;
}

template <int Tex, BlendMode Blend>
FillFn PickPerspVary(bool vary) {
    return vary ? &PerspTriangle<Tex, Blend, true> : &PerspTriangle<Tex, Blend, false>;
}

template <int Tex>
FillFn PickPerspBlend(BlendMode b, bool vary) {
    if (b == BlendMode::Opaque) return PickPerspVary<Tex, BlendMode::Opaque>(vary);
    if (b == BlendMode::Additive) return PickPerspVary<Tex, BlendMode::Additive>(vary);
    return PickPerspVary<Tex, BlendMode::Alpha>(vary);
}

// Perspective triangles without a soft clip, opaque, alpha-blended or
// additive.
FillFn PickPerspFill(int tex, BlendMode b, bool vary) {
    if (tex == 1) return PickPerspBlend<1>(b, vary);
    if (tex == 2) return PickPerspBlend<2>(b, vary);
    return PickPerspBlend<0>(b, vary);
}
#endif  // ENGINE_RASTER_SSE2

// Signed distance to clip plane k (inside when >= 0).
inline float PlaneDistance(const ClipVertex& v, int k) {
    const float x = v.p[0], y = v.p[1], z = v.p[2], w = v.p[3];
    switch (k) {
        case 0:
            return x + w;
        case 1:
            return w - x;
        case 2:
            return y + w;
        case 3:
            return w - y;
        case 4:
            return z + w;
        case 5:
            return w - z;
        default:
            return w - 1e-6f;
    }
}
constexpr int kClipPlanes = 7;

int ClipPolygon(const ClipVertex* in, int n, ClipVertex* out, int plane) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        float da = PlaneDistance(a, plane), db = PlaneDistance(b, plane);
        if (da >= 0) out[m++] = a;
        if ((da >= 0) != (db >= 0)) {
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

// A set-up triangle waiting for its pixels.
struct Queued {
    Setup setup;
    FillFn fill;
    const DrawContext* ctx;  // of its draw call
};

void RasterizeClipped(const DrawContext& ctx, std::vector<Queued>& queue, const ClipVertex& a, const ClipVertex& b,
                      const ClipVertex& c) {
    const RasterState& st = *ctx.state;
    const FrameBuffer& fb = *ctx.frame;
    const ClipVertex* cv[3] = {&a, &b, &c};
    Projected p[3];
    for (int i = 0; i < 3; ++i) {
        float w = cv[i]->p[3];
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
        s.X[i] = Round64(double(p[i].sx) * 256.0);
        s.Y[i] = Round64(double(p[i].sy) * 256.0);
    }
    // Twice the signed area in frame rows (y down); on the screen (y up) a
    // clockwise triangle has a positive value here.
    int64_t area = (s.X[1] - s.X[0]) * (s.Y[2] - s.Y[0]) - (s.X[2] - s.X[0]) * (s.Y[1] - s.Y[0]);
    if (area == 0) return;
    bool clockwise = area > 0;  // front face
    if ((st.cull == CullMode::Back && !clockwise) || (st.cull == CullMode::Front && clockwise)) return;
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(s.X[1], s.X[2]);
        std::swap(s.Y[1], s.Y[2]);
    }
    for (int i = 0; i < 3; ++i) {
        int j = i == 2 ? 0 : i + 1;
        int64_t dx = s.X[j] - s.X[i], dy = s.Y[j] - s.Y[i];
        s.owned[i] = dy > 0 || (dy == 0 && dx < 0);
        // E(px, py) = dx * (py - Yi) - dy * (px - Xi) = a * px + b(py)
        s.edgeA[i] = -dy;
        s.edgeBStep[i] = dx;
        s.edgeB0[i] = -dx * s.Y[i] + dy * s.X[i];
    }
    EdgeWalk::Steps(s);
    // Pixel range: bounding box cut to the scissor and the frame.
    PixelRect sc = st.scissor.Intersect(fb.bounds());
    if (sc.empty()) return;
    int rowTop = fb.height() - (sc.y + sc.height);  // first frame row of the scissor
    int rowBottom = fb.height() - 1 - sc.y;
    int64_t minX = std::min({s.X[0], s.X[1], s.X[2]}), maxX = std::max({s.X[0], s.X[1], s.X[2]});
    int64_t minY = std::min({s.Y[0], s.Y[1], s.Y[2]}), maxY = std::max({s.Y[0], s.Y[1], s.Y[2]});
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
    s.persp = std::fabs(qa - qb) > 1e-6f * std::fabs(qa) || std::fabs(qa - qc) > 1e-6f * std::fabs(qa);
    float f[3][kPlanes];
    for (int i = 0; i < 3; ++i) {
        float m = s.persp ? p[i].q : 1.0f;
        f[i][kPZ] = p[i].z;
        f[i][kPQ] = p[i].q;
        for (int k = 0; k < kAttrs; ++k) f[i][kPAttr + k] = p[i].v->a[k] * m;
    }
    double det = double(xs[1] - xs[0]) * (ys[2] - ys[0]) - double(xs[2] - xs[0]) * (ys[1] - ys[0]);
    if (det == 0.0) return;
    const float* c0v = p[0].v->a;
    s.varyColor = false;
    for (int i = 1; i < 3; ++i)
        for (int k = kR; k <= kA; ++k)
            if (p[i].v->a[k] != c0v[k]) s.varyColor = true;
    // The planes the pixel loops read: depth and 1/w always, texture
    // coordinates with a texture, colours when they vary, the mesh-space
    // position with a soft clip; the others stay flat.
    bool used[kPlanes];
    used[kPZ] = used[kPQ] = true;
    used[kPAttr + kU] = used[kPAttr + kV] = ctx.tex.present();
    for (int k = kR; k <= kA; ++k) used[kPAttr + k] = s.varyColor;
    used[kPAttr + kLX] = used[kPAttr + kLY] = st.clipCount > 0;
    for (int k = 0; k < kPlanes; ++k) {
        s.base[k] = f[0][k];
        if (!used[k]) {
            s.ddx[k] = s.ddy[k] = 0.0f;
            continue;
        }
        double d1 = f[1][k] - f[0][k], d2 = f[2][k] - f[0][k];
        s.ddx[k] = float((d1 * (ys[2] - ys[0]) - d2 * (ys[1] - ys[0])) / det);
        s.ddy[k] = float((d2 * (xs[1] - xs[0]) - d1 * (xs[2] - xs[0])) / det);
    }
    for (int k = 0; k < 4; ++k) s.color[k] = c0v[kR + k] * ctx.tint[k];

    int texMode = 0;
    if (ctx.tex.present()) texMode = (st.texture->filterMode() == FilterMode::Point) ? 1 : 2;
    if (ctx.tex.alpha != nullptr) texMode |= kAlphaTexels;
    bool general = s.persp || s.varyColor || st.depthTest || st.depthWrite;
    FillFn fill = PickFill(texMode, st.blend, st.clipCount > 0, general);
#if ENGINE_RASTER_SSE2
    const bool depth = st.depthTest || st.depthWrite;
    const bool spansTakeDepth =
        st.blend == BlendMode::Opaque || (st.blend == BlendMode::Alpha && !st.depthWrite);  // see FastTriangle
    if (!s.persp && (!depth || spansTakeDepth) && fb.width() <= 32768 && fb.height() <= 32768) {
        // 32.32 texture coordinates: keep them and their steps well inside
        // 64 bits; far-out coordinates take the reference path.
        bool inRange = true;
        if (texMode != 0) {
            const float tw = float(ctx.tex.w), th = float(ctx.tex.h);
            constexpr float kMaxCoord = 16777216.0f, kMaxStep = 4096.0f;
            for (int i = 0; i < 3; ++i)
                inRange = inRange && std::fabs(f[i][kPAttr + kU] * tw) < kMaxCoord &&
                          std::fabs(f[i][kPAttr + kV] * th) < kMaxCoord;
            inRange = inRange && std::fabs(s.ddx[kPAttr + kU] * tw) < kMaxStep &&
                      std::fabs(s.ddy[kPAttr + kU] * tw) < kMaxStep && std::fabs(s.ddx[kPAttr + kV] * th) < kMaxStep &&
                      std::fabs(s.ddy[kPAttr + kV] * th) < kMaxStep;
        }
        // Additive blending only has the per-pixel loop.
        if (inRange && SimdInUse() != Simd::Scalar && st.blend != BlendMode::Additive)
            fill = depth ? PickFastDepthFill(texMode, st.blend, st.clipCount > 0, s.varyColor)
                         : PickFastFill(texMode, st.blend, st.clipCount > 0, s.varyColor);
    }
    // Alpha-only textures under perspective keep the per-pixel path (its
    // bits are the perspective spans' bits).
    if (s.persp && st.clipCount == 0 && SimdInUse() != Simd::Scalar && ctx.tex.alpha == nullptr &&
        (st.blend == BlendMode::Opaque || st.blend == BlendMode::Alpha || st.blend == BlendMode::Additive))
        fill = PickPerspFill(texMode, st.blend, s.varyColor);
#endif
    queue.push_back(Queued{s, fill, &ctx});
}

// --- worker pool ------------------------------------------------------------------

int ThreadsFromEnvironment() {
    const char* v = std::getenv("CLIENT_RASTER_THREADS");
    if (v == nullptr || *v == 0) return 0;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    if (end == v || *end != 0 || n < 0) return 0;
    return int(std::min<long>(n, 64));
}

std::atomic<int> gThreadSetting{ThreadsFromEnvironment()};

int EffectiveThreads() {
    int n = gThreadSetting.load(std::memory_order_relaxed);
    if (n > 0) return n;
    // Asked once: the C library reads it from a system file every time.
    static const int cores = int(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
    return cores;
}

// Runs job(0 .. count-1) on the calling thread and the workers; returns
// when all are done. Jobs are taken in order from a shared counter that
// carries the run's generation, so a worker still looking for work from a
// finished run cannot take a job of the next one (or call the old one).
class WorkerPool {
public:
    explicit WorkerPool(int workers) {
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Loop(); });
    }
    ~WorkerPool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    int workers() const { return int(threads_.size()); }

    template <class F>
    void Run(int count, F&& job) {
        using Job = std::remove_reference_t<F>;
        Invoke call = [](void* f, int i) { (*static_cast<Job*>(f))(i); };
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
            call_ = call;
            count_ = count;
            pending_ = count;
            ++generation_;
            next_.store(Ticket(generation_, 0), std::memory_order_relaxed);
        }
        wake_.notify_all();
        Work(const_cast<void*>(static_cast<const void*>(&job)), call, count, generation_);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return pending_ == 0; });
        job_ = nullptr;
    }

private:
    using Invoke = void (*)(void*, int);

    static uint64_t Ticket(uint64_t generation, uint32_t index) { return generation << 32 | index; }

    void Work(void* job, Invoke call, int count, uint64_t generation) {
        int finished = 0;
        uint64_t t = next_.load(std::memory_order_relaxed);
        for (;;) {
            if ((t >> 32) != (generation & 0xffffffffu) || int(uint32_t(t)) >= count) break;
            if (!next_.compare_exchange_weak(t, t + 1, std::memory_order_relaxed)) continue;
            call(job, int(uint32_t(t)));
            ++finished;
            t = next_.load(std::memory_order_relaxed);
        }
        if (finished > 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            pending_ -= finished;
            if (pending_ == 0) done_.notify_all();
        }
    }

    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            void* job;
            Invoke call;
            int count;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || (generation_ != seen && job_ != nullptr); });
                if (stop_) return;
                seen = generation_;
                job = job_;
                call = call_;
                count = count_;
            }
            Work(job, call, count, seen);
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    void* job_ = nullptr;
    Invoke call_ = nullptr;
    int count_ = 0;
    std::atomic<uint64_t> next_{0};  // Ticket(generation, next job)
    int pending_ = 0;
    uint64_t generation_ = 0;
    bool stop_ = false;
};

WorkerPool* Pool(int threads) {
    static std::unique_ptr<WorkerPool> pool;
    if (threads <= 1) return nullptr;
    if (!pool || pool->workers() != threads - 1) {
        pool.reset();
        pool = std::make_unique<WorkerPool>(threads - 1);
    }
    return pool.get();
}

// Below this many covered pixels (bounding boxes) a draw call stays on the
// calling thread: waking the workers costs more than it saves.
constexpr int64_t kParallelPixels = 24 * 1024;
constexpr int kBandRows = 8;

// The pool serves one draw at a time; a draw from another thread while it
// is busy simply stays on its own thread.
std::mutex gPoolInUse;

// A clear that goes before the triangles of a draw, shared out by bands of
// rows with them.
struct WaitingClear {
    PixelRect area;  // screen coordinates
    Color32 color;
    bool clearColor = true, clearDepth = true;
    // Its part on frame rows [r0, r1).
    void Rows(FrameBuffer& frame, int r0, int r1) const {
        const PixelRect rows{0, frame.height() - r1, frame.width(), r1 - r0};
        frame.Clear(area.Intersect(rows), color, clearColor, clearDepth);
    }
};

void DrawQueued(FrameBuffer& frame, const std::vector<Queued>& queue, const WaitingClear* clear = nullptr) {
    int top = frame.height(), bottom = 0;
    if (clear != nullptr) {  // its frame rows
        const PixelRect r = clear->area.Intersect(frame.bounds());
        if (!r.empty()) {
            top = frame.height() - r.y - r.height;
            bottom = frame.height() - r.y;
        }
    }
    // The workers are woken for the triangles' pixels: a clear alone is
    // done sooner than they wake.
    int64_t area = 0;
    for (const Queued& q : queue) {
        top = std::min(top, q.setup.cols.y);
        bottom = std::max(bottom, q.setup.cols.y + q.setup.cols.height);
        area += int64_t(q.setup.cols.width) * q.setup.cols.height;
    }
    const int threads = EffectiveThreads();
    const int bands = (bottom - top + kBandRows - 1) / kBandRows;
    std::unique_lock<std::mutex> hold(gPoolInUse, std::defer_lock);
    WorkerPool* pool = nullptr;
    if (threads > 1 && bands > 1 && area >= kParallelPixels && hold.try_lock()) pool = Pool(threads);
    if (pool == nullptr) {
        if (clear != nullptr) clear->Rows(frame, 0, frame.height());
        uint64_t shaded = 0;
        for (const Queued& q : queue)
            shaded += q.fill(*q.ctx, q.setup, q.setup.cols.y, q.setup.cols.y + q.setup.cols.height);
        FlushWidePixels();
        stats().pixels += shaded;
        return;
    }
    // Each band of rows draws every triangle that reaches its rows, in
    // order, so every pixel sees the same writes in the same order as on one
    // thread. The triangles of each band are listed first: a band then
    // visits only its own, not the whole queue (thousands in a crowd).
    static thread_local std::vector<std::vector<uint32_t>> listsOfThisThread;
    std::vector<std::vector<uint32_t>>& inBand = listsOfThisThread;  // the workers read the caller's
    if (inBand.size() < size_t(bands)) inBand.resize(size_t(bands));
    for (int b = 0; b < bands; ++b) inBand[size_t(b)].clear();
    for (size_t i = 0; i < queue.size(); ++i) {
        const PixelRect& rows = queue[i].setup.cols;
        if (rows.height <= 0) continue;  // no row to draw
        const int first = (rows.y - top) / kBandRows, last = (rows.y + rows.height - 1 - top) / kBandRows;
        for (int b = first; b <= last; ++b) inBand[size_t(b)].push_back(uint32_t(i));
    }
    std::atomic<uint64_t> shaded{0};
    auto band = [&](int b) {
        const int r0 = top + b * kBandRows, r1 = std::min(bottom, r0 + kBandRows);
        if (clear != nullptr) clear->Rows(frame, r0, r1);
        uint64_t n = 0;
        for (uint32_t i : inBand[size_t(b)]) {
            const Queued& q = queue[i];
            n += q.fill(*q.ctx, q.setup, r0, r1);
        }
        FlushWidePixels();
        shaded.fetch_add(n, std::memory_order_relaxed);
    };
    pool->Run(bands, band);
    stats().pixels += shaded.load();
}

DrawContext MakeContext(FrameBuffer& frame, const RasterState& state) {
    DrawContext ctx{&frame, &state, {}, {state.tint.r, state.tint.g, state.tint.b, state.tint.a}};
    if (state.texture) {
        ctx.tex.px = state.texture->appliedPixels();
        ctx.tex.alpha = state.texture->appliedAlpha();
        ctx.tex.w = state.texture->width();
        ctx.tex.h = state.texture->height();
        ctx.tex.repeat = state.texture->wrapMode() == TextureWrapMode::Repeat;
    }
    return ctx;
}

// Clips and sets up the call's triangles, in order, into the queue.
void QueueTriangles(const DrawContext& ctx, std::span<const RasterVertex> vertices, std::span<const uint16_t> indices,
                    std::vector<Queued>& queue) {
    const RasterState& state = *ctx.state;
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
    ClipVertex polyA[16], polyB[16];
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        uint16_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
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
            RasterizeClipped(ctx, queue, polyA[0], polyA[1], polyA[2]);
            continue;
        }
        int count = 3;
        ClipVertex* in = polyA;
        ClipVertex* out = polyB;
        for (int k = 0; k < kClipPlanes && count >= 3; ++k) {
            count = ClipPolygon(in, count, out, k);
            std::swap(in, out);
        }
        for (int i = 1; i + 1 < count; ++i) RasterizeClipped(ctx, queue, in[0], in[i], in[i + 1]);
    }
}

}  // namespace

void DrawTriangles(FrameBuffer& frame, const RasterState& state, std::span<const RasterVertex> vertices,
                   std::span<const uint16_t> indices) {
    if (frame.width() < 1 || frame.height() < 1) return;
    if (state.clipCount < 0 || state.clipCount > 4) return;
    const DrawContext ctx = MakeContext(frame, state);
    static thread_local std::vector<Queued> queue;
    queue.clear();
    QueueTriangles(ctx, vertices, indices, queue);
    stats().triangles += queue.size();
    DrawQueued(frame, queue);
    stats().widePixels += gWidePixels.exchange(0, std::memory_order_relaxed);
}

// Below this many triangles a batch is set up on the calling thread alone
// (its clear and bands may still go to the workers: see DrawQueued). Set-up
// on the workers takes two more rounds of waking them and waiting for the
// last, which cost more than a set-up of a few thousand triangles (a crowd
// of 500 players) saves, on any number of cores; and a worker that loses
// its core holds up every round it has a job of.
constexpr size_t kParallelTriangles = 16384;
constexpr size_t kVertexChunk = 2048;       // vertices a worker transforms at a time
constexpr size_t kMinPieceTriangles = 128;  // triangles a worker sets up at a time, at least
constexpr size_t kPiecesPerThread = 4;

// Asks for every cache line of a queued triangle.
inline void Prefetch(const Queued* q) {
    const char* p = reinterpret_cast<const char*>(q);
    for (size_t at = 0; at < sizeof(Queued); at += 64) __builtin_prefetch(p + at);
}

struct DrawBatch::Impl {
    struct Call {
        RasterState state;
        DrawContext ctx;     // made at the flush, when the calls stay where they are
        MeshTriangles mesh;  // no positions: the vertices came in clip space
        bool clipSpace = false;
        size_t firstVertex = 0, vertexCount = 0;  // in vertices
        size_t firstIndex = 0, indexCount = 0;    // in indices, for clip-space vertices
        std::span<const uint16_t> Indices(const std::vector<uint16_t>& copies) const {
            return clipSpace ? std::span<const uint16_t>(copies).subspan(firstIndex, indexCount) : mesh.indices;
        }
    };
    // A run of consecutive triangles (index triples), from triangle `first`
    // of call `call` on, set up by one worker into its own queue; the
    // queue's triangles are then listed by the bands of rows they reach.
    struct Piece {
        size_t call = 0, first = 0, count = 0;
        std::vector<Queued> queue;
        int firstBand = 0, endBand = 0;   // the bands reached, [first, end)
        std::vector<uint32_t> bandStart;  // of each band reached, in inBand; one more at the end
        std::vector<uint32_t> cursor;
        std::vector<uint32_t> inBand;  // queue positions, band after band
    };
    // Vertices [begin, end) of a mesh-space call, transformed by one worker.
    struct Chunk {
        size_t call, begin, end;
    };

    std::vector<Call> calls;
    std::vector<RasterVertex> vertices;  // of every call; grows to the largest batch and stays
    size_t verticesUsed = 0;
    std::vector<uint16_t> indices;  // copies of the indices given with clip-space vertices
    size_t triangleCount = 0;
    std::vector<Queued> queue;  // the calling thread's
    std::vector<Piece> pieces;  // grows to the most pieces of a batch and stays, with their room
    size_t pieceCount = 0;
    std::vector<Chunk> chunks;
    // A clear waiting to go before the calls (see DrawBatch::Clear).
    bool clearing = false;
    WaitingClear clear;

    size_t Reserve(size_t count) {
        const size_t first = verticesUsed;
        verticesUsed += count;
        if (vertices.size() < verticesUsed) vertices.resize(verticesUsed);
        return first;
    }
    std::span<const RasterVertex> VerticesOf(const Call& c) const {
        return std::span<const RasterVertex>(vertices).subspan(c.firstVertex, c.vertexCount);
    }
    void Transform(const Call& c, size_t begin, size_t end) {
        const MeshTriangles& m = c.mesh;
        const bool hasUV = m.uv.size() == m.positions.size(), hasColor = m.colors.size() == m.positions.size();
        RasterVertex* out = vertices.data() + c.firstVertex;
        for (size_t i = begin; i < end; ++i) {
            const Vector3& p = m.positions[i];
            RasterVertex& v = out[i];
            v.position = m.localToClip * Vector4(p.x, p.y, p.z, 1.0f);
            v.local = Vector2(p.x, p.y);
            v.uv = hasUV ? m.uv[i] : Vector2(0, 0);
            v.color = hasColor ? m.colors[i] : Color32(255, 255, 255, 255);
        }
    }
    void SetUp(Piece& piece) {
        piece.queue.clear();
        size_t c = piece.call, first = piece.first, left = piece.count;
        for (; left > 0 && c < calls.size(); ++c, first = 0) {
            const Call& call = calls[c];
            const std::span<const uint16_t> all = call.Indices(indices);
            const size_t n = std::min(left, all.size() / 3 - first);
            QueueTriangles(call.ctx, VerticesOf(call), all.subspan(first * 3, n * 3), piece.queue);
            left -= n;
        }
        // The bands of rows each triangle reaches, counted, then listed.
        int lo = std::numeric_limits<int>::max(), hi = 0;
        for (const Queued& q : piece.queue) {
            lo = std::min(lo, q.setup.cols.y / kBandRows);
            hi = std::max(hi, (q.setup.cols.y + q.setup.cols.height - 1) / kBandRows + 1);
        }
        piece.inBand.clear();
        if (lo >= hi) {
            piece.firstBand = piece.endBand = 0;
            return;
        }
        piece.firstBand = lo;
        piece.endBand = hi;
        piece.bandStart.assign(size_t(hi - lo + 1), 0);
        for (const Queued& q : piece.queue) {
            const int b0 = q.setup.cols.y / kBandRows, b1 = (q.setup.cols.y + q.setup.cols.height - 1) / kBandRows;
            for (int b = b0; b <= b1; ++b) ++piece.bandStart[size_t(b - lo + 1)];
        }
        for (size_t b = 1; b < piece.bandStart.size(); ++b) piece.bandStart[b] += piece.bandStart[b - 1];
        piece.cursor.assign(piece.bandStart.begin(), piece.bandStart.end() - 1);
        piece.inBand.resize(piece.bandStart.back());
        for (size_t i = 0; i < piece.queue.size(); ++i) {
            const PixelRect& rows = piece.queue[i].setup.cols;
            const int b0 = rows.y / kBandRows, b1 = (rows.y + rows.height - 1) / kBandRows;
            for (int b = b0; b <= b1; ++b) piece.inBand[piece.cursor[size_t(b - lo)]++] = uint32_t(i);
        }
    }
    void Clear() {
        clearing = false;
        calls.clear();
        verticesUsed = 0;
        indices.clear();
        triangleCount = 0;
    }
};

DrawBatch::DrawBatch(FrameBuffer& frame) : frame_(frame), impl_(std::make_unique<Impl>()) {}

DrawBatch::~DrawBatch() { Flush(); }

void DrawBatch::Add(const RasterState& state, std::span<const RasterVertex> vertices,
                    std::span<const uint16_t> indices) {
    if (frame_.width() < 1 || frame_.height() < 1) return;
    if (state.clipCount < 0 || state.clipCount > 4) return;
    Impl& m = *impl_;
    Impl::Call& call = m.calls.emplace_back();
    call.state = state;
    call.clipSpace = true;
    call.vertexCount = vertices.size();
    call.firstVertex = m.Reserve(vertices.size());
    std::copy(vertices.begin(), vertices.end(), m.vertices.begin() + std::ptrdiff_t(call.firstVertex));
    call.firstIndex = m.indices.size();
    m.indices.insert(m.indices.end(), indices.begin(), indices.end());
    call.indexCount = indices.size();
    m.triangleCount += indices.size() / 3;
}

void DrawBatch::Add(const RasterState& state, const MeshTriangles& mesh) {
    if (frame_.width() < 1 || frame_.height() < 1) return;
    if (state.clipCount < 0 || state.clipCount > 4) return;
    Impl& m = *impl_;
    Impl::Call& call = m.calls.emplace_back();
    call.state = state;
    call.mesh = mesh;
    call.vertexCount = mesh.positions.size();
    call.firstVertex = m.Reserve(mesh.positions.size());
    m.triangleCount += mesh.indices.size() / 3;
}

void DrawBatch::Clear(const PixelRect& area, Color32 color, bool clearColor, bool clearDepth) {
    Impl& m = *impl_;
    if (m.clearing || !m.calls.empty()) Flush();
    m.clearing = true;
    m.clear = WaitingClear{area, color, clearColor, clearDepth};
}

void DrawBatch::Flush() {
    Impl& m = *impl_;
    if (m.calls.empty()) {
        if (m.clearing) m.clear.Rows(frame_, 0, frame_.height());
        m.clearing = false;
        return;
    }
    for (Impl::Call& call : m.calls) call.ctx = MakeContext(frame_, call.state);
    const int threads = EffectiveThreads();
    std::unique_lock<std::mutex> hold(gPoolInUse, std::defer_lock);
    WorkerPool* pool = nullptr;
    if (threads > 1 && m.triangleCount >= kParallelTriangles && hold.try_lock()) pool = Pool(threads);
    if (pool == nullptr) {
        // Set up here; the clear and the bands may still go to the workers.
        if (hold.owns_lock()) hold.unlock();
        m.queue.clear();
        for (const Impl::Call& call : m.calls) {
            if (!call.clipSpace) m.Transform(call, 0, call.vertexCount);
            QueueTriangles(call.ctx, m.VerticesOf(call), call.Indices(m.indices), m.queue);
        }
        stats().triangles += m.queue.size();
        DrawQueued(frame_, m.queue, m.clearing ? &m.clear : nullptr);
        stats().widePixels += gWidePixels.exchange(0, std::memory_order_relaxed);
        m.queue.clear();
        m.Clear();
        return;
    }

    // The mesh-space vertices into clip space.
    m.chunks.clear();
    for (size_t c = 0; c < m.calls.size(); ++c)
        if (!m.calls[c].clipSpace)
            for (size_t v = 0; v < m.calls[c].vertexCount; v += kVertexChunk)
                m.chunks.push_back({c, v, std::min(m.calls[c].vertexCount, v + kVertexChunk)});
    if (!m.chunks.empty())
        pool->Run(int(m.chunks.size()), [&m](int i) {
            const Impl::Chunk& k = m.chunks[size_t(i)];
            m.Transform(m.calls[k.call], k.begin, k.end);
        });

    // The triangles set up in pieces of about even size, in order.
    const size_t size = std::max(kMinPieceTriangles, m.triangleCount / (size_t(threads) * kPiecesPerThread) + 1);
    m.pieceCount = 0;
    size_t inPiece = size;  // the current piece is full: the next triangle starts one
    for (size_t c = 0; c < m.calls.size(); ++c) {
        const size_t count = m.calls[c].Indices(m.indices).size() / 3;
        for (size_t t = 0; t < count;) {
            if (inPiece == size) {
                if (m.pieces.size() <= m.pieceCount) m.pieces.emplace_back();
                Impl::Piece& p = m.pieces[m.pieceCount++];
                p.call = c;
                p.first = t;
                p.count = 0;
                inPiece = 0;
            }
            const size_t take = std::min(count - t, size - inPiece);
            m.pieces[m.pieceCount - 1].count += take;
            inPiece += take;
            t += take;
        }
    }
    pool->Run(int(m.pieceCount), [&m](int i) { m.SetUp(m.pieces[size_t(i)]); });

    // Each band of rows draws every triangle that reaches its rows, piece
    // after piece, in order, so every pixel sees the same writes in the
    // same order as on one thread; a waiting clear goes first.
    int firstBand = std::numeric_limits<int>::max(), endBand = 0;
    uint64_t triangles = 0;
    for (size_t p = 0; p < m.pieceCount; ++p) {
        const Impl::Piece& piece = m.pieces[p];
        triangles += piece.queue.size();
        if (piece.firstBand >= piece.endBand) continue;
        firstBand = std::min(firstBand, piece.firstBand);
        endBand = std::max(endBand, piece.endBand);
    }
    stats().triangles += triangles;
    const int height = frame_.height();
    if (m.clearing) {
        const PixelRect area = m.clear.area.Intersect(frame_.bounds());
        if (!area.empty()) {  // its frame rows
            firstBand = std::min(firstBand, (height - area.y - area.height) / kBandRows);
            endBand = std::max(endBand, (height - 1 - area.y) / kBandRows + 1);
        }
    }
    std::atomic<uint64_t> shaded{0};
    if (firstBand < endBand) {
        pool->Run(endBand - firstBand, [&, height](int j) {
            const int b = firstBand + j;
            const int r0 = b * kBandRows, r1 = std::min(height, r0 + kBandRows);
            if (m.clearing) m.clear.Rows(frame_, r0, r1);
            uint64_t n = 0;
            for (size_t p = 0; p < m.pieceCount; ++p) {
                const Impl::Piece& piece = m.pieces[p];
                if (b < piece.firstBand || b >= piece.endBand) continue;
                const size_t k = size_t(b - piece.firstBand);
                const uint32_t end = piece.bandStart[k + 1];
                for (uint32_t i = piece.bandStart[k]; i < end; ++i) {
                    // The next triangle was set up on another core: asked
                    // for while this one draws.
                    if (i + 1 < end) Prefetch(&piece.queue[piece.inBand[i + 1]]);
                    const Queued& q = piece.queue[piece.inBand[i]];
                    n += q.fill(*q.ctx, q.setup, r0, r1);
                }
            }
            FlushWidePixels();
            shaded.fetch_add(n, std::memory_order_relaxed);
        });
    }
    stats().pixels += shaded.load();
    stats().widePixels += gWidePixels.exchange(0, std::memory_order_relaxed);
    m.Clear();
}

void SetThreadCount(int count) { gThreadSetting.store(std::clamp(count, 0, 64), std::memory_order_relaxed); }

Simd bestSimd() { return Detected(); }
Simd simd() { return SimdInUse(); }
void SetSimd(Simd level) {
    const Simd best = Detected();
    gSimd.store(int(int(level) <= int(best) ? level : best), std::memory_order_relaxed);
}
const char* SimdName(Simd level) {
    switch (level) {
        case Simd::Scalar:
            return "scalar";
        case Simd::Sse2:
            return "sse2";
        default:
            return "avx2";
    }
}

int threadCount() { return EffectiveThreads(); }

void FillRect(FrameBuffer& frame, const Rect& area, Color32 color) {
    // Pixels whose centres lie inside, in screen coordinates.
    int x0 = std::max(0, int(std::ceil(area.xMin() - 0.5f)));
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

void DrawLine(FrameBuffer& frame, Vector2 from, Vector2 to, Color32 color) {
    float c[4] = {kByte.v[color.r], kByte.v[color.g], kByte.v[color.b], kByte.v[color.a]};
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
