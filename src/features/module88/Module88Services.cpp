// What the item module installs for itself: whether Module36's storage
// window is open (the gained items then reach the guide's hooks).
#include "engine/core/Service.h"
#include "features/module36/Module36StoreWindow.h"
#include "features/module88/Module88.h"

namespace features {

namespace {

class ItemModuleHooks : public IItemModuleHooks {
public:
    bool Module36SecondWindowOpen() override { return Module36StorageWindow::instance != nullptr; }
};

}  // namespace

void InstallModule88Services() {
    static ItemModuleHooks itemHooks;
    engine::Service<IItemModuleHooks>::Install(&itemHooks);
}

}  // namespace features
