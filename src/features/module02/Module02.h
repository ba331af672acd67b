// Module02, the list module opened from Module01: its notifications, its
// proxy (the list and action requests and their replies, kept in
// Module01Data), its command and its mediator. The window is in
// Module02Window.h; the list's row is features/module02/Module02EntryCell.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module02/Module02Names.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace net {
class MessageBase;
class Msg0569;
}  // namespace net

namespace framework {
class IConnection;
}

namespace features {

class Module02Window;

// Module02Note (its list request is sent by Module01) is in SharedNotes.h.

class Module02Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module02Proxy";

    Module02Proxy();

    void RequestList(int32_t kind);
    void RequestAction(int32_t id);
    // Replaces Module01Data::Entries and ActionId, posts ListReady (code 0 only).
    void OnListReply(const net::Msg0569& m);
    // Code 0: the action is no longer available; posts ActionDone.
    void OnActionReply(const engine::Value& packet);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module02Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module02Proxy> proxy;
};

class Module02Mediator : public WindowMediator<Module02Window> {
public:
    static constexpr const char* NAME = names::kModule02MediatorName;

    explicit Module02Mediator(Module02Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule02();
// Registers its test scenes (client --scene list names them).
void RegisterModule02Scenes();

}  // namespace features
