// What the item windows that sit beside the item list panel (Module57,
// Module58) need of the item features around them: the panel itself (its
// creation with a mode and a page set, its refresh and its close), the
// notifications it exchanges with its hosts, the worn items by part and the
// own character's item table. By default the shared item list panel and
// the own character's items; tests install their own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "features/items/ItemListPanel.h"
#include "features/items/ItemWindowShared.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace features {

using ItemFeatureItem = ItemListItem;
using ItemFeatureEntry = ItemListEntry;
using ItemFeatureEntries = ItemListEntries;

// The item list panel's notifications as the hosts here use them, and the
// bag's change that makes them refresh their gem list.
struct ItemFeatureNote {};

// The panel modes of the hosts here.
inline constexpr int32_t kItemPanelModeModule58 = static_cast<int32_t>(ItemListMode::Module58);
inline constexpr int32_t kItemPanelModeModule57 = static_cast<int32_t>(ItemListMode::Module57);

class IItemFeatureLinks {
public:
    static constexpr const char* kServiceName = "features::IItemFeatureLinks";
    virtual ~IItemFeatureLinks() = default;
    // The panel under the parent at (x, y): its static mode, its page set
    // (1 worn items only, 3 both tabs) and the tab it opens on.
    virtual engine::Handle<engine::Component> CreatePanel(engine::GameObject* parent, float x, float y, int32_t mode,
                                                          int32_t pageSet, int32_t firstTab) = 0;
    virtual void RefreshPanel(engine::Component* panel) = 0;
    virtual void ClosePanel(engine::Component* panel) = 0;
    virtual int32_t PanelMode() = 0;
    // The own character's worn item of a part (1-12); none when nothing is worn there.
    virtual std::shared_ptr<framework::GeneralItemData> WornItem(int32_t part) = 0;
    // The own character's item table, in its order.
    virtual std::vector<ItemFeatureItem> OwnItems() = 0;
};

// The installed links (the items' own unless a test puts others in).
IItemFeatureLinks& ItemFeatureLinks();
// The items' own: the shared item list panel and the own character's items
// (InstallItemServices installs them).
IItemFeatureLinks& TheItemFeatureLinks();

// An item's id text as a decimal int32; none for a text that is no number
// or out of range.
std::optional<int32_t> ItemIdNumber(const framework::ItemData& item);

// The item's own part (0 for an item that is not a general item); its
// upgrade level, range bias and part group are ItemValues'.
int32_t PartOf(const framework::ItemData& item);
// True when the item's first attribute list has an entry whose fifth value is not 0.
bool HasAttributeFlag(const framework::ItemData& item);

}  // namespace features
