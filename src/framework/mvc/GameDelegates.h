// The game's callback types beside GameDelegate: each a type of its own
// (a GameCallbackF is never taken where a GameCallbackB is asked for),
// bound to a function or to a target's member, and combined into chains
// that run their members in the order they were combined; a chain's
// result is its last member's.
//
//   GameCallbackE first(&window, &Window::Count);
//   GameCallbackE both = GameCallbackE::Combine(first, GameCallbackE(&OtherCount));
//   if (both) total = both.Invoke();     // runs Count, then OtherCount
//
// Holders may be empty: callers test them first; invoking an empty one
// throws std::bad_function_call. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/mvc/Services.h"

namespace engine {
class GameObject;
}

namespace framework {

template <class Tag, class Signature>
class GameCallback;

template <class Tag, class R, class... Args>
class GameCallback<Tag, R(Args...)> {
public:
    using Function = engine::Callback<R(Args...)>;

    GameCallback() = default;
    explicit GameCallback(Function function) {
        if (function) members_.push_back(std::move(function));
    }
    // A static function.
    explicit GameCallback(R (*function)(Args...)) : GameCallback(Function(function)) {}
    // A member function and its target.
    template <class T, class Method>
    GameCallback(T* target, Method method) : GameCallback(Function(target, method)) {}

    explicit operator bool() const { return !members_.empty(); }
    std::size_t Count() const { return members_.size(); }

    R Invoke(Args... args) const {
        if (members_.empty()) throw std::bad_function_call();
        for (std::size_t i = 0; i + 1 < members_.size(); ++i) members_[i](args...);
        return members_.back()(args...);
    }

    // first's members, then second's; an empty one gives the other unchanged.
    static GameCallback Combine(const GameCallback& first, const GameCallback& second) {
        if (!first) return second;
        if (!second) return first;
        GameCallback chain = first;
        chain.members_.insert(chain.members_.end(), second.members_.begin(), second.members_.end());
        return chain;
    }

private:
    std::vector<Function> members_;
};

namespace delegate_tags {
struct A;
struct B;
struct C;
struct D;
struct E;
struct F;
}  // namespace delegate_tags

// A number a window hands back (a number entry's value).
using GameCallbackA = GameCallback<delegate_tags::A, void(int32_t)>;
// A list cell's scene object and its index.
using GameCallbackB = GameCallback<delegate_tags::B, void(engine::GameObject*, int32_t)>;
// A widget's kind value (an enumeration of its feature) and a flag.
template <class Kind>
using GameCallbackC = GameCallback<delegate_tags::C, void(Kind, bool)>;
// A widget's state value (an enumeration of its feature) and a flag.
template <class State>
using GameCallbackD = GameCallback<delegate_tags::D, void(State, bool)>;
// An integer asked of the owner.
using GameCallbackE = GameCallback<delegate_tags::E, int32_t()>;
// A call back without arguments between two operations of one view.
using GameCallbackF = GameCallback<delegate_tags::F, void()>;

// GameDelegates in a chain: first, then second (an empty one gives the
// other unchanged).
inline GameDelegate CombineDelegates(GameDelegate first, GameDelegate second) {
    if (!first) return second;
    if (!second) return first;
    return GameDelegate([first, second] {
        first();
        second();
    });
}

}  // namespace framework
