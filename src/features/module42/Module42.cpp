/*
 * Turns server replies about activities into stored entries and notifications, and turns requests
 * from the rest of the program into messages on the main connection. Requests arrive as
 * notifications at the command, which passes them to the proxy; the proxy sends a message, and the
 * reply later enters one of its handlers. Handlers that carry entries write Module42Data::Entries
 * first and notify afterwards, so receivers find the stored state already current. The mediator
 * forwards those notifications to the window, if there is one. RegisterModule42 ties command,
 * proxy and window class to their names.
 */
#include "features/module42/Module42.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/externallink/ExternalLinkViews.h"
#include "features/messages/MainConnection.h"
#include "features/module42/Module42Names.h"
#include "features/module42/Module42Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/ActivityRecords.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0235.h"
#include "net/messages/Msg0360.h"
#include "net/messages/Msg0361.h"
#include "net/messages/Msg0362.h"
#include "net/messages/Msg0363.h"
#include "net/messages/Msg0364.h"
#include "net/messages/Msg0564.h"
#include "net/messages/Msg0865.h"
#include "net/messages/Msg0999.h"
#include "net/messages/Msg1051.h"
#include "ui/globals/GameGlobals.h"

namespace features {

namespace {

namespace n = names;

// Copies just the fields that the three entry handlers have in common. Values 6 to 10 stay as a
// fresh Module42Entry has them until a handler fills in those its own message carries.
Module42Entry FromRecord(const net::Msg1051& r) {
    Module42Entry e;
    e.id = r.id;
    e.state = r.state;
    e.value3 = r.value3;
    e.flag = r.flag != 0;
    e.value5 = r.value5;
    return e;
}

void OpenWindow(const std::string& name, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, mode, {}});
}

// Text id of the notice that OnSharedState shows in two of its branches.
constexpr int32_t kSharedNotice = 101120;

}  // namespace

// ---------------------------------------------------------------- proxy

Module42Proxy::Module42Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module42Proxy::OnList);
    framework::OnReply(this, &Module42Proxy::OnEntry);
    framework::OnReply(this, &Module42Proxy::OnCode);
    framework::OnReply(this, &Module42Proxy::OnLinkText);
    framework::OnReply(this, &Module42Proxy::OnStateList);
    framework::OnReply(this, &Module42Proxy::OnLinkId);
    framework::OnReply(this, &Module42Proxy::OnSharedState);
}

void Module42Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module42Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module42Proxy::Request01() { SendCommand(n::kModule42ListCommand); }

void Module42Proxy::RequestEntry(int32_t value) {
    net::Msg0360 m;
    m.value = value;
    SendOn(m);
}

// Three kinds of id are diverted to a notification and send no Msg0361. The shared one comes back
// through Module42Command, which calls RequestShared01.
void Module42Proxy::Activate(int32_t id) {
    auto& facade = framework::AppFacade::Instance();
    const int32_t shared = IModule42Links::Get().Module33ActivityId();
    // A shared id of 0 means there is none; without the first test, an id of 0 would be taken for
    // the shared activity.
    if (shared != 0 && id == shared) {
        framework::Send(facade, Module42Note::RequestShared);
        return;
    }
    if (id == Module42Data::kSpecialOpenId) {
        framework::Send(facade, Module42Note::Module24Request);
        return;
    }
    if (id == Module42Data::kModule30Id) {
        framework::Send(facade, Module42Note::Module32Request);
        return;
    }
    net::Msg0361 m;
    m.entryId = id;
    SendOn(m);
}

void Module42Proxy::RequestShared01() { SendCommand(n::kModule42SharedCommand); }

void Module42Proxy::Request04() { SendCommand(n::kModule42LinkTextCommand); }

// Replaces the whole stored set, so an entry absent from this list is gone afterwards. If an id
// comes twice, the body keeps both records while the map keeps the later one.
void Module42Proxy::OnList(const net::Msg0364& m) {
    Module42ListBody body;
    Module42Data::Entries.clear();
    for (const auto& r : m.entries) {
        if (!r) continue;
        Module42Entry e = FromRecord(*r);
        e.value7 = r->value7;
        e.value8 = r->value8;
        // Changes only when the special record is present: state 2 gives true, any other state
        // false, and a list without the record leaves the earlier value.
        if (e.id == Module42Data::kSpecialOpenId) Module42Data::SpecialOpen = e.state == 2;
        body.list.push_back(e);
        Module42Data::Entries[e.id] = e;
    }
    // The main screen's menu follows the same list: each activity's kind,
    // mark, seconds and two values.
    std::vector<Module42ActivityRecord> activities;
    // Must run before body is moved into the ListReceived notification below, since it reads
    // body.list.
    for (const Module42Entry& e : body.list)
        activities.push_back({e.id, e.state, e.value3, e.flag, e.value5, e.value7, e.value8});
    framework::Send(framework::AppFacade::Instance(), Module42Note::ListReceived, std::move(body));
    framework::Send(
        framework::AppFacade::Instance(), Module42Note::ActivityStates,
        std::map<std::string, engine::Value>{{names::kActivityListKey, engine::Value(std::move(activities))}});
}

