// Callbacks as values, bound to a target and a method.
//
//   Callback<void(int)> a(&view, &View::OnCount);
//   Callback<void(int)> b(&view, &View::OnCount);   // a == b, same hash
//   Callback<void(int)> f(&FreeFunction);            // equal to any other made from FreeFunction
//   Callback<void(int)> l([](int) {});               // equal only to its own copies
//
// A target that derives from std::enable_shared_from_this (every engine object
// does) is tracked through weak_from_this(): IsAlive() turns false once its
// last shared_ptr is gone, and calling such a callback then throws
// MissingCallbackTarget instead of touching freed memory. A target that is
// not owned yet (a callback made in its constructor) is tracked through its
// CallbackLife(), when it has one: a weak pointer that lives as long as the
// object does. A target with an
// IsDestroyed() test (an engine object) also counts as dead once the engine
// has destroyed it, as its handles read null from then on, even while its
// memory is still kept until the frame ends. Other targets count as alive for
// as long as the callback exists.
//
// Multicast<R(Args...)> is an ordered listener list: Add appends, Remove
// takes out the last added equal callback, Invoke calls a snapshot of the list
// in order, skips callbacks removed meanwhile and those whose target has died.
// A list whose callbacks return a value answers with the last one called (a
// value-initialised R when none was). An exception from a listener propagates
// and ends that invocation.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class MissingCallbackTarget : public std::runtime_error {
public:
    MissingCallbackTarget() : std::runtime_error("The callback's target has been destroyed.") {}
};

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() noexcept = default;
    Callback(std::nullptr_t) noexcept {}

    // Bound to target and member function (of the target's class or a base).
    template <class T, class C, class MR, class... MArgs>
    requires std::is_base_of_v<C, T> Callback(T* target, MR (C::*method)(MArgs...)) {
        BindMember<C>(static_cast<C*>(target), method);
        Track(target);
    }
    template <class T, class C, class MR, class... MArgs>
    requires std::is_base_of_v<C, T> Callback(const T* target, MR (C::*method)(MArgs...) const) {
        BindMember<const C>(static_cast<const C*>(target), method);
        Track(target);
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Callback(const std::shared_ptr<T>& target, M method)
        : Callback(target.get(), method) {}

    // A free or static function.
    template <class FR, class... FArgs>
    Callback(FR (*fn)(FArgs...)) {
        if (!fn) return;
        using F = FR (*)(FArgs...);
        static_assert(sizeof(F) <= kMethodSize);
        std::memcpy(method_, &fn, sizeof(F));
        methodType_ = &typeid(F);
        kind_ = Kind::Free;
        thunk_ = [](const Callback& self, Args&&... args) -> R {
            F f;
            std::memcpy(&f, self.method_, sizeof(F));
            return Call(f, std::forward<Args>(args)...);
        };
    }

    // Any other callable (a lambda...). Equal only to copies of this callback.
    template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, Callback> && !std::is_pointer_v<D> && !std::is_member_pointer_v<D> &&
             std::is_invocable_v<D&, Args...>) Callback(F&& f) {
        functor_ = std::make_shared<D>(std::forward<F>(f));
        kind_ = Kind::Functor;
        thunk_ = [](const Callback& self, Args&&... args) -> R {
            return Call(*static_cast<D*>(self.functor_.get()), std::forward<Args>(args)...);
        };
    }

    explicit operator bool() const noexcept { return kind_ != Kind::Empty; }

    // False for an empty callback and for a tracked target that no longer lives.
    bool IsAlive() const noexcept {
        if (kind_ == Kind::Empty) return false;
        if (!tracked_) return true;
        std::shared_ptr<const void> keep = life_.lock();
        return keep && !(destroyedTest_ && destroyedTest_(trackedTarget_));
    }
    // Calls the callback if IsAlive() holds, looking at the target's life
    // once for both; returns whether it was called. What the call throws
    // passes through.
    bool CallIfAlive(Args... args) const requires std::is_void_v<R> {
        if (kind_ == Kind::Empty || !thunk_) return false;
        if (!tracked_) {
            thunk_(*this, std::forward<Args>(args)...);
            return true;
        }
        std::shared_ptr<const void> keep = life_.lock();
        if (!keep || (destroyedTest_ && destroyedTest_(trackedTarget_))) return false;
        thunk_(*this, std::forward<Args>(args)...);
        return true;
    }
    // The bound target (null for free functions and lambdas).
    const void* Target() const noexcept { return target_; }
    // What the callback's life is tracked by (empty when untracked), and
    // tracking by it: a wrapper (a lambda calling another callback) dies
    // with what it wraps.
    std::weak_ptr<const void> Life() const noexcept { return tracked_ ? life_ : std::weak_ptr<const void>(); }
    void TrackLife(std::weak_ptr<const void> life) noexcept {
        if (kind_ == Kind::Empty || life.expired()) return;
        life_ = std::move(life);
        tracked_ = true;
    }

    R operator()(Args... args) const {
        if (!thunk_) throw std::bad_function_call();
        if (tracked_) {
            std::shared_ptr<const void> keep = life_.lock();
            if (!keep) throw MissingCallbackTarget();
            return thunk_(*this, std::forward<Args>(args)...);
        }
        return thunk_(*this, std::forward<Args>(args)...);
    }

    friend bool operator==(const Callback& a, const Callback& b) noexcept {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
            case Kind::Empty:
                return true;
            case Kind::Functor:
                return a.functor_ == b.functor_;
            default:
                return a.target_ == b.target_ && *a.methodType_ == *b.methodType_ &&
                       std::memcmp(a.method_, b.method_, kMethodSize) == 0;
        }
    }
    friend bool operator!=(const Callback& a, const Callback& b) noexcept { return !(a == b); }

    std::size_t Hash() const noexcept {
        if (kind_ == Kind::Empty) return 0;
        if (kind_ == Kind::Functor) return std::hash<const void*>()(functor_.get());
        std::size_t h = std::hash<const void*>()(target_) ^ (methodType_->hash_code() * 0x9E3779B97F4A7C15ull);
        for (std::size_t i = 0; i < kMethodSize; ++i) h = (h ^ method_[i]) * 0x100000001B3ull;
        return h;
    }

