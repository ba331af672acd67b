/*
 * Carries two requests from notifications to the main connection and brings their replies back as
 * notifications. The command picks the proxy call by notification, and the proxy turns text ids
 * into numbers and sends the message. A submit reply returns through the mediator to the window,
 * while an item reply is only announced. Registration at the end ties the command, proxy and
 * window classes to their names.
 */
#include "features/module59/Module59.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module59/Module59Names.h"
#include "features/module59/Module59Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0768.h"
#include "net/messages/Msg0769.h"
#include "net/messages/Msg0927.h"
#include "net/messages/Msg1014.h"

namespace features {

namespace n = names;

namespace {

// Accepts a text only if all of it is one number that fits int32_t: "200003" gives 200003, while
// "", "12a", " 7" and "99999999999" give nullopt.
std::optional<int32_t> DecimalInt(const std::string& text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops quietly at the first character it can't use, so without the end check "12a"
    // would pass as 12.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// One placed item as a request record: its key in its container and its id.
bool AppendRecords(net::MessageList<net::Msg1014>& out,
                   const std::vector<std::shared_ptr<framework::ItemData>>& items) {
    // Stops at the first null item or unreadable id and leaves earlier records in the output, so a
    // caller must drop the message on false.
    for (const auto& item : items) {
        if (!item) return false;
        auto id = DecimalInt(item->IdText);
        if (!id) return false;
        auto record = std::make_unique<net::Msg1014>();
        record->itemId = *id;
        record->index = item->Index;
        out.push_back(std::move(record));
    }
    // An empty list also succeeds, so one kind of item may be absent from a submit.
    return true;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module59Proxy::Module59Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnPacketReply(this, net::Msg0769::kMessageId, &Module59Proxy::OnSubmitReply);
    framework::OnPacketReply(this, n::kModule59ItemReplyId, &Module59Proxy::OnItemReply);
}

void Module59Proxy::SendSubmit(const Module59SubmitBody& body) {
    net::Msg0768 m;
    // Both lists must convert before anything is sent; a half-filled message is local and dies
    // with the return.
    if (!AppendRecords(m.generalItems, body.generalItems) || !AppendRecords(m.equipItems, body.equipItems)) {
        engine::Debug::LogWarning("Module59: a placed item without a decimal id; nothing sent");
        return;
    }
    SendOnMainConnection(connection_, m);
}

void Module59Proxy::SendItemRequest(const Module59ItemBody& body) {
    auto id = DecimalInt(body.itemId);
    if (!id) {
        engine::Debug::LogWarning("Module59: an item request without a decimal id; nothing sent");
        return;
    }
    net::Msg0927 m;
    m.itemId = *id;
    m.rowValue3 = body.rowValue3;
    m.itemKey = body.itemB;
    SendOnMainConnection(connection_, m);
}

void Module59Proxy::OnSubmitReply(const framework::NetPacket& packet) {
    std::shared_ptr<net::Msg0769> m = framework::MessageHub::Deserialize<net::Msg0769>(packet.Payload());
    // The note's body is the shared pointer itself, so receivers can keep the decoded message
    // after this handler returns.
    if (m) framework::Send(framework::AppFacade::Instance(), Module59Note::Result, std::move(m));
}

// The packet's content is not read; its arrival alone triggers a note without a body.
void Module59Proxy::OnItemReply(const framework::NetPacket&) {
    framework::Send(framework::AppFacade::Instance(), ItemListNote::Module59ItemDone);
}

// ---------------------------------------------------------------- command

void Module59Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. If the lookup fails, this notification is
    // dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module59Proxy>();
    if (!proxy) return;
    if (Module59Note::Submit.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module59Note::Submit, notification)) proxy->SendSubmit(*body);
    } else if (ItemListNote::Module59ItemRequest.Matches(notification)) {
        if (const auto* item = framework::BodyOf(ItemListNote::Module59ItemRequest, notification))
            proxy->SendItemRequest(*item);
    }
}

// ---------------------------------------------------------------- mediator

Module59Mediator::Module59Mediator(Module59Window* window) : WindowMediator(NAME, window) {}

// These names must stay in step with the branches in HandleNotification, since a branch whose name
// is not listed here is never reached.
std::vector<std::string> Module59Mediator::ListNotificationInterests() {
    return {ui::ItemIconCell::ItemTapped.Name(), Module59Note::Result.Name()};
}

void Module59Mediator::HandleNotification(framework::INotification& notification) {
    Module59Window* window = Window();
    if (!window) return;
    if (ui::ItemIconCell::ItemTapped.Matches(notification)) {
        const auto* item = framework::BodyOf(ui::ItemIconCell::ItemTapped, notification);
        // The first test is for a missing body, the second for an empty reference inside it.
        if (item && *item) window->PlaceItem(*item);
    } else if (Module59Note::Result.Matches(notification)) {
        const auto* result = framework::BodyOf(Module59Note::Result, notification);
        if (result && *result) window->ShowResult(**result);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule59() {
    // Both names listed here have a matching branch in Execute; a name added without one would be
    // ignored there.
    framework::AppFacade::SetCommandEntry<Module59Command>(
        framework::CommandSlot::Module59Command,
        {Module59Note::Submit.Name(), ItemListNote::Module59ItemRequest.Name()});
    framework::AppFacade::SetProxyEntry<Module59Proxy>(framework::ProxySlot::Module59Proxy);
    framework::WindowNames::Provide(n::kModule59WindowName, "Module59");
    engine::Class<Module59Window>(n::kModule59WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule59GuideStepMethod, &Module59Window::GuideStep);
    engine::Class<Module59ResultPopup>(n::kModule59ResultPopupName).Base<ui::WindowBase>();
    engine::Class<Module59ResultCell>(n::kModule59ResultCellClass).Base<ui::ListCell>();
}

}  // namespace features
