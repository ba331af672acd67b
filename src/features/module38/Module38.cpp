/*
 * Carries Module38's traffic between the main connection and the rest of the program. Outgoing, a
 * notification reaches Module38Command::Execute, which picks the matching Send method of the
 * proxy, and that writes to the connection the proxy took at construction. Incoming, replies
 * arrive at the handlers registered in the proxy's constructor, and those shown here either send a
 * note on through the AppFacade or put up a notice. RegisterModule38 ties the command, the proxy,
 * the window and its slot panel to their names.
 */
#include "features/module38/Module38.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module38/Module38Names.h"
#include "features/module38/Module38Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0676.h"
#include "net/messages/Msg0677.h"
#include "net/messages/Msg0680.h"
#include "net/messages/Msg0681.h"
#include "net/messages/Msg0682.h"
#include "ui/grid/ScrollGrid.h"

namespace features {

namespace n = names;

Module38Proxy::Module38Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    // The packet handlers get the raw packet and decode it themselves if they need its content,
    // whereas OnMsg0681 is registered through OnReply and receives a decoded message. Replies B
    // and E are registered with ReplyCodes::Any; the others keep the default code filter.
    framework::OnPacketReply(this, net::Msg0677::kMessageId, &Module38Proxy::OnMsg0677);
    framework::OnPacketReply(this, n::kModule38ReplyBId, &Module38Proxy::OnReplyB, framework::ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule38ReplyCId, &Module38Proxy::OnReplyC);
    framework::OnReply(this, &Module38Proxy::OnMsg0681);
    framework::OnPacketReply(this, n::kModule38ReplyEId, &Module38Proxy::OnReplyE, framework::ReplyCodes::Any);
}

void Module38Proxy::SendRequest01() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule38Request01Command));
}
void Module38Proxy::SendRequest03() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule38Request03Command));
}
void Module38Proxy::SendMsg0676(int32_t value) {
    net::Msg0676 m;
    m.itemIndex = value;
    SendOnMainConnection(connection_, m);
}
// The value travels as slotNumber here but as itemIndex in 0676 and 0682. All three take a plain
// int32_t, so the compiler won't catch a mix-up.
void Module38Proxy::SendMsg0680(int32_t value) {
    net::Msg0680 m;
    m.slotNumber = value;
    SendOnMainConnection(connection_, m);
}
void Module38Proxy::SendMsg0682(int32_t value) {
    net::Msg0682 m;
    m.itemIndex = value;
    SendOnMainConnection(connection_, m);
}

void Module38Proxy::OnMsg0677(const framework::NetPacket& packet) {
    std::shared_ptr<const net::Msg0677> m = framework::MessageHub::Deserialize<net::Msg0677>(packet.Payload());
    // The proxy keeps no copy; the decoded message, shared and const, lives on only with whoever
    // takes it from the note.
    framework::Send(framework::AppFacade::Instance(), Module38Note::Msg0677Received, std::move(m));
}

// The payload is ignored and the note has no body, so receivers learn only that the slots changed.
void Module38Proxy::OnReplyC(const framework::NetPacket&) {
    framework::Send(framework::AppFacade::Instance(), Module38Note::SlotsChanged);
}

std::string Module38Proxy::NoticeText(int32_t slotValue) {
    const std::string format = framework::TextTable::GetTextById(110470);
    // Only 102 selects text 110471; 101 or 103, for example, gets 110472.
    const std::string second = framework::TextTable::GetTextById(slotValue == 102 ? 110471 : 110472);
    std::string text;
    try {
        // Widening before the subtraction keeps a very low slotValue from overflowing 32 bits.
        text = FormatIndexed(format, {std::to_string(int64_t(slotValue) - n::kModule38SlotNoticeBase), second});
    } catch (const std::exception&) {
        // If formatting throws, the notice shows the unfilled pattern instead of the exception
        // leaving the reply handler.
        text = format;
    }
    return framework::TextTable::GetText(text);
}

void Module38Proxy::OnMsg0681(const net::Msg0681& m) { ShowNotice(NoticeText(m.slotValue)); }

void Module38Command::Execute(framework::INotification& notification) {
    // Looked up on first use and then kept. While no proxy is found, the notification is dropped
    // and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module38Proxy>();
    if (!proxy) return;
    if (Module38Note::Request01.Matches(notification)) {
        proxy->SendRequest01();
    } else if (ItemDetailRequests::Module38Send0676.Matches(notification)) {
        // Without an int32_t body nothing is sent; the same holds for 0680 and 0682.
        if (const int32_t* v = framework::BodyOf(ItemDetailRequests::Module38Send0676, notification))
            proxy->SendMsg0676(*v);
    } else if (Module38Note::Request03.Matches(notification)) {
        proxy->SendRequest03();
    } else if (ItemDetailRequests::Module38Send0680.Matches(notification)) {
        if (const int32_t* v = framework::BodyOf(ItemDetailRequests::Module38Send0680, notification))
            proxy->SendMsg0680(*v);
    } else if (ItemDetailRequests::Module38Send0682.Matches(notification)) {
        if (const int32_t* v = framework::BodyOf(ItemDetailRequests::Module38Send0682, notification))
            proxy->SendMsg0682(*v);
    }
}

void RegisterModule38() {
    // These five names mirror the branches in Execute, so a new request needs an entry in both
    // places.
    framework::AppFacade::SetCommandEntry<Module38Command>(
        framework::CommandSlot::Module38Command,
        {Module38Note::Request01.Name(), ItemDetailRequests::Module38Send0676.Name(), Module38Note::Request03.Name(),
         ItemDetailRequests::Module38Send0680.Name(), ItemDetailRequests::Module38Send0682.Name()});
    framework::AppFacade::SetProxyEntry<Module38Proxy>(framework::ProxySlot::Module38Proxy);
    framework::WindowNames::Provide(n::kModule38WindowName, "Module38");
    engine::Class<Module38Window>(n::kModule38WindowName).Base<ui::WindowBase>();
    engine::Class<Module38SlotPanel>("Module38SlotPanel")
        .Base<engine::MonoBehaviour>()
        .Method(Module38SlotPanel::kSecondPageMethod, &Module38SlotPanel::BuildSecondPage)
        .Method(Module38SlotPanel::kAfterTargetMethod, &Module38SlotPanel::BuildAfterTarget)
        .Method(Module38SlotPanel::kPointMethod, &Module38SlotPanel::PointAtGuideItem);
}

}  // namespace features
