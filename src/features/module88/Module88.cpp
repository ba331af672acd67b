/*
 * Carries item traffic between the server and the client's windows. A notification reaches
 * Module88Command, which either updates item state such as the catalog or has Module88Proxy send a
 * request; server replies enter the proxy through the message hub, are rebuilt as entries and
 * tables, and leave as notifications. Module88Mediator turns the notifications it lists into calls
 * on its window. State shared between these steps sits outside the classes, in ItemCatalog, the
 * two index tables and FeatureJumpDispatcher, which holds the selection and the last offer.
 * RegisterModule88 enters the command, the proxy and the window types with the framework.
 */
#include "features/module88/Module88.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/debug/SceneTreeViewer.h"
#include "features/guidance/GuideSession.h"
#include "features/items/DraggableItemCell.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/ItemGridWindow.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemUseWindow.h"
#include "features/items/JumpListWindow.h"
#include "features/items/LinkLabel.h"
#include "features/items/StatKeys.h"
#include "features/items/StatTipPopup.h"
#include "features/messages/MainConnection.h"
#include "features/messages/SharedBlock.h"
#include "features/module88/Module88TipView.h"
#include "features/module88/Module88Window.h"
#include "features/module88/SlotDrawWindow.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0027.h"
#include "net/messages/Msg0028.h"
#include "net/messages/Msg0029.h"
#include "net/messages/Msg0030.h"
#include "net/messages/Msg0032.h"
#include "net/messages/Msg0033.h"
#include "net/messages/Msg0034.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0036.h"
#include "net/messages/Msg0037.h"
#include "net/messages/Msg0038.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0041.h"
#include "net/messages/Msg0369.h"
#include "net/messages/Msg0428.h"
#include "net/messages/Msg0429.h"
#include "net/messages/Msg0430.h"
#include "net/messages/Msg0431.h"
#include "net/messages/Msg0506.h"
#include "net/messages/Msg0509.h"
#include "net/messages/Msg0618.h"
#include "net/messages/Msg0744.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1017.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1090.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

// Gives callers a reference in every case: the installed service, or a default object that lives
// as long as the program. The lookup is repeated on each call, so hooks installed later still take
// effect.
IItemModuleHooks& Hooks() {
    static IItemModuleHooks fallback;
    IItemModuleHooks* installed = engine::Service<IItemModuleHooks>::Find();
    return installed ? *installed : fallback;
}

std::string Text(int32_t id) { return framework::TextTable::GetTextById(id); }

// Accepts any list whose elements act as pointers to something with first and second. Null
// elements are dropped, so the result can be shorter than the list and its positions need not
// match.
template <class List>
std::vector<ItemPair> PairsOf(const List& list) {
    std::vector<ItemPair> out;
    out.reserve(list.size());
    for (const auto& p : list)
        if (p) out.push_back(ItemPair{p->first, p->second});
    return out;
}

// The packet of a body-less reply when its result code is 0.
const framework::NetPacket* ZeroCodePacket(const engine::Value& argument) {
    // Null stands both for an argument without a packet and for a non-zero result code, so callers
    // handle the two with one check. OnSlotDrawRefused needs the code itself and therefore reads
    // the packet directly.
    const framework::NetPacket* packet = framework::PacketOf(argument);
    return packet && packet->ResultCode() == 0 ? packet : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module88Proxy::Module88Proxy() : framework::Proxy(std::string(NAME)) {
    connection = MainConnectionAtStart("Module88Proxy");
    // The server's guide queue arrives with the item replies.
    GuideSession::RegisterQueueHandler();
}

void Module88Proxy::OnRegister() {
    // The reply handlers are bound here, once the facade holds the proxy, so
    // that they follow its life: a proxy replaced by a newer one of its name
    // and gone hears nothing more (bound in the constructor they would call
    // into the freed proxy).
    if (listening) return;
    listening = true;
    using framework::MessageHandler;
    using framework::MessageHub;
    using framework::OnReply;
    using framework::ReplyCodes;
    OnReply(this, &Module88Proxy::OnItemList);
    OnReply(this, &Module88Proxy::OnSlotInfo);
    OnReply(this, &Module88Proxy::OnSlotCount);
    MessageHub::AddListener(framework::KeyOf(kEmptyReplyA), MessageHandler(this, &Module88Proxy::OnEmptyReplyA));
    OnReply(this, &Module88Proxy::OnItemCreated);
    MessageHub::AddListener(framework::KeyOf(kEmptyReplyB), MessageHandler(this, &Module88Proxy::OnEmptyReplyB));
    MessageHub::AddListener(framework::KeyOf(kSelectionSent), MessageHandler(this, &Module88Proxy::OnSelectionSent));
    // The two change messages are bound for any result code, and handlers bound this way take the
    // packet as a second parameter.
    OnReply(this, &Module88Proxy::OnItemsChanged, ReplyCodes::Any);
    OnReply(this, &Module88Proxy::OnItemsRemoved, ReplyCodes::Any);
    OnReply(this, &Module88Proxy::OnBalances);
    MessageHub::AddListener(framework::KeyOf(kSelectionConfirmed),
                            MessageHandler(this, &Module88Proxy::OnSelectionConfirmed));
    OnReply(this, &Module88Proxy::OnMsg0429);
    OnReply(this, &Module88Proxy::OnMsg0430);
    // Both ids share one handler that reacts only to a non-zero code, so a success on either
    // passes through it without a note.
    MessageHub::AddListener(framework::KeyOf(kSlotDrawClaim), MessageHandler(this, &Module88Proxy::OnSlotDrawRefused));
    MessageHub::AddListener(framework::KeyOf(kSlotDrawTarget), MessageHandler(this, &Module88Proxy::OnSlotDrawRefused));
    MessageHub::AddListener(framework::KeyOf(kDelayedRefresh), MessageHandler(this, &Module88Proxy::OnDelayedRefresh));
    MessageHub::AddListener(framework::KeyOf(net::Msg0506::kMessageId),
                            MessageHandler(this, &Module88Proxy::OnOfferPacket));
}

void Module88Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection, message); }

