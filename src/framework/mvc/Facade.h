// The facade over the three cores, and the bases that features derive their
// commands, mediators and proxies from.
//
// Every facade object fronts the same controller, model and view: the base
// facade (Facade::InstanceBase, used by every Notifier) and the game's own
// facade (AppFacade) see each other's registrations and notifications.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/mvc/Mvc.h"

namespace framework {

class Facade : public IFacade {
public:
    // The base facade, made (and initialised) on first use.
    static Facade& InstanceBase();

    void RegisterProxy(std::shared_ptr<IProxy> proxy) override;
    std::shared_ptr<IProxy> RetrieveProxy(const std::string& proxyName) override;
    std::shared_ptr<IProxy> RemoveProxy(const std::string& proxyName) override;
    bool HasProxy(const std::string& proxyName) override;
    void RegisterCommand(const std::string& notificationName, CommandClass commandClass) override;
    void RemoveCommand(const std::string& notificationName) override;
    bool HasCommand(const std::string& notificationName) override;
    void RegisterMediator(std::shared_ptr<IMediator> mediator) override;
    std::shared_ptr<IMediator> RetrieveMediator(const std::string& mediatorName) override;
    std::shared_ptr<IMediator> RemoveMediator(const std::string& mediatorName) override;
    bool HasMediator(const std::string& mediatorName) override;
    void NotifyObservers(INotification& notification) override;
    // Builds a notification and delivers it at once through NotifyObservers.
    void SendNotification(const std::string& name, engine::Value body = {},
                          std::optional<std::string> type = std::nullopt) override;

    // Model, then controller, then view; each field is set to its core only
    // while still empty, so a derived class may set one first. The creator of
    // a facade calls this once, right after construction.
    virtual void InitializeFacade();

    IController* controller() const { return controller_; }
    IModel* model() const { return model_; }
    IView* view() const { return view_; }

protected:
    Facade() = default;
    virtual void InitializeModel();
    virtual void InitializeController();
    virtual void InitializeView();

    IController& Ctl() const;
    IModel& Mdl() const;
    IView& Vw() const;

    IController* controller_ = nullptr;
    IModel* model_ = nullptr;
    IView* view_ = nullptr;
};

// Sends notifications through the base facade.
class Notifier : public INotifier {
public:
    Notifier() : facade_(&Facade::InstanceBase()) {}
    void SendNotification(const std::string& name, engine::Value body = {},
                          std::optional<std::string> type = std::nullopt) override {
        facade_->SendNotification(name, std::move(body), std::move(type));
    }
    IFacade& GetFacade() const { return *facade_; }

private:
    IFacade* facade_;
};

class Command : public Notifier, public ICommand {
public:
    void Execute(INotification&) override {}
};

// Runs its sub-command classes in the order added, each a new object with the
// same notification. The list is used up by the run.
class MacroCommand : public Notifier, public ICommand {
public:
    void Execute(INotification& notification) override;

protected:
    // Derived classes list their steps here (AddSubCommand); called by Execute
    // before the first run, since a constructor cannot reach the override.
    virtual void InitializeMacroCommand() {}
    void AddSubCommand(CommandClass commandClass) { subCommands_.push_back(std::move(commandClass)); }

private:
    std::vector<CommandClass> subCommands_;
    bool initialised_ = false;
};

class Mediator : public Notifier, public IMediator, public std::enable_shared_from_this<Mediator> {
public:
    static constexpr const char* kDefaultName = "Mediator";

    Mediator() : Mediator(std::nullopt) {}
    explicit Mediator(std::optional<std::string> name, engine::Value viewComponent = {})
        : name_(name ? std::move(*name) : std::string(kDefaultName)), viewComponent_(std::move(viewComponent)) {}

    const std::string& MediatorName() const override { return name_; }
    const engine::Value& ViewComponent() const override { return viewComponent_; }
    void SetViewComponent(engine::Value component) override { viewComponent_ = std::move(component); }
    std::vector<std::string> ListNotificationInterests() override { return {}; }
    void HandleNotification(INotification&) override {}
    void OnRegister() override {}
    void OnRemove() override {}

private:
    std::string name_;
    engine::Value viewComponent_;
};

class Proxy : public Notifier, public IProxy, public std::enable_shared_from_this<Proxy> {
public:
    // Read whenever a proxy is made without a name; writable.
    static std::string DefaultName;

    Proxy() : Proxy(std::nullopt) {}
    explicit Proxy(std::optional<std::string> name, engine::Value data = {})
        : name_(name ? std::move(*name) : DefaultName), data_(std::move(data)) {}

    const std::string& ProxyName() const override { return name_; }
    const engine::Value& Data() const override { return data_; }
    void SetData(engine::Value data) override { data_ = std::move(data); }
    void OnRegister() override {}
    void OnRemove() override {}

    // Lives exactly as long as the proxy. A proxy registers its reply
    // handlers in its constructor, before a shared_ptr owns it; the
    // handlers are tracked by this (engine::Callback), so that a proxy
    // replaced by a new one (the start-up registers every proxy again on
    // each entry into the game) takes them with it: they are never called
    // again, and the message hub drops them.
    std::weak_ptr<const void> CallbackLife() const { return life_; }

private:
    std::string name_;
    engine::Value data_;
    std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

}  // namespace framework
