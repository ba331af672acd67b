#include "features/module39/Module39.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module39/Module39Names.h"
#include "features/module39/Module39Window.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0559.h"
#include "net/messages/Msg0561.h"
#include "net/messages/Msg1094.h"
#include "net/messages/Msg1095.h"
#include "net/messages/Msg1096.h"

namespace features {

namespace n = names;

Module39Proxy::Module39Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module39Proxy::OnListReply);
    framework::OnPacketReply(this, n::kModule39StatusReplyId, &Module39Proxy::OnStatusReply,
                             framework::ReplyCodes::Any);
    framework::OnReply(this, &Module39Proxy::OnListUpdateReply);
    framework::OnPacketReply(this, n::kModule39IgnoredReplyId, &Module39Proxy::OnIgnoredReply,
                             framework::ReplyCodes::Any);
}

void Module39Proxy::SendOpenRequestA() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule39OpenCommandA));
}
void Module39Proxy::SendOpenRequestB() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule39OpenCommandB));
}
void Module39Proxy::SendCloseRequest() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule39CloseCommand));
}

void Module39Proxy::OnListReply(const net::Msg0559& m) {
    std::vector<Module39Entry> entries;
    for (const auto& e : m.entries)
        if (e) entries.push_back(Module39Entry{e->entryId, e->name, e->numberA, e->numberB});
    Module39Data::Entries = std::move(entries);
    Module39Data::Featured.reset();
    if (m.featured) {
        Module39Data::Featured = Module39Featured{m.featured->textA, m.featured->textB};
        Module39Look look;
        if (const auto& l = m.featured->look)
            look = Module39Look{l->partA2, l->partA1, l->partB2, l->partB1, l->modelKind, l->numberA};
        Module39Data::FeaturedLook = look;
    }
    framework::Send(framework::AppFacade::Instance(), Module39Note::ListChanged);
}

void Module39Proxy::OnStatusReply(const framework::NetPacket&) {}
void Module39Proxy::OnListUpdateReply(const net::Msg0561&) {}
void Module39Proxy::OnIgnoredReply(const framework::NetPacket&) {}

void Module39Command::Execute(framework::INotification& notification) {
    if (!proxy) proxy = framework::RetrieveProxy<Module39Proxy>();
    if (!proxy) return;
    if (Module39Note::WindowOpened.Matches(notification)) {
        proxy->SendOpenRequestA();
        proxy->SendOpenRequestB();
    } else if (Module39Note::WindowClosed.Matches(notification)) {
        proxy->SendCloseRequest();
    }
}

void RegisterModule39() {
    framework::AppFacade::SetCommandEntry<Module39Command>(
        framework::CommandSlot::Module39Command,
        {Module39Note::WindowOpened.Name(), Module39Note::WindowClosed.Name()});
    framework::AppFacade::SetProxyEntry<Module39Proxy>(framework::ProxySlot::Module39Proxy);
    framework::WindowNames::Provide(n::kModule39WindowName, "Module39");
    engine::Class<Module39Window>(n::kModule39WindowName).Base<ui::WindowBase>();
}

}  // namespace features
