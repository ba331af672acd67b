/*
 * Gives notifications and boxed values their text form, and carries a notification from an
 * observer to the object behind it. Observer::NotifyObserver passes its stored method name to the
 * context's InvokeNotifyMethod; a mediator compares that name with HandleNotification, letter case
 * aside, and runs its handler. A false answer turns into std::logic_error, while exceptions from
 * the handler pass through untouched. Each observer guards its name and context with a mutex of
 * its own.
 */
#include "framework/mvc/Mvc.h"

#include <cctype>
#include <stdexcept>

namespace framework {

std::string ValueText(const engine::Value& v) {
    using K = engine::Value::Kind;
    switch (v.kind()) {
        case K::Null:
            return "null";
        case K::Bool:
            return v.As<bool>() ? "True" : "False";
        case K::Int:
            return std::to_string(v.As<int32_t>());
        case K::Long:
            return std::to_string(v.As<int64_t>());
        case K::Float:
            // std::to_string writes six decimals, so 1.5 becomes "1.500000".
            return std::to_string(v.As<float>());
        case K::Double:
            return std::to_string(v.As<double>());
        case K::String:
            return v.As<std::string>();
        default:
            // Any other kind shows its type's name, not its content.
            return v.TypeName();
    }
}

std::string Notification::ToString() const {
    std::string s = "Notification Name: " + name_;
    s += "\nBody: " + (body_.IsNull() ? std::string("null") : ValueText(body_));
    s += "\nType: " + (type_ ? *type_ : std::string("null"));
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Names are ASCII: the letters fold by hand (tolower asks the locale for
    // every byte, and every notification to a mediator comes through here).
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && fold(a[i]) != fold(b[i])) return false;
    return true;
}

Observer::Observer(std::string notifyMethod, std::shared_ptr<INotifyContext> notifyContext)
    : notifyMethod_(std::move(notifyMethod)), notifyContext_(std::move(notifyContext)) {}

void Observer::NotifyObserver(INotification& notification) {
    std::shared_ptr<INotifyContext> context;
    std::string method;
    {
        // The lock covers the copying and ends before the call: a handler that calls a setter of
        // this observer would otherwise deadlock, as std::mutex is not recursive. The copied
        // shared_ptr keeps the context alive even if it is replaced meanwhile.
        std::lock_guard<std::mutex> lock(lock_);
        context = notifyContext_;
        method = notifyMethod_;
    }
    if (!context) throw std::logic_error("observer without a notify context");
    if (!context->InvokeNotifyMethod(method, notification))
        throw std::logic_error("notify context has no operation named " + method);
}

bool Observer::CompareNotifyContext(const INotifyContext* object) const {
    std::lock_guard<std::mutex> lock(lock_);
    // Compares addresses, so an observer without a context matches a null object.
    return notifyContext_.get() == object;
}

std::string Observer::NotifyMethod() const {
    std::lock_guard<std::mutex> lock(lock_);
    return notifyMethod_;
}

void Observer::SetNotifyMethod(std::string method) {
    std::lock_guard<std::mutex> lock(lock_);
    notifyMethod_ = std::move(method);
}

std::shared_ptr<INotifyContext> Observer::NotifyContext() const {
    std::lock_guard<std::mutex> lock(lock_);
    return notifyContext_;
}

void Observer::SetNotifyContext(std::shared_ptr<INotifyContext> context) {
    std::lock_guard<std::mutex> lock(lock_);
    notifyContext_ = std::move(context);
}

bool IMediator::InvokeNotifyMethod(std::string_view method, INotification& notification) {
    if (!EqualsIgnoreCase(method, kHandleNotificationMethod)) return false;
    HandleNotification(notification);
    return true;
}

// A default-made CommandClass has no type and gives an empty name.
std::string CommandClass::Name() const { return type_ ? engine::ShortTypeName(*type_) : std::string(); }

}  // namespace framework