// Overwrites the stored entry as a whole rather than merging: only the common fields and value8
// come from this message.
void Module42Proxy::OnEntry(const net::Msg0363& m) {
    if (!m.entry) return;
    Module42Entry e = FromRecord(*m.entry);
    e.value8 = m.entry->value8;
    Module42Data::Entries[e.id] = e;
    framework::Send(framework::AppFacade::Instance(), Module42Note::EntryUpdated, Module42EntriesBody{{e}});
}

// Adds to or overwrites the stored entries without clearing them, unlike OnList, so ids not
// mentioned here keep their last state.
void Module42Proxy::OnStateList(const net::Msg0235& m) {
    auto& facade = framework::AppFacade::Instance();
    Module42EntriesBody body;
    for (const auto& r : m.entries) {
        if (!r || r->id == Module42Data::kUnlistedId) continue;
        Module42Entry e = FromRecord(*r);
        e.value6 = r->value6;
        if (e.id == Module42Data::kSpecialOpenId) Module42Data::SpecialOpen = e.state == 2;
        if (e.id == Module42Data::kCopiedValuesId) {
            e.value9 = r->value9;
            e.value10 = r->value10;
        }
        body.entries.push_back(e);
        Module42Data::Entries[e.id] = e;
        // State 2 marks the feature as open and state 3 asks for its window in mode 2. Both happen
        // inside the loop, before StatesUpdated is sent and before later records are stored.
        if (e.id == Module42Data::kModule87StatesId) {
            if (e.state == 2) ui::GameGlobals::SetFeatureOpen(n::kModule42Module87Window, true);
            if (e.state == 3) OpenWindow(n::kModule42Module87Window, 2);
        }
    }
    framework::Send(facade, Module42Note::StatesUpdated, std::move(body));
    // The marker: any remaining record with field 4 at 1; nothing is sent
    // when no record remains.
    bool remained = false;
    int32_t flag = 0;
    // Walks the message again because body has been moved away. The test is on the raw number:
    // flags 0, 0, 1 give a marker of 1, while a flag of 2 makes the entry's bool true but leaves
    // the marker at 0.
    for (const auto& r : m.entries) {
        if (!r) continue;
        const int32_t id = r->id;
        if (id == Module42Data::kNoMarkerIdA || id == Module42Data::kModule87StatesId ||
            id == Module42Data::kModule87SecondId || id == Module42Data::kUnlistedId)
            continue;
        remained = true;
        if (r->flag == 1) {
            flag = 1;
            break;
        }
    }
    if (!remained) return;
    framework::Send(facade, Module42Note::MarkerChanged, Module42MarkerBody{flag, n::kModule42WindowName});
}

// The code travels as decimal text, so 17 becomes "17". Observers of the notification are served
// before DispatchCode.
void Module42Proxy::OnCode(const net::Msg0362& m) {
    const std::string code = std::to_string(m.code);
    framework::Send(framework::AppFacade::Instance(), Module42Note::CodeReceived, code);
    Module42Data::DispatchCode(code);
}

void Module42Proxy::OnLinkText(const net::Msg0999& m) {
    if (auto* views = engine::Service<IExternalLinkViews>::Find()) {
        views->SetTextWindowText(m.text);
    } else {
        engine::Debug::Log("Module42: no external link views for the link text");
    }
}

void Module42Proxy::OnLinkId(const net::Msg0865& m) {
    if (auto* views = engine::Service<IExternalLinkViews>::Find()) {
        views->SetTextWindowValue(m.linkId);
    } else {
        engine::Debug::Log("Module42: no external link views for the link id");
    }
    // Sent even when no views were found and the id was only logged as undeliverable.
    framework::Send(framework::AppFacade::Instance(), Module42Note::LinkIdChanged);
}

