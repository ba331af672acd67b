/*
 * Forwards registrations, look-ups and notifications to the three cores through pointers that
 * InitializeFacade fills in. Ctl, Mdl and Vw guard these pointers, so a facade with an empty field
 * throws instead of dereferencing null. SendNotification wraps its arguments and delivers them
 * before it returns. MacroCommand, run by such a delivery, works through its list of sub-commands
 * with the same notification.
 */
#include "framework/mvc/Facade.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "framework/mvc/Cores.h"

namespace framework {

std::string Proxy::DefaultName = "Proxy";

Facade& Facade::InstanceBase() {
    static std::atomic<Facade*> instance{nullptr};
    static std::mutex staticLock;
    Facade* f = instance.load(std::memory_order_acquire);
    if (f) return *f;
    std::lock_guard<std::mutex> guard(staticLock);
    f = instance.load(std::memory_order_relaxed);
    if (!f) {
        f = new Facade();
        // Initialised before it is published, so no other thread gets a facade with empty fields.
        // Nothing reached from here may construct a Notifier, whose constructor calls InstanceBase
        // and would lock staticLock again.
        f->InitializeFacade();
        instance.store(f, std::memory_order_release);
    }
    return *f;
}

void Facade::InitializeFacade() {
    InitializeModel();
    InitializeController();
    InitializeView();
}

void Facade::InitializeModel() {
    // A core set earlier by a derived class is kept.
    if (!model_) model_ = &Model::Instance();
}

void Facade::InitializeController() {
    if (!controller_) controller_ = &Controller::Instance();
}

void Facade::InitializeView() {
    if (!view_) view_ = &View::Instance();
}

IController& Facade::Ctl() const {
    // Happens on a facade that was never initialised or that AppFacade::Reset has dropped.
    if (!controller_) throw std::logic_error("facade has no controller");
    return *controller_;
}

IModel& Facade::Mdl() const {
    if (!model_) throw std::logic_error("facade has no model");
    return *model_;
}

IView& Facade::Vw() const {
    if (!view_) throw std::logic_error("facade has no view");
    return *view_;
}

void Facade::RegisterProxy(std::shared_ptr<IProxy> proxy) { Mdl().RegisterProxy(std::move(proxy)); }
std::shared_ptr<IProxy> Facade::RetrieveProxy(const std::string& proxyName) { return Mdl().RetrieveProxy(proxyName); }
std::shared_ptr<IProxy> Facade::RemoveProxy(const std::string& proxyName) { return Mdl().RemoveProxy(proxyName); }
bool Facade::HasProxy(const std::string& proxyName) { return Mdl().HasProxy(proxyName); }

void Facade::RegisterCommand(const std::string& notificationName, CommandClass commandClass) {
    Ctl().RegisterCommand(notificationName, std::move(commandClass));
}
void Facade::RemoveCommand(const std::string& notificationName) { Ctl().RemoveCommand(notificationName); }
bool Facade::HasCommand(const std::string& notificationName) { return Ctl().HasCommand(notificationName); }

void Facade::RegisterMediator(std::shared_ptr<IMediator> mediator) { Vw().RegisterMediator(std::move(mediator)); }
std::shared_ptr<IMediator> Facade::RetrieveMediator(const std::string& mediatorName) {
    return Vw().RetrieveMediator(mediatorName);
}
std::shared_ptr<IMediator> Facade::RemoveMediator(const std::string& mediatorName) {
    return Vw().RemoveMediator(mediatorName);
}
bool Facade::HasMediator(const std::string& mediatorName) { return Vw().HasMediator(mediatorName); }

void Facade::NotifyObservers(INotification& notification) { Vw().NotifyObservers(notification); }

void Facade::SendNotification(const std::string& name, engine::Value body, std::optional<std::string> type) {
    // Lives on the stack for this one delivery, so a handler must not keep a reference to it.
    Notification notification(name, std::move(body), std::move(type));
    NotifyObservers(notification);
}

void MacroCommand::Execute(INotification& notification) {
    // The steps are listed once per object. After a complete run the list is empty, so a second
    // Execute does nothing; the controller avoids this by making a new object for each
    // notification.
    if (!initialised_) {
        initialised_ = true;
        InitializeMacroCommand();
    }
    while (!subCommands_.empty()) {
        // A copy, so the class stays valid if the list grows while the step runs.
        CommandClass next = subCommands_.front();
        if (auto command = next.Create()) command->Execute(notification);
        // Erased after the step has run: if B of A, B, C throws, B and C remain and another
        // Execute would resume at B. A class that creates no object is dropped just the same.
        subCommands_.erase(subCommands_.begin());
    }
}

}  // namespace framework
