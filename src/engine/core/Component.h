// Components: what sits on a game object. Component is the plain base,
// Behaviour adds the enabled switch, MonoBehaviour is the base of the game's
// own components and receives the engine's messages.
//
// Life of a MonoBehaviour (see Engine.h for the frame):
//   AddComponent  -> Awake, then OnEnable (at once when the game object is
//                    active in the hierarchy, else at its first activation)
//   first frame   -> Start, once, just before the first Update (never inside
//                    AddComponent, so the creator can set fields first)
//   every frame   -> FixedUpdate (per fixed step), Update, LateUpdate while
//                    enabled and active
//   SetActive / enabled changes -> OnEnable / OnDisable
//   destruction   -> OnDisable (if it was enabled and active), OnDestroy
// Every call is isolated: an exception is logged with "Class.Callback" as its
// context and ends only that call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Value;
class IEnumerator;
class Coroutine;
class CloneContext;
class MonoBehaviour;

enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

namespace detail {
// Type tests for the component look-ups (kept out of line of the templates).
template <class T>
bool IsA(const Object* o) {
    return dynamic_cast<const T*>(o) != nullptr;
}
using ComponentTest = bool (*)(const Object*);
struct BehaviourState;

// The per-frame steps a behaviour class declares (overrides somewhere in its
// chain); the frame skips the others, whose bodies are empty.
enum StepBits : uint8_t { kFixedStep = 1, kUpdateStep = 2, kLateStep = 4, kAllSteps = 7 };
template <class T>
constexpr uint8_t DeclaredSteps();
}  // namespace detail

class Component : public Object {
public:
    ~Component() override;

    // The game object it sits on (it shares the game object's lifetime).
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // A component's name and tag are its game object's.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Handle<T> GetComponentInParent() const;
    template <class T>
    std::vector<Handle<T>> GetComponents() const;
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const;

