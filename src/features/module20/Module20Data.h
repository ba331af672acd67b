// Module20, the shop: what other modules use of it. Its kinds (eight names,
// seven with the number the server calls the kind by), the shop entry
// (Module20Record, which other modules build too and hand to the count
// window with an item), the order the count and gift windows send, the list
// data of the shop's list reply, and the module's notification names.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/module20/Module20Names.h"
#include "features/module21/Module21Data.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class ItemData;
}

namespace features {

class Module20Record {
public:
    int32_t kind = 0;
    int32_t index = 0;
    int32_t itemId = 0;
    std::vector<int32_t> values;
    int32_t currency = 0;
    int32_t value5 = 0;  // the former price, struck through
    int32_t price = 0;
    int32_t value7 = 0;
    int32_t limitKind = 0;  // 0 unlimited
    int32_t remaining = 0;
    int32_t limitTotal = 0;
    std::string label;
    int32_t value11 = 0;
    bool useDirect = false;
    bool handOver = false;
    bool handOverObject = false;
    // Set by Module73's cells when they refresh the record from their list.
    bool fromModule73 = false;
};
using Module20RecordPtr = std::shared_ptr<Module20Record>;

// The kind table. `flag` follows the shown list reply's field 2.
struct Module20Kinds {
    static inline bool flag = false;
    static constexpr const char* names[8] = {names::kModule20Kind1, names::kModule20Kind2, names::kModule20Kind3,
                                             names::kModule20Kind4, names::kModule20Kind5, names::kModule20Kind6,
                                             names::kModule20Kind7, names::kModule20Kind8};
    static constexpr int32_t kCheckedKind = 7;  // name8's number: purchases checked against the amount
    // The kind number of a name; name7 and unknown names have none.
    static std::optional<int32_t> NumberOf(const std::string& name);
};

// The body of the purchase, gift and pending-purchase notifications.
struct Module20Order {
    int32_t kind = 0;
    int32_t itemId = 0;
    int32_t count = 0;
    std::string text;  // the recipient (gifts only)
    bool operator==(const Module20Order&) const = default;
};

// The shop's list reply as the window keeps it: the records of each kind
// number, sorted by index.
struct Module20ListData {
    int32_t flag = 0;
    int32_t seconds = 0;
    std::map<int32_t, std::vector<Module20RecordPtr>> lists;
};

// The count chosen for another module's object (the count window's third
// hand-over).
struct Module20HandOverTarget {
    int64_t count = 0;
};

// The shop record the item carries (ItemData::shopRecord), or none.
Module20RecordPtr Module20RecordOf(const framework::ItemData& item);

struct Module20Note {
    static constexpr framework::NotificationDef<int32_t> RequestList{"Module20Note.RequestList"};
    static constexpr framework::NotificationDef<Module20Order> SendMsg0189{"Module20Note.SendMsg0189"};
    static constexpr framework::NotificationDef<Module20Order> SendMsg0191{"Module20Note.SendMsg0191"};
    static constexpr framework::NotificationDef<int32_t> SendMsg0455{"Module20Note.SendMsg0455"};
    static constexpr framework::NotificationDef<std::shared_ptr<Module20ListData>> ListReceived{
        "Module20Note.ListReceived"};
    static constexpr framework::NotificationDef<Module20Order> PendingPurchase{"Module20Note.PendingPurchase"};
    static constexpr framework::NotificationDef<> PurchaseDone{"Module20Note.PurchaseDone"};
    static constexpr framework::NotificationDef<> ReplyADone{"Module20Note.ReplyADone"};
    static constexpr framework::NotificationDef<> ReplyBDone{"Module20Note.ReplyBDone"};
};

// Other modules' notifications the shop sends or hears.
struct Module20OtherNotes {
    static constexpr framework::NotificationDef<int32_t> Module73SendMsg0143{names::kModule73SendMsg0143Note};
    static constexpr framework::NotificationDef<std::shared_ptr<Module20HandOverTarget>> Module23CountChosen{
        names::kModule23CountChosenNote};
};

// What the shop asks of modules that are built elsewhere; the default (none
// installed) logs and answers none.
class IModule20Neighbours {
public:
    static constexpr const char* kServiceName = "features::IModule20Neighbours";
    virtual ~IModule20Neighbours() = default;
    // The Module75 picker: opened from the gift window, closed when an
    // entry is chosen; the membership test of an entry id.
    virtual void OpenModule75Picker(const std::string&) {}
    virtual void CloseModule75Picker() {}
    virtual int32_t Module75Member(int64_t) { return 1; }
};
IModule20Neighbours& Module20Neighbours();

// Module73's pending object, sent on with its notification after a purchase
// when there is one (true then). None installed: nothing is sent.
class IModule73PendingExchange {
public:
    static constexpr const char* kServiceName = "features::IModule73PendingExchange";
    virtual ~IModule73PendingExchange() = default;
    virtual bool SendModule73Pending() = 0;
};

}  // namespace features
