// Module42, the activity list: its proxy (five requests, seven replies), its
// command and its mediator. The store and the notifications are
// features/module42/Module42Data.h; the window is Module42Window.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module42/Module42Data.h"
#include "features/module42/Module42Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0235;
class Msg0362;
class Msg0363;
class Msg0364;
class Msg0564;
class Msg0865;
class Msg0999;
class Msg1051;
}  // namespace net

namespace features {

class Module42Window;

class Module42Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule42ProxyName;

    Module42Proxy();

    void Request01();
    void RequestEntry(int32_t value);
    void Activate(int32_t id);
    void RequestShared01();
    void Request04();

    void OnList(const net::Msg0364& m);
    void OnEntry(const net::Msg0363& m);
    void OnCode(const net::Msg0362& m);
    void OnLinkText(const net::Msg0999& m);
    void OnStateList(const net::Msg0235& m);
    void OnLinkId(const net::Msg0865& m);
    void OnSharedState(const net::Msg0564& m);

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module42Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module42Proxy> proxy;
};

class Module42Mediator : public WindowMediator<Module42Window> {
public:
    static constexpr const char* NAME = names::kModule42MediatorName;
    explicit Module42Mediator(Module42Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule42();
// Registers its test scenes (client --scene list names them).
void RegisterModule42Scenes();
// Module42's links to Module33 and to its own window (IModule42Links).
void InstallModule42Services();

}  // namespace features
