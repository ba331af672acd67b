/*
 * Keeps the own equipment store in step with the own character's item table, maps attribute
 * numbers to stat record fields and turns tier-encoded levels into a number or text. Storing and
 * removing write both tables under one slot key, but the own character's table only while a local
 * player exists. The store and the set state are static, so all callers share them.
 */
#include "features/module78/Module78Data.h"

#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/module78/Module78Names.h"
#include "features/text/IndexedFormat.h"
#include "framework/data/DataManager.h"
#include "framework/text/Texts.h"

namespace features {

namespace n = names;

Module78State& Module78StateOf(framework::PlayerData& player) { return player.Modules.Get<Module78State>(); }

int32_t Module78Stat(const framework::LocalPlayerData& own, int number) {
    if (number < 1 || number > int(kModule78StatFields.size())) return 0;
    // Numbers start at 1 and the field table at 0: number 3 reads entry 2, StatsF10.
    return own.OwnStats.*kModule78StatFields[std::size_t(number - 1)];
}

void SetModule78Stat(framework::LocalPlayerData& own, int number, int32_t value) {
    if (number < 1 || number > int(kModule78StatFields.size())) return;
    own.OwnStats.*kModule78StatFields[std::size_t(number - 1)] = value;
}

Module78Helper::ItemPtr Module78Helper::StoreEntry(const ItemGroupEntry& entry) {
    ItemPtr item = ItemCatalog::Instance().WrapItem(std::make_shared<ItemGroupEntry>(entry));
    if (!item) return nullptr;
    // An item without a configuration row keeps its id as its name: nothing
    // is stored for it.
    if (item->itemName == item->IdText) return item;
    if (auto* general = dynamic_cast<framework::GeneralItemData*>(item.get())) {
        general->bonusFirst = entry.bonusFirst;
        general->bonusSecond = entry.bonusSecond;
    }
    // Both tables point to one item object, which replaces the slot's earlier one. A non-null
    // return alone does not prove storage, since the unconfigured case above also returns its
    // item.
    EquipStore[entry.index] = item;
    if (const auto& own = framework::DataManager::Instance().LocalPlayer) own->ItemsA[entry.index] = item;
    return item;
}

void Module78Helper::RemoveEntry(int32_t key) {
    EquipStore.erase(key);
    if (const auto& own = framework::DataManager::Instance().LocalPlayer) own->ItemsA.erase(key);
}

int32_t Module78Helper::DisplayLevelOf(int32_t level) {
    if (level < 1000) return level;
    const int32_t tier = level / 1000;
    const int32_t inTier = level - tier * 1000;
    // A tier past the table has no entry of its own to compare with.
    if (tier < 1 || tier > static_cast<int32_t>(kTierCount)) return inTier;
    // Level 2057 is tier 2 with 57 inside it; the entry 2080 gives 80, so 80 is returned. Level
    // 3090 beats its entry's 85 and stays 90.
    return std::max(inTier, LevelTable[static_cast<std::size_t>(tier - 1)] % 1000);
}

int32_t Module78Helper::DisplayLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return DisplayLevelOf(own ? own->Level : 0);
}

std::string Module78Helper::FormatThousands(int32_t value) {
    const std::string suffix = framework::TextTable::GetText(n::kModule78LevelSuffixText);
    if (value <= 999) return std::to_string(value) + suffix;
    // Splits the raw value without the tier minimum of DisplayLevelOf: 2057 passes 2 and 57, and
    // 3005 passes 3 and an unpadded 5.
    return FormatIndexedSafe(framework::TextTable::GetText(n::kModule78TierFormatText),
                             {std::to_string(value / 1000), std::to_string(value % 1000)}) +
           suffix;
}

void Module78Helper::ResetForTests() {
    EquipStore.clear();
    SetState.setActive = 0;
    SetState.setLevel = 0;
}

}  // namespace features
