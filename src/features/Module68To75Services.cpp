// Module73's calls into Module92's purchase popup, Module96's state and
// Module20's count window.
#include "features/Module68To75Services.h"

#include <memory>

#include "engine/core/Service.h"
#include "features/module20/Module20Windows.h"
#include "features/module73/Module73.h"
#include "features/module92/Module92Window.h"
#include "features/module96/Module96State.h"

namespace features {

namespace {

// ---------------------------------------------------------------- Module73

// The item popup's use hands the item (with the shop entry the popup gave
// it) to Module92's purchase popup, which shows it and fills itself a
// moment later. Nothing reads Module20's page key.
class Module73Hooks final : public IModule73Neighbours {
public:
    void StartDelayedItemAction(const std::shared_ptr<framework::ItemData>& item) override {
        if (!item) return;
        if (Module92PurchasePopup* popup = Module92PurchasePopup::Instance()) popup->Open(item);
    }
    bool Module96Active() override { return Module96State::Active; }
    void OpenPurchaseView(const std::shared_ptr<framework::ItemData>& item) override {
        if (item) Module20Runner::Instance()->InvokeLater(item);
    }
};

}  // namespace

void InstallModule68To75Services() {
    static Module73Hooks module73;
    if (!engine::Service<IModule73Neighbours>::Installed()) engine::Service<IModule73Neighbours>::Install(&module73);
}

}  // namespace features
