/*
 * Keeps the bag's items in step with the server's lists and answers questions about them.
 * Additions and removals become queued references, which ProcessQueue applies to the main table
 * and the tab tables. These tables share the same item objects, so a changed count shows in all of
 * them. Identifiers are marked as changed along the way, and Init and ApplyChanges notify the
 * views once at the end. Init must have run with a list before changes take effect.
 */
#include "features/items/ItemCatalog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "features/items/ItemNames.h"
#include "features/items/StatKeys.h"
#include "features/items/WindowOpenHelper.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "scene/services/ItemRecord.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

// The views that show an identifier learn of its change when the changes
// are complete (an identifier that is no number has no views).
void MarkChanged(const std::string& id) {
    // The whole text has to be a number that fits 64 bits: "213005" is marked, while "213005x"
    // stops before the end and is ignored.
    int64_t number = 0;
    const char* end = id.data() + id.size();
    const auto [at, error] = std::from_chars(id.data(), end, number);
    if (!id.empty() && error == std::errc() && at == end) scene::ItemViewRegistry::Instance().AddPending(number);
}

// Called once the queue is worked off, so that views read finished tables rather than a state
// halfway through a change set.
void DispatchWatchers() { scene::ItemViewRegistry::Instance().ApplyPending(); }

// The pieces of currency one unit of CheckAmount stands for (Module62's
// table; 0 while it has none).
int32_t CostUnit() {
    const framework::JsonValue* table = Module62Data::GetTable();
    return table ? static_cast<int32_t>(ui::ConfigPath::GetInt(table, names::kModule62CostUnit)) : 0;
}

// The class of an identifier (1-4), or 0 for a text that is no item id.
int32_t ClassOf(std::string_view id) {
    // A text that is no identifier makes KindClass throw; the 0 returned instead lets the tab
    // methods skip the item.
    try {
        return ui::ItemUtil::KindClass(id);
    } catch (const std::exception&) {
        return 0;
    }
}

// Held through a pointer so that ResetForTests can destroy the catalog and the next Instance call
// can build a new one.
std::unique_ptr<ItemCatalog>& CatalogSlot() {
    static std::unique_ptr<ItemCatalog> instance;
    return instance;
}

}  // namespace

std::shared_ptr<const framework::JsonValue> ItemConfigRoot::Get() {
    if (table) return table;
    auto loaded = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    if (loaded && loaded->IsObject()) {
        table = loaded;
        return table;
    }
    // The empty object is not stored in table, so callers never get null and a later call can
    // still pick up the real table.
    static const auto empty = std::make_shared<const framework::JsonValue>(framework::JsonObject{});
    return empty;
}

void ItemConfigRoot::ResetForTests() { table.reset(); }

ItemCatalog& ItemCatalog::Instance() {
    if (!CatalogSlot()) CatalogSlot() = std::make_unique<ItemCatalog>();
    return *CatalogSlot();
}

void ItemCatalog::ResetForTests() {
    CatalogSlot().reset();
    // These are static members and outlive the instance, so destroying it does not reset them.
    currentTab = 0;
    markTableA.clear();
    markTableB.clear();
}

// Without a list only the capacity changes and the present tables stay. With one, everything is
// rebuilt from its entries.
void ItemCatalog::Init(int32_t newCapacity, const std::optional<ItemGroupList>& entries) {
    capacity = newCapacity;
    if (!entries) return;
    // Changes still waiting belong to the earlier tables and must not be applied to the new ones.
    pending.clear();
    items.emplace();
    // The other methods take a size of kTabCount as the sign that the tab tables exist.
    tabs.assign(kTabCount, ItemTable{});
    ItemChangeSet set{ItemChangeTags::Added, static_cast<int32_t>(entries->size()), kBagContainer, *entries};
    ApplyAdditions(set);
    DispatchWatchers();
}

void ItemCatalog::ApplyChanges(const ItemChangeSet* set) {
    if (!items || !set) return;
    if (set->tag == ItemChangeTags::Added) {
        ApplyAdditions(*set);
    } else {
        ApplyRemovals(*set);
        // Room in the bag again: the automatic play picks up drops anew.
        ui::PeriodicActionService::Instance().SetPickupEnabled(true);
    }
    DispatchWatchers();
}

void ItemCatalog::ApplyAdditions(const ItemChangeSet& set) {
    for (const auto& entry : set.entries)
        if (entry) MarkChanged(entry->id);
    QueueChanges(set.entries, 1);
}

