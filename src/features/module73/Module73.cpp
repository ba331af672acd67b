/*
 * Keeps Module73's items and data records in step with the server. The command turns notifications
 * into requests that the proxy sends; replies update the tables shared through Module73Controller,
 * and the proxy then sends notifications that the mediator hands to the window. Items are kept in
 * entryTable by id text, and replies about a single item look it up there, so an item that no list
 * has brought is not changed. Data records are kept in dataTable, which a data list reply resets
 * and fills anew. Worn items and the player's own data record are changed in the local player
 * directly.
 */
#include "features/module73/Module73.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module20/Module20Data.h"
#include "features/module73/Module73Names.h"
#include "features/module73/Module73Popups.h"
#include "features/module73/Module73Window.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0143.h"
#include "net/messages/Msg0144.h"
#include "net/messages/Msg0145.h"
#include "net/messages/Msg0146.h"
#include "net/messages/Msg0147.h"
#include "net/messages/Msg0148.h"
#include "net/messages/Msg0149.h"
#include "net/messages/Msg0209.h"
#include "net/messages/Msg0210.h"
#include "net/messages/Msg0211.h"
#include "net/messages/Msg0212.h"
#include "net/messages/Msg0220.h"
#include "net/messages/Msg0221.h"
#include "net/messages/Msg0222.h"
#include "net/messages/Msg0223.h"
#include "net/messages/Msg0380.h"
#include "net/messages/Msg0381.h"
#include "net/messages/Msg0451.h"
#include "net/messages/Msg0452.h"
#include "net/messages/Msg0454.h"
#include "net/messages/Msg0948.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1037.h"
#include "net/messages/Msg1046.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

template <class T, class B>
void Notify(const framework::NotificationDef<T>& def, B&& body) {
    // The body is converted to the definition's own type before sending, so that a literal 0 or a
    // list pointer goes out as the type the receiver reads.
    framework::Send(AppFacade::Instance(), def, T(std::forward<B>(body)));
}

void OpenWindow(const std::string& name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

std::string Dec(int64_t v) { return std::to_string(v); }

// A text of the data configuration row, when the row has the key.
std::optional<std::string> RowText(const framework::JsonValue& row, const char* key) {
    const framework::JsonValue* v = row.Find(key);
    if (!v) return std::nullopt;
    return v->ToText();
}

// The shape of the three shared markers.
struct MarkerShape {
    const char* sprite;
    int32_t width, height;
    float x, y;
    int32_t depth;
};
constexpr MarkerShape kTallFrame{n::kModule73FrameSprite, 170, 188, 88, -55, 1};
constexpr MarkerShape kWideFrame{n::kModule73FrameSprite, 275, 76, 121, -38, 1};
constexpr MarkerShape kBadge{n::kModule73BadgeSprite, 52, 47, 120, -65, 5};

// Moves one shared marker under a new parent instead of creating one for each place. Without a
// widget, its game object or a parent it does nothing, and the marker keeps its place and
// visibility.
void PlaceMarker(engine::Handle<uikit::UIAtlasSprite>& widget, const MarkerShape& shape, engine::GameObject* parent,
                 bool show, int32_t z) {
    if (!widget || !widget->gameObject() || !parent) return;
    widget->transform()->SetParent(parent->transform(), false);
    // The position is relative to the parent, so it is set after the parent has changed.
    widget->transform()->SetLocalPosition(engine::Vector3(shape.x, shape.y, float(z)));
    widget->SetDepth(shape.depth);
    widget->gameObject()->SetActive(show);
}

// Creates the marker while the handle is empty and reuses it afterwards. Size, sprite and name are
// given only at creation, so later calls for the same handle have to pass the same shape.
void ShowMarker(engine::Handle<uikit::UIAtlasSprite>& widget, const MarkerShape& shape, engine::GameObject* parent,
                bool show, int32_t z, const char* name) {
    if (!widget) {
        widget = ui::UIFactory::CreateButton(parent, shape.sprite, shape.x, shape.y);
        widget->SetDimensions(shape.width, shape.height);
        if (name) widget->gameObject()->SetName(name);
    }
    PlaceMarker(widget, shape, parent, show, z);
}

}  // namespace

// ---------------------------------------------------------------- records

Module73Item* Module73ItemOf(const ItemGroupEntry* entry) {
    // An entry may come without details, as OnMsg0144 leaves it when a record has none. Callers
    // take null to mean that there is no item to change.
    if (!entry || !entry->details) return nullptr;
    return Module73Item::Of(entry->details->extraRecord);
}

Module73Items& Module73ItemsOf(framework::PlayerData& player) { return player.Modules.Get<Module73Items>(); }

// Replaces the value of a known key in place and adds a new key at the end. Putting (5, 1), (7, 2)
// and (5, 3) leaves 5 with 3 first and 7 with 2 second.
void Module73PairTable::Put(int32_t key, int32_t value) {
    for (auto& [k, v] : pairs_) {
        if (k == key) {
            v = value;
            return;
        }
    }
    pairs_.emplace_back(key, value);
}

// A replaced row keeps its place, as in the pair table. The order matters: OnMsg0209 lists the
// rows in it and selects the first visible one.
void Module73DataTable::Put(const std::string& key, Module73DataPtr data) {
    for (auto& [k, v] : rows_) {
        if (k == key) {
            v = std::move(data);
            return;
        }
    }
    rows_.emplace_back(key, std::move(data));
}

