/*
 * Implements the three component bases: access to the game object's name, tag and messages,
 * default cloning, the enabled switch, delayed calls and coroutines started by name. Delayed calls
 * of all behaviours share one list in the engine state: Invoke appends to it, CancelInvoke only
 * marks entries, and RunInvokes makes the due calls and then removes what is marked. Calls by name
 * look the method up in the reflection table, and coroutines are passed on to the routine
 * functions in detail.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/CloneContext.h"
#include "engine/core/Coroutine.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"

namespace engine {

// --- Component -------------------------------------------------------------------

Component::Component() = default;
// gameObject_ keeps its null default, so a copy belongs to no game object until it is attached.
Component::Component(const Component& other) : Object(other) {}
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// Until it is attached, a component answers with the name stored in its own Object base.
const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }
void Component::SetName(std::string name) {
    if (gameObject_ != nullptr)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

const std::string& Component::tag() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}
bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

void Component::SendMessage(std::string_view method, SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessage(method, options);
}
void Component::SendMessage(std::string_view method, const Value& arg, SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessage(method, arg, options);
}
void Component::BroadcastMessage(std::string_view method, SendMessageOptions options) const {
    if (gameObject_) gameObject_->BroadcastMessage(method, options);
}
void Component::BroadcastMessage(std::string_view method, const Value& arg, SendMessageOptions options) const {
    if (gameObject_) gameObject_->BroadcastMessage(method, arg, options);
}
void Component::SendMessageUpwards(std::string_view method, SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessageUpwards(method, options);
}
void Component::SendMessageUpwards(std::string_view method, const Value& arg, SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessageUpwards(method, arg, options);
}

// Builds the copy through the reflection table: the factory makes a fresh object, then registered
// values are read from this one and written to it. A null result means that the class can't be
// copied this way. The context is unused here, so handles are copied as they are; a class that
// needs them remapped overrides this.
std::shared_ptr<Component> Component::Clone(CloneContext&) const {
    // Only the exact registered class: a factory of a base would slice.
    const TypeInfo* t = Reflection::TypeOf(this);
    if (t == nullptr || t->type() != typeid(*this) || !t->CanCreate()) return nullptr;
    std::shared_ptr<Component> copy = std::dynamic_pointer_cast<Component>(Reflection::CreateObject(t->name()));
    if (!copy) return nullptr;
    Instance from = Reflection::Bind(const_cast<Component*>(this));
    Instance to = Reflection::Bind(copy.get());
    for (const FieldInfo* f : t->AllFields()) {
        if (f->isProperty || !f->set || !f->get) continue;
        // Each accessor expects a pointer to the class that declared the field, which may be a
        // base at another address, so both objects are upcast to f->owner first.
        f->set(t->Upcast(to.self, f->owner), f->get(t->Upcast(from.self, f->owner)));
    }
    auto* src = dynamic_cast<const Behaviour*>(this);
    auto* dst = dynamic_cast<Behaviour*>(copy.get());
    // Only the off state is carried over; for an enabled original the flag stays as the factory
    // made it.
    if (src != nullptr && dst != nullptr && !src->enabled()) dst->SetEnabled(false);
    return copy;
}

// --- Behaviour -------------------------------------------------------------------

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

// Stores the flag first and then tells the engine, so code run by the activation already sees the
// new value. Setting the same value again does nothing, which prevents repeated notifications. On
// a plain Behaviour, or one that is destroyed or unattached, only the flag changes.
void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    auto* mb = dynamic_cast<MonoBehaviour*>(this);
    if (mb == nullptr || IsDestroyed() || gameObject() == nullptr) return;
    if (value) {
        // Before Awake has run, the flag is just remembered; activating here would let OnEnable
        // come ahead of Awake.
        if (gameObject()->activeInHierarchy() && EngineAccess::Of(mb).awoken && !EngineAccess::destroying(this)) {
            detail::ActivateBehaviour(mb);
        }
    } else {
        detail::DeactivateBehaviour(mb);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

// --- MonoBehaviour -------------------------------------------------------------

MonoBehaviour::MonoBehaviour() : state_(std::make_unique<detail::BehaviourState>()) {}
// Only the enabled flag comes from the original. The new state block and the default values of
// started_, enabledNotified_ and leftSteps_ make the copy begin its life from the start.
MonoBehaviour::MonoBehaviour(const MonoBehaviour& other)
    : Behaviour(other), state_(std::make_unique<detail::BehaviourState>()) {}
// Defined here because the header only forward-declares BehaviourState, and unique_ptr needs the
// complete type to delete it.
MonoBehaviour::~MonoBehaviour() = default;

// Steps can only be added, never taken back. With leftSteps_ = 1, a call with 3 stores 3, and a
// second call with 3 returns early. Bits outside kAllSteps are masked off.
void MonoBehaviour::LeaveSteps(uint8_t steps) {
    steps &= detail::kAllSteps;
    if ((leftSteps_ | steps) == leftSteps_) return;
    leftSteps_ |= steps;
    detail::State().stepsLeftSinceCompact |= steps;
}

// Defines one EngineAccess function per message. The messages are protected, so the engine reaches
// them through this friend; the call is virtual and runs inside Isolated, with the message's name
// as its log context.
#define ENGINE_MESSAGE(NAME)                               \
    void EngineAccess::NAME(MonoBehaviour* mb) {           \
        detail::Isolated(mb, #NAME, [mb] { mb->NAME(); }); \
    }
ENGINE_MESSAGE(Awake)
ENGINE_MESSAGE(OnEnable)
ENGINE_MESSAGE(OnDisable)
ENGINE_MESSAGE(Start)
ENGINE_MESSAGE(OnDestroy)
#undef ENGINE_MESSAGE

namespace detail {

// Gives "Spinner.Awake" for an object whose type name is Spinner, and "engine.Awake" when there is
// no object.
std::string CallContext(const Object* obj, std::string_view what) {
    std::string ctx = obj ? obj->GetTypeName() : std::string("engine");
    ctx += '.';
    ctx += what;
    return ctx;
}

}  // namespace detail

// --- Invoke ----------------------------------------------------------------------

namespace {

// Appends one entry to the shared list. Nothing is called from here, not even with a time of 0:
// the entry waits for a RunInvokes pass. The method name isn't checked until then either.
void AddInvoke(MonoBehaviour* mb, std::string_view method, float time, float rate, bool repeating) {
    if (mb->IsDestroyed()) return;
    auto& s = detail::State();
    detail::InvokeEntry e;
    // The weak pointer tells later whether the owner still exists without keeping it alive; the
    // raw pointer serves for comparing owners.
    e.life = mb->weak_from_this();
    e.owner = mb;
    e.method = std::string(method);
    // A negative delay counts as 0.
    e.due = s.time + double(std::max(time, 0.0f));
    e.rate = double(rate);
    e.repeating = repeating;
    // Rising numbers keep calls with equal due times in the order they were requested.
    e.seq = ++s.invokeSeq;
    s.invokes.push_back(std::move(e));
}

}  // namespace

void MonoBehaviour::Invoke(std::string_view method, float time) { AddInvoke(this, method, time, 0, false); }

void MonoBehaviour::InvokeRepeating(std::string_view method, float time, float repeatRate) {
    AddInvoke(this, method, time, repeatRate, true);
}

// Marks entries instead of erasing them, because an invoked method may call this while RunInvokes
// is walking the list by index.
void MonoBehaviour::CancelInvoke() {
    for (auto& e : detail::State().invokes) {
        if (e.owner == this) e.cancelled = true;
    }
}

void MonoBehaviour::CancelInvoke(std::string_view method) {
    for (auto& e : detail::State().invokes) {
        if (e.owner == this && e.method == method) e.cancelled = true;
    }
}

// A one-shot entry is marked cancelled just before its call, so inside the invoked method it no
// longer counts.
bool MonoBehaviour::IsInvoking() const {
    for (auto& e : detail::State().invokes) {
        if (e.owner == this && !e.cancelled) return true;
    }
    return false;
}

bool MonoBehaviour::IsInvoking(std::string_view method) const {
    for (auto& e : detail::State().invokes) {
        if (e.owner == this && !e.cancelled && e.method == method) return true;
    }
    return false;
}

namespace detail {

void CancelInvokes(MonoBehaviour* owner) {
    for (auto& e : State().invokes) {
        if (e.owner == owner) e.cancelled = true;
    }
}

// Picks the due entries, sorts them, calls each one and finally drops the cancelled ones. Called
// methods may add or cancel invokes, so the loop holds indices instead of references: push_back
// can move the entries but leaves their indices valid. Erasing must wait until the loop is over.
void RunInvokes() {
    auto& s = State();
    // Those due now, earliest first; invokes added meanwhile wait for the
    // next frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < s.invokes.size(); ++i) {
        const InvokeEntry& e = s.invokes[i];
        // lastFrame limits a repeating entry to one call a frame, even if this runs again in the
        // same frame.
        if (!e.cancelled && e.due <= s.time && e.lastFrame != s.frameCount) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        const auto &x = s.invokes[a], &y = s.invokes[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (size_t i : due) {
        // A method called earlier in this pass may have cancelled it.
        if (s.invokes[i].cancelled) continue;
        // The lock comes before any use of owner, which may dangle otherwise, and it keeps the
        // behaviour alive through its own call.
        std::shared_ptr<Object> life = s.invokes[i].life.lock();
        MonoBehaviour* owner = s.invokes[i].owner;
        if (!life || owner->IsDestroyed()) {
            s.invokes[i].cancelled = true;
            continue;
        }
        // Copied because the call may reallocate the list the string lives in.
        std::string method = s.invokes[i].method;
        if (s.invokes[i].repeating) {
            s.invokes[i].lastFrame = s.frameCount;
            double rate = s.invokes[i].rate;
            // Counting from the old due time keeps the rhythm: due 1.0, rate 0.5 and time 1.7 give
            // 1.5, so a late entry catches up one call a frame. A rate of 0 or less makes it due
            // again in the next frame.
            s.invokes[i].due = rate > 0 ? s.invokes[i].due + rate : s.time;
        } else {
            // Marked before the call, so a method that invokes itself again adds a new entry that
            // this doesn't touch.
            s.invokes[i].cancelled = true;
        }
        const TypeInfo* t = Reflection::TypeOf(owner);
        const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
        if (m == nullptr || m->parameterCount != 0) {
            Debug::LogError("Trying to Invoke method: " + owner->GetTypeName() + "." + method + " couldn't be called.");
            // Ends a repeating entry as well, so the error isn't logged again every period.
            s.invokes[i].cancelled = true;
            continue;
        }
        CallByName(owner, *m, nullptr);
    }
    std::erase_if(s.invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace detail

// --- coroutines -------------------------------------------------------------------

Coroutine MonoBehaviour::StartCoroutine(IEnumerator routine) {
    return detail::StartRoutine(this, std::move(routine), std::string());
}

// Looks up a registered coroutine without parameters and starts it under its name, which
// StopCoroutine(method) later matches. A failed look-up is logged and gives an empty Coroutine.
Coroutine MonoBehaviour::StartCoroutine(std::string_view method) {
    const TypeInfo* t = Reflection::TypeOf(this);
    const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
    if (m == nullptr || !m->isCoroutine) {
        Debug::LogError("Coroutine '" + std::string(method) + "' couldn't be started: " + GetTypeName() +
                        " has no registered coroutine of that name.");
        return Coroutine();
    }
    if (m->parameterCount != 0) {
        Debug::LogError("Coroutine '" + std::string(method) + "' needs an argument.");
        return Coroutine();
    }
    // The method may be declared in a base class, so the pointer is adjusted to that class.
    void* self = t->Upcast(Reflection::Bind(this).self, m->owner);
    Coroutine result;
    // If creating the routine throws, the exception is logged and result stays empty. Exceptions
    // from the coroutine's body are caught separately, where it is resumed.
    detail::Isolated(this, method,
                     [&] { result = detail::StartRoutine(this, m->start(self, nullptr), std::string(method)); });
    return result;
}

Coroutine MonoBehaviour::StartCoroutine(std::string_view method, const Value& arg) {
    const TypeInfo* t = Reflection::TypeOf(this);
    const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
    if (m == nullptr || !m->isCoroutine) {
        Debug::LogError("Coroutine '" + std::string(method) + "' couldn't be started: " + GetTypeName() +
                        " has no registered coroutine of that name.");
        return Coroutine();
    }
    // A method without parameters is accepted too; the argument is then dropped and start gets a
    // null pointer.
    if (m->parameterCount > 1) {
        Debug::LogError("Coroutine '" + std::string(method) + "' needs " + std::to_string(m->parameterCount) +
                        " arguments.");
        return Coroutine();
    }
    void* self = t->Upcast(Reflection::Bind(this).self, m->owner);
    Coroutine result;
    detail::Isolated(this, method, [&] {
        result = detail::StartRoutine(this, m->start(self, m->parameterCount ? &arg : nullptr), std::string(method));
    });
    return result;
}

void MonoBehaviour::StopCoroutine(std::string_view method) { detail::StopRoutinesNamed(this, method); }

void MonoBehaviour::StopCoroutine(const Coroutine& routine) {
    const auto& st = EngineAccess::StateOf(routine);
    // A coroutine that runs on another behaviour is left alone.
    if (st && st->owner == this) detail::StopRoutine(st);
}

void MonoBehaviour::StopAllCoroutines() { detail::StopAllRoutines(this); }

}  // namespace engine
