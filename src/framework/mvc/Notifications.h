// Notification names declared together with the type of their body.
//
// A notification is declared once, as its text name and the C++ type its
// body has, and then sent and read through that declaration:
//
//   inline constexpr NotificationDef<WindowOpenRequest> kWindowOpen{"OpenWindow"};
//   inline constexpr NotificationDef<> kStartup{"Startup"};   // no body
//
//   framework::Send(kWindowOpen, request);                  // through the base facade
//   framework::Send(AppFacade::Instance(), kWindowOpen, request);
//   if (const WindowOpenRequest* r = BodyOf(kWindowOpen, notification)) ...
//
// Send boxes the body as exactly the declared type, so a body of another type
// does not compile. BodyOf gives null, and writes one log line, for a
// notification of another name, one without a body and one whose body has
// another type; it never throws. Registrations (RegisterCommand,
// ListNotificationInterests) take the text name: kWindowOpen.Name().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Value.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"

namespace framework {

template <class Body = void>
class NotificationDef {
public:
    static_assert(std::is_void_v<Body> || std::is_same_v<Body, std::remove_cvref_t<Body>>,
                  "a notification body is a plain value type");
    static_assert(!std::is_pointer_v<Body>, "a notification body is not a pointer; use std::string for a text");
    static_assert(!std::is_same_v<Body, engine::Value>, "an untyped body needs no declaration");
    using BodyType = Body;

    constexpr explicit NotificationDef(const char* name) : name_(name) {}

    constexpr const char* Name() const { return name_; }
    // The notification has this declaration's name.
    bool Matches(const INotification& notification) const { return notification.Name() == name_; }

private:
    const char* name_;
};

namespace detail {
// The body type's name as boxed values name their types.
template <class Body>
std::string BodyTypeName() {
    if constexpr (std::is_same_v<Body, bool>) return "Boolean";
    if constexpr (std::is_same_v<Body, int32_t>) return "Int32";
    if constexpr (std::is_same_v<Body, int64_t>) return "Int64";
    if constexpr (std::is_same_v<Body, float>) return "Single";
    if constexpr (std::is_same_v<Body, double>) return "Double";
    if constexpr (std::is_same_v<Body, std::string>) return "String";
    return engine::ShortTypeName(typeid(Body));
}
// Writes the line for a notification that BodyOf cannot read as declared.
void LogUnreadableBody(std::string_view declaredName, const std::string& declaredBody,
                       const INotification& notification);
}  // namespace detail

// Sends the notification with its body through the notifier (a facade, a
// command, a mediator or a proxy).
template <class Body>
requires(!std::is_void_v<Body>) void Send(INotifier& via, const NotificationDef<Body>& notification,
                                          std::type_identity_t<Body> body) {
    via.SendNotification(notification.Name(), engine::Value(std::move(body)));
}
inline void Send(INotifier& via, const NotificationDef<void>& notification) {
    via.SendNotification(notification.Name());
}

// The same through the base facade, which fronts the same cores as the
// application facade.
template <class Body>
requires(!std::is_void_v<Body>) void Send(const NotificationDef<Body>& notification, std::type_identity_t<Body> body) {
    Send(Facade::InstanceBase(), notification, std::move(body));
}
inline void Send(const NotificationDef<void>& notification) { Send(Facade::InstanceBase(), notification); }

// The body of a notification sent under the declaration, or null (with a
// log line) when the notification has another name or no body of the
// declared type. The pointer is valid while the notification is.
template <class Body>
requires(!std::is_void_v<Body>) const Body* BodyOf(const NotificationDef<Body>& declared,
                                                   const INotification& notification) {
    if (declared.Matches(notification)) {
        if (const Body* body = notification.Body().template TryAs<Body>()) return body;
    }
    detail::LogUnreadableBody(declared.Name(), detail::BodyTypeName<Body>(), notification);
    return nullptr;
}

// The same for a command or handler that tells several notifications apart
// by trying each declaration in turn: another name gives null without a
// line (only a body of the wrong type under this name is logged).
template <class Body>
requires(!std::is_void_v<Body>) const Body* TryBodyOf(const NotificationDef<Body>& declared,
                                                      const INotification& notification) {
    return declared.Matches(notification) ? BodyOf(declared, notification) : nullptr;
}

// ---------------------------------------------------------------- the framework's own notifications

struct WindowOpenRequest;

// Sent by the application facade's Startup; its command registers the
// feature proxies.
inline constexpr NotificationDef<> kStartup{"Startup"};
// Opens, closes or toggles a window by its registry name.
inline constexpr NotificationDef<WindowOpenRequest> kWindowOpen{"OpenWindow"};

}  // namespace framework
