// Many move tweens at once, as a crowded scene has them: each frame steps
// every tween (ease three components, place the object, its callbacks'
// look-ups, the late step). Measured per engine frame over 300 frames, and
// compared with the floor: a plain loop lerping the same number of vectors.
//
// Prints the time of a frame and its share of the 33 ms frame budget, the
// cost of one tween against one lerp, and ends with
//   ratio tween_frame_budget_N   (frame time / 33.3 ms)
//   ratio tween_per_move_N       (one tween's step / one vector lerp)
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../common/Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "tween/RegisterTypes.h"
#include "tween/TweenEngine.h"

namespace {

using engine::Vector3;
using tween::TweenEngine;

constexpr int kFrames = 300;
constexpr double kBudgetNs = 1e9 / 30.0;

// N objects, each with a move tween that lasts far longer than the run.
void SetUpMoves(int n) {
    engine::Engine::Reset();
    TweenEngine::Registry.clear();
    engine::Engine::UseDeterministic(1.0 / 30.0, 1);
    for (int i = 0; i < n; ++i) {
        auto go = engine::GameObject::Create("mover");
        go->transform()->SetPosition(Vector3(float(i % 100), float(i / 100), 0));
        TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(float(i), 50.0f, 10.0f), "duration",
                                                           10000.0f, "local", true}));
    }
    engine::Engine::Step();  // the tweens begin
}

void Moves(benchmark::State& state) {
    const int n = int(state.range(0));
    SetUpMoves(n);
    for (auto _ : state) engine::Engine::Step();
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
    engine::Engine::Reset();
    TweenEngine::Registry.clear();
}

void Lerps(benchmark::State& state) {
    const int n = int(state.range(0));
    const auto count = static_cast<std::size_t>(n);
    std::vector<Vector3> from(count), to(count), now(count);
    for (int i = 0; i < n; ++i) {
        from[std::size_t(i)] = Vector3(float(i % 100), float(i / 100), 0);
        to[std::size_t(i)] = Vector3(float(i), 50.0f, 10.0f);
    }
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 30.0f / 10000.0f;
        for (std::size_t i = 0; i < now.size(); ++i) now[i] = Vector3::LerpUnclamped(from[i], to[i], t);
        benchmark::DoNotOptimize(now.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}

using benchsupport::Recorder;

}  // namespace

int main(int argc, char** argv) {
    benchsupport::FixLayout(argv);
    // Many short rounds: ours and the floor of a count a moment apart, the
    // median over many pairs.
    const int rounds = benchsupport::TakeRounds(argc, argv, 15);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    engine::Debug::SetEcho(false);
    tween::RegisterTypes();
    const int counts[] = {1000, 5000};
    for (int n : counts) {
        benchmark::RegisterBenchmark(("tween_moves/ours/" + std::to_string(n)).c_str(), Moves)
            ->Arg(n)
            ->Iterations(kFrames)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("tween_moves/reference/" + std::to_string(n)).c_str(), Lerps)
            ->Arg(n)
            ->MinTime(0.05)
            ->Unit(benchmark::kMicrosecond);
    }
    // The frame runs on this thread alone: its CPU time leaves out the
    // waits for a core on a busy machine.
    Recorder recorder(benchsupport::Clock::Cpu);
    benchsupport::RunRounds(recorder, rounds);
    // The full name of a run ("tween_moves/ours/1000/iterations:300").
    auto named = [&](const std::string& prefix, int n) {
        for (const auto& [name, ns] : recorder.nanos)
            if (name.rfind(prefix + std::to_string(n), 0) == 0) return name;
        return std::string();
    };
    auto time = [&](const std::string& prefix, int n) { return recorder.Time(named(prefix, n)); };
    for (int n : counts) {
        const double frame = time("tween_moves/ours/", n), floor = time("tween_moves/reference/", n);
        if (frame <= 0 || floor <= 0) continue;
        std::printf("%d move tweens: %.3f ms a frame (%.1f%% of the 33 ms budget), %.1f ns a tween, %.2f ns a lerp\n",
                    n, frame / 1e6, 100.0 * frame / kBudgetNs, frame / n, floor / n);
    }
    for (int n : counts) {
        const double frame = time("tween_moves/ours/", n), floor = time("tween_moves/reference/", n);
        if (frame <= 0 || floor <= 0) continue;
        std::printf("ratio tween_frame_budget_%d %.5f\n", n, frame / kBudgetNs);
        std::printf("ratio tween_per_move_%d %.1f\n", n,
                    recorder.Ratio(named("tween_moves/ours/", n), named("tween_moves/reference/", n)));
    }
    benchmark::Shutdown();
    return 0;
}
