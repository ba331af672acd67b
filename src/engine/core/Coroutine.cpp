/*
 * Runs coroutines on behalf of behaviours. StartRoutine registers a state with its owner and
 * resumes it up to its first wait; Schedule then files it in the waiting list, the end-of-frame
 * list or the waiters of another coroutine. ResumeWaiting and ResumeEndOfFrame take it from the
 * first two, while Finish wakes the waiters directly. States are shared pointers, so a stopped
 * coroutine may stay in a list and is skipped there by its done flag.
 */
#include "engine/core/Coroutine.h"

#include <algorithm>

#include "engine/core/EngineInternal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

// A null state counts as done, so an empty Coroutine never holds anyone up.
bool RoutineDone(const std::shared_ptr<CoroutineState>& state) { return !state || state->done; }

namespace {

std::string Context(const CoroutineState& st) { return st.method.empty() ? std::string("coroutine") : st.method; }

void Schedule(const std::shared_ptr<CoroutineState>& st);
void Finish(const std::shared_ptr<CoroutineState>& st);

// Must not be called while the body is executing, since only a suspended frame may be destroyed.
// The handle is cleared first, so destructors in the frame that lead back here find nothing left
// to destroy.
void DestroyFrame(CoroutineState& st) {
    if (!st.frame) return;
    PromiseHandle frame = std::exchange(st.frame, nullptr);
    // A nested coroutine handed over but not started yet goes with it.
    if (std::coroutine_handle<> nested = std::exchange(frame.promise().wait.nested, nullptr)) nested.destroy();
    st.wait = {};
    frame.destroy();
}

// Runs the coroutine until its next wait, then schedules that wait.
void Resume(const std::shared_ptr<CoroutineState>& st) {
    while (true) {
        // Checked again on each pass: a nested coroutine that ran to its end at once may have
        // stopped this one.
        if (st->done || !st->frame) return;
        // While this is set, StopRoutine only leaves a request, because the frame can't be
        // destroyed under its own body.
        st->running = true;
        st->frame.resume();
        st->running = false;
        auto& promise = st->frame.promise();
        if (promise.error) {
            std::exception_ptr error = std::exchange(promise.error, nullptr);
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogException(e, CallContext(st->owner, Context(*st)));
            } catch (...) {
                Debug::LogException("unknown exception", CallContext(st->owner, Context(*st)));
            }
            Finish(st);
            return;
        }
        // A stop requested from inside the body takes effect here, at the wait it has just
        // reached, which is then never scheduled.
        if (st->frame.done() || st->stopRequested) {
            Finish(st);
            return;
        }
        st->wait = std::move(promise.wait);
        promise.wait = {};
        if (st->wait.kind == WaitKind::Nested) {
            // Hand the nested frame to a new coroutine on the same behaviour.
            PromiseHandle frame = PromiseHandle::from_address(std::exchange(st->wait.nested, nullptr).address());
            // The child takes over the nested frame, emptied from the wait so that it has one
            // owner. It also gets the parent's method name, so stopping by name reaches both.
            Coroutine child = StartRoutine(st->owner, EngineAccess::MakeEnumerator(frame), st->method);
            if (child.done()) continue;  // it ended at once: go on now
            st->wait = {};
            st->wait.kind = WaitKind::Routine;
            st->wait.routine = EngineAccess::StateOf(child);
        }
        Schedule(st);
        return;
    }
}

void Schedule(const std::shared_ptr<CoroutineState>& st) {
    auto& s = State();
    // Ready compares against this frame number, so a wait in the waiting list lasts at least until
    // the next frame, even for 0 seconds.
    st->waitFrame = s.frameCount;
    switch (st->wait.kind) {
        case WaitKind::EndOfFrame:
            s.endOfFrame.push_back(st);
            return;
        case WaitKind::Routine:
            if (st->wait.routine->done) {
                // Ended meanwhile: resume in the coroutine phase.
                st->wait.kind = WaitKind::Frame;
                s.waiting.push_back(st);
            } else {
                // Waiters are weak references; the parent already holds the child through
                // wait.routine, and strong ones would form a cycle.
                st->wait.routine->waiters.push_back(st);
            }
            return;
        case WaitKind::Seconds:
            // On the engine's time: at time 10, a wait of 2 seconds ends at 12.
            st->until = s.time + st->wait.seconds;
            break;
        case WaitKind::Realtime:
            st->until = Time::realtimeAsDouble() + st->wait.seconds;
            break;
        default:
            break;
    }
    s.waiting.push_back(st);
}

// Ends a coroutine once, whether it completed, threw or was stopped. done is set before the frame
// goes, so a stop issued by a destructor in it returns early.
void Finish(const std::shared_ptr<CoroutineState>& st) {
    if (st->done) return;
    st->done = true;
    if (!st->running) DestroyFrame(*st);
    if (st->owner != nullptr) {
        auto& list = EngineAccess::Of(st->owner).coroutines;
        list.erase(std::remove(list.begin(), list.end(), st), list.end());
    }
    // Whoever waited on it goes on at once.
    auto waiters = std::move(st->waiters);
    for (auto& w : waiters) {
        // The parent may be gone, finished or already on another wait; only one still waiting for
        // this coroutine goes on.
        if (auto parent = w.lock(); parent && !parent->done && parent->wait.routine == st) {
            parent->wait = {};
            Resume(parent);
        }
    }
}

