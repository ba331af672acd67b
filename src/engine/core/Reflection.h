// The reflection table: what may be created, called, read and written by
// name. Each area registers its classes in one function, RegisterTypes()
// (engine/core/RegisterTypes.h, tween/RegisterTypes.h, ...), which the
// program calls at start and the tests' fixtures call before they need a
// class by name; it registers once however often it is called:
//
//     engine::Class<Spinner>("Spinner")
//         .Base<engine::MonoBehaviour>()
//         .Method("OnHit", &Spinner::OnHit)      // any number of parameters
//         .Method("Spin", &Spinner::Spin)        // returning IEnumerator: a coroutine
//         .Field("speed", &Spinner::speed)
//         .Property("turns", &Spinner::turns, &Spinner::SetTurns);
//
// Base<B>() names the nearest registered base class; look-ups walk up the
// chain, so a subclass finds its bases' methods and fields, and objects made
// by name can be handed out as any registered base (Create<B>). A default
// constructible, non-abstract class gets a factory automatically.
//
// Arguments and field values travel as engine::Value and are never
// converted: a method taking an int needs an int32_t in the Value (a
// parameter of type Value takes anything). A mismatch throws BadValueCast.
// No registration lives in a static object of a library: the linker drops
// object files nobody references, and their registrars with them. (Test
// programs, whose files are all linked, may keep a ClassRegistrar.)
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {

class TypeInfo;

struct MethodInfo {
    std::string name;
    const TypeInfo* owner = nullptr;  // the registering class
    int parameterCount = 0;
    const std::type_info* parameterType = nullptr;      // the first one's; null without a parameter
    std::vector<const std::type_info*> parameterTypes;  // one per parameter, in order
    bool isCoroutine = false;                           // returns IEnumerator
    bool returnsValue = false;                          // not void (a coroutine counts)
    // `self` points at an object of the registering class; `arg` at
    // parameterCount values (null without a parameter).
    std::function<Value(void* self, const Value* arg)> call;
    std::function<IEnumerator(void* self, const Value* arg)> start;
};

// A field, or a property made of a getter and an optional setter.
struct FieldInfo {
    std::string name;
    const TypeInfo* owner = nullptr;
    const std::type_info* type = nullptr;
    bool isProperty = false;
    bool writable = true;
    std::function<Value(const void* self)> get;
    std::function<void(void* self, const Value& value)> set;
};

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    const std::type_info& type() const { return *type_; }
    // The nearest registered base class, or null.
    const TypeInfo* base() const;
    // Itself or a registered ancestor.
    bool IsSubclassOf(const TypeInfo* other) const;
    bool CanCreate() const { return factory_ != nullptr; }

    // Own entries first, then the bases'.
    const MethodInfo* FindMethod(std::string_view name) const;
    const FieldInfo* FindField(std::string_view name) const;
    // Every field and property, the bases' first.
    std::vector<const FieldInfo*> AllFields() const;
    const std::vector<MethodInfo>& methods() const { return methods_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }

    // `self` (an object of this class) seen as an object of `ancestor`
    // (`self` for the method and field thunks of that ancestor);
    // null when `ancestor` is not in the chain.
    void* Upcast(void* self, const TypeInfo* ancestor) const;
    // A new instance as a pointer to this class; null without a factory.
    std::shared_ptr<void> CreateRaw() const;
    // For classes derived from engine::Object.
    bool IsObject() const { return fromObject_ != nullptr; }
    void* FromObject(Object* obj) const { return fromObject_ ? fromObject_(obj) : nullptr; }
    Object* ToObject(void* self) const { return toObject_ ? toObject_(self) : nullptr; }

private:
    template <class T>
    friend class Class;
    friend class Reflection;

    std::string name_;
    const std::type_info* type_ = nullptr;
    const std::type_info* baseType_ = nullptr;
    void* (*toBase_)(void*) = nullptr;
    mutable const TypeInfo* baseCache_ = nullptr;
    std::shared_ptr<void> (*factory_)() = nullptr;
    void* (*fromObject_)(Object*) = nullptr;
    Object* (*toObject_)(void*) = nullptr;
    std::vector<MethodInfo> methods_;
    std::vector<FieldInfo> fields_;
};

// A handle type met as the type of a registered field or property: the
// object a boxed Handle<T> names, and a Handle<T> of an object that is a T.
// It lets a member of a base handle type take a handle of a subclass.
struct HandleType {
    const std::type_info* element = nullptr;  // T
    // The object the boxed handle names; null when it names none or a destroyed one.
    Object* (*object)(const Value& handle) = nullptr;
    // A boxed Handle<T> of obj (a null handle for null); a null Value when obj is not a T.
    Value (*make)(Object* obj) = nullptr;
};

// An object together with its registered class.
struct Instance {
    const TypeInfo* type = nullptr;
    void* self = nullptr;
    explicit operator bool() const { return type != nullptr && self != nullptr; }
};