void Module88Proxy::SendMsg0027(int32_t v) {
    net::Msg0027 m;
    m.value = v;
    SendOn(m);
}

void Module88Proxy::SendMsg0028(const BodyTable& body) {
    net::Msg0028 m;
    m.container = BodyInt(body, keys::Kind);
    m.slotIndex = BodyInt(body, keys::Index);
    // The ask flag is not written into the packet. It waits on the proxy until OnSlotInfo copies
    // it into the reply's note, and only the value of the latest request is held.
    askFlag = BodyValue<bool>(body, keys::Ask);
    SendOn(m);
}

void Module88Proxy::SendMsg0029(const BodyTable& body) {
    net::Msg0029 m;
    m.container = BodyInt(body, keys::Kind);
    m.slotIndex = BodyInt(body, keys::Index);
    SendOn(m);
}

void Module88Proxy::SendMsg0030(int32_t v) {
    net::Msg0030 m;
    m.value = v;
    SendOn(m);
}

void Module88Proxy::SendMsg0032(const BodyTable& body) {
    net::Msg0032 m;
    m.container = BodyInt(body, keys::Kind);
    m.index = BodyInt(body, keys::Index);
    // A body without an amount means a single item, so callers need the key only for larger
    // amounts.
    m.amount = body.contains(keys::Amount) ? BodyInt(body, keys::Amount) : 1;
    SendOn(m);
}

void Module88Proxy::SendMsg0033(const BodyTable& body) {
    net::Msg0033 m;
    m.container = BodyInt(body, keys::Kind);
    m.index = BodyInt(body, keys::Index);
    SendOn(m);
}

void Module88Proxy::SendMsg0034(const BodyTable& body) {
    net::Msg0034 m;
    m.container = BodyInt(body, keys::Kind);
    m.index = BodyInt(body, keys::Index);
    m.index2 = BodyInt(body, keys::Index2);
    SendOn(m);
}

// Packs the index and count of each selected item into one message; null items are skipped, and an
// empty selection still sends a message without entries. The selection is not cleared here: that
// is left to OnSelectionSent and OnSelectionConfirmed, so it survives when the server refuses.
void Module88Proxy::SendSelection() {
    net::Msg0369 m;
    for (const auto& [index, item] : FeatureJumpDispatcher::Instance().selection) {
        if (!item) continue;
        auto e = std::make_unique<net::Msg1029>();
        e->first = item->Index;
        e->second = item->count;
        m.entries.push_back(std::move(e));
    }
    SendOn(m);
}

void Module88Proxy::SendMsg0428(int32_t v) {
    net::Msg0428 m;
    m.value = v;
    SendOn(m);
}

void Module88Proxy::SendMsg0431(int32_t v) {
    net::Msg0431 m;
    m.itemId = v;
    SendOn(m);
}

void Module88Proxy::SendMsg0618(int32_t v, const std::string& text) {
    net::Msg0618 m;
    m.value = v;
    m.text = text;
    SendOn(m);
}

void Module88Proxy::SendMsg0744(int32_t v) {
    net::Msg0744 m;
    m.value = v;
    SendOn(m);
}

std::shared_ptr<ItemListPair> Module88Proxy::PairOf(const net::Msg1015& d, bool withFourth) {
    auto pair = std::make_shared<ItemListPair>();
    FillPair(*pair, d, withFourth);
    return pair;
}

// Fills a pair in place, so that OnMsg0429 can write straight into the elements of a vector while
// PairOf uses the same code for a pair of its own. The fourth value is taken only on request:
// EntryOf asks for it, OnMsg0429 does not and leaves the default.
void Module88Proxy::FillPair(ItemListPair& pair, const net::Msg1015& d, bool withFourth) {
    pair.first = d.starLevel;
    pair.listA = PairsOf(d.extraListA);
    pair.listB = PairsOf(d.extraListB);
    if (withFourth) pair.fourth = d.slot11Value;
    FillStatLists(pair, d);
}

