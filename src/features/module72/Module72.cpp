/*
 * Carries a tabbed list between the server and its window. A RequestTab note runs the command,
 * which has the proxy send Msg0714; the Msg0718 reply is turned into Module92Entry values and sent
 * on as a ListReceived note. Msg0770 changes a single row and travels as a RowUpdated note. The
 * mediator hands both notes, and balance changes, to the window, so proxy and window meet only
 * through notes. RegisterModule72 ties the command, proxy and window into the framework.
 */
#include "features/module72/Module72.h"

#include "engine/core/Reflection.h"
#include "features/items/ItemNames.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module72/Module72Names.h"
#include "features/module72/Module72Window.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0714.h"
#include "net/messages/Msg0718.h"
#include "net/messages/Msg0770.h"
#include "net/messages/Msg1028.h"
#include "net/messages/Msg1029.h"

namespace features {

namespace {

namespace n = names;
constexpr int32_t kListFailedText = 110280;

}  // namespace

// The tab is passed in because it belongs to the whole reply, not to the row. Null costs are
// skipped, so Pairs is packed and its indexes can differ from those of costs: {a, null, b} gives
// two pairs, with b at index 1.
Module92Entry Module72EntryOf(const net::Msg1028& row, int32_t tab) {
    Module92Entry e;
    e.ItemId = std::to_string(row.itemId);
    e.Kind = row.priceKind;
    e.Price = row.price;
    e.Tab = tab;
    e.extra3 = row.valueC;
    e.extra11 = row.limit;
    e.ItemCount = row.value4;
    e.Id = row.id;
    e.ValueH = row.valueH;
    e.ValueI = row.valueI;
    e.extra10 = row.used;
    for (size_t i = 0; i < row.costs.size(); ++i)
        if (const auto& pair = row.costs[i]) e.Pairs.emplace_back(pair->first, pair->second);
    return e;
}

// ---------------------------------------------------------------- proxy

Module72Proxy::Module72Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

// The flag lets a repeated call return early, so the two handlers are hooked once per proxy.
void Module72Proxy::OnRegister() {
    if (listening_) return;
    listening_ = true;
    // Taken as a raw packet with any result code, so that a failed reply also reaches OnMsg0718,
    // which tells the player.
    framework::OnPacketReply(this, net::Msg0718::kMessageId, &Module72Proxy::OnMsg0718, framework::ReplyCodes::Any);
    framework::OnReply(this, &Module72Proxy::OnMsg0770);
}

void Module72Proxy::SendMsg0714(int32_t tab) {
    net::Msg0714 m;
    m.tab = tab;
    SendOnMainConnection(connection_, m);
}

// The result code is tested before the payload is read: a failure shows a notice and sends no
// note.
void Module72Proxy::OnMsg0718(const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) {
        ShowNotice(framework::TextTable::GetTextById(kListFailedText));
        return;
    }
    auto m = framework::MessageHub::Deserialize<net::Msg0718>(packet.Payload());
    if (!m) return;
    std::vector<Module92Entry> entries;
    // Null rows are dropped, but a reply without rows still sends an empty list, so the window
    // hears that the tab has nothing.
    for (size_t i = 0; i < m->rows.size(); ++i)
        if (const auto& row = m->rows[i]) entries.push_back(Module72EntryOf(*row, m->tab));
    framework::Send(*this, Module72Note::ListReceived, std::move(entries));
}

// Row stays unset when the message has none, and the note is sent all the same with its Kind. The
// row is copied because m is only borrowed for this call.
void Module72Proxy::OnMsg0770(const net::Msg0770& m) {
    Module72RowUpdate update;
    update.Kind = m.kind;
    if (m.row) update.Row = CopyMessage(*m.row);
    framework::Send(*this, Module72Note::RowUpdated, std::move(update));
}

// ---------------------------------------------------------------- command

void Module72Command::Execute(framework::INotification& notification) {
    if (!Module72Note::RequestTab.Matches(notification)) {
        framework::Command::Execute(notification);
        return;
    }
    // Looked up on first use and then kept; if the proxy isn't found, the request is dropped and
    // the next one looks again.
    if (!proxy) proxy = framework::RetrieveProxy<Module72Proxy>();
    if (!proxy) return;
    // A body that is no tab number asks for nothing.
    if (const int32_t* tab = notification.Body().TryAs<int32_t>()) proxy->SendMsg0714(*tab);
}

// ---------------------------------------------------------------- mediator

Module72Mediator::Module72Mediator(Module72Window* window) : WindowMediator(NAME, window) {}

// Each name here needs its branch in HandleNotification, and a new branch there needs its name
// here.
std::vector<std::string> Module72Mediator::ListNotificationInterests() {
    return {Module72Note::ListReceived.Name(), OwnCharacterNote::OwnBalancesChanged.Name(),
            Module72Note::RowUpdated.Name()};
}

void Module72Mediator::HandleNotification(framework::INotification& notification) {
    Module72Window* window = Window();
    if (!window) return;
    if (Module72Note::ListReceived.Matches(notification)) {
        // The pointer is handed on unchecked, so ShowList must cope with null when the body holds
        // another type; the same goes for UpdateRow below.
        window->ShowList(notification.Body().TryAs<std::vector<Module92Entry>>());
    } else if (OwnCharacterNote::OwnBalancesChanged.Matches(notification)) {
        window->ShowAmounts();
    } else if (Module72Note::RowUpdated.Matches(notification)) {
        window->UpdateRow(notification.Body().TryAs<Module72RowUpdate>());
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule72() {
    framework::AppFacade::SetCommandEntry<Module72Command>(framework::CommandSlot::Module72Command,
                                                           {Module72Note::RequestTab.Name()});
    framework::AppFacade::SetProxyEntry<Module72Proxy>(framework::ProxySlot::Module72Proxy);
    framework::WindowNames::Provide(n::kModule72WindowName, "Module72");
    RegisterModule72Windows();
}

}  // namespace features
