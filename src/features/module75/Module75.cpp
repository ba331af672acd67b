/*
 * Keeps several player lists in step with the server and lets a window draw them. Request notes
 * reach the command, which looks up an action by note name and calls the proxy; the proxy sends a
 * message on the main connection. Replies come back to the proxy's handlers, which change the
 * shared list state or the helper's pending lists and then post change notes. The mediator turns
 * those notes into refresh calls on the window. Removals and the target purchase span several
 * messages, so what a later reply needs is stored before the request goes out.
 */
#include "features/module75/Module75.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <unordered_map>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module75/Module75Names.h"
#include "features/module75/Module75Window.h"
#include "features/notes/SharedNotes.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0053.h"
#include "net/messages/Msg0062.h"
#include "net/messages/Msg0063.h"
#include "net/messages/Msg0064.h"
#include "net/messages/Msg0065.h"
#include "net/messages/Msg0066.h"
#include "net/messages/Msg0067.h"
#include "net/messages/Msg0068.h"
#include "net/messages/Msg0069.h"
#include "net/messages/Msg0077.h"
#include "net/messages/Msg0078.h"
#include "net/messages/Msg0295.h"
#include "net/messages/Msg0299.h"
#include "net/messages/Msg0737.h"
#include "net/messages/Msg0742.h"
#include "net/messages/Msg0743.h"
#include "net/messages/Msg0746.h"
#include "net/messages/Msg0880.h"
#include "net/messages/Msg0881.h"
#include "net/messages/Msg0882.h"
#include "net/messages/Msg1020.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/window/ComponentRegistry.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;
using framework::TextTable;

// Takes the body by value so that it can be moved into the note. The body's type is fixed by the
// note's definition, and the mediator's actions look for that same type when they unpack it.
template <class Body>
void Post(const framework::NotificationDef<Body>& note, Body body) {
    framework::Send(AppFacade::Instance(), note, std::move(body));
}
void Post(const framework::NotificationDef<>& note) { framework::Send(AppFacade::Instance(), note); }

}  // namespace

// ---------------------------------------------------------------- proxy

Module75Proxy::Module75Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

// Binds the reply handlers to this proxy. The listening_ flag makes a repeated registration return
// early, so the ten bindings are made once per proxy object.
void Module75Proxy::OnRegister() {
    // Bound here, once the facade holds the proxy, so that a proxy replaced
    // by a newer one of its name hears nothing more.
    if (listening_) return;
    listening_ = true;
    framework::OnReply(this, &Module75Proxy::OnList);
    framework::OnReply(this, &Module75Proxy::OnMoved);
    // Bound by reply id and given the raw packet, because OnRemoved reads nothing from it: what
    // was removed is already held in the helper.
    framework::OnPacketReply(this, n::kModule75RemoveAckReplyId, &Module75Proxy::OnRemoved);
    framework::OnReply(this, &Module75Proxy::OnRecordUpdate);
    framework::OnReply(this, &Module75Proxy::OnSearchResult);
    framework::OnReply(this, &Module75Proxy::OnNotice);
    framework::OnReply(this, &Module75Proxy::OnRecordDetail);
    framework::OnReply(this, &Module75Proxy::OnTargetCost);
    framework::OnReply(this, &Module75Proxy::OnTargetPrompt);
    framework::OnReply(this, &Module75Proxy::OnStatus);
}

// Gives 0 while there is no local player, so callers need no null check of their own; AddToList
// compares against it and the target messages carry it.
int64_t Module75Proxy::OwnId() const {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->EntityId : 0;
}

namespace {
// Shared by the four list queries, which differ only in the kind they ask for. OnList later files
// a list by the kind the reply itself carries, not by which query was made last.
void QueryList(std::shared_ptr<framework::IConnection>& connection, int32_t kind) {
    net::Msg0062 m;
    m.kind = kind;
    SendOnMainConnection(connection, m);
}
}  // namespace