// With activeFlag 0 only the flags and the notification go out. Otherwise, openFlag set and no
// window leads to Module33Request; a live window gets the notice unless quietFlag is set; no
// window and openFlag 0 leads to the module 33 window when quietFlag is set, else to the notice.
void Module42Proxy::OnSharedState(const net::Msg0564& m) {
    auto& facade = framework::AppFacade::Instance();
    IModule42Links& links = IModule42Links::Get();
    // Stored before the notification, which makes the mediator refresh the window's action
    // caption.
    links.SetModule33Flags(m.openFlag != 0, m.activeFlag != 0);
    framework::Send(facade, Module42Note::SharedStateReceived);
    if (m.activeFlag == 0) return;
    const bool windowAlive = Module42Window::Instance() != nullptr;
    if (m.openFlag != 0 && !windowAlive) {
        framework::Send(facade, Module42Note::Module33Request);
        return;
    }
    if (windowAlive) {
        if (m.quietFlag == 0) ShowNotice(framework::TextTable::GetTextById(kSharedNotice));
        return;
    }
    if (m.quietFlag != 0) {
        OpenWindow(n::kModule42Module33Window, 1);
    } else {
        ShowNotice(framework::TextTable::GetTextById(kSharedNotice));
    }
}

// ---------------------------------------------------------------- command

void Module42Command::Execute(framework::INotification& notification) {
    // Looked up on first use and kept. While the proxy can't be found the notification is dropped,
    // and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module42Proxy>();
    if (!proxy) return;
    if (Module42Note::RequestList.Matches(notification)) {
        proxy->Request01();
    } else if (Module42Note::RequestEntry.Matches(notification)) {
        if (const int32_t* v = framework::BodyOf(Module42Note::RequestEntry, notification)) proxy->RequestEntry(*v);
    } else if (Module42Note::Activate.Matches(notification)) {
        if (const int32_t* v = framework::BodyOf(Module42Note::Activate, notification)) proxy->Activate(*v);
    } else if (Module42Note::RequestShared.Matches(notification)) {
        proxy->RequestShared01();
    } else if (Module42Note::RequestLinkText.Matches(notification)) {
        proxy->Request04();
    }
}

// ---------------------------------------------------------------- mediator

Module42Mediator::Module42Mediator(Module42Window* window) : WindowMediator(NAME, window) {}

// Has to name every notification that HandleNotification has a branch for; a branch whose name is
// missing here is not reached.
std::vector<std::string> Module42Mediator::ListNotificationInterests() {
    return {Module42Note::ListReceived.Name(), Module42Note::EntryUpdated.Name(), Module42Note::StatesUpdated.Name(),
            Module42Note::SelectEntry.Name(), Module42Note::SharedStateReceived.Name()};
}

void Module42Mediator::HandleNotification(framework::INotification& notification) {
    Module42Window* window = Window();
    if (!window) return;
    if (Module42Note::ListReceived.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module42Note::ListReceived, notification))
            window->ShowList(body->list);
    } else if (Module42Note::EntryUpdated.Matches(notification)) {
        // A single entry arrives as a list of one, so it takes the same window path as
        // StatesUpdated.
        if (const auto* body = framework::BodyOf(Module42Note::EntryUpdated, notification))
            window->UpdateEntries(body->entries);
    } else if (Module42Note::StatesUpdated.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module42Note::StatesUpdated, notification))
            window->UpdateEntries(body->entries);
    } else if (Module42Note::SelectEntry.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module42Note::SelectEntry, notification)) window->Select(*id);
    } else if (Module42Note::SharedStateReceived.Matches(notification)) {
        window->RefreshActionCaption();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule42() {
    // These names decide what reaches Module42Command::Execute, so a new branch there needs its
    // name added here too.
    framework::AppFacade::SetCommandEntry<Module42Command>(
        framework::CommandSlot::Module42Command,
        {Module42Note::RequestList.Name(), Module42Note::RequestEntry.Name(), Module42Note::Activate.Name(),
         Module42Note::RequestShared.Name(), Module42Note::RequestLinkText.Name()});
    framework::AppFacade::SetProxyEntry<Module42Proxy>(framework::ProxySlot::Module42Proxy);
    framework::WindowNames::Provide(n::kModule42WindowName, "Module42");
    // ReselectLater is registered under a text name, which must be kept in step if the method is
    // renamed.
    engine::Class<Module42Window>(n::kModule42WindowName)
        .Base<ui::WindowBase>()
        .Method("ReselectLater", &Module42Window::ReselectLater);
}

}  // namespace features
