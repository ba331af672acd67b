// The software rasteriser's pixel loops, shared by the files that compile
// them: Raster.cpp sets each triangle up and hands it to the loop its state
// picks, and each family of loops, a template instantiated for every
// texture kind, blend mode, clip and colour, compiles in a file of its own
// (RasterFill.cpp the per-pixel reference path, RasterSpans.cpp and
// RasterClippedSpans.cpp the affine spans, RasterDepthSpans.cpp and
// RasterClippedDepthSpans.cpp those that test or write depth,
// RasterPerspective.cpp the perspective spans), side by side. Only the
// rasteriser's own files include it.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#define ENGINE_RASTER_SSE2 1
#endif

#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

namespace engine::raster::kernels {

// Per-vertex values carried through clipping and interpolation.
constexpr int kU = 0, kV = 1, kR = 2, kG = 3, kB = 4, kA = 5, kLX = 6, kLY = 7, kAttrs = 8;
struct ClipVertex {
    float p[4];  // clip-space x, y, z, w
    float a[kAttrs];
};

// Interpolated plane values: NDC z, 1/w, then the attributes.
constexpr int kPZ = 0, kPQ = 1, kPAttr = 2, kPlanes = kPAttr + kAttrs;

struct ByteTable {
    float v[256] = {};
    constexpr ByteTable() {
        for (int i = 0; i < 256; ++i) v[i] = float(i) / 255.0f;
    }
};
inline constexpr ByteTable kByte;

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

// --- instruction sets ----------------------------------------------------------------

inline Simd Detected() {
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

inline Simd FromEnvironment() {
    const char* v = std::getenv("CLIENT_RASTER_SIMD");
    const Simd best = Detected();
    if (v == nullptr) return best;
    const std::string_view s(v);
    Simd want = s == "scalar" ? Simd::Scalar : s == "sse2" ? Simd::Sse2 : s == "avx2" ? Simd::Avx2 : best;
    return int(want) <= int(best) ? want : best;
}

inline std::atomic<int> gSimd{int(FromEnvironment())};

inline Simd SimdInUse() { return Simd(gSimd.load(std::memory_order_relaxed)); }

inline std::atomic<uint64_t> gWidePixels{0};  // moved into stats() after each draw
// Each thread's count of wide pixels, added to gWidePixels once a band (one
// shared counter touched by every span would be fought over by the threads).
inline thread_local uint64_t tWidePixels = 0;
inline void FlushWidePixels() {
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
inline void InsideRange(int64_t c0, int64_t step, int64_t limit, int n, int& lo, int& hi) {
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
inline int DepthSpan(float z, float dz, float* dline, int n, int room, bool test, bool write, uint8_t* flags) {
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
inline int FlatDepthSpan(float z, float dz, float* dline, Color32* line, int n, int room, bool test, bool write,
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

#endif  // ENGINE_RASTER_SSE2

// The loop of a triangle: the per-pixel reference path (any state; General
// for perspective, varying colour or depth), and with SSE2 the affine spans
// (without perspective or depth), those that test or write depth, and the
// perspective spans (without a soft clip).
FillFn PickFill(int tex, BlendMode b, bool clip, bool general);
#if ENGINE_RASTER_SSE2
FillFn PickPerspFill(int tex, BlendMode b, bool vary);

// The affine spans with and without a soft clip compile apart (the spans'
// files instantiate one each): opaque, premultiplied or alpha-blended.
template <bool Clip, bool Depth, int Tex, BlendMode Blend>
FillFn PickSpansVary(bool vary) {
    return vary ? &FastTriangle<Tex, Blend, Clip, true, Depth> : &FastTriangle<Tex, Blend, Clip, false, Depth>;
}

template <bool Clip, bool Depth, int Tex>
FillFn PickSpansBlend(BlendMode b, bool vary) {
    if constexpr (Depth) {
        // Those that test or write depth: opaque, or alpha-blended without
        // writing depth.
        return b == BlendMode::Opaque ? PickSpansVary<Clip, Depth, Tex, BlendMode::Opaque>(vary)
                                      : PickSpansVary<Clip, Depth, Tex, BlendMode::Alpha>(vary);
    } else {
        switch (b) {
            case BlendMode::Opaque:
                return PickSpansVary<Clip, Depth, Tex, BlendMode::Opaque>(vary);
            case BlendMode::Premultiplied:
                return PickSpansVary<Clip, Depth, Tex, BlendMode::Premultiplied>(vary);
            default:
                return PickSpansVary<Clip, Depth, Tex, BlendMode::Alpha>(vary);
        }
    }
}

template <bool Clip, bool Depth>
FillFn PickSpans(int tex, BlendMode b, bool vary) {
    if (tex == 1) return PickSpansBlend<Clip, Depth, 1>(b, vary);
    if (tex == 2) return PickSpansBlend<Clip, Depth, 2>(b, vary);
    if (tex == (1 | kAlphaTexels)) return PickSpansBlend<Clip, Depth, 1 | kAlphaTexels>(b, vary);
    if (tex == (2 | kAlphaTexels)) return PickSpansBlend<Clip, Depth, 2 | kAlphaTexels>(b, vary);
    return PickSpansBlend<Clip, Depth, 0>(b, vary);
}
extern template FillFn PickSpans<false, false>(int, BlendMode, bool);
extern template FillFn PickSpans<true, false>(int, BlendMode, bool);
extern template FillFn PickSpans<false, true>(int, BlendMode, bool);
extern template FillFn PickSpans<true, true>(int, BlendMode, bool);

inline FillFn PickFastFill(int tex, BlendMode b, bool clip, bool vary) {
    return clip ? PickSpans<true, false>(tex, b, vary) : PickSpans<false, false>(tex, b, vary);
}
inline FillFn PickFastDepthFill(int tex, BlendMode b, bool clip, bool vary) {
    return clip ? PickSpans<true, true>(tex, b, vary) : PickSpans<false, true>(tex, b, vary);
}
#endif

}  // namespace engine::raster::kernels
