// The one way the game's views show an item to the player: in the item
// detail window, beside the item that already holds its place (the same
// equipment part or marked slot), or not at all (with a notice) when the
// open item panel lists it already. Debounced: after each handled call
// further calls are dropped for 15 ticks of the main channel.
//
//   WindowOpenHelper::OpenForItem(12, item);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/EntityData.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/window/DelayedWindowOpener.h"

namespace features {

// The marked items by slot, kept by the module that holds them. Fallback:
// no marked item in any slot.
class IMarkedItemSlots {
public:
    static constexpr const char* kServiceName = "features::IMarkedItemSlots";
    virtual ~IMarkedItemSlots() = default;
    virtual std::shared_ptr<framework::ItemData> InSlot(int32_t slot) = 0;
};

// The item the caller asked to show beside the one in its place.
struct PendingItemOpen {
    std::shared_ptr<framework::ItemData> item;
    int32_t mode = 0;
};

class WindowOpenHelper {
public:
    static constexpr const char* kDetailWindowName = ui::DelayedWindowOpener::kContextWindowName;
    static constexpr const char* kTipWindowName = ui::DelayedWindowOpener::kItemWindowName;
    static constexpr int32_t kListedNotice = 110456;
    static constexpr int32_t kBlockTicks = 15;

    static void OpenForItem(int32_t mode, const std::shared_ptr<framework::ItemData>& item);
    static void ReEnable() { ready = true; }
    static bool IsListedInPanel(const framework::ItemData& item);

    static inline bool ready = true;
    // The ids the registered item panel lists (none registered: empty).
    static inline std::function<std::vector<std::string>()> listedIds;
};

// The item icon cells' view of the item feature.
class ItemCellHooks final : public ui::IItemCellHooks {
public:
    bool SelectionMode() override;
    std::map<int32_t, ui::ItemRef>& Selection() override;
    void PutItem(const ui::ItemRef& item) override;
    void OpenForItem(int32_t contextKind, const ui::ItemRef& item) override;
    std::optional<int32_t> BagCapacity() override;
    // The main scene's waiting times hold the bag slot unlock's.
    bool SlotUnlockCounting() override;
};
ItemCellHooks& TheItemCellHooks();

}  // namespace features
