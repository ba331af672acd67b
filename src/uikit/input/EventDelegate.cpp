/*
 * Binds event entries to a method named on a live object, or to a plain function, and runs them
 * singly or as lists. SetCallback and SetTargetMethod store only the target and name, or a raw
 * callback; the lookup waits until the entry is first used, when Resolve finds the method through
 * reflection. A method without parameters is then wrapped in a cached callback, while one with
 * parameters gets argument sources that Execute reads into a buffer before each call. Changing the
 * target or name throws all of this derived state away. The list functions add, remove and run
 * entries, telling duplicates by target and method name.
 */
#include "uikit/input/EventDelegate.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace uikit {

using engine::Behaviour;
using engine::Object;

namespace {

// The hash every entry shares.
const std::size_t kSharedHash = std::hash<std::string_view>()("EventDelegate");

// The method may be declared in a base class, so a requested `self` is upcast to the owner's type.
// Callers that pass null for it take the pointer from SelfFor when they make the call.
const engine::MethodInfo* FindMethod(Object* target, std::string_view name, void** self) {
    engine::Instance inst = engine::Reflection::Bind(target);
    if (!inst) return nullptr;
    const engine::MethodInfo* m = inst.type->FindMethod(name);
    if (m != nullptr && self != nullptr) *self = inst.type->Upcast(inst.self, m->owner);
    return m;
}

// The pointer a call needs: the object seen as the class that declares the method, since a base
// can sit at a different address than the whole object. It is worked out per call and not stored,
// so no raw pointer outlives the object.
void* SelfFor(Object* target, const engine::MethodInfo* m) {
    engine::Instance inst = engine::Reflection::Bind(target);
    return inst ? inst.type->Upcast(inst.self, m->owner) : nullptr;
}

// Types unknown to reflection fall back to the name the object gives itself, so log messages
// always have something to show.
std::string TypeNameOf(const Object* obj) {
    if (obj == nullptr) return "null";
    if (const engine::TypeInfo* t = engine::Reflection::TypeOf(obj)) return t->name();
    return obj->GetTypeName();
}

std::string ContextOf(const Object* obj) { return obj != nullptr ? obj->ToString() : std::string(); }

bool SameObject(const Object* a, const Object* b) { return a == b; }

}  // namespace

// --- EventCallback ----------------------------------------------------------------------

EventCallback::EventCallback(Object* target, std::string method)
    : target_(target),
      targetId_(target != nullptr ? target->GetInstanceID() : 0),
      bound_(true),
      method_(std::move(method)) {}

// An empty function loses its name too. The test of `fn` must come before the move out of it, and
// members initialise in declaration order, so method_ has to stay declared ahead of fn_.
EventCallback::EventCallback(engine::Callback<void()> fn, std::string method)
    : method_(fn ? std::move(method) : std::string()), fn_(std::move(fn)) {}

void EventCallback::operator()() const {
    if (!bound_) {
        if (fn_) fn_();
        return;
    }
    Object* obj = target_.get();
    // A destroyed target makes the call a silent no-op, not an error.
    if (obj == nullptr) return;
    // A found method is cached; a failed lookup leaves null, so it is tried and logged again on
    // the next call.
    if (resolved_ == nullptr) resolved_ = FindMethod(obj, method_, nullptr);
    if (resolved_ == nullptr || resolved_->isCoroutine || resolved_->parameterCount != 0) {
        engine::Debug::Write(engine::LogType::Error,
                             "EventCallback: " + TypeNameOf(obj) + " has no method " + method_ + " without parameters",
                             ContextOf(obj));
        return;
    }
    resolved_->call(SelfFor(obj, resolved_), nullptr);
}

bool operator==(const EventCallback& a, const EventCallback& b) {
    if (a.bound_ != b.bound_) return false;
    if (a.bound_) return a.targetId_ == b.targetId_ && a.method_ == b.method_;
    return a.fn_ == b.fn_ && a.method_ == b.method_;
}

// --- EventDelegateArgument ----------------------------------------------------------

