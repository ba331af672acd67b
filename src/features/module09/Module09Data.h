// Module09, the item feature beside Module08's event: the notifications
// that its windows, Module08's views and the main screen's item menu send
// (each one request of its proxy), the two its proxy sends to its window,
// and the last state of the server (the positions' items and the four
// counters) for its windows and the main screen.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "features/items/ItemRecords.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class ItemData;
}
namespace net {
class Msg0755;
}

namespace features {

struct Module09Note {
    static constexpr framework::NotificationDef<> RequestState{"Module09Note.RequestState"};
    static constexpr framework::NotificationDef<int32_t> SendChoice{"Module09Note.SendChoice"};
    static constexpr framework::NotificationDef<> RequestAction{"Module09Note.RequestAction"};
    // Bodies: item tables (ItemTableKeys).
    static constexpr framework::NotificationDef<BodyTable> ItemRequestA{names::kModule09ItemRequestANote};
    static constexpr framework::NotificationDef<BodyTable> ItemRequestB{names::kModule09ItemRequestBNote};
    // The record id chosen.
    static constexpr framework::NotificationDef<int64_t> SelectRecord{"Module09Note.SelectRecord"};
    static constexpr framework::NotificationDef<> RequestRecords{"Module09Note.RequestRecords"};
    static constexpr framework::NotificationDef<> WindowOpened{"Module09Note.WindowOpened"};
    static constexpr framework::NotificationDef<> WindowClosed{"Module09Note.WindowClosed"};
    // The list reply (its decoded message) and a new used count.
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0755>> ListReceived{
        "Module09Note.ListReceived"};
    static constexpr framework::NotificationDef<> CounterChanged{"Module09Note.CounterChanged"};
};

class Module09Data {
public:
    // Position (0-based) to the item there; null at a position without one.
    static inline std::optional<std::map<int32_t, std::shared_ptr<framework::ItemData>>> Entries;
    static inline int32_t Enabled = 0;
    static inline int32_t Used = 0;
    static inline int32_t Total = 0;
    static inline int32_t SlotCount = 0;

    static void ResetForTests() {
        Entries.reset();
        Enabled = Used = Total = SlotCount = 0;
    }
};

}  // namespace features