void Module88Proxy::FillStatLists(ItemListPair& pair, const net::Msg1015& d) {
    // The same reading as an item opened from its configuration.
    framework::GeneralItemData lists;
    // The item data object is only a temporary target for the shared reader; its two lists are
    // moved out right after and the rest of it is discarded.
    FeatureJumpDispatcher::FillItemExtras(lists, d);
    pair.module64Lists = std::move(lists.attributeLists);
    pair.statEntries = std::move(lists.attributeList);
}

// Turns one received item into an entry for container c. Details are attached only if the server
// sent some, and the stat record needs both details and withStatRecord, which callers set for
// container 2 in full lists and for containers 2 and 5 in changes.
std::shared_ptr<ItemGroupEntry> Module88Proxy::EntryOf(const net::Msg1014& e, int32_t c, bool withStatRecord) {
    auto entry = std::make_shared<ItemGroupEntry>(c, e.index, std::to_string(e.itemId), e.amount, e.state);
    entry->ninth = e.newFlag;
    if (e.details) {
        entry->details = PairOf(*e.details, true);
        if (withStatRecord) {
            auto stat = std::make_shared<net::Msg1090>();
            // A failed lookup must not cost the whole entry. When it throws or finds nothing, the
            // record keeps its default level, grade and key index, and the piece count of 1 below
            // is still set.
            ItemPtr data;
            try {
                data = ui::ItemUtil::GetItemData(entry->id);
            } catch (const std::exception&) {}
            if (data) {
                stat->setLevel = data->level;
                stat->setGrade = data->quality;
                stat->statKeyIndex = StatKeys::IsListedId(data->IdText) ? 1 : 0;
            }
            stat->pieceCount = 1;
            stat->value5 = 0;
            entry->statRecord = stat;
        }
    }
    return entry;
}

// Routes a full list by container: 5 and 6 become tables keyed by index, 7 goes to the store
// service if one is installed, and the rest go to BuildItemList, which announces only containers 1
// and 2.
void Module88Proxy::OnItemList(const net::Msg0035& m) {
    switch (m.container) {
        case 5:
        case 6:
            BuildIndexTable(m, m.container);
            return;
        case 7:
            if (auto* store = engine::Service<IModule21Store>::Find()) store->StoreLoadAll(m);
            return;
        default:
            BuildItemList(m, m.container);
    }
}

void Module88Proxy::BuildIndexTable(const net::Msg0035& m, int32_t c) {
    // The first entry of each index below the count, found in one pass over
    // the list (never one search per index: the count comes from the server).
    // Kept by position: a received list makes an element that a range-for
    // hands out only for the step that reads it, so a pointer to it would
    // dangle; indexing makes the element and keeps it in the list.
    std::map<int32_t, std::size_t> first;
    for (std::size_t at = 0; at < m.entries.size(); ++at) {
        const auto& e = m.entries[at];
        // Valid indexes run from 0 to count - 1, so a count of 30 accepts 0 to 29 and a count of 0
        // or less accepts none.
        if (!e || e->index < 0 || e->index >= m.count) continue;
        first.try_emplace(e->index, at);
    }
    // The table is built aside and moved into place only when complete. If an item fails, the
    // function returns with the former table untouched and no note sent.
    ItemTable table;
    try {
        for (const auto& [index, at] : first) {
            const net::Msg1014* e = m.entries[at].get();
            const std::string id = std::to_string(e->itemId);
            int32_t kind = 0;
            // An id whose kind can't be found keeps kind 0 and gets a null entry at its index, so
            // one unknown item doesn't abort the table. Equipment without equipment data is
            // treated more strictly: it throws to the outer handler and the whole table is given
            // up.
            try {
                kind = ui::ItemUtil::KindOf(id);
            } catch (const std::exception&) {}
            if (kind == 2) {
                auto equipment = std::dynamic_pointer_cast<framework::EquipmentData>(ui::ItemUtil::GetItemData(id));
                if (!equipment) throw std::runtime_error("equipment " + id + " without equipment data");
                equipment->Container = c;
                equipment->Index = e->index;
                equipment->count = e->amount;
                equipment->State = e->state;
                table[index] = equipment;
            } else if (kind == 1) {
                table[index] = FeatureJumpDispatcher::Instance().BuildItem(*e, c);
            } else {
                table[index] = nullptr;
            }
        }
    } catch (const std::exception& ex) {
        engine::Debug::LogWarning(std::string("item table of container ") + std::to_string(c) + ": " + ex.what());
        return;
    }
    // Container 5 is stored without a note, together with its slot count, where a negative count
    // becomes 0. Container 6 is announced by two notes, sent after the move so that their
    // listeners read the new table.
    if (c == 5) {
        ItemTableKind5::table = std::move(table);
        Module38State::SlotCount = std::max(m.count, 0);
    } else {
        ItemTableKind6::table = std::move(table);
        framework::Send(*this, item_names::ItemTableKind6Ready);
        framework::Send(*this, Module36StoreNote::StoreReplaced);
    }
}