// Whether a waiting coroutine may go on now.
bool Ready(CoroutineState& st, EngineState& s) {
    if (s.frameCount <= st.waitFrame) return false;
    switch (st.wait.kind) {
        case WaitKind::Seconds:
            return s.time >= st.until;
        case WaitKind::Realtime:
            return Time::realtimeAsDouble() >= st.until;
        case WaitKind::Until:
            // This is game code and may throw; ResumeWaiting catches that and ends the coroutine.
            return st.wait.until();
        default:
            return true;
    }
}

}  // namespace

// Returns an empty Coroutine when the routine is empty, the owner is missing or being destroyed,
// or its game object is inactive. Otherwise the body runs to its first wait before this returns,
// so the result may already be done.
Coroutine StartRoutine(MonoBehaviour* owner, IEnumerator routine, std::string method) {
    if (!routine) return Coroutine();
    if (owner == nullptr || owner->IsDestroyed() || EngineAccess::destroying(owner)) return Coroutine();
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + owner->name() +
                        "' is inactive!");
        return Coroutine();
    }
    auto st = std::make_shared<CoroutineState>();
    st->frame = EngineAccess::Release(routine);
    st->owner = owner;
    st->method = std::move(method);
    // Registered before the first resume, so a body that stops all coroutines of its owner finds
    // itself in the list.
    EngineAccess::Of(owner).coroutines.push_back(st);
    Resume(st);
    return EngineAccess::MakeCoroutine(st);
}

void StopRoutine(const std::shared_ptr<CoroutineState>& st) {
    if (!st || st->done) return;
    if (st->running) {
        // Stopped from inside its own body: it ends at its next wait.
        st->stopRequested = true;
        return;
    }
    Finish(st);
}

void StopAllRoutines(MonoBehaviour* owner) {
    // A copy, because Finish erases from the owner's own list.
    auto list = EngineAccess::Of(owner).coroutines;
    // Mark all first, so none of them is resumed by another one ending.
    for (auto& st : list) {
        if (st->running) st->stopRequested = true;
    }
    for (auto& st : list) {
        // Drops waiters of the same owner: if A waits on B, ending B would otherwise run A once
        // more before its own turn to stop. Waiters on other behaviours stay and are resumed.
        if (!st->running) {
            st->waiters.erase(std::remove_if(st->waiters.begin(), st->waiters.end(),
                                             [&](auto& w) {
                                                 auto p = w.lock();
                                                 return p && p->owner == owner;
                                             }),
                              st->waiters.end());
        }
    }
    for (auto& st : list) StopRoutine(st);
}

void StopRoutinesNamed(MonoBehaviour* owner, std::string_view method) {
    auto list = EngineAccess::Of(owner).coroutines;
    for (auto& st : list) {
        if (st->method == method) StopRoutine(st);
    }
}

void ResumeWaiting() {
    auto& s = State();
    // Taken out as a batch, because resumed coroutines add their next waits to s.waiting during
    // the loop.
    auto batch = std::move(s.waiting);
    s.waiting.clear();
    std::vector<std::shared_ptr<CoroutineState>> still;
    for (auto& st : batch) {
        // Stopped coroutines are not removed from the list when they end; they drop out here.
        if (st->done) continue;
        bool ready = false;
        try {
            ready = Ready(*st, s);
        } catch (const std::exception& e) {
            Debug::LogException(e, CallContext(st->owner, Context(*st)));
            Finish(st);
            continue;
        } catch (...) {
            Debug::LogException("unknown exception", CallContext(st->owner, Context(*st)));
            Finish(st);
            continue;
        }
        if (ready) {
            st->wait = {};
            Resume(st);
        } else {
            still.push_back(st);
        }
    }
    // Keep the waiting order: the older waits first, then those begun now.
    still.insert(still.end(), std::make_move_iterator(s.waiting.begin()), std::make_move_iterator(s.waiting.end()));
    s.waiting = std::move(still);
}

void ResumeEndOfFrame() {
    auto& s = State();
    // A coroutine that waits for the end of frame again lands in the emptied list and runs at the
    // next call, not in this loop.
    auto batch = std::move(s.endOfFrame);
    s.endOfFrame.clear();
    for (auto& st : batch) {
        if (st->done) continue;
        st->wait = {};
        Resume(st);
    }
}

// Only empties the queues. The owners' lists still hold the states, and no frame is explicitly
// destroyed here.
void ClearRoutines() {
    auto& s = State();
    s.waiting.clear();
    s.endOfFrame.clear();
}

}  // namespace detail
}  // namespace engine
