/*
 * Connects the module's windows with the server. Notifications reach Module53Command, whose table
 * picks a send method of Module53Proxy; the proxy builds the message from the body and from the
 * shared Module53Data. Replies come back to the proxy, which updates Module53Data or
 * Module53Current and then sends notifications or calls the installed panel set directly.
 * Module53Mediator takes the notifications it lists and passes them to the window's pages.
 * RegisterModule53 ties commands, proxy, window and script classes together and has to run before
 * any of these are looked up by name.
 */
#include "features/module53/Module53.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module53/Module53Names.h"
#include "features/notes/OwnCharacterNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0098.h"
#include "net/messages/Msg0099.h"
#include "net/messages/Msg0100.h"
#include "net/messages/Msg0101.h"
#include "net/messages/Msg0102.h"
#include "net/messages/Msg0103.h"
#include "net/messages/Msg0104.h"
#include "net/messages/Msg0105.h"
#include "net/messages/Msg0106.h"
#include "net/messages/Msg0107.h"
#include "net/messages/Msg0108.h"
#include "net/messages/Msg0109.h"
#include "net/messages/Msg0119.h"
#include "net/messages/Msg0120.h"
#include "net/messages/Msg0121.h"
#include "net/messages/Msg0122.h"
#include "net/messages/Msg0123.h"
#include "net/messages/Msg0124.h"
#include "net/messages/Msg0129.h"
#include "net/messages/Msg0242.h"
#include "net/messages/Msg0604.h"
#include "net/messages/Msg0605.h"
#include "net/messages/Msg0840.h"
#include "net/messages/Msg0841.h"
#include "net/messages/Msg0842.h"
#include "net/messages/Msg0843.h"
#include "net/messages/Msg0844.h"
#include "net/messages/Msg0845.h"
#include "net/messages/Msg0846.h"
#include "net/messages/Msg0847.h"
#include "net/messages/Msg0848.h"
#include "net/messages/Msg0849.h"
#include "net/messages/Msg0850.h"
#include "net/messages/Msg0851.h"
#include "net/messages/Msg0853.h"
#include "net/messages/Msg0953.h"
#include "net/messages/Msg0954.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1030.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/widgets/ValueText.h"

