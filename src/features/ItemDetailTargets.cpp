// The item detail window's routes to the feature modules: the posting
// window of Module48, the count window of Module20, Module09's quantity
// window, Module58's socket window, Module42's start entry, Module98's level, the chat's
// channel, Module12's item groups and Module65's shop purchase. This file sees both the item windows
// and the modules; the area's InstallServices() installs it.
#include "features/ItemDetailTargets.h"

#include "engine/core/Service.h"
#include "features/chat/ChatState.h"
#include "features/items/ItemDetailWindow.h"
#include "features/module09/Module09QuantityDialog.h"
#include "features/module12/Module12Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module42/Module42Window.h"
#include "features/module48/Module48Windows.h"
#include "features/module58/Module58.h"
#include "features/module65/Module65Shop.h"
#include "features/module98/Module98Data.h"

namespace features {

namespace {

class ModuleDetailTargets final : public IItemDetailTargets {
public:
    void OpenPosting(const ItemRefD& record) override {
        if (Module48SecondWindow* window = Module48SecondWindow::Instance()) window->Open(record);
    }
    void ShowInCountWindow(const ItemRefD& record) override {
        if (Module20View* view = Module20Runner::Instance()) view->InvokeLater(record);
    }
    bool SendIfSingle(const ItemRefD& record, const std::string& noteName) override {
        return Module09QuantityDialog::SendIfSingle(record, noteName);
    }
    void OpenQuantity(const ItemRefD& record, const std::string& noteName, int32_t mode, bool maxButton) override {
        if (Module09QuantityDialog* dialog = Module09QuantityDialog::Instance())
            dialog->Open(record, noteName, mode, maxButton);
    }
    ItemRefD Module58CurrentItem() override { return Module58Window::currentItem; }
    int32_t TakeModule58Value() override {
        const int32_t value = Module58Window::specialSocket;
        Module58Window::specialSocket = 0;
        return value;
    }
    void SetModule42StartId(int32_t id) override { Module42Window::SelectedId = id; }
    void SetModule98Level(int32_t levelId) override { Module98State::presetLevel = levelId; }
    int32_t ChatChannel() override { return ChatState::CurrentTab; }
    int32_t Module12GroupOf(int32_t itemNumber) override { return Module12Config::GroupIndexOf(itemNumber); }
    void UseById(const std::string& itemId) override { Module65ShopStock::TryBuy(itemId); }
};

}  // namespace

IItemDetailTargets& ItemDetailTargets() {
    static ModuleDetailTargets targets;
    return targets;
}

void InstallItemDetailTargets() {
    if (!engine::Service<IItemDetailTargets>::Installed())
        engine::Service<IItemDetailTargets>::Install(&ItemDetailTargets());
}

}  // namespace features
