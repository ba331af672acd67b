/*
 * Carries one event's details from the server to its window. The window's Request note runs the
 * command, which calls the proxy; the proxy asks for the event named by the last pushed state, and
 * the reply travels back as an InfoReady note that the mediator passes to SetData.
 * RegisterModule90 ties these parts to the application by name and slot.
 */
#include "features/module90/Module90.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module90/Module90Names.h"
#include "features/module90/Module90Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0630.h"
#include "net/messages/Msg0631.h"
#include "net/messages/Msg1003.h"
#include "net/messages/Msg1108.h"

namespace features {

namespace n = names;
using framework::AppFacade;

// ---------------------------------------------------------------- proxy

Module90Proxy::Module90Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module90Proxy::OnRegister() {
    // A repeated registration must not subscribe the two handlers again, or one reply would be
    // handled twice.
    if (listening_) return;
    listening_ = true;
    // The state record counts whatever its code.
    framework::OnPacketReply(this, net::Msg1003::kMessageId, &Module90Proxy::OnState, framework::ReplyCodes::Any);
    framework::OnReply(this, &Module90Proxy::OnInfo);
}

void Module90Proxy::RequestInfo() {
    if (!lastState) return;
    net::Msg0630 m;
    m.entryId = lastState->eventId;
    SendOnMainConnection(connection_, m);
}

void Module90Proxy::OnInfo(const net::Msg0631& m) {
    std::shared_ptr<net::Msg1108> detail;
    // A reply without a detail still sends InfoReady, with a null record that SetData ignores.
    if (m.detail) detail = CopyMessage(*m.detail);
    framework::Send(AppFacade::Instance(), Module90Note::InfoReady, detail);
}

void Module90Proxy::OnState(const framework::NetPacket& packet) {
    // Each push replaces the whole record, so RequestInfo names the event of the latest push.
    lastState = framework::MessageHub::Deserialize<net::Msg1003>(packet.Payload());
}

// ---------------------------------------------------------------- command

void Module90Command::Execute(framework::INotification& notification) {
    // Looked up on first use and then kept; while the lookup finds no proxy, the request is
    // dropped.
    if (!proxy) proxy = framework::RetrieveProxy<Module90Proxy>();
    if (proxy && Module90Note::Request.Matches(notification)) proxy->RequestInfo();
}

// ---------------------------------------------------------------- mediator

Module90Mediator::Module90Mediator(Module90Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module90Mediator::ListNotificationInterests() {
    return {Module90Note::InfoReady.Name(), Module90Note::Unused.Name()};
}

void Module90Mediator::HandleNotification(framework::INotification& notification) {
    Module90Window* window = Window();
    // Of the two notes listed above, only InfoReady gets past this check.
    if (!window || !Module90Note::InfoReady.Matches(notification)) return;
    const auto* body = framework::BodyOf(Module90Note::InfoReady, notification);
    // BodyOf gives a pointer to the shared pointer, so a missing body and a null record both reach
    // SetData as null.
    window->SetData(body ? *body : nullptr);
}

// ---------------------------------------------------------------- registration

void RegisterModule90() {
    // The window sends Request while it is being built, so the command and proxy entries have to
    // exist before it opens.
    framework::AppFacade::SetCommandEntry<Module90Command>(framework::CommandSlot::Module90Command,
                                                           {Module90Note::Request.Name()});
    framework::AppFacade::SetProxyEntry<Module90Proxy>(framework::ProxySlot::Module90Proxy);
    framework::WindowNames::Provide(n::kModule90WindowName, "Module90");
    engine::Class<Module90Window>(n::kModule90WindowName).Base<ui::WindowBase>();
}

}  // namespace features
