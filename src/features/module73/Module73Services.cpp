// What Module73 installs: the item store's kind-3 change sets on the own
// character's looks, and its calls into Module92's purchase popup and
// Module20's count window.
#include <memory>

#include "engine/core/Service.h"
#include "features/module20/Module20Windows.h"
#include "features/module73/Module73.h"
#include "features/module88/Module88.h"
#include "features/module92/Module92Window.h"

namespace features {

namespace {

// The kind-3 changes are the looks on the own character.
struct Kind3Changes final : IKind3ItemChanges {
    void Kind3ApplyChanges(const ItemChangeSet* set) override {
        if (set) Module73Controller::ApplyItemChanges(*set);
    }
};

// The item popup's use hands the item (with the shop entry the popup gave
// it) to Module92's purchase popup, which shows it and fills itself a
// moment later. Nothing reads Module20's page key.
class Module73Hooks final : public IModule73Neighbours {
public:
    void StartDelayedItemAction(const std::shared_ptr<framework::ItemData>& item) override {
        if (!item) return;
        if (Module92PurchasePopup* popup = Module92PurchasePopup::Instance()) popup->Open(item);
    }
    void OpenPurchaseView(const std::shared_ptr<framework::ItemData>& item) override {
        if (item) Module20Runner::Instance()->InvokeLater(item);
    }
};

}  // namespace

void InstallModule73Services() {
    static Kind3Changes kind3;
    engine::Service<IKind3ItemChanges>::Install(&kind3);
    static Module73Hooks module73;
    if (!engine::Service<IModule73Neighbours>::Installed()) engine::Service<IModule73Neighbours>::Install(&module73);
}

}  // namespace features
