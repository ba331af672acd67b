// The engine's frame and the frame drivers.
//
// One frame (Engine::Step), in order:
//   1. time advances (the driver says how much real time passed)
//   2. pending scene loads are carried out (Scene.h)
//   3. input is sampled (FrameHook::Input; network completions and
//      downloads hook in here too)
//   4. fixed steps: FixedUpdate, as many 0.02 s steps of scaled time as due,
//      each followed by its trigger messages (Physics.h)
//   5. Start for components that have not started yet
//   6. Update for every enabled behaviour, in creation order
//   7. due invokes, then coroutine resumptions
//   7b. animation: animators and legacy animations pose their models
//      (FrameHook::Animation)
//   8. LateUpdate
//   9. rendering (FrameHook::Render)
//  10. end-of-frame waits
//  11. deferred destroys
// Programs run on the real clock driver; tests use the deterministic one
// (fixed delta, seeded Random, fake wall clock) and step frames by hand
// (Testing.h). The object model is single-threaded: everything here, and
// every engine object, belongs to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

enum class FramePhase {
    Idle,  // between frames
    Time,
    SceneLoad,
    Input,
    FixedUpdate,
    Start,
    Update,
    Invoke,
    Coroutines,
    Animation,
    LateUpdate,
    Render,
    EndOfFrame,
    Destroy,
};

const char* FramePhaseName(FramePhase phase);

// Where the services outside the object model plug into the frame.
enum class FrameHook { Input, Animation, Render };

// Says how much real time a frame took.
class FrameDriver {
public:
    virtual ~FrameDriver();
    // Called as a frame begins; returns the real seconds since the previous
    // frame began (for the first frame, one nominal frame). May sleep.
    virtual double BeginFrame() = 0;
    // Real seconds since the driver started.
    virtual double Realtime() const = 0;
};

// The program's driver: the steady clock, paced to Time::targetFrameRate().
// At a rate R above 1 the clock runs R times the steady clock from the
// driver's start (the test runs against development servers whose clocks
// run as fast): R times the frames a real second, each of the same clock
// time, so that a frame is the frame of a run at rate 1, only sooner.
class RealClockDriver final : public FrameDriver {
public:
    // What the driver reads and waits on: the steady clock's nanoseconds and
    // a sleep of so many of them (the steady clock and the thread's sleep
    // when left empty; the tests give a clock of their own).
    struct Steady {
        std::function<int64_t()> now;
        std::function<void(int64_t ns)> sleep;
    };
    explicit RealClockDriver(double rate = 1, Steady steady = {});
    double BeginFrame() override;
    double Realtime() const override;

private:
    int64_t ClockNs() const;

    double rate_;
    Steady steady_;
    int64_t startNs_;
    int64_t lastFrameNs_ = -1;
    int64_t nextFrameNs_ = 0;
};

// The tests' driver: every frame takes exactly `delta` real seconds, and the
// real-time clock moves only by frames (or AdvanceRealtime).
class FixedStepDriver final : public FrameDriver {
public:
    explicit FixedStepDriver(double delta);
    double BeginFrame() override;
    double Realtime() const override { return realtime_; }
    double delta() const { return delta_; }
    void SetDelta(double delta) { delta_ = delta; }
    // Real time passing outside the frames (a stall): counted in the next
    // frame's delta and at once in realtimeSinceStartup.
    void AdvanceRealtime(double seconds);

private:
    double delta_;
    double realtime_ = 0;
    double stall_ = 0;
};

class Engine {
public:
    // The driver for the frames to come (the real clock when none is set).
    static void SetDriver(std::unique_ptr<FrameDriver> driver);
    static FrameDriver& driver();
    // The real clock (at a rate: RealClockDriver), the system's wall clock and zone.
    static void UseRealClock(double rate = 1);
    // Fixed delta, Random seeded with `seed`, and a fake wall clock starting
    // at `wallClockStartMs` (milliseconds since 1970, UTC) in time zone
    // `utcOffsetMinutes`, advancing with the frames.
    static FixedStepDriver& UseDeterministic(double delta, uint32_t seed = 1,
                                             int64_t wallClockStartMs = 1500000000000LL, int utcOffsetMinutes = 480);

    // Runs one frame.
    static void Step();
    static void Step(int frames);
    // Runs frames until `frames` have run (frames < 0: no limit) or a stop
    // is requested (RequestStop, or Application::Quit). Returns the number
    // of frames run.
    static int Run(int frames);
    // Safe to call from a signal handler.
    static void RequestStop();
    static bool stopRequested();

    static bool InFrame();
    static FramePhase phase();

    // Hooks run in the order added; each call is isolated like a callback.
    static int AddHook(FrameHook where, std::function<void()> hook);
    static void RemoveHook(int id);

    // Back to a fresh start for tests: destroys every object at once (with
    // their callbacks), drops invokes, coroutines, pending destroys and scene
    // loads, and resets the clocks and settings of Time. Keeps the
    // registered scenes, hooks, the reflection table and the driver.
    static void Reset();
};

}  // namespace engine
