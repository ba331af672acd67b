/*
 * Carries Module36's requests to the server and its replies back to the screen. The command maps
 * each request notification to a proxy method, which sends a command id or, for an arrange
 * request, a message with two keys. Run results go from the proxy straight to the result popup,
 * while state and records travel as notifications that the mediator hands to the open window.
 * RegisterModule36 ties the parts together and has to run before a request can reach the command.
 */
#include "features/module36/Module36.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module36/Module36Names.h"
#include "features/module36/Module36ResultPopup.h"
#include "features/module36/Module36Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0201.h"
#include "net/messages/Msg0203.h"
#include "net/messages/Msg0214.h"
#include "net/messages/Msg0215.h"
#include "net/messages/Msg0216.h"
#include "net/messages/Msg0735.h"
#include "net/messages/Msg0765.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1047.h"
#include "ui/globals/GlobalsNames.h"

namespace features {

namespace n = names;

namespace {

// Builds new record objects, so receivers do not share the entries of the decoded reply. Only the
// five fields below carry over; another field the window needs must be added here. Null entries
// are skipped, so three entries with one null give two records and indexes may shift. The result
// itself is never null: an empty list gives an empty vector.
template <class List>
Module36Records CopyRecords(const List& entries) {
    auto out = std::make_shared<std::vector<std::shared_ptr<net::Msg1047>>>();
    for (const auto& e : entries) {
        if (!e) continue;
        auto copy = std::make_shared<net::Msg1047>();
        copy->playerName = e->playerName;
        copy->itemId = e->itemId;
        copy->number = e->number;
        copy->playerId = e->playerId;
        copy->count = e->count;
        out->push_back(std::move(copy));
    }
    return out;
}

// The mode tells the popup which run the results belong to: 1 for one, 2 for ten, 3 for fifty.
// Without a popup instance the results are dropped, not kept for later.
void ShowResults(const net::MessageList<net::Msg1014>& results, int32_t mode) {
    Module36ResultPopup* popup = Module36ResultPopup::Instance();
    if (!popup) return;
    popup->Show(Module36Result::ListOf(results), mode);
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module36Proxy::Module36Proxy() : framework::Proxy(std::string(NAME)) {
    // This may leave the connection null; SendCommand then looks for it again.
    connection_ = MainConnectionAtStart("Module36Proxy");
    framework::OnReply(this, &Module36Proxy::OnState);
    framework::OnReply(this, &Module36Proxy::OnRunOneResult);
    framework::OnReply(this, &Module36Proxy::OnRunTenResult);
    // The reply to a run of fifty has the same message type as the reply to a single run, Msg0203.
    // It is therefore subscribed by its reply id as a raw packet; by type alone the two could not
    // be told apart, and the popup would get the wrong mode.
    framework::OnPacketReply(this, n::kModule36RunFiftyReplyId, &Module36Proxy::OnRunFiftyResult);
    framework::OnReply(this, &Module36Proxy::OnRecordsA);
    framework::OnReply(this, &Module36Proxy::OnRecordsB);
    framework::OnReply(this, &Module36Proxy::OnValue);
}

// Looks up the connection on first need and keeps it for later calls. With none available the
// request is logged and dropped; nothing is queued, and the caller gets no sign of it.
void Module36Proxy::SendCommand(int32_t command) {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; command request " + std::to_string(command) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(command));
}

void Module36Proxy::RequestState() { SendCommand(n::kModule36StateCommand); }
void Module36Proxy::RequestRunOne() { SendCommand(n::kModule36RunOneCommand); }
void Module36Proxy::RequestRunTen() { SendCommand(n::kModule36RunTenCommand); }
void Module36Proxy::RequestRunFifty() { SendCommand(n::kModule36RunFiftyCommand); }
void Module36Proxy::RequestPopupClosed() { SendCommand(n::kModule36PopupClosedCommand); }
void Module36Proxy::RequestWindowClosed() { SendCommand(n::kModule36WindowClosedCommand); }
void Module36Proxy::RequestOnOpen() { SendCommand(n::kModule36OnOpenCommand); }
void Module36Proxy::RequestStorage() { SendCommand(n::kModule36StorageCommand); }
void Module36Proxy::RequestRunOneAlt() { SendCommand(n::kModule36RunOneAltCommand); }

void Module36Proxy::SendArrange(const RequestKeyTable& keys) {
    // Both keys are looked up before the message is built, so a half-filled arrange request never
    // goes out.
    const auto first = keys.find(n::kRequestKeyFirst), second = keys.find(n::kRequestKeySecond);
    if (first == keys.end() || second == keys.end()) {
        engine::Debug::LogWarning("Module36: an arrange request without both request keys is not sent");
        return;
    }
    net::Msg0765 m;
    m.firstKey = first->second;
    m.secondKey = second->second;
    SendOnMainConnection(connection_, m);
}

// Passes on a new message holding just the three run fields; other fields of the reply would
// arrive at their defaults. The body is a pointer to const because all receivers of the
// notification share it.
void Module36Proxy::OnState(const net::Msg0201& m) {
    auto copy = std::make_shared<net::Msg0201>();
    copy->runOne = m.runOne;
    copy->runTen = m.runTen;
    copy->runFifty = m.runFifty;
    framework::Send(framework::AppFacade::Instance(), Module36ReplyNote::StateUpdated,
                    std::shared_ptr<const net::Msg0201>(copy));
}

void Module36Proxy::OnRunOneResult(const net::Msg0203& m) { ShowResults(m.results, 1); }

void Module36Proxy::OnRunTenResult(const net::Msg0214& m) { ShowResults(m.results, 2); }

void Module36Proxy::OnRunFiftyResult(const framework::NetPacket& packet) {
    // A payload that does not decode ends here, with no popup shown.
    auto m = framework::MessageHub::Deserialize<net::Msg0203>(packet.Payload());
    if (!m) return;
    ShowResults(m->results, 3);
}

// Both record replies raise the same notification with the same body type, so the mediator cannot
// tell which of them a list came from.
void Module36Proxy::OnRecordsA(const net::Msg0216& m) {
    framework::Send(framework::AppFacade::Instance(), Module36ReplyNote::RecordsUpdated, CopyRecords(m.entries));
}

void Module36Proxy::OnRecordsB(const net::Msg0215& m) {
    framework::Send(framework::AppFacade::Instance(), Module36ReplyNote::RecordsUpdated, CopyRecords(m.entries));
}

void Module36Proxy::OnValue(const net::Msg0735& m) {
    framework::Send(framework::AppFacade::Instance(), Module36ReplyNote::ValueUpdated, m.value);
}

// ---------------------------------------------------------------- command

void Module36Command::Execute(framework::INotification& notification) {
    // The proxy is looked up at the first notification and kept. If it cannot be found, this
    // notification is dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module36Proxy>();
    if (!proxy) return;
    using N = Module36Note;
    // The branches cover the ten names listed in RegisterModule36. The two places must stay in
    // step: a name registered without a branch here would run the command and do nothing, and a
    // branch without its name there would not be reached.
    if (N::RequestState.Matches(notification))
        proxy->RequestState();
    else if (N::RequestOnOpen.Matches(notification))
        proxy->RequestOnOpen();
    else if (N::RequestRunOne.Matches(notification))
        proxy->RequestRunOne();
    else if (N::RequestRunTen.Matches(notification))
        proxy->RequestRunTen();
    else if (N::RequestRunFifty.Matches(notification))
        proxy->RequestRunFifty();
    else if (N::RequestPopupClosed.Matches(notification))
        proxy->RequestPopupClosed();
    else if (N::RequestWindowClosed.Matches(notification))
        proxy->RequestWindowClosed();
    else if (N::RequestRunOneAlt.Matches(notification))
        proxy->RequestRunOneAlt();
    else if (ItemDetailRequests::Module36RequestStorage.Matches(notification))
        proxy->RequestStorage();
    else if (ItemDetailRequests::Module36RequestArrange.Matches(notification)) {
        // The body is null when the notification does not carry a key table; the keys inside it
        // are checked later, in SendArrange.
        if (const RequestKeyTable* keys = framework::BodyOf(ItemDetailRequests::Module36RequestArrange, notification))
            proxy->SendArrange(*keys);
        else
            engine::Debug::LogWarning("Module36: an arrange request without its key table is not sent");
    }
}

// ---------------------------------------------------------------- mediator

Module36Mediator::Module36Mediator(Module36Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module36Mediator::ListNotificationInterests() {
    return {Module36ReplyNote::StateUpdated.Name(), Module36ReplyNote::RecordsUpdated.Name(),
            Module36ReplyNote::ValueUpdated.Name(), ui::globals_names::kFeatureBadgeChanged};
}

void Module36Mediator::HandleNotification(framework::INotification& notification) {
    Module36Window* window = Window();
    if (!window) return;
    // The badge notification is a plain name without a typed definition, so its body is tested by
    // hand and ignored unless it holds an int32_t id. RefreshBadge is static, yet it is reached
    // only while the mediator has a window.
    if (notification.Name() == ui::globals_names::kFeatureBadgeChanged) {
        if (const auto* id = notification.Body().TryAs<int32_t>()) Module36Window::RefreshBadge(*id);
    } else if (Module36ReplyNote::StateUpdated.Matches(notification)) {
        // Two checks are needed: the first pointer is null when the body has another type, the
        // second is the shared pointer inside the body, which may itself be empty. The records
        // branch does the same, hence its double dereference.
        if (const auto* state = framework::BodyOf(Module36ReplyNote::StateUpdated, notification); state && *state)
            window->ShowState(*state);
    } else if (Module36ReplyNote::RecordsUpdated.Matches(notification)) {
        if (const auto* records = framework::BodyOf(Module36ReplyNote::RecordsUpdated, notification);
            records && *records)
            window->ShowRecords(**records);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule36() {
    using N = Module36Note;
    // These names decide which notifications run the command. The last two are defined in
    // ItemDetailRequests rather than in Module36Note, so a change there affects this list as well.
    framework::AppFacade::SetCommandEntry<Module36Command>(
        framework::CommandSlot::Module36Command,
        {N::RequestState.Name(), N::RequestOnOpen.Name(), N::RequestRunOne.Name(), N::RequestRunTen.Name(),
         N::RequestRunFifty.Name(), N::RequestPopupClosed.Name(), N::RequestWindowClosed.Name(),
         N::RequestRunOneAlt.Name(), ItemDetailRequests::Module36RequestStorage.Name(),
         ItemDetailRequests::Module36RequestArrange.Name()});
    framework::AppFacade::SetProxyEntry<Module36Proxy>(framework::ProxySlot::Module36Proxy);
    // Three window names are provided under the one module name, so a further window of this
    // module needs its own line here.
    framework::WindowNames::Provide(n::kModule36WindowName, "Module36");
    framework::WindowNames::Provide(n::kModule36StoreWindowName, "Module36");
    framework::WindowNames::Provide(n::kModule36GroupWindowName, "Module36");
    RegisterModule36Windows();
}

}  // namespace features
