/*
 * Turns the module's notes into server requests and the answers into the static state its two
 * windows read. A SelectEntry or RowAction note runs Module40Command, which hands the note's body
 * to Module40Proxy. When an entry's detail arrives, the proxy overwrites Module40SecondState or
 * Module40State, depending on the entry id, and then sends that window's Refresh note. The note
 * carries no data, so the state has to be complete before it goes out. RegisterModule40 binds the
 * command, the proxy and the window names, so it has to run before a note is sent or a window
 * opened.
 */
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
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"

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

// The value is the entry asked for: the entry id at the window's opening,
// a tab's index when a tab is tapped (a tab stands for the entry of its
// index).
void Module40Proxy::RequestEntry(int32_t value) {
    net::Msg0630 m;
    m.entryId = value;
    ++builtRequests;
    ++pending_;
    SendOnMainConnection(connection_, m);
}

// The tab's index goes out as the entry id, as in RequestEntry. pending_ is left alone: it counts
// entry requests, and this answer comes under the id of Msg0633.
void Module40Proxy::RequestRowAction(const Module40RowAction& action) {
    net::Msg0632 m;
    m.entryId = action.tabIndex;
    m.subEntryId = action.rowIndex;
    ++builtRequests;
    SendOnMainConnection(connection_, m);
}

// Other modules ask for details under the same reply id: only the answer to
// a request of this module fills the state.
void Module40Proxy::OnEntryReply(const net::Msg0631& m) {
    // An answer without a detail still uses up one pending request, hence the decrement before the
    // detail is tested.
    if (pending_ == 0) return;
    --pending_;
    if (!m.detail) return;
    const net::Msg1108& d = *m.detail;
    if (d.entryId == names::kModule40SecondEntryId) {
        auto record = std::make_shared<Module40SecondRecord>();
        record->current = d.progress;
        record->target = d.hintValue;
        // A missing task becomes state 0 instead of being skipped: the second window matches
        // states to table rows by position, so a dropped one would shift all later rows.
        for (const auto& task : d.tasks) record->rowStates.push_back(task ? task->state : 0);
        Module40SecondState::Current = record;
        framework::Send(framework::AppFacade::Instance(), Module40SecondNote::Refresh);
        return;
    }
    Module40State::StartTime = d.startTime;
    Module40State::EndTime = d.endTime;
    Module40State::Tabs.clear();
    // Splits the titles at the separator: "a|b" gives "a" and "b", and "a|" gives "a" and an empty
    // title. An empty text skips the loop and leaves no tabs, where the split would have given one
    // empty tab.
    for (size_t start = 0; !d.tabTitles.empty();) {
        const size_t cut = d.tabTitles.find(names::kModule40TabSeparator, start);
        Module40State::Tabs.push_back(d.tabTitles.substr(start, cut == std::string::npos ? cut : cut - start));
        if (cut == std::string::npos) break;
        start = cut + std::string(names::kModule40TabSeparator).size();
    }
    Module40State::Badges.assign(d.badgeCounts.begin(), d.badgeCounts.end());
    // The entry id is a tab's index only while it lies within the tabs just read: with three tabs,
    // 2 selects the last one, while 3 or -1 falls back to tab 0. The tabs must therefore be filled
    // first.
    const bool isTab = d.entryId >= 0 && size_t(d.entryId) < Module40State::Tabs.size();
    Module40State::SelectedTab = isTab ? d.entryId : 0;
    auto entry = Module40Entry::Create();
    entry->kind = d.typeCode;
    entry->description = d.description;
    entry->progress = int32_t(d.progress);
    entry->target = int32_t(d.hintValue);
    for (const auto& task : d.tasks)
        if (task) entry->rows.push_back(Module40ItemRow::FromMessage(*task));
    Module40State::Current = entry;
    framework::Send(framework::AppFacade::Instance(), Module40Note::Refresh);
}

void Module40Proxy::OnRowActionReply(const framework::NetPacket&) {}

void Module40Command::Execute(framework::INotification& notification) {
    // The proxy is looked up at the first note and kept; while there is none, the note is dropped.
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
