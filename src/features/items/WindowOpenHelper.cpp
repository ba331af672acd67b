/*
 * Decides how an item the player picked is shown: alone in the detail window, next to the item
 * already in its place, or as a notice that the panel lists it. OpenForItem makes the choice from
 * the item's type, id and mode, then hands over to ShowInDetail, which opens at once, or Compare,
 * which queues a pair of windows. The shared ready flag drops calls until a channel listener sets
 * it again. ItemCellHooks forwards the icon cells' requests here and to the item singletons.
 */
#include "features/items/WindowOpenHelper.h"

#include <string_view>

#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemDetailWindow.h"
#include "features/windows/WindowRequests.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "scene/services/CooldownTracker.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/DelayedWindowOpener.h"

namespace features {

namespace {

// std::stoll reads leading digits, so "12ab" gives 12; text without a leading number, or one out
// of range, gives -1.
int64_t ParseId(const std::string& id) {
    try {
        return std::stoll(id);
    } catch (const std::exception&) {
        return -1;
    }
}

void ShowInDetail(int32_t mode, const std::shared_ptr<framework::ItemData>& item) {
    // The request goes out before the registry is asked for the view. An unregistered name, or a
    // view of another type, ends quietly with no item shown.
    SendWindowRequest(WindowOpenHelper::kDetailWindowName, 0, 1);
    ui::RegisteredView* view = nullptr;
    try {
        view = ui::ComponentRegistry::Instance().Get(WindowOpenHelper::kDetailWindowName, true);
    } catch (const std::out_of_range&) {
        view = nullptr;
    }
    if (auto* window = dynamic_cast<ItemDetailWindow*>(view)) window->Show(mode, item);
}

void Compare(int32_t mode, const std::shared_ptr<framework::ItemData>& item,
             const std::shared_ptr<framework::ItemData>& held) {
    // Without the tip window in the registry the item shows alone.
    if (!ui::ComponentRegistry::Instance().Contains(WindowOpenHelper::kTipWindowName)) {
        ShowInDetail(mode, item);
        return;
    }
    // Opening happens later, so the item and its mode travel in a shared object that can outlive
    // this call. The held item is passed separately, as the pair's own item value.
    auto pending = std::make_shared<PendingItemOpen>(PendingItemOpen{item, mode});
    ui::OpenPairContext context{engine::Value(pending), mode};
    ui::DelayedWindowOpener::Instance()->OpenLater(WindowOpenHelper::kTipWindowName,
                                                   WindowOpenHelper::kDetailWindowName, engine::Value(held), &context);
}

}  // namespace

bool WindowOpenHelper::IsListedInPanel(const framework::ItemData& item) {
    if (!listedIds) return false;
    for (const std::string& id : listedIds())
        if (id == item.IdText) return true;
    return false;
}

// A null item returns before the block is started, so it does not cost the player the next call.
void WindowOpenHelper::OpenForItem(int32_t mode, const std::shared_ptr<framework::ItemData>& item) {
    if (!ready || !item) return;
    const auto* general = dynamic_cast<const framework::GeneralItemData*>(item.get());
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    auto panelCheck = [&] {
        if (IsListedInPanel(*item))
            ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(kListedNotice));
        else
            ShowInDetail(mode, item);
    };
    if (general) {
        if (ui::ItemUtil::HasMarker(item->IdText)) {
            // The slot is the last digit of the id, minus 1.
            const int64_t n = ParseId(item->IdText);
            // An id ending in 3 gives slot 2 and one ending in 0 gives -1; an id that cannot be
            // parsed gives -2.
            const int32_t slot = int32_t(n % 10) - 1;
            auto* slots = engine::Service<IMarkedItemSlots>::Find();
            std::shared_ptr<framework::ItemData> inSlot = slots ? slots->InSlot(slot) : nullptr;
            // Masking out 4 makes modes 1 and 5 equal, and both show the item alone; mode 12
            // becomes 8 and may compare.
            if (inSlot && ((mode & ~4) != 1) && item->Container != 7)
                Compare(mode, item, inSlot);
            else
                ShowInDetail(mode, item);
        } else {
            const int64_t n = ParseId(item->IdText);
            int32_t kind = -1;
            try {
                kind = ui::ItemUtil::KindOf(item->IdText);
            } catch (const std::exception&) {
                kind = -1;
            }
            // An id that is not a number has n = -1 and fails the range, leaving kind to decide. A
            // failed kind lookup likewise leaves the range to decide.
            if ((n >= 103000000 && n < 104000000) || kind == 1) {
                panelCheck();
            } else {
                // The own character's worn items, by equipment part.
                std::shared_ptr<framework::ItemData> held;
                if (own) {
                    auto it = own->ItemsA.find(ui::ItemUtil::ItemConfig(item->IdText));
                    if (it != own->ItemsA.end()) held = it->second;
                }
                // held is filled only through own, so own is not null once held is set.
                if (held && general->partExtra == own->Field6)
                    Compare(mode, item, held);
                else
                    ShowInDetail(mode, item);
            }
        }
    } else {
        panelCheck();
    }
    // Each path above ends here, the notice included. The flag falls after the listener is added,
    // so an exception on the way leaves ready true instead of blocking later calls with nothing to
    // lift the block.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(kBlockTicks, 1, framework::ChannelListener(&WindowOpenHelper::ReEnable));
    ready = false;
}

bool ItemCellHooks::SelectionMode() { return FeatureJumpDispatcher::Instance().selectionMode; }
// Returns the dispatcher's own map by reference, so a change made by a cell is seen there at once.
std::map<int32_t, ui::ItemRef>& ItemCellHooks::Selection() { return FeatureJumpDispatcher::Instance().selection; }
void ItemCellHooks::PutItem(const ui::ItemRef& item) { ItemCatalog::Instance().PutItem(item); }
std::optional<int32_t> ItemCellHooks::BagCapacity() { return ItemCatalog::Instance().GetCount(); }
bool ItemCellHooks::SlotUnlockCounting() {
    const scene::SceneStartupListA* tracker = scene::SceneStartupListA::Current();
    return tracker != nullptr && tracker->Find(ItemConfigRoot::unlockProgressKey) != nullptr;
}
void ItemCellHooks::OpenForItem(int32_t contextKind, const ui::ItemRef& item) {
    WindowOpenHelper::OpenForItem(contextKind, item);
}

ItemCellHooks& TheItemCellHooks() {
    static ItemCellHooks hooks;
    return hooks;
}

}  // namespace features