// Works in two steps: counts go down at once on the shared item objects, and only used-up items
// are queued for removal. Taking 4 from a stack of 10 leaves 6 and queues nothing; taking 10
// queues the entry.
void ItemCatalog::ApplyRemovals(const ItemChangeSet& set) {
    ItemGroupList removed;
    for (const auto& entry : set.entries) {
        if (!entry || !items) continue;
        auto it = items->find(entry->index);
        current = it == items->end() ? nullptr : it->second;
        // This also skips a second entry for an index whose stack an earlier entry of the same set
        // has used up.
        if (!current || current->IdText.empty() || current->count < 1) continue;
        // The bag's identifier replaces the entry's own. The set is const but its entries are
        // shared, so the caller sees this change.
        entry->id = current->IdText;
        current->count -= entry->amount;
        if (current->count < 1) removed.push_back(entry);
        MarkChanged(current->IdText);
    }
    QueueChanges(removed, 2);
}

// Operation 1 stores an item and 2 removes one. The queue is worked off at once, except before the
// first bag list, when the entries wait and Init then drops them.
void ItemCatalog::QueueChanges(const ItemGroupList& entries, int32_t op) {
    for (const auto& entry : entries)
        if (entry) pending.push_back(ItemRef{entry->index, entry, op});
    ProcessQueue();
}

void ItemCatalog::ProcessQueue() {
    if (!items || pending.empty()) return;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const ItemRef ref = pending[i];
        if (ref.op == 1) {
            ItemPtr item = CreateFromRef(ref);
            // An entry that gives no usable item is passed over, and whatever its index held
            // stays.
            if (!item || item->IdText.empty() || item->Index < 0 || item->count < 1) continue;
            item->isNew = ref.entry->ninth == 0;
            auto old = items->find(ref.index);
            if (old != items->end() && old->second) {
                // The old item has to leave first: RemoveFromTabs finds items by index and empties
                // that place in tab 0, so in the other order it would clear the new item's place.
                RemoveFromTabs(old->second);
                AddToTabs(item);
                // The old identifier may differ from the new one, and its views must learn that
                // the piece is gone.
                MarkChanged(old->second->IdText);
            } else {
                AddToTabs(item);
            }
            (*items)[ref.index] = item;
        } else if (ref.op == 2) {
            auto it = items->find(ref.index);
            current = it == items->end() ? nullptr : it->second;
            if (current) {
                // The tabs are cleaned while current still holds the item, since they need its
                // identifier and index.
                RemoveFromTabs(current);
                current.reset();
                items->erase(ref.index);
            }
        }
    }
    pending = {};
}

// Starts from the configured data of the identifier and lays the entry's own values over it. It
// changes no table, so WrapItem can use it for an item that is only shown.
ItemPtr ItemCatalog::CreateFromRef(const ItemRef& ref) const {
    const auto& entry = ref.entry;
    if (!entry) return nullptr;
    ItemPtr item;
    try {
        item = ui::ItemUtil::GetItemData(entry->id);
    } catch (const std::exception& e) {
        // One unreadable identifier costs only its own entry: the caller gets null and goes on
        // with the rest.
        engine::Debug::LogWarning("bag entry with the identifier '" + entry->id + "': " + e.what());
        return nullptr;
    }
    if (!item) return nullptr;
    item->Container = entry->container;
    item->Index = entry->index;
    item->count = entry->amount;
    item->State = entry->state;
    // A general item's details (its lists live with the item windows).
    if (auto* general = dynamic_cast<framework::GeneralItemData*>(item.get()); general && entry->details) {
        const ItemListPair& details = *entry->details;
        general->general3 = details.first;
        general->extraListA.clear();
        for (const ItemPair& p : details.listA) general->extraListA.emplace_back(p.first, p.second);
        general->extraListB.clear();
        for (const ItemPair& p : details.listB) general->extraListB.emplace_back(p.first, p.second);
        general->general4 = details.fourth;
        general->attributeLists = details.module64Lists;
        general->attributeList = details.statEntries;
        item->StatRecord = entry->statRecord;
        // A missing record leaves the one the item already has, unlike the lists above, which are
        // replaced even by empty ones.
        if (details.extraRecord) general->extraRecord = details.extraRecord;
    }
    return item;
}

// The operation plays no part in building the item. A null entry gives null.
ItemPtr ItemCatalog::WrapItem(const std::shared_ptr<ItemGroupEntry>& entry) const {
    return CreateFromRef(ItemRef{entry ? entry->index : 0, entry, 1});
}

// Files the item twice: in the tab of its class under a running key, and in tab 0 under its bag
// index.
void ItemCatalog::AddToTabs(const ItemPtr& item) {
    if (!item || tabs.size() != kTabCount) return;
    const int32_t c = ClassOf(item->IdText);
    // An item without a class appears in no tab, although the main table still holds it.
    if (c < 1) return;
    // One past the largest key: after a removal the count would land on a
    // key still in use and drop the item stored there.
    ItemTable& tab = tabs[c];
    // With keys 0, 1 and 2 and key 1 removed, the size is 2, which is still taken; the last key
    // plus one gives 3.
    const int32_t key = tab.empty() ? 0 : tab.rbegin()->first + 1;
    tab[key] = item;
    tabs[0][item->Index] = item;
}

