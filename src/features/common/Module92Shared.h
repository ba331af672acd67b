// What Module92 shares with the windows that show its priced entries
// (Module14's item windows): the entry record, the two currency kinds (ids
// kept as decimal texts) and the entry request and list notifications.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/mvc/Notifications.h"

namespace features {

struct Module92Entry {
    std::string ItemId;  // decimal
    std::shared_ptr<void> Extra;
    int32_t Kind = 0;  // currency kind
    int32_t ValueC = 0;
    int32_t Used = 0;
    int32_t PriceA = 0;
    int32_t PriceB = 0;
    int32_t Limit = 0;
    // Module72's priced entries besides: the price (its currency is Kind),
    // the tab the entry belongs to, the item count, the row id, two more
    // values and the row's value pairs.
    int32_t Price = 0;
    int32_t Tab = 0;
    int32_t ItemCount = 0;
    int32_t Id = 0;
    int32_t ValueH = 0;
    int32_t ValueI = 0;
    std::vector<std::pair<int32_t, int32_t>> Pairs;
    bool operator==(const Module92Entry&) const = default;
};

struct Module92Ids {
    static constexpr const char* KindA = "1";
    static constexpr const char* KindB = "2";
};

struct Module92Note {
    // Asks Module92 for the entries of a currency kind.
    static constexpr framework::NotificationDef<int32_t> RequestEntries{"Module92Note.RequestEntries"};
    // Module92's entries arrived.
    static constexpr framework::NotificationDef<std::vector<Module92Entry>> EntryList{"Module92Note.EntryList"};
};

}  // namespace features
