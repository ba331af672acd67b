#include "features/module40/Module40.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module40/Module40Names.h"
#include "features/module40/Module40SecondWindow.h"
#include "features/module40/Module40Window.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0630.h"
#include "net/messages/Msg0631.h"
#include "net/messages/Msg0632.h"
#include "net/messages/Msg0633.h"

namespace features {

std::string Module40State::KindTitle(int32_t kind) {
    if (kind == 1004) return framework::TextTable::GetTextById(107205);
    if (kind == 1005) return framework::TextTable::GetTextById(107206);
    return "";
}

Module40Proxy::Module40Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module40Proxy::OnEntryReply);
    framework::OnPacketReply(this, net::Msg0633::kMessageId, &Module40Proxy::OnRowActionReply,
                             framework::ReplyCodes::Any);
}

void Module40Proxy::RequestEntry(int32_t) {
    net::Msg0630 m;
    (void)m;
    ++builtRequests;
}

void Module40Proxy::RequestRowAction(const Module40RowAction&) {
    net::Msg0632 m;
    (void)m;
    ++builtRequests;
}

void Module40Proxy::OnEntryReply(const net::Msg0631&) {}
void Module40Proxy::OnRowActionReply(const framework::NetPacket&) {}

void Module40Command::Execute(framework::INotification& notification) {
    if (!proxy) proxy = framework::RetrieveProxy<Module40Proxy>();
    if (!proxy) return;
    if (Module40Note::SelectEntry.Matches(notification)) {
        if (const int32_t* v = framework::BodyOf(Module40Note::SelectEntry, notification)) proxy->RequestEntry(*v);
    } else if (Module40Note::RowAction.Matches(notification)) {
        if (const auto* a = framework::BodyOf(Module40Note::RowAction, notification)) proxy->RequestRowAction(*a);
    }
}

void RegisterModule40() {
    framework::AppFacade::SetCommandEntry<Module40Command>(
        framework::CommandSlot::Module40Command, {Module40Note::SelectEntry.Name(), Module40Note::RowAction.Name()});
    framework::AppFacade::SetProxyEntry<Module40Proxy>(framework::ProxySlot::Module40Proxy);
    framework::WindowNames::Provide(names::kModule40WindowName, "Module40");
    engine::Class<Module40Window>(names::kModule40WindowName).Base<ui::WindowBase>();
    framework::WindowNames::Provide(names::kModule40SecondWindowName, "Module40");
    RegisterModule40SecondWindow();
}

}  // namespace features
