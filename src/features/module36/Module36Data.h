// Module36's shared data: the module store (position -> item, replaced by
// the store-list handling of the feature dispatcher), the module's
// configuration table, the three record line builders (Module36's log,
// Module18's record list and Module37's log use them), and the
// notifications other features send to Module36 and Module37 (the main
// screen's item tip sends the arrange, store and claim requests).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "features/items/ItemRecords.h"
#include "features/module38/Module38Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace net {
class Msg1047;
}

namespace features {

// A body of fixed key texts (names::kRequestKeyFirst ...) to int values.
using RequestKeyTable = std::map<std::string, int32_t>;

struct Module36Note {
    static constexpr framework::NotificationDef<> RequestState{"Module36Note.RequestState"};
    static constexpr framework::NotificationDef<> RequestOnOpen{"Module36Note.RequestOnOpen"};
    static constexpr framework::NotificationDef<> RequestRunOne{"Module36Note.RequestRunOne"};
    static constexpr framework::NotificationDef<> RequestRunTen{"Module36Note.RequestRunTen"};
    static constexpr framework::NotificationDef<> RequestRunFifty{"Module36Note.RequestRunFifty"};
    static constexpr framework::NotificationDef<> RequestPopupClosed{"Module36Note.RequestPopupClosed"};
    static constexpr framework::NotificationDef<> RequestWindowClosed{"Module36Note.RequestWindowClosed"};
    static constexpr framework::NotificationDef<> RequestRunOneAlt{"Module36Note.RequestRunOneAlt"};
};

struct Module37Note {
    static constexpr framework::NotificationDef<> RequestState{"Module37Note.RequestState"};
    // The draw mode: 1 the first action, 0 the second.
    static constexpr framework::NotificationDef<int32_t> RequestDraw{"Module37Note.RequestDraw"};
};

// What tells the store window that the store changed: the item module's
// store-list handling replaces Module36Data::store as a whole
// (StoreReplaced) or passes on the changes of the store's container
// (StoreChanges, applied to the store by the grid); Module38's slot change
// reply asks for a refill (StoreRefresh).
struct Module36StoreNote {
    // The item container that holds the module store.
    static constexpr int32_t kContainer = 6;
    static constexpr framework::NotificationDef<> StoreReplaced{"Module36Note.StoreReplaced"};
    static constexpr framework::NotificationDef<ItemChangeSet> StoreChanges{"Module36Note.StoreChanges"};
};

class Module36Data {
public:
    // The module store by position; an entry may be empty (used up), and a
    // position without a key is empty as well.
    static inline std::map<int32_t, std::shared_ptr<framework::ItemData>> store;
    // One past the highest stored position (0 for an empty store).
    static int32_t PositionCount();

    // The module's configuration table, looked up until it is there.
    static std::shared_ptr<const framework::JsonValue> GetTable();
    static void ResetForTests();

    // One line of a record list for the entry at the list position index:
    // Module36's log, Module18's record list (with the count) and Module37's
    // log (with the entry's number, no line end). The first two end in the
    // line end when the name pair is 20 wide or less.
    static std::string FormatRecordLine(const net::Msg1047& entry, int32_t index);
    static std::string FormatRecordLineB(const net::Msg1047& entry, int32_t index);
    static std::string FormatRecordLineC(const net::Msg1047& entry, int32_t index);
    // The display width: characters U+4E01-U+9FBA count 2, others 1.
    static int32_t DisplayWidth(std::string_view utf8);

private:
    static inline std::shared_ptr<const framework::JsonValue> table;
};

}  // namespace features
