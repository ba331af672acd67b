/*
 * Carries the module's traffic between the server and its window. Going out, a request
 * notification reaches the command, which hands its body to the proxy, and the proxy sends a net
 * message on the main connection. Coming in, the proxy copies each entry message into plain
 * Module47Entry values and sends them as notifications, which the mediator turns into window
 * calls. Marked ids skip that path and go straight into shared static data. The two functions at
 * the end hook these classes, the window and the services into the framework.
 */
#include "features/module47/Module47.h"

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/messages/MainConnection.h"
#include "features/module47/Module47Names.h"
#include "features/module47/SlowMotionEffect.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0885.h"
#include "net/messages/Msg0887.h"
#include "net/messages/Msg0888.h"
#include "net/messages/Msg0889.h"
#include "net/messages/Msg0890.h"
#include "net/messages/Msg0891.h"
#include "net/messages/Msg1139.h"

namespace features {

namespace n = names;

// ---------------------------------------------------------------- proxy

Module47Proxy::Module47Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    // No message id is passed here: the handler's parameter type decides which message it
    // receives, so changing a signature changes the subscription.
    framework::OnReply(this, &Module47Proxy::OnEntryList);
    framework::OnReply(this, &Module47Proxy::OnEntryUpdated);
    framework::OnReply(this, &Module47Proxy::OnEntryRefreshed);
    framework::OnReply(this, &Module47Proxy::OnMarkedIds);
}

void Module47Proxy::RequestEntries() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule47EntriesCommand));
}

void Module47Proxy::PlacePieces(const Module47PlaceBody& body) {
    net::Msg0887 m;
    m.groupId = body.groupId;
    m.pieceIds.assign(body.pieceIds.begin(), body.pieceIds.end());
    m.placeMode = body.placeMode;
    SendOnMainConnection(connection_, m);
}

void Module47Proxy::ChooseOption(const Module47OptionBody& body) {
    net::Msg0888 m;
    m.entryId = body.entryId;
    m.optionValue = body.optionValue;
    SendOnMainConnection(connection_, m);
}

// The result owns its copy of the placed list, so it stays valid after the message is gone.
Module47Entry Module47Proxy::EntryOf(const net::Msg1139& m) {
    Module47Entry e;
    e.completed = m.completed;
    e.level = m.level;
    e.progress = m.progress;
    e.option = m.option;
    e.placed.assign(m.placed.begin(), m.placed.end());
    e.id = m.entryId;
    return e;
}

// Null slots are dropped and the order is kept: five slots with one null give four entries. An
// empty list is still sent, so the window hears of that too.
void Module47Proxy::OnEntryList(const net::Msg0889& m) {
    std::vector<Module47Entry> list;
    for (const auto& e : m.entries)
        if (e) list.push_back(EntryOf(*e));
    framework::Send(framework::AppFacade::Instance(), Module47Notes::EntryList, std::move(list));
}

void Module47Proxy::OnEntryUpdated(const net::Msg0890& m) {
    if (!m.entry) return;
    framework::Send(framework::AppFacade::Instance(), Module47Notes::EntryUpdated, EntryOf(*m.entry));
}

// Carries the same data as an update but goes out under its own notification, because the mediator
// merges this entry where an update also selects it.
void Module47Proxy::OnEntryRefreshed(const net::Msg0891& m) {
    if (!m.entry) return;
    framework::Send(framework::AppFacade::Instance(), Module47Notes::EntryRefreshed, EntryOf(*m.entry));
}

// Replaces the whole set, so an empty message clears it. No notification follows; readers see the
// new ids when they next look at the shared data.
void Module47Proxy::OnMarkedIds(const net::Msg0885& m) {
    Module47Data::markedIds.assign(m.markedIds.begin(), m.markedIds.end());
}

// ---------------------------------------------------------------- command

void Module47Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and kept. If it is not found, this notification is
    // dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module47Proxy>();
    if (!proxy) return;
    if (Module47Notes::RequestEntries.Matches(notification)) {
        proxy->RequestEntries();
    } else if (Module47Notes::PlacePieces.Matches(notification)) {
        // A notification without a body of the expected type sends nothing.
        if (const auto* place = framework::BodyOf(Module47Notes::PlacePieces, notification)) proxy->PlacePieces(*place);
    } else if (Module47Notes::ChooseOption.Matches(notification)) {
        if (const auto* option = framework::BodyOf(Module47Notes::ChooseOption, notification))
            proxy->ChooseOption(*option);
    }
}

// ---------------------------------------------------------------- mediator

Module47Mediator::Module47Mediator(Module47Window* window) : WindowMediator(NAME, window) {}

// These names and the branches of HandleNotification must change together: a notification missing
// here is not delivered to the mediator.
std::vector<std::string> Module47Mediator::ListNotificationInterests() {
    return {Module47Notes::EntryList.Name(), Module47Notes::EntryUpdated.Name(), Module47Notes::EntryRefreshed.Name()};
}

void Module47Mediator::HandleNotification(framework::INotification& notification) {
    Module47Window* window = Window();
    if (!window) return;
    if (Module47Notes::EntryList.Matches(notification)) {
        if (const auto* list = framework::BodyOf(Module47Notes::EntryList, notification)) window->SetEntries(*list);
    } else if (Module47Notes::EntryUpdated.Matches(notification)) {
        if (const auto* e = framework::BodyOf(Module47Notes::EntryUpdated, notification)) window->UpdateAndSelect(*e);
    } else if (Module47Notes::EntryRefreshed.Matches(notification)) {
        if (const auto* e = framework::BodyOf(Module47Notes::EntryRefreshed, notification)) window->MergeEntry(*e);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule47() {
    // Each name bound here needs its branch in Execute, which otherwise ignores the notification.
    framework::AppFacade::SetCommandEntry<Module47Command>(
        framework::CommandSlot::Module47Command,
        {Module47Notes::RequestEntries.Name(), Module47Notes::PlacePieces.Name(), Module47Notes::ChooseOption.Name()});
    framework::AppFacade::SetProxyEntry<Module47Proxy>(framework::ProxySlot::Module47Proxy);
    framework::WindowNames::Provide(n::kModule47WindowName, "Module47");
    // The two methods are exposed under string names, so renaming one in C++ leaves lookups by the
    // string working only while the string stays.
    engine::Class<Module47Window>(n::kModule47WindowName)
        .Base<ui::WindowBase>()
        .Method("MarkSelectedCell", &Module47Window::MarkSelectedCell)
        .Method("ScrollToRemembered", &Module47Window::ScrollToRemembered);
}

void InstallModule47Services() {
    // Static because the service registry is given its address, which must outlive this call.
    static SlowMotionService slowMotion;
    engine::Service<scene::ISlowMotion>::Install(&slowMotion);
    // Jump 1004: the window selects the piece's entry.
    struct JumpTarget final : IModule47JumpTarget {
        // Writes a static field, so a jump can set the entry before any window exists; with id 12,
        // the window looks for entry 12 once its list arrives.
        void SetModule47ItemNumber(int32_t entryId) override { Module47Window::selectedId = entryId; }
    };
    static JumpTarget jumpTarget;
    // A jump target installed earlier is kept, so the order of installation matters here, unlike
    // for the slow motion above, which is installed without a check.
    if (!engine::Service<IModule47JumpTarget>::Installed()) engine::Service<IModule47JumpTarget>::Install(&jumpTarget);
}

}  // namespace features
