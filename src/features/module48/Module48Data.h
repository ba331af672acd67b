// Module48, the market of entries the server keeps: its notifications (the
// main screen's item tip sends Withdraw and hears the acknowledgements), the
// entry record, the request and reply bodies, and the configuration table.
//
// Totals (unit price x count) are 64-bit: two 32-bit values the server may
// send overflow 32 bits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/messages/MessageCopy.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace net {
class Msg1015;
class Msg1024;
}  // namespace net

namespace features {

// One entry of the market (a Msg1024).
struct Module48Record {
    std::string itemId;
    int32_t count = 0;
    int32_t unitPrice = 0;
    int32_t fourthValue = 3;
    int32_t entryId = -1;
    int32_t remainingTime = 0;  // seconds; below 1 the entry has run out
    int32_t priceKind = 0;      // 1 or 3
    // The entry's detail, made from its bytes when first read.
    LazyMessageCopy<net::Msg1015> detail;

    int64_t Total() const { return int64_t(unitPrice) * int64_t(count); }
    static Module48Record From(const net::Msg1024& m);
    bool operator==(const Module48Record&) const = default;
};

struct Module48SearchBody {
    int32_t categoryId = 0, subCategoryId = 0, page = 1;
    int32_t filter1 = 0, filter2 = 0, filter3 = 2, filter4 = 0;
    bool operator==(const Module48SearchBody&) const = default;
};
struct Module48PostBody {
    int32_t postId = 0, priceKind = 1, unitPrice = 0, itemValue = 0, count = 0, optionFlag = 0;
    bool operator==(const Module48PostBody&) const = default;
};
struct Module48BuyBody {
    int32_t entryId = 0;
    std::string itemIdText;
    int32_t count = 0;
    bool operator==(const Module48BuyBody&) const = default;
};
struct Module48RepostBody {
    int32_t entryId = 0, priceKind = 1, unitPrice = 0, optionFlag = 0;
    bool operator==(const Module48RepostBody&) const = default;
};
struct Module48PriceQueryBody {
    std::string itemKey;
    bool operator==(const Module48PriceQueryBody&) const = default;
};
// A search reply (Msg0076) and a posted page (Msg0081).
struct Module48ResultBody {
    int32_t headValue = 0, categoryId = 0, subCategoryId = 0;
    int32_t replyPage = 0, pageCount = 0;
    std::vector<Module48Record> entries;
    bool operator==(const Module48ResultBody&) const = default;
};
struct Module48PriceInfoBody {
    int32_t priceKind1Default = 0, priceKind3Default = 0, infoValue = 0;
    bool operator==(const Module48PriceInfoBody&) const = default;
};
struct Module48ToggleBody {
    int32_t expanded = 0;
    int32_t count = 0;
    bool operator==(const Module48ToggleBody&) const = default;
};

struct Module48Notes {
    using Def0 = framework::NotificationDef<>;
    static constexpr framework::NotificationDef<Module48SearchBody> Search{"Module48Notes.Search"};
    static constexpr framework::NotificationDef<Module48PostBody> Post{"Module48Notes.Post"};
    static constexpr framework::NotificationDef<Module48BuyBody> Buy{"Module48Notes.Buy"};
    static constexpr framework::NotificationDef<int32_t> PostedPage{"Module48Notes.PostedPage"};
    static constexpr framework::NotificationDef<Module48RepostBody> Repost{"Module48Notes.Repost"};
    static constexpr framework::NotificationDef<Module48PriceQueryBody> PriceQuery{"Module48Notes.PriceQuery"};
    static constexpr Def0 Command08{"Module48Notes.Command08"};
    static constexpr framework::NotificationDef<Module48ResultBody> SearchResult{"Module48Notes.SearchResult"};
    static constexpr framework::NotificationDef<Module48ResultBody> PostedPageResult{"Module48Notes.PostedPageResult"};
    static constexpr framework::NotificationDef<Module48PriceInfoBody> PriceInfo{"Module48Notes.PriceInfo"};
    static constexpr Def0 AckA{names::kModule48AckANote};
    static constexpr Def0 AckB{names::kModule48AckBNote};
    static constexpr Def0 AckC{names::kModule48AckCNote};
    static constexpr Def0 AckD{names::kModule48AckDNote};
    static constexpr Def0 AckE{"Module48Notes.AckE"};
    static constexpr framework::NotificationDef<Module48ToggleBody> CategoryToggled{"Module48Notes.CategoryToggled"};
    static constexpr Def0 SubCategoryChosen{"Module48Notes.SubCategoryChosen"};
    static constexpr Def0 WindowBuilt{"Module48Notes.WindowBuilt"};
};

class Module48Config {
public:
    // The table, read once it is a JSON object (null until the tables hold it).
    static const framework::JsonValue* Table();
    static void ResetForTests();
};

}  // namespace features
