/*
 * Carries Module02's two requests to the server and brings their replies back to its window. A
 * notification reaches the command, which has the proxy send the matching message; a reply handler
 * then writes into the shared Module01Data and posts a second notification, which the mediator
 * turns into a call on the window. The reply notes are sent without a body, so the data has to be
 * stored before they go out.
 */
#include "features/module02/Module02.h"

#include <limits>

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module01/Module01Data.h"
#include "features/module02/Module02Names.h"
#include "features/module02/Module02Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0568.h"
#include "net/messages/Msg0569.h"
#include "net/messages/Msg0571.h"
#include "net/messages/Msg1097.h"

namespace features {

// ---------------------------------------------------------------- proxy

Module02Proxy::Module02Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module02Proxy");
    framework::OnReply(this, &Module02Proxy::OnListReply);
    // This reply is registered by its id and arrives as a raw packet, so OnActionReply has to
    // check the result code itself.
    framework::MessageHub::AddListener(framework::KeyOf(names::kModule02ActionReplyId),
                                       framework::MessageHandler(this, &Module02Proxy::OnActionReply));
}

void Module02Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module02Proxy::RequestList(int32_t kind) {
    net::Msg0568 m;
    m.kind = kind;
    SendOn(m);
}

void Module02Proxy::RequestAction(int32_t id) {
    net::Msg0571 m;
    m.actionId = id;
    SendOn(m);
}

void Module02Proxy::OnListReply(const net::Msg0569& m) {
    Module01Data& d = Module01Data::Instance();
    if (d.Entries)
        d.Entries->clear();
    else
        d.Entries.emplace();
    for (const auto& e : m.entries)
        if (e) {
            // Levels count from 1 on the wire; the lowest value stays where it is.
            const int32_t level = e->level > std::numeric_limits<int32_t>::min() ? e->level - 1 : e->level;
            // The values are positional and must follow Module02Entry's order. A wire level of 3
            // is stored as 2; null entries are skipped, so the list can be shorter than the
            // reply's.
            d.Entries->push_back(Module02Entry{e->id, e->name, level, e->value, e->chapter});
        }
    d.ActionId = m.actionId;
    framework::Send(framework::AppFacade::Instance(), Module02Note::ListReady);
}

void Module02Proxy::OnActionReply(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    // A value that holds no packet, or a non-zero result code, leaves ActionAvailable as it was
    // and posts nothing.
    if (!p || p->ResultCode() != 0) return;
    Module01Data::Instance().ActionAvailable = false;
    framework::Send(framework::AppFacade::Instance(), Module02Note::ActionDone);
}

// ---------------------------------------------------------------- command

void Module02Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. If it isn't found, this notification is
    // dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module02Proxy>();
    if (!proxy) return;
    if (Module02Note::RequestList.Matches(notification)) {
        // The test is on the pointer, so a kind of 0 is still sent; only a missing body sends
        // nothing.
        if (const int32_t* kind = framework::BodyOf(Module02Note::RequestList, notification)) proxy->RequestList(*kind);
    } else if (Module02Note::Action.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module02Note::Action, notification)) proxy->RequestAction(*id);
    }
}

// ---------------------------------------------------------------- mediator

Module02Mediator::Module02Mediator(Module02Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module02Mediator::ListNotificationInterests() {
    // Each name listed here needs its own branch in HandleNotification.
    return {Module02Note::ListReady.Name(), Module02Note::ActionDone.Name()};
}

void Module02Mediator::HandleNotification(framework::INotification& notification) {
    Module02Window* window = Window();
    if (!window) return;
    if (Module02Note::ListReady.Matches(notification))
        window->RefreshList();
    else if (Module02Note::ActionDone.Matches(notification))
        window->DisableActionButton();
}

// ---------------------------------------------------------------- registration

void RegisterModule02() {
    // The names given here pair with the branches in Execute: a further request needs both.
    framework::AppFacade::SetCommandEntry<Module02Command>(
        framework::CommandSlot::Module02Command, {Module02Note::RequestList.Name(), Module02Note::Action.Name()});
    framework::AppFacade::SetProxyEntry<Module02Proxy>(framework::ProxySlot::Module02Proxy);
    framework::WindowNames::Provide(kModule02WindowName, "Module02");
    engine::Class<Module02Window>(kModule02WindowName).Base<ui::WindowBase>();
}

}  // namespace features
