// The dispatcher's item operations that other parts of the game call
// directly: the extended record of a server item, the better-equipment
// offer, the configured item's prompt, the fixed item's use, the two fixed
// windows and the jump item table.
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/StatKeys.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowRequests.h"
#include "framework/connection/SceneRequests.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "net/messages/Msg1115.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/MessageBox.h"
#include "ui/popup/PopupNames.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/CodeBuiltPanel.h"

namespace features {

namespace {

using framework::Module64Entry;

// Values 1, 3, 4, 5 and 6 of a listed attribute.
Module64Entry ListedEntry(const net::Msg1113& m) {
    // The remaining fields of the entry keep the defaults of Module64Entry.
    Module64Entry e;
    e.StatIndex = m.statIndex;
    e.Value3 = m.entryValue3;
    e.Value4 = m.colourIndex;
    e.Value5 = m.value;
    e.Value6 = m.highBound;
    return e;
}

// A null list adds nothing and null messages are skipped, so the target can grow by less than the
// list's size.
void AppendAll(std::vector<Module64Entry>& to, const net::Msg1114* list) {
    if (!list) return;
    for (const auto& m : list->entries)
        if (m) to.push_back(ListedEntry(*m));
}

// Null messages are left out, so a pair's position can be lower than that of its message.
std::vector<std::pair<int32_t, int32_t>> Pairs(const net::MessageList<net::Msg1029>& list) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    pairs.reserve(list.size());
    for (const auto& m : list)
        if (m) pairs.emplace_back(m->first, m->second);
    return pairs;
}

// A score as the comparison reads it: truncated toward zero into 32 bits.
int32_t Truncated(double score) {
    // A NaN passes neither range test below, and casting it to an integer is undefined, so it is
    // sorted out first. Infinities also count as 0 rather than as a bound.
    if (!std::isfinite(score)) return 0;
    const double t = std::trunc(score);
    // The bounds are tested before the cast because converting an out-of-range double is
    // undefined: 3e9 becomes 2147483647, while -2.7 simply becomes -2.
    if (t >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (t <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(t);
}

}  // namespace

// Replaces the lists instead of adding to them, so filling the same item twice gives the same
// result. The item is changed in place and returned by reference.
framework::GeneralItemData& FeatureJumpDispatcher::FillItemExtras(framework::GeneralItemData& item,
                                                                  const net::Msg1015& record) {
    // A record decoded from the wire always has its sub-records; one built
    // by hand may not, and then the lists stay empty.
    item.attributeLists = framework::Module64Lists{};
    if (const net::Msg1115* lists = record.statLists.get()) {
        item.attributeLists.value = lists->listValue;
        AppendAll(item.attributeLists.first, lists->firstList.get());
        AppendAll(item.attributeLists.second, lists->secondList.get());
        // A null nested list still adds an empty row, which keeps the row positions equal to those
        // in the message.
        for (const auto& nested : lists->nestedLists) {
            std::vector<Module64Entry> row;
            AppendAll(row, nested.get());
            item.attributeLists.nested.push_back(std::move(row));
        }
    }
    item.attributeList.clear();
    if (const net::Msg1114* attributes = record.attributes.get()) {
        for (const auto& m : attributes->entries) {
            if (!m) continue;
            Module64Entry e;
            e.StatIndex = m->statIndex;
            e.Value3 = m->entryValue3;
            e.Value4 = m->colourIndex;
            e.Value5 = m->value;
            // The message's values are set before this call, and the list receives its copy only
            // afterwards; a later change to e would not reach the stored entry.
            Module62Data::FillStatRow(e);
            item.attributeList.push_back(e);
        }
    }
    item.extraListA = Pairs(record.extraListA);
    item.extraListB = Pairs(record.extraListB);
    item.general3 = record.starLevel;
    item.general4 = record.slot11Value;
    return item;
}

// Walks a copy of bag tab 1 and compares each fitting item with the one the player holds under the
// same ItemConfig number. Every better item gets its own offer, not just the best one. SelectId
// also makes tab 1 the catalog's current tab.
void FeatureJumpDispatcher::PromptBetterEquipment() {
    const std::optional<features::ItemTable> bag = ItemCatalog::Instance().SelectId(1);
    // There is no table until the catalog has received its first bag list.
    if (!bag) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    auto* panels = engine::Service<IGuideItemPanels>::Find();
    for (const auto& [slot, entry] : *bag) {
        const auto* item = dynamic_cast<const framework::GeneralItemData*>(entry.get());
        // The cast gives null for an empty slot as well as for an item that is not general. An
        // item of exactly the player's level still qualifies.
        if (!item || item->partExtra != own->Field6 || item->level > own->Level) continue;
        auto held = own->ItemsA.find(ui::ItemUtil::ItemConfig(item->IdText));
        // Nothing held counts as 0, so a bag item needs a truncated score of at least 1 to be
        // offered for an empty place.
        const int32_t heldScore =
            held == own->ItemsA.end() || !held->second ? 0 : Truncated(ScoreItem(held->second.get()));
        // Both sides are compared without their fractions: 120.9 against a held 120.1 is 120
        // against 120 and gives no offer, while 121.0 against 120.9 does.
        if (heldScore >= Truncated(ScoreItem(item))) continue;
        if (panels)
            panels->ShowTitled(framework::TextTable::GetTextById(106000), item->IdText,
                               framework::TextTable::GetTextById(100217), false, true, true);
    }
}

// Starts a chain of up to two questions that ends in SendConfiguredItemNotification. The
// identifier is kept in configuredItemId because the callbacks take no arguments and read it from
// there.
void FeatureJumpDispatcher::PromptConfiguredItem() {
    const auto route = framework::ConfigTables::Instance().Get(names::kRouteConfigTable);
    configuredItemId = ui::ConfigPath::GetInt(
        route.get(), std::to_string(names::kRouteConfiguredItemRow) + names::kRouteConfiguredItemSuffix);
    // A value below 1 means no item is configured, and no question appears.
    if (configuredItemId < 1) return;
    const auto items = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    // A missing name leaves an empty place in the question; it does not stop it.
    const std::string name =
        ui::ConfigPath::GetString(items.get(), std::to_string(configuredItemId) + names::kItemNameSuffix).value_or("");
    const std::string text = framework::FormatIndexedSafe(framework::TextTable::GetTextById(107570), {name});
    ui::DialogCallback confirmed;
    confirmed += engine::Callback<void()>(&FeatureJumpDispatcher::OnConfiguredItemConfirmed);
    // This is a static flag of the dialog, not an argument of Show, so it has to be set before the
    // call.
    ui::ConfirmDialog::showSecondButton = true;
    ui::ConfirmDialog::Instance()->Show(text, confirmed, "", {}, 0, false, 24, 400, 250);
}

// The bag is checked when the player confirms, not when the question opens, so pieces gained or
// used in between count. With at least one piece the notification goes out at once; otherwise a
// second question comes first.
void FeatureJumpDispatcher::OnConfiguredItemConfirmed() {
    if (ui::ItemUtil::HasAtLeast(std::to_string(configuredItemId), 1)) {
        SendConfiguredItemNotification();
        return;
    }
    // The delegate leads to the same notification as the direct path; the null in the next place
    // means the other answer has no handler.
    ui::MessageBox::Show(framework::TextTable::GetTextById(107571),
                         ui::MessageBox::Delegate(&FeatureJumpDispatcher::SendConfiguredItemNotification), nullptr,
                         framework::TextTable::GetTextById(101023), framework::TextTable::GetTextById(101024), 2, 0);
}

void FeatureJumpDispatcher::SendConfiguredItemNotification() {
    framework::AppFacade::Instance().SendNotification(names::kConfiguredItemNotification);
}

// False means that no piece is held or that the request was not sent; true reports the sending,
// not the outcome of the use.
bool FeatureJumpDispatcher::TryUseFixedItem() {
    if (!ui::ItemUtil::HasAtLeast(names::kFixedUseItemId, 1)) return false;
    std::unordered_map<std::string, engine::Value> table{
        {ui::popup::kTableModeKey, engine::Value(names::kFixedUseMode)},
        {ui::popup::kTableValueKey, engine::Value(names::kFixedUseValue)}};
    // Without the game connection nothing goes out (logged there).
    return framework::SceneRequests::SendTable(engine::Value(std::move(table)));
}

void FeatureJumpDispatcher::OpenPagedWindow() {
    if (!entry) return;
    // Jump identifiers 1400 to 1402 stand for pages 0 to 2, so 1401 opens page 1; others are
    // ignored.
    const int32_t page = entry->jumpId - 1400;
    if (page < 0 || page > 2) return;
    // Flag and page are stored before the request goes out, so that a handler running within the
    // call already finds them.
    pagedWindowRequested = true;
    pagedWindowPage = page;
    SendWindowRequest(names::kJumpPagedWindow, 0, 0);
}

void FeatureJumpDispatcher::OpenFixedWindow() { SendWindowRequest(names::kJumpFixedWindow, 0, 0); }

// Only a table that is a JSON object is kept, so after a failed load the next call asks again.
// Callers get null until then, and the pointer belongs to itemTable.
const framework::JsonValue* FeatureJumpDispatcher::ItemTable() {
    if (!itemTable) {
        auto table = framework::ConfigTables::Instance().Get(names::kJumpItemTable);
        if (table && table->IsObject()) itemTable = table;
    }
    return itemTable.get();
}

void FeatureJumpDispatcher::UsePending() {
    // The count the code panel holds.
    const int32_t count = ui::CodeBuiltPanel::currentValue;
    // Without a waiting entry, or with a count below 1, nothing is sent.
    if (amountEntry && count >= 1) SendUseRequest(amountEntry, count);
}

}  // namespace features
