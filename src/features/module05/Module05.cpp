/*
 * Carries the task board's traffic between the window, the notification system and the server. A
 * RequestList or Claim notification reaches the command, which calls the proxy to send the
 * request. The reply comes back to the proxy through the message hub and leaves it as ListChanged,
 * on which the mediator makes the window show its page again. GoTo skips the proxy and goes
 * straight from the mediator to the window. Registration ties these parts together by name.
 */
#include "features/module05/Module05.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module05/Module05Names.h"
#include "features/module05/Module05Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0539.h"
#include "net/messages/Msg0540.h"

namespace features {

// ---------------------------------------------------------------- proxy

Module05Proxy::Module05Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module05Proxy");
    // The hub key is taken from a default-built message, so the reply's id is not written a second
    // time here.
    framework::MessageHub::AddListener(framework::KeyOf(framework::MessageIdOf(net::Msg0539())),
                                       framework::MessageHandler(this, &Module05Proxy::OnTaskList));
}

void Module05Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module05Proxy::RequestList() {
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    connection_->Send(framework::CommandRequest(names::kModule05ListCommand));
}

void Module05Proxy::RequestClaim(int32_t taskId) {
    net::Msg0540 m;
    m.entryId = taskId;
    SendOn(m);
}

void Module05Proxy::OnTaskList(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    // A packet that cannot be read or has a non-zero result code raises no notification, so the
    // board is not redrawn for a failed request.
    if (!p || p->ResultCode() != 0) return;
    framework::Send(framework::AppFacade::Instance(), Module05Note::ListChanged);
}

// ---------------------------------------------------------------- command

void Module05Command::Execute(framework::INotification& notification) {
    // Looked up on first use and then kept; while no proxy is found, the notification is dropped
    // and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module05Proxy>();
    if (!proxy) return;
    if (Module05Note::RequestList.Matches(notification)) {
        proxy->RequestList();
    } else if (Module05Note::Claim.Matches(notification)) {
        // A claim without a task id in its body sends nothing.
        if (const int32_t* id = framework::BodyOf(Module05Note::Claim, notification)) proxy->RequestClaim(*id);
    }
}

// ---------------------------------------------------------------- mediator

Module05Mediator::Module05Mediator(Module05Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module05Mediator::ListNotificationInterests() {
    // A name missing here never reaches HandleNotification, so a new branch there needs its name
    // in this list too.
    return {Module05Note::ListChanged.Name(), Module05Note::GoTo.Name()};
}

void Module05Mediator::HandleNotification(framework::INotification& notification) {
    Module05Window* window = Window();
    if (!window) return;
    if (Module05Note::ListChanged.Matches(notification)) {
        window->ShowPage();
    } else if (Module05Note::GoTo.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module05Note::GoTo, notification)) window->GoToTask(*id);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule05() {
    // These names must match the branches of Module05Command::Execute.
    framework::AppFacade::SetCommandEntry<Module05Command>(
        framework::CommandSlot::Module05Command, {Module05Note::RequestList.Name(), Module05Note::Claim.Name()});
    framework::AppFacade::SetProxyEntry<Module05Proxy>(framework::ProxySlot::Module05Proxy);
    framework::WindowNames::Provide(names::kModule05WindowName, "Module05");
    engine::Class<Module05Window>(names::kModule05WindowName).Base<ui::WindowBase>();
}

}  // namespace features
