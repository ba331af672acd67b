// The root of every engine object (game objects, components, assets) and the
// handle game code keeps to one.
//
// Ownership: the engine owns its objects through std::shared_ptr. Game code
// keeps Handle<T>: a weak reference plus the instance id. A handle to a
// destroyed object compares equal to nullptr and stays safe to test forever.
// Destroy() is deferred: the object reads as alive until the end of the frame
// in which Destroy was called. Dereferencing a dead handle throws
// MissingReferenceException, which the frame's callback isolation logs.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Object;
class GameObject;
class Transform;
template <class T>
class Handle;

// Thrown when code dereferences a handle whose object is gone (or never was).
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
[[noreturn]] void ThrowMissingReference();

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    // A component's name is the name of its game object.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // True once the engine has really destroyed the object (not while a
    // deferred Destroy is still pending).
    bool IsDestroyed() const { return destroyed_; }

    // The class name used in logs and for calls by name: the registered
    // reflection name when there is one, else the C++ class name.
    std::string GetTypeName() const;
    std::string ToString() const;  // "name (TypeName)"

    // Deferred to the end of the current frame (or of the next one when no
    // frame is running); with t > 0 at the first frame end at least t seconds
    // of scaled time later. Destroying a game object destroys its children
    // and components; destroying a Transform alone is refused.
    static void Destroy(Object* obj, float t = 0.0f);
    template <class T>
    static void Destroy(const Handle<T>& obj, float t = 0.0f);
    // At once: OnDisable / OnDestroy run inside this call.
    static void DestroyImmediate(Object* obj);
    template <class T>
    static void DestroyImmediate(const Handle<T>& obj);
    // Keeps a root game object (or the game object of a component) across
    // scene loads.
    static void DontDestroyOnLoad(Object* obj);
    template <class T>
    static void DontDestroyOnLoad(const Handle<T>& obj);

    // Deep copy of a game object, or of the game object a component sits on
    // (returning the matching component of the copy). Copied: names (the
    // root's gets "(Clone)"), tags, layers, active switches, local transform
    // values, the children in order, and every component through
    // Component::Clone (handles into the copied tree can follow the copy, see
    // CloneContext.h). The copy's root takes the original's world position
    // and rotation, at the root or under `parent`. Awake and OnEnable run
    // once the whole copy exists; Start before its first Update.
    template <class T>
    static Handle<T> Instantiate(const Handle<T>& original);
    template <class T>
    static Handle<T> Instantiate(const Handle<T>& original, Transform* parent, bool worldPositionStays = true);

protected:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: new instance id, same name, nothing of the
    // engine's bookkeeping.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

private:
    friend struct EngineAccess;
    static Object* InstantiateObject(Object* original, Transform* parent, bool hasParent, bool worldPositionStays);

    int instanceId_;
    bool destroyed_ = false;
    bool destroying_ = false;
    std::string name_;
};

// A weak reference to an engine object plus its instance id.
// T may be incomplete where a handle is only declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* obj) { Reset(obj); }
    Handle(const std::shared_ptr<T>& obj) { Reset(obj.get()); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : ref_(other.weak()), ptr_(other.raw()), id_(other.GetInstanceID()) {}

    // The object, or nullptr when it is destroyed or was never set.
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const {
        if (!alive()) ThrowMissingReference();
        return ptr_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return alive(); }
    bool alive() const {
        return ptr_ != nullptr && !ref_.expired() && !static_cast<const Object*>(ptr_)->IsDestroyed();
    }

    // The id stays readable after the object is gone (0 for an empty handle):
    // use it as a map key.
    int GetInstanceID() const { return id_; }

    // Checked downcast: empty when the object is not a U.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

    // Internals for conversions between handle types.
    const std::weak_ptr<Object>& weak() const { return ref_; }
    T* raw() const { return ptr_; }

private:
    void Reset(T* obj) {
        static_assert(std::is_base_of_v<Object, T>, "Handle<T> needs an engine::Object");
        if (obj == nullptr) return;
        ref_ = static_cast<Object*>(obj)->weak_from_this();
        ptr_ = obj;
        id_ = static_cast<Object*>(obj)->GetInstanceID();
    }

    std::weak_ptr<Object> ref_;
    T* ptr_ = nullptr;
    int id_ = 0;
};

// Equality as the original engine has it: two dead handles are equal, a dead
// handle equals nullptr, live handles are equal when they name one object.
template <class A, class B>
bool operator==(const Handle<A>& a, const Handle<B>& b) {
    bool la = a.alive(), lb = b.alive();
    if (!la || !lb) return la == lb;
    return a.GetInstanceID() == b.GetInstanceID();
}
template <class A>
bool operator==(const Handle<A>& a, std::nullptr_t) {
    return !a.alive();
}
template <class A>
bool operator==(const Handle<A>& a, const Object* b) {
    if (b == nullptr || b->IsDestroyed()) return !a.alive();
    return a.alive() && a.GetInstanceID() == b->GetInstanceID();
}

template <class T>
void Object::Destroy(const Handle<T>& obj, float t) {
    Destroy(static_cast<Object*>(obj.get()), t);
}
template <class T>
void Object::DestroyImmediate(const Handle<T>& obj) {
    DestroyImmediate(static_cast<Object*>(obj.get()));
}
template <class T>
void Object::DontDestroyOnLoad(const Handle<T>& obj) {
    DontDestroyOnLoad(static_cast<Object*>(obj.get()));
}
template <class T>
Handle<T> Object::Instantiate(const Handle<T>& original) {
    return Handle<T>(static_cast<T*>(InstantiateObject(original.get(), nullptr, false, true)));
}
template <class T>
Handle<T> Object::Instantiate(const Handle<T>& original, Transform* parent, bool worldPositionStays) {
    return Handle<T>(static_cast<T*>(InstantiateObject(original.get(), parent, true, worldPositionStays)));
}

}  // namespace engine
