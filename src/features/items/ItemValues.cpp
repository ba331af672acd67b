/*
 * Turns item data, configuration rows and server rows into the plain numbers the item features
 * work with. Values that exist on a general item alone are reached through a cast and read as 0 on
 * other kinds, while configured stats come from the item table through a reader that makes
 * unreadable text 0. Scoring joins both sources: Score casts the item, Scored gathers its row and
 * its own state into one record, and StatKeys::ScoreItem takes that record together with
 * StatPairsOf, its lookup for socketed items.
 */
#include "features/items/ItemValues.h"

#include <charconv>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "features/names/FeatureNames.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg1113.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

namespace n = names;

const framework::GeneralItemData* General(const framework::ItemData& item) {
    // The pointer form of the cast yields null for another kind of item instead of throwing, so
    // callers test the result.
    return dynamic_cast<const framework::GeneralItemData*>(&item);
}

int32_t IntOr0(const framework::JsonValue* row, const std::string& key) {
    // The catch sits around a single column, so one bad value costs that column alone and Stats
    // goes on reading the others.
    try {
        return row ? ui::ConfigPath::GetInt(row, key) : 0;
    } catch (const std::exception&) {
        return 0;  // a value that does not read counts as none
    }
}

// The configured stat pairs (key text, amount) of an item, for the score's
// socketed items: none for an unknown item or pairs that don't read.
std::vector<std::pair<std::string, int32_t>> StatPairsOf(const std::string& itemId) {
    std::vector<std::pair<std::string, int32_t>> pairs;
    const auto item = ui::ItemUtil::GetItemDataFor(itemId);
    if (!item || !item->arrayNode || !item->arrayNode->IsArray()) return pairs;
    for (const framework::JsonValue& pair : item->arrayNode->AsArray()) {
        // An entry that is no array or has fewer than two elements is skipped without ending the
        // loop; elements after the second are ignored.
        if (!pair.IsArray() || pair.AsArray().size() < 2) continue;
        try {
            const std::string amount = ui::ConfigPath::TextOf(pair.AsArray()[1]);
            // Both texts are converted before emplace_back runs, so a throw leaves no half-filled
            // pair in the list.
            pairs.emplace_back(ui::ConfigPath::TextOf(pair.AsArray()[0]),
                               int32_t(ui::ConfigPath::ParseInteger(amount, INT32_MIN, INT32_MAX)));
        } catch (const std::exception&) {
            continue;  // an amount that does not read adds nothing
        }
    }
    return pairs;
}

}  // namespace

ItemRowEntry ItemRowEntry::FromRow(const net::Msg1113& row, bool withFifth) {
    ItemRowEntry e;
    e.Key = row.statIndex;
    e.ValueA = row.entryValue3;
    e.ValueB = row.colourIndex;
    e.ValueC = row.value;
    if (withFifth) e.ConfigB = row.highBound;
    // Comes last because it looks the pair up by Key. For a configured pair [3, 9], ConfigA
    // becomes 3 and ConfigB 9; with a fifth value of 20 in the row, ConfigA is 3 and ConfigB stays
    // 20.
    e.ApplyConfigPair(withFifth);
    return e;
}

void ItemRowEntry::ApplyConfigPair(bool withFifth) {
    const framework::JsonValue* table = Module62Data::GetTable();
    const framework::JsonValue* node = nullptr;
    try {
        node = table ? ui::ConfigPath::GetNode(table, n::kItemRowConfigPrefix + std::to_string(Key)) : nullptr;
    } catch (const std::exception&) {
        node = nullptr;
    }
    // Leaves before the first assignment, so a missing or short pair keeps both fields as they
    // were.
    if (!node || !node->IsArray() || node->AsArray().size() < 2) return;
    const auto element = [&](size_t i) {
        try {
            return ui::ConfigPath::GetInt(node, std::to_string(i));
        } catch (const std::exception&) {
            return 0;  // a value that does not read counts as 0
        }
    };
    ConfigA = element(0);
    if (!withFifth) ConfigB = element(1);
}

int32_t ItemValues::UpgradeLevel(const framework::ItemData& item) {
    const auto* g = General(item);
    return g ? g->general3 : 0;
}

int32_t ItemValues::RangeBias(const framework::ItemData& item) {
    const auto* g = General(item);
    return g ? g->general4 : 0;
}

int32_t ItemValues::PartGroup(const framework::ItemData& item) {
    const auto* g = General(item);
    return g ? g->partExtra : 0;
}

int32_t ItemValues::Part(const framework::ItemData& item) { return ui::ItemUtil::ItemConfig(item.IdText); }

ItemStatRow ItemValues::Stats(const std::string& itemId) {
    ItemStatRow r;
    auto items = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    const framework::JsonValue* row = items && items->IsObject() ? items->Find(itemId) : nullptr;
    // An id without a row returns part 0, as ItemConfig has not been asked yet.
    if (!row || !row->IsObject()) return r;
    const auto at = [&](const std::string& key) { return IntOr0(row, key); };
    r.part = ui::ItemUtil::ItemConfig(itemId);
    r.statA = at(n::kStatA), r.statB = at(n::kStatB), r.statC = at(n::kStatC), r.statD = at(n::kStatD);
    r.statE = at(n::kStatE), r.statF = at(n::kStatF), r.statG = at(n::kStatG), r.statH = at(n::kStatH);
    // The bounds' keys are the stat's own key with a low or high suffix appended.
    r.statA1 = at(std::string(n::kStatA) + n::kStatLowSuffix);
    r.statA2 = at(std::string(n::kStatA) + n::kStatHighSuffix);
    r.statB1 = at(std::string(n::kStatB) + n::kStatLowSuffix);
    r.statB2 = at(std::string(n::kStatB) + n::kStatHighSuffix);
    return r;
}

ScoredItem ItemValues::Scored(const framework::GeneralItemData& item) {
    const ItemStatRow r = Stats(item.IdText);
    ScoredItem s;
    s.part = r.part;
    // The score record takes the bounds of stats A and B, not the row's plain statA and statB.
    s.statA1 = r.statA1, s.statA2 = r.statA2, s.statB1 = r.statB1, s.statB2 = r.statB2;
    s.statC = r.statC, s.statD = r.statD, s.statE = r.statE, s.statF = r.statF, s.statG = r.statG;
    s.statH = r.statH;
    s.upgradeLevel = item.general3;
    s.rangeBias = item.general4;
    // Keeps the ids in list order and drops the second value: {{200001, 1}, {1400301, 1}} gives
    // 200001, 1400301.
    for (const auto& [id, value] : item.extraListA) s.socketsA.push_back(id);
    for (const auto& [id, value] : item.extraListB) s.socketsB.push_back(id);
    s.statEntries = item.attributeList;
    s.currentStats = item.attributeLists.first;
    return s;
}

double ItemValues::Score(const framework::ItemData& item) {
    const auto* g = General(item);
    if (!g) return 0;
    const ScoredItem s = Scored(*g);
    return StatKeys::ScoreItem(&s, StatPairsOf);
}

int32_t ItemValues::IdOf(const framework::ItemData& item) {
    int32_t id = 0;
    const std::string& t = item.IdText;
    // Reads the leading decimal digits, so "12ab" gives 12. Empty text, text that starts otherwise
    // and a number beyond int32 leave id at 0.
    std::from_chars(t.data(), t.data() + t.size(), id);
    return id;
}

}  // namespace features