// Gives the stored record itself and not a copy, so a change made through the result shows in the
// table. An unknown key gives null.
Module73DataPtr Module73DataTable::Find(const std::string& key) const {
    for (const auto& [k, v] : rows_)
        if (k == key) return v;
    return nullptr;
}

// Put keeps keys unique, so the first match is the only one. The loop has to end right after
// erase, which makes the iterator invalid.
void Module73DataTable::Remove(const std::string& key) {
    for (auto it = rows_.begin(); it != rows_.end(); ++it) {
        if (it->first == key) {
            rows_.erase(it);
            return;
        }
    }
}

// ---------------------------------------------------------------- shared state

std::shared_ptr<net::Msg0948> Module73Controller::summary = std::make_shared<net::Msg0948>();

// Null while there is no local player. The raw pointer does not keep the player alive, so the
// methods here fetch it anew instead of storing it.
framework::LocalPlayerData* Module73Controller::Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

int32_t Module73Controller::LookSlotA() { return ui::ItemUtil::TypeConstants()[1]; }
int32_t Module73Controller::LookSlotB() { return ui::ItemUtil::TypeConstants()[10]; }
int32_t Module73Controller::DataSlot() { return ui::ItemUtil::TypeConstants()[12]; }

// Compares by id text in both look slots. Without a local player, or with both slots empty,
// nothing counts as worn.
bool Module73Controller::WornInLookSlot(const std::string& idText) {
    framework::LocalPlayerData* own = Own();
    if (!own) return false;
    for (int32_t slot : {LookSlotA(), LookSlotB()}) {
        auto it = own->ItemsA.find(slot);
        if (it != own->ItemsA.end() && it->second && it->second->IdText == idText) return true;
    }
    return false;
}

const framework::JsonValue* Module73Controller::GetViewConfig() {
    // The table is kept from the first call that finds an object. A missing or malformed one is
    // not remembered, so the next call tries again. The returned pointer is good for as long as
    // viewConfig holds the table.
    if (!viewConfig) {
        auto table = framework::ConfigTables::Instance().Get(n::kModule73WindowName);
        if (table && table->IsObject()) viewConfig = table;
    }
    return viewConfig.get();
}

const framework::JsonValue* Module73Controller::GetDataConfig() {
    // Kept and tried again in the same way as the view configuration.
    if (!dataConfig) {
        auto table = framework::ConfigTables::Instance().Get(n::kModule73DataTable);
        if (table && table->IsObject()) dataConfig = table;
    }
    return dataConfig.get();
}

// Makes a new record holding the id and the three configured texts; ownership, amount and marks
// are left to the caller. Two calls with the same id give two separate records, so a change to one
// does not reach the other or the row in dataTable.
Module73DataPtr Module73Controller::CreateData(int32_t id) {
    const framework::JsonValue* table = GetDataConfig();
    const framework::JsonValue* row = table ? table->Find(Dec(id)) : nullptr;
    // A row that is not an object counts as no row: the caller logs it.
    if (!row || !row->IsObject()) return nullptr;
    auto d = std::make_shared<Module73Data>();
    d->Id = id;
    d->TextA = RowText(*row, n::kModule73DataTextAKey);
    d->TextB = RowText(*row, n::kModule73DataTextBKey);
    d->TextC = RowText(*row, n::kModule73DataTextCKey);
    return d;
}

// The slot comes from the item's id through ItemConfig, and an item already in that slot is
// replaced. An entry whose wrapped item is not a GeneralItemData is skipped.
void Module73Controller::AddWornItem(const std::shared_ptr<ItemGroupEntry>& entry) {
    framework::LocalPlayerData* own = Own();
    if (!own) return;
    auto item = ItemCatalog::Instance().WrapItem(entry);
    auto* general = dynamic_cast<framework::GeneralItemData*>(item.get());
    if (!general) return;
    own->ItemsA[ui::ItemUtil::ItemConfig(general->IdText)] = item;
}

void Module73Controller::ApplyItemChanges(const ItemChangeSet& record) {
    framework::LocalPlayerData* own = Own();
    if (!own) return;
    // Added puts the items on; any other tag clears the slots that the listed items belong to.
    if (record.tag != ItemChangeTags::Added) {
        for (const auto& entry : record.entries) {
            auto item = ItemCatalog::Instance().WrapItem(entry);
            if (!dynamic_cast<framework::GeneralItemData*>(item.get())) continue;
            own->ItemsA.erase(ui::ItemUtil::ItemConfig(item->IdText));
        }
        return;
    }
    for (const auto& entry : record.entries) AddWornItem(entry);
}

void Module73Controller::ShowTallFrame(engine::GameObject* parent, bool show, int32_t z) {
    ShowMarker(tallFrame, kTallFrame, parent, show, z, nullptr);
}

void Module73Controller::ShowWideFrame(engine::GameObject* parent, bool show, int32_t z) {
    ShowMarker(wideFrame, kWideFrame, parent, show, z, n::kModule73WideFrameName);
}

void Module73Controller::ShowBadge(engine::GameObject* parent, bool show, int32_t z) {
    if (!badge) {
        badge = ui::UIFactory::CreateButton(parent, kBadge.sprite, kBadge.x, kBadge.y);
        badge->SetDimensions(kBadge.width, kBadge.height);
        // The depth is set here as well as in PlaceMarker, which returns at once without a parent
        // and would leave a badge made that way without its depth.
        badge->SetDepth(kBadge.depth);
        if (parent) badge->gameObject()->SetActive(show);
    }
    PlaceMarker(badge, kBadge, parent, show, z);
}