void Module75Proxy::QueryList1() { QueryList(connection_, Module75Helper::kind1); }
void Module75Proxy::QueryList6() { QueryList(connection_, Module75Helper::kind6); }
void Module75Proxy::QueryList3() { QueryList(connection_, Module75Helper::kind3); }
void Module75Proxy::QueryList5() { QueryList(connection_, Module75Helper::kind5); }

void Module75Proxy::QueryStatus() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule75StatusCommand));
}

void Module75Proxy::RemoveFromList1(const std::vector<int64_t>* ids) { RemoveFromList(ids, Module75Helper::kind1); }
void Module75Proxy::RemoveFromList3(const std::vector<int64_t>* ids) { RemoveFromList(ids, Module75Helper::kind3); }

// Notes the kind and a copy of the ids before sending, because OnRemoved takes nothing from the
// acknowledgement and works from these two alone. Only kind1 and kind3 have a pending list. With
// null ids the message still goes out, carrying the kind and no ids.
void Module75Proxy::RemoveFromList(const std::vector<int64_t>* ids, int32_t kind) {
    Module75Helper::lastRemoveKind = kind;
    net::Msg0064 m;
    if (ids) {
        if (kind == Module75Helper::kind1) Module75Helper::pendingList1 = *ids;
        if (kind == Module75Helper::kind3) Module75Helper::pendingList3 = *ids;
        for (int64_t id : *ids) m.ids.push_back(id);
    }
    m.kind = kind;
    SendOnMainConnection(connection_, m);
}

// Reads the ids and the kind out of a keyed body; an absent key and a value of another type both
// give a null pointer. A missing kind is logged and ends the request, since the message cannot
// name its list without one. Missing ids end it silently, through the empty check at the bottom.
void Module75Proxy::AddToList(const Module75BodyTable& body) {
    const std::vector<int64_t>* ids = nullptr;
    if (auto it = body.find(n::kModule75IdsKey); it != body.end()) ids = it->second.TryAs<std::vector<int64_t>>();
    auto kindIt = body.find(n::kModule75KindKey);
    const int32_t* kind = kindIt == body.end() ? nullptr : kindIt->second.TryAs<int32_t>();
    if (!kind) {
        engine::Debug::LogWarning("Module75: an add-to-list request without a list kind; nothing sent");
        return;
    }
    net::Msg0063 m;
    if (ids) {
        const int64_t own = OwnId();
        for (int64_t id : *ids) {
            // The two refusals apply to kind1 only, and each skips just its own id. For kind1 with
            // one listed id, the player's own id and 42, two notices appear and the message
            // carries 42 alone. The listed check comes first, so an id that meets both conditions
            // gives one notice, not two.
            if (*kind == Module75Helper::kind1 && Module75Helper::IsInList1(id)) {
                ShowNotice(TextTable::GetTextById(n::kModule75AlreadyListedText));
                continue;
            }
            if (*kind == Module75Helper::kind1 && id == own) {
                ShowNotice(TextTable::GetTextById(n::kModule75OwnIdText));
                continue;
            }
            m.ids.push_back(id);
        }
    }
    m.kind = *kind;
    // When all ids were refused, or none were given, nothing is sent; the notices already shown
    // are then the only result.
    if (!m.ids.empty()) SendOnMainConnection(connection_, m);
}

// A null name leaves the message's name at its default, and the search is still sent.
void Module75Proxy::SearchByName(const std::string* name) {
    net::Msg0065 m;
    if (name) m.name = *name;
    SendOnMainConnection(connection_, m);
}

// Takes a list but sends its first id only; further ids are ignored, and a null or empty list
// sends nothing.
void Module75Proxy::Send0299(const std::vector<int64_t>* ids) {
    if (!ids || ids->empty()) return;
    net::Msg0299 m;
    m.ids.push_back(ids->front());
    m.value = 1;
    SendOnMainConnection(connection_, m);
}

