#include "features/module53/ItemRecordTexts.h"

#include <array>
#include <exception>

#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/module53/Module53Names.h"
#include "net/messages/Msg0236.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "net/messages/Msg1115.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

namespace n = names;

int32_t IntOr0(const framework::JsonValue* root, const std::string& path) {
    if (!root) return 0;
    try {
        return ui::ConfigPath::GetNode(root, path) ? ui::ConfigPath::GetInt(root, path) : 0;
    } catch (const std::exception&) {
        return 0;  // a value that does not read counts as 0
    }
}

std::vector<framework::Module64Entry> RowsOf(const net::Msg1114* list) {
    std::vector<framework::Module64Entry> out;
    if (!list) return out;
    for (std::size_t i = 0; i < list->entries.size(); ++i)
        if (const auto& row = list->entries[i]) out.push_back(ItemRecordTexts::EntryOf(*row));
    return out;
}

}  // namespace

framework::Module64Entry ItemRecordTexts::EntryOf(const net::Msg1113& row) {
    // The seven values in the entry's order: stat index, a value these
    // texts do not use, first value, quality, value, upper and lower value.
    framework::Module64Entry e;
    e.StatIndex = row.statIndex;
    e.Value3 = row.entryValue3;
    e.Value4 = row.colourIndex;
    e.Value5 = row.value;
    e.Value6 = row.highBound;
    return e;
}

void ItemRecordTexts::FillRecordLists(framework::GeneralItemData& item, const net::Msg0236& record) {
    framework::Module64Lists lists;
    if (const net::Msg1115* r = record.recordLists.get()) {
        lists.value = r->listValue;
        lists.first = RowsOf(r->firstList.get());
        lists.second = RowsOf(r->secondList.get());
        for (std::size_t i = 0; i < r->nestedLists.size(); ++i) lists.nested.push_back(RowsOf(r->nestedLists[i].get()));
    }
    item.attributeLists = std::move(lists);
    item.attributeList.clear();
    const framework::JsonValue* table = Module62Data::GetTable();
    if (const net::Msg1114* extra = record.extraStats.get()) {
        for (std::size_t i = 0; i < extra->entries.size(); ++i) {
            const auto& row = extra->entries[i];
            if (!row) continue;
            framework::Module64Entry e;
            e.StatIndex = row->statIndex;
            e.Value4 = row->colourIndex;
            e.Value5 = row->value;
            e.Value3 = row->entryValue3;
            const std::string key = n::kDetailRangePrefix + std::to_string(e.StatIndex);
            const framework::JsonValue* range = table ? ui::ConfigPath::GetNode(table, key) : nullptr;
            if (range && range->IsArray()) {
                e.Value7 = IntOr0(range, "0");
                e.Value6 = IntOr0(range, "1");
            }
            item.attributeList.push_back(e);
        }
    }
}

std::string ItemRecordTexts::BonusText(const framework::GeneralItemData& item, const std::string& statKey) {
    std::string result;
    const framework::JsonValue* table = Module62Data::GetTable();
    if (!table) return result;
    const auto& partKeys = StatKeys::PartKeyLists();
    const framework::JsonValue* root = ui::ConfigPath::GetNode(table, n::kDetailBonusRoot);
    const framework::JsonValue* rows = root ? ui::ConfigPath::GetNode(root, n::kDetailBonusRows) : nullptr;
    if (!rows || !rows->IsArray()) return result;
    const int32_t count = int32_t(rows->AsArray().size());
    // A part outside the per-part key lists has no bonus keys.
    if (item.part < 1 || item.part > int32_t(partKeys.size())) return result;
    const std::vector<std::string>& keys = partKeys[std::size_t(item.part - 1)];
    const int32_t level = item.general3;
    for (int32_t i = 0; i < count; ++i) {
        const std::string rowPath = n::kDetailBonusRowPrefix + std::to_string(i);
        if (IntOr0(root, rowPath + n::kDetailBonusPartSuffix) != item.part) continue;
        const framework::JsonValue* row = ui::ConfigPath::GetNode(root, rowPath);
        if (keys.empty()) continue;
        for (const std::string& key : keys) {
            int32_t a = 0, b = 0;
            if (level != 0) {
                const std::string path = key + n::kDetailBonusLevelSeparator + std::to_string(level - 1);
                a = IntOr0(row, path + n::kDetailBonusFirstSuffix);
                b = IntOr0(row, path + n::kDetailBonusSecondSuffix);
            }
            if (key != statKey) continue;
            const int32_t d = a > b ? a - b : b - a;
            if (d != 0)
                result += ui::ItemUtil::Colored(n::kDetailBonusPrefix + std::to_string(d), n::kDetailBonusColour);
            break;
        }
    }
    return result;
}

const std::string& ItemRecordTexts::Padding(int32_t length) {
    // Spaces that line the values up in the panel's font: a value of one
    // character gets the most.
    static const std::array<std::string, 11> kPadding = {
        "", "          ", "         ", "        ", "       ", "      ", "     ", "    ", "   ", "  ", " "};
    static const std::string kNone;
    return length >= 1 && length <= 10 ? kPadding[std::size_t(length)] : kNone;
}

std::string ItemRecordTexts::PadValue(const std::string& text) {
    const int32_t length = int32_t(text.size());
    if (length < 1 || length > 10) return text;
    return text + Padding(length);
}

std::string ItemRecordTexts::ColumnGap(const std::string& text) {
    static const std::array<std::string, 5> kGaps = {"", "            ", "           ", "          ", "         "};
    const int32_t length = int32_t(text.size());
    if (length >= 1 && length <= 4) return kGaps[std::size_t(length)];
    if (length == 5) return Padding(8);
    return Padding(6);
}

std::string ItemRecordTexts::StatLinesText(const framework::ItemData* item) {
    const auto* general = dynamic_cast<const framework::GeneralItemData*>(item);
    if (!general) return "";
    const ItemStatRow r = ItemValues::Stats(general->IdText);
    const std::array<int32_t, 7> values = {r.statA1, r.statB1, r.statC, r.statD, r.statE, r.statF, r.statG};
    const auto& keys = StatKeys::BaseKeys();
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (values[i] < 1) continue;
        text += std::string(n::kDetailStatLinePrefix) + StatKeys::NameOf(keys[i]) + n::kDetailStatValuePrefix +
                std::to_string(values[i]) + n::kDetailStatLineSuffix;
    }
    return text;
}

}  // namespace features