private:
    static constexpr std::size_t kMethodSize = 2 * sizeof(void*);
    enum class Kind : unsigned char { Empty, Member, Free, Functor };
    using Thunk = R (*)(const Callback&, Args&&...);

    template <class F, class... A>
    static R Call(F&& f, A&&... args) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(std::forward<F>(f), std::forward<A>(args)...);
        } else {
            return std::invoke(std::forward<F>(f), std::forward<A>(args)...);
        }
    }

    template <class C, class M>
    void BindMember(C* target, M method) {
        static_assert(sizeof(M) <= kMethodSize, "member function pointer too large");
        static_assert(std::is_invocable_v<M, C*, Args...>, "method does not take these arguments");
        if (!target || !method) return;
        target_ = const_cast<void*>(static_cast<const void*>(target));
        std::memcpy(method_, &method, sizeof(M));
        methodType_ = &typeid(M);
        kind_ = Kind::Member;
        thunk_ = [](const Callback& self, Args&&... args) -> R {
            M m;
            std::memcpy(&m, self.method_, sizeof(M));
            return Call(m, static_cast<C*>(self.target_), std::forward<Args>(args)...);
        };
    }

    template <class T>
    void Track(const T* target) {
        if constexpr (requires { target->weak_from_this(); }) {
            if (!target || kind_ == Kind::Empty) return;
            auto weak = target->weak_from_this();
            if (!weak.expired()) {
                life_ = weak;
                tracked_ = true;
                if constexpr (requires {
                                  { target->IsDestroyed() } -> std::convertible_to<bool>;
                              }) {
                    trackedTarget_ = target;
                    destroyedTest_ = [](const void* p) { return bool(static_cast<const T*>(p)->IsDestroyed()); };
                }
                return;
            }
        }
        if constexpr (requires {
                          { target->CallbackLife() } -> std::convertible_to<std::weak_ptr<const void>>;
                      }) {
            if (!target || kind_ == Kind::Empty) return;
            TrackLife(target->CallbackLife());
        }
    }

    Thunk thunk_ = nullptr;
    void* target_ = nullptr;
    const std::type_info* methodType_ = nullptr;
    alignas(void*) unsigned char method_[kMethodSize] = {};
    std::shared_ptr<void> functor_;
    std::weak_ptr<const void> life_;
    // Read only while life_ still holds the target.
    const void* trackedTarget_ = nullptr;
    bool (*destroyedTest_)(const void*) = nullptr;
    Kind kind_ = Kind::Empty;
    bool tracked_ = false;
};

