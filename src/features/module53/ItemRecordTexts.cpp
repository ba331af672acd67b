/*
 * Turns a full item record into the fields and texts that the detail panels show. FillRecordLists
 * copies the record's nested lists into the item through RowsOf and EntryOf, and adds the extra
 * stats with their ranges from Module62's table. The text methods work on an already filled item:
 * the bonus, padding and gap texts come from EquipDetailPanel, while the stat lines are put
 * together here from ItemValues and StatKeys. No state is kept between calls.
 */
#include "features/module53/ItemRecordTexts.h"

#include <array>
#include <exception>

#include "features/items/DetailPanels.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/module53/Module53Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0236.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "net/messages/Msg1115.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

namespace n = names;

// The node is looked up before it is read, so a missing path gives 0 without relying on an
// exception.
int32_t IntOr0(const framework::JsonValue* root, const std::string& path) {
    if (!root) return 0;
    try {
        return ui::ConfigPath::GetNode(root, path) ? ui::ConfigPath::GetInt(root, path) : 0;
    } catch (const std::exception&) {
        return 0;  // a value that does not read counts as 0
    }
}

// A null list gives an empty result, and null rows are dropped, so a position in the result can be
// lower than in the message.
std::vector<framework::Module64Entry> RowsOf(const net::Msg1114* list) {
    std::vector<framework::Module64Entry> out;
    if (!list) return out;
    for (std::size_t i = 0; i < list->entries.size(); ++i)
        if (const auto& row = list->entries[i]) out.push_back(ItemRecordTexts::EntryOf(*row));
    return out;
}

}  // namespace

// Value7 is not set here and keeps the entry's default.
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
        // A null nested list still adds an empty one, so each nested list keeps its index from the
        // record.
        for (std::size_t i = 0; i < r->nestedLists.size(); ++i) lists.nested.push_back(RowsOf(r->nestedLists[i].get()));
    }
    // Assigned even when the record has no lists, so an item that is filled again loses its
    // earlier ones.
    item.attributeLists = std::move(lists);
    // Cleared first because the loop below only appends; a second fill would otherwise double the
    // stats.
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
            // The stat's row of the table, by the one key every record builder forms.
            const std::string key = std::to_string(e.StatIndex) + n::kItemAttributeRangeSuffix;
            const framework::JsonValue* range = table ? ui::ConfigPath::GetNode(table, key) : nullptr;
            if (range && range->IsArray()) {
                // Element 0 is the lower bound and element 1 the upper: a row [5, 20] gives Value7
                // = 5 and Value6 = 20.
                e.Value7 = IntOr0(range, "0");
                e.Value6 = IntOr0(range, "1");
            }
            item.attributeList.push_back(e);
        }
    }
}

std::string ItemRecordTexts::BonusText(const framework::GeneralItemData& item, const std::string& statKey) {
    return EquipDetailPanel::StarBonus(item, statKey, true);
}

const std::string& ItemRecordTexts::Padding(int32_t length) { return EquipDetailPanel::Padding(length); }

std::string ItemRecordTexts::PadValue(const std::string& text) { return EquipDetailPanel::PadColumn(text); }

std::string ItemRecordTexts::ColumnGap(const std::string& text) { return EquipDetailPanel::GapAfter(text); }

// A null item also fails the cast and gives the empty text.
std::string ItemRecordTexts::StatLinesText(const framework::ItemData* item) {
    const auto* general = dynamic_cast<const framework::GeneralItemData*>(item);
    if (!general) return "";
    const ItemStatRow r = ItemValues::Stats(general->IdText);
    // The values are matched to the base keys by position, so their order must be that of
    // StatKeys::BaseKeys(), which may hold at most seven keys.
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
