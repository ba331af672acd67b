// The ranking module's list request and its plain list reply, which other
// features use without including the ranking module: the request's body
// (a kind and a page), the reply's body (the kind, the reply flag, the own
// row and the rows) and the plain row record of list kinds 10001 and 10002,
// the ring draw's record lists.
#pragma once

#include <cstdint>
#include <string>

#include "framework/mvc/Notifications.h"
#include "ui/popup/PopupSupport.h"

namespace features {

namespace names {
inline constexpr const char* kModule89RequestListNote = "Module89Note.RequestList";
inline constexpr const char* kModule89PlainListReadyNote = "Module89Note.PlainListReady";
// The body keys of the list request and the list-ready bodies.
inline constexpr const char* kModule89KindKey = "kind";
inline constexpr const char* kModule89PageKey = "page";
inline constexpr const char* kModule89ReplyFlagKey = "flag";
inline constexpr const char* kModule89OwnRowKey = "own";
inline constexpr const char* kModule89RowsKey = "rows";
}  // namespace names

// One row of a record list in its plain form: an id, a name and two texts.
struct PlainListItem {
    int32_t id = 0;  // the row's position: 1 for the first row
    std::string name;
    std::string thirdText;
    std::string secondText;
    bool operator==(const PlainListItem&) const = default;
};

struct RankingLists {
    // {kind key: kind, page key: 0 first page / 1 next page}
    static constexpr framework::NotificationDef<ui::KeyValueTable> RequestList{names::kModule89RequestListNote};
    // {kind, reply flag, own row (none), rows (PlainListItem values)}
    static constexpr framework::NotificationDef<ui::KeyValueTable> PlainListReady{names::kModule89PlainListReadyNote};
    // The list request body.
    static ui::KeyValueTable Request(int32_t kind, int32_t page) {
        return ui::KeyValueTable{{names::kModule89KindKey, engine::Value(kind)},
                                 {names::kModule89PageKey, engine::Value(page)}};
    }
};

}  // namespace features