namespace features {

namespace {
namespace n = names;
using N = Module53Notes;

// Callers get a usable object even when no panel set is installed: the shared fallback stands in.
// The service is looked up on every call, so a panel set installed or replaced later is used from
// the next call on.
IModule53PanelSet& PanelSet() {
    static IModule53PanelSet fallback;
    IModule53PanelSet* installed = engine::Service<IModule53PanelSet>::Find();
    return installed ? *installed : fallback;
}

// What a key table holds under a key, of exactly that type.
template <class T>
const T* Entry(const Module53KeyTable& table, const char* key) {
    // The result points into the table and is valid only as long as the table is. A value of
    // another type counts as missing: an int32_t stored under a key that is read as int64_t gives
    // null.
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second.TryAs<T>();
}

// Asked for each time: the channels may be made anew (a new session).
std::shared_ptr<framework::TimerChannel> TimerChannel() {
    return framework::EventChannels::GetTimer(framework::ConnectionRegistry::DefaultName);
}
}  // namespace

// ================================================================ proxy

Module53Proxy::Module53Proxy() : framework::Proxy(std::string(NAME)) {
    // AfterMsg0850 runs without an object and reaches the pending value through this pointer.
    current_ = this;
    connection_ = MainConnectionAtStart(NAME);
    using framework::OnPacketReply;
    using framework::OnReply;
    using framework::ReplyCodes;
    OnReply(this, &Module53Proxy::OnMsg0099);
    OnReply(this, &Module53Proxy::OnMsg0100);
    // Handlers registered with ReplyCodes::Any are also called for failed replies, so those that
    // care about the result test ResultCode() themselves.
    OnPacketReply(this, n::kModule53ReplyAId, &Module53Proxy::OnReplyA, ReplyCodes::Any);
    OnPacketReply(this, n::kModule53ReplyBId, &Module53Proxy::OnReplyB, ReplyCodes::Any);
    OnReply(this, &Module53Proxy::OnMsg0104);
    OnReply(this, &Module53Proxy::OnMsg0106);
    OnReply(this, &Module53Proxy::OnMsg0108);
    OnPacketReply(this, n::kModule53ReplyCId, &Module53Proxy::OnReplyC, ReplyCodes::Any);
    OnPacketReply(this, n::kModule53ReplyDId, &Module53Proxy::OnResultOnly, ReplyCodes::Any);
    OnPacketReply(this, n::kModule53ReplyEId, &Module53Proxy::OnResultOnly, ReplyCodes::Any);
    OnReply(this, &Module53Proxy::OnMsg0109);
    OnPacketReply(this, n::kModule53ReplyFId, &Module53Proxy::OnResultOnly, ReplyCodes::Any);
    OnReply(this, &Module53Proxy::OnMsg0120);
    OnReply(this, &Module53Proxy::OnMsg0122);
    OnReply(this, &Module53Proxy::OnMsg0124);
    OnPacketReply(this, n::kModule53ReplyGId, &Module53Proxy::OnResultOnly, ReplyCodes::Any);
    OnPacketReply(this, n::kModule53ReplyHId, &Module53Proxy::OnResultOnly, ReplyCodes::Any);
    OnPacketReply(this, n::kModule53ReplyIId, &Module53Proxy::OnReplyI, ReplyCodes::Any);
    OnReply(this, &Module53Proxy::OnMsg0129);
    OnPacketReply(this, n::kModule53ReplyJId, &Module53Proxy::OnResultOnly, ReplyCodes::Any);
    OnReply(this, &Module53Proxy::OnMsg0605, ReplyCodes::Any);
    OnReply(this, &Module53Proxy::OnMsg0841, ReplyCodes::Any);
    // Taken as a raw packet because the handler has to look at the result code before it decodes
    // the payload; a refused reply is answered without decoding.
    OnPacketReply(this, 847, &Module53Proxy::OnMsg0847, ReplyCodes::Any);
    // OnPickDone does not test the result, so this registration must let only a zero code through.
    OnPacketReply(this, n::kModule53PickDoneId, &Module53Proxy::OnPickDone, ReplyCodes::MustBeZero);
    OnReply(this, &Module53Proxy::OnMsg0851, ReplyCodes::Any);
    OnReply(this, &Module53Proxy::OnMsg0850, ReplyCodes::Any);
    OnReply(this, &Module53Proxy::OnMsg0853, ReplyCodes::Any);
    OnReply(this, &Module53Proxy::OnMsg0954, ReplyCodes::Any);
    // These three ids already have a handler for their decoded message above. This additional one
    // looks only at the result code, so that a refused action releases the lock.
    for (int32_t id : {net::Msg0106::kMessageId, net::Msg0122::kMessageId, net::Msg0129::kMessageId})
        OnPacketReply(this, id, &Module53Proxy::OnActionRefused, ReplyCodes::Any);
}

Module53Proxy::~Module53Proxy() {
    // Cleared only if it still points here: when a newer proxy was made before this one is
    // destroyed, the pointer belongs to the newer one and must stay.
    if (current_ == this) current_ = nullptr;
    // A tick may still be waiting after a Msg0850. The listener is built anew from the same
    // function, and the removal relies on the channel matching it to the one that was added.
    if (TimerChannel()) TimerChannel()->Remove(framework::ChannelListener(&Module53Proxy::AfterMsg0850));
}

// The size and option are fixed for every dialog of the module. The title argument is shown as the
// dialog's second text, and the callback becomes its first action.
void ShowModule53Confirm(std::string message, framework::DialogCallback confirm, std::string title, bool flag) {
    framework::ConfirmDialogRequest dialog;
    dialog.message = std::move(message);
    dialog.first = std::move(confirm);
    dialog.secondText = std::move(title);
    dialog.flag = flag;
    dialog.option = 24;
    dialog.width = 400;
    dialog.height = 250;
    framework::services::ShowConfirmDialog(dialog);
}

void Module53Proxy::Send(net::MessageBase& m) { SendOnMainConnection(connection_, m); }
void Module53Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

// The id comes from the shared data and not from an argument, so a caller that wants another entry
// sets Module53Data::currentId first, as OnMsg0124 does.
void Module53Proxy::SendMsg0098() {
    net::Msg0098 m;
    m.currentId = Module53Data::currentId;
    Send(m);
}

// All or nothing: a missing entry or a single point of the wrong type stops the whole message, so
// the server never gets a shortened path. The points must be a vector of engine::Value that each
// hold a Vector2; a plain vector of Vector2 is not recognised, which is why the companion's walk
// is repacked in the command table.
void Module53Proxy::SendMsg0242(const Module53KeyTable& table) {
    const auto* points = Entry<std::vector<engine::Value>>(table, Module53Keys::points);
    const auto* amount = Entry<int32_t>(table, Module53Keys::amount);
    if (!points || !amount) {
        engine::Debug::LogWarning("Module53: a point list without its points or amount is not sent");
        return;
    }
    net::Msg0242 m;
    for (const engine::Value& v : *points) {
        const auto* p = v.TryAs<engine::Vector2>();
        if (!p) {
            engine::Debug::LogWarning("Module53: a point that is not a 2D vector; the point list is not sent");
            return;
        }
        auto point = std::make_unique<net::Msg1011>();
        // The fraction is cut towards zero: 3.9 becomes 3 and -3.9 becomes -3.
        point->x = int32_t(std::trunc(p->x));
        point->y = int32_t(std::trunc(p->y));
        m.points.push_back(std::move(point));
    }
    m.amount = *amount;
    Send(m);
}

void Module53Proxy::SendCommand02() { SendCommand(n::kModule53Command02); }

void Module53Proxy::SendMsg0101(const std::string& text) {
    net::Msg0101 m;
    m.currentId = Module53Data::currentId;
    m.text = text;
    Send(m);
}

// The message takes the current id before the shared data is reset; in the other order it would go
// out with id 0. The reset does not wait for a reply, so from here on nothing is selected and the
// default display id applies.
void Module53Proxy::SendMsg0102() {
    net::Msg0102 m;
    m.currentId = Module53Data::currentId;
    Send(m);
    Module53Data::currentId = 0;
    Module53Data::displayId = n::kModule53DefaultDisplayId;
}

void Module53Proxy::SendMsg0103() {
    net::Msg0103 m;
    m.currentId = Module53Data::currentId;
    Send(m);
}

void Module53Proxy::SendMsg0105(int32_t value) {
    net::Msg0105 m;
    m.currentId = Module53Data::currentId;
    m.flag = value;
    Send(m);
}

void Module53Proxy::SendMsg0107() {
    net::Msg0107 m;
    m.currentId = Module53Data::currentId;
    Send(m);
}

void Module53Proxy::SendCommand17() { SendCommand(n::kModule53Command17); }

void Module53Proxy::SendMsg0119() {
    net::Msg0119 m;
    m.currentId = Module53Data::currentId;
    Send(m);
}

// The slot comes from the caller, but the select value is read from the shared data at the moment
// of sending, so it has to be set before the request is made.
void Module53Proxy::SendMsg0121(int32_t slot) {
    net::Msg0121 m;
    m.currentId = Module53Data::currentId;
    m.slotIndex = slot;
    m.selectValue = Module53Data::selectValue;
    Send(m);
}

// The kind must be stored as int32_t and both ids as int64_t. Entry does not convert, so an id put
// into the table as int32_t counts as missing and nothing is sent.
void Module53Proxy::SendMsg0123(const Module53KeyTable& table) {
    const auto* kind = Entry<int32_t>(table, Module53Keys::kind);
    const auto* first = Entry<int64_t>(table, Module53Keys::firstId);
    const auto* second = Entry<int64_t>(table, Module53Keys::secondId);
    if (!kind || !first || !second) {
        engine::Debug::LogWarning("Module53: a pair request without its three values is not sent");
        return;
    }
    net::Msg0123 m;
    m.kind = *kind;
    m.firstId = *first;
    m.secondId = *second;
    Send(m);
}

// Sends the caller's own message object, unlike the senders below that copy the fields into a new
// one. A null pointer is ignored.
void Module53Proxy::SendMsg0604(const std::shared_ptr<net::Msg0604>& m) {
    if (m) Send(*m);
}

void Module53Proxy::SendMsg0843(int64_t value) {
    net::Msg0843 m;
    m.value1 = value;
    Send(m);
}

// Builds a fresh message from the listed fields, so a field that is added to the message later
// must be copied here too or it goes out with its default. The other copying senders below work
// the same way.
void Module53Proxy::SendMsg0840(const std::shared_ptr<net::Msg0840>& src) {
    if (!src) return;
    net::Msg0840 m;
    m.value1 = src->value1;
    m.value2 = src->value2;
    m.value3 = src->value3;
    Send(m);
}

void Module53Proxy::SendMsg0842(const std::shared_ptr<net::Msg0842>& src) {
    if (!src) return;
    net::Msg0842 m;
    m.value1 = src->value1;
    m.value2 = src->value2;
    Send(m);
}

void Module53Proxy::SendMsg0845(const std::shared_ptr<net::Msg0845>& src) {
    if (!src) return;
    net::Msg0845 m;
    m.value1 = src->value1;
    m.value2 = src->value2;
    m.value3 = src->value3;
    Send(m);
}

void Module53Proxy::SendMsg0844(const std::shared_ptr<net::Msg0844>& src) {
    if (!src) return;
    net::Msg0844 m;
    m.value1 = src->value1;
    m.value2 = src->value2;
    Send(m);
}

void Module53Proxy::SendCommand13() { SendCommand(n::kModule53Command13); }

void Module53Proxy::SendMsg0846(const std::shared_ptr<net::Msg0846>& src) {
    if (!src) return;
    net::Msg0846 m;
    m.value1 = src->value1;
    Send(m);
}

void Module53Proxy::SendMsg0848(const std::shared_ptr<net::Msg0848>& src) {
    if (!src) return;
    net::Msg0848 m;
    m.value1 = src->value1;
    Send(m);
}

void Module53Proxy::SendMsg0849(const std::shared_ptr<net::Msg0849>& src) {
    if (!src) return;
    net::Msg0849 m;
    m.value1 = src->value1;
    // Copied and not moved, because the source is shared with whoever sent the notification.
    m.values = src->values;
    Send(m);
}

void Module53Proxy::SendMsg0953(const std::shared_ptr<net::Msg0953>& m) {
    if (m) Send(*m);
}

// ---------------------------------------------------------------- replies

void Module53Proxy::OnMsg0099(const net::Msg0099& m) {
    // Stored before the notification goes out, so a listener that reads Module53Data::detail
    // already finds the new one.
    Module53Data::detail = Module53Detail::FromFull(m);
    framework::Send(framework::AppFacade::Instance(), N::DetailReceived, Module53Data::detail);
}

void Module53Proxy::OnMsg0100(const net::Msg0100& m) {
    std::vector<Module53Row> list;
    // Null rows are skipped, so a message that holds nothing but null rows counts as empty below.
    for (const auto& r : m.rows)
        if (r) list.push_back(ShareRow(*r));
    // With no rows left there is nothing to show in detail, so the stored detail, the display id,
    // both panels and the view's slots are cleared before the empty list is taken over.
    if (list.empty()) {
        Module53Data::detail.reset();
        Module53Data::displayId = 0;
        PanelSet().HidePanelA();
        if (Module53View::instance) Module53View::instance->ClearSlots();
        PanelSet().HidePanelB();
    }
    // Runs for an empty list as well. The notification then carries Module53Data::rows, the list
    // as the shared data holds it after taking the new rows, and not the local one.
    Module53Data::TakeRows(list);
    framework::Send(framework::AppFacade::Instance(), N::RowsReceived, Module53Data::rows);
}

void Module53Proxy::OnReplyA(const framework::NetPacket&) {
    framework::Send(framework::AppFacade::Instance(), N::ReplyANotice);
}

void Module53Proxy::OnReplyB(const framework::NetPacket& packet) {
    // A failed reply leaves the linked panel open; only a zero result closes it.
    if (packet.ResultCode() != 0) return;
    if (engine::Component* panel = Module53Data::linkedPanel.get()) panel->gameObject()->SetActive(false);
}

void Module53Proxy::OnMsg0104(const net::Msg0104& m) {
    // Only state 0 separates the companion from the player; any other state changes nothing here.
    if (m.state != 0) return;
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->UnlinkCompanion();
}

// Module53ReplyA is shared with OnMsg0108. This reply fills value3 to value5 and that one value1,
// value2 and the row's data, so a listener must read only the part that belongs to its
// notification.
void Module53Proxy::OnMsg0106(const net::Msg0106& m) {
    Module53ReplyA body;
    body.value3 = m.resultKind;
    body.value4 = m.amount;
    body.value5 = m.levelUp;
    framework::Send(framework::AppFacade::Instance(), N::Msg0106Received, body);
}

void Module53Proxy::OnMsg0108(const net::Msg0108& m) {
    Module53ReplyA body;
    body.value1 = m.level;
    body.value2 = m.experience;
    body.rowId = m.rowId;
    // The name and template id are not in the message but come from the stored row. For a row id
    // that is not known the reply is dropped without a notification.
    Module53Row row = Module53Data::GetRow(m.rowId);
    if (!row) return;
    body.name = row->name;
    body.rowField2 = row->templateId;
    framework::Send(framework::AppFacade::Instance(), N::Msg0108Received, body);
}

void Module53Proxy::OnReplyC(const framework::NetPacket& packet) {
    // Only a failure is announced; success passes silently.
    if (packet.ResultCode() == 0) return;
    framework::Send(framework::AppFacade::Instance(), N::ReplyCFailed);
}

// Does nothing on purpose of the table above: the ids registered with it have a handler, but
// neither their success nor their failure changes anything here.
void Module53Proxy::OnResultOnly(const framework::NetPacket&) {}

void Module53Proxy::OnActionRefused(const framework::NetPacket& packet) {
    // A zero code returns early, so a successful action does not release the lock here. On refusal
    // the lock is opened before the slot panel is told, so the panel already finds it free.
    if (packet.ResultCode() == 0) return;
    ActionLock::busy = false;
    PanelSet().SlotPanelActionRefused();
}

void Module53Proxy::OnMsg0109(const net::Msg0109& m) {
    // The selected record is replaced before the notification, so listeners that read
    // Module53Current::selected see the new values. It is matched by recordId, while the pick
    // window's entry further down is matched by slot.
    for (const auto& e : m.entries)
        if (e && Module53Current::selected && Module53Current::selected->recordId == e->recordId)
            Module53Current::selected = ShareRecord(*e);
    framework::Send(framework::AppFacade::Instance(), N::Msg0109Received);
    std::vector<Module53Record> records;
    for (size_t i = 0; i < m.entries.size(); ++i)
        if (const auto& e = m.entries[i]) records.push_back(ShareRecord(*e));
    PanelSet().SlotPanelRecords(records);
    // The pick window's current entry: the reply's entry of the same id.
    const auto& held = Module53RecordStore::Current;
    // Without a current pick entry, or with one that has no record, the reply is finished here and
    // CurrentChanged is not sent.
    if (!held || !held->record) return;
    for (const auto& e : m.entries)
        if (e && e->slot == held->record->slot) {
            // Only the record inside the held entry is exchanged; the entry itself stays, so those
            // who share it see the new record. The first entry with the same slot wins.
            held->record = ShareRecord(*e);
            framework::Send(framework::AppFacade::Instance(), Module53PickNotes::CurrentChanged);
            return;
        }
}

void Module53Proxy::OnPickDone(const framework::NetPacket&) {
    framework::Send(framework::AppFacade::Instance(), Module53PickNotes::PickDone);
}

// Fills value1 to value6 of the shared body; OnMsg0122 uses value7 to value10 of the same type, so
// the two never overlap.
void Module53Proxy::OnMsg0120(const net::Msg0120& m) {
    Module53ReplyB body;
    body.value1 = m.levelA;
    body.value2 = m.progressA;
    body.value3 = m.levelB;
    body.value4 = m.progressB;
    body.value5 = m.levelC;
    body.value6 = m.progressC;
    framework::Send(framework::AppFacade::Instance(), N::Msg0120Received, body);
}

void Module53Proxy::OnMsg0122(const net::Msg0122& m) {
    Module53ReplyB body;
    body.value7 = m.slotIndex;
    body.value8 = m.failure;
    body.value9 = m.failValue;
    body.value10 = m.value4;
    framework::Send(framework::AppFacade::Instance(), N::Msg0122Received, body);
}

// The short detail is announced in any case. The full one is requested only while both the pair
// page and its detail view are open: the start is reset by ShowOtherDetail, then the current id
// moves to the other entry, which SendMsg0098 needs to be set first. The id is not put back
// afterwards.
void Module53Proxy::OnMsg0124(const net::Msg0124& m) {
    framework::Send(framework::AppFacade::Instance(), N::OtherDetailReceived, Module53Detail::FromShort(m));
    if (!PanelSet().PairPageOpen() || !PanelSet().PairDetailViewOpen()) return;
    framework::Send(framework::AppFacade::Instance(), N::ShowOtherDetail);
    Module53Data::currentId = m.id;
    SendMsg0098();
}

void Module53Proxy::OnReplyI(const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) return;
    framework::Send(framework::AppFacade::Instance(), N::ReplyIDone);
}