void Module73Controller::ResetForTests() {
    entryTable.clear();
    dataTable.Clear();
    limitTable.Clear();
    pairTable.Clear();
    requestPending = false;
    baseDepth = 0;
    selectedItem.reset();
    lookSnapshot.clear();
    tallFrame = {};
    wideFrame = {};
    badge = {};
    // A new object and not null, because OnMsg0144 writes through this pointer without testing it.
    summary = std::make_shared<net::Msg0948>();
    // With the configurations dropped, the next getter call reads them from ConfigTables again.
    viewConfig.reset();
    dataConfig.reset();
}

// ---------------------------------------------------------------- proxy

Module73Proxy::Module73Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module73Proxy::OnRegister() {
    // A second registration would add the reply handlers again, and a reply would then be handled
    // twice.
    if (listening_) return;
    listening_ = true;
    using framework::OnReply;
    using framework::ReplyCodes;
    OnReply(this, &Module73Proxy::OnMsg0144);
    OnReply(this, &Module73Proxy::OnMsg0146);
    OnReply(this, &Module73Proxy::OnMsg0148);
    OnReply(this, &Module73Proxy::OnMsg0149);
    // The data list is reset whatever the result code; only a list of code 0 fills it.
    framework::OnPacketReply(this, net::Msg0209::kMessageId, &Module73Proxy::OnMsg0209Packet, ReplyCodes::Any);
    OnReply(this, &Module73Proxy::OnMsg0211);
    // Taken with any result code, because OnMsg0212 itself shows the code of a failed reply as a
    // notice.
    OnReply(this, &Module73Proxy::OnMsg0212, ReplyCodes::Any);
    OnReply(this, &Module73Proxy::OnMsg0221);
    OnReply(this, &Module73Proxy::OnMsg0223);
    OnReply(this, &Module73Proxy::OnMsg0381);
    framework::OnPacketReply(this, n::kModule73AckReplyId, &Module73Proxy::OnAck, ReplyCodes::Any);
    OnReply(this, &Module73Proxy::OnMsg0452);
    OnReply(this, &Module73Proxy::OnMsg0454);
    OnReply(this, &Module73Proxy::OnMsg0948);
}

void Module73Proxy::SendMsg0143(int32_t value) {
    net::Msg0143 m;
    m.group = value;
    SendOnMainConnection(connection_, m);
}

// Names the item by its id. An id text that is not entirely a number, or is too large for an int,
// throws, and nothing is sent.
void Module73Proxy::SendMsg0145(const framework::ItemData& item) {
    net::Msg0145 m;
    m.holderKind = item.Container;
    // std::stoi would take "12ab" as 12: the whole text must be the number.
    size_t used = 0;
    const int32_t id = std::stoi(item.IdText, &used);
    if (used != item.IdText.size()) throw std::invalid_argument("item id is no number: " + item.IdText);
    m.itemId = id;
    SendOnMainConnection(connection_, m);
}

// Names the item by where it lies, its container and index, and not by its id as SendMsg0145 does.
// The id text is not parsed, so it cannot make this request throw.
void Module73Proxy::SendMsg0147(const framework::ItemData& item) {
    net::Msg0147 m;
    m.holderKind = item.Container;
    m.position = item.Index;
    SendOnMainConnection(connection_, m);
}

void Module73Proxy::RequestInfo() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule73InfoCommand));
}

void Module73Proxy::SendMsg0222(int32_t value) {
    net::Msg0222 m;
    m.value = value;
    SendOnMainConnection(connection_, m);
}

// Only the id is sent, so a record without texts or amount is enough here and in SendMsg0220.
void Module73Proxy::SendMsg0210(const Module73Data& data) {
    net::Msg0210 m;
    m.dataId = data.Id;
    SendOnMainConnection(connection_, m);
}

void Module73Proxy::SendMsg0220(const Module73Data& data) {
    net::Msg0220 m;
    m.dataId = data.Id;
    SendOnMainConnection(connection_, m);
}

// Names the item by container and index, like SendMsg0147.
void Module73Proxy::SendMsg0380(const framework::ItemData& item) {
    net::Msg0380 m;
    m.holderKind = item.Container;
    m.position = item.Index;
    SendOnMainConnection(connection_, m);
}

void Module73Proxy::SendMsg0451(int32_t value) {
    net::Msg0451 m;
    m.itemId = value;
    SendOnMainConnection(connection_, m);
}

void Module73Proxy::OnMsg0948(const net::Msg0948& m) {
    // The notification carries a shared pointer, which the borrowed reply cannot provide, hence
    // the copy.
    Notify(Module73Note::SummaryChanged, Module73Note::Summary(CopyMessage(m)));
}

