// The notification framework's vocabulary: notifications, observers, and the
// interfaces of mediators, proxies, commands and the three cores.
//
// Commands, proxies and mediators of the features talk through named
// notifications. A notification is delivered synchronously to the observers of
// its name, in the order they subscribed. Nothing here catches exceptions: a
// failing handler ends the delivery and its exception reaches the sender.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Value.h"

namespace framework {

// ---------------------------------------------------------------- notifications

class INotification {
public:
    virtual ~INotification() = default;
    virtual const std::string& Name() const = 0;
    virtual const engine::Value& Body() const = 0;
    virtual void SetBody(engine::Value body) = 0;
    virtual const std::optional<std::string>& Type() const = 0;
    virtual void SetType(std::optional<std::string> type) = 0;
    virtual std::string ToString() const = 0;
};

class Notification : public INotification {
public:
    explicit Notification(std::string name, engine::Value body = {}, std::optional<std::string> type = std::nullopt)
        : name_(std::move(name)), type_(std::move(type)), body_(std::move(body)) {}

    const std::string& Name() const override { return name_; }
    const engine::Value& Body() const override { return body_; }
    void SetBody(engine::Value body) override { body_ = std::move(body); }
    const std::optional<std::string>& Type() const override { return type_; }
    void SetType(std::optional<std::string> type) override { type_ = std::move(type); }
    // "Notification Name: N\nBody: B\nType: T", with "null" for a missing body or type.
    std::string ToString() const override;

private:
    std::string name_;
    std::optional<std::string> type_;
    engine::Value body_;
};

// Text form of a boxed value as notifications show it.
std::string ValueText(const engine::Value& v);

// ---------------------------------------------------------------- observers

// An object that observers can notify: it calls its operation of the given
// name (letter case ignored) with the notification. The two kinds in use are
// the controller (ExecuteCommand) and mediators (HandleNotification).
class INotifyContext {
public:
    virtual ~INotifyContext() = default;
    // False when the object has no operation of that name.
    virtual bool InvokeNotifyMethod(std::string_view method, INotification& notification) = 0;
};

// The fixed notify method names.
inline constexpr std::string_view kExecuteCommandMethod = "ExecuteCommand";
inline constexpr std::string_view kHandleNotificationMethod = "HandleNotification";

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void SetNotifyMethod(std::string method) = 0;
    virtual void SetNotifyContext(std::shared_ptr<INotifyContext> context) = 0;
    virtual void NotifyObserver(INotification& notification) = 0;
    virtual bool CompareNotifyContext(const INotifyContext* object) const = 0;
};

class Observer : public IObserver {
public:
    Observer(std::string notifyMethod, std::shared_ptr<INotifyContext> notifyContext);

    // Calls the context's operation named by the notify method; a context
    // without such an operation is an error (std::logic_error).
    void NotifyObserver(INotification& notification) override;
    bool CompareNotifyContext(const INotifyContext* object) const override;
    std::string NotifyMethod() const;
    void SetNotifyMethod(std::string method) override;
    std::shared_ptr<INotifyContext> NotifyContext() const;
    void SetNotifyContext(std::shared_ptr<INotifyContext> context) override;

private:
    std::string notifyMethod_;
    std::shared_ptr<INotifyContext> notifyContext_;
    mutable std::mutex lock_;
};

// ---------------------------------------------------------------- mediators

class IMediator : public INotifyContext {
public:
    virtual const std::string& MediatorName() const = 0;
    virtual const engine::Value& ViewComponent() const = 0;
    virtual void SetViewComponent(engine::Value component) = 0;
    virtual std::vector<std::string> ListNotificationInterests() = 0;
    virtual void HandleNotification(INotification& notification) = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;

    bool InvokeNotifyMethod(std::string_view method, INotification& notification) override;
};

class IView {
public:
    virtual ~IView() = default;
    virtual void RegisterObserver(const std::string& notificationName, std::shared_ptr<IObserver> observer) = 0;
    virtual void RemoveObserver(const std::string& notificationName, const INotifyContext* notifyContext) = 0;
    virtual void NotifyObservers(INotification& notification) = 0;
    virtual void RegisterMediator(std::shared_ptr<IMediator> mediator) = 0;
    virtual std::shared_ptr<IMediator> RetrieveMediator(const std::string& mediatorName) = 0;
    virtual std::shared_ptr<IMediator> RemoveMediator(const std::string& mediatorName) = 0;
    virtual bool HasMediator(const std::string& mediatorName) = 0;
};

