/*
 * Carries a module's requests to the server and its replies back to the rest of the program. The
 * command takes notifications and calls the matching proxy method, which fills a message and sends
 * it on the main connection. Replies arrive separately through the MessageHub listeners added in
 * the proxy's constructor; accepted ones are turned into notifications, and one of them also
 * closes the view. RegisterModule20 connects the command, the proxy and the windows.
 */
#include "features/module20/Module20.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module20/Module20Names.h"
#include "features/module20/Module20Windows.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0187.h"
#include "net/messages/Msg0188.h"
#include "net/messages/Msg0189.h"
#include "net/messages/Msg0191.h"
#include "net/messages/Msg0455.h"
#include "net/messages/Msg0456.h"
#include "net/messages/Msg1043.h"
#include "net/messages/Msg1044.h"

namespace features {

namespace {
// Gives null both for a value that holds no packet and for a packet with a nonzero result code, so
// handlers need one check and a refused request goes no further.
const framework::NetPacket* Accepted(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    return p && p->ResultCode() == 0 ? p : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- proxy

Module20Proxy::Module20Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    using framework::KeyOf;
    using framework::MessageHandler;
    // Each listener is tied to a message id, not to the request that caused the reply, so a
    // handler also runs for such a message when this proxy sent nothing.
    framework::MessageHub::AddListener(KeyOf(net::Msg0188::kMessageId),
                                       MessageHandler(this, &Module20Proxy::OnListReply));
    framework::MessageHub::AddListener(KeyOf(names::kModule20ReplyAId), MessageHandler(this, &Module20Proxy::OnReplyA));
    framework::MessageHub::AddListener(KeyOf(names::kModule20ReplyBId), MessageHandler(this, &Module20Proxy::OnReplyB));
    framework::MessageHub::AddListener(KeyOf(net::Msg0456::kMessageId),
                                       MessageHandler(this, &Module20Proxy::OnMsg0456));
}

void Module20Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

// Only sends and returns at once; list data comes in later through OnListReply.
void Module20Proxy::RequestList(int32_t kind) {
    net::Msg0187 m;
    m.kind = kind;
    SendOn(m);
}

// The order's text travels as the recipient. SendMsg0191 takes the same order type but leaves that
// text out.
void Module20Proxy::SendMsg0189(const Module20Order& order) {
    net::Msg0189 m;
    m.kind = order.kind;
    m.itemId = order.itemId;
    m.count = order.count;
    m.recipient = order.text;
    SendOn(m);
}

void Module20Proxy::SendMsg0191(const Module20Order& order) {
    net::Msg0191 m;
    m.kind = order.kind;
    m.itemId = order.itemId;
    m.count = order.count;
    SendOn(m);
}

void Module20Proxy::SendMsg0455(int32_t itemId) {
    net::Msg0455 m;
    m.itemId = itemId;
    SendOn(m);
}

// Turns the message into lists keyed by kind, or returns null when the reply can't be used. Null
// groups and entries are skipped, but a group without entries still gets an empty list under its
// kind. Each record takes its kind from the group, since it is stored on its own.
std::shared_ptr<Module20ListData> Module20Proxy::BuildListData(const net::Msg0188& m) {
    auto data = std::make_shared<Module20ListData>();
    data->flag = m.flag;
    data->seconds = m.seconds;
    for (const auto& group : m.groups) {
        if (!group) continue;
        std::vector<Module20RecordPtr> list;
        for (const auto& e : group->entries) {
            if (!e) continue;
            auto r = std::make_shared<Module20Record>();
            r->kind = group->kind;
            r->index = e->index;
            r->itemId = e->itemId;
            r->values.assign(e->values.begin(), e->values.end());
            r->currency = e->currency;
            r->value5 = e->oldPrice;
            r->price = e->price;
            r->value7 = e->value7;
            r->limitKind = e->limitKind;
            r->value11 = e->stateValue;
            // For a limitKind below 1 the two limit fields keep the record's defaults, whatever
            // the message holds in them.
            if (r->limitKind >= 1) {
                r->remaining = e->remaining;
                r->limitTotal = e->limitTotal;
            }
            r->label = e->label;
            list.push_back(std::move(r));
        }
        // Entries are ordered by index, not by arrival: 3, 1, 2 becomes 1, 2, 3. std::sort isn't
        // stable, so entries with equal indexes may end up in either order.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
        // emplace doesn't overwrite, so a false second means the kind is already there. Groups of
        // kinds 1, 2, 1 fail at the third, and the whole reply is dropped instead of passing on a
        // partial set.
        if (!data->lists.emplace(group->kind, std::move(list)).second) {
            engine::Debug::LogError("Module20: the list reply holds kind " + std::to_string(group->kind) +
                                    " twice; dropped");
            return nullptr;
        }
    }
    return data;
}

// A refused packet, a payload that can't be read or a repeated kind ends here without a
// notification, so listeners get either a complete set of lists or nothing.
void Module20Proxy::OnListReply(const engine::Value& packet) {
    const framework::NetPacket* p = Accepted(packet);
    if (!p) return;
    auto m = framework::MessageHub::Deserialize<net::Msg0188>(p->Payload());
    if (!m) return;
    auto data = BuildListData(*m);
    if (!data) return;
    framework::Send(framework::AppFacade::Instance(), Module20Note::ListReceived, data);
}

// Only the result code counts here; the payload isn't read and the notification has no body.
void Module20Proxy::OnReplyA(const engine::Value& packet) {
    if (!Accepted(packet)) return;
    framework::Send(framework::AppFacade::Instance(), Module20Note::ReplyADone);
}

// The steps run in a fixed order: ReplyBDone goes out before the view is closed, PurchaseDone
// after it, and the pending exchange is sent last. The view may already be gone, so Existing is
// checked, and the other steps run without it.
void Module20Proxy::OnReplyB(const engine::Value& packet) {
    if (!Accepted(packet)) return;
    framework::Send(framework::AppFacade::Instance(), Module20Note::ReplyBDone);
    if (Module20View* view = Module20Runner::Existing()) view->Close();
    framework::Send(framework::AppFacade::Instance(), Module20Note::PurchaseDone);
    if (auto* exchange = engine::Service<IModule73PendingExchange>::Get()) exchange->SendModule73Pending();
}

void Module20Proxy::OnMsg0456(const engine::Value& packet) {
    const framework::NetPacket* p = Accepted(packet);
    if (!p) return;
    auto m = framework::MessageHub::Deserialize<net::Msg0456>(p->Payload());
    if (!m) return;
    framework::Send(framework::AppFacade::Instance(), Module20OtherNotes::Module73SendMsg0143, m->module73Value);
}

// ---------------------------------------------------------------- command

void Module20Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. If it isn't found, this notification is
    // dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module20Proxy>();
    if (!proxy) return;
    if (Module20Note::RequestList.Matches(notification)) {
        // A notification without a body of the expected type gives a null pointer here and sends
        // nothing; the other branches do the same.
        if (const int32_t* kind = framework::BodyOf(Module20Note::RequestList, notification)) proxy->RequestList(*kind);
    } else if (Module20Note::SendMsg0189.Matches(notification)) {
        if (const Module20Order* o = framework::BodyOf(Module20Note::SendMsg0189, notification)) proxy->SendMsg0189(*o);
    } else if (Module20Note::SendMsg0191.Matches(notification)) {
        if (const Module20Order* o = framework::BodyOf(Module20Note::SendMsg0191, notification)) proxy->SendMsg0191(*o);
    } else if (Module20Note::SendMsg0455.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module20Note::SendMsg0455, notification)) proxy->SendMsg0455(*id);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule20() {
    // This list and the branches in Execute must match: a notification added only there isn't
    // routed to the command by this entry, and one added only here is ignored by Execute.
    framework::AppFacade::SetCommandEntry<Module20Command>(
        framework::CommandSlot::Module20Command, {Module20Note::RequestList.Name(), Module20Note::SendMsg0189.Name(),
                                                  Module20Note::SendMsg0191.Name(), Module20Note::SendMsg0455.Name()});
    framework::AppFacade::SetProxyEntry<Module20Proxy>(framework::ProxySlot::Module20Proxy);
    RegisterModule20Windows();
}

}  // namespace features