template <class Signature>
class Multicast;

template <class R, class... Args>
class Multicast<R(Args...)> {
public:
    using CallbackType = Callback<R(Args...)>;

    Multicast() = default;
    Multicast(const Multicast& o) { CopyFrom(o); }
    Multicast(Multicast&&) noexcept = default;
    Multicast& operator=(const Multicast& o) {
        if (this != &o) {
            Clear();
            CopyFrom(o);
        }
        return *this;
    }
    Multicast& operator=(Multicast&& o) noexcept {
        if (this != &o) {
            Clear();
            entries_ = std::move(o.entries_);
        }
        return *this;
    }
    ~Multicast() { Clear(); }

    void Add(CallbackType cb) {
        if (cb) entries_.push_back(std::make_shared<Entry>(Entry{std::move(cb), false}));
    }
    // Removes the last added callback equal to cb; false when there is none.
    bool Remove(const CallbackType& cb) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (entries_[i]->callback == cb) {
                entries_[i]->removed = true;
                entries_.erase(entries_.begin() + std::ptrdiff_t(i));
                return true;
            }
        }
        return false;
    }
    Multicast& operator+=(CallbackType cb) {
        Add(std::move(cb));
        return *this;
    }
    Multicast& operator-=(const CallbackType& cb) {
        Remove(cb);
        return *this;
    }

    bool Contains(const CallbackType& cb) const {
        for (const auto& e : entries_)
            if (e->callback == cb) return true;
        return false;
    }
    std::size_t Count() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    explicit operator bool() const noexcept { return !entries_.empty(); }
    void Clear() noexcept {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    // Drops callbacks whose target has died.
    void RemoveDead() {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (!entries_[i]->callback.IsAlive()) {
                entries_[i]->removed = true;
                entries_.erase(entries_.begin() + std::ptrdiff_t(i));
            }
        }
    }

    // Calls every callback of the list as it is now, in order. Callbacks added
    // during the call wait for the next one; callbacks removed during the call
    // are not called any more.
    R Invoke(Args... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        if constexpr (std::is_void_v<R>) {
            for (const auto& e : snapshot) {
                if (e->removed || !e->callback.IsAlive()) continue;
                e->callback(args...);
            }
        } else {
            R result{};
            for (const auto& e : snapshot) {
                if (e->removed || !e->callback.IsAlive()) continue;
                result = e->callback(args...);
            }
            return result;
        }
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        CallbackType callback;
        bool removed;
    };

    void CopyFrom(const Multicast& o) {
        entries_.reserve(o.entries_.size());
        for (const auto& e : o.entries_) entries_.push_back(std::make_shared<Entry>(Entry{e->callback, false}));
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine

template <class Signature>
struct std::hash<engine::Callback<Signature>> {
    std::size_t operator()(const engine::Callback<Signature>& cb) const noexcept { return cb.Hash(); }
};
