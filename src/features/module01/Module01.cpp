/*
 * Carries the stage module's requests to the main connection and its information reply back to the
 * window. The command takes the number out of a request notification and hands it to the proxy,
 * which sends it as a message. The reply is written into the shared Module01Data, and a
 * notification without a body then tells the mediator to refresh the window. The data therefore
 * travel through the shared object, which has to be filled before the notification is sent.
 */
#include "features/module01/Module01.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module01/Module01Data.h"
#include "features/module01/Module01Names.h"
#include "features/module01/Module01Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0566.h"
#include "net/messages/Msg0567.h"
#include "net/messages/Msg0572.h"

namespace features {

// ---------------------------------------------------------------- proxy

Module01Proxy::Module01Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module01Proxy");
    framework::OnReply(this, &Module01Proxy::OnInfo);
    // This reply is hooked by its id and not by a message type, since the handler takes the packet
    // as a plain value.
    framework::MessageHub::AddListener(framework::KeyOf(names::kModule01SecondReplyId),
                                       framework::MessageHandler(this, &Module01Proxy::OnSecondReply));
}

void Module01Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module01Proxy::RequestInfo(int32_t page) {
    net::Msg0567 m;
    m.page = page;
    SendOn(m);
}

void Module01Proxy::RequestEnter(int32_t level) {
    net::Msg0572 m;
    m.level = level;
    SendOn(m);
}

void Module01Proxy::OnInfo(const net::Msg0566& m) {
    // Fields 1-4 and 6-15 are kept; the state has no place for field 5.
    Module01Data& d = Module01Data::Instance();
    // Only the reply's fields are overwritten. The player's choice (StageMapId, SelectedLevel,
    // Page) and Module02's list in the same object keep their values.
    d.RecordCLevel = m.recordCLevel;
    d.RecordCHolder = m.recordCHolder;
    d.RecordAValue = m.recordAValue;
    d.RecordAExtra = m.recordAExtra;
    d.RecordALevel = m.recordALevel;
    d.RecordBValue = m.recordBValue;
    d.RecordBLevel = m.recordBLevel;
    d.RecordCValue = m.recordCValue;
    d.Chapter = m.chapter;
    // Exactly 1 makes the action available; 0, 2 or another value gives false.
    d.ActionAvailable = m.actionState == 1;
    d.ActionId = m.actionId;
    d.RecordDLevel = m.recordDLevel;
    d.RecordDValue = m.recordDValue;
    d.ProgressCount = m.progressCount;
    // Sent last, because a listener that reads Module01Data at once would otherwise find a mix of
    // old and new fields.
    framework::Send(framework::AppFacade::Instance(), Module01Note::InfoReady);
}

void Module01Proxy::OnSecondReply(const engine::Value&) {}

// ---------------------------------------------------------------- command

void Module01Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first need and then kept. If the lookup gives null, the request is
    // dropped, and the next one handled by this object looks again.
    if (!proxy) proxy = framework::RetrieveProxy<Module01Proxy>();
    if (!proxy) return;
    if (Module01Note::RequestInfo.Matches(notification)) {
        // The pointer is tested, not the number, so page 0 is still requested while a notification
        // without a body sends nothing.
        if (const int32_t* page = framework::BodyOf(Module01Note::RequestInfo, notification)) proxy->RequestInfo(*page);
    } else if (Module01Note::RequestEnter.Matches(notification)) {
        if (const int32_t* level = framework::BodyOf(Module01Note::RequestEnter, notification))
            proxy->RequestEnter(*level);
    }
}

// ---------------------------------------------------------------- mediator

Module01Mediator::Module01Mediator(Module01Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module01Mediator::ListNotificationInterests() {
    // Each name here has its branch in HandleNotification; a new branch there needs its name added
    // here too.
    return {Module01Note::InfoReady.Name(), SharedNote::CloseWindows.Name()};
}

void Module01Mediator::HandleNotification(framework::INotification& notification) {
    Module01Window* window = Window();
    if (!window) return;
    if (Module01Note::InfoReady.Matches(notification))
        window->Refresh();
    else if (SharedNote::CloseWindows.Matches(notification))
        window->Close();
}

// ---------------------------------------------------------------- registration

void RegisterModule01() {
    // These two names match the branches in Module01Command::Execute, which ignores other
    // notifications.
    framework::AppFacade::SetCommandEntry<Module01Command>(
        framework::CommandSlot::Module01Command, {Module01Note::RequestInfo.Name(), Module01Note::RequestEnter.Name()});
    framework::AppFacade::SetProxyEntry<Module01Proxy>(framework::ProxySlot::Module01Proxy);
    framework::WindowNames::Provide(names::kModule01WindowName, "Module01");
    engine::Class<Module01Window>(names::kModule01WindowName).Base<ui::WindowBase>();
}

}  // namespace features
