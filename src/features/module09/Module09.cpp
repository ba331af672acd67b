/*
 * Turns request notifications into messages to the server, and its replies into notifications,
 * stored data and window pages. Module09Command picks a proxy method by the notification's name,
 * and the proxy sends either a bare command id or a filled message over its connection. Replies
 * reach the handlers that the proxy's constructor registers: the list goes on as a notification,
 * the counter is stored in Module09Data and announced, and records go straight to an open records
 * window. RegisterModule09 has to run first, since it ties the names and the proxy to the facade.
 */
#include "features/module09/Module09.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module09/Module09Names.h"
#include "features/module09/Module09QuantityDialog.h"
#include "features/module09/Module09RecordsWindow.h"
#include "features/module09/Module09Window.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0751.h"
#include "net/messages/Msg0752.h"
#include "net/messages/Msg0753.h"
#include "net/messages/Msg0755.h"
#include "net/messages/Msg0756.h"
#include "net/messages/Msg0757.h"
#include "net/messages/Msg0760.h"
#include "net/messages/Msg0774.h"
#include "ui/notice/NoticeManager.h"

namespace features {

namespace {

constexpr int32_t kCounterText = 110056;

// A template because the two item requests are separate message classes that share these three
// field names. An id that ItemTableId rejects throws here, before anything is sent.
template <class M>
void FillItemRequest(M& m, const BodyTable& table) {
    m.itemId = ItemTableId(table);
    m.position = BodyInt(table, ItemTableKeys::Number);
    m.count = BodyInt(table, ItemTableKeys::Count);
}

}  // namespace

// The id may be text because the quantity dialog puts the item's IdText in the table. A missing,
// null or empty id gives 0, so callers cannot tell it from a real 0.
int32_t ItemTableId(const BodyTable& table) {
    auto it = table.find(ItemTableKeys::Id);
    if (it == table.end() || it->second.IsNull()) return 0;
    const engine::Value& v = it->second;
    if (const int32_t* i = v.TryAs<int32_t>()) return *i;
    if (const int64_t* l = v.TryAs<int64_t>()) {
        // Checked before the cast so that a large id is refused, not cut down to some other id:
        // 2147483647 passes, 2147483648 throws.
        if (*l < INT32_MIN || *l > INT32_MAX) throw std::invalid_argument("item id out of range");
        return int32_t(*l);
    }
    if (const std::string* s = v.TryAs<std::string>()) {
        if (s->empty()) return 0;
        int32_t out = 0;
        auto [end, error] = std::from_chars(s->data(), s->data() + s->size(), out);
        // from_chars stops at the first character it cannot use, so the end is compared too: "12a"
        // reads 12 but stops early and throws. A leading space or plus sign throws as well, as
        // does a value beyond int32.
        if (error != std::errc() || end != s->data() + s->size())
            throw std::invalid_argument("item id '" + *s + "' is not a number");
        return out;
    }
    throw std::invalid_argument("item id of another type");
}

// ---------------------------------------------------------------- proxy

Module09Proxy::Module09Proxy() : framework::Proxy(std::string(NAME)) {
    // May still be null here; SendCommand looks again when it needs a connection.
    connection_ = MainConnectionAtStart(NAME);
    // The list is taken as a raw packet because OnList checks the result code itself; the other
    // three handlers receive decoded messages.
    framework::MessageHub::AddListener(framework::KeyOf(net::Msg0755::kMessageId),
                                       framework::MessageHandler(this, &Module09Proxy::OnList));
    framework::OnReply(this, &Module09Proxy::OnRecordsA);
    framework::OnReply(this, &Module09Proxy::OnCounter);
    framework::OnReply(this, &Module09Proxy::OnRecordsB);
}

void Module09Proxy::SendCommand(int32_t commandId) {
    // A connection found late is kept for later requests. Without one the request is logged and
    // dropped, not queued.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; request " + std::to_string(commandId) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(commandId));
}

void Module09Proxy::Send(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module09Proxy::SendChoice(int32_t value) {
    net::Msg0760 m;
    m.choice = value;
    Send(m);
}

void Module09Proxy::SendItemRequestA(const BodyTable& table) {
    net::Msg0751 m;
    FillItemRequest(m, table);
    Send(m);
}

void Module09Proxy::SendItemRequestB(const BodyTable& table) {
    net::Msg0752 m;
    FillItemRequest(m, table);
    Send(m);
}

void Module09Proxy::SelectRecord(int64_t recordId) {
    net::Msg0753 m;
    m.recordId = recordId;
    m.flag = 1;
    Send(m);
}

void Module09Proxy::OnList(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    // A reply with a non-zero result code ends here without a notification, so listeners keep what
    // they had.
    if (!p || p->ResultCode() != 0) return;
    std::shared_ptr<const net::Msg0755> m = framework::MessageHub::Deserialize<net::Msg0755>(p->Payload());
    if (!m) return;
    framework::Send(framework::AppFacade::Instance(), Module09Note::ListReceived, m);
}

// The records go to the records window there is; without one nothing is
// made just to drop them.
void Module09Proxy::OnRecordsA(const net::Msg0756& m) {
    if (Module08TabbedWindow* window = Module08TabbedWindow::Existing()) window->ShowFirstPage(m);
}

void Module09Proxy::OnCounter(const net::Msg0774& m) {
    // Stored before the notification goes out: CounterChanged has no body, so its listeners have
    // to read the new count from Module09Data.
    Module09Data::Used = m.used;
    framework::Send(framework::AppFacade::Instance(), Module09Note::CounterChanged);
    ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(kCounterText));
}

void Module09Proxy::OnRecordsB(const net::Msg0757& m) {
    if (Module08TabbedWindow* window = Module08TabbedWindow::Existing()) window->ShowSecondPage(m);
}

// ---------------------------------------------------------------- command

void Module09Command::Execute(framework::INotification& notification) {
    auto proxy = framework::RetrieveProxy<Module09Proxy>();
    if (!proxy) return;
    // Generic because the bodies differ in type (a choice, a record id, an item table). A
    // notification sent without its body throws, and no request goes out.
    auto body = [&](const auto& def) {
        const auto* b = framework::BodyOf(def, notification);
        if (!b) throw std::invalid_argument(std::string(def.Name()) + " without its body");
        return b;
    };
    if (Module09Note::RequestState.Matches(notification)) {
        proxy->RequestState();
    } else if (Module09Note::SendChoice.Matches(notification)) {
        proxy->SendChoice(*body(Module09Note::SendChoice));
    } else if (Module09Note::RequestAction.Matches(notification)) {
        proxy->RequestAction();
    } else if (Module09Note::ItemRequestA.Matches(notification)) {
        proxy->SendItemRequestA(*body(Module09Note::ItemRequestA));
    } else if (Module09Note::ItemRequestB.Matches(notification)) {
        proxy->SendItemRequestB(*body(Module09Note::ItemRequestB));
    } else if (Module09Note::SelectRecord.Matches(notification)) {
        proxy->SelectRecord(*body(Module09Note::SelectRecord));
    } else if (Module09Note::RequestRecords.Matches(notification)) {
        proxy->RequestRecords();
    } else if (Module09Note::WindowOpened.Matches(notification)) {
        proxy->NotifyWindowOpened();
    } else if (Module09Note::WindowClosed.Matches(notification)) {
        proxy->NotifyWindowClosed();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule09() {
    // These names and the branches in Execute have to agree: a name without a branch does nothing,
    // and a branch whose name is not listed is not reached through this entry. ListReceived and
    // CounterChanged are left out because the proxy sends them itself.
    framework::AppFacade::SetCommandEntry<Module09Command>(
        framework::CommandSlot::Module09Command,
        {Module09Note::RequestState.Name(), Module09Note::SendChoice.Name(), Module09Note::RequestAction.Name(),
         Module09Note::ItemRequestA.Name(), Module09Note::ItemRequestB.Name(), Module09Note::SelectRecord.Name(),
         Module09Note::RequestRecords.Name(), Module09Note::WindowOpened.Name(), Module09Note::WindowClosed.Name()});
    framework::AppFacade::SetProxyEntry<Module09Proxy>(framework::ProxySlot::Module09Proxy);
    RegisterModule08Records();
    Module09QuantityDialog::RegisterType();
    framework::WindowNames::Provide(names::kModule09WindowName, "Module09");
    RegisterModule09Window();
}

}  // namespace features
