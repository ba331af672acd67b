/*
 * Carries forms and entries between the window's notifications and the server. Module52Command
 * turns each request notification into a call on Module52Proxy, which sends the matching message
 * over the main connection. Replies come back to the proxy's handlers, which convert them into
 * notification bodies, and Module52Mediator passes those to the open window. The proxy keeps no
 * form or entry itself, so what arrives while no window is open is not stored here.
 * RegisterModule52 has to run first, as it ties the notification names to the command and provides
 * the proxy.
 */
#include "features/module52/Module52.h"

#include "engine/core/OutsideNumbers.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module52/Module52Names.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0459.h"
#include "net/messages/Msg0460.h"
#include "net/messages/Msg0461.h"
#include "net/messages/Msg0462.h"
#include "net/messages/Msg0463.h"
#include "net/messages/Msg0464.h"
#include "net/messages/Msg0470.h"
#include "net/messages/Msg0496.h"
#include "net/messages/Msg0497.h"
#include "net/messages/Msg1083.h"

namespace features {

namespace {
namespace n = names;
using N = Module52Notes;

// A template so that the lists of Msg0460 and Msg0470 share one conversion. Each entry is copied
// into a new Msg1083, so the result does not depend on the received message staying alive. Order
// is kept and null elements are dropped: a list of three with a null in the middle gives two
// entries. The fields are copied by hand, so a field added to the message needs a line here too.
template <class List>
std::vector<Module52Entry> EntriesOf(const List& list) {
    std::vector<Module52Entry> out;
    for (const auto& e : list) {
        if (!e) continue;
        auto c = std::make_shared<net::Msg1083>();
        c->entryId = e->entryId;
        c->time = e->time;
        c->status = e->status;
        c->category = e->category;
        c->heading = e->heading;
        c->firstText = e->firstText;
        c->secondText = e->secondText;
        c->choice = e->choice;
        out.push_back(c);
    }
    return out;
}
}  // namespace

// ---------------------------------------------------------------- proxy

Module52Proxy::Module52Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module52Proxy::OnForm);
    framework::OnReply(this, &Module52Proxy::OnEntries);
    framework::OnReply(this, &Module52Proxy::OnFormResult);
    // These two replies arrive as raw packets and are registered for any result code, so failures
    // reach the handlers as well. That is why OnReplyA and OnReplyB test the code themselves.
    framework::OnPacketReply(this, n::kModule52ReplyAId, &Module52Proxy::OnReplyA, framework::ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule52ReplyBId, &Module52Proxy::OnReplyB, framework::ReplyCodes::Any);
    framework::OnReply(this, &Module52Proxy::OnEntriesUpdated);
    framework::OnReply(this, &Module52Proxy::OnChoiceAccepted);
}

void Module52Proxy::RequestForm() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule52FormCommand));
}

// The category is sent unchanged, so the caller must pass it counted from 1. The shift by one
// happens only on the way in, in OnForm.
void Module52Proxy::SendForm(const Module52FormBody& body) {
    net::Msg0461 m;
    m.submit = body.submit;
    m.title = body.title;
    m.body = body.body;
    m.category = body.category;
    SendOnMainConnection(connection_, m);
}

void Module52Proxy::RequestEntries() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule52EntriesCommand));
}

void Module52Proxy::SendEntryShown(int64_t id) {
    net::Msg0463 m;
    m.entryId = id;
    SendOnMainConnection(connection_, m);
}

void Module52Proxy::SendEntryAction(int64_t id) {
    net::Msg0464 m;
    m.entryId = id;
    SendOnMainConnection(connection_, m);
}

void Module52Proxy::SendChoice(const Module52ChoiceBody& body) {
    net::Msg0496 m;
    m.choice = body.choice;
    m.entryId = body.entryId;
    SendOnMainConnection(connection_, m);
}

void Module52Proxy::OnForm(const net::Msg0459& m) {
    // Turns the server's category, counted from 1, into one counted from 0: 3 becomes 2. The
    // subtraction is done in 64 bits so that the lowest 32-bit value cannot overflow before
    // CheckedInt narrows the result. A category of 0 gives -1, which fits an int32_t.
    framework::Send(framework::AppFacade::Instance(), N::FormArrived,
                    Module52FormArrival{engine::CheckedInt<int32_t>(int64_t(m.category) - 1, "Msg0459", "category"),
                                        m.badgeCount, m.title, m.body, m.note});
}

void Module52Proxy::OnEntries(const net::Msg0460& m) {
    framework::Send(framework::AppFacade::Instance(), N::EntriesArrived, EntriesOf(m.entries));
}

// The result is passed on uninterpreted; its meaning is left to the window's OnFormResult.
void Module52Proxy::OnFormResult(const net::Msg0462& m) {
    framework::Send(framework::AppFacade::Instance(), N::FormResult, m.result);
}

void Module52Proxy::OnReplyA(const framework::NetPacket& packet) {
    // Any code other than 0 ends here without a notification or a new request. On success the
    // entries are requested again, so that the list follows the change on the server.
    if (packet.ResultCode() != 0) return;
    framework::Send(framework::AppFacade::Instance(), N::ReplyADone);
    RequestEntries();
}

void Module52Proxy::OnReplyB(const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) return;
    ShowNotice(framework::TextTable::GetTextById(106686));
    // Announced before the request goes out, so the window is told about the reply before the
    // refreshed list is asked for.
    framework::Send(framework::AppFacade::Instance(), N::ReplyBDone);
    RequestEntries();
}

