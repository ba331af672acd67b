// One vocabulary for item stats: the ten stat keys, the keys of each item
// part, the display name of each stat and the item score by which windows
// rank items. The keys' texts are in FeatureNames.h (kStatA ... kStatJ);
// Module62's configuration table, whose level bonuses the score reads, is
// Module62Data.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/names/FeatureNames.h"
#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"

namespace features {

// One server attribute row: a stat by its index and its value (and the
// row's further values).
using Module64Entry = framework::Module64Entry;

// What the score reads of an item.
struct ScoredItem {
    int32_t part = 0;  // 1-12
    int32_t statA1 = 0, statA2 = 0;
    int32_t statB1 = 0, statB2 = 0;
    int32_t statC = 0, statD = 0, statE = 0, statF = 0, statG = 0, statH = 0;
    int32_t upgradeLevel = 0;  // the level in Module62's bonus rows, 0 none
    int32_t rangeBias = 0;
    std::vector<int32_t> socketsA, socketsB;  // item ids of the socketed items
    std::vector<Module64Entry> statEntries;
    std::vector<Module64Entry> currentStats;  // the extra stats' current rows
};

// The totals of the eight scored stats, in the order A, C, B, D, F, G, E, H
// (the stat index order). They wrap on overflow.
using StatTotals = std::array<int32_t, 8>;

class StatKeys {
public:
    // The texts that name seven configured values, in the value order the
    // info overlay and Module21's window print them.
    static constexpr std::array<int32_t, 7> kValueTextIds{104902, 104903, 104904, 104907, 104908, 104905, 104906};
    // The stat pairs (key, value) of an item by its id; none for an unknown id.
    using StatPairsOf = std::function<std::vector<std::pair<std::string, int32_t>>(const std::string& itemId)>;

    // The seven keys of the base stats, which Module12, Module13 and the
    // item windows use: the first seven keys NameOf translates, in order.
    static const std::array<const char*, 7>& BaseKeys();
    // An item's configured base stats (item table row, one value per base
    // key); zeros for a missing row or value.
    static std::array<int32_t, 7> BaseStatsOf(const std::string& itemId);

    static std::string NameOf(const std::string& key);
    static std::string NameOfIndex(int32_t index);
    // The main stat of a part: A for 4 and 8-12, B for every other number.
    static std::string KeyForId(int32_t part);
    // The item's part (item configuration) has A as its main stat.
    static bool IsListedId(const std::string& itemId);
    static const std::vector<std::vector<std::string>>& PartKeyLists();
    static void AddByIndex(StatTotals& totals, int32_t index, int32_t value);
    static void AddByKey(StatTotals& totals, const std::string& key, int32_t value);
    // The item score; 0 without an item. The socketed items' stat pairs come
    // from statPairs (none given: they add nothing).
    static double ScoreItem(const ScoredItem* item, const StatPairsOf& statPairs = {});
};

class Module62Data {
public:
    static inline std::shared_ptr<const framework::JsonValue> Table;
    static inline int32_t MaxLevel = 32;
    // The table, kept once found; none (asked again next time) while missing.
    static const framework::JsonValue* GetTable();
    // A base stat row's configured values, from the table node of its stat
    // index (kStatRowFormat): element 0 into Value7, element 1 into Value6.
    // A missing node, or one that is not a list, leaves both as they are.
    static void FillStatRow(Module64Entry& row);
    static void ResetForTests();
};

}  // namespace features
