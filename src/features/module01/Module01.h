// Module01, the stage module: its notifications, its proxy (the page
// information request, the enter request and the information reply, kept
// in Module01Data), its command (the window's two requests) and its
// mediator (the information refresh and the shared close for the window).
// Its shared data and stage list are in features/module01/Module01Data.h, its
// window in Module01Window.h, its chosen names in features/names/FeatureNames.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module01/Module01Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace net {
class MessageBase;
class Msg0566;
}  // namespace net

namespace framework {
class IConnection;
}

namespace features {

class Module01Window;

struct Module01Note {
    // The page (0 first, 1 second) whose information the window asks for.
    static constexpr framework::NotificationDef<int32_t> RequestInfo{"Module01Note.RequestInfo"};
    // The chosen level number 1-4.
    static constexpr framework::NotificationDef<int32_t> RequestEnter{"Module01Note.RequestEnter"};
    // Module01Data holds a new information reply.
    static constexpr framework::NotificationDef<> InfoReady{"Module01Note.InfoReady"};
};

class Module01Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module01Proxy";

    Module01Proxy();

    void RequestInfo(int32_t page);
    void RequestEnter(int32_t level);
    // Copies the reply into Module01Data and posts InfoReady (code 0 only).
    void OnInfo(const net::Msg0566& m);
    // The second reply of the module: neither examined nor decoded.
    void OnSecondReply(const engine::Value& packet);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module01Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module01Proxy> proxy;
};

class Module01Mediator : public WindowMediator<Module01Window> {
public:
    static constexpr const char* NAME = names::kModule01MediatorName;

    explicit Module01Mediator(Module01Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The command under its two names, the proxy in its start-up slot, the
// window's class and registry name.
void RegisterModule01();

}  // namespace features