// ---------------------------------------------------------------- commands

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(INotification& notification) = 0;
};

// A command class: a class made with no arguments, one new object for each
// notification it executes. A class whose objects are not commands can be
// registered; its objects are made and then do nothing.
class CommandClass {
public:
    CommandClass() = default;

    template <class T>
    static CommandClass Of() {
        static_assert(std::is_default_constructible_v<T>, "a command class is made with no arguments");
        CommandClass c;
        c.type_ = &typeid(T);
        c.make_ = []() -> std::unique_ptr<ICommand> {
            if constexpr (std::is_base_of_v<ICommand, T>) {
                return std::make_unique<T>();
            } else {
                T discarded{};
                (void)discarded;
                return nullptr;
            }
        };
        return c;
    }
    // The class of an existing object.
    template <class T>
    static CommandClass OfObject(const T&) {
        return Of<T>();
    }

    explicit operator bool() const { return make_ != nullptr; }
    // A new object of the class; null when its objects are not commands.
    std::unique_ptr<ICommand> Create() const { return make_ ? make_() : nullptr; }
    const std::type_info& type() const { return type_ ? *type_ : typeid(void); }
    std::string Name() const;

    friend bool operator==(const CommandClass& a, const CommandClass& b) {
        if (!a.type_ || !b.type_) return a.type_ == b.type_;
        return *a.type_ == *b.type_;
    }

private:
    const std::type_info* type_ = nullptr;
    std::unique_ptr<ICommand> (*make_)() = nullptr;
};

class IController {
public:
    virtual ~IController() = default;
    virtual void RegisterCommand(const std::string& notificationName, CommandClass commandClass) = 0;
    virtual void ExecuteCommand(INotification& notification) = 0;
    virtual void RemoveCommand(const std::string& notificationName) = 0;
    virtual bool HasCommand(const std::string& notificationName) = 0;
};

// ---------------------------------------------------------------- proxies

class IProxy {
public:
    virtual ~IProxy() = default;
    virtual const std::string& ProxyName() const = 0;
    virtual const engine::Value& Data() const = 0;
    virtual void SetData(engine::Value data) = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
};

class IModel {
public:
    virtual ~IModel() = default;
    virtual void RegisterProxy(std::shared_ptr<IProxy> proxy) = 0;
    virtual std::shared_ptr<IProxy> RetrieveProxy(const std::string& proxyName) = 0;
    virtual std::shared_ptr<IProxy> RemoveProxy(const std::string& proxyName) = 0;
    virtual bool HasProxy(const std::string& proxyName) = 0;
};

// ---------------------------------------------------------------- facade

class INotifier {
public:
    virtual ~INotifier() = default;
    virtual void SendNotification(const std::string& name, engine::Value body = {},
                                  std::optional<std::string> type = std::nullopt) = 0;
};

class IFacade : public INotifier {
public:
    virtual void RegisterProxy(std::shared_ptr<IProxy> proxy) = 0;
    virtual std::shared_ptr<IProxy> RetrieveProxy(const std::string& proxyName) = 0;
    virtual std::shared_ptr<IProxy> RemoveProxy(const std::string& proxyName) = 0;
    virtual bool HasProxy(const std::string& proxyName) = 0;
    virtual void RegisterCommand(const std::string& notificationName, CommandClass commandClass) = 0;
    virtual void RemoveCommand(const std::string& notificationName) = 0;
    virtual bool HasCommand(const std::string& notificationName) = 0;
    virtual void RegisterMediator(std::shared_ptr<IMediator> mediator) = 0;
    virtual std::shared_ptr<IMediator> RetrieveMediator(const std::string& mediatorName) = 0;
    virtual std::shared_ptr<IMediator> RemoveMediator(const std::string& mediatorName) = 0;
    virtual bool HasMediator(const std::string& mediatorName) = 0;
    virtual void NotifyObservers(INotification& notification) = 0;
};

}  // namespace framework
