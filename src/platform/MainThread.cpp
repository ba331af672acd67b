/*
 * Queues tasks and timers from different threads and runs them on the thread that pumps. The
 * queues live in one shared state behind one mutex, and changes notify a condition variable. Pump
 * takes what is ready under the lock but runs it unlocked, so a task may itself post, start timers
 * or cancel them. RunUntil repeats Pump and sleeps in between.
 */
#include "platform/MainThread.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Timer {
    SteadyClock::time_point due;
    SteadyClock::duration interval{};  // zero: once
    MainThread::Task task;
};

struct State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<MainThread::Task> tasks;
    std::map<uint64_t, Timer> timers;
    uint64_t nextTimerId = 1;
    std::thread::id mainThread;
    bool bound = false;
};

// Never destroyed: worker threads may still post while the process ends.
State& S() {
    static State* s = new State();
    return *s;
}

// An exception ends here in the log, so one failing task does not stop the rest of the batch.
void RunIsolated(const MainThread::Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, "main-thread task");
    } catch (...) {
        engine::Debug::LogException("unknown exception", "main-thread task");
    }
}

SteadyClock::duration Seconds(double s) {
    if (s < 0) s = 0;
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(s));
}

}  // namespace

void MainThread::Post(Task task) {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.tasks.push_back(std::move(task));
    }
    s.wake.notify_all();
}

uint64_t MainThread::After(double seconds, Task task) {
    State& s = S();
    uint64_t id;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        id = s.nextTimerId++;
        s.timers[id] = Timer{SteadyClock::now() + Seconds(seconds), {}, std::move(task)};
    }
    s.wake.notify_all();
    return id;
}

uint64_t MainThread::Every(double seconds, Task task) {
    State& s = S();
    uint64_t id;
    auto interval = Seconds(seconds);
    // A zero interval marks a one-time timer, so a repeating one gets at least 1 ms.
    if (interval <= SteadyClock::duration::zero()) interval = std::chrono::milliseconds(1);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        id = s.nextTimerId++;
        s.timers[id] = Timer{SteadyClock::now() + interval, interval, std::move(task)};
    }
    s.wake.notify_all();
    return id;
}

void MainThread::Cancel(uint64_t timerId) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.timers.erase(timerId);
}

int MainThread::Pump() {
    State& s = S();
    std::deque<Task> batch;
    std::vector<uint64_t> due;
    SteadyClock::time_point now;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Unless a thread was bound before, the first one to pump becomes the main thread.
        if (!s.bound) {
            s.mainThread = std::this_thread::get_id();
            s.bound = true;
        }
        // Tasks posted while this batch runs wait for the next pump, so a task that posts itself
        // again cannot keep Pump from returning.
        batch.swap(s.tasks);
        now = SteadyClock::now();
        std::vector<std::pair<SteadyClock::time_point, uint64_t>> order;
        for (auto& [id, t] : s.timers)
            if (t.due <= now) order.emplace_back(t.due, id);
        // Earliest first; timers due at the same moment run in the order they were created, since
        // ids grow.
        std::sort(order.begin(), order.end());
        for (auto& entry : order) due.push_back(entry.second);
    }
    int ran = 0;
    for (auto& task : batch) {
        RunIsolated(task);
        ++ran;
    }
    for (uint64_t id : due) {
        Task task;
        {
            // A timer cancelled by an earlier task of this pump is skipped.
            std::lock_guard<std::mutex> lock(s.mutex);
            auto it = s.timers.find(id);
            if (it == s.timers.end()) continue;
            if (it->second.interval == SteadyClock::duration::zero()) {
                task = std::move(it->second.task);
                s.timers.erase(it);
            } else {
                // Copied, not moved: the timer needs its task again, and the running copy survives
                // if the task cancels its own timer.
                task = it->second.task;
                // Counted from this pump, so missed rounds are not made up. A 10 ms timer first
                // pumped after 35 ms runs once and is next due at 45 ms.
                it->second.due = now + it->second.interval;
            }
        }
        RunIsolated(task);
        ++ran;
    }
    return ran;
}

bool MainThread::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    State& s = S();
    auto deadline = SteadyClock::now() + Seconds(timeoutSeconds);
    for (;;) {
        // Pumps before looking at the clock, so even a time-out of 0 runs what is ready.
        Pump();
        if (done && done()) return true;
        auto now = SteadyClock::now();
        // Without a condition, reaching the deadline is the normal end, which is what RunFor uses.
        if (now >= deadline) return done ? done() : false;
        std::unique_lock<std::mutex> lock(s.mutex);
        // Tested under the lock, so a task posted since Pump is not slept through. The lock is
        // released before the next Pump takes it.
        if (!s.tasks.empty()) continue;
        auto wakeAt = deadline;
        for (auto& [id, t] : s.timers)
            if (t.due < wakeAt) wakeAt = t.due;
        // Wake at least every 20 ms so that conditions set by other threads
        // without a post are seen too.
        auto cap = now + std::chrono::milliseconds(20);
        if (wakeAt > cap) wakeAt = cap;
        s.wake.wait_until(lock, wakeAt, [&] { return !s.tasks.empty(); });
    }
}

void MainThread::RunFor(double seconds) { RunUntil(nullptr, seconds); }

bool MainThread::IsMainThread() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Until a thread is bound, the answer is true on any thread.
    return !s.bound || s.mainThread == std::this_thread::get_id();
}

void MainThread::BindToCurrentThread() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
    s.bound = true;
}

// The binding and the id counter are kept, so an old timer id cannot cancel a timer made after the
// reset.
void MainThread::Reset() {
    State& s = S();
    std::deque<Task> tasks;
    std::map<uint64_t, Timer> timers;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        tasks.swap(s.tasks);
        timers.swap(s.timers);
    }
    // Destroyed outside the lock: a task's captures may post again.
}

int MainThread::PendingTasks() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Leaves out timers and tasks that a running Pump has already taken.
    return int(s.tasks.size());
}

}  // namespace platform
