// The main-thread dispatcher. Every platform callback (HTTP completions,
// store updates, timers, alerts, sent messages) is queued here and runs when
// the frame loop calls Pump() once per frame; tests pump directly.
//
// Post and the timer calls may be made from any thread. Tasks run in the
// order they were posted; a task that throws is caught and logged, and only
// that task ends. Timers are measured on a monotonic clock.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class MainThread {
public:
    using Task = std::function<void()>;

    static void Post(Task task);
    // Runs the task once after `seconds`; the id cancels it.
    static uint64_t After(double seconds, Task task);
    // Runs the task every `seconds` until cancelled.
    static uint64_t Every(double seconds, Task task);
    static void Cancel(uint64_t timerId);

    // Runs the tasks queued so far and the timers that are due. Tasks queued
    // by these tasks wait for the next call. Returns how many ran.
    static int Pump();

    // Pumps until `done` answers true or the time-out passes, sleeping while
    // nothing is due. True when `done` was met.
    static bool RunUntil(const std::function<bool()>& done, double timeoutSeconds);
    static void RunFor(double seconds);

    // The main thread is the one that pumps (or that bound itself).
    static bool IsMainThread();
    static void BindToCurrentThread();

    // Drops every queued task and timer (tests, between cases).
    static void Reset();
    static int PendingTasks();
};

}  // namespace platform