void Module53Proxy::OnMsg0129(const net::Msg0129& m) {
    // A reply without an entry is replaced by a default one, so the calls and the slot comparison
    // below never meet a null pointer.
    Module53Record entry = m.entry ? ShareRecord(*m.entry) : std::make_shared<net::Msg1031>();
    framework::Send(framework::AppFacade::Instance(), N::Msg0129Received, entry);
    PanelSet().SlotPanelRecord(entry);
    for (auto& e : Module53Current::entries) {
        // For a known slot only the value is written into the existing entry, so its other fields
        // and its identity stay. With slots 1 and 2 held, a reply for slot 2 changes that entry,
        // and one for slot 3 is appended.
        if (e && e->slot == entry->slot) {
            e->value = entry->value;
            return;
        }
    }
    Module53Current::entries.push_back(entry);
}

void Module53Proxy::OnMsg0605(const net::Msg0605& m, const framework::NetPacket&) {
    // The mediator reads this body as a shared pointer, so the amount is put into a message of its
    // own that outlives the reply being handled.
    auto copy = std::make_shared<net::Msg0605>();
    copy->ownedAmount = m.ownedAmount;
    PanelSet().SlotPanelCost(m.ownedAmount);
    framework::Send(framework::AppFacade::Instance(), N::Msg0605Received, copy);
}