engine::Value EventDelegateArgument::GetValue() {
    Object* obj = object.get();
    if (!lookedUp_) {
        lookedUp_ = true;
        // The lookup happens once, even if it finds nothing, because lookedUp_ is already set. A
        // property wins over a plain field of the same name.
        if (obj != nullptr && !memberName.empty())
            if (const engine::TypeInfo* t = engine::Reflection::TypeOf(obj)) {
                for (const engine::FieldInfo* f : t->AllFields())
                    if (f->isProperty && f->name == memberName) property_ = f;
                if (property_ == nullptr)
                    for (const engine::FieldInfo* f : t->AllFields())
                        if (!f->isProperty && f->name == memberName) field_ = f;
            }
    }
    const engine::FieldInfo* member = property_ != nullptr ? property_ : field_;
    if (member != nullptr && obj != nullptr) {
        engine::Instance inst = engine::Reflection::Bind(obj);
        if (inst) return member->get(inst.type->Upcast(inst.self, member->owner));
    }
    // Without a member the object itself is the argument. A parameter typed exactly GameObject*
    // needs the value built from that pointer type; the cast gives null if the object is something
    // else.
    if (*expectedType == typeid(engine::GameObject*)) return engine::Value(dynamic_cast<engine::GameObject*>(obj));
    return engine::Value(obj);
}

// The runtime class of the object, with void standing for no object. Execute uses it for the
// "Received" part of its error message.
const std::type_info& EventDelegateArgument::GetValueType() const {
    Object* obj = object.get();
    if (obj == nullptr) return typeid(void);
    return typeid(*obj);
}

// --- EventDelegate: one entry -------------------------------------------------------

EventDelegate::EventDelegate() = default;
EventDelegate::EventDelegate(const EventCallback& callback) { SetCallback(callback); }
EventDelegate::EventDelegate(Behaviour* target, std::string methodName) {
    SetTargetMethod(target, std::move(methodName));
}

std::shared_ptr<EventDelegate> EventDelegate::Create(const EventCallback& callback) {
    return std::make_shared<EventDelegate>(callback);
}

// Drops everything worked out from the target and name, argument sources included, so the next use
// resolves afresh. Arguments must therefore be filled in after the target and name are set. The
// oneShot flag is left alone.
void EventDelegate::ResetDerived() {
    arguments_.clear();
    hasArguments_ = false;
    callback_ = nullptr;
    raw_ = false;
    resolved_ = false;
    method_ = nullptr;
    buffer_.clear();
    hasBuffer_ = false;
}

void EventDelegate::SetTarget(Behaviour* target) {
    target_ = target;
    ResetDerived();
}

void EventDelegate::SetMethodName(std::string name) {
    methodName_ = std::move(name);
    ResetDerived();
}

void EventDelegate::Clear() {
    target_ = nullptr;
    methodName_.clear();
    ResetDerived();
}

void EventDelegate::SetCallback(const EventCallback& callback) {
    Clear();
    if (!callback || callback.method().empty()) return;
    Behaviour* b = dynamic_cast<Behaviour*>(callback.target());
    // Functions, and bound objects that are not a Behaviour, cannot be kept as target and name, so
    // the whole callback is stored and raw_ tells Resolve to skip the lookup.
    if (b == nullptr) {
        raw_ = true;
        callback_ = callback;
        return;
    }
    target_ = b;
    methodName_ = callback.method();
}

void EventDelegate::SetTargetMethod(Behaviour* target, std::string methodName) {
    Clear();
    target_ = target;
    methodName_ = std::move(methodName);
}

void EventDelegate::Resolve() {
    // Set before any early return, so a failed lookup is logged once and not repeated until
    // ResetDerived clears the flag.
    resolved_ = true;
    if (raw_) return;
    if (callback_ && SameObject(callback_.target(), target_.get()) && callback_.method() == methodName_) return;
    Behaviour* target = target_.get();
    if (target == nullptr || methodName_.empty()) return;
    method_ = FindMethod(target, methodName_, nullptr);
    if (method_ == nullptr) {
        engine::Debug::Write(engine::LogType::Error,
                             "EventDelegate: could not find method '" + methodName_ + "' on " + TypeNameOf(target),
                             ContextOf(target));
        return;
    }
    if (method_->returnsValue) {
        engine::Debug::Write(engine::LogType::Error,
                             "EventDelegate: " + TypeNameOf(target) + "." + methodName_ +
                                 " returns a value; a callback's result is dropped",
                             ContextOf(target));
        return;
    }
    // From here on Execute takes the callback_ path, so leftover arguments, such as those copied
    // in by Add, are of no use and are dropped.
    if (method_->parameterCount == 0) {
        callback_ = EventCallback(target, methodName_);
        buffer_.clear();
        hasBuffer_ = false;
        arguments_.clear();
        hasArguments_ = false;
        return;
    }
    const size_t count = size_t(method_->parameterCount);
    // Sources that fit the parameter count are kept, which lets an entry copied by Add hold on to
    // its arguments. With two parameters, two existing sources stay, while one is replaced by two
    // blank ones.
    if (!hasArguments_ || arguments_.size() != count) {
        arguments_.clear();
        for (size_t i = 0; i < count; ++i) arguments_.push_back(std::make_shared<EventDelegateArgument>());
        hasArguments_ = true;
    }
    for (size_t i = 0; i < count; ++i) arguments_[i]->expectedType = method_->parameterTypes[i];
}