// Works in three steps: it takes level and progress into the summary, makes an entry for each
// record while noting the last one of each id and tag, and then gives each listed id its slot. A
// record reaches the list body only through a listed id, but entryTable takes it in any case.
void Module73Proxy::OnMsg0144(const net::Msg0144& m) {
    // The shared summary is changed in place: its other fields keep their values, and whoever
    // holds the pointer sees the new ones.
    auto& summary = Module73Controller::summary;
    summary->level = m.level;
    summary->progress = m.progress;
    Notify(Module73Note::SummaryChanged, Module73Note::Summary(summary));

    const int32_t group = m.group;
    // A record replaces every listed entry of its id or of its tag; items
    // without a tag all share the empty one. A listed slot keeps its tag
    // when a record replaces it (the record has its id or its tag), so each
    // slot ends holding the last record of its first id or of its tag: those
    // are looked up once a slot, not once a slot and record.
    struct Last {
        size_t order = 0;  // 1 for the first record
        std::shared_ptr<ItemGroupEntry> entry;
    };
    std::unordered_map<std::string, Last> lastById, lastByTag;

    auto body = std::make_shared<Module73ListBody>();
    body->group = group;
    body->fieldA = m.fieldA;
    body->fieldB = m.fieldB;
    // Read through the const list: each record is made for its turn only,
    // not kept in the reply for as long as the reply lives.
    size_t i = 0;
    for (const auto& element : m.entries) {
        const net::Msg1014* r = element.get();
        // Counted before the null check, so an empty record takes a number too. The numbers are
        // only compared with each other, so gaps do not matter.
        ++i;
        if (!r) continue;
        auto entry = std::make_shared<ItemGroupEntry>();
        entry->container = 3;
        entry->index = r->index;
        entry->id = Dec(r->itemId);
        entry->amount = r->amount;
        entry->extraValue = r->state;
        if (const net::Msg1015* d = r->details.get()) {
            auto item = Module73Item::Make();
            // Without this inner record the item keeps the state and value that Make gave it.
            if (const net::Msg1037* s = d->itemRecord.get()) {
                item->state = s->itemState;
                item->value = s->itemValue;
            }
            item->groupId = group;
            entry->details = std::make_shared<ItemListPair>();
            entry->details->first = d->starLevel;
            entry->details->extraRecord = item;
        }
        const size_t order = i;
        // Overwriting is intended: the last record of an id or a tag is the one that counts.
        lastById[entry->id] = {order, entry};
        lastByTag[ui::ItemUtil::ConfigText(entry->id)] = {order, entry};
        // std::move is only a cast, so entry->id can still be read for the key; the pointer is
        // emptied by the assignment itself. This has to stay the last use of entry in the loop.
        Module73Controller::entryTable[entry->id] = std::move(entry);
    }
    // The listed ids, in order, each in the slot of its record or of an entry
    // of its own. An id some record has needs no entry of its own: its slot
    // takes a record and the table keeps the id's last record. Any other id's
    // entry goes in the table, its slot taking a record of its tag if any.
    body->items.reserve(m.stateThreeIds.size() + m.stateSixIds.size());
    // Say record A has id 10 and record B, after it, id 11, both with the same tag. Listed id 10
    // finds A by id with order 1 and B by tag with order 2, so its slot shows B, while entryTable
    // keeps A under 10.
    auto addListed = [&](int32_t id, int32_t state) {
        std::string key = Dec(id);
        const Last* last = nullptr;
        const auto byId = lastById.find(key);
        if (byId != lastById.end()) last = &byId->second;
        if (auto it = lastByTag.find(ui::ItemUtil::ConfigText(key));
            it != lastByTag.end() && (!last || it->second.order > last->order))
            last = &it->second;
        if (byId != lastById.end()) {
            body->items.emplace_back(last->entry);
            return;
        }
        // No record has this id, so an entry is made up for it. It takes the state of the list
        // that named it and is marked as fromServer.
        auto entry = std::make_shared<ItemGroupEntry>();
        entry->id = key;
        auto item = Module73Item::Make();
        item->fromServer = true;
        item->state = state;
        item->groupId = group;
        entry->details = std::make_shared<ItemListPair>();
        entry->details->first = 0;
        entry->details->extraRecord = item;
        body->items.emplace_back(last ? last->entry : entry);
        Module73Controller::entryTable[std::move(key)] = std::move(entry);
    };
    // Slots of the first list come before those of the second. The state is used only for an id
    // without a record; such an id named in both lists takes two slots, and entryTable ends with
    // its entry of state 6.
    for (const int32_t id : m.stateThreeIds) addListed(id, 3);
    for (const int32_t id : m.stateSixIds) addListed(id, 6);
    Notify(Module73Note::ItemListReceived, Module73Note::List(body));
}

void Module73Proxy::OnMsg0146(const net::Msg0146& m) {
    auto it = Module73Controller::entryTable.find(Dec(m.itemId));
    if (it == Module73Controller::entryTable.end()) return;
    Module73Item* item = Module73ItemOf(it->second.get());
    if (!item) return;
    // The state is changed at once, and the item's group is then requested again, so that the list
    // reply can bring the server's own values.
    item->state = 4;
    SendMsg0143(item->groupId);
}

// An item known to entryTable is put on and the model refreshed. Msg0148Received goes out even for
// an unknown id, so its receivers cannot take it as a sign that the item was put on.
void Module73Proxy::OnMsg0148(const net::Msg0148& m) {
    auto it = Module73Controller::entryTable.find(Dec(m.itemId));
    if (it != Module73Controller::entryTable.end()) {
        Module73Controller::AddWornItem(it->second);
        Notify(Module73Shared::RefreshModel, 0);
    }
    Notify(Module73Note::Msg0148Received, m.itemId);
}

