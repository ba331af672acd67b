// Coroutines on C++20 coroutines. A coroutine is a function returning
// engine::IEnumerator that waits with co_yield, and it runs on a
// MonoBehaviour through StartCoroutine:
//
//     engine::IEnumerator Door::Open() {
//         co_yield nullptr;                              // one frame
//         co_yield engine::WaitForSeconds(0.5f);         // scaled time
//         co_yield engine::WaitForSecondsRealtime(1);    // real time
//         co_yield engine::WaitForEndOfFrame();          // after rendering
//         co_yield engine::WaitUntil([this] { return ready; });
//         co_yield StartCoroutine(Slide());              // until it ends
//         co_yield Slide();                              // same, started here
//         co_yield operation;                            // anything with isDone()
//     }
//     StartCoroutine(Open());
//
// StartCoroutine runs the body at once up to its first wait. Resumptions
// happen in the frame's coroutine phase (after Update and the invokes),
// end-of-frame waits after rendering. Every wait except WaitForEndOfFrame,
// a satisfied WaitUntil/WaitWhile and a finished coroutine lasts at least
// until the next frame. An exception ends the coroutine and is logged with
// the behaviour's class as its context; a coroutine waiting on it goes on.
//
// Compiler note (GCC 12): a lambda created inside a co_yield expression must
// not capture by copy anything with a destructor (a shared_ptr, a string, a
// Handle): GCC 12 destroys such a temporary twice. Capture `this`, plain
// pointers or references, or build the lambda (or the std::function) as a
// local before the co_yield:
//
//     co_yield engine::WaitUntil([this] { return done; });        // fine
//     auto ready = [request] { return request->isDone(); };       // fine
//     co_yield engine::WaitUntil(ready);
//     co_yield engine::WaitUntil([request] { ... });              // NOT with GCC 12
//
// Anything with isDone() can be yielded directly, which avoids the lambda.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class MonoBehaviour;

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitForEndOfFrame {};
// Resumes in the first coroutine phase in which the predicate holds (at once
// when it already holds). Long-running operations plug in here.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

namespace detail {
struct CoroutineState;
enum class WaitKind { None, Frame, Seconds, Realtime, EndOfFrame, Until, Routine, Nested };
struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;
    std::shared_ptr<CoroutineState> routine;
    std::coroutine_handle<> nested;
};
struct YieldAwaiter {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};
bool RoutineDone(const std::shared_ptr<CoroutineState>& state);
}  // namespace detail

// A running coroutine as StartCoroutine returns it: wait on it with co_yield
// or stop it with StopCoroutine. Empty when starting was refused.
class Coroutine {
public:
    Coroutine() = default;
    explicit operator bool() const { return state_ != nullptr; }
    // Finished, stopped, or never started.
    bool done() const { return detail::RoutineDone(state_); }

private:
    friend struct EngineAccess;
    friend class IEnumerator;
    explicit Coroutine(std::shared_ptr<detail::CoroutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CoroutineState> state_;
};

template <class T>
concept HasIsDone = requires(const T& t) {
    { t->isDone() } -> std::convertible_to<bool>;
};

class IEnumerator {
public:
    struct promise_type {
        detail::Wait wait;
        std::exception_ptr error;

        IEnumerator get_return_object() {
            return IEnumerator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        detail::YieldAwaiter yield_value(std::nullptr_t) { return Set(detail::WaitKind::Frame); }
        detail::YieldAwaiter yield_value(WaitForSeconds w) {
            wait = {};
            wait.kind = detail::WaitKind::Seconds;
            wait.seconds = w.seconds;
            return {false};
        }
        detail::YieldAwaiter yield_value(WaitForSecondsRealtime w) {
            wait = {};
            wait.kind = detail::WaitKind::Realtime;
            wait.seconds = w.seconds;
            return {false};
        }
        detail::YieldAwaiter yield_value(WaitForEndOfFrame) { return Set(detail::WaitKind::EndOfFrame); }
        detail::YieldAwaiter yield_value(WaitUntil w) {
            if (!w.predicate || w.predicate()) return {true};
            Set(detail::WaitKind::Until);
            wait.until = std::move(w.predicate);
            return {false};
        }
        detail::YieldAwaiter yield_value(WaitWhile w) {
            if (!w.predicate || !w.predicate()) return {true};
            Set(detail::WaitKind::Until);
            wait.until = [p = std::move(w.predicate)] { return !p(); };
            return {false};
        }
        detail::YieldAwaiter yield_value(const Coroutine& routine) {
            if (routine.done()) return {true};
            Set(detail::WaitKind::Routine);
            wait.routine = routine.state_;
            return {false};
        }
        detail::YieldAwaiter yield_value(IEnumerator nested) {
            if (!nested.handle_) return {true};
            Set(detail::WaitKind::Nested);
            wait.nested = std::exchange(nested.handle_, nullptr);
            return {false};
        }
        template <class Op>
        requires HasIsDone<Op> detail::YieldAwaiter yield_value(Op op) {
            return yield_value(WaitUntil([op = std::move(op)] { return bool(op->isDone()); }));
        }

    private:
        detail::YieldAwaiter Set(detail::WaitKind kind) {
            wait = {};
            wait.kind = kind;
            return {false};
        }
    };

    IEnumerator() = default;
    IEnumerator(IEnumerator&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    IEnumerator& operator=(IEnumerator&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    IEnumerator(const IEnumerator&) = delete;
    IEnumerator& operator=(const IEnumerator&) = delete;
    // A coroutine that was never started is dropped with its frame.
    ~IEnumerator() {
        if (handle_) handle_.destroy();
    }
    explicit operator bool() const { return bool(handle_); }

private:
    friend struct EngineAccess;
    explicit IEnumerator(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
