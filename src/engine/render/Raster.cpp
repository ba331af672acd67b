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

#include "engine/render/RasterLoops.h"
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

using namespace kernels;

namespace {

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
