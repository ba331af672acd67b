/*
 * Carries Module74's requests to the main connection and its states back to the window through the
 * application facade. A posted request note reaches the command, which finds the proxy and has it
 * send the matching command. An info reply comes back through the proxy as an InfoReceived note,
 * which the mediator passes to the window. An action's reply brings no state, so it leads to a new
 * info request.
 */
#include "features/module74/Module74.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module74/Module74Names.h"
#include "features/module74/Module74Window.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0686.h"

namespace features {

namespace n = names;

// ---------------------------------------------------------------- proxy

Module74Proxy::Module74Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

// listening_ lets the handlers bind once per proxy object, so registering the same proxy again
// after a removal only clears removed_ and does not add a second pair of handlers.
void Module74Proxy::OnRegister() {
    removed_ = false;
    if (listening_) return;
    listening_ = true;
    framework::OnReply(this, &Module74Proxy::OnInfoReply);
    framework::OnPacketReply(this, n::kModule74ActionReplyId, &Module74Proxy::OnActionReply);
}

void Module74Proxy::RequestInfo() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule74InfoCommand));
}

void Module74Proxy::RequestAction() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule74ActionCommand));
}

void Module74Proxy::OnInfoReply(const net::Msg0686& m) {
    if (removed_) return;
    // The note carries a copy because Module74Window keeps the state and may draw it long after
    // this handler has returned.
    framework::Send(framework::AppFacade::Instance(), Module74Note::InfoReceived,
                    std::shared_ptr<const net::Msg0686>(CopyMessage(m)));
}

void Module74Proxy::OnActionReply(const framework::NetPacket&) {
    if (removed_) return;
    RequestInfo();
}

// ---------------------------------------------------------------- command

void Module74Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on the first note and then kept; while none is found, the note is
    // dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module74Proxy>();
    if (!proxy) return;
    if (Module74Note::RequestInfo.Matches(notification))
        proxy->RequestInfo();
    else if (Module74Note::RequestAction.Matches(notification))
        proxy->RequestAction();
}

// ---------------------------------------------------------------- mediator

Module74Mediator::Module74Mediator(Module74Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module74Mediator::ListNotificationInterests() { return {Module74Note::InfoReceived.Name()}; }

void Module74Mediator::HandleNotification(framework::INotification& notification) {
    if (!Module74Note::InfoReceived.Matches(notification)) return;
    Module74Window* window = Window();
    if (!window) return;
    const auto* info = framework::BodyOf(Module74Note::InfoReceived, notification);
    // A note without a body passes null on, which ShowInfo ignores.
    window->ShowInfo(info ? *info : nullptr);
}

// ---------------------------------------------------------------- registration

void RegisterModule74() {
    framework::AppFacade::SetCommandEntry<Module74Command>(
        framework::CommandSlot::Module74Command,
        {Module74Note::RequestInfo.Name(), Module74Note::RequestAction.Name()});
    framework::AppFacade::SetProxyEntry<Module74Proxy>(framework::ProxySlot::Module74Proxy);
    framework::WindowNames::Provide(n::kModule74WindowName, "Module74");
    // Module74Window repeats FlipStep by this name, so the card turn depends on the method being
    // registered here.
    engine::Class<Module74Window>(n::kModule74WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule74FlipMethod, &Module74Window::FlipStep);
}

}  // namespace features