// Null when the method takes no parameters or was not found. Otherwise it points into this entry,
// so it must not be used after the entry is gone.
std::vector<std::shared_ptr<EventDelegateArgument>>* EventDelegate::GetArguments() {
    if (!resolved_) Resolve();
    return hasArguments_ ? &arguments_ : nullptr;
}

// Asks for a live target and a name, not for a method that was found, so a valid entry can still
// return false from Execute.
bool EventDelegate::IsValid() {
    if (!resolved_) Resolve();
    if (raw_ && callback_) return true;
    if (!target_) return false;
    return !methodName_.empty();
}

// A raw callback has no Behaviour to switch off, so it counts as enabled.
bool EventDelegate::IsEnabled() {
    if (!resolved_) Resolve();
    if (raw_ && callback_) return true;
    Behaviour* b = target_.get();
    return b != nullptr && b->enabled();
}

// False means nothing could be called: no target or no method.
bool EventDelegate::Execute() {
    if (!resolved_) Resolve();
    if (!raw_ && !target_) return false;  // a destroyed target counts as missing
    if (callback_) {
        callback_();
        return true;
    }
    if (method_ == nullptr) return false;
    Behaviour* target = target_.get();
    if (target == nullptr) return false;
    void* self = SelfFor(target, method_);
    if (method_->isCoroutine) return true;  // made and dropped, as any result: nothing runs
    if (!hasArguments_ || arguments_.empty()) {
        method_->call(self, nullptr);
        return true;
    }
    if (!hasBuffer_ || buffer_.size() != arguments_.size()) {
        buffer_.assign(arguments_.size(), engine::Value());
        hasBuffer_ = true;
    }
    // Values are read anew for every call, so the method sees the members' current state.
    for (size_t i = 0; i < arguments_.size(); ++i) buffer_[i] = arguments_[i]->GetValue();
    try {
        method_->call(self, buffer_.data());
    } catch (const engine::BadValueCast& e) {
        auto list = [](const std::vector<const std::type_info*>& types) {
            if (types.empty()) return std::string("(none)");
            std::string out;
            for (size_t i = 0; i < types.size(); ++i) {
                if (i > 0) out += ", ";
                out += engine::ShortTypeName(*types[i]);
            }
            return out;
        };
        std::vector<const std::type_info*> expected, received;
        for (const std::type_info* t : method_->parameterTypes) expected.push_back(t);
        for (const auto& a : arguments_) received.push_back(&a->GetValueType());
        engine::Debug::Write(
            engine::LogType::Error,
            std::string(e.what()) + "\n  Expected: " + list(expected) + "\n  Received: " + list(received) + "\n",
            ContextOf(target));
    }
    // Empties the slots but keeps the buffer's size for the next call, so no argument values are
    // held in between.
    for (engine::Value& v : buffer_) v = engine::Value();
    return true;
}

// An entry equals null when it is not valid. The check may trigger Resolve, which is why it is not
// const.
bool EventDelegate::Equals(std::nullptr_t) { return !IsValid(); }

bool EventDelegate::Equals(const EventCallback& callback) const {
    // Covers raw callbacks and already resolved entries; the comparison below also matches an
    // entry that has not been resolved yet.
    if (callback_ && callback_ == callback) return true;
    Behaviour* b = dynamic_cast<Behaviour*>(callback.target());
    return b != nullptr && SameObject(b, target_.get()) && callback.method() == methodName_;
}

// Arguments and oneShot play no part: the same method on the same target with other arguments
// counts as a duplicate, and Add skips it.
bool EventDelegate::Equals(const EventDelegate& other) const {
    return SameObject(target_.get(), other.target_.get()) && methodName_ == other.methodName_;
}

// One hash for all entries keeps the rule that equal entries hash alike, even when target or name
// changes later. In a hash container they all share a bucket.
std::size_t EventDelegate::GetHashCode() const { return kSharedHash; }

std::string EventDelegate::ToString() const {
    Behaviour* target = target_.get();
    if (target == nullptr) return raw_ ? kRawText : std::string();
    std::string type = TypeNameOf(target);
    // Keeps the part after the last dot: "game.ui.Menu" becomes "Menu". A name whose only dot is
    // its first character stays whole.
    if (size_t dot = type.rfind('.'); dot != std::string::npos && dot != 0) type = type.substr(dot + 1);
    if (!methodName_.empty()) return type + kSeparator + methodName_;
    return type + kSeparator + kRawText;
}

