// Module53's shared data: the rows and the current row (Module53Data), the
// detail record, the two reply bodies, the record store and the holder of
// the current selections of its pages, the utilities (total amounts, the
// item-info request) and the game-wide action lock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module85/Module85Data.h"
#include "framework/mvc/Notifications.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
namespace net {
class Msg0099;
class Msg0124;
class Msg0604;
class Msg1030;
class Msg1031;
}  // namespace net

namespace features {

using Module53Row = std::shared_ptr<net::Msg1030>;
using Module53Record = std::shared_ptr<net::Msg1031>;

// Copies of nested records that outlive the message they came in.
Module53Row ShareRow(const net::Msg1030& row);
Module53Record ShareRecord(const net::Msg1031& record);
template <class List>
std::vector<Module53Record> ShareRecords(const List& list) {
    std::vector<Module53Record> out;
    for (const auto& r : list)
        if (r) out.push_back(ShareRecord(*r));
    return out;
}

// Set while a player action waits for its reply; every reply of the action
// clears it, and the connection's handling of an error code does too.
struct ActionLock {
    static inline bool busy = false;
    // The item-info request: one item (id, count) and the amount, posted as
    // Module53's item-info notification.
    static void SendModule53CostQuery(int32_t itemId, int32_t count, int32_t amount);
};

// The detail record of a Msg0099 (or, short, of a Msg0124); each field is
// named after the Msg0099 field that fills it.
struct Module53Detail {
    std::string name;
    int64_t id = 0;
    int32_t value11 = 0, value2 = 0, value4 = 0, value5 = 0, value6 = 0, value7 = 0, value12 = 0, value13 = 0,
            value14 = 0, value8 = 0, value9 = 0, value10 = 0, value16 = 0, value17 = 0, value18 = 0, value19 = 0,
            value20 = 0, value21 = 0, value22 = 0, value23 = 0, value24 = 0, value26 = 0, value27 = 0;
    std::vector<Module53Record> entries;

    static std::shared_ptr<Module53Detail> FromFull(const net::Msg0099& m);
    static std::shared_ptr<Module53Detail> FromShort(const net::Msg0124& m);
};

struct Module53ReplyA {
    std::string name;
    int64_t rowId = 0;
    int32_t rowField2 = 0, value1 = 0, value2 = 0, value3 = 0, value4 = 0, value5 = 0;
    // The stage 0-3 of an entry of the upgrade page's stage strip.
    int32_t index = 0;
};

struct Module53ReplyB {
    int32_t value1 = 0, value2 = 0, value3 = 0, value4 = 0, value5 = 0, value6 = 0, value7 = 0, value8 = 0, value9 = 0,
            value10 = 0;
};

class Module53Data {
public:
    static inline int64_t currentId = 0;
    static inline int32_t selectValue = 0;
    static inline int32_t displayId = 70000001;
    // Set when a row list picks the current row while none was chosen: the
    // first member cell that shows then asks the open page to refresh, which
    // sends the member's record request.
    static inline bool currentChosen = false;
    static inline std::map<int64_t, Module53Row> rowsById;
    static inline bool rowsByIdCreated = false;
    static inline engine::Handle<engine::Component> linkedPanel;
    static inline bool optionToggleState = false;
    static inline std::shared_ptr<Module53Detail> detail;
    static inline std::vector<Module53Row> rows;
    // The selected member's kind value and the frame of the selected member
    // cell.
    static inline int32_t selectedKind = 0;
    static inline engine::Handle<engine::GameObject> selectionFrame;

