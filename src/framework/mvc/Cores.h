// The three cores of the notification framework, each a process-wide
// singleton made on first use: the View (observers by notification name and
// the mediators), the Controller (command classes by notification name) and
// the Model (proxies by name). They live for the whole run.
//
// All callers are on the main thread; the cores are nevertheless safe from any
// thread. Locks are re-entrant and always taken in the order controller, view,
// observer. Handlers, OnRegister and OnRemove run with no core lock held.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/mvc/Mvc.h"

namespace framework {

class View : public IView {
public:
    static View& Instance();

    // Appends the observer to the name's list (no check for duplicates).
    void RegisterObserver(const std::string& notificationName, std::shared_ptr<IObserver> observer) override;
    // Notifies a copy of the name's list, outside the lock: observers added
    // meanwhile miss this notification, observers removed meanwhile still get it.
    void NotifyObservers(INotification& notification) override;
    // Removes the first observer of the name whose context is notifyContext;
    // the name goes when its list is empty.
    void RemoveObserver(const std::string& notificationName, const INotifyContext* notifyContext) override;
    // The first mediator of a name wins: a later one under the same name is
    // ignored (nothing is called on it). The interest list is read once and
    // kept with the registration.
    void RegisterMediator(std::shared_ptr<IMediator> mediator) override;
    std::shared_ptr<IMediator> RetrieveMediator(const std::string& mediatorName) override;
    // Unsubscribes the mediator from the names it was registered for (the
    // list kept at registration, so a mediator whose list changed since is
    // still fully unsubscribed), then calls its OnRemove.
    std::shared_ptr<IMediator> RemoveMediator(const std::string& mediatorName) override;
    bool HasMediator(const std::string& mediatorName) override;

    // Number of observers under a name (0 when it is not a key).
    std::size_t ObserverCount(const std::string& notificationName);

protected:
    View() = default;
    virtual void InitializeView() {}

private:
    struct MediatorEntry {
        std::shared_ptr<IMediator> mediator;
        std::vector<std::string> interests;
    };
    std::unordered_map<std::string, MediatorEntry> mediatorMap_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<IObserver>>> observerMap_;
    std::recursive_mutex lock_;
};

class Controller : public IController, public INotifyContext {
public:
    static Controller& Instance();

    // Subscribes the controller to the name when the name has no class yet,
    // then stores the class (replacing an earlier one).
    void RegisterCommand(const std::string& notificationName, CommandClass commandClass) override;
    // Makes a new object of the name's class and executes it.
    void ExecuteCommand(INotification& notification) override;
    void RemoveCommand(const std::string& notificationName) override;
    bool HasCommand(const std::string& notificationName) override;

    bool InvokeNotifyMethod(std::string_view method, INotification& notification) override;

protected:
    Controller() = default;
    virtual void InitializeController();

    IView* view_ = nullptr;

private:
    std::shared_ptr<INotifyContext> SelfContext();

    std::unordered_map<std::string, CommandClass> commandMap_;
    std::recursive_mutex lock_;
};

class Model : public IModel {
public:
    static Model& Instance();

    // Replaces a proxy of the same name without telling it; then OnRegister.
    void RegisterProxy(std::shared_ptr<IProxy> proxy) override;
    std::shared_ptr<IProxy> RetrieveProxy(const std::string& proxyName) override;
    std::shared_ptr<IProxy> RemoveProxy(const std::string& proxyName) override;
    bool HasProxy(const std::string& proxyName) override;

protected:
    Model() = default;
    virtual void InitializeModel() {}

private:
    std::unordered_map<std::string, std::shared_ptr<IProxy>> proxyMap_;
    std::recursive_mutex lock_;
};

}  // namespace framework
