// What Module73 installs: the item store's kind-3 change sets on the own
// character's looks, its calls into Module92's purchase popup and Module20's
// count window and page key, and the exchange Module20's purchase ends in.
#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module73/Module73.h"
#include "features/module88/Module88.h"
#include "features/module92/Module92Window.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"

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
// moment later; the hint panel's jump leaves its page key with Module20.
class Module73Hooks final : public IModule73Neighbours {
public:
    void StartDelayedItemAction(const std::shared_ptr<framework::ItemData>& item) override {
        if (!item) return;
        if (Module92PurchasePopup* popup = Module92PurchasePopup::Instance()) popup->Open(item);
    }
    void OpenPurchaseView(const std::shared_ptr<framework::ItemData>& item) override {
        if (item) Module20Runner::Instance()->InvokeLater(item);
    }
    void SetModule20PageKey(const std::string& key) override { Module20Window::currentKind = key; }
};

// After a purchase the item the module's detail window offered (the one
// selected when it opened, whose missing cost the purchase bought) is
// exchanged.
class PendingExchange final : public IModule73PendingExchange {
public:
    bool SendModule73Pending() override {
        const std::shared_ptr<framework::ItemData> pending = Module73Controller::selectedItem;
        if (!pending) return false;
        framework::Send(framework::AppFacade::Instance(), Module73Note::SendMsg0145, pending);
        return true;
    }
};

}  // namespace

void InstallModule73Services() {
    static Kind3Changes kind3;
    engine::Service<IKind3ItemChanges>::Install(&kind3);
    static Module73Hooks module73;
    if (!engine::Service<IModule73Neighbours>::Installed()) engine::Service<IModule73Neighbours>::Install(&module73);
    static PendingExchange exchange;
    engine::Service<IModule73PendingExchange>::Install(&exchange);
}

}  // namespace features
