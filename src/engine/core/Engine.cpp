#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"

namespace engine {

namespace detail {
EngineState& State() {
    static EngineState state;
    return state;
}
}  // namespace detail

using detail::State;

namespace {

std::atomic<bool> g_stop{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the stop flag is set from a signal handler");

int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RunHooks(FrameHook where) {
    // A snapshot: hooks may add or remove hooks.
    std::vector<std::function<void()>> hooks;
    for (auto& h : State().hooks) {
        if (h.where == where) hooks.push_back(h.fn);
    }
    const char* what = where == FrameHook::Input       ? "InputHook"
                       : where == FrameHook::Animation ? "AnimationHook"
                                                       : "RenderHook";
    for (auto& fn : hooks) detail::Isolated(nullptr, what, fn);
}

}  // namespace

// The per-frame messages, here so that the frame's loops call them inline.
void EngineAccess::FixedUpdate(MonoBehaviour* mb) {
    detail::Isolated(mb, "FixedUpdate", [mb] { mb->FixedUpdate(); });
}
void EngineAccess::Update(MonoBehaviour* mb) {
    detail::Isolated(mb, "Update", [mb] { mb->Update(); });
}
void EngineAccess::LateUpdate(MonoBehaviour* mb) {
    detail::Isolated(mb, "LateUpdate", [mb] { mb->LateUpdate(); });
}

namespace {

// Runs `call` on every behaviour of `list` (one step's) present when the
// phase began that may get per-frame messages.
template <class F>
void ForEachRunning(const std::vector<MonoBehaviour*>& list, F&& call) {
    // The behaviours lie all over the heap: each is asked for a few turns
    // ahead, so that the waits for memory overlap (a hint, which never
    // faults, whatever the pointer).
    constexpr size_t kAhead = 8;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(list[i + kAhead]);
        MonoBehaviour* mb = list[i];
        if (mb->IsDestroyed()) continue;
        if (!EngineAccess::started(mb) || !EngineAccess::enabledNotified(mb)) continue;
        call(mb);
    }
}

void RunStarts() {
    auto& s = State();
    // Components added by a Start get theirs in this same pass.
    for (size_t i = 0; i < s.startQueue.size(); ++i) {
        std::shared_ptr<MonoBehaviour> mb = s.startQueue[i];
        if (mb->IsDestroyed()) continue;
        if (EngineAccess::started(mb.get()) || !EngineAccess::enabledNotified(mb.get()))
            continue;  // waits until enabled and active
        EngineAccess::started(mb.get()) = true;
        EngineAccess::Start(mb.get());
    }
    std::erase_if(s.startQueue, [](auto& mb) { return mb->IsDestroyed() || EngineAccess::started(mb.get()); });
}

}  // namespace

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Idle:
            return "Idle";
        case FramePhase::Time:
            return "Time";
        case FramePhase::SceneLoad:
            return "SceneLoad";
        case FramePhase::Input:
            return "Input";
        case FramePhase::FixedUpdate:
            return "FixedUpdate";
        case FramePhase::Start:
            return "Start";
        case FramePhase::Update:
            return "Update";
        case FramePhase::Invoke:
            return "Invoke";
        case FramePhase::Coroutines:
            return "Coroutines";
        case FramePhase::Animation:
            return "Animation";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::Render:
            return "Render";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
        case FramePhase::Destroy:
            return "Destroy";
    }
    return "?";
}

// --- drivers -------------------------------------------------------------------------

FrameDriver::~FrameDriver() = default;

RealClockDriver::RealClockDriver(double rate, Steady steady) : rate_(rate > 0 ? rate : 1), steady_(std::move(steady)) {
    if (!steady_.now) steady_.now = SteadyNs;
    if (!steady_.sleep) steady_.sleep = [](int64_t ns) { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); };
    startNs_ = steady_.now();
}

// The driver's clock: the steady clock's nanoseconds since the start, times
// the rate.
int64_t RealClockDriver::ClockNs() const {
    const int64_t real = steady_.now() - startNs_;
    return rate_ == 1 ? real : int64_t(double(real) * rate_);
}