void Module75Proxy::Send0295(int64_t id) {
    net::Msg0295 m;
    m.recordId = id;
    SendOnMainConnection(connection_, m);
}

// Remembers the target here because this message carries the player's own id instead; SendTarget
// is what later sends targetId. Step 1 opens the exchange and OnTargetPrompt answers with step 2.
void Module75Proxy::QueryTargetCost(int64_t id) {
    targetId = id;
    net::Msg0742 m;
    m.ownId = OwnId();
    m.step = 1;
    SendOnMainConnection(connection_, m);
}

void Module75Proxy::Send0880(int64_t id) {
    net::Msg0880 m;
    m.playerId = id;
    SendOnMainConnection(connection_, m);
}

void Module75Proxy::Send0880Zero() { Send0880(0); }

void Module75Proxy::Send0882() {
    net::Msg0882 m;
    m.value = 0;
    SendOnMainConnection(connection_, m);
}

void Module75Proxy::QueryRecord(int64_t id) {
    net::Msg0077 m;
    m.playerId = id;
    SendOnMainConnection(connection_, m);
}

// Runs when the dialog from OnTargetCost is confirmed. It reads targetCost at that moment, so the
// newest cost reply counts. A balance equal to the cost is enough, and without a local player the
// balance counts as 0.
void Module75Proxy::ConfirmTarget() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t have = own ? own->OwnBalances.value2 : 0;
    if (have >= targetCost) {
        SendTarget();
        return;
    }
    // Rounds the balance down to a multiple of ten before subtracting, so a part of ten does not
    // hide a unit that is still needed. With a cost of 100 and a balance of 57 the shortfall is
    // 100 - 50 = 50, shown as 5; the plain difference of 43 would show 4.
    const int32_t shortfall = std::abs(targetCost - (have - have % 10));
    ui::KeyedTipPopup::SetVisible(false);
    ui::TipCallback send;
    // Confirming the shortfall tip sends the same message as the direct path above; the balance is
    // not compared again.
    send += engine::Callback<void()>(this, &Module75Proxy::SendTarget);
    ui::KeyedTipPopup::Show(
        n::kModule75TipTarget,
        TextFormat(TextTable::GetText(n::kModule75TextShortfall),
                   {std::to_string(shortfall / 10), TextTable::GetText(n::kModule75TextShortfallUnit)}),
        send, {}, std::nullopt, "");
}

// Sends the id stored by QueryTargetCost, then clears the cost, which stays 0 until the next
// OnTargetCost. targetId is kept here and cleared in OnTargetPrompt.
void Module75Proxy::SendTarget() {
    net::Msg0737 m;
    m.targetId = targetId;
    SendOnMainConnection(connection_, m);
    targetCost = 0;
}

// Copies a message record into a new shared object, so lists and notes can hold it apart from the
// message. A null input gives a null record, which callers must allow for: OnSearchResult uses it
// to skip entries, and OnRecordDetail tests it before adding.
Module75Record Module75Proxy::ToData(const net::Msg1020* r) {
    if (!r) return nullptr;
    auto d = std::make_shared<framework::Module75Data>();
    d->Id = r->id;
    d->Name = r->name;
    d->Value7 = r->value7;
    d->IconIndex = r->iconIndex;
    d->Id2 = r->id2;
    d->Level = r->level;
    d->Value5 = r->value5;
    d->Kind = r->kind;
    d->MapId = r->mapId;
    d->PosX = r->posX;
    d->PosY = r->posY;
    // Exactly 1 counts as active; any other number gives false.
    d->Active = r->active == 1;
    d->Value10 = r->value10;
    d->Value12 = r->value12;
    d->Value15 = r->value15;
    d->Value18 = r->value18;
    d->Value19 = r->value19;
    return d;
}