// Builds the body shared by both announced containers: kind, count and entries. The count is the
// server's own figure and can differ from the number of entries, since null elements are left out.
void Module88Proxy::BuildItemList(const net::Msg0035& m, int32_t c) {
    BodyTable body{{keys::Kind, c}, {keys::Count, m.count}};
    ItemGroupList list;
    list.reserve(m.entries.size());
    for (const auto& e : m.entries)
        if (e) list.push_back(EntryOf(*e, c, c == 2));
    body[keys::Entries] = engine::Value(list);
    if (c == 1) {
        std::vector<std::shared_ptr<net::Msg1090>> extra;
        // Each record is copied field by field, because m is only borrowed for this call while the
        // note's body holds shared pointers of its own.
        for (const auto& r : m.setRecords) {
            if (!r) continue;
            auto copy = std::make_shared<net::Msg1090>();
            copy->setLevel = r->setLevel, copy->setGrade = r->setGrade, copy->pieceCount = r->pieceCount,
            copy->statKeyIndex = r->statKeyIndex;
            copy->value5 = r->value5, copy->completeFlag = r->completeFlag, copy->atLeastFlag = r->atLeastFlag;
            extra.push_back(copy);
        }
        body[keys::Extra] = engine::Value(extra);
        framework::Send(*this, item_names::ItemListKind1, std::move(body));
        return;
    }
    if (c == 2) {
        // Item gains are reported only while the hook says the window is open. All ids are
        // reported first, then AfterItemsGained runs once for the whole batch, before the list is
        // sent.
        if (Hooks().Module36SecondWindowOpen()) {
            for (const auto& e : m.entries)
                if (e) GuideSession::OnItemGained(std::to_string(e->itemId));
            GuideSession::AfterItemsGained();
        }
        // The first note carries the data, the second is a bare signal that the mediator passes to
        // the window as OnListDone. Keep this order, so that the signal never precedes the list it
        // refers to.
        framework::Send(*this, item_names::ItemListKind2, std::move(body));
        framework::Send(*this, item_names::ItemListKind2Done);
    }
}

void Module88Proxy::OnSlotInfo(const net::Msg0036& m) {
    framework::Send(*this, item_names::SlotInfoReply,
                    BodyTable{{keys::Index, m.slotIndex},
                              {keys::Ask, askFlag},
                              {keys::Value2, m.value2},
                              {keys::Remaining, m.remaining},
                              {keys::Total, m.total},
                              {keys::Value5, m.value5}});
}

void Module88Proxy::OnSlotCount(const net::Msg0037& m) {
    // The new capacity is stored in the catalog before the note goes out, because the note has no
    // body and OnSlotCount hands the window no number.
    ItemCatalog::Instance().SetCount(m.capacity);
    framework::Send(*this, item_names::SlotCountReply);
}

void Module88Proxy::OnItemCreated(const net::Msg0038&) { framework::Send(*this, item_names::Msg0038Reply); }

void Module88Proxy::OnEmptyReplyA(const engine::Value&) {}
void Module88Proxy::OnEmptyReplyB(const engine::Value&) {}

// Reacts only to a packet with result code 0; otherwise the selection stays, so the player's
// choice is not lost.
void Module88Proxy::OnSelectionSent(const engine::Value& argument) {
    if (!ZeroCodePacket(argument)) return;
    framework::Send(*this, item_names::SelectionSentReply);
    framework::Send(*this, item_names::EntriesCleared);
    // Emptied before SelectionChanged is sent, so a listener that looks at the selection in
    // response finds nothing left in it.
    FeatureJumpDispatcher::Instance().selection.clear();
    framework::Send(*this, ui::ItemIconCell::SelectionChanged, int32_t{-1});
}

// Like OnSelectionSent it needs result code 0, but it also shows a notice and empties the
// selection before any of its notes are sent.
void Module88Proxy::OnSelectionConfirmed(const engine::Value& argument) {
    if (!ZeroCodePacket(argument)) return;
    FeatureJumpDispatcher::Instance().selection.clear();
    framework::Send(*this, ui::ItemIconCell::SelectionChanged, int32_t{-1});
    framework::services::ShowNotice(Text(110030));
    framework::Send(*this, item_names::EntriesCleared);
}

// Applies items added or updated in a container. Container 7 goes to its store service and ends
// there; for the others the entries become a change set tagged Added.
void Module88Proxy::OnItemsChanged(const net::Msg0040& m, const framework::NetPacket&) {
    const int32_t c = m.container;
    if (c == 7) {
        if (auto* store = engine::Service<IModule21Store>::Find()) store->StoreUpdate(m);
        return;
    }
    BodyTable body{{keys::Kind, c}};
    ItemGroupList list;
    list.reserve(m.entries.size());
    for (const auto& e : m.entries) {
        if (!e) continue;
        auto entry = EntryOf(*e, c, c == 2 || c == 5);
        // Only container 2 counts as a gain for the guide, and each id is reported before the
        // change set is posted.
        if (c == 2) GuideSession::OnItemGained(entry->id);
        if (c == 1 || c == 2)
            engine::Debug::Log(std::string(c == 1 ? "own character: wears in part " : "own character: bag slot ") +
                               std::to_string(e->index) + ": " + std::to_string(e->amount) + " x item " +
                               std::to_string(e->itemId));
        list.push_back(entry);
    }
    body[keys::Entries] = engine::Value(list);
    PostChangeSet(body, ItemChangeTags::Added);
    // Runs after the change set has been posted and also for containers that reported no gain, so
    // it must cope with having nothing new.
    GuideSession::AfterItemsGained();
}

