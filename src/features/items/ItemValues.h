// The values of an item that the item features (the item list panel, the
// upgrade, socket and transfer windows) read, each under one name, over the
// fields the item catalogue fills: the grade is the frame quality, the
// upgrade level and the range bias are the details record's first and
// fourth values, the part group is the required class, the part is the
// item row's type (ItemUtil::ItemConfig), the row values are
// the owned state (amount, index, container, state). The base stats and
// their bounds come from the item's configuration row.
//
//   if (ItemValues::Level(*item) >= 40 && ItemValues::Grade(*item) < 6) ...
//   double score = StatKeys::ScoreItem(&scored = ItemValues::Scored(*general));
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/StatKeys.h"
#include "features/names/FeatureNames.h"
#include "framework/data/EntityData.h"

namespace net {
class Msg1113;
}

namespace features {

// An item's configured base stats and the bounds of stats A and B.
struct ItemStatRow {
    int32_t part = 0;
    int32_t statA = 0, statB = 0, statC = 0, statD = 0, statE = 0, statF = 0, statG = 0, statH = 0;
    int32_t statA1 = 0, statA2 = 0, statB1 = 0, statB2 = 0;
};

// One row of a server list of the item features' records (Module57, Module58,
// Module58B): eight int32 values, all 0 at first, filled from a five-value
// row and the configured pair of its key in Module62's table (the node at
// kItemRowConfigPrefix + Key).
struct ItemRowEntry {
    int32_t Key = 0;      // row value 2; also the configuration key
    int32_t ValueD = 0;   // not filled by the row
    int32_t ValueA = 0;   // row value 1
    int32_t ValueB = 0;   // row value 4
    int32_t ValueC = 0;   // row value 3
    int32_t ConfigB = 0;  // row value 5, or the pair's element 1
    int32_t ConfigA = 0;  // the pair's element 0
    int32_t ValueE = 0;   // not filled by the row
    bool operator==(const ItemRowEntry&) const = default;

    // The row's values; with a fifth value, ConfigB takes it.
    static ItemRowEntry FromRow(const net::Msg1113& row, bool withFifth);
    // A configured pair (an array) sets ConfigA and, unless the row gave a
    // fifth value, ConfigB; a node of another kind, or none, changes nothing.
    void ApplyConfigPair(bool withFifth);
};

class ItemValues {
public:
    static int32_t Grade(const framework::ItemData& item) { return item.quality; }
    static int32_t Level(const framework::ItemData& item) { return item.level; }
    static int32_t RowValue2(const framework::ItemData& item) { return item.Index; }
    static int32_t RowValue3(const framework::ItemData& item) { return item.Container; }
    static int32_t RowValue4(const framework::ItemData& item) { return item.State; }
    // 0 for an item that is not a general item.
    static int32_t UpgradeLevel(const framework::ItemData& item);
    static int32_t RangeBias(const framework::ItemData& item);
    static int32_t PartGroup(const framework::ItemData& item);
    // The configured part (1-12; the row's value that ItemUtil::ItemConfig
    // reads), -1 without one.
    static int32_t Part(const framework::ItemData& item);
    // The item's configuration row (zeros without one).
    static ItemStatRow Stats(const std::string& itemId);
    // What the item score reads of the item.
    static ScoredItem Scored(const framework::GeneralItemData& item);
    static double Score(const framework::ItemData& item);
    // The id text parsed as a decimal int32 (0 when it is none).
    static int32_t IdOf(const framework::ItemData& item);
};

}  // namespace features