// Thrown by the by-name calls when the class has no such member.
class MissingMemberException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Reflection {
public:
    static const TypeInfo* FindType(std::string_view name);
    static const TypeInfo* FindType(const std::type_info& type);
    // The most derived registered class of an engine object.
    static const TypeInfo* TypeOf(const Object* obj);

    static Instance Bind(Object* obj);
    template <class T>
    static Instance Bind(T* obj);

    // A new object of the named class, as a Root. Null when the name is
    // unknown, the class has no factory, or it is not a Root.
    template <class Root>
    static std::shared_ptr<Root> Create(std::string_view className);
    // The same through the registered chain of bases: a pointer to the Root
    // part of the new object.
    static std::shared_ptr<void> CreateAs(std::string_view className, const std::type_info& root);
    static std::shared_ptr<Object> CreateObject(std::string_view className);

    // Calls by name; the result is null for void methods. Coroutine methods
    // are started with MonoBehaviour::StartCoroutine instead. These throw
    // MissingMemberException when there is no such method or field, and
    // BadValueCast on a wrong argument type.
    static Value Call(const Instance& target, std::string_view method);
    static Value Call(const Instance& target, std::string_view method, const Value& arg);
    // One value per parameter of the method (fewer throws MissingMemberException).
    static Value Call(const Instance& target, std::string_view method, std::span<const Value> args);
    static Value Get(const Instance& target, std::string_view field);
    static void Set(const Instance& target, std::string_view field, const Value& value);

    // The handle type of that C++ type, when a registered member has it; else null.
    static const HandleType* FindHandleType(const std::type_info& handle);

    // Registration (Class<T> uses this).
    static TypeInfo* Register(const std::type_info& type, std::string name);
    static void RegisterHandleType(const std::type_info& handle, const HandleType& info);
};

// Holds a registration in a static: `const ClassRegistrar r = Class<T>(...)...;`
struct ClassRegistrar {
    ClassRegistrar(const TypeInfo* t) : type(t) {}
    ~ClassRegistrar() {}  // not trivial, so an unreferenced registrar draws no warning
    const TypeInfo* type;
};

namespace detail {

template <class T>
struct MemberOwner;
template <class C, class M>
struct MemberOwner<M C::*> {
    using type = C;
};

template <class P>
decltype(auto) ArgAs(const Value& v) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, Value>) {
        return (v);
    } else {
        return v.As<D>();
    }
}

template <class R>
Value BoxResult(R&& r) {
    using D = std::remove_cvref_t<R>;
    if constexpr (std::is_copy_constructible_v<D>) {
        return Value(D(std::forward<R>(r)));
    } else {
        return Value();
    }
}

[[noreturn]] void ThrowMissingArgument(const std::string& method);

template <class D>
struct HandleElement {
    using type = void;
};
template <class T>
struct HandleElement<Handle<T>> {
    using type = T;
};

// Records D in the handle-type table when it is a Handle of an engine object class.
template <class D>
void NoteHandleType() {
    using T = typename HandleElement<D>::type;
    if constexpr (!std::is_void_v<T> && std::is_base_of_v<Object, T>) {
        HandleType h;
        h.element = &typeid(T);
        h.object = [](const Value& v) -> Object* {
            const D* handle = v.TryAs<D>();
            return handle != nullptr ? static_cast<Object*>(handle->get()) : nullptr;
        };
        h.make = [](Object* obj) -> Value {
            if (obj == nullptr) return Value(D());
            T* t = dynamic_cast<T*>(obj);
            return t != nullptr ? Value(D(t)) : Value();
        };
        Reflection::RegisterHandleType(typeid(D), h);
    }
}

template <class First, class...>
struct FirstOfImpl {
    using type = First;
};
template <class... A>
using FirstOf = typename FirstOfImpl<A...>::type;

template <class C, class... A, class M, std::size_t... I>
decltype(auto) InvokeWith(C* obj, M method, const Value* arg, std::index_sequence<I...>) {
    return (obj->*method)(ArgAs<A>(arg[I])...);
}

template <class T, class C, class R, class... A, class M>
MethodInfo MakeMethod(std::string name, M method) {
    MethodInfo info;
    info.name = std::move(name);
    info.parameterCount = int(sizeof...(A));
    info.parameterTypes = {&typeid(std::remove_cvref_t<A>)...};
    if constexpr (sizeof...(A) >= 1) info.parameterType = &typeid(std::remove_cvref_t<FirstOf<A...>>);
    info.returnsValue = !std::is_void_v<R>;
    auto invoke = [method, n = info.name](void* self, const Value* arg) -> decltype(auto) {
        C* obj = static_cast<C*>(static_cast<T*>(self));
        if constexpr (sizeof...(A) == 0) {
            return (obj->*method)();
        } else {
            if (arg == nullptr) ThrowMissingArgument(n);
            return InvokeWith<C, A...>(obj, method, arg, std::index_sequence_for<A...>{});
        }
    };
    if constexpr (std::is_same_v<std::remove_cvref_t<R>, IEnumerator>) {
        info.isCoroutine = true;
        info.start = [invoke](void* self, const Value* arg) -> IEnumerator { return invoke(self, arg); };
    } else {
        info.call = [invoke](void* self, const Value* arg) -> Value {
            if constexpr (std::is_void_v<R>) {
                invoke(self, arg);
                return Value();
            } else {
                return BoxResult<R>(invoke(self, arg));
            }
        };
    }
    return info;
}

}  // namespace detail