void ItemCatalog::RemoveFromTabs(const ItemPtr& item) {
    if (!item || tabs.size() != kTabCount) return;
    const int32_t c = ClassOf(item->IdText);
    if (c >= 1) {
        ItemTable& tab = tabs[c];
        // Keys of a class tab are not bag indexes, so the item has to be searched for by its
        // Index.
        for (auto it = tab.begin(); it != tab.end(); ++it) {
            if (it->second && it->second->Index == item->Index) {
                tab.erase(it);
                break;
            }
        }
    }
    // The key stays with null, which marks an empty slot in tab 0; a class tab drops the key
    // altogether.
    tabs[0][item->Index] = nullptr;
}

std::optional<ItemTable> ItemCatalog::SelectId(int32_t tab) {
    if (tabs.size() != kTabCount) return std::nullopt;
    // The requested number is stored as it came, so tab 7 is remembered as 7 although tab 4 is
    // returned. A negative one falls back to 0.
    currentTab = tab;
    if (tab < 0) {
        currentTab = 0;
        return std::nullopt;
    }
    const int32_t selected = tab >= 4 ? 4 : tab;
    if (selected == 0) {
        // try_emplace leaves filled slots alone and adds only the missing ones as empty.
        for (int32_t slot = 0; slot < capacity; ++slot) tabs[0].try_emplace(slot, nullptr);
    }
    // The table is copied but the items are shared: later count changes show in the copy, while
    // added or removed slots do not.
    return tabs[selected];
}

ItemPtr ItemCatalog::GetById(int32_t key) const {
    if (!items) return nullptr;
    auto it = items->find(key);
    return it == items->end() ? nullptr : it->second;
}

// Adds up the matching stacks in index order; container, index and state come from the last one.
// Stacks of 20 at index 3 and 5 at index 8 give amount 25 and index 8. No match still gives a row
// with its default values; only missing tables give none.
std::optional<ItemRow> ItemCatalog::RowWhere(std::string_view id,
                                             const std::function<bool(const framework::ItemData&)>& take) const {
    if (!items || tabs.size() != kTabCount) return std::nullopt;
    ItemRow row;
    for (const auto& [key, item] : tabs[0]) {
        if (!item || item->IdText != id || !take(*item)) continue;
        row.amount += item->count;
        row.container = item->Container;
        row.index = item->Index;
        row.state = item->State;
    }
    return row;
}

std::optional<ItemRow> ItemCatalog::GetRow(std::string_view id) const {
    return RowWhere(id, [](const framework::ItemData&) { return true; });
}

namespace {
// Puts a row's totals onto the configured item, so one object can stand for several stacks.
ItemPtr ItemWithRow(std::string_view id, const std::optional<ItemRow>& row) {
    if (!row) return nullptr;
    ItemPtr item;
    try {
        item = ui::ItemUtil::GetItemDataFor(id);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!item) return nullptr;
    item->count = row->amount;
    item->Index = row->index;
    item->Container = row->container;
    item->State = row->state;
    return item;
}
}  // namespace

ItemPtr ItemCatalog::CreateItem(std::string_view id) const { return ItemWithRow(id, GetRow(id)); }

ItemPtr ItemCatalog::CreateItemForStates(std::string_view id, int32_t stateA, int32_t stateB) const {
    return ItemWithRow(id, RowWhere(id, [&](const framework::ItemData& item) {
                           return item.State == stateA || item.State == stateB;
                       }));
}

void ItemCatalog::SetCount(int32_t value) {
    if (value == capacity) return;
    // Stored before the note goes out, so that its receivers read the new capacity. An unchanged
    // value sends no note.
    capacity = value;
    framework::Send(item_names::CatalogCountNote);
}

void ItemCatalog::PutItem(const ItemPtr& item) {
    if (!items || !item || item->Container != kBagContainer) return;
    if (item->Index < 0 || item->Index >= capacity) {
        engine::Debug::LogWarning("bag slot " + std::to_string(item->Index) + " outside the bag of " +
                                  std::to_string(capacity) + " slots: not stored");
        return;
    }
    const int32_t index = item->Index;
    // Applied to the main table and to tab 0. A filled slot takes over only the count and keeps
    // its own item object; an empty one takes the item itself.
    auto write = [&](ItemTable& table) {
        auto it = table.find(index);
        if (it != table.end() && it->second) {
            it->second->count = item->count;
        } else {
            table[index] = item;
        }
        // A count of 0 empties the slot but keeps its key.
        if (item->count == 0) table[index] = nullptr;
    };
    write(*items);
    if (tabs.size() == kTabCount) write(tabs[0]);
}

