// bench_raster: fill rate of the software rasteriser.
//
//   raster_fill        one full-screen quad (two triangles) at 1136 x 640,
//                      textured from a 256 x 256 bilinear texture, one
//                      vertex colour, alpha blended: the common UI case;
//                      references: memset of the same frame buffer's
//                      colour bytes (the ceiling of writing every pixel
//                      once), on one thread and on as many threads as ours.
//   raster_fill_point  the same with point sampling.
//   raster_fill_clip   the same through a two-level soft clip, premultiplied.
//   raster_fill_flat   untextured, opaque.
//   raster_ui          a UI frame: 30 panels (one draw call each) holding
//                      2,000 bilinear, alpha-blended sprites of 24 to 96
//                      pixels from an atlas, every third panel soft-clipped.
//   .../ours           banded over every core (the default), with the best
//                      instruction set the processor has (AVX2 here if any);
//   .../one_thread     the same forced onto the calling thread;
//   .../sse2           one thread, the four-channels-a-pixel SSE2 loop.
// The cases on one thread and the one-thread memset run on one core a
// round, each core in turn: the memset's speed depends on the core (on
// one machine some wrote a frame in 45 us, others in 55 us), so a
// reference measured wherever the scheduler put it gave a different median
// run after run. Ours on one thread and the memset then share a core in
// every round, and a run covers every core alike. Ours on all cores is
// measured against the memset on all cores: a frame on every core waits on
// the slowest core to wake and finish, and that wait, which moves with
// whatever else the machine does, weighs on both alike.
// Prints megapixels per second for each and ends with "ratio raster_ui X"
// and "ratio raster_fill X" (ours on all cores / the memset on all cores),
// "ratio raster_fill_one_thread X" (ours on one thread / the memset on one)
// and "ratio raster_fill_all_cores X" (the same as raster_fill).
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "../common/Placement.h"
#include "../common/Recorder.h"
#include "engine/core/Log.h"
#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kW = 1136, kH = 640;

struct Scene {
    FrameBuffer fb{kW, kH};
    Texture2D tex{256, 256};
    std::vector<RasterVertex> quad;
    std::vector<uint16_t> idx = {0, 1, 2, 2, 3, 0};
    Scene() {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                tex.SetPixel(x, y, Color(x / 255.0f, y / 255.0f, ((x ^ y) & 255) / 255.0f, 0.75f));
        tex.Apply();
        auto v = [](float x, float y, float u, float t) {
            RasterVertex r;
            r.position = Vector4(x, y, 0, 1);
            r.local = Vector2(x * kW / 2, y * kH / 2);
            r.uv = Vector2(u, t);
            r.color = Color32(255, 230, 200, 255);
            return r;
        };
        quad = {v(-1, -1, 0, 0), v(-1, 1, 0, 1), v(1, 1, 1, 1), v(1, -1, 1, 0)};
    }
    RasterState State() const {
        RasterState st;
        st.viewport = Rect(0, 0, kW, kH);
        st.scissor = fb.bounds();
        st.texture = &tex;
        return st;
    }
};

Scene& S() {
    static Scene s;
    return s;
}