// Handles removals. The entries carry only container, index and amount, with the item id left at
// its default, so a receiver has to find the item by its index.
void Module88Proxy::OnItemsRemoved(const net::Msg0039& m, const framework::NetPacket&) {
    const int32_t c = m.container;
    if (c == 7) {
        if (auto* store = engine::Service<IModule21Store>::Find()) store->StoreRemove(m);
        return;
    }
    ItemGroupList list;
    list.reserve(m.entries.size());
    for (const auto& e : m.entries) {
        if (!e) continue;
        auto entry = std::make_shared<ItemGroupEntry>();
        entry->container = c;
        entry->index = e->index;
        entry->amount = e->amount;
        if (c == 1 || c == 2)
            engine::Debug::Log(std::string(c == 1 ? "own character: takes off part " : "own character: bag slot ") +
                               std::to_string(e->index) + (c == 1 ? "" : " loses " + std::to_string(e->amount)));
        list.push_back(entry);
    }
    PostChangeSet(BodyTable{{keys::Kind, c}, {keys::Entries, engine::Value(list)}}, ItemChangeTags::Removed);
}

// Wraps the entries into a change set and picks the note by container. The count is taken from the
// entries that remain after nulls were dropped, not from the server. Containers without a case
// here post nothing.
void Module88Proxy::PostChangeSet(const BodyTable& body, const char* tag) {
    ItemChangeSet set;
    set.tag = tag;
    set.entries = BodyValue<ItemGroupList>(body, keys::Entries);
    set.kind = BodyInt(body, keys::Kind);
    set.count = static_cast<int32_t>(set.entries.size());
    switch (set.kind) {
        case 1:
            framework::Send(*this, item_names::ItemChangeKind1, std::move(set));
            break;
        case 2:
            framework::Send(*this, item_names::ItemChangeKind2, std::move(set));
            break;
        case 3:
            framework::Send(*this, item_names::ItemChangeKind3, std::move(set));
            break;
        case 5:
            framework::Send(*this, item_names::ItemChangeKind5or6, std::move(set));
            break;
        case Module36StoreNote::kContainer:
            // Only the store's own changes reach the store (a container-5
            // removal would take counts off the store's positions).
            framework::Send(*this, item_names::ItemChangeKind5or6, set);
            // The send before this one passed a copy; only the last may move the set, since moving
            // it earlier would hand the store an empty one.
            framework::Send(*this, Module36StoreNote::StoreChanges, std::move(set));
            break;
        default:
            break;
    }
}

// Copies the nine balances onto the local player. Without a player there is nowhere to keep them,
// so the message is logged and dropped.
void Module88Proxy::OnBalances(const net::Msg0041& m) {
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    if (!player) {
        engine::Debug::LogWarning("balances before the own character exists");
        return;
    }
    framework::OwnBalances& b = player->OwnBalances;
    b.value1 = m.value1;
    b.value2 = m.value2;
    b.value3 = m.value3;
    b.value4 = m.value4;
    b.value5 = m.value5;
    b.value6 = m.value6;
    b.value7 = m.value7;
    // 64-bit on the wire and kept whole: cut to their low 32 bits, a balance
    // above 2^32 would show a wrapped, wrong amount.
    b.value8 = m.value8;
    b.value9 = m.value9;
    engine::Debug::Log("own character: balances " + std::to_string(m.value1) + " " + std::to_string(m.value2) + " " +
                       std::to_string(m.value3) + " " + std::to_string(m.value4));
    // The notes follow once all values are written, so no listener sees a mix of old and new
    // balances.
    framework::Send(*this, OwnCharacterNote::OwnBalancesChanged);
    framework::Send(*this, OwnCharacterNote::OwnCharacterUpdated);
    framework::Send(*this, OwnCharacterNote::PlayerValuesChanged);
}

void Module88Proxy::OnMsg0429(const net::Msg0429& m) {
    // The entries are made in one block and their details in another
    // (SharedElements).
    std::vector<ItemGroupEntry> entries;
    entries.reserve(m.items.size());
    std::vector<ItemListPair> details;
    details.reserve(m.items.size());
    // Not every item has details, so this list maps each details block back to its entry. If only
    // items 0 and 2 of three have details, it holds 0 and 2, and the second block goes to entry 2.
    std::vector<size_t> detailsOwner;  // the entry of each details
    detailsOwner.reserve(m.items.size());
    for (const auto& e : m.items) {
        if (!e) continue;
        ItemGroupEntry& entry = entries.emplace_back();
        // All entries of one reply share the message's itemId as their index; the item's own id
        // goes into the id field.
        entry.index = m.itemId;
        entry.id = std::to_string(e->itemId);
        entry.amount = e->amount;
        entry.state = e->state;
        if (e->details) {
            FillPair(details.emplace_back(), *e->details, false);
            detailsOwner.push_back(entries.size() - 1);
        }
    }
    const auto sharedDetails = SharedElements(std::move(details));
    // Details are attached while the entries are still a plain vector, because the next line moves
    // that vector away.
    for (size_t k = 0; k < sharedDetails.size(); ++k) entries[detailsOwner[k]].details = sharedDetails[k];
    ItemGroupList list = SharedElements(std::move(entries));
    // Put in place, not listed: a listed table copies every value.
    BodyTable body;
    body.emplace(keys::First, m.itemId);
    // The slot counts from 1; one below the range names no slot.
    if (m.targetSlot > std::numeric_limits<int32_t>::min())
        body.emplace(keys::SecondLess1, m.targetSlot - 1);
    else
        engine::Debug::LogWarning("Module88: draw result with no target slot");
    body.emplace(keys::Entries, engine::Value(std::move(list)));
    framework::Send(*this, item_names::Msg0429Reply, std::move(body));
}