void Module53Proxy::OnMsg0841(const net::Msg0841& m, const framework::NetPacket&) {
    // The panel set is updated before the row lookup, so offer and pair page get their values even
    // when the row is not known.
    PanelSet().OfferApplyMsg0841(m);
    if (PanelSet().PairPageOpen()) {
        PanelSet().PairApplyValues(m.value1, m.value2);
        PanelSet().PairShowRowValue(m.rowId, int64_t(m.rowValue));
    }
    Module53Row row = Module53Data::GetRow(m.rowId);
    if (!row) return;
    // The score is written both to the row that GetRow returns and to each entry of that id in the
    // list, so the two agree before the list is drawn again.
    row->score = m.score;
    for (auto& r : Module53Data::rows)
        if (r && r->rowId == m.rowId) r->score = m.score;
    PanelSet().ShowRowList(Module53Data::rows);
}

void Module53Proxy::OnMsg0847(const framework::NetPacket& packet) {
    // A refusal only resets the state of an open choice window. The payload is left unread, as the
    // decoding below is meant for a successful reply.
    if (packet.ResultCode() != 0) {
        if (PanelSet().ChoiceWindowOpen()) PanelSet().ChoiceSetState(true, false, 0, true);
        return;
    }
    auto decoded = framework::MessageHub::Deserialize<net::Msg0847>(packet.Payload());
    if (!decoded || !PanelSet().ChoiceWindowOpen()) return;
    PanelSet().ChoiceApplyMsg0847(*decoded);
    // The values are applied first, and the state changes only when the first list has entries; an
    // empty list leaves the window's state as it was.
    if (!decoded->listA.empty()) PanelSet().ChoiceSetState(true, false, decoded->value1, false);
}

