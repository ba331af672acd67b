/*
 * Maps stat keys to display names, item parts and positions in a totals array, and turns an item's
 * stats into one score. Two key orders coexist: kAll serves the names and base stats, while
 * kByIndex gives the positions in StatTotals. ScoreItem starts from zeroed totals, adds part
 * bonuses, attribute entries and socketed stats through AddByKey and AddByIndex, then combines
 * them with the item's own values. Its bonus rows and FillStatRow read the table that
 * Module62Data::GetTable fetches on first use and keeps.
 */
#include "features/items/StatKeys.h"

#include <cstdlib>

#include "features/config/LenientConfig.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

namespace n = names;

// The scored keys in stat index order: A, C, B, D, F, G, E, H.
const std::array<const char*, 8> kByIndex = {n::kStatA, n::kStatC, n::kStatB, n::kStatD,
                                             n::kStatF, n::kStatG, n::kStatE, n::kStatH};
// The first seven entries are the base keys, so reordering them changes BaseKeys and the layout of
// BaseStatsOf. The last two have names but no place in kByIndex, so AddByKey ignores them.
const std::array<const char*, 10> kAll = {n::kStatA, n::kStatB, n::kStatC, n::kStatD, n::kStatE,
                                          n::kStatF, n::kStatG, n::kStatH, n::kStatI, n::kStatJ};

// Sums and products that wrap as 32-bit two's complement numbers: formed
// unsigned (where overflow is defined), then read back as signed.
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Twice(int32_t a) { return Add(a, a); }

// The result is a position in StatTotals: kStatC gives 1 and kStatB gives 2, unlike their places
// in kAll. An unknown key gives -1, which AddByIndex drops.
int32_t IndexOfKey(const std::string& key) {
    for (size_t i = 0; i < kByIndex.size(); ++i)
        if (key == kByIndex[i]) return static_cast<int32_t>(i);
    return -1;
}

using config::IntAt;
using config::NodeAt;

}  // namespace

const std::array<const char*, 7>& StatKeys::BaseKeys() {
    static const std::array<const char*, 7> keys = {kAll[0], kAll[1], kAll[2], kAll[3], kAll[4], kAll[5], kAll[6]};
    return keys;
}

std::array<int32_t, 7> StatKeys::BaseStatsOf(const std::string& itemId) {
    // Zeroed first, so a missing table, row or field reads as 0.
    std::array<int32_t, 7> values{};
    auto items = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    const framework::JsonValue* row = items && items->IsObject() ? items->Find(itemId) : nullptr;
    if (row == nullptr || !row->IsObject()) return values;
    for (size_t i = 0; i < values.size(); ++i)
        if (NodeAt(row, BaseKeys()[i])) values[i] = IntAt(row, BaseKeys()[i]);
    return values;
}

std::string StatKeys::NameOf(const std::string& key) {
    for (const char* k : kAll)
        if (key == k) return framework::TextTable::GetText(std::string(n::kStatTextPrefix) + k);
    return {};
}

std::string StatKeys::NameOfIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(kByIndex.size())) return {};
    return NameOf(kByIndex[static_cast<size_t>(index)]);
}

// Parts 4 and 8 to 12 give kStatA. Any other number gives kStatB, including the -1 of a missing
// item, which IsListedId therefore reports as not listed.
std::string StatKeys::KeyForId(int32_t part) {
    switch (part) {
        case 4:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
            return n::kStatA;
        default:
            return n::kStatB;
    }
}

bool StatKeys::IsListedId(const std::string& itemId) {
    // The part as the item helpers read it (-1 for an item or a field that is missing).
    return KeyForId(ui::ItemUtil::ItemConfig(itemId)) != n::kStatB;
}

// The outer position is the part number minus 1, so part 2 reads the second list. ScoreItem admits
// parts 1 to 12 to match the twelve lists, and its early break makes the order inside a list
// matter.
const std::vector<std::vector<std::string>>& StatKeys::PartKeyLists() {
    static const std::vector<std::vector<std::string>> lists = {{n::kStatB},
                                                                {n::kStatB, n::kStatC},
                                                                {n::kStatB, n::kStatC},
                                                                {n::kStatA},
                                                                {n::kStatC},
                                                                {n::kStatC},
                                                                {n::kStatB},
                                                                {n::kStatA},
                                                                {n::kStatA},
                                                                {n::kStatA},
                                                                {n::kStatA},
                                                                {n::kStatA}};
    return lists;
}

void StatKeys::AddByIndex(StatTotals& totals, int32_t index, int32_t value) {
    // Indices from data rows may lie outside the totals; they are skipped rather than written out
    // of bounds.
    if (index < 0 || index >= static_cast<int32_t>(totals.size())) return;
    int32_t& t = totals[static_cast<size_t>(index)];
    t = Add(t, value);
}

void StatKeys::AddByKey(StatTotals& totals, const std::string& key, int32_t value) {
    AddByIndex(totals, IndexOfKey(key), value);
}