void Module88Proxy::OnMsg0430(const net::Msg0430& m) {
    BodyTable body{{keys::A, m.valueA}, {keys::Index2, m.index2}};
    // Subtracting 1 from the lowest int32 would overflow, which is undefined for signed integers,
    // so that one value is rejected. Slot 1 becomes 0 and slot 0 becomes -1. When rejected, the
    // note still goes out without the C key, so receivers must allow for its absence.
    if (m.targetSlot > std::numeric_limits<int32_t>::min())
        body.emplace(keys::C, m.targetSlot - 1);
    else
        engine::Debug::LogWarning("Module88: step result with no target slot");
    framework::Send(*this, item_names::Msg0430Reply, std::move(body));
}

// The reverse of the other packet handlers: code 0 is ignored, and any other code is forwarded as
// the note's body so that the receiver can tell the refusals apart.
void Module88Proxy::OnSlotDrawRefused(const engine::Value& argument) {
    const framework::NetPacket* packet = framework::PacketOf(argument);
    if (!packet || packet->ResultCode() == 0) return;
    framework::Send(*this, item_names::SlotDrawRefused, packet->ResultCode());
}

void Module88Proxy::OnDelayedRefresh(const engine::Value& argument) {
    if (!ZeroCodePacket(argument)) return;
    framework::services::ShowNotice(Text(110463));
    if (auto* popup = engine::Service<IModule52Popup>::Get()) popup->CloseModule52Popup();
    // The refresh note is not sent here. PostDelayedRefresh is handed to the main event channel
    // and sends the note when the channel calls it.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(30, 1, framework::ChannelListener(this, &Module88Proxy::PostDelayedRefresh));
}

void Module88Proxy::PostDelayedRefresh() { framework::Send(*this, item_names::DelayedRefresh); }

// Decodes the offer itself, since it is bound to the raw packet. A non-zero result code leaves the
// last offer as it was, while a payload that can't be read clears it.
void Module88Proxy::OnOfferPacket(const engine::Value& argument) {
    const framework::NetPacket* packet = ZeroCodePacket(argument);
    if (!packet) return;
    auto m = framework::MessageHub::Deserialize<net::Msg0506>(packet->Payload());
    if (!m) {
        // A later confirmation must not answer an earlier offer.
        FeatureJumpDispatcher::lastOffer = nullptr;
        return;
    }
    OnOffer(*m);
}

void Module88Proxy::OnOffer(const net::Msg0506& m) {
    // The offer is copied because m is only borrowed, whereas ConfirmOffer may run much later,
    // when the player answers the popup.
    auto offer = std::make_shared<net::Msg0506>();
    offer->flag = m.flag;
    offer->value2 = m.value2;
    offer->offerValue = m.offerValue;
    offer->amount = m.amount;
    FeatureJumpDispatcher::lastOffer = offer;
    // The text shows the amount and a thousand times the amount, so 3 gives 3 and 3000. The
    // product is computed in 64 bits, as amounts above 2147483 would overflow 32. The flag selects
    // the closing sentence.
    const std::string text = framework::FormatIndexedSafe(
                                 Text(101226), {std::to_string(m.amount), std::to_string(int64_t{m.amount} * 1000)}) +
                             Text(m.flag != 0 ? 101213 : 100581);
    // When the key already counts as answered, the offer is confirmed at once and no popup
    // appears. lastOffer has to be set before this point, because ConfirmOffer reads it from
    // there.
    if (ui::KeyedTipPopup::Answered(OfferKey)) {
        ConfirmOffer();
        return;
    }
    ui::KeyedTipPopup::SetVisible(true);
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(this, &Module88Proxy::ConfirmOffer);
    ui::KeyedTipPopup::Show(OfferKey, text, std::move(confirm), {}, Text(100205), Text(101227));
    // The item use that led here is answered: the requester waits no more.
    ItemUseRequester::Pending = false;
}