void Module53Proxy::OnMsg0851(const net::Msg0851& m, const framework::NetPacket&) {
    if (PanelSet().ChoiceWindowOpen()) PanelSet().ChoiceApplyMsg0851(m);
}

void Module53Proxy::OnMsg0850(const net::Msg0850& m, const framework::NetPacket& packet) {
    // A refused combine made nothing: no effects and no result, but the
    // window may send again.
    if (packet.ResultCode() != 0) {
        PanelSet().CombineSetReady();
        return;
    }
    // The result is not shown at once: the value is kept and the timer calls AfterMsg0850 later.
    // Until then the combine window is not set ready again. A second reply before that tick
    // overwrites the value, so only the latest one would be shown.
    PanelSet().CombineReload();
    pendingValue = m.value1;
    if (TimerChannel()) TimerChannel()->Add(1, 1, framework::ChannelListener(&Module53Proxy::AfterMsg0850));
}

void Module53Proxy::AfterMsg0850() {
    // The listener takes itself off first, so the steps below run once for each time it was added.
    if (TimerChannel()) TimerChannel()->Remove(framework::ChannelListener(&Module53Proxy::AfterMsg0850));
    // The proxy may have gone since the timer was started; 0 is then shown in place of its value.
    PanelSet().ResultWindowShow(current_ ? current_->pendingValue : 0);
    PanelSet().CombineSetReady();
    PanelSet().CombineModelRebuild();
}

