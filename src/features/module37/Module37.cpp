/*
 * Joins the board window to the game connection. A request notification reaches Module37Command,
 * which calls the proxy, which sends a message; a reply reaches the proxy, which decodes it into a
 * shared const copy and sends it on as a reply note, which the mediator hands to the window. The
 * proxy keeps only the connection, and the last log goes into the window's class so that it is
 * there before a window opens. RegisterModule37 ties the parts to their names and has to run
 * before a notification can find them.
 */
#include "features/module37/Module37.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/items/ItemDetailView.h"
#include "features/messages/MainConnection.h"
#include "features/module37/Module37Names.h"
#include "features/module37/Module37Window.h"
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
#include "net/messages/Msg0991.h"
#include "net/messages/Msg0992.h"
#include "net/messages/Msg0993.h"
#include "net/messages/Msg0994.h"
#include "net/messages/Msg0995.h"
#include "net/messages/Msg0996.h"
#include "net/messages/Msg0997.h"

namespace features {

namespace n = names;

namespace {
// A copy of a decoded reply that outlives the hub's message.
template <class M>
std::shared_ptr<const M> Copy(const framework::NetPacket& packet) {
    // Decodes the payload a second time instead of keeping the message the hub passes, which is
    // why the handlers leave that parameter unnamed.
    return std::shared_ptr<const M>(framework::MessageHub::Deserialize<M>(packet.Payload()));
}
}  // namespace

// ---------------------------------------------------------------- proxy

Module37Proxy::Module37Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module37Proxy");
    framework::OnReply(this, &Module37Proxy::OnState);
    framework::OnReply(this, &Module37Proxy::OnDraw);
    framework::OnReply(this, &Module37Proxy::OnClaim);
    // The log and the flag are passed on whatever the reply's code.
    framework::OnReply(this, &Module37Proxy::OnRecords, framework::ReplyCodes::Any);
    framework::OnReply(this, &Module37Proxy::OnFlag, framework::ReplyCodes::Any);
}

void Module37Proxy::RequestState() {
    // The connection may not have existed yet when the constructor asked for it, so an empty one
    // is looked up again on each request. If there is still none, the request is dropped and not
    // queued.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; command request " + std::to_string(n::kModule37StateCommand) +
                           " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(n::kModule37StateCommand));
}

void Module37Proxy::SendDraw(int32_t mode) {
    net::Msg0993 m;
    m.mode = mode;
    SendOnMainConnection(connection_, m);
}

void Module37Proxy::SendClaim(const RequestKeyTable& keys) {
    // All three keys are looked up before anything is built, so a table with only two of them
    // sends no half-filled message. Only presence counts: the window's own claim carries 0 under
    // each key and passes.
    const auto a = keys.find(n::kRequestKeyFirst), b = keys.find(n::kRequestKeySecond),
               c = keys.find(n::kRequestKeyThird);
    if (a == keys.end() || b == keys.end() || c == keys.end()) {
        engine::Debug::LogWarning("Module37: a claim request without its three request keys is not sent");
        return;
    }
    net::Msg0995 m;
    m.firstKey = a->second;
    m.secondKey = b->second;
    m.thirdKey = c->second;
    SendOnMainConnection(connection_, m);
}

void Module37Proxy::OnState(const net::Msg0991&, const framework::NetPacket& packet) {
    framework::Send(framework::AppFacade::Instance(), Module37ReplyNote::StateUpdated, Copy<net::Msg0991>(packet));
}

void Module37Proxy::OnDraw(const net::Msg0994&, const framework::NetPacket& packet) {
    framework::Send(framework::AppFacade::Instance(), Module37ReplyNote::DrawUpdated, Copy<net::Msg0994>(packet));
}

void Module37Proxy::OnClaim(const net::Msg0996&, const framework::NetPacket& packet) {
    framework::Send(framework::AppFacade::Instance(), Module37ReplyNote::ClaimUpdated, Copy<net::Msg0996>(packet));
}

void Module37Proxy::OnRecords(const net::Msg0992&, const framework::NetPacket& packet) {
    // One copy serves both uses. It is stored before the note is sent, so a window laid out later
    // finds it in BuildLayout even when no mediator was there to hear the note.
    auto copy = Copy<net::Msg0992>(packet);
    Module37Window::lastRecords = copy;
    framework::Send(framework::AppFacade::Instance(), Module37ReplyNote::RecordsUpdated, copy);
}

