/*
 * Carries Module28's traffic between the server connection and its two windows. A request
 * notification reaches Module28Command, which calls the proxy to send a message or a bare command
 * id. Replies come back through the proxy's listeners, which turn them into notifications that the
 * mediators hand to their windows. The open reply also stores the pending id in Module28State
 * before it asks for windows. RegisterModule28 has to run first, as it ties the command, the proxy
 * and the windows to the framework.
 */
#include "features/module28/Module28.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module28/Module28Names.h"
#include "features/module28/Module28Second.h"
#include "features/module28/Module28State.h"
#include "features/module28/Module28Windows.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0955.h"
#include "net/messages/Msg0956.h"
#include "net/messages/Msg0957.h"
#include "net/messages/Msg0959.h"
#include "net/messages/Msg0960.h"
#include "net/messages/Msg0979.h"
#include "net/messages/Msg0980.h"
#include "net/messages/Msg0981.h"
#include "ui/window/ComponentRegistry.h"

namespace features {

namespace {
framework::AppFacade& Facade() { return framework::AppFacade::Instance(); }

// The listeners keep a copy made from the reply's bytes.
template <class M>
std::shared_ptr<M> CopyOf(const M& m) {
    // Serialize takes a non-const reference, hence the cast. The round trip yields a separate
    // object, so a listener that keeps the pointer does not depend on the lifetime of the
    // handler's reference.
    auto bytes = framework::MessageEncoder::Serialize(const_cast<M&>(m));
    return std::shared_ptr<M>(framework::MessageHub::Deserialize<M>(bytes));
}
}  // namespace

// ---------------------------------------------------------------- proxy

Module28Proxy::Module28Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    // This listener is keyed by a bare id because OnAck takes a raw value. The OnReply calls below
    // name no id, as the message type comes from each handler's parameter.
    framework::MessageHub::AddListener(framework::KeyOf(names::kModule28AckReplyId),
                                       framework::MessageHandler(this, &Module28Proxy::OnAck));
    framework::OnReply(this, &Module28Proxy::OnSecondChoiceReply);
    framework::OnReply(this, &Module28Proxy::OnFirstChoiceReply);
    framework::OnReply(this, &Module28Proxy::OnSecondStateReply);
    framework::OnReply(this, &Module28Proxy::OnFirstListReply);
    framework::OnReply(this, &Module28Proxy::OnOpenReply);
}

void Module28Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module28Proxy::SendCommand(int32_t id) {
    // The constructor may have found no connection, so the lookup is repeated here and its result
    // kept. If there is still none, the command is dropped without a queue or a retry.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (connection_) connection_->Send(framework::CommandRequest(id));
}

void Module28Proxy::SendSwitch(bool value) {
    net::Msg0955 m;
    m.switchOn = value;
    SendOn(m);
}

void Module28Proxy::SendSecondChoice(int32_t id) {
    net::Msg0956 m;
    m.chosenId = id;
    SendOn(m);
}

// Sending changes nothing locally. The window learns the id in use from the FirstChoice
// notification, whose body is the reply's inUseId and not the id asked for here.
void Module28Proxy::SendFirstChoice(int32_t id) {
    net::Msg0957 m;
    m.chosenId = id;
    SendOn(m);
}

void Module28Proxy::RequestSecondState() { SendCommand(names::kModule28RequestSecondCommand); }

void Module28Proxy::RequestFirstList() { SendCommand(names::kModule28RequestFirstCommand); }

void Module28Proxy::OnAck(const engine::Value&) {}

void Module28Proxy::OnSecondChoiceReply(const net::Msg0980& m) {
    // Only the id travels on, by value, so this reply and the first choice's need no CopyOf.
    framework::Send(Facade(), Module28Note::SecondChoice, m.inUseId);
}

void Module28Proxy::OnFirstChoiceReply(const net::Msg0981& m) {
    framework::Send(Facade(), Module28Note::FirstChoice, m.inUseId);
}

void Module28Proxy::OnSecondStateReply(const net::Msg0959& m) {
    framework::Send(Facade(), Module28Note::SecondState, CopyOf(m));
}

void Module28Proxy::OnFirstListReply(const net::Msg0960& m) {
    framework::Send(Facade(), Module28Note::FirstList, CopyOf(m));
}

void Module28Proxy::OnOpenReply(const net::Msg0979& m) {
    // The id is stored before the open requests go out, so code they run sees this reply's id and
    // not the one from an earlier reply.
    Module28State::PendingId = m.pendingId;
    framework::Send(Facade(), framework::kWindowOpen,
                    framework::WindowOpenRequest{names::kModule28WindowName, 0, 1, {}});
    const auto& table = ui::ComponentRegistry::TableClasses();
    // The first registered table class is opened as well. The check is needed because front() on
    // an empty list is undefined.
    if (!table.empty())
        framework::Send(Facade(), framework::kWindowOpen, framework::WindowOpenRequest{table.front(), 0, 2, {}});
}