void Module73Proxy::OnMsg0149(const net::Msg0149& m) {
    const std::string key = Dec(m.itemId);
    auto it = Module73Controller::entryTable.find(key);
    if (it == Module73Controller::entryTable.end()) return;
    // This copy of the pointer keeps the entry, and the item inside it, alive to the end of the
    // method, even if a receiver of a notification below replaces it in entryTable.
    std::shared_ptr<ItemGroupEntry> entry = it->second;
    Module73Item* item = Module73ItemOf(entry.get());
    if (!item) return;
    item->value = m.value;
    Notify(Module73Note::ItemChanged, key);
    // A value of 0 goes on to take the item off and perhaps open the popup; any other value is
    // only stored and announced.
    if (m.value != 0) return;
    if (framework::LocalPlayerData* own = Module73Controller::Own()) {
        // Both look slots are checked, and one is emptied only if it holds this very id. The
        // emptied slot's number is then sent as the group, which the command passes to
        // SendMsg0143.
        for (int32_t slot : {Module73Controller::LookSlotA(), Module73Controller::LookSlotB()}) {
            auto worn = own->ItemsA.find(slot);
            if (worn == own->ItemsA.end() || !worn->second || worn->second->IdText != key) continue;
            own->ItemsA.erase(worn);
            Notify(Module20OtherNotes::Module73SendMsg0143, slot);
        }
    }
    const framework::JsonValue* items = ItemConfigRoot::Get().get();
    // A configured value other than 0 under the id text plus the suffix keeps the popup from
    // opening for this item.
    if (config::IntAt(items, key + n::kModule73PopupSuffix) != 0) return;
    // The window is opened before the entry is shown, because Show is called on the popup's
    // instance.
    OpenWindow(n::kModule73ItemPopupName, 0, 1);
    Module73ItemPopup::Instance()->Show(entry);
}

// Only stores the two counters and sends no notification, so they are seen when the item is next
// read.
void Module73Proxy::OnMsg0452(const net::Msg0452& m) {
    auto it = Module73Controller::entryTable.find(Dec(m.itemId));
    if (it == Module73Controller::entryTable.end()) return;
    Module73Item* item = Module73ItemOf(it->second.get());
    if (!item) return;
    item->counterA = m.counterA;
    item->counterB = m.counterB;
}

void Module73Proxy::OnMsg0454(const net::Msg0454& m) {
    // Cleared first, so that the reply replaces the table as a whole. If a key occurs twice in the
    // reply, its last pair stays.
    Module73Controller::limitTable.Clear();
    for (size_t i = 0; i < m.pairs.size(); ++i)
        if (const net::Msg1029* p = m.pairs[i].get()) Module73Controller::limitTable.Put(p->first, p->second);
}

void Module73Proxy::OnMsg0381(const net::Msg0381& m) {
    // Erasing a slot that holds nothing does no harm, and the refresh is sent in either case.
    if (framework::LocalPlayerData* own = Module73Controller::Own()) own->ItemsA.erase(m.slot);
    Notify(Module73Shared::RefreshModel, 101011);
}

void Module73Proxy::OnMsg0209Packet(const framework::NetPacket& packet) {
    // A failed reply still resets the table but sends no list, so receivers get no notification of
    // it.
    if (packet.ResultCode() != 0) {
        ResetDataTable();
        return;
    }
    if (auto m = framework::MessageHub::Deserialize<net::Msg0209>(packet.Payload())) OnMsg0209(*m);
}

// Leaves nothing in the table but the player's own record from DataSlot, if there is one. That row
// is the player's record itself and not a copy, so later marks on the row change the player's data
// too.
void Module73Proxy::ResetDataTable() {
    auto& table = Module73Controller::dataTable;
    table.Clear();
    if (framework::LocalPlayerData* own = Module73Controller::Own()) {
        auto& items = Module73ItemsOf(*own).Items;
        if (auto it = items.find(Module73Controller::DataSlot()); it != items.end() && it->second) {
            it->second->Current = 1;
            table.Put(Dec(it->second->Id), it->second);
        }
    }
    // The result is not needed here; the call makes sure the configuration is loaded and kept.
    Module73Controller::GetDataConfig();
}

