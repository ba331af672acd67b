/*
 * Carries Module49's requests to the server and brings the replies to its windows. A request
 * notification reaches the command, which calls the matching proxy method, and that sends on the
 * main connection. A reply packet enters through the handler bound to its message id, is decoded
 * and sent on as a notification, and the mediator passes the message to the main window or the
 * list window. Requests and replies are not paired: no pending request is recorded, so a reply is
 * handled whenever it comes. The registration functions at the end connect these parts and have to
 * run first.
 */
#include "features/module49/Module49.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module49/CountPicker.h"
#include "features/module49/Module49CountWindow.h"
#include "features/module49/Module49Names.h"
#include "features/module49/Module49Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0658.h"
#include "net/messages/Msg0659.h"
#include "net/messages/Msg0660.h"
#include "net/messages/Msg0661.h"
#include "net/messages/Msg0662.h"
#include "net/messages/Msg0663.h"

namespace features {

namespace {

namespace n = names;

// Msg is deduced from the notification, so the notification alone decides how the bytes are read:
// StateReceived carries a Msg0658, hence its packet is decoded as one. A payload that yields no
// message is dropped here, and listeners get no notification for it.
template <class Msg>
void Forward(const framework::NotificationDef<std::shared_ptr<Msg>>& note, const framework::NetPacket& packet) {
    std::shared_ptr<Msg> m = framework::MessageHub::Deserialize<Msg>(packet.Payload());
    if (m) framework::Send(framework::AppFacade::Instance(), note, std::move(m));
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module49Proxy::Module49Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    // The ids do not follow the order of the requests: 0661 brings the list and 0660 the result of
    // the list action. 0662 has no handler because it is the entry request, which is sent and not
    // received.
    framework::OnPacketReply(this, net::Msg0658::kMessageId, &Module49Proxy::OnState);
    framework::OnPacketReply(this, net::Msg0659::kMessageId, &Module49Proxy::OnActionResult);
    framework::OnPacketReply(this, net::Msg0661::kMessageId, &Module49Proxy::OnList);
    framework::OnPacketReply(this, net::Msg0660::kMessageId, &Module49Proxy::OnListActionResult);
    framework::OnPacketReply(this, net::Msg0663::kMessageId, &Module49Proxy::OnEntryResult);
}

// Serves the four requests that have no parameters, where the command id is the whole content.
void Module49Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module49Proxy::RequestState() { SendCommand(n::kModule49StateCommand); }
void Module49Proxy::RequestAction() { SendCommand(n::kModule49ActionCommand); }
void Module49Proxy::RequestList() { SendCommand(n::kModule49ListCommand); }
void Module49Proxy::RequestListAction() { SendCommand(n::kModule49ListActionCommand); }

// The choice needs an argument, so it has a message of its own instead of a bare command id. The
// id is not checked here; any value is sent.
void Module49Proxy::RequestEntry(int32_t entryId) {
    net::Msg0662 m;
    m.entryId = entryId;
    SendOnMainConnection(connection_, m);
}

void Module49Proxy::OnState(const framework::NetPacket& p) { Forward(Module49Note::StateReceived, p); }
void Module49Proxy::OnActionResult(const framework::NetPacket& p) { Forward(Module49Note::ActionResult, p); }
void Module49Proxy::OnList(const framework::NetPacket& p) { Forward(Module49Note::ListReceived, p); }
void Module49Proxy::OnListActionResult(const framework::NetPacket& p) { Forward(Module49Note::ListActionResult, p); }
void Module49Proxy::OnEntryResult(const framework::NetPacket& p) { Forward(Module49Note::EntryResult, p); }

// ---------------------------------------------------------------- command

void Module49Command::Execute(framework::INotification& notification) {
    // Looked up on first use and kept in the member. If the lookup gives nothing the request is
    // dropped without a message, and the next call on this object tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module49Proxy>();
    if (!proxy) return;
    if (Module49Note::RequestState.Matches(notification)) {
        proxy->RequestState();
    } else if (Module49Note::RequestAction.Matches(notification)) {
        proxy->RequestAction();
    } else if (Module49Note::RequestList.Matches(notification)) {
        proxy->RequestList();
    } else if (Module49Note::RequestListAction.Matches(notification)) {
        proxy->RequestListAction();
    } else if (Module49Note::ChooseEntry.Matches(notification)) {
        // The pointer separates a missing body from an id of 0: the former is logged and nothing
        // is sent, the latter goes out like any other id.
        if (const int32_t* id = framework::BodyOf(Module49Note::ChooseEntry, notification))
            proxy->RequestEntry(*id);
        else
            engine::Debug::LogWarning("Module49: an entry choice without an entry id");
    }
}

// ---------------------------------------------------------------- mediator

Module49Mediator::Module49Mediator(Module49Window* window) : WindowMediator(NAME, window) {}

// Keep this in step with the branches of HandleNotification: a notification whose name is not
// listed is not delivered to the mediator.
std::vector<std::string> Module49Mediator::ListNotificationInterests() {
    return {Module49Note::StateReceived.Name(), Module49Note::ActionResult.Name(), Module49Note::ListReceived.Name(),
            Module49Note::ListActionResult.Name(), Module49Note::EntryResult.Name()};
}

void Module49Mediator::HandleNotification(framework::INotification& notification) {
    // Covers both empty cases, no body at all and a body holding a null pointer. The result is
    // borrowed from the notification, so it is valid only during this call and a window must copy
    // what it wants to keep.
    auto bodyOf = [&](const auto& note) {
        const auto* body = framework::BodyOf(note, notification);
        return body && *body ? body->get() : nullptr;
    };
    if (Module49Note::StateReceived.Matches(notification)) {
        // The main window can be gone when a reply arrives; then the reply is dropped.
        if (auto* m = bodyOf(Module49Note::StateReceived); m && Window()) Window()->ShowState(*m);
    } else if (Module49Note::ActionResult.Matches(notification)) {
        if (auto* m = bodyOf(Module49Note::ActionResult); m && Window()) Window()->ShowActionResult(*m);
    } else if (Module49Note::ListReceived.Matches(notification)) {
        // Goes to the list window's singleton, so it does not depend on Window(). The body is
        // tested first, so an empty reply does not touch the singleton.
        if (auto* m = bodyOf(Module49Note::ListReceived)) Module49ListWindow::Instance()->ShowList(*m);
    } else if (Module49Note::ListActionResult.Matches(notification)) {
        if (auto* m = bodyOf(Module49Note::ListActionResult)) Module49ListWindow::Instance()->ShowListActionResult(*m);
    } else if (Module49Note::EntryResult.Matches(notification)) {
        if (auto* m = bodyOf(Module49Note::EntryResult)) Module49ListWindow::Instance()->ShowEntryResult(*m);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule49() {
    // These five names must match the branches of Module49Command::Execute. A name left out here
    // never reaches the command, and one without a branch there has no effect.
    framework::AppFacade::SetCommandEntry<Module49Command>(
        framework::CommandSlot::Module49Command,
        {Module49Note::RequestState.Name(), Module49Note::RequestAction.Name(), Module49Note::RequestList.Name(),
         Module49Note::RequestListAction.Name(), Module49Note::ChooseEntry.Name()});
    // The command's RetrieveProxy depends on this entry; without it the requests would end
    // silently.
    framework::AppFacade::SetProxyEntry<Module49Proxy>(framework::ProxySlot::Module49Proxy);
    framework::WindowNames::Provide(n::kModule49WindowName, "Module49");
    // DelayedCheck is registered under a string, so it can be found by name at run time; that
    // string must equal the one its callers use.
    engine::Class<Module49Window>(n::kModule49WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule49DelayedCheckMethod, &Module49Window::DelayedCheck);
    engine::Class<Module49ListWindow>(n::kModule49ListWindowName).Base<ui::WindowBase>();
    engine::Class<Module49InfoWindow>(n::kModule49InfoWindowName).Base<ui::WindowBase>();
    engine::Class<Module49CountWindow>(n::kModule49CountWindowName).Base<ui::WindowBase>();
}

void InstallModule49Services() {
    // Instance() is called at each request and not once at installation, so a window destroyed in
    // the meantime is made anew.
    struct CountPicker final : ICountPicker {
        void ShowCountPicker() override { Module49CountWindow::Instance()->Show(); }
    };
    // Static because the service is given only a pointer: a plain local would be destroyed on
    // return and leave that pointer dangling.
    static CountPicker picker;
    engine::Service<ICountPicker>::Install(&picker);
}

}  // namespace features
