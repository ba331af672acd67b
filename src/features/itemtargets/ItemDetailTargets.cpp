// The item detail window's routes to the feature modules: the posting,
// buy and re-post windows of Module48, the count and send windows of
// Module20, Module09's quantity window and mode, Module58's socket window,
// Module42's start entry, Module98's level, the instance window's map,
// Module20's shop page, the chat's channel and target, Module12's item
// groups, Module65's shop purchase, the shops' purchase popup, Module53's
// picked item and target window, Module88's tip window and the own
// character's state list. This folder sees both the item windows and the
// modules; the area's InstallServices() installs it.
#include "features/itemtargets/ItemDetailTargets.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/chat/ChatState.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/ItemDetailWindow.h"
#include "features/module09/Module09Data.h"
#include "features/module09/Module09QuantityDialog.h"
#include "features/module12/Module12Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module42/Module42Window.h"
#include "features/module48/Module48Windows.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/module58/Module58.h"
#include "features/module65/Module65Shop.h"
#include "features/module88/Module88TipView.h"
#include "features/module92/Module92Window.h"
#include "features/module98/Module98Data.h"
#include "scene/entity/LocalPlayer.h"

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
    void SetInstancePendingId(int32_t mapId) override { InstanceWindow::pendingId = mapId; }
    void SetModule20Kind(const std::string& kind) override { Module20Window::currentKind = kind; }
    int32_t ChatChannel() override { return ChatState::CurrentTab; }
    int32_t Module12GroupOf(int32_t itemNumber) override { return Module12Config::GroupIndexOf(itemNumber); }
    void UseById(const std::string& itemId) override { Module65ShopStock::TryBuy(itemId); }
    int32_t Module08Mode() override { return Module09Data::Enabled; }
    void ShowInModule20ItemView(const ItemRefD& record) override {
        if (Module20GiftWindow* window = Module20GiftWindow::Instance()) window->InvokeLater(record);
    }
    void ShowInModule91Window(const ItemRefD& record, bool keepBuyMode) override {
        Module92PurchasePopup* popup = Module92PurchasePopup::Instance();
        if (!popup) return;
        popup->Open(record);
        if (!keepBuyMode) popup->SetBuyMode(false);
    }
    void ShowInModule48ThirdWindow(const ItemRefD& record) override {
        if (auto entry = Module48EntryOf(record)) Module48BuyWindow::Instance()->Open(*entry);
    }
    void ShowInModule48ItemView(const ItemRefD& record) override {
        if (auto entry = Module48EntryOf(record)) Module48RepostWindow::Instance()->Open(*entry);
    }
    void SetModule53ItemId(const std::string& itemId) override {
        Module53Selection::Instance()->SetItemId(itemId);
        Module53CombineModel::Instance().SetTarget(itemId);
    }
    void CloseModule53Picker() override {
        if (Module53CombineTargetWindow* window = Module53CombineTargetWindow::instance.get()) window->Close();
    }
    void CloseModule88Tip() override {
        if (Module88TipView::instance && Module88TipView::instance->IsOpen()) Module88TipView::instance->Close();
    }
    int64_t ChatTarget() override { return ChatState::PrivateTargetId; }
    bool OwnHasStateEntry(int32_t id) override {
        const scene::LocalPlayer* own = scene::LocalPlayer::Instance();
        return own && own->HasStateEntry(id);
    }

private:
    // The entry of an item Module48 made (its record field holds the entry).
    static std::optional<Module48EntryItem> Module48EntryOf(const ItemRefD& record) {
        if (!record || !record->shopRecord) {
            engine::Debug::LogWarning("item detail: the item carries no entry of Module48");
            return std::nullopt;
        }
        return Module48EntryItem{record, std::static_pointer_cast<Module48Record>(record->shopRecord)};
    }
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
