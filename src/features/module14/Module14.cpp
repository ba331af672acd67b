/*
 * Carries hub, item list and board page requests from notifications to the main connection, and
 * turns the replies into stored lists or new notifications. The command picks a proxy call by
 * notification name, and the proxy builds and sends the message. Hub replies land in Module14Data
 * under their tab number, and the hub view is told to redraw only when it shows that tab. The item
 * list and page replies are not stored here but passed on as shared messages for listeners.
 * Registration ties the command, the proxy and the window names to the framework.
 */
#include "features/module14/Module14.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module14/Module14Names.h"
#include "features/module14/Module14Window.h"
#include "features/module92/Module92.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0909.h"
#include "net/messages/Msg0910.h"
#include "net/messages/Msg0911.h"
#include "net/messages/Msg0912.h"
#include "net/messages/Msg0913.h"
#include "net/messages/Msg0917.h"
#include "net/messages/Msg0918.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1142.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

namespace n = names;

// Looks the view up afresh on every call, so no pointer outlives it here. Null covers both no
// installed service and a service whose view does not exist at present; callers then skip the
// drawing.
IModule14HubView* HubView() {
    IModule14HubView* view = engine::Service<IModule14HubView>::Find();
    return view && view->Exists() ? view : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module14Proxy::Module14Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module14Proxy");
    // Handlers bound by message id get the raw packet and decode it themselves if they need its
    // content; those bound through OnReply get the decoded message, its type taken from the
    // handler's parameter.
    framework::OnPacketReply(this, net::Msg0912::kMessageId, &Module14Proxy::OnItemList);
    framework::OnReply(this, &Module14Proxy::OnHubListA);
    framework::OnReply(this, &Module14Proxy::OnHubListB);
    framework::OnReply(this, &Module14Proxy::OnHubSummary);
    framework::OnPacketReply(this, net::Msg0918::kMessageId, &Module14Proxy::OnPage);
    framework::OnPacketReply(this, n::kModule14SendResultReplyId, &Module14Proxy::OnSendResult);
}

void Module14Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module14Proxy::SendCommand(int32_t command) {
    // The connection may not have existed when the proxy was constructed, so a missing one is
    // looked up again at each command. If there is still none, the request is logged and dropped,
    // not queued.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; command request " + std::to_string(command) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(command));
}

void Module14Proxy::RequestHubData() { SendCommand(n::kModule14HubCommand); }

void Module14Proxy::RequestItemList() { SendCommand(n::kModule14ItemListCommand); }

// The body is shared and const while SendOn needs a mutable message, so a fresh one is filled with
// the two fields. A field added to the message must be copied here too.
void Module14Proxy::SendMsg0911(const net::Msg0911& body) {
    net::Msg0911 m;
    m.valueA = body.valueA;
    m.valueB = body.valueB;
    SendOn(m);
}

void Module14Proxy::RequestPage(const net::Msg0917& body) {
    net::Msg0917 m;
    m.boardKind = body.boardKind;
    m.pageNumber = body.pageNumber;
    SendOn(m);
}

void Module14Proxy::OnItemList(const framework::NetPacket& packet) {
    std::shared_ptr<const net::Msg0912> m = framework::MessageHub::Deserialize<net::Msg0912>(packet.Payload());
    // A payload that does not decode sends no notification, so listeners of ItemListData never get
    // a null message from here.
    if (!m) return;
    framework::Send(framework::AppFacade::Instance(), Module14Note::ItemListData, m);
}

HubViewEntry Module14Proxy::EntryOf(const net::Msg1142& m) {
    HubViewEntry e;
    e.Number = m.number;
    e.Name = m.name;
    e.Count = std::to_string(m.count);
    // The position is optional in the message; without one, X and Y keep their default 0.
    if (m.position) {
        e.X = float(m.position->x);
        e.Y = float(m.position->y);
    }
    return e;
}

// The key is both the map key and the tab number. The list is stored before the view is asked to
// refresh; a reply for a tab not on show just waits in Lists.
void Module14Proxy::StoreHubList(int32_t key, std::vector<HubViewEntry> list) {
    Module14Data::Lists[key] = std::move(list);
    if (IModule14HubView* view = HubView(); view && view->CurrentTab() == key) view->Refresh();
}

void Module14Proxy::OnHubListA(const net::Msg0909& m) {
    std::vector<HubViewEntry> list;
    // Null entries are skipped. A reply with none left still stores an empty list, which marks the
    // tab as answered.
    for (const auto& e : m.entries)
        if (e) list.push_back(EntryOf(*e));
    StoreHubList(0, std::move(list));
}

