// Module60 and Module61, the twin upgrade modules: an equipment item becomes
// the item of the next tier (id + 100) for a material and money. Their
// notifications, proxies (one request, one reply each), commands and
// mediators; the windows are Module60Window.h. The twins share one code
// shape and differ in their messages and names (UpgradeTwin).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module60/Module60Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0767;
class Msg0978;
}  // namespace net

namespace features {

class Module60Window;
class Module61Window;

// The upgrade request: the item's id text, its row values 3 and 2, and
// whether a money shortfall is covered with the exchange currency (0 or 1).
struct UpgradeRequestBody {
    std::string itemId;
    int32_t rowValue3 = 0;
    int32_t itemB = 0;
    int32_t coverShortfall = 0;
    bool operator==(const UpgradeRequestBody&) const = default;
};

struct Module60Note {
    static constexpr framework::NotificationDef<UpgradeRequestBody> Upgrade{names::kModule60Upgrade};
    // Body: the id of the item the upgrade produced.
    static constexpr framework::NotificationDef<int32_t> UpgradeDone{names::kModule60UpgradeDone};
};

struct Module61Note {
    static constexpr framework::NotificationDef<UpgradeRequestBody> Upgrade{names::kModule61Upgrade};
    static constexpr framework::NotificationDef<int32_t> UpgradeDone{names::kModule61UpgradeDone};
};

class Module60Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule60ProxyName;
    Module60Proxy();
    void RequestUpgrade(const UpgradeRequestBody& body);
    void OnUpgradeReply(const engine::Value& packet);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module61Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule61ProxyName;
    Module61Proxy();
    void RequestUpgrade(const UpgradeRequestBody& body);
    void OnUpgradeReply(const engine::Value& packet);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module60Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module60Proxy> proxy;
};

class Module61Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module61Proxy> proxy;
};

class Module60Mediator : public WindowMediator<Module60Window> {
public:
    static constexpr const char* NAME = names::kModule60MediatorName;
    explicit Module60Mediator(Module60Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module61Mediator : public WindowMediator<Module61Window> {
public:
    static constexpr const char* NAME = names::kModule61MediatorName;
    explicit Module61Mediator(Module61Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule60();
// Registers its test scenes (client --scene list names them).
void RegisterModule60Scenes();
void RegisterModule61();

}  // namespace features