void Module88Proxy::ConfirmOffer() {
    // The static cast checks nothing, so lastOffer may hold only a Msg0506 or null. Null means
    // there is no offer to answer, and nothing is sent.
    auto offer = std::static_pointer_cast<net::Msg0506>(FeatureJumpDispatcher::lastOffer);
    if (!offer) return;
    net::Msg0509 m;
    m.amount = offer->amount;
    m.flag = offer->flag != 0 ? 1 : 0;
    m.offerValue = offer->offerValue;
    auto& answers = ui::KeyedTipPopup::answers;
    // Looks the answer up with find, as the index operator would insert an entry. It has to be
    // read before the erase at the end, otherwise remembered would be 0 every time.
    auto it = answers.find(OfferKey);
    m.remembered = it != answers.end() && it->second ? 1 : 0;
    SendOn(m);
    answers.erase(OfferKey);
}

// ---------------------------------------------------------------- command

namespace {

// A prompt offering an item the bag no longer holds (put on from the bag,
// sold, used up) goes with it: its use would find nothing to use.
void CloseUnheldItemPanels() {
    if (auto* panels = engine::Service<IGuideItemPanels>::Find()) panels->CloseUnheld();
}

}  // namespace

// Fetches the proxy once per command object. It may be null, and Execute checks for that only
// after the cases that work without it.
Module88Command::Module88Command() { proxy = framework::RetrieveProxy<Module88Proxy>(GetFacade()); }

