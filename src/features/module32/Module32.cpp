/*
 * Carries a status record and a paged list between the server connection and the views. The
 * command turns four notifications into calls on the proxy, which sends the requests. Replies come
 * back to the proxy: info and state go straight to the live panel, a notice to the notice manager,
 * and a list page leaves as a notification that the mediator passes to its window. The page
 * request also sets the window's static page mode, which decides whether the next page replaces
 * the rows or extends them.
 */
#include "features/module32/Module32.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module32/Module32Names.h"
#include "features/module32/Module32Views.h"
#include "features/text/TextFormat.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0623.h"
#include "net/messages/Msg0624.h"
#include "net/messages/Msg0625.h"
#include "net/messages/Msg0626.h"
#include "net/messages/Msg0627.h"
#include "net/messages/Msg1106.h"
#include "ui/notice/NoticeManager.h"

namespace features {

namespace {
constexpr int32_t kNoticeText = 107262;
}  // namespace

// ---------------------------------------------------------------- proxy

Module32Proxy::Module32Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    // The entry reply is listened for by its id; the four below are bound through handlers that
    // take a typed message.
    framework::MessageHub::AddListener(framework::KeyOf(names::kModule32EntryReplyId),
                                       framework::MessageHandler(this, &Module32Proxy::OnEntryReply));
    framework::OnReply(this, &Module32Proxy::OnInfo);
    framework::OnReply(this, &Module32Proxy::OnListPage);
    framework::OnReply(this, &Module32Proxy::OnState);
    framework::OnReply(this, &Module32Proxy::OnNotice);
}

void Module32Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

// The proxy can be built before there is a connection, so a missing one is looked up again at each
// command. If there is still none, the command is dropped without an error.
void Module32Proxy::SendCommand(int32_t id) {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (connection_) connection_->Send(framework::CommandRequest(id));
}

void Module32Proxy::RequestEntry() { SendCommand(names::kModule32EntryCommand); }

void Module32Proxy::RequestInfo() { SendCommand(names::kModule32InfoCommand); }

void Module32Proxy::RequestState() { SendCommand(names::kModule32StateCommand); }

// Passing 1 asks for the first page and sets the mode to 0, so ShowList replaces the rows; passing
// 0 asks for the next page and sets the mode to 1, so ShowList appends.
void Module32Proxy::RequestListPage(int32_t firstPage) {
    net::Msg0626 m;
    m.firstPage = firstPage;
    // Set when the request leaves, so that it follows the latest request.
    Module32Window::PageMode = firstPage ^ 1;
    SendOn(m);
}

void Module32Proxy::OnEntryReply(const engine::Value&) {}

void Module32Proxy::OnInfo(const net::Msg0625& m) {
    // With no live panel the info is dropped. Nothing is lost by that, as a panel requests the
    // info itself at the end of its Build.
    if (Module32Panel* panel = Module32Panel::Live()) panel->ShowInfo(m);
}

void Module32Proxy::OnState(const net::Msg0623& m) {
    if (Module32Panel* panel = Module32Panel::Live()) panel->ShowState(m.state);
}

void Module32Proxy::OnListPage(const net::Msg0627& m) {
    Module32Entries entries;
    for (const auto& e : m.entries) {
        // Null entries are left out here, so the rows built from this list need no check of their
        // own.
        if (!e) continue;
        // Each entry is copied field by field, so the table that goes out shares no entry object
        // with the received message.
        auto copy = std::make_shared<net::Msg1106>();
        copy->value = e->value;
        copy->id = e->id;
        copy->name = e->name;
        copy->columnC = e->columnC;
        copy->columnD = e->columnD;
        copy->columnE = e->columnE;
        entries.push_back(copy);
    }
    Module32KeyTable table;
    table[names::kModule32OwnValueKey] = engine::Value(m.ownValue);
    // The entries are moved into the table, so the local list must not be read after this.
    table[names::kModule32EntriesKey] = engine::Value(std::move(entries));
    framework::Send(framework::AppFacade::Instance(), Module32Note::ListPage, std::move(table));
}

void Module32Proxy::OnNotice(const net::Msg0624& m) {
    // The message's value fills the placeholder of the configured text.
    ui::NoticeManager::Instance().Show(
        TextFormat(framework::TextTable::GetTextById(kNoticeText), {std::to_string(m.value)}));
}

// ---------------------------------------------------------------- command

void Module32Command::Execute(framework::INotification& notification) {
    // The proxy is looked up at first use and then kept. If it can't be found, the notification
    // does nothing, and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module32Proxy>();
    if (!proxy) return;
    if (Module32Shared::RequestEntry.Matches(notification)) {
        proxy->RequestEntry();
    } else if (Module32Note::RequestInfo.Matches(notification)) {
        proxy->RequestInfo();
    } else if (Module32Note::RequestList.Matches(notification)) {
        // A body that is no int sends nothing.
        if (const int32_t* first = framework::BodyOf(Module32Note::RequestList, notification))
            proxy->RequestListPage(*first);
    } else if (Module32Shared::RequestState.Matches(notification)) {
        proxy->RequestState();
    }
}

// ---------------------------------------------------------------- mediator

Module32Mediator::Module32Mediator(Module32Window* window) : WindowMediator(NAME, window) {}

Module32Window* Module32Mediator::GetWindow() const { return Window(); }

std::vector<std::string> Module32Mediator::ListNotificationInterests() { return {Module32Note::ListPage.Name()}; }

void Module32Mediator::HandleNotification(framework::INotification& notification) {
    if (!Module32Note::ListPage.Matches(notification)) return;
    Module32Window* window = GetWindow();
    // A page that finds no window is dropped.
    if (!window) return;
    if (const Module32KeyTable* table = framework::BodyOf(Module32Note::ListPage, notification))
        window->ShowList(*table);
}

// ---------------------------------------------------------------- registration

void RegisterModule32() {
    // These four names mirror the cases in Execute; a new case there needs its name here as well.
    framework::AppFacade::SetCommandEntry<Module32Command>(
        framework::CommandSlot::Module32Command,
        {Module32Shared::RequestEntry.Name(), Module32Note::RequestInfo.Name(), Module32Note::RequestList.Name(),
         Module32Shared::RequestState.Name()});
    framework::AppFacade::SetProxyEntry<Module32Proxy>(framework::ProxySlot::Module32Proxy);
    framework::WindowNames::Provide(names::kModule32WindowName, "Module32");
    RegisterModule32Views();
}

}  // namespace features
