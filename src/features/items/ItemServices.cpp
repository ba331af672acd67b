#include "features/items/ItemServices.h"

#include "engine/core/Service.h"
#include "features/items/ItemCatalog.h"
#include "features/items/WindowOpenHelper.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"

namespace features {

void InstallItemServices() {
    engine::Service<ui::IItemCatalog>::Install(&TheItemCatalogService());
    engine::Service<ui::IItemCellHooks>::Install(&TheItemCellHooks());
}

}  // namespace features