int32_t ItemCatalog::CountEntries() const {
    if (!items) return 0;
    int32_t n = 0;
    // Keys that hold null are empty slots and do not count.
    for (const auto& [key, item] : *items)
        if (item) ++n;
    return n;
}

// A full bag also shows the notice, so this is more than a plain question; CheckFree asks without
// one.
bool ItemCatalog::CheckFull() const {
    if (CountEntries() < capacity) return false;
    framework::services::ShowNotice(kFullNotice);
    return true;
}

bool ItemCatalog::CheckFree(std::string_view id) const {
    if (id == kAlwaysFreeId) return true;
    if (capacity != CountEntries()) return true;
    int32_t kind = 0;
    try {
        kind = ui::ItemUtil::KindOf(id);
    } catch (const std::exception&) {
        return false;
    }
    // In a full bag only an item of kind 2 can still fit, by joining a stack already there.
    if (kind != 2 || tabs.size() != kTabCount) return false;
    for (const auto& [key, item] : tabs[0]) {
        if (item && item->IdText == id) return item->count < item->stackLimit;
    }
    // A full bag without a stack of it has no room.
    return false;
}

int32_t ItemCatalog::CheckAmount(int32_t amount) const {
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    int64_t own = 0;
    if (player) {
        const framework::OwnBalances& balances = player->OwnBalances;
        // Added in 64 bits, because the sum of two 32-bit balances can overflow.
        own = int64_t{balances.value3} + balances.value4;
    }
    if (own >= amount) return 0;
    const int32_t unit = CostUnit();
    const auto missing = static_cast<float>(amount - own);
    // Without a unit the shortfall itself is the answer.
    if (unit < 1) return static_cast<int32_t>(missing);
    // Rounded up so that the units cover the whole shortfall: 250 needed with 100 owned and a unit
    // of 60 leaves 150, which is 2.5 units and so 3.
    return static_cast<int32_t>(std::ceil(missing / static_cast<float>(unit)));
}

// Collects the general items without an extra record and returns them sorted; the bag's own order
// does not change.
std::vector<std::shared_ptr<framework::GeneralItemData>> ItemCatalog::Rebuild() const {
    std::vector<std::shared_ptr<framework::GeneralItemData>> out;
    if (tabs.size() != kTabCount) return out;
    for (const auto& [key, item] : tabs[0]) {
        auto general = std::dynamic_pointer_cast<framework::GeneralItemData>(item);
        if (general && !general->extraRecord) out.push_back(general);
    }
    // The stable sort keeps items that compare equal in slot order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return Compare(*a, *b) < 0; });
    return out;
}

// Orders ascending by configuration number, then quality, then level. Equal items must give 0,
// since the sort relies on a consistent order.
int32_t ItemCatalog::Compare(const framework::ItemData& a, const framework::ItemData& b) {
    const int32_t pa = ui::ItemUtil::ItemConfig(a.IdText), pb = ui::ItemUtil::ItemConfig(b.IdText);
    if (pa != pb) return pa > pb ? 1 : -1;
    if (a.quality != b.quality) return a.quality > b.quality ? 1 : -1;
    if (a.level != b.level) return a.level > b.level ? 1 : -1;
    return 0;
}

std::optional<ui::CatalogItem> ItemCatalogService::CreateItem(std::string_view id) {
    ItemPtr item;
    try {
        item = ui::ItemUtil::GetItemData(id);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!item) return std::nullopt;
    // Name and quality come from the configured item, the count from the bag, so an item the
    // player lacks is still described.
    return ui::CatalogItem{std::string(id), item->itemName, item->quality, CombinedCount(id), 0};
}

int32_t ItemCatalogService::CombinedCount(std::string_view id) {
    auto row = ItemCatalog::Instance().GetRow(id);
    return row ? row->amount : 0;
}

void ItemCatalogService::OpenForItem(int32_t mode, std::string_view id) {
    // The detail window describes the item as the tables define it, whether
    // or not the bag holds one (a cost text names items the player lacks).
    ItemPtr item;
    try {
        item = ui::ItemUtil::GetItemData(id);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("item window for " + std::string(id) + ": " + e.what());
        return;
    }
    if (!item) {
        engine::Debug::LogWarning("item window for " + std::string(id) + ": no such item");
        return;
    }
    WindowOpenHelper::OpenForItem(mode, item);
}

bool ItemCatalogService::CheckFree(std::string_view id) { return ItemCatalog::Instance().CheckFree(id); }

ItemCatalogService& TheItemCatalogService() {
    static ItemCatalogService service;
    return service;
}

}  // namespace features