// Replaces a whole list with the one received; nothing is merged. Null entries, entries with id 0
// and entries without a name are left out, so a message of five records with one unnamed stores
// four.
void Module75Proxy::OnList(const net::Msg0066& m) {
    Module75List records;
    for (size_t i = 0; i < m.records.size(); ++i) {
        const net::Msg1020* r = m.records[i].get();
        if (!r || r->id == 0 || r->name.empty()) continue;
        records.push_back(ToData(r));
    }
    Module75State* state = OwnModule75State();
    // With no state to store into, the list is dropped and no note is posted.
    if (!state) return;
    if (m.kind == Module75Helper::kind1) {
        // The list is stored before its note is posted, here and in the other branches. The note
        // has no body, so a page refreshed by it has to find the new list already in place.
        state->list1 = std::move(records);
        Post(Module75Note::List1Changed);
    } else if (m.kind == Module75Helper::kind6) {
        state->list6 = std::move(records);
        Post(Module75Note::List6Changed);
    } else if (m.kind == Module75Helper::kind5) {
        state->list5 = std::move(records);
        Post(Module75Note::List5Changed);
    } else {
        // Takes each kind not tested above, not only kind3.
        state->list3 = std::move(records);
        Post(Module75Note::List3Changed);
    }
}

// Applies a move between lists that the server reports. The ids are taken out of the source list,
// and the records removed are handed to the target list. Only kind1 and kind3 are handled as
// sources; for another source moved stays empty.
void Module75Proxy::OnMoved(const net::Msg0067& m) {
    const std::vector<int64_t> ids(m.ids.begin(), m.ids.end());
    Module75List moved;
    if (m.targetKind == Module75Helper::kind1) {
        // Set before the queries go out, since OnRecordDetail adds an arriving record to list 1
        // only while this flag is on. This way a record reaches list 1 even when it was in neither
        // source list.
        Module75Helper::addDetailsToList1 = true;
        for (int64_t id : ids) QueryRecord(id);
    }
    if (m.sourceKind == Module75Helper::kind1) {
        // The helper removes whatever its pending list holds, so the ids must be put there before
        // the call. The same holds for list 3 below.
        Module75Helper::pendingList1 = ids;
        moved = Module75Helper::RemovePendingFromList1();
    }
    if (m.sourceKind == Module75Helper::kind3) {
        Module75Helper::pendingList3 = ids;
        moved = Module75Helper::RemovePendingFromList3();
    }
    // Posted after the removals, so a search page that refreshes now sees the source list without
    // the moved ids.
    if (Module75Helper::searchSelection) Post(Module75Note::SearchRefresh);
    Module75Helper::AddToKindList(moved, m.targetKind);
    if (m.targetKind == Module75Helper::kind1) {
        ShowNotice(TextTable::GetText(n::kModule75TextMoved));
        // Also asks for list 1 afresh; the reply passes through OnList and replaces what was added
        // locally.
        Post(Module75Note::QueryList1);
    }
}

// Finishes the removal begun in RemoveFromList, using the kind and ids stored there. The local
// lists thus change on the acknowledgement, not when the request is sent.
void Module75Proxy::OnRemoved(const framework::NetPacket&) {
    if (Module75Helper::lastRemoveKind == Module75Helper::kind1) Module75Helper::RemovePendingFromList1();
    if (Module75Helper::lastRemoveKind == Module75Helper::kind3) Module75Helper::RemovePendingFromList3();
}

void Module75Proxy::OnRecordUpdate(const net::Msg0068& m) {
    Post(Module75Note::PlayerRecordArrived, ToData(m.record.get()));
}

// Unlike OnList, this keeps records with id 0 or an empty name and drops only null ones. The
// results are not stored in the shared state but travel in the note's body, and an empty result is
// posted too.
void Module75Proxy::OnSearchResult(const net::Msg0069& m) {
    Module75List records;
    for (size_t i = 0; i < m.records.size(); ++i)
        if (Module75Record r = ToData(m.records[i].get())) records.push_back(std::move(r));
    Post(Module75Note::PlayerListArrived, std::move(records));
}

