// The player's bag (the item list of container 2): its item objects by
// index, its capacity, five tab tables the bag grid pages through and the
// queue of changes the server's replies feed into it, and the questions
// about it (pieces of an identifier, whether an item fits, what is missing
// to pay an amount). Until the first Init the catalog holds no tables and
// its queries answer empty. ItemConfigRoot holds the item configuration and
// the bag's fixed values. Main thread only.
//
//   ItemCatalog& bag = ItemCatalog::Instance();
//   bag.Init(40, entries);                 // the bag list of the server
//   auto row = bag.GetRow("213005");       // totals of one identifier
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/items/ItemRecords.h"
#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"
#include "ui/util/ItemUtil.h"

namespace features {

using ItemPtr = std::shared_ptr<framework::ItemData>;
// Key to item; a key that holds null is an empty slot.
using ItemTable = std::map<int32_t, ItemPtr>;

class ItemConfigRoot {
public:
    // The key under which the bag windows track the unlocking of the next slot.
    static constexpr const char* unlockProgressKey = "bag.unlock";
    // Counts above it are shown as it with a suffix.
    static constexpr int32_t maxShownCount = 999;
    // The bag asks for further slots only below it.
    static constexpr int32_t maxCapacity = 120;

    // The item configuration, loaded once; a table that is not a JSON object
    // is taken as empty (and asked for again next time).
    static std::shared_ptr<const framework::JsonValue> Get();
    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> table;
};

class ItemCatalog {
public:
    static constexpr int32_t kBagContainer = 2;
    static constexpr int32_t kTabCount = 5;
    // An identifier that always fits.
    static constexpr const char* kAlwaysFreeId = "100001";
    // Shown by CheckFull.
    static constexpr const char* kFullNotice = "背包已满";

    static ItemCatalog& Instance();
    static void ResetForTests();

    // The bag list of the server: the capacity, and with a list new tables
    // filled with its entries.
    void Init(int32_t capacity, const std::optional<ItemGroupList>& entries);
    // A change set: additions by the added tag, else removals. Ignored until
    // the bag list has arrived.
    void ApplyChanges(const ItemChangeSet* set);
    void ApplyAdditions(const ItemChangeSet& set);
    void ApplyRemovals(const ItemChangeSet& set);
    void QueueChanges(const ItemGroupList& entries, int32_t op);
    void ProcessQueue();
    // The item object of the entry (container, index, amount, state and a
    // general item's details), or null for an identifier without item data.
    ItemPtr CreateFromRef(const ItemRef& ref) const;
    ItemPtr WrapItem(const std::shared_ptr<ItemGroupEntry>& entry) const;
    void AddToTabs(const ItemPtr& item);
    void RemoveFromTabs(const ItemPtr& item);
    void UpdateTabs(const ItemPtr& item, bool add) { add ? AddToTabs(item) : RemoveFromTabs(item); }
    // A copy of one tab (negative: none; 4 and above: tab 4); tab 0 first gets
    // every slot of the capacity.
    std::optional<ItemTable> SelectId(int32_t tab);
    ItemPtr GetById(int32_t key) const;
    std::optional<ItemRow> GetRow(std::string_view id) const;
    ItemPtr CreateItem(std::string_view id) const;
    ItemPtr CreateItemForStates(std::string_view id, int32_t stateA, int32_t stateB) const;
    int32_t GetCount() const { return capacity; }
    void SetCount(int32_t value);
    // Writes one bag slot; slots outside 0..capacity-1 are refused (logged).
    void PutItem(const ItemPtr& item);
    int32_t CountEntries() const;
    bool CheckFull() const;
    bool CheckFree(std::string_view id) const;
    // Units still missing to pay the amount from the own balances.
    int32_t CheckAmount(int32_t amount) const;
    std::vector<std::shared_ptr<framework::GeneralItemData>> Rebuild() const;
    static int32_t Compare(const framework::ItemData& a, const framework::ItemData& b);

    bool IsInitialised() const { return items.has_value(); }

    std::optional<ItemTable> items;
    int32_t capacity = 0;
    std::vector<ItemTable> tabs;
    std::vector<ItemRef> pending;
    ItemPtr current;

    static inline int32_t currentTab = 0;
    static inline std::map<int32_t, bool> markTableA;
    static inline std::map<int32_t, bool> markTableB;

private:
    std::optional<ItemRow> RowWhere(std::string_view id,
                                    const std::function<bool(const framework::ItemData&)>& take) const;
};

// The bag as the item helpers of the window framework ask about it: an
// item's configured name and quality with the pieces the bag holds (0
// before the bag list), and their count.
class ItemCatalogService final : public ui::IItemCatalog {
public:
    std::optional<ui::CatalogItem> CreateItem(std::string_view id) override;
    int32_t CombinedCount(std::string_view id) override;
    // The item's detail window (an id without item data: logged).
    void OpenForItem(int32_t mode, std::string_view id) override;
    bool CheckFree(std::string_view id) override;
};
ItemCatalogService& TheItemCatalogService();

}  // namespace features