// Unlike OnEntries, this reply brings the badge count along with the list, and both travel in one
// body so the window can update them together.
void Module52Proxy::OnEntriesUpdated(const net::Msg0470& m) {
    framework::Send(framework::AppFacade::Instance(), N::EntriesUpdated,
                    Module52EntriesUpdate{m.badgeCount, EntriesOf(m.entries)});
}

void Module52Proxy::OnChoiceAccepted(const net::Msg0497& m) {
    // The notice is raised here and not in the window, so it does not depend on a window being
    // open to receive the notification that follows.
    ShowNotice(framework::TextTable::GetTextById(106687));
    framework::Send(framework::AppFacade::Instance(), N::ChoiceAccepted, Module52ChoiceBody{m.choice, m.entryId});
}

// ---------------------------------------------------------------- command

void Module52Command::Execute(framework::INotification& notification) {
    // Looked up on first use and then kept. If the proxy is not available yet, the notification is
    // dropped, and the pointer stays null so the next call looks again.
    if (!proxy) proxy = framework::RetrieveProxy<Module52Proxy>();
    if (!proxy) return;
    if (N::RequestForm.Matches(notification)) {
        proxy->RequestForm();
    } else if (N::SendForm.Matches(notification)) {
        // A notification without a usable body sends nothing.
        if (const auto* body = framework::BodyOf(N::SendForm, notification)) proxy->SendForm(*body);
    } else if (N::RequestEntries.Matches(notification)) {
        proxy->RequestEntries();
    } else if (N::EntryShown.Matches(notification)) {
        // The test is on the pointer, not on the id, so an id of 0 is still sent.
        if (const int64_t* id = framework::BodyOf(N::EntryShown, notification)) proxy->SendEntryShown(*id);
    } else if (N::EntryAction.Matches(notification)) {
        if (const int64_t* id = framework::BodyOf(N::EntryAction, notification)) proxy->SendEntryAction(*id);
    } else if (N::SendChoice.Matches(notification)) {
        if (const auto* body = framework::BodyOf(N::SendChoice, notification)) proxy->SendChoice(*body);
    }
}

// ---------------------------------------------------------------- mediator

Module52Mediator::Module52Mediator(Module52Window* window) : WindowMediator(NAME, window) {}

// The facade delivers only the names listed here, so a new branch in HandleNotification has no
// effect until its name is added.
std::vector<std::string> Module52Mediator::ListNotificationInterests() {
    return {N::FormArrived.Name(), N::EntriesArrived.Name(), N::FormResult.Name(),    N::ReplyADone.Name(),
            N::ReplyBDone.Name(),  N::EntriesUpdated.Name(), N::ChoiceAccepted.Name()};
}

void Module52Mediator::HandleNotification(framework::INotification& notification) {
    Module52Window* w = Window();
    // Without a window the notification is dropped, not queued; a window opened later has to
    // request its data again.
    if (!w) return;
    if (N::FormArrived.Matches(notification)) {
        if (const auto* body = framework::BodyOf(N::FormArrived, notification)) w->OnFormArrived(*body);
    } else if (N::EntriesArrived.Matches(notification)) {
        if (const auto* body = framework::BodyOf(N::EntriesArrived, notification)) w->OnEntriesArrived(*body);
    } else if (N::FormResult.Matches(notification)) {
        // Tests the pointer, so a result of 0 still reaches the window.
        if (const int32_t* value = framework::BodyOf(N::FormResult, notification)) w->OnFormResult(*value);
    } else if (N::EntriesUpdated.Matches(notification)) {
        if (const auto* body = framework::BodyOf(N::EntriesUpdated, notification)) w->OnEntriesUpdated(*body);
    } else if (N::ReplyBDone.Matches(notification)) {
        w->OnReplyBDone();
    } else if (N::ChoiceAccepted.Matches(notification)) {
        if (const auto* body = framework::BodyOf(N::ChoiceAccepted, notification)) w->OnChoiceAccepted(*body);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule52() {
    // These names must cover each branch of Module52Command::Execute. A request left out here
    // never reaches the command, even though its branch exists.
    framework::AppFacade::SetCommandEntry<Module52Command>(
        framework::CommandSlot::Module52Command, {N::RequestForm.Name(), N::SendForm.Name(), N::RequestEntries.Name(),
                                                  N::EntryShown.Name(), N::EntryAction.Name(), N::SendChoice.Name()});
    framework::AppFacade::SetProxyEntry<Module52Proxy>(framework::ProxySlot::Module52Proxy);
    framework::WindowNames::Provide(n::kModule52WindowName, "Module52");
    // Uses the same constant as the name provided above, so the window's name and its registered
    // class cannot drift apart.
    engine::Class<Module52Window>(n::kModule52WindowName).Base<ui::WindowBase>();
    // The methods are registered under text names, which the compiler does not check against
    // callers. Renaming one in C++ leaves its string as it was, and changing the string breaks
    // whoever calls by that name.
    engine::Class<Module52NameDialog>("Module52NameDialog")
        .Base<ui::RegisteredView>()
        .Method("CheckState", &Module52NameDialog::CheckState)
        .Method("AttachValidator", &Module52NameDialog::AttachValidator)
        .Method("CloseDialog", &Module52NameDialog::CloseDialog);
}

}  // namespace features