void Module75Proxy::OnNotice(const net::Msg0053& m) {
    ShowNotice(m.text + TextTable::GetText(n::kModule75TextNoticeSuffix));
}

// Posts the record in any case, then adds it to list 1 only if OnMoved has turned the flag on and
// the record exists and has a name.
void Module75Proxy::OnRecordDetail(const net::Msg0078& m) {
    Module75Record record = ToData(m.record.get());
    Post(Module75Note::RecordDetail, record);
    if (Module75Helper::addDetailsToList1 && record && !record->Name.empty()) Module75Helper::AddToList1(record);
}

// Stores the cost whatever the mode, as ConfirmTarget needs it later. Mode 3 opens the window,
// mode 1 asks for confirmation, and other modes do no more than store the cost.
void Module75Proxy::OnTargetCost(const net::Msg0743& m) {
    targetCost = m.cost;
    if (m.mode == 3) {
        framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule75WindowName, -1, 2, {}});
        return;
    }
    if (m.mode != 1) return;
    // With none remaining the player gets a notice in place of the dialog, so ConfirmTarget is not
    // reached from here.
    if (m.remaining < 1) {
        ShowNotice(TextTable::GetText(n::kModule75TextTargetNone));
        return;
    }
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>(this, &Module75Proxy::ConfirmTarget);
    ui::ConfirmDialog::Instance()->Show(TextFormat(TextTable::GetText(n::kModule75TextTargetConfirm),
                                                   {std::to_string(m.cost), std::to_string(m.remaining)}),
                                        confirm, "", {}, 0, false, 24, 400, 250);
}

// Answers the prompt by returning its three values unchanged with the player's own id as step 2,
// then forgets the target.
void Module75Proxy::OnTargetPrompt(const net::Msg0746& m) {
    net::Msg0742 answer;
    answer.ownId = OwnId();
    answer.step = 2;
    answer.answerA = m.answerA;
    answer.answerB = m.answerB;
    answer.answerC = m.answerC;
    SendOnMainConnection(connection_, answer);
    targetId = 0;
}

// Updates the stored status before posting, so a listener reading it finds the new value. The note
// carries a copy held by shared pointer, the type the mediator looks for, and so does not depend
// on the reference passed in here.
void Module75Proxy::OnStatus(const net::Msg0881& m) {
    Module75Status::Instance().value = m.statusA;
    Post(Module75Note::StatusChanged, CopyMessage(m));
}

// ---------------------------------------------------------------- command

std::optional<int64_t> Module75Command::DecimalOf(const engine::Value& body) {
    // Accepts both integer widths and decimal text, so the number 42 and the text "42" give the
    // same id. A body of any other type gives no value.
    if (const auto* v = body.TryAs<int64_t>()) return *v;
    if (const auto* v = body.TryAs<int32_t>()) return *v;
    const std::string* text = body.TryAs<std::string>();
    if (!text) return std::nullopt;
    int64_t value = 0;
    const char* end = text->data() + text->size();
    // The whole text must be a number that fits in 64 bits. "-5" gives -5, while "12a" fails
    // because parsing stops before the end. " 12" and "+12" fail because from_chars skips no
    // blanks and takes no plus sign; a number too large fails through the error code.
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || ptr != end || text->empty()) return std::nullopt;
    return value;
}