// ---------------------------------------------------------------- command

void Module28Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. When the lookup fails, this notification
    // is dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module28Proxy>();
    if (!proxy) return;
    // A body of another type than its case expects sends nothing (BodyOf logs it).
    if (Module28Note::SetSwitch.Matches(notification)) {
        // The condition tests the pointer, not the value it points to, so a body of false still
        // sends SendSwitch(false). The id cases below work the same way, and an id of 0 is sent
        // too.
        if (const bool* on = framework::BodyOf(Module28Note::SetSwitch, notification)) proxy->SendSwitch(*on);
    } else if (Module28Note::ChooseSecond.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module28Note::ChooseSecond, notification))
            proxy->SendSecondChoice(*id);
    } else if (Module28Note::ChooseFirst.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module28Note::ChooseFirst, notification)) proxy->SendFirstChoice(*id);
    } else if (Module28Note::RequestSecond.Matches(notification)) {
        proxy->RequestSecondState();
    } else if (Module28Note::RequestFirst.Matches(notification)) {
        proxy->RequestFirstList();
    }
}

// ---------------------------------------------------------------- mediators

Module28Mediator::Module28Mediator(Module28MainWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module28Mediator::ListNotificationInterests() {
    // Only notifications named here are delivered to the mediator, so a new branch in
    // HandleNotification needs its name in this list.
    return {Module28Note::FirstList.Name(), Module28Note::SelectEntry.Name(), Module28Note::FirstChoice.Name()};
}

void Module28Mediator::HandleNotification(framework::INotification& notification) {
    Module28MainWindow* window = Window();
    if (!window) return;
    if (Module28Note::FirstList.Matches(notification)) {
        const auto* m = framework::BodyOf(Module28Note::FirstList, notification);
        // The body is itself a shared pointer, so there are two levels: m is null for a body of
        // another type, and *m may be empty. The window is called in both cases and has to accept
        // null, unlike the second mediator, which skips such a state.
        window->OnFirstList(m ? *m : nullptr);
    } else if (Module28Note::SelectEntry.Matches(notification)) {
        // SelectEntry is not among the command's notifications, so selecting a tile sends no
        // request through it. The choice in use is updated by the FirstChoice branch.
        if (const int32_t* id = framework::BodyOf(Module28Note::SelectEntry, notification)) window->Select(*id);
    } else if (Module28Note::FirstChoice.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module28Note::FirstChoice, notification)) window->OnFirstChoice(*id);
    }
}

Module28SecondMediator::Module28SecondMediator(Module28SecondWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module28SecondMediator::ListNotificationInterests() {
    return {Module28Note::SecondChoice.Name(), Module28Note::SecondState.Name(), Module28Note::ViewClosed.Name()};
}

void Module28SecondMediator::HandleNotification(framework::INotification& notification) {
    Module28SecondWindow* window = Window();
    if (!window) return;
    if (Module28Note::SecondState.Matches(notification)) {
        // A body that is no state is passed over.
        const auto* m = framework::BodyOf(Module28Note::SecondState, notification);
        if (m && *m) window->OnSecondState(*m);
    } else if (Module28Note::SecondChoice.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module28Note::SecondChoice, notification))
            window->OnSecondChoice(*id);
    } else if (Module28Note::ViewClosed.Matches(notification)) {
        // ViewClosed is also raised for the model viewer, so this call does not prove that the
        // main window has closed.
        window->OnMainClosed();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule28() {
    // These five names mirror the branches of Module28Command::Execute. A request missing here
    // would not reach the command, and one without a branch there would do nothing.
    framework::AppFacade::SetCommandEntry<Module28Command>(
        framework::CommandSlot::Module28Command,
        {Module28Note::SetSwitch.Name(), Module28Note::ChooseSecond.Name(), Module28Note::ChooseFirst.Name(),
         Module28Note::RequestSecond.Name(), Module28Note::RequestFirst.Name()});
    framework::AppFacade::SetProxyEntry<Module28Proxy>(framework::ProxySlot::Module28Proxy);
    framework::WindowNames::Provide(names::kModule28WindowName, "Module28");
    framework::WindowNames::Provide(names::kModule28SecondWindowName, "Module28");
    RegisterModule28Windows();
    RegisterModule28Second();
}

}  // namespace features
