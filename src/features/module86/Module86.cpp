/*
 * Carries the ladder's traffic between the window and the server. A window request arrives as a
 * notification, the command passes it to the proxy, and the proxy sends it on the main connection.
 * State and time replies come back through the proxy as notifications, which the mediator hands to
 * the window. The claim reply's packet is not read; it only triggers a fresh state request.
 */
#include "features/module86/Module86.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module86/Module86Names.h"
#include "features/module86/Module86Window.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg0248.h"
#include "net/messages/Msg0249.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

std::shared_ptr<const framework::JsonValue>& TableSlot() {
    static std::shared_ptr<const framework::JsonValue> table;
    return table;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module86Proxy::Module86Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module86Proxy::OnRegister() {
    // Bound once the facade holds the proxy, so that a replaced proxy hears
    // nothing more.
    if (listening_) return;
    // Makes a second OnRegister bind nothing; otherwise each reply would reach its handler twice.
    listening_ = true;
    framework::OnPacketReply(this, n::kModule86ClaimReplyId, &Module86Proxy::OnClaimReply);
    framework::OnReply(this, &Module86Proxy::OnStateReply);
    framework::OnReply(this, &Module86Proxy::OnTimeReply);
}

void Module86Proxy::RequestState() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule86StateCommand));
}

void Module86Proxy::RequestClaim() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule86ClaimCommand));
}

void Module86Proxy::OnClaimReply(const framework::NetPacket&) {
    // The new tier is known only from the state reply, so the window moves on after this second
    // round trip.
    framework::Send(AppFacade::Instance(), Module86Note::Claimed);
    RequestState();
}

// The index is passed on as received, without a check against the ids; Module86Window::Refresh
// makes that check before it draws.
void Module86Proxy::OnStateReply(const net::Msg0248& m) {
    Module86State state;
    state.ids.reserve(m.tierIds.size());
    for (size_t i = 0; i < m.tierIds.size(); ++i) state.ids.push_back(m.tierIds[i]);
    state.seconds = m.secondsLeft;
    state.index = m.tierIndex;
    state.state = m.tierState;
    framework::Send(AppFacade::Instance(), Module86Note::State, state);
}

void Module86Proxy::OnTimeReply(const net::Msg0249& m) {
    // The braces fill Module86Time by position, value first and then seconds. Both are int32_t, so
    // a swap would compile unnoticed.
    framework::Send(AppFacade::Instance(), Module86Note::Time, Module86Time{m.timeValue, m.secondsLeft});
}

// ---------------------------------------------------------------- command

void Module86Command::Execute(framework::INotification& notification) {
    // The proxy is looked up once and kept; while there is none, the request is dropped and the
    // next one looks again.
    if (!proxy) proxy = framework::RetrieveProxy<Module86Proxy>();
    if (!proxy) return;
    if (Module86Note::StateRequest.Matches(notification))
        proxy->RequestState();
    else if (Module86Note::ClaimRequest.Matches(notification))
        proxy->RequestClaim();
}

// ---------------------------------------------------------------- mediator

Module86Mediator::Module86Mediator(Module86Window* window) : WindowMediator(NAME, window) {}

Module86Window* Module86Mediator::GetWindow() const { return Window(); }

std::vector<std::string> Module86Mediator::ListNotificationInterests() {
    return {Module86Note::State.Name(), Module86Note::Time.Name()};
}

void Module86Mediator::HandleNotification(framework::INotification& notification) {
    Module86Window* window = GetWindow();
    if (!window) return;
    if (Module86Note::State.Matches(notification)) {
        if (const Module86State* state = framework::TryBodyOf(Module86Note::State, notification))
            window->OnState(*state);
    } else if (const Module86Time* time = framework::TryBodyOf(Module86Note::Time, notification)) {
        window->OnTime(*time);
    }
}

// ---------------------------------------------------------------- table

const framework::JsonValue* Module86Table::Get() {
    // A reference, so that the assignment below fills the static slot itself. A missing table, or
    // one that is not an object, is not stored, and the next call fetches again.
    auto& table = TableSlot();
    if (!table) {
        auto fetched = framework::ConfigTables::Instance().Get(n::kModule86TableName);
        if (fetched && fetched->IsObject()) table = fetched;
    }
    // Null until a table is stored. The slot's shared pointer keeps the object alive for callers,
    // who get only a raw pointer.
    return table.get();
}

void Module86Table::ResetForTests() { TableSlot().reset(); }

// ---------------------------------------------------------------- registration

void RegisterModule86() {
    framework::AppFacade::SetCommandEntry<Module86Command>(
        framework::CommandSlot::Module86Command,
        {Module86Note::StateRequest.Name(), Module86Note::ClaimRequest.Name()});
    framework::AppFacade::SetProxyEntry<Module86Proxy>(framework::ProxySlot::Module86Proxy);
    framework::WindowNames::Provide(n::kModule86WindowName, "Module86");
    // InvokeRepeating starts the countdown by this name, so the method must be registered under
    // it.
    engine::Class<Module86Window>(n::kModule86WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule86CountdownMethod, &Module86Window::CountdownTick);
}

}  // namespace features