// --- EventDelegate: lists ---------------------------------------------------------------

void EventDelegate::Execute(EventDelegateList* list) {
    if (list == nullptr) return;
    for (size_t i = 0; i < list->size();) {
        // The shared pointer is copied so the entry survives its own callback removing it from the
        // list. Indexing, with the size read again each round, also tolerates a list that changes
        // while it runs.
        std::shared_ptr<EventDelegate> entry = (*list)[i];
        if (!entry) {
            ++i;
            continue;
        }
        entry->Execute();
        if (list->size() <= i) break;
        // For example, with A and B in the list, if A removes itself, B moves to index 0 and runs
        // next instead of being skipped.
        if ((*list)[i] != entry) continue;  // the callback changed the list: look at i again
        // The erase moves the next entry into this index, so i stays put. The entry goes whatever
        // its Execute returned.
        if (entry->oneShot) {
            list->erase(list->begin() + std::ptrdiff_t(i));
            continue;
        }
        ++i;
    }
}

// One valid entry is enough; null entries are passed over.
bool EventDelegate::IsValid(const EventDelegateList* list) {
    if (list == nullptr) return false;
    for (const auto& e : *list)
        if (e && e->IsValid()) return true;
    return false;
}

// The same test SetCallback uses to decide whether to take a callback.
bool EventDelegate::IsValid(const EventCallback& callback) { return bool(callback) && !callback.method().empty(); }

void EventDelegate::Set(EventDelegateList* list, const EventCallback& callback) {
    if (list == nullptr) return;
    list->clear();
    list->push_back(Create(callback));
}

void EventDelegate::Set(EventDelegateList* list, std::shared_ptr<EventDelegate> entry) {
    if (list == nullptr) return;
    list->clear();
    list->push_back(std::move(entry));
}

void EventDelegate::Add(EventDelegateList* list, const EventCallback& callback, bool oneShot) {
    if (list == nullptr) {
        engine::Debug::LogWarning("EventDelegate.Add: there is no list to add the callback to");
        return;
    }
    // A duplicate leaves the list as it is, including the existing entry's oneShot: adding a
    // persistent callback again as one-shot does not make it one-shot.
    for (const auto& e : *list)
        if (e && e->Equals(callback)) return;
    std::shared_ptr<EventDelegate> entry = Create(callback);
    entry->oneShot = oneShot;
    list->push_back(std::move(entry));
}

void EventDelegate::Add(EventDelegateList* list, const std::shared_ptr<EventDelegate>& entry) {
    Add(list, entry, entry ? entry->oneShot : false);
}

void EventDelegate::Add(EventDelegateList* list, const std::shared_ptr<EventDelegate>& entry, bool oneShot) {
    if (!entry) {
        engine::Debug::LogWarning("EventDelegate.Add: there is no entry to add");
        return;
    }
    // A raw entry has no target and name to copy, so what it holds in callback_ is added instead.
    if (entry->raw_ || !entry->target_ || entry->methodName_.empty()) {
        Add(list, entry->callback_, oneShot);
        return;
    }
    if (list == nullptr) {
        engine::Debug::LogWarning("EventDelegate.Add: there is no list to add the callback to");
        return;
    }
    for (const auto& e : *list)
        if (e && e->Equals(*entry)) return;
    // The list gets its own entry, so this oneShot does not alter the caller's. Arguments are
    // assigned after construction because the constructor clears them.
    auto copy = std::make_shared<EventDelegate>(entry->target_.get(), entry->methodName_);
    copy->oneShot = oneShot;
    if (entry->hasArguments_) {
        copy->arguments_ = entry->arguments_;  // the same argument sources, shared
        copy->hasArguments_ = true;
    }
    list->push_back(std::move(copy));
}

// Removes the first match and returns at once, since the erase invalidates the iterator.
bool EventDelegate::Remove(EventDelegateList* list, const EventCallback& callback) {
    if (list == nullptr) return false;
    for (auto it = list->begin(); it != list->end(); ++it)
        if (*it && (*it)->Equals(callback)) {
            list->erase(it);
            return true;
        }
    return false;
}

// Matches by target and method name, so the entry passed in need not be the very object in the
// list; Add stores a copy.
bool EventDelegate::Remove(EventDelegateList* list, const EventDelegate& entry) {
    if (list == nullptr) return false;
    for (auto it = list->begin(); it != list->end(); ++it)
        if (*it && (*it)->Equals(entry)) {
            list->erase(it);
            return true;
        }
    return false;
}

}  // namespace uikit