void Module14Proxy::OnHubListB(const net::Msg0910& m) {
    std::vector<HubViewEntry> list;
    for (const auto& e : m.entries)
        if (e) list.push_back(EntryOf(*e));
    StoreHubList(1, std::move(list));
}

void Module14Proxy::OnHubSummary(const net::Msg0913& m) {
    std::vector<HubViewEntry> list;
    int32_t i = 0;
    for (const auto& item : m.items) {
        if (!item) continue;
        const std::string id = std::to_string(item->itemId);
        auto data = ui::ItemUtil::GetItemData(id);
        // An item without item data drops the whole reply.
        if (!data) {
            engine::Debug::LogError("Module14: no item data for " + id + "; the hub summary is dropped");
            // Returning before anything is stored leaves the previous tab 2 list, both values and
            // the countdown as they were.
            return;
        }
        HubViewEntry e;
        // Counts only the items kept, so a null item leaves no gap in the numbers.
        e.Number = i++;
        e.Name = data->itemName;
        e.Count = std::to_string(item->amount);
        list.push_back(e);
    }
    // Merging keeps the first entry's number, so gaps can appear here: items named A, A, B are
    // numbered 0, 1, 2 and come out as A with 0 and B with 2.
    StoreHubList(2, Module14Data::MergeByName(list));
    Module14Data::ValueA = m.valueA;
    Module14Data::ValueB = m.valueB;
    Module14Data::Countdown = m.countdown;
    // Unlike the list refresh, the countdown restarts whichever tab is showing.
    if (IModule14HubView* view = HubView()) view->SetCountdown(m.countdown, true);
}

void Module14Proxy::OnPage(const framework::NetPacket& packet) {
    std::shared_ptr<const net::Msg0918> m = framework::MessageHub::Deserialize<net::Msg0918>(packet.Payload());
    if (!m) return;
    framework::Send(*this, Module14Note::PageData, m);
}

// The arrival of the reply is the whole signal; its payload is not read.
void Module14Proxy::OnSendResult(const framework::NetPacket&) {
    if (IModule14HubView* view = HubView()) view->ShowSuccessLabel();
}

// ---------------------------------------------------------------- command

void Module14Command::Execute(framework::INotification& notification) {
    // Retrieved on first use and then kept; a failed lookup is tried again at the next
    // notification.
    if (!proxy) proxy = framework::RetrieveProxy<Module14Proxy>();
    // Tested before the proxy check, so that an unrelated notification is ignored without logging
    // an error.
    const bool known =
        Module14Note::RequestHubData.Matches(notification) || Module14Note::RequestItemList.Matches(notification) ||
        Module92Replies::Module14Purchase.Matches(notification) || Module14Note::RequestPage.Matches(notification);
    if (!known) return;
    if (!proxy) {
        engine::Debug::LogError("Module14Command: no Module14Proxy registered; " + notification.Name() + " dropped");
        return;
    }
    if (Module14Note::RequestHubData.Matches(notification)) {
        proxy->RequestHubData();
    } else if (Module14Note::RequestItemList.Matches(notification)) {
        proxy->RequestItemList();
    } else if (Module92Replies::Module14Purchase.Matches(notification)) {
        const auto* body = framework::BodyOf(Module92Replies::Module14Purchase, notification);
        // Two checks: the notification may carry no body of this type, and the shared pointer in
        // it may be null.
        if (body && *body) proxy->SendMsg0911(**body);
    } else if (const auto* body = framework::TryBodyOf(Module14Note::RequestPage, notification)) {
        if (*body) proxy->RequestPage(**body);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule14() {
    // These names must match the ones Execute tests; a name added in only one of the two places
    // has no effect.
    framework::AppFacade::SetCommandEntry<Module14Command>(
        framework::CommandSlot::Module14Command,
        {Module14Note::RequestHubData.Name(), Module14Note::RequestItemList.Name(),
         Module92Replies::Module14Purchase.Name(), Module14Note::RequestPage.Name()});
    framework::AppFacade::SetProxyEntry<Module14Proxy>(framework::ProxySlot::Module14Proxy);
    for (const char* name : {n::kModule14WindowName, n::kModule14BoardWindowName, n::kModule14ItemWindowAName,
                             n::kModule14ItemWindowBName})
        framework::WindowNames::Provide(name, "Module14");
    RegisterModule14Windows();
}

}  // namespace features