    // Calls by name on the components of this game object; see GameObject.h.
    void SendMessage(std::string_view method, SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessage(std::string_view method, const Value& arg,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view method,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view method, const Value& arg,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view method,
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view method, const Value& arg,
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // The copy Instantiate puts on the cloned game object. The default
    // creates a registered class through its factory and copies its
    // registered fields and properties (and the enabled flag); without a
    // factory it returns nullptr, and Instantiate leaves the component out
    // with a warning. A class with more state implements it with its copy
    // constructor:
    //
    //     std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override {
    //         auto copy = ctx.Copy(*this);   // copy constructor
    //         ctx.Remap(copy->target);       // handles into the copied tree follow the copy
    //         return copy;
    //     }
    //
    // The engine's own state (awake/started, invokes, coroutines) is never
    // copied: the copy starts its life fresh, with Awake and OnEnable when
    // the copied tree is complete.
    virtual std::shared_ptr<Component> Clone(CloneContext& ctx) const;

protected:
    Component();
    // Copies nothing of the engine's bookkeeping; the copy is not attached.
    Component(const Component& other);

private:
    friend struct EngineAccess;
    GameObject* gameObject_ = nullptr;
};

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // On an active game object this runs OnEnable / OnDisable of a
    // MonoBehaviour at once.
    void SetEnabled(bool value);
    // Enabled, on a game object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

private:
    bool enabled_ = true;
};

// The base of the game's components. Override the messages you need.
//
// Calls by name (SendMessage, Invoke, StartCoroutine by name) reach the
// methods registered in the reflection table (Reflection.h); register the
// class in its area's RegisterTypes():
//
//     engine::Class<Spinner>("Spinner")
//         .Base<engine::MonoBehaviour>()
//         .Method("OnHit", &Spinner::OnHit)   // void OnHit() or void OnHit(T)
//         .Method("Spin", &Spinner::Spin)     // IEnumerator Spin(): a coroutine
//         .Field("speed", &Spinner::speed);
//
// Instantiate copies a component through Component::Clone.
class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    // Delayed calls of a registered zero-argument method, on scaled time.
    // They keep running while the behaviour is disabled or its game object
    // inactive, and end when it is destroyed.
    void Invoke(std::string_view method, float time);
    // First call after `time` seconds, then every `repeatRate` seconds (at
    // most one call a frame).
    void InvokeRepeating(std::string_view method, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Coroutines run until their first wait inside StartCoroutine. They stop
    // when the behaviour is destroyed or its game object is deactivated (not
    // when the behaviour is only disabled). Starting one on an inactive game
    // object is refused with an error and returns an empty Coroutine.
    Coroutine StartCoroutine(IEnumerator routine);
    // A registered coroutine method (see Reflection.h), optionally with its
    // one argument. Only these can be stopped by name.
    Coroutine StartCoroutine(std::string_view method);
    Coroutine StartCoroutine(std::string_view method, const Value& arg);
    void StopCoroutine(std::string_view method);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    MonoBehaviour();
    MonoBehaviour(const MonoBehaviour& other);

    // For an instance that will never need some of the per-frame steps its
    // class declares (detail::kFixedStep, kUpdateStep, kLateStep): the frame
    // stops calling them on it for the rest of its life. The frame leaves
    // it out from the end of the current frame on; until then the steps
    // may still be called. A copy made by Instantiate has every step of its
    // class again.
    void LeaveSteps(uint8_t steps);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend struct EngineAccess;
    template <class T>
    friend constexpr uint8_t detail::DeclaredSteps();
    // Kept here rather than in the state: every frame reads them for every
    // behaviour, next to the destroyed flag.
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable delivered and no OnDisable since
    uint8_t leftSteps_ = 0;         // the steps given to LeaveSteps
    std::unique_ptr<detail::BehaviourState> state_;
};

// A pointer to T's step has MonoBehaviour as its class exactly when no class
// in T's chain declares that step. A step that cannot be named from here
// (declared private or protected by a class of the chain, overloaded, or
// ambiguous) counts as declared.
template <class T>
constexpr uint8_t detail::DeclaredSteps() {
    using Empty = void (MonoBehaviour::*)();
    uint8_t steps = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Empty>; }) steps |= kFixedStep;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Empty>; }) steps |= kUpdateStep;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Empty>; }) steps |= kLateStep;
    return steps;
}

// --- look-up templates -----------------------------------------------------

namespace detail {
Component* FindComponent(const GameObject* go, ComponentTest test);
Component* FindComponentInChildren(const GameObject* go, ComponentTest test, bool includeInactive);
Component* FindComponentInParent(const GameObject* go, ComponentTest test);
std::vector<Component*> FindComponents(const GameObject* go, ComponentTest test);
std::vector<Component*> FindComponentsInChildren(const GameObject* go, ComponentTest test, bool includeInactive);

template <class T>
std::vector<Handle<T>> ToHandles(const std::vector<Component*>& found) {
    std::vector<Handle<T>> out;
    out.reserve(found.size());
    for (Component* c : found) out.emplace_back(static_cast<T*>(c));
    return out;
}
}  // namespace detail

template <class T>
Handle<T> Component::GetComponent() const {
    return Handle<T>(static_cast<T*>(detail::FindComponent(gameObject_, &detail::IsA<T>)));
}
template <class T>
Handle<T> Component::GetComponentInChildren(bool includeInactive) const {
    return Handle<T>(static_cast<T*>(detail::FindComponentInChildren(gameObject_, &detail::IsA<T>, includeInactive)));
}
template <class T>
Handle<T> Component::GetComponentInParent() const {
    return Handle<T>(static_cast<T*>(detail::FindComponentInParent(gameObject_, &detail::IsA<T>)));
}
template <class T>
std::vector<Handle<T>> Component::GetComponents() const {
    return detail::ToHandles<T>(detail::FindComponents(gameObject_, &detail::IsA<T>));
}
template <class T>
std::vector<Handle<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return detail::ToHandles<T>(detail::FindComponentsInChildren(gameObject_, &detail::IsA<T>, includeInactive));
}

}  // namespace engine