void Fill(benchmark::State& state, RasterState st) {
    Scene& s = S();
    for (auto _ : state) {
        raster::DrawTriangles(s.fb, st, s.quad, s.idx);
        benchmark::DoNotOptimize(s.fb.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}

void FillOurs(benchmark::State& state) { Fill(state, S().State()); }

void FillPoint(benchmark::State& state) {
    S().tex.SetFilterMode(FilterMode::Point);
    Fill(state, S().State());
    S().tex.SetFilterMode(FilterMode::Bilinear);
}

void FillClip(benchmark::State& state) {
    RasterState st = S().State();
    st.blend = BlendMode::Premultiplied;
    st.clipCount = 2;
    // Windows a little larger than the screen, so every pixel is shaded
    // through both levels; the outer one turned by 5 degrees.
    st.clip[0] = SoftClip{Vector4(0, 0, 1.0f / 600, 1.0f / 340), Vector4(600 / 8.0f, 340 / 8.0f, 0, 1)};
    st.clip[1] =
        SoftClip{Vector4(0, 0, 1.0f / 700, 1.0f / 700), Vector4(700 / 8.0f, 700 / 8.0f, -0.0871557f, 0.9961947f)};
    Fill(state, st);
}

void FillFlat(benchmark::State& state) {
    RasterState st = S().State();
    st.texture = nullptr;
    st.blend = BlendMode::Opaque;
    Fill(state, st);
}

// The UI frame: per panel a vertex list of sprites and the panel's clip.
struct UiFrame {
    struct Panel {
        std::vector<RasterVertex> vertices;
        std::vector<uint16_t> indices;
        int clipCount = 0;
        SoftClip clip;
    };
    std::vector<Panel> panels;
    int64_t pixels = 0;  // sprite area, overdraw included
    UiFrame() {
        uint32_t seed = 12345;
        auto rnd = [&](int lo, int hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + int((seed >> 8) % uint32_t(hi - lo + 1));
        };
        for (int p = 0; p < 30; ++p) {
            Panel panel;
            const int sprites = p < 20 ? 67 : 66;  // 2,000 in all
            const float px = float(rnd(0, kW - 300)), py = float(rnd(0, kH - 200));
            for (int i = 0; i < sprites; ++i) {
                const float w = float(rnd(24, 96)), h = float(rnd(24, 96));
                const float x = px + float(rnd(0, 300)) - 20.0f, y = py + float(rnd(0, 200)) - 20.0f;
                const float u = float(rnd(0, 3)) / 4, v = float(rnd(0, 3)) / 4;
                const Color32 c(uint8_t(rnd(180, 255)), uint8_t(rnd(180, 255)), uint8_t(rnd(180, 255)),
                                uint8_t(rnd(160, 255)));
                auto vert = [&](float vx, float vy, float tu, float tv) {
                    RasterVertex r;
                    r.position = Vector4(vx / kW * 2 - 1, vy / kH * 2 - 1, 0, 1);
                    r.local = Vector2(vx - px, vy - py);
                    r.uv = Vector2(tu, tv);
                    r.color = c;
                    return r;
                };
                const uint16_t b = uint16_t(panel.vertices.size());
                panel.vertices.push_back(vert(x, y, u, v));
                panel.vertices.push_back(vert(x, y + h, u, v + 0.25f));
                panel.vertices.push_back(vert(x + w, y + h, u + 0.25f, v + 0.25f));
                panel.vertices.push_back(vert(x + w, y, u + 0.25f, v));
                panel.indices.insert(panel.indices.end(),
                                     {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 3), b});
                pixels += int64_t(w) * int64_t(h);
            }
            if (p % 3 == 0) {
                panel.clipCount = 1;
                panel.clip = SoftClip{Vector4(-150.0f / 160, -100.0f / 110, 1.0f / 160, 1.0f / 110),
                                      Vector4(160 / 10.0f, 110 / 10.0f, 0, 1)};
            }
            panels.push_back(std::move(panel));
        }
    }
};

UiFrame& Ui() {
    static UiFrame f;
    return f;
}

void DrawUi(benchmark::State& state) {
    Scene& s = S();
    UiFrame& ui = Ui();
    RasterState st = s.State();
    for (auto _ : state) {
        s.fb.Clear(s.fb.bounds(), Color32(20, 30, 40, 255));
        for (const UiFrame::Panel& p : ui.panels) {
            st.clipCount = p.clipCount;
            st.clip[0] = p.clip;
            raster::DrawTriangles(s.fb, st, p.vertices, p.indices);
        }
        benchmark::DoNotOptimize(s.fb.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}

// The cores this program may run on, and the one of this round (-1: any).
std::vector<int> gCores;
int gRoundCore = -1;

// Runs the case on this round's core, then lets the thread run anywhere
// again (the raster workers were started unpinned, by the first case).
template <void (*Run)(benchmark::State&)>
void OnRoundCore(benchmark::State& state) {
    benchsupport::OnCore on(gRoundCore);
    Run(state);
}

template <void (*Run)(benchmark::State&)>
void OneThread(benchmark::State& state) {
    raster::SetThreadCount(1);
    Run(state);
    raster::SetThreadCount(0);
}

template <void (*Run)(benchmark::State&)>
void OneThreadSse2(benchmark::State& state) {
    const raster::Simd saved = raster::simd();
    raster::SetSimd(raster::Simd::Sse2);
    OneThread<Run>(state);
    raster::SetSimd(saved);
}

void MemsetReference(benchmark::State& state) {
    Scene& s = S();
    for (auto _ : state) {
        std::memset(static_cast<void*>(s.fb.pixels().data()), 0x40, s.fb.pixels().size() * sizeof(Color32));
        benchmark::DoNotOptimize(s.fb.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}

// The memset of one frame on as many threads as ours draws with: the
// calling thread and a team of plain threads, woken for each frame, each
// clearing its even share of the rows. Ours on all cores is measured
// against it, so that both wait alike for the cores they wake.
class MemsetTeam {
public:
    explicit MemsetTeam(int threads) : threads_(std::max(1, threads)) {
        for (int i = 1; i < threads_; ++i) team_.emplace_back([this, i] { Loop(i); });
    }
    ~MemsetTeam() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : team_) t.join();
    }
    void Clear(FrameBuffer& fb) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            fb_ = &fb;
            pending_ = threads_ - 1;
            ++generation_;
        }
        wake_.notify_all();
        Share(fb, 0);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return pending_ == 0; });
    }

