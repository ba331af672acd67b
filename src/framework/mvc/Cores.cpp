/*
 * Keeps the three registries and routes notifications between them. A notification reaches
 * View::NotifyObservers, which calls the observers listed under its name; for a command name one
 * of these is the controller, whose InvokeNotifyMethod leads to ExecuteCommand and a fresh command
 * object. Mediators subscribe through the same observer lists, while the model just stores
 * proxies. The methods change their maps under the lock and call into handlers after releasing it,
 * so handlers can register or remove entries themselves.
 */
#include "framework/mvc/Cores.h"

#include <atomic>

namespace framework {

namespace {

// Double-checked creation: the object is fully built (including its
// initialisation hook) before it is published.
template <class T, class Make>
T& SingletonOf(std::atomic<T*>& slot, std::mutex& staticLock, Make make) {
    // Acquire pairs with the release store below: a thread that sees the pointer also sees the
    // finished object.
    T* p = slot.load(std::memory_order_acquire);
    if (p) return *p;
    std::lock_guard<std::mutex> guard(staticLock);
    // Looked at again because another thread may have built the object while this one waited.
    // Relaxed is enough here, as the mutex already orders the two threads.
    p = slot.load(std::memory_order_relaxed);
    if (!p) {
        // If make throws, the slot stays null and the next caller tries again. make must not ask
        // for the same singleton, since staticLock is not re-entrant.
        p = make();
        slot.store(p, std::memory_order_release);
    }
    return *p;
}

}  // namespace

// ---------------------------------------------------------------- View

View& View::Instance() {
    static std::atomic<View*> instance{nullptr};
    static std::mutex staticLock;
    return SingletonOf(instance, staticLock, [] {
        // Gives access to the protected constructor. The object is never deleted, so it stays
        // usable while other statics are being destroyed.
        struct Made : View {};
        View* v = new Made();
        v->InitializeView();
        return v;
    });
}

void View::RegisterObserver(const std::string& notificationName, std::shared_ptr<IObserver> observer) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    observerMap_[notificationName].push_back(std::move(observer));
}

void View::NotifyObservers(INotification& notification) {
    std::vector<std::shared_ptr<IObserver>> copy;
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        auto it = observerMap_.find(notification.Name());
        if (it == observerMap_.end()) return;
        // The copied shared_ptrs keep the observers alive and the loop valid even when a handler
        // unsubscribes itself or others.
        copy = it->second;
    }
    for (auto& observer : copy) observer->NotifyObserver(notification);
}

void View::RemoveObserver(const std::string& notificationName, const INotifyContext* notifyContext) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    auto it = observerMap_.find(notificationName);
    if (it == observerMap_.end()) return;
    auto& list = it->second;
    for (auto o = list.begin(); o != list.end(); ++o) {
        if ((*o)->CompareNotifyContext(notifyContext)) {
            // One match per call: removing A from [A, B, A] leaves [B, A]. The erase also
            // invalidates the iterator, so the loop has to stop here.
            list.erase(o);
            break;
        }
    }
    if (list.empty()) observerMap_.erase(it);
}

void View::RegisterMediator(std::shared_ptr<IMediator> mediator) {
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        const std::string name = mediator->MediatorName();
        if (mediatorMap_.count(name)) return;
        auto& entry = mediatorMap_[name];
        entry.mediator = mediator;
        entry.interests = mediator->ListNotificationInterests();
        if (!entry.interests.empty()) {
            // One observer object serves all interests. A name listed twice is subscribed twice
            // and delivers twice; RemoveMediator walks the same list, so it removes both.
            auto observer = std::make_shared<Observer>(std::string(kHandleNotificationMethod), mediator);
            // Copy: a virtual RegisterObserver override may touch the map.
            std::vector<std::string> interests = entry.interests;
            // RegisterObserver takes lock_ again, which works because the mutex is recursive.
            for (const auto& interest : interests) RegisterObserver(interest, observer);
        }
    }
    // By now the mediator can be retrieved and is subscribed, so its OnRegister may already send
    // notifications it listens to.
    mediator->OnRegister();
}

std::shared_ptr<IMediator> View::RetrieveMediator(const std::string& mediatorName) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    auto it = mediatorMap_.find(mediatorName);
    return it == mediatorMap_.end() ? nullptr : it->second.mediator;
}