void Module37Proxy::OnFlag(const net::Msg0997& m) {
    // Only 1 becomes true; 0, 2 or another value becomes false.
    framework::Send(framework::AppFacade::Instance(), Module37ReplyNote::FlagUpdated, m.flag == 1);
}

// ---------------------------------------------------------------- command

void Module37Command::Execute(framework::INotification& notification) {
    if (!proxy) proxy = framework::RetrieveProxy<Module37Proxy>();
    if (!proxy) return;
    if (Module37Note::RequestState.Matches(notification)) {
        proxy->RequestState();
    } else if (Module37Note::RequestDraw.Matches(notification)) {
        // BodyOf gives a pointer, so a mode of 0, which is a valid draw, is told apart from a
        // notification that has no body.
        if (const int32_t* mode = framework::BodyOf(Module37Note::RequestDraw, notification))
            proxy->SendDraw(*mode);
        else
            engine::Debug::LogWarning("Module37: a draw request without its mode is not sent");
    } else if (ItemDetailRequests::Module37RequestClaim.Matches(notification)) {
        if (const RequestKeyTable* keys = framework::BodyOf(ItemDetailRequests::Module37RequestClaim, notification))
            proxy->SendClaim(*keys);
        else
            engine::Debug::LogWarning("Module37: a claim request without its key table is not sent");
    }
}

// ---------------------------------------------------------------- mediator

Module37Mediator::Module37Mediator(Module37Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module37Mediator::ListNotificationInterests() {
    using R = Module37ReplyNote;
    // HandleNotification has a branch for each name listed here. A new branch needs its name in
    // this list too, or the facade will not deliver that notification to the mediator.
    return {R::StateUpdated.Name(),          R::DrawUpdated.Name(),       R::ClaimUpdated.Name(),
            R::FullScreenOpened.Name(),      Module79Note::Closed.Name(), R::RecordsUpdated.Name(),
            SharedNote::CloseWindows.Name(), R::CloseWindowsB.Name()};
}

void Module37Mediator::HandleNotification(framework::INotification& notification) {
    using R = Module37ReplyNote;
    Module37Window* window = Window();
    if (!window) return;
    if (R::StateUpdated.Matches(notification)) {
        // Two things can be empty: the body and the shared pointer inside it. ShowState reads
        // through the pointer without a test of its own, so both are checked here; the branches
        // for draw, claim and records do the same.
        if (const auto* state = framework::BodyOf(R::StateUpdated, notification); state && *state)
            window->ShowState(*state);
    } else if (R::DrawUpdated.Matches(notification)) {
        if (const auto* draw = framework::BodyOf(R::DrawUpdated, notification); draw && *draw) window->ShowDraw(*draw);
    } else if (R::ClaimUpdated.Matches(notification)) {
        if (const auto* claim = framework::BodyOf(R::ClaimUpdated, notification); claim && *claim)
            window->ShowClaim(*claim);
    } else if (R::RecordsUpdated.Matches(notification)) {
        if (const auto* records = framework::BodyOf(R::RecordsUpdated, notification); records && *records)
            window->ShowRecords(*records);
    } else if (R::FullScreenOpened.Matches(notification)) {
        window->HideBoard();
    } else if (Module79Note::Closed.Matches(notification)) {
        window->RestoreBoard();
    } else if (SharedNote::CloseWindows.Matches(notification) || R::CloseWindowsB.Matches(notification)) {
        // Close removes this mediator from the facade, so nothing after it may use the window or
        // the mediator.
        window->Close();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule37() {
    // These are the three names Execute tests for. The window sends the state request from Start,
    // so the entry has to exist before a window opens.
    framework::AppFacade::SetCommandEntry<Module37Command>(
        framework::CommandSlot::Module37Command, {Module37Note::RequestState.Name(), Module37Note::RequestDraw.Name(),
                                                  ItemDetailRequests::Module37RequestClaim.Name()});
    framework::AppFacade::SetProxyEntry<Module37Proxy>(framework::ProxySlot::Module37Proxy);
    framework::WindowNames::Provide(n::kModule37WindowName, "Module37");
    RegisterModule37Windows();
    // The tip of its combined prize (category 3004).
    RegisterItemDetailView();
}

}  // namespace features