// Rebuilds dataTable in stages: the player's record, the current id, the amounts, the id list, and
// the configured ids still absent, less the removed ids. A later stage of the reply replaces an
// earlier row of the same id. An id without a configuration row is logged and ends the method,
// leaving the table as far as it got and sending no list.
void Module73Proxy::OnMsg0209(const net::Msg0209& m) {
    auto& table = Module73Controller::dataTable;
    const int32_t slot = Module73Controller::DataSlot();
    framework::LocalPlayerData* own = Module73Controller::Own();
    Module73Items* owned = own ? &Module73ItemsOf(*own) : nullptr;
    // Looks the slot up at each call and does not keep the result, because the step for the
    // current id may fill it in between.
    auto ownCurrent = [&]() -> Module73Data* {
        if (!owned) return nullptr;
        auto it = owned->Items.find(slot);
        return it == owned->Items.end() ? nullptr : it->second.get();
    };
    ResetDataTable();
    auto create = [&](int32_t id) {
        Module73DataPtr d = Module73Controller::CreateData(id);
        if (!d) engine::Debug::LogError(std::string(n::kModule73NoDataRowLog) + Dec(id));
        return d;
    };
    // An id of 0 means that the reply names no current data.
    if (m.currentId != 0) {
        Module73DataPtr d = create(m.currentId);
        if (!d) return;
        d->Owned = 1;
        d->Current = 1;
        table.Put(Dec(d->Id), d);
        // Only an empty slot is filled; a record the player already has stays in place.
        if (owned && !ownCurrent()) owned->Items[slot] = d;
        Notify(Module73Note::CurrentDataReceived, d);
        Notify(Module73Note::DataChanged, d);
    }
    // The later stages put new records in the table, so a current mark set on an earlier row of
    // the same id would be lost. It is set again by comparing with the player's own record.
    auto markCurrent = [&](Module73Data& d) {
        if (Module73Data* c = ownCurrent(); c && c->Id == d.Id) d.Current = 1;
    };
    for (size_t i = 0; i < m.amounts.size(); ++i) {
        const net::Msg1046* r = m.amounts[i].get();
        // Empty records and id 0 are passed over, unlike an id without a configuration row, which
        // ends the method.
        if (!r || r->dataId == 0) continue;
        Module73DataPtr d = create(r->dataId);
        if (!d) return;
        d->Owned = 1;
        d->Amount = r->amount;
        d->FromIdList = 0;
        markCurrent(*d);
        table.Put(Dec(r->dataId), d);
    }
    for (size_t i = 0; i < m.idList.size(); ++i) {
        const int32_t id = m.idList[i];
        if (id == 0) continue;
        // An id that was also among the amounts gets a fresh record here, which takes over that
        // row and marks it as coming from the id list.
        Module73DataPtr d = create(id);
        if (!d) return;
        d->Owned = 1;
        d->FromIdList = 1;
        markCurrent(*d);
        table.Put(Dec(id), d);
    }
    if (const framework::JsonValue* all = config::NodeAt(Module73Controller::GetDataConfig(), n::kModule73AllIdsPath)) {
        if (const framework::JsonArray* ids = all->TryArray()) {
            for (const framework::JsonValue& e : *ids) {
                const std::string key = e.ToText();
                // Rows from the reply win over the configuration: only ids not yet in the table
                // are added, as not owned.
                if (table.Contains(key)) continue;
                int32_t id = 0;
                try {
                    // stoi throws on text that does not begin with a number, or on one too large
                    // for an int. Both are handled like a missing row: logged, and the method
                    // ends.
                    id = std::stoi(key);
                } catch (const std::exception&) {
                    engine::Debug::LogError(std::string(n::kModule73NoDataRowLog) + key);
                    return;
                }
                Module73DataPtr d = create(id);
                if (!d) return;
                d->Owned = 0;
                table.Put(key, d);
            }
        }
    }
    // Done after all other stages, so that none of them, the configured ids included, can bring a
    // removed id back.
    for (size_t i = 0; i < m.removedIds.size(); ++i) table.Remove(Dec(m.removedIds[i]));

    auto body = std::make_shared<Module73ListBody>();
    body->group = 22;
    bool first = true;
    for (const auto& [key, d] : table.Rows()) {
        const auto& hidden = Module73Controller::hiddenIds;
        // Hidden rows stay in the table but are left out of the list, and they cannot become the
        // selected one. With rows 5, 8 and 9 and 5 hidden, 8 is selected and the list holds 8 and
        // 9.
        if (std::find(hidden.begin(), hidden.end(), d->Id) != hidden.end()) continue;
        if (first) {
            first = false;
            // A record may have been made without texts, as RegisterModule73 does, so those of the
            // selected row are read from the configuration again.
            Module73DataPtr f = create(d->Id);
            if (!f) return;
            d->Selected = 1;
            d->TextA = f->TextA;
            d->TextC = f->TextC;
            d->TextB = f->TextB;
            Module73DataPage::StartCountdown(d);
        }
        body->items.emplace_back(d);
    }
    // The pairs are merged into what the table holds: a key that this reply leaves out keeps its
    // earlier value.
    for (size_t i = 0; i < m.pairs.size(); ++i)
        if (const net::Msg1029* p = m.pairs[i].get()) Module73Controller::pairTable.Put(p->first, p->second);
    Notify(Module73Note::PairTableReceived, Module73Controller::pairTable);
    Notify(Module73Note::DataListReceived, Module73Note::List(body));
}

void Module73Proxy::OnMsg0211(const net::Msg0211& m) {
    // The record sent with DataChanged holds just the id; receivers that need texts or an amount
    // have to get them elsewhere.
    auto d = std::make_shared<Module73Data>();
    d->Id = m.dataId;
    ShowNotice(framework::TextTable::GetTextById(101025));
    Notify(Module73Shared::RefreshModel, 101011);
    Notify(Module73Note::DataChanged, d);
    // The flag asks for one information request after the next reply of this kind. It is shared
    // with OnMsg0221, and clearing it keeps the following reply from asking again.
    if (Module73Controller::requestPending) {
        RequestInfo();
        Module73Controller::requestPending = false;
    }
}

void Module73Proxy::OnMsg0221(const net::Msg0221& m) {
    auto d = std::make_shared<Module73Data>();
    d->Id = m.dataId;
    Notify(Module73Shared::RefreshModel, 101011);
    if (framework::LocalPlayerData* own = Module73Controller::Own())
        Module73ItemsOf(*own).Items.erase(Module73Controller::DataSlot());
    // OnMsg0211 sends the same notification without this mark, so Removed is what tells receivers
    // that the data was taken away.
    d->Removed = 1;
    Notify(Module73Note::DataChanged, d);
    if (Module73Controller::requestPending) {
        RequestInfo();
        Module73Controller::requestPending = false;
    }
}

void Module73Proxy::OnMsg0223(const net::Msg0223& m) {
    // The record is made for the countdown alone; the row of the same id in dataTable keeps its
    // amount.
    Module73DataPtr d = Module73Controller::CreateData(m.dataId);
    if (!d) {
        engine::Debug::LogError(std::string(n::kModule73NoDataRowLog) + Dec(m.dataId));
        return;
    }
    d->Amount = m.amount;
    Module73DataPage::StartCountdown(d);
}

