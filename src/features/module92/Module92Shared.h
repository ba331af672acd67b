// What Module92 shares with the windows that show its priced entries
// (Module14's item windows, Module72): the entry record, the two currency
// kinds (ids kept as decimal texts), the shop keys and the entry request
// (a shop's list) and list notifications.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class JsonValue;
}

namespace features {

// One priced entry. Module14's item windows read the goods' third value
// (extra3), the count bought so far (extra10), the price in wallet amount 8
// for its kind A and in amount 9 for its kind B (price8, price9) and the
// purchase limit (extra11); Module72 the same third value, count and limit.
struct Module92Entry {
    std::string ItemId;  // decimal
    std::shared_ptr<void> Extra;
    int32_t Kind = 0;  // currency kind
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
    // The shop's goods entries besides (ItemId is the item key, Kind the
    // currency of Price and Pairs the cost items, item id and count per
    // unit): the shop, the purchase count the purchase popup starts from,
    // the value handed to the item's fourth-row setter, the goods id and
    // the unit prices in wallet amounts 5-9, and three values kept.
    int32_t shopId = -1;
    int32_t extra3 = 0;
    int32_t count = 1;
    int32_t itemValue = 0;
    int32_t goodsId = -1;
    int32_t price5 = 0;
    int32_t price7 = 0;
    int32_t price6 = 0;
    int32_t extra10 = 0;
    int32_t price8 = 0;
    int32_t price9 = 0;
    int32_t extra11 = 0;
    bool operator==(const Module92Entry&) const = default;
};

struct Module92Ids {
    static constexpr const char* KindA = "1";
    static constexpr const char* KindB = "2";
};

// The shop keys (decimal shop ids, compared as text) and the module's
// configuration table, fetched until it is found.
struct Module92Data {
    static constexpr const char* ShopKey1 = names::kModule92ShopKey1;  // the main shop (body-less request)
    static constexpr const char* ShopKey2 = names::kModule92ShopKey2;  // the shop window's default
    static constexpr const char* ShopKey3 = names::kModule92ShopKey3;
    static constexpr const char* ShopKey4 = names::kModule92ShopKey4;
    static constexpr const char* ShopKey5 = names::kModule92ShopKey5;
    static constexpr const char* ShopKey6 = names::kModule92ShopKey6;
    static constexpr const char* ShopKey7 = names::kModule92ShopKey7;
    static constexpr const char* ShopKey8 = names::kModule92ShopKey8;  // wallet amount 5
    static constexpr const char* ShopKey9 = names::kModule92ShopKey9;  // wallet amount 6
    static constexpr const char* ShopKey10 = names::kModule92ShopKey10;
    static constexpr const char* ShopKey11 = names::kModule92ShopKey11;  // wallet amount 7
    static constexpr const char* ShopKey12 = names::kModule92ShopKey12;  // wallet amount 9
    static constexpr const char* ShopKey13 = names::kModule92ShopKey13;  // wallet amount 8, Module14's purchase

    // The numeric value of a key (0 for null or text that is no number).
    static int32_t IdOf(const char* key);
    static const framework::JsonValue* GetConfigTable();
    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> config_;
};
// A feature jump to this shop is refused while switch 28 is off.
static_assert(std::string_view(names::kLinkJumpBlockedParameter) == names::kModule92ShopKey8);

struct Module92Note {
    // Asks Module92 for the entries of a currency kind.
    static constexpr framework::NotificationDef<int32_t> RequestEntries{"Module92Note.RequestEntries"};
    // Module92's entries arrived.
    static constexpr framework::NotificationDef<std::vector<Module92Entry>> EntryList{"Module92Note.EntryList"};
};

}  // namespace features