private:
    void Share(FrameBuffer& fb, int part) {
        const size_t rows = size_t(fb.height()), width = size_t(fb.width());
        const size_t r0 = rows * size_t(part) / size_t(threads_), r1 = rows * size_t(part + 1) / size_t(threads_);
        std::memset(static_cast<void*>(fb.pixels().data() + r0 * width), 0x40, (r1 - r0) * width * sizeof(Color32));
    }
    void Loop(int part) {
        uint64_t seen = 0;
        for (;;) {
            FrameBuffer* fb;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
                if (stop_) return;
                seen = generation_;
                fb = fb_;
            }
            Share(*fb, part);
            std::lock_guard<std::mutex> lock(mutex_);
            if (--pending_ == 0) done_.notify_all();
        }
    }
    const int threads_;
    std::vector<std::thread> team_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    FrameBuffer* fb_ = nullptr;
    int pending_ = 0;
    uint64_t generation_ = 0;
    bool stop_ = false;
};

void MemsetAllCores(benchmark::State& state) {
    static MemsetTeam team(raster::threadCount());
    Scene& s = S();
    for (auto _ : state) {
        team.Clear(s.fb);
        benchmark::DoNotOptimize(s.fb.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}

using benchsupport::Recorder;

}  // namespace

int main(int argc, char** argv) {
    benchsupport::FixLayout(argv);
    // Many short rounds: a full-screen fill takes a twentieth of a
    // millisecond to a few milliseconds, and a round's times move by a
    // quarter with what the machine's other work does to the shared cache;
    // the median of some forty rounds' ratios moves far less than that of
    // five long ones. A whole number of turns over the cores, so that each
    // core has as many rounds as the others.
    gCores = benchsupport::AllowedCores();
    const int rounds = benchsupport::TakeRounds(argc, argv, benchsupport::RoundsOverCores(40, gCores.size()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Debug::SetEcho(false);
    constexpr double kRoundSeconds = 0.05;
    benchmark::RegisterBenchmark("raster_fill/ours", FillOurs)->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_fill_point/ours", FillPoint)->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_fill_clip/ours", FillClip)->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_fill_flat/ours", FillFlat)->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_ui/ours", DrawUi)->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_fill/one_thread", OneThread<OnRoundCore<FillOurs>>)->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_fill_clip/one_thread", OneThread<OnRoundCore<FillClip>>)
        ->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_ui/one_thread", OneThread<OnRoundCore<DrawUi>>)->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_fill/sse2", OneThreadSse2<OnRoundCore<FillOurs>>)->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_ui/sse2", OneThreadSse2<OnRoundCore<DrawUi>>)->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_fill/reference", OnRoundCore<MemsetReference>)->MinTime(kRoundSeconds);
    benchmark::RegisterBenchmark("raster_fill/reference_all_cores", MemsetAllCores)->MinTime(kRoundSeconds);
    Recorder recorder;
    benchsupport::RunRounds(recorder, rounds, [](int round) { gRoundCore = benchsupport::CoreOfRound(gCores, round); });
    auto time = [&](const std::string& name) { return recorder.Time(name); };
    const double pixels = double(kW) * kH;
    std::printf("raster threads: %d, instruction set %s; one-thread cases and the reference on %zu cores in turn\n",
                raster::threadCount(), raster::SimdName(raster::simd()), gCores.size());
    for (const char* what : {"raster_fill/ours", "raster_fill_point/ours", "raster_fill_clip/ours",
                             "raster_fill_flat/ours", "raster_fill/one_thread", "raster_fill_clip/one_thread",
                             "raster_fill/sse2", "raster_fill/reference", "raster_fill/reference_all_cores"})
        if (double ns = time(what); ns > 0)
            std::printf("%s: %.1f Mpixel/s, %.2f full screens in a 33 ms frame\n", what, pixels * 1e3 / ns,
                        (1e9 / 30.0) / ns);
    for (const char* what : {"raster_ui/ours", "raster_ui/one_thread", "raster_ui/sse2"})
        if (double ns = time(what); ns > 0)
            std::printf("%s: %.2f ms per frame (%.1f Mpixel of sprites, %.1f Mpixel/s)\n", what, ns / 1e6,
                        double(Ui().pixels) / 1e6, double(Ui().pixels) * 1e3 / ns);
    // Ours on all cores against the memset on as many threads, ours on one
    // thread against the memset on one.
    auto against = [&](const char* what, const char* reference) { return recorder.Ratio(what, reference); };
    const char* allCores = "raster_fill/reference_all_cores";
    if (double r = against("raster_ui/ours", allCores); r > 0) std::printf("ratio raster_ui %.3f\n", r);
    const double fill = against("raster_fill/ours", allCores);
    if (fill > 0) std::printf("ratio raster_fill %.3f\n", fill);
    if (double r = against("raster_fill/one_thread", "raster_fill/reference"); r > 0)
        std::printf("ratio raster_fill_one_thread %.3f\n", r);
    if (fill > 0) std::printf("ratio raster_fill_all_cores %.3f\n", fill);
    benchmark::Shutdown();
    return 0;
}
