// What the item records and the bag catalog answer for the layers below: the
// item catalog, the item cells' hooks, the catalog's rows and the shortcut
// bar's reads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "scene/services/ItemRecord.h"
#include "ui/popup/PopupServices.h"
#include "ui/window/WindowShortcutBar.h"

namespace features {

// The bag catalog's row of an item (ItemCatalog.GetRow) for the popups (by
// its key) and for the scene's item views (by its number).
class CatalogRows final : public ui::IItemRows, public scene::IItemRowSource {
public:
    std::optional<std::array<int32_t, 4>> GetRow(const std::string& itemKey) const override;
    std::optional<std::array<int32_t, 4>> GetRow(int64_t itemId) const override;
};
CatalogRows& TheCatalogRows();

// What the windows' shortcut bar reads: whether the guide lets input
// through, and whether the catalog's mark table A (0) or B (1) holds a set
// mark (the tables always exist, so never none).
class ShortcutBarReads final : public ui::IShortcutBarServices {
public:
    bool GuideInputEnabled() const override;
    std::optional<bool> CatalogSetHoldsOne(int32_t set) const override;
};
ShortcutBarReads& TheShortcutBarReads();

void InstallItemServices();

}  // namespace features
