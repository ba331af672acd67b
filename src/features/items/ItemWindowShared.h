// What the item upgrade windows (Module62, Module63) share: the item chosen
// in the item list panel, the bag's change notifications, and what they need
// of the parts of the game that keep the worn items and the item list panel,
// reached through IItemWindowHooks (installed with the item services: the
// local player's worn items and the shared item list panel).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "features/items/ItemNames.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "ui/widgets/ItemIconCell.h"

namespace engine {
class GameObject;
}

namespace features {

using ItemDataPtr = std::shared_ptr<framework::ItemData>;

struct ItemWindowNote {
    // The bag's contents changed (the costs of open item windows change):
    // the item module's catalogue change (its command), its bag container
    // changes (its reply handlers) and its list refresh; the balances'
    // change (Msg0041) is OwnCharacterNote::OwnBalancesChanged. The windows
    // use no body.
    static constexpr framework::NotificationDef<> ItemChangeNotice{"ItemChangeNotice"};
};

// The list modes of the item list panel that these windows set.
enum class ItemWindowListMode : int32_t { Module62 = 1, Module63 = 2 };

class IItemWindowHooks {
public:
    static constexpr const char* kServiceName = "features::IItemWindowHooks";
    virtual ~IItemWindowHooks() = default;
    // The local player's worn item of a part (1-12), none without one.
    virtual ItemDataPtr WornItem(int32_t) { return nullptr; }
    // The item list panel beside a window: made under the parent at (x, y)
    // in a mode, with the page set and first tab given; refreshed; closed.
    virtual engine::Handle<engine::Object> OpenItemList(engine::GameObject*, float, float, ItemWindowListMode, int32_t,
                                                        int32_t) {
        return {};
    }
    virtual void RefreshItemList(engine::Object*) {}
    virtual void CloseItemList(engine::Object*) {}
    // The list panel's selection key (-1: nothing selected) and the
    // deselection of its selected cell.
    virtual int32_t SelectedKey() { return -1; }
    virtual void ClearSelectedCell() {}
};

// The installed hooks (the items' own unless a test puts others in).
IItemWindowHooks& ItemWindowHooks();
// The items' own: the local player's worn items and the shared item list
// panel (InstallItemServices installs them).
IItemWindowHooks& TheItemWindowHooks();

}  // namespace features