// Mode 1 yields an owned record with its amount; any other mode yields one that is not owned. In
// both cases the record goes to the popup as a notice, and the information is requested again. A
// failed reply shows its code as the notice text and changes nothing.
void Module73Proxy::OnMsg0212(const net::Msg0212& m, const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) {
        ShowNotice(Dec(packet.ResultCode()));
        return;
    }
    Module73DataPtr d = Module73Controller::CreateData(m.dataId);
    if (!d) {
        engine::Debug::LogError(std::string(n::kModule73NoDataRowLog) + Dec(m.dataId));
        return;
    }
    if (m.mode != 1) {
        d->Owned = 0;
        d->Amount = m.amount;
        if (framework::LocalPlayerData* own = Module73Controller::Own()) {
            auto& items = Module73ItemsOf(*own).Items;
            auto it = items.find(Module73Controller::DataSlot());
            // The player loses the record, and DataChanged is sent, only if it is the one in
            // DataSlot. For other data the popup's notice is the only sign.
            if (it != items.end() && it->second && it->second->Id == d->Id) {
                items.erase(it);
                d->Removed = 1;
                Notify(Module73Note::DataChanged, d);
            }
        }
    } else {
        d->Amount = m.amount;
        d->FromIdList = 0;
        d->Owned = 1;
    }
    Module73DataPopup::AddNotice(d);
    Module73DataPopup::current = d;
    RequestInfo();
    // While armed is set, further replies add their notices without registering another listener,
    // so one wait and one popup can serve several of them.
    if (!Module73DataPopup::armed) {
        Module73DataPopup::armed = true;
        framework::EventChannels::Get(framework::kMainChannelName)
            ->AddListener(3, 0, framework::ChannelListener(&Module73Proxy::WaitForEvent));
    }
}

void Module73Proxy::WaitForEvent() {
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    // Takes itself off the channel, so that it runs once per arming, and then hands over to
    // OpenFollowUpWindow with an interval of 525 while Module96 is active and 0 otherwise.
    channel->RemoveListener(framework::ChannelListener(&Module73Proxy::WaitForEvent));
    auto* module96 = engine::Service<IModule96Activity>::Find();
    const int32_t interval = module96 && module96->Module96Active() ? 525 : 0;
    channel->AddListener(interval, 0, framework::ChannelListener(&Module73Proxy::OpenFollowUpWindow));
}

void Module73Proxy::OpenFollowUpWindow() {
    // Removed before the window opens, so that one wait opens the popup once.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(&Module73Proxy::OpenFollowUpWindow));
    OpenWindow(n::kModule73DataPopupName, 0, 0);
}

// Accepts the reply with any result code; there is nothing to update.
void Module73Proxy::OnAck(const framework::NetPacket&) {}

// ---------------------------------------------------------------- command

void Module73Command::Execute(framework::INotification& notification) {
    // Looked up on first use and kept. If the proxy cannot be found, this notification is dropped
    // and the next one looks again.
    if (!proxy) proxy = framework::RetrieveProxy<Module73Proxy>();
    if (!proxy) return;
    using N = Module73Note;
    // Each branch tests the name before it reads the body. A notification that matches but has no
    // body falls through the chain and sends nothing.
    if (const int32_t* group = Module20OtherNotes::Module73SendMsg0143.Matches(notification)
                                   ? framework::BodyOf(Module20OtherNotes::Module73SendMsg0143, notification)
                                   : nullptr) {
        proxy->SendMsg0143(*group);
    } else if (const auto* exchanged =
                   N::SendMsg0145.Matches(notification) ? framework::BodyOf(N::SendMsg0145, notification) : nullptr) {
        // The body is itself a pointer, so there are two tests: that a body came, and that the
        // pointer in it is set.
        if (*exchanged) proxy->SendMsg0145(**exchanged);
    } else if (const auto* tried =
                   N::SendMsg0147.Matches(notification) ? framework::BodyOf(N::SendMsg0147, notification) : nullptr) {
        if (*tried) proxy->SendMsg0147(**tried);
    } else if (N::RequestInfo.Matches(notification)) {
        proxy->RequestInfo();
    } else if (const int32_t* value =
                   N::SendMsg0222.Matches(notification) ? framework::BodyOf(N::SendMsg0222, notification) : nullptr) {
        proxy->SendMsg0222(*value);
    } else if (const auto* chosen =
                   N::SendMsg0210.Matches(notification) ? framework::BodyOf(N::SendMsg0210, notification) : nullptr) {
        if (*chosen) proxy->SendMsg0210(**chosen);
    } else if (const auto* dropped =
                   N::SendMsg0220.Matches(notification) ? framework::BodyOf(N::SendMsg0220, notification) : nullptr) {
        if (*dropped) proxy->SendMsg0220(**dropped);
    } else if (const auto* taken =
                   N::SendMsg0380.Matches(notification) ? framework::BodyOf(N::SendMsg0380, notification) : nullptr) {
        if (*taken) proxy->SendMsg0380(**taken);
    } else if (const int32_t* itemId =
                   N::SendMsg0451.Matches(notification) ? framework::BodyOf(N::SendMsg0451, notification) : nullptr) {
        proxy->SendMsg0451(*itemId);
    }
}

// ---------------------------------------------------------------- mediator

