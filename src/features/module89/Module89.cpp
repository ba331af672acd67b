/*
 * Carries the ranking board's requests to the server and its replies back to the window. The
 * command receives list and details notifications and passes them to the proxy, which checks them
 * and sends Msg0294 or Msg0306 on the main connection. Replies come back to the proxy, which turns
 * list entries into row records, copies what must outlive the message and announces the result
 * through the facade. The mediator hands the board's own results to its window, while plain lists
 * leave under a different notification. Registration ties these parts to the facade and the class
 * registry.
 */
#include "features/module89/Module89.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module89/Module89Names.h"
#include "features/module89/Module89Window.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg0294.h"
#include "net/messages/Msg0296.h"
#include "net/messages/Msg0306.h"
#include "net/messages/Msg0307.h"
#include "net/messages/Msg1061.h"

namespace features {

namespace n = names;

// ---------------------------------------------------------------- state

const framework::JsonValue* Module89State::Config() {
    // The flag is set before the lookup, so a missing table or one that is not an object is not
    // asked for again: later calls return null until ResetForTests clears the flag. Callers must
    // handle null.
    if (!configAsked_) {
        configAsked_ = true;
        auto table = framework::ConfigTables::Instance().Get(n::kModule89ConfigTable);
        if (table && table->IsObject()) config_ = std::move(table);
    }
    return config_.get();
}

// Empties the cell handles together with the numbers, so no handle to an old cell remains beside a
// selection of -1. The config table stays loaded.
void Module89State::ClearSelection() {
    selectedRankCell = {};
    selectedTabCell = {};
    selectedRank = -1;
    currentTabKind = -1;
}

void Module89State::ResetForTests() {
    ClearSelection();
    configAsked_ = false;
    config_.reset();
}

Module89Body Module89ListRequest(int32_t kind, int32_t page) { return RankingLists::Request(kind, page); }

// ---------------------------------------------------------------- proxy

Module89Proxy::Module89Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

// The guard keeps a second registration from adding the reply handlers again, which would announce
// each reply twice.
void Module89Proxy::OnRegister() {
    if (listening_) return;
    listening_ = true;
    framework::OnReply(this, &Module89Proxy::OnList);
    framework::OnReply(this, &Module89Proxy::OnDetails);
}

void Module89Proxy::RequestList(const engine::Value& body) {
    const Module89Body* table = body.TryAs<Module89Body>();
    if (!table) return;
    auto kind = table->find(n::kModule89KindKey);
    auto page = table->find(n::kModule89PageKey);
    if (kind == table->end() || page == table->end()) return;
    const int32_t* k = kind->second.TryAs<int32_t>();
    const int32_t* p = page->second.TryAs<int32_t>();
    if (!k || !p) return;
    net::Msg0294 m;
    m.listKind = *k;
    m.pageFlag = *p;
    SendOnMainConnection(connection_, m);
}

// Needs only the two fields OnList copied into the row, so a row can be passed back as it is. The
// entry is read during the call and not kept.
void Module89Proxy::RequestDetails(const CountdownListEntry* entry) {
    if (!entry) return;
    net::Msg0306 m;
    m.entryId = entry->playerId;
    m.listKind = entry->listKind;
    SendOnMainConnection(connection_, m);
}

void Module89Proxy::OnList(const net::Msg0296& m) {
    const bool plain = m.listKind == kPlainKindA || m.listKind == kPlainKindB;
    std::vector<engine::Value> rows;
    rows.reserve(m.entries.size());
    // Rows are read by position: the list decodes its elements lazily.
    for (size_t i = 0; i < m.entries.size(); ++i) {
        const net::Msg1061* r = m.entries[i].get();
        // Skipped entries leave no gap in the plain positions, which count the rows built so far:
        // entries A, null, B give positions 1 and 2.
        if (!r) continue;
        if (plain) {
            // The record's fields in order: the position, the rank, the
            // value and the name (a row reads rank, name, value).
            rows.emplace_back(PlainListItem{int32_t(rows.size()) + 1, std::to_string(r->rank),
                                            std::to_string(r->rankingValue), r->playerName});
            continue;
        }
        CountdownListEntry e;
        e.listKind = m.listKind;
        e.rank = r->rank;
        e.secondValue = r->secondValue;
        e.name = r->playerName;
        e.score = r->rankingValue;
        e.playerId = r->playerId;
        e.extraValue = r->extraValue;
        rows.emplace_back(std::move(e));
    }
    // The copy gives the body its own share of the row, independent of the message. Without an own
    // row the key is still present, holding an empty pointer.
    std::shared_ptr<const net::Msg1061> own;
    if (m.ownRow) own = CopyMessage(*m.ownRow);
    Module89Body body{{n::kModule89KindKey, engine::Value(m.listKind)},
                      {n::kModule89ReplyFlagKey, engine::Value(m.pageFlag)},
                      {n::kModule89OwnRowKey, engine::Value(own)},
                      {n::kModule89RowsKey, engine::Value(std::move(rows))}};
    // The row type follows the notification: kind 10001 sends PlainListItem rows as
    // PlainListReady, kind 5 sends CountdownListEntry rows as ListReady. Receivers must read the
    // rows accordingly.
    framework::Send(framework::AppFacade::Instance(), plain ? RankingLists::PlainListReady : Module89Note::ListReady,
                    std::move(body));
}

void Module89Proxy::OnDetails(const net::Msg0307& m) {
    framework::Send(framework::AppFacade::Instance(), Module89Note::DetailsReady,
                    std::shared_ptr<const net::Msg0307>(CopyMessage(m)));
}

// ---------------------------------------------------------------- command

void Module89Command::Execute(framework::INotification& notification) {
    // Looked up on first use and then kept; if the proxy is not found, this notification is
    // dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module89Proxy>();
    if (!proxy) return;
    if (RankingLists::RequestList.Matches(notification)) {
        proxy->RequestList(notification.Body());
    } else if (Module89Note::RequestDetails.Matches(notification)) {
        proxy->RequestDetails(framework::BodyOf(Module89Note::RequestDetails, notification));
    }
}

// ---------------------------------------------------------------- mediator

Module89Mediator::Module89Mediator(Module89Window* window) : WindowMediator(NAME, window) {}

// PlainListReady is left out, so replies of kinds 10001 and 10002 do not reach this window through
// the mediator.
std::vector<std::string> Module89Mediator::ListNotificationInterests() {
    return {Module89Note::ListReady.Name(), Module89Note::DetailsReady.Name()};
}

void Module89Mediator::HandleNotification(framework::INotification& notification) {
    Module89Window* window = Window();
    if (!window) return;
    if (const Module89Body* body = framework::TryBodyOf(Module89Note::ListReady, notification)) {
        window->OnListData(*body);
    } else if (const auto* details = framework::TryBodyOf(Module89Note::DetailsReady, notification)) {
        // The body is itself a shared pointer, so it can be present yet empty; the window takes a
        // reference and needs a real message.
        if (*details) window->OnDetails(**details);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule89() {
    // These names must match the branches in Module89Command::Execute: a notification added in
    // only one of the two places has no effect.
    framework::AppFacade::SetCommandEntry<Module89Command>(
        framework::CommandSlot::Module89Command,
        {RankingLists::RequestList.Name(), Module89Note::RequestDetails.Name()});
    framework::AppFacade::SetProxyEntry<Module89Proxy>(framework::ProxySlot::Module89Proxy);
    framework::WindowNames::Provide(n::kModule89WindowName, "Module89");
    engine::Class<Module89Window>(n::kModule89WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule89BuildTabsMethod, &Module89Window::BuildTabs);
    engine::Class<Module89RankCell>("Module89RankCell")
        .Base<ui::ListCell>()
        .Method(n::kModule89RefreshMethod, &Module89RankCell::Refresh);
    engine::Class<Module89TabCell>("Module89TabCell").Base<ui::ListCell>();
    engine::Class<Module89ModelStage>("Module89ModelStage").Base<engine::MonoBehaviour>();
}

}  // namespace features
