// Module74: a progression of ten groups of ten steps with one action that
// advances it. The window posts Module74RequestInfo after its build and
// Module74RequestAction from its action button; the command turns them into
// the body-less requests 11402301 (the state, answered by a Msg0686) and
// 11402302 (the action, whose success asks for the state again). The
// mediator hands each state to the open window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/module74/Module74Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0686;
}

namespace features {

class Module74Window;

struct Module74Note {
    static constexpr framework::NotificationDef<> RequestInfo{names::kModule74NoteRequestInfo};
    static constexpr framework::NotificationDef<> RequestAction{names::kModule74NoteRequestAction};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0686>> InfoReceived{
        names::kModule74NoteInfoReceived};
};

class Module74Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule74ProxyName;

    Module74Proxy();
    // The reply handlers follow the proxy's registration: bound when the
    // facade takes it, silent once it is removed.
    void OnRegister() override;
    void OnRemove() override { removed_ = true; }

    void RequestInfo();
    void RequestAction();
    void OnInfoReply(const net::Msg0686& m);
    void OnActionReply(const framework::NetPacket& packet);

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
    bool removed_ = false;
};

class Module74Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module74Proxy> proxy;
};

class Module74Mediator : public WindowMediator<Module74Window> {
public:
    static constexpr const char* NAME = names::kModule74MediatorName;
    explicit Module74Mediator(Module74Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule74();
// Registers its test scenes (client --scene list names them).
void RegisterModule74Scenes();

}  // namespace features
