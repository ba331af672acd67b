/*
 * Carries an upgrade request from a window to the server and its result back, once for each twin.
 * A window sends its Upgrade notification, the command looks up the proxy and hands it the body,
 * and the proxy turns that into a message on the main connection. The reply reaches the proxy
 * through the message hub; a success goes out again as UpgradeDone, which the mediator passes to
 * the window. The shared steps are templates, and each twin supplies its own message types and
 * notifications. The register functions tie the commands, proxies and windows to their names.
 */
#include "features/module60/Module60.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/items/ItemListPanel.h"
#include "features/messages/MainConnection.h"
#include "features/module60/Module60Names.h"
#include "features/module60/Module60Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0766.h"
#include "net/messages/Msg0767.h"
#include "net/messages/Msg0977.h"
#include "net/messages/Msg0978.h"

namespace features {

namespace {

// The item id of the body: its whole text a decimal int32, else none.
std::optional<int32_t> ParseId(const std::string& text) {
    int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character it cannot use, so the end position counts as well:
    // "12x" yields 12 but stops before the x and is refused. "2147483648" is refused through the
    // error code, because it is one above the int32 range. A leading space or plus sign is refused
    // too, while a minus sign is accepted.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// The request of the body; false (logged, nothing to send) when its item
// id is no decimal number.
template <class Request>
bool Fill(Request& m, const UpgradeRequestBody& body, const char* module) {
    const std::optional<int32_t> id = ParseId(body.itemId);
    if (!id) {
        engine::Debug::LogError(std::string(module) + ": the item id '" + body.itemId +
                                "' is no decimal number; no upgrade request sent");
        return false;
    }
    // Nothing is written to m before the id has parsed, so a refused body leaves the message as it
    // was built.
    m.itemId = *id;
    m.rowValue3 = body.rowValue3;
    m.itemB = body.itemB;
    m.coverShortfall = body.coverShortfall;
    return true;
}

// The reply: code 0 sends the done notification with the new item's id; any
// other code is dropped (the open window keeps its choice).
template <class Reply>
void HandleReply(const engine::Value& packet, const framework::NotificationDef<int32_t>& done) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    // The result code is tested before the payload is decoded, so only a packet with code 0 is
    // read as a Reply.
    if (!p || p->ResultCode() != 0) return;
    auto m = framework::MessageHub::Deserialize<Reply>(p->Payload());
    if (!m) return;
    framework::Send(framework::AppFacade::Instance(), done, m->newItemId);
}

}  // namespace

// ---------------------------------------------------------------- proxies

Module60Proxy::Module60Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    // The hub key comes from the message class itself. The type named here must be the one
    // OnUpgradeReply decodes, or replies would be read as the wrong message.
    framework::MessageHub::AddListener(framework::KeyOf(framework::MessageIdOf(net::Msg0978())),
                                       framework::MessageHandler(this, &Module60Proxy::OnUpgradeReply));
}

void Module60Proxy::RequestUpgrade(const UpgradeRequestBody& body) {
    net::Msg0977 m;
    // Fill has to succeed first: a body without a usable id ends here and nothing reaches the
    // connection.
    if (Fill(m, body, NAME)) SendOnMainConnection(connection_, m);
}

void Module60Proxy::OnUpgradeReply(const engine::Value& packet) {
    HandleReply<net::Msg0978>(packet, Module60Note::UpgradeDone);
}

Module61Proxy::Module61Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::MessageHub::AddListener(framework::KeyOf(framework::MessageIdOf(net::Msg0767())),
                                       framework::MessageHandler(this, &Module61Proxy::OnUpgradeReply));
}

void Module61Proxy::RequestUpgrade(const UpgradeRequestBody& body) {
    net::Msg0766 m;
    if (Fill(m, body, NAME)) SendOnMainConnection(connection_, m);
}

void Module61Proxy::OnUpgradeReply(const engine::Value& packet) {
    HandleReply<net::Msg0767>(packet, Module61Note::UpgradeDone);
}

// ---------------------------------------------------------------- commands

void Module60Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept; while the lookup gives null, the request
    // is dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module60Proxy>();
    if (!proxy) return;
    if (const UpgradeRequestBody* body = framework::TryBodyOf(Module60Note::Upgrade, notification))
        proxy->RequestUpgrade(*body);
}

void Module61Command::Execute(framework::INotification& notification) {
    if (!proxy) proxy = framework::RetrieveProxy<Module61Proxy>();
    if (!proxy) return;
    if (const UpgradeRequestBody* body = framework::TryBodyOf(Module61Note::Upgrade, notification))
        proxy->RequestUpgrade(*body);
}

// ---------------------------------------------------------------- mediators

namespace {

// Passes the two notifications a twin window reacts to on to it. It is a template because the
// twins' window types differ; done tells which twin's result to accept, so one twin's upgrade does
// not reset the other's window.
template <class Window>
void HandleWindowNote(Window* window, framework::INotification& notification,
                      const framework::NotificationDef<int32_t>& done) {
    if (!window) return;
    if (ui::ItemIconCell::ItemTapped.Matches(notification)) {
        const ui::ItemRef* item = framework::BodyOf(ui::ItemIconCell::ItemTapped, notification);
        // A tap without a body arrives as a null item, which OnItemChosen ignores.
        window->OnItemChosen(item ? *item : nullptr);
    } else if (const int32_t* id = framework::TryBodyOf(done, notification)) {
        window->OnUpgradeDone(*id);
    }
}

}  // namespace

Module60Mediator::Module60Mediator(Module60Window* window) : WindowMediator(NAME, window) {}

// These names must cover the notifications HandleWindowNote tests for; one left out here would not
// be delivered to the mediator.
std::vector<std::string> Module60Mediator::ListNotificationInterests() {
    return {ui::ItemIconCell::ItemTapped.Name(), Module60Note::UpgradeDone.Name()};
}

void Module60Mediator::HandleNotification(framework::INotification& notification) {
    HandleWindowNote(Window(), notification, Module60Note::UpgradeDone);
}

Module61Mediator::Module61Mediator(Module61Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module61Mediator::ListNotificationInterests() {
    return {ui::ItemIconCell::ItemTapped.Name(), Module61Note::UpgradeDone.Name()};
}

void Module61Mediator::HandleNotification(framework::INotification& notification) {
    HandleWindowNote(Window(), notification, Module61Note::UpgradeDone);
}

// ---------------------------------------------------------------- registration

void RegisterModule60() {
    framework::AppFacade::SetCommandEntry<Module60Command>(framework::CommandSlot::Module60Command,
                                                           {Module60Note::Upgrade.Name()});
    framework::AppFacade::SetProxyEntry<Module60Proxy>(framework::ProxySlot::Module60Proxy);
    // The same constant names the window here, in the class entry below and in the twin's kTwin,
    // so that a request to open it by that name finds this class.
    framework::WindowNames::Provide(names::kModule60WindowName, "Module60");
    engine::Class<Module60Window>(names::kModule60WindowName).Base<ui::WindowBase>();
}

void RegisterModule61() {
    framework::AppFacade::SetCommandEntry<Module61Command>(framework::CommandSlot::Module61Command,
                                                           {Module61Note::Upgrade.Name()});
    framework::AppFacade::SetProxyEntry<Module61Proxy>(framework::ProxySlot::Module61Proxy);
    framework::WindowNames::Provide(names::kModule61WindowName, "Module61");
    engine::Class<Module61Window>(names::kModule61WindowName).Base<ui::WindowBase>();
}

}  // namespace features