// Finds the action by the note's name and runs it on the current proxy. A name without an entry
// does nothing.
void Module75Command::Execute(framework::INotification& notification) {
    using Note = Module75Note;
    using Action = std::function<void(Module75Proxy&, const engine::Value&)>;
    // The decimal bodies: one that is no number fails the request, which is
    // then not sent.
    auto decimal = [](void (Module75Proxy::*op)(int64_t)) -> Action {
        // Captures op by value, because the action is kept in the static table and outlives this
        // call. The proxy is passed in on each run instead, so the table holds on to no particular
        // one.
        return [op](Module75Proxy& p, const engine::Value& body) {
            if (auto id = DecimalOf(body))
                (p.*op)(*id);
            else
                engine::Debug::LogWarning("Module75: a request body that is no decimal number; nothing sent");
        };
    };
    // For requests whose operation takes no argument: the body must still be a number, but its
    // value is not used. A body of "7" sends the request, and "x" is logged and sends nothing.
    auto decimalOnly = [](void (Module75Proxy::*op)()) -> Action {
        return [op](Module75Proxy& p, const engine::Value& body) {
            if (DecimalOf(body))
                (p.*op)();
            else
                engine::Debug::LogWarning("Module75: a request body that is no decimal number; nothing sent");
        };
    };
    // Built on the first request and then reused. A new request needs an entry here and its name
    // in the list in RegisterModule75. For the list and name requests a body of the wrong type
    // arrives as a null pointer, which the proxy's methods accept.
    static const std::unordered_map<std::string, Action> table = {
        {Note::QueryList1.Name(), [](Module75Proxy& p, const engine::Value&) { p.QueryList1(); }},
        {Note::QueryList6.Name(), [](Module75Proxy& p, const engine::Value&) { p.QueryList6(); }},
        {Note::QueryList3.Name(), [](Module75Proxy& p, const engine::Value&) { p.QueryList3(); }},
        {Note::QueryList5.Name(), [](Module75Proxy& p, const engine::Value&) { p.QueryList5(); }},
        {Note::QueryStatus.Name(), [](Module75Proxy& p, const engine::Value&) { p.QueryStatus(); }},
        {Note::RemoveFromList1.Name(),
         [](Module75Proxy& p, const engine::Value& b) { p.RemoveFromList1(b.TryAs<std::vector<int64_t>>()); }},
        {Note::AddToList.Name(),
         [](Module75Proxy& p, const engine::Value& b) {
             if (const auto* body = b.TryAs<Module75BodyTable>())
                 p.AddToList(*body);
             else
                 engine::Debug::LogWarning("Module75: an add-to-list request without its body; nothing sent");
         }},
        {Note::SearchByName.Name(),
         [](Module75Proxy& p, const engine::Value& b) { p.SearchByName(b.TryAs<std::string>()); }},
        {Note::RemoveFromList3.Name(),
         [](Module75Proxy& p, const engine::Value& b) { p.RemoveFromList3(b.TryAs<std::vector<int64_t>>()); }},
        {Module75Shared::Send0299.Name(),
         [](Module75Proxy& p, const engine::Value& b) { p.Send0299(b.TryAs<std::vector<int64_t>>()); }},
        {Module75Shared::Send0295.Name(), decimal(&Module75Proxy::Send0295)},
        {Note::QueryTargetCost.Name(), decimal(&Module75Proxy::QueryTargetCost)},
        {Note::Send0880.Name(), decimal(&Module75Proxy::Send0880)},
        {Note::Send0880Zero.Name(), decimalOnly(&Module75Proxy::Send0880Zero)},
        {Note::Send0882.Name(), decimalOnly(&Module75Proxy::Send0882)},
    };
    // Looked up for each request, so a replaced proxy is picked up; with none registered the
    // request is dropped.
    auto proxy = framework::RetrieveProxy<Module75Proxy>();
    if (!proxy) return;
    auto it = table.find(notification.Name());
    if (it != table.end()) it->second(*proxy, notification.Body());
}

// ---------------------------------------------------------------- mediator

Module75Mediator::Module75Mediator(Module75Window* window) : WindowMediator(NAME, window) {}

// These names must match the keys of the table in HandleNotification: a note has to be listed here
// to be delivered and has to have an entry there to take effect.
std::vector<std::string> Module75Mediator::ListNotificationInterests() {
    using Note = Module75Note;
    return {Note::SearchRefresh.Name(),     Note::PlayerRecordArrived.Name(), Note::List3Shrunk.Name(),
            Note::List1Shrunk.Name(),       Note::RecordTapped.Name(),        Note::List1Changed.Name(),
            Note::List6Changed.Name(),      Note::List3Changed.Name(),        Note::List5Changed.Name(),
            Note::PlayerListArrived.Name(), Note::StatusChanged.Name()};
}

