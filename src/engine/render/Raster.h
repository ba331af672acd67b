// The software rasteriser: textured, vertex-coloured triangles into an RGBA8
// frame with a float depth buffer, alpha / premultiplied / opaque blending
// and the UI kit's soft clipping. Display.h drives it from the cameras; this
// header is the bare drawing core, usable on its own.
//
// Coordinates:
//   - Vertices arrive in clip space (after projection, before the divide),
//     clipped against the view volume -w <= x, y, z <= w; NDC (-1, -1)
//     maps to the bottom-left of the viewport.
//   - Screen coordinates have their origin at the bottom-left of the screen
//     and y up, like the engine's Screen, Camera.pixelRect and mouse
//     positions. The frame stores rows top row first (row 0 is the top of
//     the screen), so screen pixel (x, y) sits in row height - 1 - y.
//   - Pixel centres are at +0.5; a pixel is drawn when its centre lies
//     inside the triangle, shared edges are drawn once (each edge belongs to
//     exactly one of the two triangles meeting there).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Texture2D;

// A rectangle of whole pixels in screen coordinates (origin bottom-left).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect Intersect(const PixelRect& o) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class FrameBuffer {
public:
    FrameBuffer() = default;
    FrameBuffer(int width, int height) { Resize(width, height); }

    // Contents become transparent black, depth 1 (the far plane).
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }

    // Screen coordinates; reads outside the frame give (0, 0, 0, 0) and
    // writes there are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    float GetDepth(int x, int y) const;

    // The stored rows, top row first, width() pixels each.
    const std::vector<Color32>& pixels() const { return color_; }
    std::vector<Color32>& pixels() { return color_; }
    std::vector<float>& depth() { return depth_; }

    // Clears the part of `area` inside the frame.
    void Clear(const PixelRect& area, Color32 color, bool clearColor = true, bool clearDepth = true);

    // RGB PNG of the frame (a screen has no alpha: the stored alpha is
    // left out), its rows unfiltered, so that a checker of screenshots
    // reads them straight.
    std::vector<uint8_t> EncodePNG() const;
    bool SavePNG(const std::string& path, std::string* error = nullptr) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> color_;
    std::vector<float> depth_;
};

// One soft-clip level as the clip shaders receive it.
//   range = (ox, oy, sx, sy): clip position u = q * (sx, sy) + (ox, oy), which
//           is -1 / +1 on the clip window's edges and 0 at its centre;
//   args  = (kx, ky, sin a, cos a): the sharpness per axis (half size of the
//           window / softness, large for a hard edge) and the rotation.
// See raster::SoftClipFactor for the formula.
struct SoftClip {
    Vector4 range;
    Vector4 args;
};

struct RasterState {
    const Texture2D* texture = nullptr;  // none: the texture reads as white
    Vector4 textureST = {1, 1, 0, 0};    // uv' = uv * (x, y) + (z, w)
    Color tint = Color::white;           // multiplies every pixel (the material's _Color)
    BlendMode blend = BlendMode::Alpha;
    CullMode cull = CullMode::Off;
    bool depthTest = false;   // draw only where depth <= the stored depth
    bool depthWrite = false;  // store the drawn depth
    int clipCount = 0;        // soft-clip levels in use, 0..4
    SoftClip clip[4];
    Rect viewport;      // where NDC -1..1 lands, in screen pixels (may be fractional)
    PixelRect scissor;  // nothing outside it is written (it is also cut to the frame)
};

struct RasterVertex {
    Vector4 position;  // clip space
    Vector2 local;     // the mesh-space x and y the soft clip is computed from
    Vector2 uv;
    Color32 color;
};

