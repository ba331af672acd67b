/*
 * Links Module21 with the server in both directions. Module21Proxy listens for replies and turns
 * them into notifications, window requests or the stored level; Module21Command receives
 * notifications and calls the proxy's matching send method. The two meet in Request0414: a
 * successful refresh or reopen reply raises it, and the command answers it by asking the server
 * for the state. RegisterModule21 enters both in the start-up tables and must list the same names
 * the command handles.
 */
#include "features/module21/Module21.h"

#include <string_view>
#include <unordered_map>

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module21/Module21Data.h"
#include "features/module21/Module21DetailPanels.h"
#include "features/module21/Module21Names.h"
#include "features/module21/Module21PayWindow.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0094.h"
#include "net/messages/Msg0858.h"
#include "net/messages/Msg0859.h"
#include "net/messages/Msg0860.h"
#include "net/messages/Msg0861.h"
#include "net/messages/Msg0862.h"

namespace features {

namespace {
// An argument that holds no packet counts as a failure, just like a nonzero result code.
bool ZeroCode(const engine::Value& argument) {
    const framework::NetPacket* p = framework::PacketOf(argument);
    return p && p->ResultCode() == 0;
}
void OpenRequest(const char* window, int32_t argument, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, argument, mode, {}});
}
}  // namespace

// ---------------------------------------------------------------- proxy

Module21Proxy::Module21Proxy() : framework::Proxy(std::string(NAME)) {
    // RequestState looks for the connection again if none is held by then.
    connection_ = MainConnectionAtStart("Module21Proxy");
    framework::OnReply(this, &Module21Proxy::On0859);
    // The reopen and refresh replies are heard by id as plain packets, so their handlers check the
    // result code themselves. The other three arrive as typed messages.
    framework::MessageHub::AddListener(framework::KeyOf(names::kModule21ReopenReplyId),
                                       framework::MessageHandler(this, &Module21Proxy::OnReopen));
    framework::MessageHub::AddListener(framework::KeyOf(names::kModule21RefreshReplyId),
                                       framework::MessageHandler(this, &Module21Proxy::OnRefresh));
    framework::OnReply(this, &Module21Proxy::On0862);
    framework::OnReply(this, &Module21Proxy::On0094);
}

void Module21Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module21Proxy::RequestState() {
    // A connection found late is kept for later sends. If there is still none, the request is
    // dropped without a notice.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (connection_) connection_->Send(framework::CommandRequest(names::kModule21StateCommand));
}

void Module21Proxy::Send0860(int32_t value) {
    net::Msg0860 m;
    m.value = value;
    SendOn(m);
}

void Module21Proxy::Send0861(int32_t value) {
    net::Msg0861 m;
    m.value = value;
    SendOn(m);
}

void Module21Proxy::Send0858(const std::vector<int32_t>& values) {
    net::Msg0858 m;
    m.itemKeys = values;
    SendOn(m);
}

void Module21Proxy::On0859(const net::Msg0859& m) {
    framework::Send(framework::AppFacade::Instance(), Module21DataNote::Got0859, m.value);
}

// On success, asks for fresh state and then opens the main window followed by the combine window.
// A failed reply does none of this.
void Module21Proxy::OnReopen(const engine::Value& packet) {
    if (!ZeroCode(packet)) return;
    framework::Send(framework::AppFacade::Instance(), Module21Notes::Request0414);
    OpenRequest(names::kModule21WindowName, 1, 1);
    OpenRequest(names::kModule20CombineWindowName, 1, 2);
}

void Module21Proxy::On0094(const net::Msg0094& m) {
    // The start-up progress record: its level picks the main window's model stage.
    Module21Data::level = m.level;
}

void Module21Proxy::OnRefresh(const engine::Value& packet) {
    if (ZeroCode(packet)) framework::Send(framework::AppFacade::Instance(), Module21Notes::Request0414);
}

// The message is passed by reference, so receivers get a shared copy they can keep after this
// call. It carries modelId and stats alone; another field needed by a receiver must be copied here
// too.
void Module21Proxy::On0862(const net::Msg0862& m) {
    auto copy = std::make_shared<net::Msg0862>();
    copy->modelId = m.modelId;
    copy->stats = m.stats;
    framework::Send(framework::AppFacade::Instance(), Module21Notes::Got0862, copy);
}

// ---------------------------------------------------------------- command

void Module21Command::Execute(framework::INotification& notification) {
    framework::Command::Execute(notification);
    // Looked up at first use and then kept. While the proxy is not found the notification is
    // dropped, and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module21Proxy>();
    if (!proxy) return;
    // Maps names to numbers because a switch cannot work on strings; it is built once, at the
    // first call. A name must stand both here and in RegisterModule21: without the entry there the
    // command is not registered for it, and without the one here it is ignored.
    static const std::unordered_map<std::string, int> cases = {{Module21Notes::Request0414.Name(), 0},
                                                               {item_names::MarkedItemUseNote.Name(), 1},
                                                               {item_names::MarkedItemSlotNote.Name(), 2},
                                                               {Module21DataNote::Send0858.Name(), 3}};
    auto it = cases.find(notification.Name());
    if (it == cases.end()) return;
    switch (it->second) {
        case 0:
            proxy->RequestState();
            break;
        case 1:
            // Without a number in the body nothing is sent; the slot note below keeps the same
            // rule.
            if (const int32_t* v = framework::BodyOf(item_names::MarkedItemUseNote, notification)) proxy->Send0860(*v);
            break;
        case 2:
            if (const int32_t* v = framework::BodyOf(item_names::MarkedItemSlotNote, notification)) proxy->Send0861(*v);
            break;
        case 3: {
            // Unlike the two cases above, a body of another type still sends the message, with an
            // empty list.
            const auto* list = notification.Body().TryAs<std::vector<int32_t>>();
            proxy->Send0858(list ? *list : std::vector<int32_t>{});
            break;
        }
    }
}

// ---------------------------------------------------------------- registration

// The connection's "not enough currency" dialog opens the top-up window.
static_assert(std::string_view(framework::SocketClient::kCodeDialogWindow) == names::kModule21PayWindowName);

void RegisterModule21() {
    // The names are the keys of the table in Module21Command::Execute; keep the two in step.
    framework::AppFacade::SetCommandEntry<Module21Command>(
        framework::CommandSlot::Module21Command,
        {Module21Notes::Request0414.Name(), item_names::MarkedItemUseNote.Name(), item_names::MarkedItemSlotNote.Name(),
         Module21DataNote::Send0858.Name()});
    framework::AppFacade::SetProxyEntry<Module21Proxy>(framework::ProxySlot::Module21Proxy);
    RegisterModule21Windows();
    RegisterModule21DetailBodies();
}

}  // namespace features