// Maps each note to calls on the window. List notes carry no data and only trigger a page refresh:
// lists 1, 6, 3 and 5 belong to pages 0, 1, 2 and 3. The other bodies are unpacked by type, and
// one of another type is ignored.
void Module75Mediator::HandleNotification(framework::INotification& notification) {
    using Note = Module75Note;
    using Action = std::function<void(Module75Window&, const engine::Value&)>;
    static const std::unordered_map<std::string, Action> table = {
        {Note::List1Changed.Name(), [](Module75Window& w, const engine::Value&) { w.RefreshPage0(); }},
        {Note::List6Changed.Name(), [](Module75Window& w, const engine::Value&) { w.RefreshPage1(); }},
        {Note::List3Changed.Name(), [](Module75Window& w, const engine::Value&) { w.RefreshPage2(); }},
        {Note::List3Shrunk.Name(), [](Module75Window& w, const engine::Value&) { w.RefreshPage2(); }},
        {Note::List5Changed.Name(), [](Module75Window& w, const engine::Value&) { w.RefreshPage3(); }},
        {Note::PlayerListArrived.Name(),
         [](Module75Window& w, const engine::Value& b) {
             if (const auto* list = b.TryAs<Module75List>()) w.ShowSearchResults(*list);
         }},
        {Note::PlayerRecordArrived.Name(),
         [](Module75Window& w, const engine::Value& b) {
             if (const auto* record = b.TryAs<Module75Record>()) w.ShowRecord(*record);
         }},
        {Note::RecordTapped.Name(),
         [](Module75Window& w, const engine::Value& b) {
             if (const auto* record = b.TryAs<Module75Record>()) w.ShowRecordPopup(*record);
         }},
        {Note::List1Shrunk.Name(),
         [](Module75Window& w, const engine::Value&) {
             // A shrunken list 1 also refreshes page 5, which a plain List1Changed does not.
             w.RefreshPage0();
             w.RefreshPage5();
         }},
        {Note::SearchRefresh.Name(), [](Module75Window& w, const engine::Value&) { w.RefreshSearchPage(); }},
        {Note::StatusChanged.Name(),
         [](Module75Window& w, const engine::Value& b) {
             // Tests both that the body has the expected type and that the pointer in it is set,
             // since the next line dereferences both.
             if (const auto* status = b.TryAs<std::shared_ptr<net::Msg0881>>(); status && *status)
                 w.ApplyStatus(**status);
         }},
    };
    Module75Window* window = Window();
    // Notes that arrive while there is no window are dropped; the list state they announce was
    // already stored by the proxy.
    if (!window) return;
    auto it = table.find(notification.Name());
    if (it != table.end()) it->second(*window, notification.Body());
}

// ---------------------------------------------------------------- registration

void RegisterModule75() {
    using Note = Module75Note;
    // Ties the request names to the command, then registers the proxy and the window. The names
    // are those in Execute's table, and the two lists must be changed together.
    framework::AppFacade::SetCommandEntry<Module75Command>(
        framework::CommandSlot::Module75Command,
        {Note::QueryList1.Name(), Note::QueryList6.Name(), Note::QueryList3.Name(), Note::QueryList5.Name(),
         Note::QueryStatus.Name(), Note::RemoveFromList1.Name(), Note::AddToList.Name(), Note::SearchByName.Name(),
         Note::RemoveFromList3.Name(), Module75Shared::Send0299.Name(), Module75Shared::Send0295.Name(),
         Note::QueryTargetCost.Name(), Note::Send0880.Name(), Note::Send0880Zero.Name(), Note::Send0882.Name()});
    framework::AppFacade::SetProxyEntry<Module75Proxy>(framework::ProxySlot::Module75Proxy);
    RegisterModule75Window();
}

}  // namespace features