void Module53Proxy::OnMsg0853(const net::Msg0853& m, const framework::NetPacket&) {
    PanelSet().ShowPanelBValue(m.value1);
}

void Module53Proxy::OnMsg0954(const net::Msg0954& m, const framework::NetPacket&) {
    // Only the pair page depends on being open; the item window is refreshed in either case.
    if (PanelSet().PairPageOpen()) PanelSet().PairApplyMsg0954(m);
    PanelSet().ItemWindowRefresh();
}

// ================================================================ command

namespace {
using Case = std::function<void(Module53Proxy&, framework::INotification&)>;

// Gives null when the body holds another type, and no conversion is tried: a request that expects
// int32_t is dropped without a message when it is sent with an int64_t.
template <class T>
const T* Body(framework::INotification& notification) {
    return notification.Body().TryAs<T>();
}

// Built once, at the first use, and then only read. It is both the dispatch table of
// Module53Command and the source of the names it is registered under, so a new request needs just
// one entry here.
const std::map<std::string, Case>& CommandTable() {
    static const std::map<std::string, Case> table = [] {
        std::map<std::string, Case> t;
        // Wraps a send method without arguments; the notification's body is not looked at.
        auto none = [](auto f) -> Case { return [f](Module53Proxy& p, framework::INotification&) { (p.*f)(); }; };
        auto ignored = [](Module53Proxy&, framework::INotification&) {};
        t[N::RequestMsg0098.Name()] = none(&Module53Proxy::SendMsg0098);
        t[N::RequestCommand02.Name()] = none(&Module53Proxy::SendCommand02);
        t[N::RequestMsg0101.Name()] = [](Module53Proxy& p, framework::INotification& no) {
            // Any body goes as its text form (a number in decimal).
            p.SendMsg0101(ui::TextForm(no.Body()));
        };
        t[N::RequestMsg0102.Name()] = none(&Module53Proxy::SendMsg0102);
        t[N::RequestMsg0107.Name()] = none(&Module53Proxy::SendMsg0107);
        t[N::RequestMsg0105.Name()] = [](Module53Proxy& p, framework::INotification& no) {
            if (const auto* v = Body<int32_t>(no)) p.SendMsg0105(*v);
        };
        t[N::RequestMsg0119.Name()] = none(&Module53Proxy::SendMsg0119);
        t[N::RequestMsg0121.Name()] = [](Module53Proxy& p, framework::INotification& no) {
            if (const auto* v = Body<int32_t>(no)) p.SendMsg0121(*v);
        };
        t[N::RequestMsg0103.Name()] = none(&Module53Proxy::SendMsg0103);
        // These names are accepted without any effect. They stay in the table because the
        // registration takes its names from here.
        for (const char* name :
             {N::Ignored01.Name(), N::Ignored02.Name(), N::Ignored03.Name(), N::Ignored04.Name(), N::Ignored05.Name(),
              N::Ignored06.Name(), N::Ignored07.Name(), N::Ignored08.Name(), N::Ignored09.Name(), N::Ignored10.Name(),
              N::Ignored11.Name(), N::Ignored12.Name(), N::Ignored13.Name()})
            t[name] = ignored;
        t[N::RequestCommand17.Name()] = none(&Module53Proxy::SendCommand17);
        // The pages' own notifications: the deploy toggle of the current
        // member and the record slot panel's action (its flag) and second
        // button.
        t[N::PageDeploy.Name()] = none(&Module53Proxy::SendMsg0103);
        t[N::PageSlotAction.Name()] = [](Module53Proxy& p, framework::INotification& no) {
            if (const auto* v = Body<int32_t>(no)) p.SendMsg0105(*v);
        };
        t[N::PageSlotOpen.Name()] = ignored;
        t[N::RequestMsg0123.Name()] = [](Module53Proxy& p, framework::INotification& no) {
            if (const auto* v = Body<Module53KeyTable>(no)) p.SendMsg0123(*v);
        };
        t[N::RequestMsg0242.Name()] = [](Module53Proxy& p, framework::INotification& no) {
            if (const auto* v = Body<Module53KeyTable>(no)) p.SendMsg0242(*v);
        };
        // The own companion's walk: its points and direction.
        t[scene::entity_names::kCompanionWalk] = [](Module53Proxy& p, framework::INotification& no) {
            // Both lookups depend on the table: with a body of another type each gives null, and
            // the warning below covers all three cases.
            const auto* table = Body<Module53KeyTable>(no);
            const auto* path =
                table ? Entry<std::vector<engine::Vector2>>(*table, scene::entity_names::kCompanionWalkPathKey)
                      : nullptr;
            const auto* direction =
                table ? Entry<int32_t>(*table, scene::entity_names::kCompanionWalkDirectionKey) : nullptr;
            if (!path || !direction) {
                engine::Debug::LogWarning("Module53: a companion's walk without its path or direction is not sent");
                return;
            }
            // SendMsg0242 expects each point wrapped in an engine::Value, so the path is repacked.
            // The direction travels under the amount key.
            p.SendMsg0242(
                {{Module53Keys::points, engine::Value(std::vector<engine::Value>(path->begin(), path->end()))},
                 {Module53Keys::amount, engine::Value(*direction)}});
        };
        t[N::RequestMsg0843.Name()] = [](Module53Proxy& p, framework::INotification& no) {
            if (const auto* v = Body<int64_t>(no)) p.SendMsg0843(*v);
        };
        // Makes a handler for requests whose body is a shared pointer to a message. The tag
        // argument only carries the message type, since it cannot be worked out from the method
        // pointer inside the lambda. A null pointer in the body passes this test and is caught by
        // the send method itself.
        auto message = [](auto f, auto tag) -> Case {
            using M = typename decltype(tag)::type;
            return [f](Module53Proxy& p, framework::INotification& no) {
                if (const auto* m = Body<std::shared_ptr<M>>(no)) (p.*f)(*m);
            };
        };
        t[N::RequestMsg0604.Name()] = message(&Module53Proxy::SendMsg0604, std::type_identity<net::Msg0604>{});
        t[N::RequestMsg0840.Name()] = message(&Module53Proxy::SendMsg0840, std::type_identity<net::Msg0840>{});
        t[N::RequestMsg0842.Name()] = message(&Module53Proxy::SendMsg0842, std::type_identity<net::Msg0842>{});
        t[N::RequestMsg0845.Name()] = message(&Module53Proxy::SendMsg0845, std::type_identity<net::Msg0845>{});
        t[N::RequestMsg0844.Name()] = message(&Module53Proxy::SendMsg0844, std::type_identity<net::Msg0844>{});
        t[N::RequestCommand13.Name()] = none(&Module53Proxy::SendCommand13);
        t[N::RequestMsg0846.Name()] = message(&Module53Proxy::SendMsg0846, std::type_identity<net::Msg0846>{});
        t[N::RequestMsg0848.Name()] = message(&Module53Proxy::SendMsg0848, std::type_identity<net::Msg0848>{});
        t[N::RequestMsg0849.Name()] = message(&Module53Proxy::SendMsg0849, std::type_identity<net::Msg0849>{});
        t[N::RequestMsg0953.Name()] = message(&Module53Proxy::SendMsg0953, std::type_identity<net::Msg0953>{});
        return t;
    }();
    return table;
}
// The pages' own notifications and the scene's companion walk reach the
// command as module commands; the command's slot holds its 36 request names.
const std::vector<std::string>& PageNoteNames() {
    // Each of these names also needs an entry in CommandTable(), or Execute would ignore it.
    static const std::vector<std::string> names{N::PageDeploy.Name(), N::PageSlotAction.Name(), N::PageSlotOpen.Name(),
                                                scene::entity_names::kCompanionWalk};
    return names;
}
// Leaves out the page notes, which RegisterModule53 registers one by one. The table has 40 names
// and four of them are page notes, which leaves the 36 of the slot. They come out in the map's
// sorted order.
std::vector<std::string> Module53CommandNames() {
    std::vector<std::string> all;
    for (const auto& [name, _] : CommandTable())
        if (std::find(PageNoteNames().begin(), PageNoteNames().end(), name) == PageNoteNames().end())
            all.push_back(name);
    return all;
}
}  // namespace

