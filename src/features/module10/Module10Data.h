// Module10's state between the feature dispatcher, the server and the
// window: the position of the item that opened the feature (-1 none), its
// slot key, the window's panel depth, and the items the preview wears,
// keyed by slot key. One instance for the whole run.
//
//   Module10Data::Instance().Selected = item->Index;     // the dispatcher
//   Module10Data::Instance().OnList(reply);              // the proxy
//   Module10Data::Instance().SetItem(item);              // a tapped cell
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"

namespace net {
class Msg0895;
}

namespace features {

// One candidate of the server's list; Flag 1 asks for an extra
// confirmation and shows a badge.
struct Module10Pair {
    int32_t ItemId = 0;
    int32_t Flag = 0;
    bool operator==(const Module10Pair&) const = default;
};

// The part a candidate's item carries (its details' extra record, then the
// item's Extra): the slot key it is tried on.
struct Module10SlotPart {
    bool flag = false;
    int32_t value = 0;

    // A part made here is recognised again behind the item's untyped Extra.
    static std::shared_ptr<void> Make(int32_t value);
    static const Module10SlotPart* Of(const std::shared_ptr<void>& extra);
};

using Module10Items = std::map<int32_t, std::shared_ptr<framework::ItemData>>;

struct Module10Notes {
    static constexpr framework::NotificationDef<> RequestList{"Module10.RequestList"};
    static constexpr framework::NotificationDef<std::shared_ptr<framework::ItemData>> SelectItem{"Module10.SelectItem"};
    static constexpr framework::NotificationDef<int32_t> SendChoice{"Module10.SendChoice"};
    static constexpr framework::NotificationDef<std::vector<Module10Pair>> ListReceived{"Module10.ListReceived"};
    // The body is Module10Data's own table, the same object every time.
    static constexpr framework::NotificationDef<std::shared_ptr<Module10Items>> ItemsChanged{"Module10.ItemsChanged"};
};

class Module10Data {
public:
    static Module10Data& Instance();
    // The registry name of the module's window (the dispatcher toggles it).
    static const char* WindowName();
    static void ResetForTests();

    // The candidates of the reply (ids and flags in order) as ListReceived.
    // A flag list shorter than the id list is refused (logged, nothing sent).
    void OnList(const net::Msg0895& message);
    // The item under its slot key (replacing that key's item), then
    // ItemsChanged. A null item or one without a slot part is refused.
    void SetItem(const std::shared_ptr<framework::ItemData>& item);
    // Refills Items from the own character's worn items of the two slot keys.
    void LoadOwnItems();
    // The slot key the item's part carries, -1 without one.
    static int32_t SlotKeyOf(const framework::ItemData& item);

    int32_t Selected = -1;
    int32_t WindowDepth = 0;
    int32_t SlotKey = 0;
    std::shared_ptr<Module10Items> Items = std::make_shared<Module10Items>();
};

}  // namespace features