double RealClockDriver::BeginFrame() {
    int fps = Time::targetFrameRate();
    int64_t period = fps > 0 ? int64_t(1e9 / fps) : 0;
    int64_t now = ClockNs();
    if (lastFrameNs_ < 0) {
        lastFrameNs_ = now;
        nextFrameNs_ = now;
        return period > 0 ? double(period) / 1e9 : 0.02;
    }
    if (period > 0) {
        nextFrameNs_ += period;
        // After a long stall, pace from now rather than racing to catch up.
        if (nextFrameNs_ < now - period) nextFrameNs_ = now;
        if (nextFrameNs_ > now) {
            // The sleep is in the steady clock's time: the rate's share of it.
            steady_.sleep(int64_t(double(nextFrameNs_ - now) / rate_));
            now = ClockNs();
        }
    }
    double delta = double(now - lastFrameNs_) / 1e9;
    lastFrameNs_ = now;
    return delta;
}

double RealClockDriver::Realtime() const { return double(ClockNs()) / 1e9; }

FixedStepDriver::FixedStepDriver(double delta) : delta_(delta > 0 ? delta : 0.02) {}

double FixedStepDriver::BeginFrame() {
    realtime_ += delta_;
    double d = delta_ + stall_;
    stall_ = 0;
    return d;
}

void FixedStepDriver::AdvanceRealtime(double seconds) {
    if (seconds <= 0) return;
    realtime_ += seconds;
    stall_ += seconds;
}

// --- Engine ---------------------------------------------------------------------------

void Engine::SetDriver(std::unique_ptr<FrameDriver> driver) {
    auto& s = State();
    s.driver = std::move(driver);
    s.fakeWallClock = false;
}

FrameDriver& Engine::driver() {
    auto& s = State();
    if (!s.driver) s.driver = std::make_unique<RealClockDriver>();
    return *s.driver;
}

void Engine::UseRealClock(double rate) {
    SetDriver(std::make_unique<RealClockDriver>(rate));
    Clock::UseSystemClock();
    Clock::UseSystemTimeZone();
}

FixedStepDriver& Engine::UseDeterministic(double delta, uint32_t seed, int64_t wallClockStartMs, int utcOffsetMinutes) {
    auto driver = std::make_unique<FixedStepDriver>(delta);
    FixedStepDriver& ref = *driver;
    SetDriver(std::move(driver));
    Random::InitState(int(seed));
    Clock::SetNow(wallClockStartMs);
    Clock::SetTimeZoneOffsetMinutes(utcOffsetMinutes);
    auto& s = State();
    s.fakeWallClock = true;
    s.wallClockStartMs = wallClockStartMs;
    return ref;
}

