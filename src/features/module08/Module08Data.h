// Module08, the timed team event: the notifications other modules send to
// it (join, choose a list page, leave, status, act) and the list body its
// proxy sends to the list window; the module's shared state (the list's
// paging, its configuration table, the last records) and the own
// character's group value, kept in the own character's module states.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/notes/SharedNotes.h"
#include "features/windows/CountdownListEntry.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace framework {
class LocalPlayerData;
}

namespace features {

// The body of Module08Note::ListData: the entries under the list key.
using Module08ListTable = std::map<std::string, std::vector<CountdownListEntry>>;

struct Module08Note {
    static constexpr framework::NotificationDef<> Join{"Module08Note.Join"};
    // The list page asked for.
    static constexpr framework::NotificationDef<int32_t> Choose{"Module08Note.Choose"};
    static constexpr framework::NotificationDef<> QueryStatus{"Module08Note.QueryStatus"};
    static constexpr framework::NotificationDef<> Act{"Module08Note.Act"};
    static constexpr framework::NotificationDef<Module08ListTable> ListData{"Module08Note.ListData"};
};

// A record of the last record reply (the key and the two numbers beside it).
struct Module08Record {
    int64_t key = 0;
    int32_t second = 0;
    int32_t third = 0;
};

class Module08Data {
public:
    static inline int32_t Page = 1;
    static inline int32_t PageCount = 1;
    static inline int32_t Reserved = 0;
    static inline std::map<int64_t, Module08Record> Records;

    // The configuration table, read on first use.
    static std::shared_ptr<const framework::JsonValue> ConfigTable();
    // The own character's side in the event: its camp, which the join
    // reply writes and the name colours and badges of the camp maps read;
    // 0 without an own character.
    static int32_t GroupValue();

    static void ResetForTests();
};

}  // namespace features