// Translates the notification's name into its position in CommandNames and switches on that
// number. The case numbers therefore depend on the order of that list: a name inserted in the
// middle shifts all later ones, so cases and list must change together. Unknown names are ignored.
void Module88Command::Execute(framework::INotification& notification) {
    static const std::map<std::string, int> cases = [] {
        std::map<std::string, int> table;
        const std::vector<std::string> names = item_names::CommandNames();
        for (int i = 0; i < static_cast<int>(names.size()); ++i) table.emplace(names[i], i);
        return table;
    }();
    auto found = cases.find(notification.Name());
    if (found == cases.end()) return;
    const engine::Value& body = notification.Body();
    // Both pointers are null when the body has another type, so a case must check the one it needs
    // before using it.
    const int32_t* number = body.TryAs<int32_t>();
    const BodyTable* table = body.TryAs<BodyTable>();
    // One try covers the catalog updates and the requests alike, so a malformed body costs only
    // this notification and leaves a warning in the log.
    try {
        switch (found->second) {
            case 7: {
                if (!table || !table->contains(keys::Count)) return;
                // Stays empty when the body has no entry list, which lets Init tell a missing list
                // from one that is present but empty.
                std::optional<ItemGroupList> entries;
                auto it = table->find(keys::Entries);
                if (it != table->end())
                    if (const auto* list = it->second.TryAs<ItemGroupList>()) entries = *list;
                ItemCatalog::Instance().Init(BodyInt(*table, keys::Count), entries);
                CloseUnheldItemPanels();
                // The bag's windows (the exchange, the store, the slot
                // windows) refill their bag views from the new bag.
                SendNotification(item_names::RefreshAllNote.Name());
                return;
            }
            case 8:
                // The catalog takes the changes before the note goes out, so a window that reads
                // it in OnItemChanged finds the new state. The same body is passed on and tells
                // the window what changed.
                ItemCatalog::Instance().ApplyChanges(body.TryAs<ItemChangeSet>());
                CloseUnheldItemPanels();
                SendNotification(item_names::CatalogChangeNote.Name(), body);
                return;
            case 9:
                if (auto* kind3 = engine::Service<IKind3ItemChanges>::Find())
                    kind3->Kind3ApplyChanges(body.TryAs<ItemChangeSet>());
                framework::Send(*this, Module73Shared::RefreshModel, int32_t{0});
                return;
            default:
                break;
        }
        // The cases above change local state and need no proxy; everything from here on is a
        // request to the server.
        if (!proxy) return;
        const int c = found->second;
        // These checks let the switch dereference number and table without testing them again. A
        // new case that uses either must be added here too, or a wrong body would dereference
        // null. Case 10 takes no body, and case 13 checks its own.
        const bool intCase = c == 0 || c == 3 || c == 11 || c == 12 || c == 14;
        if (intCase && !number) throw std::invalid_argument("the body is not an int");
        if ((c == 1 || c == 2 || c == 4 || c == 5 || c == 6) && !table)
            throw std::invalid_argument("the body is not a body table");
        switch (c) {
            case 0:
                proxy->SendMsg0027(*number);
                break;
            case 1:
                proxy->SendMsg0028(*table);
                break;
            case 2:
                proxy->SendMsg0029(*table);
                break;
            case 3:
                proxy->SendMsg0030(*number);
                break;
            case 4:
                proxy->SendMsg0032(*table);
                break;
            case 5:
                proxy->SendMsg0033(*table);
                break;
            case 6:
                proxy->SendMsg0034(*table);
                break;
            case 10:
                proxy->SendSelection();
                break;
            case 11:
                proxy->SendMsg0428(*number);
                break;
            case 12:
                proxy->SendMsg0431(*number);
                break;
            case 13: {
                const auto* texts = body.TryAs<std::vector<std::string>>();
                // Expects a number as text followed by the text itself: "12" and "abc" send value
                // 12 with "abc". Fewer than two strings are ignored, while a first string that is
                // not a number makes stol throw and ends in the warning below.
                if (!texts || texts->size() < 2) return;
                proxy->SendMsg0618(static_cast<int32_t>(std::stol((*texts)[0])), (*texts)[1]);
                break;
            }
            case 14:
                proxy->SendMsg0744(*number);
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("item request " + notification.Name() + " not sent: " + e.what());
    }
}

// ---------------------------------------------------------------- mediator

Module88Mediator::Module88Mediator(std::shared_ptr<IModule88Window> view)
    : framework::Mediator(std::string(NAME), engine::Value(std::move(view))) {}

// Gives null when the view component holds something other than a window pointer;
// HandleNotification then ignores the notification.
std::shared_ptr<IModule88Window> Module88Mediator::Window() const {
    const auto* view = ViewComponent().TryAs<std::shared_ptr<IModule88Window>>();
    return view ? *view : nullptr;
}

// This list and the chain in HandleNotification must name the same notes: one missing here is not
// delivered, and one missing there is delivered but has no effect.
std::vector<std::string> Module88Mediator::ListNotificationInterests() {
    return {item_names::ItemListKind2Done.Name(),
            item_names::SlotInfoReply.Name(),
            item_names::SlotCountReply.Name(),
            item_names::RefreshAllNote.Name(),
            item_names::CatalogCountNote.Name(),
            item_names::CatalogChangeNote.Name(),
            OwnCharacterNote::OwnBalancesChanged.Name(),
            item_names::TimerNote.Name(),
            item_names::ItemPlacedNote.Name(),
            item_names::DelayedRefresh.Name(),
            item_names::OpenPanelNote.Name(),
            item_names::RefreshViewNote.Name(),
            item_names::LoadBundleNote.Name()};
}

void Module88Mediator::HandleNotification(framework::INotification& notification) {
    auto window = Window();
    if (!window) return;
    const std::string& name = notification.Name();
    const engine::Value& body = notification.Body();
    // A body without an int counts as 0, so the window is still called, unlike in the command,
    // where a wrong body stops the request. Table and change-set bodies are passed as pointers
    // that can be null, which the window has to allow for.
    auto number = [&] {
        const int32_t* v = body.TryAs<int32_t>();
        return v ? *v : 0;
    };
    if (name == item_names::ItemListKind2Done.Name())
        window->OnListDone();
    else if (name == item_names::SlotInfoReply.Name())
        window->OnSlotInfo(body.TryAs<BodyTable>());
    else if (name == item_names::SlotCountReply.Name())
        window->OnSlotCount();
    else if (name == item_names::RefreshAllNote.Name())
        window->OnRefreshAll();
    else if (name == item_names::CatalogCountNote.Name())
        window->OnCountChanged();
    else if (name == item_names::CatalogChangeNote.Name())
        window->OnItemChanged(body.TryAs<ItemChangeSet>());
    else if (name == OwnCharacterNote::OwnBalancesChanged.Name())
        window->OnBalances();
    else if (name == item_names::TimerNote.Name())
        window->OnTimer(number());
    else if (name == item_names::ItemPlacedNote.Name())
        window->OnItemPlaced(number());
    else if (name == item_names::DelayedRefresh.Name())
        window->OnDelayedRefresh();
    else if (name == item_names::OpenPanelNote.Name())
        window->OnOpenPanel();
    else if (name == item_names::RefreshViewNote.Name())
        window->OnRefreshView();
    else if (name == item_names::LoadBundleNote.Name())
        window->OnLoadBundle(number());
}

// Enters the command, the proxy and the window types at start-up. Both command registrations lead
// to the same class, and Execute looks names up in the full list, so splitting off the last name
// does not change its case number.
void RegisterModule88() {
    // The start-up table's slot holds fourteen of the names; the last one
    // is registered beside it under its own name.
    std::vector<std::string> names = item_names::CommandNames();
    // Copied before pop_back, because a reference to the last element would dangle once it is
    // removed.
    const std::string last = names.back();
    names.pop_back();
    framework::AppFacade::SetCommandEntry<Module88Command>(framework::CommandSlot::Module88Command, std::move(names));
    framework::AppFacade::SetModuleCommand<Module88Command>(last);
    framework::AppFacade::SetProxyEntry<Module88Proxy>(framework::ProxySlot::Module88Proxy);
    // The bag window, the bag grid and the item detail window.
    framework::WindowNames::Provide(Module88Window::kRegistryName, "Module88");
    framework::WindowNames::Provide(ItemDetailWindow::kRegistryName, "Module88");
    Module88Window::RegisterType();
    BagGridPanel::RegisterType();
    ItemDetailWindow::RegisterType();
    LinkLabel::RegisterType();
    StatTipPopup::RegisterType();
    SceneTreeViewer::RegisterType();
    ItemUseWindow::RegisterType();
    JumpListWindow::RegisterType();
    Module88TipView::RegisterType();
    ItemGridWindow::RegisterType();
    framework::WindowNames::Provide(ItemGridWindow::kRegistryName, "Module88");
    framework::WindowNames::Provide(Module88TipView::kRegistryName, "Module88");
    DraggableItemCell::RegisterType();
    framework::WindowNames::Provide(JumpListWindow::kRegistryName, "Module88");
    RegisterSlotDraw();
}

}  // namespace features
