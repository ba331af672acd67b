/*
 * Links the module's window to the server: notifications go out as requests, and accepted replies
 * come back as notifications. The command passes each notification to the proxy, which builds the
 * message and sends it on the main connection. Replies reach the proxy through the message hub;
 * most are decoded and sent on without being stored, while some open the window or play an effect
 * on a player. Item offers do keep state: one offer at a time is pending, and its id is held until
 * the player confirms it, which opens the window on that entry.
 */
#include "features/module12/Module12.h"

#include "engine/core/Log.h"
#include "features/messages/MainConnection.h"
#include "features/module12/Module12Names.h"
#include "features/module12/Module12Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0985.h"
#include "net/messages/Msg0986.h"
#include "net/messages/Msg0987.h"
#include "net/messages/Msg0988.h"
#include "net/messages/Msg0989.h"
#include "net/messages/Msg0990.h"
#include "net/messages/Msg1000.h"
#include "net/messages/Msg1001.h"
#include "scene/player/PlayerEntity.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace {

namespace n = names;

// The common gate of the reply handlers: null when the value holds no packet or its result code
// isn't 0. The handlers then return without a word to the player, so a refused request shows
// nothing from here. The pointer is borrowed and is used only within the handler's call.
const framework::NetPacket* Accepted(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    return p && p->ResultCode() == 0 ? p : nullptr;
}

// Shared by the server's open request and a confirmed offer, so both open the window with the same
// arguments.
void OpenWindow() {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule12WindowName, 0, 1, {}});
}

