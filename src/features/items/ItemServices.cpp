/*
 * Adapts the item catalog and the guide session to the interfaces that other layers read, and
 * installs these adapters with the module's other services. The adapters hold no data: each call
 * reads the catalog or the session anew, so answers follow their current state.
 */
#include "features/items/ItemServices.h"

#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemFeatureLinks.h"
#include "features/items/ItemWindowShared.h"
#include "features/items/WindowOpenHelper.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"

namespace features {

namespace {

// The catalog's row of an identifier in its field order (amount, index,
// container, state); none before the bag list has arrived.
std::optional<std::array<int32_t, 4>> RowOf(std::string_view id) {
    const std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(id);
    if (!row) return std::nullopt;
    return std::array<int32_t, 4>{row->amount, row->index, row->container, row->state};
}

}  // namespace

std::optional<std::array<int32_t, 4>> CatalogRows::GetRow(const std::string& itemKey) const { return RowOf(itemKey); }

// The number becomes decimal text, so 4001 and "4001" reach the same row.
std::optional<std::array<int32_t, 4>> CatalogRows::GetRow(int64_t itemId) const {
    return RowOf(std::to_string(itemId));
}

// The function-local static is built on the first call and keeps its address, which lets
// InstallItemServices register a plain pointer.
CatalogRows& TheCatalogRows() {
    static CatalogRows rows;
    return rows;
}

bool ShortcutBarReads::GuideInputEnabled() const { return GuideSession::inputEnabled; }

// No value means an unknown set number, such as 2. A known set with an empty table, or with
// nothing but false marks, answers false.
std::optional<bool> ShortcutBarReads::CatalogSetHoldsOne(int32_t set) const {
    if (set != 0 && set != 1) return std::nullopt;
    const std::map<int32_t, bool>& marks = set == 0 ? ItemCatalog::markTableA : ItemCatalog::markTableB;
    for (const auto& [part, marked] : marks)
        if (marked) return true;
    return false;
}

ShortcutBarReads& TheShortcutBarReads() {
    static ShortcutBarReads reads;
    return reads;
}

void InstallItemServices() {
    // One object serves both row interfaces, so popups and scene views get the same answers.
    engine::Service<ui::IItemRows>::Install(&TheCatalogRows());
    engine::Service<scene::IItemRowSource>::Install(&TheCatalogRows());
    engine::Service<ui::IShortcutBarServices>::Install(&TheShortcutBarReads());
    engine::Service<ui::IItemCatalog>::Install(&TheItemCatalogService());
    engine::Service<ui::IItemCellHooks>::Install(&TheItemCellHooks());
    engine::Service<IItemWindowHooks>::Install(&TheItemWindowHooks());
    engine::Service<IItemFeatureLinks>::Install(&TheItemFeatureLinks());
}

}  // namespace features
