// Module05, the task board: its notifications, its proxy (the task list
// request, the claim request, the task list reply), its command and its
// mediator. The data are features/module05/Module05Config.h (the main
// screen's proxy fills the states); the window is Module05Window.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module05/Module05Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
}

namespace features {

class Module05Window;

struct Module05Note {
    static constexpr framework::NotificationDef<> RequestList{"Module05Note.RequestList"};
    // The task id whose reward is claimed.
    static constexpr framework::NotificationDef<int32_t> Claim{"Module05Note.Claim"};
    // Module05Config's states hold a new list.
    static constexpr framework::NotificationDef<> ListChanged{"Module05Note.ListChanged"};
    // The task id whose place or window the player goes to.
    static constexpr framework::NotificationDef<int32_t> GoTo{"Module05Note.GoTo"};
};

class Module05Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module05Proxy";

    Module05Proxy();

    void RequestList();
    void RequestClaim(int32_t taskId);
    // Code 0: ListChanged (the main screen's proxy has stored the states).
    void OnTaskList(const engine::Value& packet);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module05Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module05Proxy> proxy;
};

class Module05Mediator : public WindowMediator<Module05Window> {
public:
    static constexpr const char* NAME = names::kModule05MediatorName;

    explicit Module05Mediator(Module05Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule05();
// Registers its test scenes (client --scene list names them).
void RegisterModule05Scenes();

}  // namespace features
