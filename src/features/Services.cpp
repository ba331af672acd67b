#include "features/Services.h"

#include "engine/core/Service.h"
#include "features/common/ItemCatalog.h"
#include "features/common/WindowOpenHelper.h"
#include "features/module103/Module103.h"
#include "features/module65/Module65.h"
#include "framework/mvc/Services.h"

namespace features {

void InstallServices() {
    engine::Service<framework::IServerTimeListener>::Install(&Module65ServerTimeListener());
    engine::Service<ui::IItemCatalog>::Install(&TheItemCatalogService());
    engine::Service<ui::IItemCellHooks>::Install(&TheItemCellHooks());
    InstallModule103Services();
}

}  // namespace features