Module73Mediator::Module73Mediator(Module73Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module73Mediator::ListNotificationInterests() {
    using N = Module73Note;
    // The facade passes on only what is listed here, so a notification newly handled below has to
    // be added to this list too.
    return {N::ItemChanged.Name(),      N::ShowItem.Name(),
            N::ItemListReceived.Name(), Module73Shared::RefreshModel.Name(),
            N::DataListReceived.Name(), N::CurrentDataReceived.Name(),
            N::DataChanged.Name(),      N::PairTableReceived.Name(),
            N::NamedSignal.Name(),      N::TryItem.Name(),
            N::ToggleView.Name(),       N::SummaryChanged.Name()};
}

void Module73Mediator::HandleNotification(framework::INotification& notification) {
    Module73Window* w = Window();
    if (!w) return;
    using N = Module73Note;
    if (const auto* summary =
            N::SummaryChanged.Matches(notification) ? framework::BodyOf(N::SummaryChanged, notification) : nullptr) {
        // The summary and the two lists are handed over by reference, so an empty pointer is
        // dropped here. ShowCurrentData and ShowDataId get the shared pointer as it was sent.
        if (*summary) w->ShowSummary(**summary);
    } else if (const auto* shown =
                   N::ShowItem.Matches(notification) ? framework::BodyOf(N::ShowItem, notification) : nullptr) {
        w->ShowItem(*shown);
    } else if (const auto* items = N::ItemListReceived.Matches(notification)
                                       ? framework::BodyOf(N::ItemListReceived, notification)
                                       : nullptr) {
        if (*items) w->ShowItemList(**items);
    } else if (const auto* id =
                   N::ItemChanged.Matches(notification) ? framework::BodyOf(N::ItemChanged, notification) : nullptr) {
        w->OnItemChanged(*id);
    } else if (const int32_t* value = Module73Shared::RefreshModel.Matches(notification)
                                          ? framework::BodyOf(Module73Shared::RefreshModel, notification)
                                          : nullptr) {
        w->RefreshModel(*value);
    } else if (const auto* records = N::DataListReceived.Matches(notification)
                                         ? framework::BodyOf(N::DataListReceived, notification)
                                         : nullptr) {
        if (*records) w->ShowDataList(**records);
    } else if (const auto* current = N::CurrentDataReceived.Matches(notification)
                                         ? framework::BodyOf(N::CurrentDataReceived, notification)
                                         : nullptr) {
        w->ShowCurrentData(*current);
    } else if (const auto* changed =
                   N::DataChanged.Matches(notification) ? framework::BodyOf(N::DataChanged, notification) : nullptr) {
        w->ShowDataId(*changed);
    } else if (const auto* tried =
                   N::TryItem.Matches(notification) ? framework::BodyOf(N::TryItem, notification) : nullptr) {
        w->TryItem(*tried);
    } else if (const bool* flag =
                   N::ToggleView.Matches(notification) ? framework::BodyOf(N::ToggleView, notification) : nullptr) {
        w->SetViewFlag(*flag);
    }
    // PairTableReceived and NamedSignal change nothing.
}

// ---------------------------------------------------------------- neighbours and registration

IModule73Neighbours& Module73Neighbours() {
    // The default object gives callers a usable reference when no service is installed, so they
    // need no null test. The service is looked up at each call, so one installed later is used
    // from then on.
    static IModule73Neighbours none;
    if (auto* installed = engine::Service<IModule73Neighbours>::Find()) return *installed;
    return none;
}

void RegisterModule73() {
    framework::DataManager::AddOwnCharacterReader("Module73", [](const net::Msg0005& m, framework::LocalPlayerData& d) {
        // An id of 0 means that the character has no such data, and nothing is written.
        if (m.module73ItemId == 0) return;
        // Built from the id alone, without reading the configuration, so the record has no texts
        // yet. The same id also goes to the stat table and the titles below, and the three have to
        // agree.
        auto own = std::make_shared<Module73Data>();
        own->Id = m.module73ItemId;
        own->Owned = 1;
        own->FromIdList = 1;
        Module73ItemsOf(d).Items[kModule73OwnItemKey] = own;
        // The hostility rule reads the entry's id from the stat table.
        d.Stats[ui::GameGlobals::kGroupStatKey] = m.module73ItemId;
        // The title the model and the selection rules read.
        scene::LookOf(d).titles[kModule73OwnItemKey] = m.module73ItemId;
    });
    using N = Module73Note;
    // A notification reaches the command only if its name is listed here, so this list and the
    // branches of Execute have to be changed together.
    framework::AppFacade::SetCommandEntry<Module73Command>(
        framework::CommandSlot::Module73Command,
        {Module20OtherNotes::Module73SendMsg0143.Name(), N::SendMsg0145.Name(), N::SendMsg0147.Name(),
         N::RequestInfo.Name(), N::SendMsg0222.Name(), N::SendMsg0210.Name(), N::SendMsg0220.Name(),
         N::SendMsg0380.Name(), N::SendMsg0451.Name()});
    framework::AppFacade::SetProxyEntry<Module73Proxy>(framework::ProxySlot::Module73Proxy);
    // The four windows are named as belonging to this module; the same names are then tied to
    // their classes below, and a new window needs both steps.
    for (const char* window :
         {n::kModule73WindowName, n::kModule73ItemPopupName, n::kModule73DataPopupName, n::kModule73ItemWindowName})
        framework::WindowNames::Provide(window, "Module73");
    engine::Class<Module73Window>(n::kModule73WindowName).Base<ui::WindowBase>();
    engine::Class<Module73ItemPopup>(n::kModule73ItemPopupName).Base<ui::WindowBase>();
    engine::Class<Module73DataPopup>(n::kModule73DataPopupName).Base<ui::WindowBase>();
    engine::Class<Module73DetailWindow>(n::kModule73ItemWindowName).Base<ui::WindowBase>();
}

}  // namespace features