// The registration builder. Every call adds to the class's entry at once.
template <class T>
class Class {
public:
    explicit Class(std::string name) : info_(Reflection::Register(typeid(T), std::move(name))) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info_->factory_ = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            info_->fromObject_ = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
            info_->toObject_ = [](void* p) -> Object* { return static_cast<Object*>(static_cast<T*>(p)); };
        }
    }

    template <class B>
    Class& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T");
        info_->baseType_ = &typeid(B);
        info_->toBase_ = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        info_->baseCache_ = nullptr;
        return *this;
    }

    // No creation by name for this class.
    Class& NoFactory() {
        info_->factory_ = nullptr;
        return *this;
    }

    template <class C, class R, class... A>
    requires std::is_base_of_v<C, T> Class& Method(std::string name, R (C::*method)(A...)) {
        info_->methods_.push_back(detail::MakeMethod<T, C, R, A...>(std::move(name), method));
        info_->methods_.back().owner = info_;
        return *this;
    }
    template <class C, class R, class... A>
    requires std::is_base_of_v<C, T> Class& Method(std::string name, R (C::*method)(A...) const) {
        info_->methods_.push_back(detail::MakeMethod<T, const C, R, A...>(std::move(name), method));
        info_->methods_.back().owner = info_;
        return *this;
    }

    template <class C, class F>
    requires std::is_base_of_v<C, T> Class& Field(std::string name, F C::*member) {
        FieldInfo f;
        f.owner = info_;
        f.name = std::move(name);
        f.type = &typeid(F);
        detail::NoteHandleType<F>();
        f.get = [member](const void* self) -> Value {
            return Value(static_cast<const C*>(static_cast<const T*>(self))->*member);
        };
        f.set = [member](void* self, const Value& v) { static_cast<C*>(static_cast<T*>(self))->*member = v.As<F>(); };
        info_->fields_.push_back(std::move(f));
        return *this;
    }

    // A property: getter `G get() const`, and setter `void set(S)` or none.
    template <class C, class G>
    requires std::is_base_of_v<C, T> Class& Property(std::string name, G (C::*getter)() const) {
        info_->fields_.push_back(MakeProperty<C, G>(std::move(name), getter));
        return *this;
    }
    template <class C, class G, class S>
    requires std::is_base_of_v<C, T> Class& Property(std::string name, G (C::*getter)() const, void (C::*setter)(S)) {
        FieldInfo f = MakeProperty<C, G>(std::move(name), getter);
        if (setter != nullptr) {
            f.set = [setter](void* self, const Value& v) {
                (static_cast<C*>(static_cast<T*>(self))->*setter)(detail::ArgAs<S>(v));
            };
            f.writable = true;
        }
        info_->fields_.push_back(std::move(f));
        return *this;
    }

    operator ClassRegistrar() const { return ClassRegistrar(info_); }
    const TypeInfo* info() const { return info_; }

private:
    template <class C, class G>
    FieldInfo MakeProperty(std::string name, G (C::*getter)() const) {
        using D = std::remove_cvref_t<G>;
        FieldInfo f;
        f.owner = info_;
        f.name = std::move(name);
        f.type = &typeid(D);
        detail::NoteHandleType<D>();
        f.isProperty = true;
        f.writable = false;
        f.get = [getter](const void* self) -> Value {
            return Value(D((static_cast<const C*>(static_cast<const T*>(self))->*getter)()));
        };
        return f;
    }

    TypeInfo* info_;
};

// --- templates -------------------------------------------------------------

template <class T>
Instance Reflection::Bind(T* obj) {
    if (obj == nullptr) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
        return Bind(static_cast<Object*>(obj));
    } else {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const TypeInfo* t = FindType(typeid(*obj))) return {t, dynamic_cast<void*>(obj)};
        }
        return {FindType(typeid(T)), obj};
    }
}

template <class Root>
std::shared_ptr<Root> Reflection::Create(std::string_view className) {
    if constexpr (std::is_base_of_v<Object, Root>) {
        std::shared_ptr<Object> obj = CreateObject(className);
        Root* r = dynamic_cast<Root*>(obj.get());
        if (r == nullptr) return nullptr;
        return std::shared_ptr<Root>(std::move(obj), r);
    } else {
        std::shared_ptr<void> p = CreateAs(className, typeid(Root));
        if (!p) return nullptr;
        Root* r = static_cast<Root*>(p.get());
        return std::shared_ptr<Root>(std::move(p), r);
    }
}

}  // namespace engine
