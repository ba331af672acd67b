// Module21's item store: the player's items of container 7 by their key
// within the container, and the Module21 level (set by the start-up item
// handlers). The item handlers fill it; Module21's windows read it. Main
// thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "net/MessageList.h"

namespace net {
class Msg1014;
class Msg1015;
class Msg1017;
}  // namespace net

namespace features {

struct Module21DataNote {
    // The store changed (Update, Remove).
    static constexpr framework::NotificationDef<> ItemsChanged{"Module21Note.ItemsChanged"};
    // The item-list (combine) window's request: a list of int32 item keys,
    // which Module21's command sends on; the server's answer (the resulting
    // item's id); a tap on one of its cells (the item's key).
    static constexpr framework::NotificationDef<std::vector<int32_t>> Send0858{"Module21Note.Send0858"};
    static constexpr framework::NotificationDef<int32_t> Got0859{"Module21Note.Got0859"};
    static constexpr framework::NotificationDef<int32_t> CellClicked{"Module21Note.CellClicked"};
};

// The view behind Module21's main window second button: Module20's info
// overlay, made on first use. Without one the button only logs.
class IModule21ExtraView {
public:
    static constexpr const char* kServiceName = "features::IModule21ExtraView";
    virtual ~IModule21ExtraView() = default;
    virtual void Open() = 0;
};

class Module21Data {
public:
    static constexpr int32_t kContainer = 7;

    static inline std::map<int32_t, std::shared_ptr<framework::GeneralItemData>> items;
    static inline int32_t level = 0;

    // Stores every entry (replacing the same key); no notification. An
    // entry whose id gives no general item ends the list there (throws;
    // the entries before it stay).
    static void LoadAll(const net::MessageList<net::Msg1014>& entries);
    // As LoadAll, then ItemsChanged.
    static void Update(const net::MessageList<net::Msg1014>& entries);
    // Removes the keys, then ItemsChanged.
    static void Remove(const net::MessageList<net::Msg1017>& entries);
    // One entry: key, item config id, the amount and state values and the
    // extended record (may be null).
    static void Store(int32_t key, int32_t itemId, int32_t amount, int32_t state, const net::Msg1015* extras);
    static void NotifyChanged();
    // The slot of an item id text: its last decimal digit minus 1 (the sign
    // follows the number); a missing text counts as 0. Not a number: throws.
    static int32_t SlotOfId(const std::optional<std::string>& idText);
    // A new session starts with an empty store and level 0.
    static void Reset();
};

}  // namespace features