    // The row of that id; none before the first row list or for an id that
    // is not in it.
    static Module53Row GetRow(int64_t id);
    // The display value of a row's template (the configuration's value at
    // the template number followed by the display key).
    static int32_t DisplayIdOf(int32_t templateId);
    // Takes a new row list: the rows by id, the current row (the last row
    // marked preferred, else row 0) when none is current, the guide's
    // highest and lowest score indexes.
    static void TakeRows(const std::vector<Module53Row>& list);
    // The highest and lowest score row indexes of a list (the guide's).
    static std::pair<int32_t, int32_t> ScoreIndexes(const std::vector<Module53Row>& list);
    // The window's reset on close.
    static void ResetOnClose();
    // A linked actor of the local player for a row; without the row only the
    // current id changes.
    static void SpawnLinkedActor(int64_t id);
    static void ResetForTests();
};

// One selection of a cell: kind 1 slot cell, 2 row cell, 3 pick cell.
// The one holder of Instance() keeps, besides, the id of the item picked
// for the panel set from the item detail window.
struct Module53Selection {
    int32_t kind = 0;
    Module53Record record;
    std::string itemId;

    // The holder of the picked item, made on first use.
    static const std::shared_ptr<Module53Selection>& Instance() {
        static std::shared_ptr<Module53Selection> holder = std::make_shared<Module53Selection>();
        return holder;
    }
    void SetItemId(const std::string& id) { itemId = id; }
};

// The body the panel-set manager sends for a selected record: its slot
// (field 5), the value (-1) and the member record.
struct Module53ReplyC {
    int32_t slotIndex = 0;
    int32_t value = 0;
    std::shared_ptr<Module53Detail> memberRecord;
};

// The current selections of Module53's pages.
class Module53Current {
public:
    static inline std::shared_ptr<Module53Selection> rowSelection;
    static inline std::vector<Module53Record> slotRecords;
    static inline std::shared_ptr<Module53Selection> slotSelection;
    // The selected entry and the entry list that the reply handlers update.
    static inline Module53Record selected;
    static inline std::vector<Module53Record> entries;
    static void ResetForTests();
};

// The stored records, in insertion order and by slot (field 5).
class Module53RecordStore {
public:
    static inline std::vector<Module53Record> records;
    static inline std::map<int32_t, Module53Record> bySlot;
    static inline bool ShowModels = false;
    // The holder of the entry the pick window hands the others to.
    static inline std::shared_ptr<Module53Selection> Current;
    // The object the pick window's opener hid while the window is open.
    static inline engine::Handle<engine::GameObject> HiddenObject;
    // The entries ticked at the pick window's last confirm.
    static inline std::vector<Module53Record> Chosen;

    static void Put(const Module53Record& record);
    // Removes the record of that slot from both the list and the slot map.
    static void Remove(int32_t slot);
    static void ResetForTests();
};

class Module53Util {
public:
    // start plus the configured amounts of the levels below `level`.
    static std::string TotalAmount(int32_t id, int32_t level, int32_t start);
    static void RequestItemInfo(int32_t itemId, int32_t count, int32_t value) {
        ActionLock::SendModule53CostQuery(itemId, count, value);
    }
};

// The pick window's notifications: the server's hand-over done and the
// current entry changed (both from Module53's proxy), and the pick request
// (its command takes it and sends nothing: no server request carries it).
struct Module53PickRequestBody {
    int64_t targetId = 0;
    int32_t currentRecordId = 0;
    std::vector<int32_t> chosenRecordIds;
};
struct Module53PickNotes {
    static constexpr framework::NotificationDef<> PickDone{"Module53PickNotes.PickDone"};
    static constexpr framework::NotificationDef<> CurrentChanged{"Module53PickNotes.CurrentChanged"};
    static constexpr framework::NotificationDef<Module53PickRequestBody> PickRequest{"Module53PickNotes.PickRequest"};
    static constexpr framework::NotificationDef<bool> SelectAll{"Module53PickNotes.SelectAll"};
    static constexpr framework::NotificationDef<> Confirm{"Module53PickNotes.Confirm"};
};

// The item-info notification (body: the Msg0604): the shared price query,
// which Module53's command lists as well; Module85's command, registered
// after it, serves it and sends the message unchanged.
struct Module53ItemInfoNote {};

// Installs the connection's clearing of ActionLock.busy on error codes (in
// front of the switches installed before).
void InstallActionLockServices();

}  // namespace features
