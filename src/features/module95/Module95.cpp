/*
 * Turns notifications into server messages and two server replies back into notifications.
 * Module95Command picks the proxy call by the note that arrived, and the proxy writes to the main
 * connection it took when it was made. Replies come back through the handlers set up in
 * OnRegister: a status reply is passed on as a Record note, an end reply opens a window and resets
 * what Module96State holds. RegisterModule95 has to run first, since it ties the notes to the
 * command and enters the proxy.
 */
#include "features/module95/Module95.h"

#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module95/Module95GiftWindow.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Notes.h"
#include "features/module95/Module95Scene.h"
#include "features/module96/Module96State.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0702.h"
#include "net/messages/Msg0706.h"

namespace features {

namespace {
namespace n = names;
}

Module95Proxy::Module95Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module95Proxy::OnRegister() {
    // A second registration of the same proxy would otherwise add both handlers again and handle a
    // reply twice.
    if (listening_) return;
    listening_ = true;
    framework::OnPacketReply(this, net::Msg0706::kMessageId, &Module95Proxy::OnStatusReply);
    framework::OnPacketReply(this, n::kModule95EndReplyId, &Module95Proxy::OnEndReply);
}

void Module95Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module95Proxy::RequestStatus() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule95StatusCommand));
}
void Module95Proxy::RequestActionOne() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule95ActionOneCommand));
}
void Module95Proxy::RequestActionTwo() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule95ActionTwoCommand));
}

void Module95Proxy::SendValue(int32_t value) {
    net::Msg0702 m;
    m.value = value;
    SendOn(m);
}

void Module95Proxy::OnStatusReply(const framework::NetPacket& packet) {
    auto m = framework::MessageHub::Deserialize<net::Msg0706>(packet.Payload());
    // A payload that does not decode still sends the note, with a null record, so receivers have
    // to test it.
    std::shared_ptr<net::Msg0706> record = m ? CopyMessage(*m) : nullptr;
    framework::Send(*this, Module95StatusNote::Record, record);
}

void Module95Proxy::OnEndReply(const framework::NetPacket&) {
    framework::Send(*this, framework::kWindowOpen, framework::WindowOpenRequest{n::kModule95WindowName, -1, 2, {}});
    // Cleared after the open request is sent, so code run by that send still finds the old values.
    Module96State::Active = false;
    Module96State::ItemId = 0;
}

void Module95Command::Execute(framework::INotification& notification) {
    auto proxy = framework::RetrieveProxy<Module95Proxy>();
    if (!proxy) return;
    using N = Module95StatusNote;
    if (N::Status.Matches(notification)) {
        proxy->RequestStatus();
    } else if (N::ActionOne.Matches(notification)) {
        proxy->RequestActionOne();
    } else if (N::ActionTwo.Matches(notification)) {
        proxy->RequestActionTwo();
    } else if (Module95Note::OptionConfirmed.Matches(notification)) {
        // A note without a value sends nothing; with 2 in its body, Msg0702 goes out with value 2.
        if (const int32_t* value = framework::BodyOf(Module95Note::OptionConfirmed, notification))
            proxy->SendValue(*value);
    }
}

void RegisterModule95() {
    using N = Module95StatusNote;
    // These names must cover each note that Execute tests; one left out here would not reach the
    // command.
    framework::AppFacade::SetCommandEntry<Module95Command>(
        framework::CommandSlot::Module95Command,
        {N::Status.Name(), N::ActionOne.Name(), N::ActionTwo.Name(), Module95Note::OptionConfirmed.Name()});
    framework::AppFacade::SetProxyEntry<Module95Proxy>(framework::ProxySlot::Module95Proxy);
    RegisterModule95ChoiceWindow();
    RegisterModule95Window();
    RegisterModule95GiftWindow();
    RegisterModule95Scene();
}

}  // namespace features