void Module53Command::Execute(framework::INotification& notification) {
    // Looked up at the first notification and then kept. While no proxy is registered yet, the
    // request is dropped and the lookup is tried again next time.
    if (!proxy) proxy = framework::RetrieveProxy<Module53Proxy>();
    if (notification.Name().empty()) return;
    auto it = CommandTable().find(notification.Name());
    if (it == CommandTable().end() || !proxy) return;
    it->second(*proxy, notification);
}

// ================================================================ mediator

Module53Mediator::Module53Mediator(Module53Window* window) : WindowMediator(NAME, window) {}

// Must agree with the branches of HandleNotification: a name missing here is not delivered, and
// one without a branch there does nothing.
std::vector<std::string> Module53Mediator::ListNotificationInterests() {
    return {N::OtherDetailReceived.Name(),
            N::DetailReceived.Name(),
            N::ViewRefreshA.Name(),
            N::RowsReceived.Name(),
            N::Msg0108Received.Name(),
            N::Msg0106Received.Name(),
            N::Msg0120Received.Name(),
            N::Msg0122Received.Name(),
            N::ShowOtherDetail.Name(),
            N::ReplyANotice.Name(),
            N::ReplyIDone.Name(),
            N::PageSelection.Name(),
            OwnCharacterNote::OwnCharacterUpdated.Name(),
            N::Msg0605Received.Name()};
}