void Engine::Step() {
    auto& s = State();
    if (s.inFrame) {
        Debug::LogError("Engine::Step called from inside a frame");
        return;
    }
    s.inFrame = true;

    // 1. Time.
    s.phase = FramePhase::Time;
    double real = driver().BeginFrame();
    double dt = std::clamp(real, 0.0, double(s.maxDelta));
    s.frameCount += 1;
    s.unscaledDelta = dt;
    s.unscaledTime += dt;
    s.deltaTime = dt * s.timeScale;
    s.time += s.deltaTime;
    if (s.fakeWallClock) Clock::SetNow(s.wallClockStartMs + std::llround(driver().Realtime() * 1000.0));

    // 2. Scene loads.
    s.phase = FramePhase::SceneLoad;
    detail::RunSceneLoads();

    // 3. Input (and whatever else hooks in there: network completions,
    // downloads, audio).
    s.phase = FramePhase::Input;
    RunHooks(FrameHook::Input);

    // 4. Fixed steps.
    s.phase = FramePhase::FixedUpdate;
    while (s.fixedTime + double(s.fixedDelta) <= s.time + 1e-7) {
        s.fixedTime += double(s.fixedDelta);
        s.inFixedStep = true;
        ForEachRunning(s.fixedSteppers, [](MonoBehaviour* mb) { EngineAccess::FixedUpdate(mb); });
        Physics::UpdateTriggers();
        s.inFixedStep = false;
    }

    // 5. Start.
    s.phase = FramePhase::Start;
    RunStarts();

    // 6. Update.
    s.phase = FramePhase::Update;
    ForEachRunning(s.updaters, [](MonoBehaviour* mb) { EngineAccess::Update(mb); });

    // 7. Invokes, then coroutines.
    s.phase = FramePhase::Invoke;
    detail::RunInvokes();
    s.phase = FramePhase::Coroutines;
    detail::ResumeWaiting();

    // 7b. Animation: what Update and the coroutines set is posed before
    // LateUpdate reads it.
    s.phase = FramePhase::Animation;
    RunHooks(FrameHook::Animation);

    // 8. LateUpdate.
    s.phase = FramePhase::LateUpdate;
    ForEachRunning(s.lateSteppers, [](MonoBehaviour* mb) { EngineAccess::LateUpdate(mb); });

    // 9. Rendering.
    s.phase = FramePhase::Render;
    RunHooks(FrameHook::Render);

    // 10. End of frame.
    s.phase = FramePhase::EndOfFrame;
    detail::ResumeEndOfFrame();

    // 11. Deferred destroys.
    s.phase = FramePhase::Destroy;
    detail::ProcessDestroys();
    detail::CompactLists();

    s.phase = FramePhase::Idle;
    s.inFrame = false;
}

void Engine::Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

int Engine::Run(int frames) {
    int n = 0;
    while ((frames < 0 || n < frames) && !stopRequested() && !Application::quitRequested()) {
        Step();
        ++n;
    }
    return n;
}

void Engine::RequestStop() { g_stop.store(true); }
bool Engine::stopRequested() { return g_stop.load(); }

bool Engine::InFrame() { return State().inFrame; }
FramePhase Engine::phase() { return State().phase; }

int Engine::AddHook(FrameHook where, std::function<void()> hook) {
    auto& s = State();
    int id = s.nextHookId++;
    s.hooks.push_back({id, where, std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(State().hooks, [id](const detail::HookEntry& h) { return h.id == id; });
}

void Engine::Reset() {
    auto& s = State();
    if (s.inFrame) {
        Debug::LogError("Engine::Reset called from inside a frame");
        return;
    }
    // Destroy everything, callbacks included; a callback that creates new
    // objects gets them destroyed in the next round.
    for (int round = 0; round < 8; ++round) {
        std::vector<Handle<GameObject>> roots;
        for (auto& go : s.objects) {
            if (go && !go->IsDestroyed() && go->transform()->parent() == nullptr) roots.emplace_back(go.get());
        }
        if (roots.empty()) break;
        for (auto& h : roots) detail::DestroyNow(h.get());
        detail::CompactLists();
    }
    // What their callbacks gave up for the end of the frame (materials,
    // meshes) goes now.
    detail::ProcessDestroys();
    detail::CompactLists();
    s.objects.clear();
    s.behaviours.clear();
    s.fixedSteppers.clear();
    s.updaters.clear();
    s.lateSteppers.clear();
    s.startQueue.clear();
    s.destroys.clear();
    s.invokes.clear();
    detail::ClearRoutines();
    s.loads.clear();
    Physics::ClearTriggers();
    s.active = Scene{};
    s.time = s.deltaTime = s.unscaledTime = s.unscaledDelta = 0;
    s.fixedTime = s.levelLoadTime = 0;
    s.frameCount = 0;
    s.timeScale = 1.0f;
    s.fixedDelta = 0.02f;
    s.maxDelta = 1.0f / 3.0f;
    s.targetFrameRate = 30;
    s.inFixedStep = false;
    s.phase = FramePhase::Idle;
    g_stop.store(false);
}

}  // namespace engine
