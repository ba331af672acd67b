// A boxed value that remembers its exact type: the argument tables of the
// tween engine and the bodies of notifications are made of these.
//
// Built-in kinds: null, bool, int32, int64, float, double and string. Any
// other copyable type (a handle, a Vector3, a shared_ptr...) is kept as
// itself. Types are never converted: a boxed int is not a float, a handle of
// a base class is not a handle of its subclass, and As<T>() on the wrong type
// throws. Scalars and small objects (up to 32 bytes) live inside the Value;
// only larger ones go to the heap.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class BadValueCast : public std::bad_cast {
public:
    explicit BadValueCast(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

namespace detail {
template <class D>
inline constexpr bool kValueBuiltin =
    std::is_same_v<D, std::nullptr_t> || std::is_same_v<D, bool> || std::is_same_v<D, int32_t> ||
    std::is_same_v<D, int64_t> || std::is_same_v<D, float> || std::is_same_v<D, double> ||
    std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view> || std::is_same_v<D, const char*> ||
    std::is_same_v<D, char*>;
}  // namespace detail

// Readable name of a C++ type, namespaces left out ("Vector3", "Handle<Transform>").
std::string ShortTypeName(const std::type_info& type);

class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Int, Long, Float, Double, String, Other };

    static constexpr std::size_t kInlineSize = 32;

    Value() noexcept {}
    Value(std::nullptr_t) noexcept {}
    Value(bool v) noexcept : kind_(Kind::Bool) { b_ = v; }
    Value(int32_t v) noexcept : kind_(Kind::Int) { i_ = v; }
    Value(int64_t v) noexcept : kind_(Kind::Long) { l_ = v; }
    Value(float v) noexcept : kind_(Kind::Float) { f_ = v; }
    Value(double v) noexcept : kind_(Kind::Double) { d_ = v; }
    Value(std::string v) { Emplace<std::string>(Kind::String, std::move(v)); }
    Value(std::string_view v) { Emplace<std::string>(Kind::String, v); }
    Value(const char* v) { Emplace<std::string>(Kind::String, v ? v : ""); }

    // Any other copyable type, kept as exactly that type.
    template <class T, class D = std::decay_t<T>>
    requires(!detail::kValueBuiltin<D> && !std::is_same_v<D, Value>) Value(T&& v) {
        static_assert(std::is_copy_constructible_v<D>, "a boxed value must be copyable");
        Emplace<D>(Kind::Other, std::forward<T>(v));
    }

    Value(const Value& o) { CopyFrom(o); }
    Value(Value&& o) noexcept { MoveFrom(o); }
    Value& operator=(const Value& o) {
        if (this != &o) {
            Value tmp(o);
            Reset();
            MoveFrom(tmp);
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    ~Value() { Reset(); }

    Kind kind() const noexcept { return kind_; }
    bool IsNull() const noexcept { return kind_ == Kind::Null; }
    explicit operator bool() const noexcept { return kind_ != Kind::Null; }
    const std::type_info& Type() const noexcept;
    // "Null", "Boolean", "Int32", "Int64", "Single", "Double", "String", or the
    // short C++ name of any other type.
    std::string TypeName() const;

    template <class T>
    bool Is() const noexcept {
        using D = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<D, std::nullptr_t>)
            return kind_ == Kind::Null;
        else if constexpr (std::is_same_v<D, bool>)
            return kind_ == Kind::Bool;
        else if constexpr (std::is_same_v<D, int32_t>)
            return kind_ == Kind::Int;
        else if constexpr (std::is_same_v<D, int64_t>)
            return kind_ == Kind::Long;
        else if constexpr (std::is_same_v<D, float>)
            return kind_ == Kind::Float;
        else if constexpr (std::is_same_v<D, double>)
            return kind_ == Kind::Double;
        else if constexpr (std::is_same_v<D, std::string>)
            return kind_ == Kind::String;
        else
            return kind_ == Kind::Other && *ops_->type == typeid(D);
    }

    // Pointer to the held value when it is exactly a T, else null.
    template <class T>
    const std::remove_cvref_t<T>* TryAs() const noexcept {
        using D = std::remove_cvref_t<T>;
        static_assert(!std::is_same_v<D, std::nullptr_t>, "use IsNull()");
        if (!Is<D>()) return nullptr;
        if constexpr (std::is_same_v<D, bool>)
            return &b_;
        else if constexpr (std::is_same_v<D, int32_t>)
            return &i_;
        else if constexpr (std::is_same_v<D, int64_t>)
            return &l_;
        else if constexpr (std::is_same_v<D, float>)
            return &f_;
        else if constexpr (std::is_same_v<D, double>)
            return &d_;
        else
            return static_cast<const D*>(ops_->get(buf_));
    }
    template <class T>
    std::remove_cvref_t<T>* TryAs() noexcept {
        return const_cast<std::remove_cvref_t<T>*>(std::as_const(*this).template TryAs<T>());
    }

    // The held value; throws BadValueCast unless it is exactly a T.
    template <class T>
    const std::remove_cvref_t<T>& As() const {
        if (auto* p = TryAs<T>()) return *p;
        ThrowBadCast(typeid(std::remove_cvref_t<T>));
    }
    template <class T>
    std::remove_cvref_t<T>& As() {
        if (auto* p = TryAs<T>()) return *p;
        ThrowBadCast(typeid(std::remove_cvref_t<T>));
    }

    // Same kind and equal contents. Floats compare as the original's boxed
    // floats do (NaN equals NaN). Other types compare with their operator==
    // when they have one and are otherwise never equal.
    friend bool operator==(const Value& a, const Value& b);
    friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

private:
    struct Ops {
        const std::type_info* type;
        void (*copy)(void* dst, const void* src);
        void (*move)(void* dst, void* src) noexcept;  // leaves src destroyed
        void (*destroy)(void* storage) noexcept;
        const void* (*get)(const void* storage) noexcept;
        bool (*equal)(const void* a, const void* b);  // null: not comparable
    };

    template <class D>
    static constexpr bool kFitsInline =
        sizeof(D) <= kInlineSize && alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static bool EqualImpl(const void* a, const void* b) {
        return bool(*static_cast<const D*>(a) == *static_cast<const D*>(b));
    }

    template <class D>
    static const Ops* OpsFor() noexcept {
        static constexpr Ops ops = [] {
            Ops o{};
            o.type = &typeid(D);
            if constexpr (kFitsInline<D>) {
                o.copy = [](void* dst, const void* src) { ::new (dst) D(*static_cast<const D*>(src)); };
                o.move = [](void* dst, void* src) noexcept {
                    ::new (dst) D(std::move(*static_cast<D*>(src)));
                    static_cast<D*>(src)->~D();
                };
                o.destroy = [](void* s) noexcept { static_cast<D*>(s)->~D(); };
                o.get = [](const void* s) noexcept -> const void* { return s; };
            } else {
                o.copy = [](void* dst, const void* src) {
                    *static_cast<D**>(dst) = new D(**static_cast<D* const*>(src));
                };
                o.move = [](void* dst, void* src) noexcept {
                    *static_cast<D**>(dst) = *static_cast<D**>(src);
                    *static_cast<D**>(src) = nullptr;
                };
                o.destroy = [](void* s) noexcept { delete *static_cast<D**>(s); };
                o.get = [](const void* s) noexcept -> const void* { return *static_cast<D* const*>(s); };
            }
            if constexpr (requires(const D& a, const D& b) {
                              { a == b } -> std::convertible_to<bool>;
                          }) {
                o.equal = &EqualImpl<D>;
            }
            return o;
        }();
        return &ops;
    }

    template <class D, class... A>
    void Emplace(Kind kind, A&&... args) {
        if constexpr (kFitsInline<D>) {
            ::new (static_cast<void*>(buf_)) D(std::forward<A>(args)...);
        } else {
            *reinterpret_cast<D**>(buf_) = new D(std::forward<A>(args)...);
        }
        ops_ = OpsFor<D>();
        kind_ = kind;
    }

    void CopyFrom(const Value& o) {
        if (o.ops_) {
            o.ops_->copy(buf_, o.buf_);
            ops_ = o.ops_;
        } else {
            CopyScalar(o);
        }
        kind_ = o.kind_;
    }
    void MoveFrom(Value& o) noexcept {
        if (o.ops_) {
            o.ops_->move(buf_, o.buf_);
            ops_ = o.ops_;
            o.ops_ = nullptr;
        } else {
            CopyScalar(o);
        }
        kind_ = o.kind_;
        o.kind_ = Kind::Null;
    }
    void CopyScalar(const Value& o) noexcept {
        switch (o.kind_) {
            case Kind::Bool:
                b_ = o.b_;
                break;
            case Kind::Int:
                i_ = o.i_;
                break;
            case Kind::Long:
                l_ = o.l_;
                break;
            case Kind::Float:
                f_ = o.f_;
                break;
            case Kind::Double:
                d_ = o.d_;
                break;
            default:
                break;
        }
    }
    void Reset() noexcept {
        if (ops_) ops_->destroy(buf_);
        ops_ = nullptr;
        kind_ = Kind::Null;
    }
    [[noreturn]] void ThrowBadCast(const std::type_info& wanted) const;

    union {
        bool b_;
        int32_t i_;
        int64_t l_;
        float f_;
        double d_;
        alignas(std::max_align_t) unsigned char buf_[kInlineSize];
    };
    const Ops* ops_ = nullptr;  // set for strings and other types
    Kind kind_ = Kind::Null;
};

}  // namespace engine