// A null item scores 0, and an empty statPairs leaves the sockets out of the score.
double StatKeys::ScoreItem(const ScoredItem* item, const StatPairsOf& statPairs) {
    if (!item) return 0.0;
    StatTotals totals{};
    const ScoredItem& it = *item;

    // Level bonuses of the rows of the item's part.
    const framework::JsonValue* bonus = NodeAt(Module62Data::GetTable(), n::kModule62ItemCount);
    const framework::JsonValue* rows = NodeAt(bonus, n::kModule62BonusList);
    const size_t count = rows && rows->IsArray() ? rows->AsArray().size() : 0;
    if (it.part >= 1 && it.part <= 12) {
        for (size_t i = 0; i < count; ++i) {
            const std::string row = n::kModule62BonusItem + std::to_string(i);
            // Several rows may carry the same part, and their bonuses add up.
            if (IntAt(bonus, row + n::kModule62BonusPart) != it.part) continue;
            const framework::JsonValue* rowNode = NodeAt(bonus, row);
            for (const std::string& key : PartKeyLists()[static_cast<size_t>(it.part - 1)]) {
                int32_t a = 0, b = 0;
                // Upgrade level 3 reads step 2 of the row. At level 0 both amounts stay 0, so the
                // row adds nothing.
                if (it.upgradeLevel != 0) {
                    const std::string step = key + n::kModule62PathSep + std::to_string(int64_t(it.upgradeLevel) - 1);
                    a = IntAt(rowNode, step + n::kModule62SuffixA);
                    b = IntAt(rowNode, step + n::kModule62SuffixB);
                }
                // Widening to 64 bits keeps the subtraction from overflowing. Amounts of 120 and
                // 150 give 30, in either order.
                const int32_t d = static_cast<int32_t>(std::llabs(int64_t(a) - int64_t(b)));
                // Ends the keys of this row, not the rows: for parts 2 and 3 a zero difference for
                // kStatB also skips kStatC.
                if (d == 0) break;
                AddByKey(totals, key, d);
            }
        }
    }
    // Attribute rows: each list only when its first amount is not 0. The
    // amount of a row (the record's third value) is the entry's Value5, as
    // the item records fill it.
    for (const auto* list : {&it.statEntries, &it.currentStats})
        if (!list->empty() && list->front().Value5 != 0)
            for (const Module64Entry& e : *list) AddByIndex(totals, e.StatIndex, e.Value5);
    // Socketed items (B skips the empty sockets, id 0).
    if (statPairs) {
        for (int32_t id : it.socketsA)
            for (const auto& [key, value] : statPairs(std::to_string(id))) AddByKey(totals, key, value);
        for (int32_t id : it.socketsB)
            if (id != 0)
                for (const auto& [key, value] : statPairs(std::to_string(id))) AddByKey(totals, key, value);
    }

    // The index isn't checked here, so t may be called just with keys listed in kByIndex; another
    // key's -1 would read out of bounds.
    const auto t = [&](const char* key) { return totals[static_cast<size_t>(IndexOfKey(key))]; };
    // The bias slides the result between statA2 and statA1: -9 gives f = 1 and so statA1, 9 gives
    // 0 and so statA2, and 0 gives the midpoint. With statA1 at 100, statA2 at 60 and no bias, the
    // blend is 80.
    const float f = static_cast<float>(it.rangeBias) / -18.0f + 0.5f;
    const float g1 = static_cast<float>(t(n::kStatA)) +
                     (static_cast<float>(it.statA2) + static_cast<float>(Sub(it.statA1, it.statA2)) * f);
    // The kStatB total counts once for each of the two values, and the later halving is an integer
    // division. With 10, 15 and a total of 3 the sum is 31, and its half is 15.
    const int32_t bSum = Add(Add(it.statB1, t(n::kStatB)), Add(it.statB2, t(n::kStatB)));
    const float g2 = static_cast<float>(bSum / 2) + static_cast<float>(Add(it.statC, t(n::kStatC))) / 50.0f +
                     static_cast<float>(Add(it.statH, t(n::kStatH))) / 100.0f;
    // F and G count double, D and E once; the sum stays in wrapping 32-bit integers until it is
    // widened below.
    const int32_t g3 =
        Add(Add(Twice(Add(Add(it.statF, t(n::kStatF)), Add(it.statG, t(n::kStatG)))), Add(it.statD, t(n::kStatD))),
            Add(it.statE, t(n::kStatE)));
    return 2.0 * (static_cast<double>(g1) + static_cast<double>(g2) + static_cast<double>(g3));
}

const framework::JsonValue* Module62Data::GetTable() {
    // A table that isn't available yet isn't remembered as missing, so the next call tries again.
    // Once kept, Table holds the data that the returned pointer refers to.
    if (!Table) {
        auto table = framework::ConfigTables::Instance().Get(n::kModule62Table);
        if (table && table->IsObject()) Table = table;
    }
    return Table.get();
}

void Module62Data::FillStatRow(Module64Entry& row) {
    const framework::JsonValue* node =
        NodeAt(GetTable(), FormatIndexed(n::kStatRowFormat, {std::to_string(row.StatIndex)}));
    if (!node || !node->IsArray()) return;
    // The entry at 0 goes to Value7 and the entry at 1 to Value6, so a row of 5 and 9 sets Value7
    // to 5 and Value6 to 9. Without an array the record keeps its former values.
    row.Value7 = IntAt(node, "0");
    row.Value6 = IntAt(node, "1");
}

void Module62Data::ResetForTests() {
    // Dropping the kept table makes the next GetTable fetch it anew.
    Table.reset();
    MaxLevel = n::kModule62MaxLevelStart;
}

}  // namespace features