// The general number conversion of the use request's id: a number or a
// decimal text; anything else throws std::invalid_argument.
int32_t IdOf(const engine::Value& v) {
    // The types are tried in turn, as the id comes in an untyped value: the number 1005 and the
    // text "1005" both give 1005. A text whose number doesn't fit an int makes std::stoi throw
    // std::out_of_range instead.
    if (const int32_t* i = v.TryAs<int32_t>()) return *i;
    if (const int64_t* l = v.TryAs<int64_t>()) return int32_t(*l);
    if (const std::string* s = v.TryAs<std::string>()) return std::stoi(*s);
    throw std::invalid_argument("Module12: the item id is no number");
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module12Proxy::Module12Proxy() : framework::Proxy(std::string(NAME)) {
    // May still be empty at this point; RequestList looks for the connection again when it needs
    // it.
    connection_ = MainConnectionAtStart(NAME);
    using framework::KeyOf;
    using framework::MessageHandler;
    using framework::MessageHub;
    MessageHub::AddListener(KeyOf(net::Msg0985::kMessageId), MessageHandler(this, &Module12Proxy::OnList));
    MessageHub::AddListener(KeyOf(net::Msg0988::kMessageId), MessageHandler(this, &Module12Proxy::OnEntryChanged));
    // The open reply is keyed by a constant of the module, as its handler reads no message body.
    MessageHub::AddListener(KeyOf(n::kModule12OpenReplyId), MessageHandler(this, &Module12Proxy::OnOpenRequest));
    MessageHub::AddListener(KeyOf(net::Msg0990::kMessageId), MessageHandler(this, &Module12Proxy::OnValuePopup));
    MessageHub::AddListener(KeyOf(net::Msg1000::kMessageId), MessageHandler(this, &Module12Proxy::OnPlayerEffect));
    MessageHub::AddListener(KeyOf(net::Msg1001::kMessageId), MessageHandler(this, &Module12Proxy::OnItemOffer));
}

void Module12Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module12Proxy::RequestList() {
    // Looks the connection up late when there was none at construction, and keeps it for the next
    // calls. If there still is none, the request is dropped and not queued, so the caller has to
    // ask again.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) return;
    connection_->Send(framework::CommandRequest(n::kModule12ListCommand));
}

// Sends only the id and the option; the choice's autoBuy matters to RequestUpgrade alone.
void Module12Proxy::SelectOption(const Module12Choice& choice) {
    net::Msg0986 m;
    m.entryId = choice.id;
    m.option = choice.option;
    SendOn(m);
}

void Module12Proxy::RequestUpgrade(const Module12Choice& choice) {
    net::Msg0987 m;
    m.entryId = choice.id;
    m.option = choice.option;
    m.autoBuy = choice.autoBuy;
    SendOn(m);
}

void Module12Proxy::UseItem(const Module12ItemUse& use) {
    net::Msg0989 m;
    // Converted before anything is sent: an id that is no number throws out of this method, and no
    // message leaves.
    m.itemId = IdOf(use.id);
    m.count = use.count;
    SendOn(m);
}

void Module12Proxy::OnList(const engine::Value& packet) {
    const framework::NetPacket* p = Accepted(packet);
    if (!p) return;
    std::shared_ptr<net::Msg0985> m = framework::MessageHub::Deserialize<net::Msg0985>(p->Payload());
    // The message is passed on as decoded, without a null test and without a copy kept here.
    // Listeners have to test the pointer themselves, and a window opened later must request the
    // list again.
    framework::Send(*this, Module12Notes::ListReceived, m);
}

void Module12Proxy::OnEntryChanged(const engine::Value& packet) {
    const framework::NetPacket* p = Accepted(packet);
    if (!p) return;
    std::shared_ptr<net::Msg0988> m = framework::MessageHub::Deserialize<net::Msg0988>(p->Payload());
    framework::Send(*this, Module12Notes::EntryChanged, m);
}

void Module12Proxy::OnOpenRequest(const engine::Value& packet) {
    // Only the result code counts; the payload is not read.
    if (!Accepted(packet)) return;
    OpenWindow();
}

void Module12Proxy::OnValuePopup(const engine::Value& packet) {
    const framework::NetPacket* p = Accepted(packet);
    if (!p) return;
    std::shared_ptr<net::Msg0990> m = framework::MessageHub::Deserialize<net::Msg0990>(p->Payload());
    framework::Send(*this, Module12Notes::ValuePopup, m);
}

void Module12Proxy::OnPlayerEffect(const engine::Value& packet) {
    const framework::NetPacket* p = Accepted(packet);
    if (!p) return;
    auto m = framework::MessageHub::Deserialize<net::Msg1000>(p->Payload());
    // The entity of the message plays the root effect when it is a player.
    if (!m) return;
    // An entity that isn't registered, or is no player, gives null here and the message has no
    // effect.
    if (auto player = std::dynamic_pointer_cast<scene::PlayerEntity>(ui::EntityRegistry::Get(m->entityId)))
        player->LoadRootEffect();
}

void Module12Proxy::OnItemOffer(const engine::Value& packet) {
    const framework::NetPacket* p = Accepted(packet);
    if (!p) return;
    auto m = framework::MessageHub::Deserialize<net::Msg1001>(p->Payload());
    // An offer while another is open is dropped.
    if (offerPending) return;
    // Raised before ShowOffer is called, so a callback that ran during that call would still lower
    // it last.
    offerPending = true;
    if (!m) return;
    // Kept for the confirm callback, which gets no arguments. For entryId 7 the offer is shown
    // with the text "7", and confirming it preselects entry 7.
    offeredId = m->entryId;
    Module12Hooks().ShowOffer(std::to_string(offeredId), framework::TextTable::GetText(n::kModule12TextOfferAction),
                              engine::Callback<void()>(this, &Module12Proxy::OnItemOfferConfirmed),
                              engine::Callback<void()>(this, &Module12Proxy::OnItemOfferClosed));
}

// Ends the pending state, so the next offer can show, and leaves the id for the window. The id is
// set before the list is requested, so it is in place when the reply arrives. The request goes out
// as a notification and comes back through Module12Command.
void Module12Proxy::OnItemOfferConfirmed() {
    OpenWindow();
    offerPending = false;
    Module12Window::preselectedId = offeredId;
    framework::Send(framework::AppFacade::Instance(), Module12Notes::RequestList);
}

// Closing the offer without its action lets the next offer show: else an
// offer closed untaken would hold back every later one for the whole run.
void Module12Proxy::OnItemOfferClosed() { offerPending = false; }

// ---------------------------------------------------------------- command

void Module12Command::Execute(framework::INotification& notification) {
    // Fetched on first use and then kept; as long as no proxy is found, the notification is
    // ignored and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module12Proxy>();
    if (!proxy) return;
    if (Module12Notes::RequestList.Matches(notification)) {
        proxy->RequestList();
    } else if (Module12Notes::SelectOption.Matches(notification)) {
        // BodyOf gives null when the notification carries no fitting body; such a request is
        // skipped.
        if (const auto* c = framework::BodyOf(Module12Notes::SelectOption, notification)) proxy->SelectOption(*c);
    } else if (Module12Notes::RequestUpgrade.Matches(notification)) {
        if (const auto* c = framework::BodyOf(Module12Notes::RequestUpgrade, notification)) proxy->RequestUpgrade(*c);
    } else if (Module12Notes::UseItem.Matches(notification)) {
        if (const auto* u = framework::BodyOf(Module12Notes::UseItem, notification)) proxy->UseItem(*u);
    }
}

void RegisterModule12() {
    // The names listed here have to match the branches in Execute: a notification added there but
    // not here would never reach the command.
    framework::AppFacade::SetCommandEntry<Module12Command>(
        framework::CommandSlot::Module12Command, {Module12Notes::RequestList.Name(), Module12Notes::SelectOption.Name(),
                                                  Module12Notes::RequestUpgrade.Name(), Module12Notes::UseItem.Name()});
    framework::AppFacade::SetProxyEntry<Module12Proxy>(framework::ProxySlot::Module12Proxy);
    RegisterModule12Windows();
}

}  // namespace features
