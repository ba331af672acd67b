// Module90: one event the server describes. Its proxy keeps the latest
// event state record (Msg1003, which the server pushes) and, when the window
// asks, requests the details of the event it names; the reply's record goes
// to Module90Window through the info-ready notification.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module90/Module90Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0631;
class Msg1003;
class Msg1108;
}  // namespace net

namespace features {

class Module90Window;

struct Module90Note {
    static constexpr framework::NotificationDef<> Request{names::kModule90RequestNote};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg1108>> InfoReady{names::kModule90InfoReadyNote};
    static constexpr framework::NotificationDef<> Unused{names::kModule90UnusedNote};
};

class Module90Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule90ProxyName;

    Module90Proxy();
    void OnRegister() override;

    // Sends nothing before a state record has arrived (no event to name).
    void RequestInfo();
    void OnInfo(const net::Msg0631& m);
    void OnState(const framework::NetPacket& packet);

    std::shared_ptr<net::Msg1003> lastState;

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module90Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module90Proxy> proxy;
};

class Module90Mediator : public WindowMediator<Module90Window> {
public:
    static constexpr const char* NAME = names::kModule90MediatorName;
    explicit Module90Mediator(Module90Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule90();
// Registers its test scenes (client --scene list names them).
void RegisterModule90Scenes();

}  // namespace features