namespace raster {

// The soft-clip factor that multiplies a pixel's alpha (and, for
// premultiplied blending, its colour as well), for the mesh-space point p:
//
//   for each level i with range (ox, oy, sx, sy) and args (kx, ky, s, c):
//     q   = (c * p.x - s * p.y,  s * p.x + c * p.y)        rotate into the level's panel
//     u   = (q.x * sx + ox,  q.y * sy + oy)                  -1..1 across the clip window
//     f_i = clamp01(min((1 - |u.x|) * kx, (1 - |u.y|) * ky))
//   factor = f_0 * f_1 * ... (nested levels multiply)
//
// (1 - |u.x|) * kx is the distance to the nearer vertical edge divided by
// the softness, because kx = half width / softness: the factor is 0 on the
// edge and outside, rises linearly through the softness band and is 1 from
// `softness` units inside the edge on. A level's own panel has sin 0 and
// cos 1; outer panels bring the rotation of the draw call's panel relative
// to theirs.
float SoftClipFactor(const SoftClip* levels, int count, Vector2 p);

// Draws indexed triangles (three indices each; a triangle naming a vertex
// that does not exist is skipped).
void DrawTriangles(FrameBuffer& frame, const RasterState& state, std::span<const RasterVertex> vertices,
                   std::span<const uint16_t> indices);

// Geometry in its mesh's own space for DrawBatch: each position goes
// through localToClip (local = its x and y), uv and colours are used when
// there is one a position (else (0, 0) and white).
struct MeshTriangles {
    std::span<const Vector3> positions;
    std::span<const Vector2> uv;
    std::span<const Color32> colors;
    std::span<const uint16_t> indices;
    Matrix4x4 localToClip = Matrix4x4::identity;
};

// Draw calls gathered and drawn together at Flush (or when the batch
// goes): the same frame as DrawTriangles for each call in turn, but the
// work of all the calls is shared out among the workers at once, so that
// many small calls (a crowd of characters) use every core, where each
// alone would stay on the calling thread: the vertices are transformed and
// the triangles set up call by call in parallel, then the bands of rows
// drawn. Clip-space vertices and indices are read by Add; the spans of
// MeshTriangles and the textures of the states must stay as they are until
// the flush.
class DrawBatch {
public:
    explicit DrawBatch(FrameBuffer& frame);
    ~DrawBatch();
    DrawBatch(const DrawBatch&) = delete;
    DrawBatch& operator=(const DrawBatch&) = delete;

    void Add(const RasterState& state, std::span<const RasterVertex> vertices, std::span<const uint16_t> indices);
    void Add(const RasterState& state, const MeshTriangles& mesh);
    // FrameBuffer::Clear in turn with the calls: after those added before,
    // before those added after, shared out by bands with them.
    void Clear(const PixelRect& area, Color32 color, bool clearColor = true, bool clearDepth = true);
    void Flush();

private:
    struct Impl;
    FrameBuffer& frame_;
    std::unique_ptr<Impl> impl_;
};

// Overlay helpers in screen coordinates (the immediate-mode GUI, gizmos):
// an alpha-blended rectangle and a one-pixel line.
void FillRect(FrameBuffer& frame, const Rect& area, Color32 color);
void DrawLine(FrameBuffer& frame, Vector2 from, Vector2 to, Color32 color);

// Worker threads for large draws. A draw call whose triangles cover many
// pixels is split into bands of frame rows, each band drawing every triangle
// of the call in order, so the frame comes out identical to a one-thread
// draw; a DrawBatch shares out the bands of all its calls at once. Calls
// still run one after another on the caller's thread: the pool is only used
// inside DrawTriangles and DrawBatch::Flush. 0 (the default) uses every core of the
// machine, 1 draws everything on the calling thread; the environment
// variable CLIENT_RASTER_THREADS sets the starting value.
void SetThreadCount(int count);
int threadCount();  // the number in effect (at least 1)

// The instruction sets of the pixel loops, picked at run time: AVX2 (eight
// pixels at a time) where the processor has it, else SSE2 (a pixel at a
// time, four channels in a register), else the plain per-pixel reference
// loop. AVX2 and SSE2 give the same frame bit for bit; the reference loop
// agrees with them within rounding. The environment variable
// CLIENT_RASTER_SIMD (scalar, sse2, avx2) sets the starting level; a level
// above what the processor has falls back to the best it has.
enum class Simd { Scalar = 0, Sse2 = 1, Avx2 = 2 };
Simd bestSimd();
Simd simd();
void SetSimd(Simd level);
const char* SimdName(Simd level);

// Counters since the last reset, for benchmarks and tests.
struct Stats {
    uint64_t triangles = 0;   // triangles that reached the pixel loop
    uint64_t pixels = 0;      // pixels shaded
    uint64_t widePixels = 0;  // of those, shaded eight at a time (AVX2)
};
Stats& stats();

}  // namespace raster

}  // namespace engine
