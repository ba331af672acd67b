// Callback lists of the kit's components (a button's clicks, a toggle's
// changes, a tween's end, a text field's submit): each entry names a target
// behaviour and one of its methods, looked up by name in the reflection
// table when first used, or holds a plain callback that is called directly.
//
//   EventDelegate::Add(&button->onClick, EventCallback(window, "OnOkClicked"));
//   EventDelegate::Add(&button->onClick, EventCallback([] { ... }, "close"));
//   EventDelegate::Execute(&button->onClick);
//
// A list is an EventDelegateList; the list operations take a pointer and
// treat null as a missing list. Entries are shared: a list keeps the very
// entries given to Set, so a callback can tell whether the entry it runs
// in is still in place. Methods called by name take no parameter or one,
// as every call by name does (Reflection.h); a one-parameter method reads
// its value from an argument source (EventDelegateArgument).
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {
struct FieldInfo;
struct MethodInfo;
}  // namespace engine

namespace uikit {

// A callback without arguments that knows its target and the name of its
// method.
class EventCallback {
public:
    // The method name of a plain callback made without one.
    static constexpr const char* kUnnamedMethod = "Invoke";

    EventCallback() = default;
    EventCallback(std::nullptr_t) {}
    // The registered method `method` of an engine object, called by name.
    EventCallback(engine::Object* target, std::string method);
    // A plain callable (a lambda, a free function, a method of an object
    // that is no engine object); `method` names it.
    EventCallback(engine::Callback<void()> fn, std::string method = kUnnamedMethod);

    explicit operator bool() const { return bound_ || bool(fn_); }
    // The engine object the callback is bound to; null when it has none or
    // the object is gone.
    engine::Object* target() const { return target_.get(); }
    const std::string& method() const { return method_; }
    // Calls it: an engine object's method by name (nothing when the object
    // is gone), or the plain callable.
    void operator()() const;

    friend bool operator==(const EventCallback& a, const EventCallback& b);
    friend bool operator!=(const EventCallback& a, const EventCallback& b) { return !(a == b); }

private:
    engine::Handle<engine::Object> target_;
    int targetId_ = 0;
    bool bound_ = false;
    std::string method_;
    engine::Callback<void()> fn_;
    mutable const engine::MethodInfo* resolved_ = nullptr;
};

// Where a parameter's value comes from when an entry runs: a property of an
// object, a field of it when it has no such property, or the object itself.
class EventDelegateArgument {
public:
    engine::Handle<engine::Object> object;
    std::string memberName;
    // The parameter's type (void until the entry is resolved).
    const std::type_info* expectedType = &typeid(void);

    EventDelegateArgument() = default;
    EventDelegateArgument(engine::Object* obj, std::string member) : object(obj), memberName(std::move(member)) {}

    // Read afresh each time; the member is looked up on the first read
    // only. The object itself travels as engine::Object* (as
    // engine::GameObject* to a parameter of that type).
    engine::Value GetValue();
    // The object's run-time type; void for a missing or destroyed object.
    const std::type_info& GetValueType() const;

private:
    bool lookedUp_ = false;
    const engine::FieldInfo* property_ = nullptr;
    const engine::FieldInfo* field_ = nullptr;
};

class EventDelegate;
using EventDelegateList = std::vector<std::shared_ptr<EventDelegate>>;

class EventDelegate {
public:
    bool oneShot = false;  // removed from its list after it ran once

    EventDelegate();
    explicit EventDelegate(const EventCallback& callback);
    EventDelegate(engine::Behaviour* target, std::string methodName);
    static std::shared_ptr<EventDelegate> Create(const EventCallback& callback);

    engine::Behaviour* GetTarget() const { return target_.get(); }
    void SetTarget(engine::Behaviour* target);
    const std::string& GetMethodName() const { return methodName_; }
    void SetMethodName(std::string name);
    // Resolves when needed; null for a raw or parameterless entry.
    std::vector<std::shared_ptr<EventDelegateArgument>>* GetArguments();
    bool IsValid();
    bool IsEnabled();
    bool IsRaw() const { return raw_; }

    void SetCallback(const EventCallback& callback);
    void SetTargetMethod(engine::Behaviour* target, std::string methodName);
    // Empties everything but the one-shot flag.
    void Clear();
    // True when something was called.
    bool Execute();

    bool Equals(std::nullptr_t);
    bool Equals(const EventCallback& callback) const;
    bool Equals(const EventDelegate& other) const;
    // Every entry hashes alike, so hashed containers fall back on Equals.
    std::size_t GetHashCode() const;
    std::string ToString() const;

    // --- lists ---
    static void Execute(EventDelegateList* list);
    static bool IsValid(const EventDelegateList* list);
    static bool IsValid(const EventCallback& callback);
    static void Set(EventDelegateList* list, const EventCallback& callback);
    static void Set(EventDelegateList* list, std::shared_ptr<EventDelegate> entry);
    static void Add(EventDelegateList* list, const EventCallback& callback, bool oneShot = false);
    static void Add(EventDelegateList* list, const std::shared_ptr<EventDelegate>& entry);
    static void Add(EventDelegateList* list, const std::shared_ptr<EventDelegate>& entry, bool oneShot);
    static bool Remove(EventDelegateList* list, const EventCallback& callback);
    static bool Remove(EventDelegateList* list, const EventDelegate& entry);
    static std::string GetCallbackMethodName(const EventCallback& callback) { return callback.method(); }

    static constexpr const char* kRawText = "[delegate]";
    static constexpr const char* kSeparator = "/";

private:
    void Resolve();
    void ResetDerived();

    engine::Handle<engine::Behaviour> target_;
    std::string methodName_;
    std::vector<std::shared_ptr<EventDelegateArgument>> arguments_;
    bool hasArguments_ = false;
    EventCallback callback_;
    bool raw_ = false;
    bool resolved_ = false;
    const engine::MethodInfo* method_ = nullptr;
    std::vector<engine::Value> buffer_;
    bool hasBuffer_ = false;
};

}  // namespace uikit