// Passes each notification to the page that shows it. Nothing is kept for later: while the window
// or its view is missing, the notification is lost to the view, and the same goes for a page that
// is not there.
void Module53Mediator::HandleNotification(framework::INotification& no) {
    Module53Window* w = Window();
    if (!w || w->IsViewMissing()) return;
    Module53PageHost* host = w->view.get();
    // Done before any branch, because the page pointers tested below are the ones the host has
    // cached.
    host->CachePages();
    if (N::RowsReceived.Matches(no)) {
        const auto* rows = Body<std::vector<Module53Row>>(no);
        // A body that is missing or of another type counts as an empty list, so the view is
        // emptied and does not keep old rows. The branches below likewise fall back to a default
        // body or null.
        w->RefreshRowsView(rows ? *rows : std::vector<Module53Row>{});
    } else if (N::ViewRefreshA.Matches(no)) {
        host->RefreshCurrentPage();
    } else if (N::DetailReceived.Matches(no)) {
        const auto* d = Body<std::shared_ptr<Module53Detail>>(no);
        w->ShowDetail(d ? *d : nullptr);
    } else if (N::Msg0106Received.Matches(no)) {
        const auto* b = Body<Module53ReplyA>(no);
        if (host->page1) host->page1->OnUpgradeResult(b ? *b : Module53ReplyA{});
    } else if (N::Msg0108Received.Matches(no)) {
        const auto* b = Body<Module53ReplyA>(no);
        if (host->page1) host->page1->OnMemberDetail(b ? *b : Module53ReplyA{});
    } else if (N::Msg0120Received.Matches(no)) {
        const auto* b = Body<Module53ReplyB>(no);
        if (host->page2) host->page2->ShowMsg0120(b ? *b : Module53ReplyB{});
    } else if (N::Msg0122Received.Matches(no)) {
        const auto* b = Body<Module53ReplyB>(no);
        if (host->page2) host->page2->ShowMsg0122(b ? *b : Module53ReplyB{});
    } else if (N::ShowOtherDetail.Matches(no)) {
        if (host->page3) host->page3->ResetStart();
    } else if (N::OtherDetailReceived.Matches(no)) {
        const auto* d = Body<std::shared_ptr<Module53Detail>>(no);
        if (host->page3) host->page3->ShowOwnRecord(d ? *d : nullptr);
    } else if (N::ReplyIDone.Matches(no)) {
        if (host->page3) host->page3->PlayResult();
    } else if (N::PageSelection.Matches(no)) {
        const auto* i = Body<int32_t>(no);
        // Without a usable index entry 0 is selected.
        if (host->slotListView) host->slotListView->SelectEntry(i ? *i : 0);
    } else if (N::ReplyANotice.Matches(no)) {
        if (host->page0) host->page0->EnableRename();
    } else if (OwnCharacterNote::OwnCharacterUpdated.Matches(no)) {
        w->OnOwnCharacterUpdated();
    } else if (N::Msg0605Received.Matches(no)) {
        const auto* m = Body<std::shared_ptr<net::Msg0605>>(no);
        w->ShowMsg0605(m ? *m : nullptr);
    }
}

// ================================================================ registration

void RegisterModule53() {
    // The slot gets the request names, and the page notes follow as module commands. Both lead to
    // the same Execute and the same table.
    framework::AppFacade::SetCommandEntry<Module53Command>(framework::CommandSlot::Module53Command,
                                                           Module53CommandNames());
    for (const std::string& name : PageNoteNames()) framework::AppFacade::SetModuleCommand<Module53Command>(name);
    framework::AppFacade::SetProxyEntry<Module53Proxy>(framework::ProxySlot::Module53Proxy);
    framework::WindowNames::Provide(n::kModule53WindowName, "Module53");
    engine::Class<Module53Window>(n::kModule53WindowName).Base<ui::WindowBase>();
    // The methods are bound by name, so that they can be called by their text. Renaming a C++
    // method is harmless, but the text must stay the one the callers use.
    engine::Class<Module53LevelSlotView>("Module53LevelSlotView")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule53SlotFinish, &Module53LevelSlotView::ClearBusy)
        .Method(n::kModule53SlotStepA, &Module53LevelSlotView::StepA)
        .Method(n::kModule53SlotStepB, &Module53LevelSlotView::StepB)
        .Method(n::kModule53SlotStepC, &Module53LevelSlotView::FinishEffects);
    // The registered name differs from the C++ class name, so a lookup by text has to use
    // "Module53UpgradePage" and not "Module53View".
    engine::Class<Module53View>("Module53UpgradePage")
        .Base<engine::MonoBehaviour>()
        .Method("StartSwap", &Module53View::StartSwap)
        .Method("EndSwap", &Module53View::EndSwap)
        .Method("FinishSwap", &Module53View::FinishSwap)
        .Method("HideClickEffect", &Module53View::HideClickEffect)
        .Method("HideBarEffect", &Module53View::HideBarEffect);
    engine::Class<Module53Tab2Page>(n::kModule53PageTab2)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule53SlotRefreshName, &Module53Tab2Page::Refresh);
    RegisterModule53Panels();
    RegisterModule53PanelWindows();
    framework::AppFacade::SetModuleCommand<Module53Command>(Module53PickNotes::PickRequest.Name());
    RegisterModule53PickWindow();
}

}  // namespace features