std::shared_ptr<IMediator> View::RemoveMediator(const std::string& mediatorName) {
    std::shared_ptr<IMediator> mediator;
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        auto it = mediatorMap_.find(mediatorName);
        if (it == mediatorMap_.end()) return nullptr;
        // This reference keeps the mediator alive through the unsubscribing and OnRemove, even if
        // the map held the last one.
        mediator = it->second.mediator;
        // Taken out before the erase destroys the entry that owns the list.
        std::vector<std::string> interests = std::move(it->second.interests);
        mediatorMap_.erase(it);
        for (const auto& interest : interests) RemoveObserver(interest, mediator.get());
    }
    mediator->OnRemove();
    return mediator;
}

bool View::HasMediator(const std::string& mediatorName) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return mediatorMap_.count(mediatorName) != 0;
}

std::size_t View::ObserverCount(const std::string& notificationName) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    auto it = observerMap_.find(notificationName);
    return it == observerMap_.end() ? 0 : it->second.size();
}

// ---------------------------------------------------------------- Controller

Controller& Controller::Instance() {
    static std::atomic<Controller*> instance{nullptr};
    static std::mutex staticLock;
    return SingletonOf(instance, staticLock, [] {
        struct Made : Controller {};
        Controller* c = new Made();
        c->InitializeController();
        return c;
    });
}

// Creating the controller creates the view if need be. The view never asks for the controller, so
// the two creation locks cannot wait on each other.
void Controller::InitializeController() { view_ = &View::Instance(); }

std::shared_ptr<INotifyContext> Controller::SelfContext() {
    // The controller lives for the whole run: a non-owning pointer.
    return std::shared_ptr<INotifyContext>(std::shared_ptr<void>(), static_cast<INotifyContext*>(this));
}

void Controller::RegisterCommand(const std::string& notificationName, CommandClass commandClass) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    // One subscription per name, however often the class is replaced; a second observer would run
    // the command twice for one notification.
    if (!commandMap_.count(notificationName)) {
        view_->RegisterObserver(notificationName,
                                std::make_shared<Observer>(std::string(kExecuteCommandMethod), SelfContext()));
    }
    commandMap_[notificationName] = std::move(commandClass);
}

void Controller::ExecuteCommand(INotification& notification) {
    CommandClass cls;
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        auto it = commandMap_.find(notification.Name());
        if (it == commandMap_.end()) return;
        // Copied so the command can run unlocked and may replace or remove its own registration
        // meanwhile.
        cls = it->second;
    }
    if (auto command = cls.Create()) command->Execute(notification);
}

void Controller::RemoveCommand(const std::string& notificationName) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    auto it = commandMap_.find(notificationName);
    if (it == commandMap_.end()) return;
    // Uses the same INotifyContext pointer that SelfContext gave the observer, so the comparison
    // matches. Were the observer left behind, registering the name again would add a second one.
    view_->RemoveObserver(notificationName, static_cast<INotifyContext*>(this));
    commandMap_.erase(it);
}

bool Controller::HasCommand(const std::string& notificationName) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return commandMap_.count(notificationName) != 0;
}

// The result tells whether the method name was recognised, not whether a command ran:
// ExecuteCommand returns quietly when the name has no class.
bool Controller::InvokeNotifyMethod(std::string_view method, INotification& notification) {
    if (!EqualsIgnoreCase(method, kExecuteCommandMethod)) return false;
    ExecuteCommand(notification);
    return true;
}

// ---------------------------------------------------------------- Model

Model& Model::Instance() {
    static std::atomic<Model*> instance{nullptr};
    static std::mutex staticLock;
    return SingletonOf(instance, staticLock, [] {
        struct Made : Model {};
        Model* m = new Made();
        m->InitializeModel();
        return m;
    });
}

void Model::RegisterProxy(std::shared_ptr<IProxy> proxy) {
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        // Stored before OnRegister, so the proxy can already be retrieved by name from inside that
        // call.
        proxyMap_[proxy->ProxyName()] = proxy;
    }
    proxy->OnRegister();
}

std::shared_ptr<IProxy> Model::RetrieveProxy(const std::string& proxyName) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    auto it = proxyMap_.find(proxyName);
    return it == proxyMap_.end() ? nullptr : it->second;
}

std::shared_ptr<IProxy> Model::RemoveProxy(const std::string& proxyName) {
    std::shared_ptr<IProxy> removed;
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        if (!proxyMap_.count(proxyName)) return nullptr;
        // Locks lock_ a second time, which the recursive mutex allows.
        removed = RetrieveProxy(proxyName);
        proxyMap_.erase(proxyName);
    }
    // Runs after the erase, so HasProxy already answers false for this name unless another proxy
    // took it meanwhile.
    if (removed) removed->OnRemove();
    return removed;
}

bool Model::HasProxy(const std::string& proxyName) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return proxyMap_.count(proxyName) != 0;
}

}  // namespace framework
