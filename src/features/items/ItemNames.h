// The item module's fixed names, in one table: its notifications (the
// requests the command turns into messages, the replies the proxy posts,
// the catalog's and the window's notes), its proxy and mediator names and
// the window names the item activation opens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/ItemRecords.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"
#include "ui/widgets/ItemIconCell.h"

namespace net {
class Msg0953;
}

namespace features::item_names {

using framework::NotificationDef;

// ---- requests, handled by the item module's command (in its case order)
// The object names of the two views an item activation shows by itself:
// the special identifier's item view, and the view of jump 7400.
inline constexpr const char* SpecialItemViewName = "SpecialItemView";
inline constexpr const char* JumpView7400Name = "JumpView7400";
inline constexpr NotificationDef<int32_t> RequestMsg0027{"Item.RequestMsg0027"};
inline constexpr NotificationDef<BodyTable> RequestMsg0028{"Item.RequestMsg0028"};
inline constexpr NotificationDef<BodyTable> RequestMsg0029{"Item.RequestMsg0029"};
inline constexpr NotificationDef<int32_t> RequestMsg0030{"Item.RequestMsg0030"};
inline constexpr NotificationDef<BodyTable> RequestMsg0032{"Item.RequestMsg0032"};
inline constexpr NotificationDef<BodyTable> RequestMsg0033{"Item.RequestMsg0033"};
inline constexpr NotificationDef<BodyTable> RequestMsg0034{"Item.RequestMsg0034"};
inline constexpr NotificationDef<BodyTable> ItemListKind2{"Item.ListKind2"};
inline constexpr NotificationDef<ItemChangeSet> ItemChangeKind2{"Item.ChangeKind2"};
inline constexpr NotificationDef<ItemChangeSet> ItemChangeKind3{"Item.ChangeKind3"};
inline constexpr NotificationDef<> RequestSelection{"Item.RequestSelection"};
inline constexpr NotificationDef<int32_t> RequestMsg0428{"Item.RequestMsg0428"};
inline constexpr NotificationDef<int32_t> RequestMsg0431{"Item.RequestMsg0431"};
inline constexpr NotificationDef<std::vector<std::string>> RequestMsg0618{"Item.RequestMsg0618"};
inline constexpr NotificationDef<int32_t> RequestMsg0744{"Item.RequestMsg0744"};

// ---- what the proxy posts
inline constexpr NotificationDef<BodyTable> ItemListKind1{"Item.ListKind1"};
inline constexpr NotificationDef<> ItemListKind2Done{"Item.ListKind2Done"};
inline constexpr NotificationDef<> ItemTableKind6Ready{"Item.TableKind6Ready"};
inline constexpr NotificationDef<BodyTable> SlotInfoReply{"Item.SlotInfoReply"};
inline constexpr NotificationDef<> SlotCountReply{"Item.SlotCountReply"};
inline constexpr NotificationDef<> Msg0038Reply{"Item.Msg0038Reply"};
inline constexpr NotificationDef<> SelectionSentReply{"Item.SelectionSentReply"};
inline constexpr NotificationDef<> EntriesCleared{"Item.EntriesCleared"};
// The selection emptied (body -1): the note the check boxes send with the
// selection's count, so that the windows beside the bag take their batch
// button back to its start with it.
inline constexpr NotificationDef<ItemChangeSet> ItemChangeKind1{"Item.ChangeKind1"};
inline constexpr NotificationDef<ItemChangeSet> ItemChangeKind5or6{"Item.ChangeKind5or6"};
inline constexpr NotificationDef<BodyTable> Msg0429Reply{"Item.Msg0429Reply"};
inline constexpr NotificationDef<BodyTable> Msg0430Reply{"Item.Msg0430Reply"};
inline constexpr NotificationDef<> DelayedRefresh{"Item.DelayedRefresh"};
// The server refused the twelve-slot draw's claim (Msg0431): the result code.
inline constexpr NotificationDef<int32_t> SlotDrawRefused{"Item.SlotDrawRefused"};

// ---- the catalog's and the command's notes
inline constexpr NotificationDef<> CatalogCountNote{"Item.CatalogCount"};
inline constexpr NotificationDef<ItemChangeSet> CatalogChangeNote{"Item.CatalogChange"};

// ---- the window's other interests (posted by other modules)
inline constexpr NotificationDef<> RefreshAllNote{"Item.RefreshAll"};
inline constexpr NotificationDef<int32_t> TimerNote{"Item.Timer"};
inline constexpr NotificationDef<int32_t> ItemPlacedNote{"Item.ItemPlaced"};
inline constexpr NotificationDef<> OpenPanelNote{"Item.OpenPanel"};
inline constexpr NotificationDef<> RefreshViewNote{"Item.RefreshView"};
inline constexpr NotificationDef<int32_t> LoadBundleNote{"Item.LoadBundle"};
// A shared notice of the item windows; the slot windows list it and do nothing.
inline constexpr NotificationDef<> NoticeSharedNote{"Item.NoticeShared"};

// ---- what an item activation hands to other modules: a kind-1 item's use
// (Module78's command sends its item request from the table) and a marked
// item's index (Module21's command sends its request with it)
inline constexpr NotificationDef<BodyTable> GeneralItemUseNote{"Module78Note.Send116"};
inline constexpr NotificationDef<int32_t> MarkedItemUseNote{"Module21Note.Send0860"};
// A worn marked item's key from the item detail view's button (the view
// opened from Module21's slots; Module21's command sends its second request
// with it).
inline constexpr NotificationDef<int32_t> MarkedItemSlotNote{"Module21Note.Send0861"};
// An item used directly: its index is Module65's selected id (Module65's
// command sends its selection request with it).
inline constexpr NotificationDef<int32_t> Module65SelectNote{"Module65Notes.RequestMsg0260"};
// The use of a quantity of an item on Module53's target (its proxy sends the message).
inline constexpr NotificationDef<std::shared_ptr<net::Msg0953>> UseOnTargetNote{"Module53Notes.RequestMsg0953"};

inline constexpr const char* ProxyName = "Module88Proxy";
inline constexpr const char* MediatorName = "Module88Mediator";
inline constexpr const char* Module88Window = "Module88Window";

// The command's notification names, in case order.
inline std::vector<std::string> CommandNames() {
    return {RequestMsg0027.Name(),  RequestMsg0028.Name(),  RequestMsg0029.Name(),   RequestMsg0030.Name(),
            RequestMsg0032.Name(),  RequestMsg0033.Name(),  RequestMsg0034.Name(),   ItemListKind2.Name(),
            ItemChangeKind2.Name(), ItemChangeKind3.Name(), RequestSelection.Name(), RequestMsg0428.Name(),
            RequestMsg0431.Name(),  RequestMsg0618.Name(),  RequestMsg0744.Name()};
}

}  // namespace features::item_names
