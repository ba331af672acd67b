// The request hub's notifications: the public way for any part of the client
// to ask the hub's three server families for something. RequestHubCommand
// turns each into one request of RequestHubProxy; the comment after each
// says what its body is. Senders use these definitions, never the texts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"
#include "ui/popup/PopupNames.h"

namespace net {
class Msg0857;
}  // namespace net

namespace features {

// The three entries of a Msg0499 request: the map, the second value and the
// own character's value.
struct HubEntryTable {
    int32_t map = 0;
    int32_t second = 0;
    int32_t own = 0;
};

struct HubNote {
    static constexpr framework::NotificationDef<std::vector<int32_t>> Msg0225{
        "HubMsg0225Notification"};  // 0: int list (a, b, c)
    static constexpr framework::NotificationDef<> Command10400902{"HubCommand10400902Notification"};  // 2: ignored
    static constexpr framework::NotificationDef<> Command10400903{"HubCommand10400903Notification"};  // 3: ignored
    static constexpr framework::NotificationDef<> Msg0281{"HubMsg0281Notification"};                  // 4: ignored
    static constexpr framework::NotificationDef<> Command10400904{"HubCommand10400904Notification"};  // 5: ignored
    static constexpr framework::NotificationDef<> Command10400907{"HubCommand10400907Notification"};  // 6: ignored
    static constexpr framework::NotificationDef<int32_t> Map30201{"HubMap30201Notification"};         // 7: boxed int v
    static constexpr framework::NotificationDef<engine::Vector2> Msg0339{
        "HubMsg0339Notification"};  // 8: Vector2 (x, y)
    static constexpr framework::NotificationDef<engine::Vector3> Msg0433{
        "HubMsg0433Notification"};  // 9: Vector3 (x, y, z)
    static constexpr framework::NotificationDef<engine::Vector2> Msg0377{
        "HubMsg0377Notification"};                                                           // 10: Vector2 (x, y)
    static constexpr framework::NotificationDef<int32_t> Msg0395{"HubMsg0395Notification"};  // 11: int text v
    static constexpr framework::NotificationDef<int32_t> Msg0398{"HubMsg0398Notification"};  // 12: int text v
    static constexpr framework::NotificationDef<> Command10400911{"HubCommand10400911Notification"};  // 13: ignored
    static constexpr framework::NotificationDef<> Command11401201{"HubCommand11401201Notification"};  // 14: ignored
    static constexpr framework::NotificationDef<> Command11401205{"HubCommand11401205Notification"};  // 15: ignored
    static constexpr framework::NotificationDef<int32_t> Msg0382{"HubMsg0382Notification"};           // 16: int text v
    static constexpr framework::NotificationDef<> Command11401203{"HubCommand11401203Notification"};  // 17: ignored
    static constexpr framework::NotificationDef<> Command11401204{"HubCommand11401204Notification"};  // 18: ignored
    static constexpr framework::NotificationDef<int32_t> Msg0293{"HubMsg0293Notification"};           // 19: int text v
    static constexpr framework::NotificationDef<int32_t> Msg0324{"HubMsg0324Notification"};           // 20: int text v
    static constexpr framework::NotificationDef<> Reserved{"HubReservedNotification"};                // 21: ignored
    static constexpr framework::NotificationDef<int64_t> Msg0404{"HubMsg0404Notification"};  // 22: 64-bit int text v
    static constexpr framework::NotificationDef<> Command10100415{"HubCommand10100415Notification"};  // 23: ignored
    static constexpr framework::NotificationDef<> Command10100403{"HubCommand10100403Notification"};  // 24: ignored
    static constexpr framework::NotificationDef<> Command11401204Alt{
        "HubCommand11401204AltNotification"};                                                         // 25: ignored
    static constexpr framework::NotificationDef<int32_t> Msg0408{"HubMsg0408Notification"};           // 26: int text v
    static constexpr framework::NotificationDef<> Command10400913{"HubCommand10400913Notification"};  // 27: ignored
    static constexpr framework::NotificationDef<> Command11401207{"HubCommand11401207Notification"};  // 28: ignored
    static constexpr framework::NotificationDef<> Command11401206{"HubCommand11401206Notification"};  // 29: ignored
    static constexpr framework::NotificationDef<bool> Msg0301{"HubMsg0301Notification"};              // 30: bool text v
    static constexpr framework::NotificationDef<> Command10100402{"HubCommand10100402Notification"};  // 31: ignored
    static constexpr framework::NotificationDef<int32_t> Msg0302{"HubMsg0302Notification"};           // 32: int text v
    static constexpr framework::NotificationDef<std::vector<int32_t>> Msg0303{
        "HubMsg0303Notification"};  // 33: int list (a, b)
    static constexpr framework::NotificationDef<> Command10100301{"HubCommand10100301Notification"};  // 34: ignored
    static constexpr framework::NotificationDef<> Command11401208{"HubCommand11401208Notification"};  // 35: ignored
    static constexpr framework::NotificationDef<int32_t> Msg0415{"HubMsg0415Notification"};           // 36: int text v
    static constexpr framework::NotificationDef<int32_t> Msg0356{"HubMsg0356Notification"};           // 37: boxed int v
    // 38: ignored (SharedNote::StageEntryNotice, sent before a stage entry)
    static constexpr framework::NotificationDef<> Command10400915{"HubCommand10400915Notification"};  // 39: ignored
    static constexpr framework::NotificationDef<int32_t> Msg0444{
        ui::popup::kHubMsg0444Notification};  // 40: boxed int v
    static constexpr framework::NotificationDef<int32_t> Msg0442{
        ui::popup::kHubMsg0442Notification};                                                          // 41: boxed int v
    static constexpr framework::NotificationDef<> Command10400918{"HubCommand10400918Notification"};  // 42: ignored
    static constexpr framework::NotificationDef<int32_t> Msg0406{"HubMsg0406Notification"};           // 43: boxed int v
    static constexpr framework::NotificationDef<HubEntryTable> Msg0499{"HubMsg0499Notification"};     // 44: table
    static constexpr framework::NotificationDef<int32_t> Msg0542{"HubMsg0542Notification"};           // 45: int text v
    static constexpr framework::NotificationDef<int32_t> Msg0325{"HubMsg0325Notification"};           // 46: int text v
    static constexpr framework::NotificationDef<int32_t> Msg0550{"HubMsg0550Notification"};           // 47: int text v
    static constexpr framework::NotificationDef<std::vector<int32_t>> Msg0552{
        "HubMsg0552Notification"};  // 48: int list (a, b)
    static constexpr framework::NotificationDef<> Command10401511{"HubCommand10401511Notification"};  // 49: ignored
    static constexpr framework::NotificationDef<> Command10400936{"HubCommand10400936Notification"};  // 50: ignored
    static constexpr framework::NotificationDef<> Command10400935{"HubCommand10400935Notification"};  // 51: ignored
    static constexpr framework::NotificationDef<int32_t> Msg0501{"HubMsg0501Notification"};  // 52: convertible int v
    static constexpr framework::NotificationDef<int32_t> Msg0897{"HubMsg0897Notification"};  // 53: convertible int v
    static constexpr framework::NotificationDef<> Command10401401{"HubCommand10401401Notification"};  // 54: ignored
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0857>> Msg0857{
        "HubMsg0857Notification"};                                                                    // 55: `Msg0857` m
    static constexpr framework::NotificationDef<> Command10401501{"HubCommand10401501Notification"};  // 56: ignored
    static constexpr framework::NotificationDef<int32_t> Msg0998{"HubMsg0998Notification"};           // 57: int text v
    static constexpr framework::NotificationDef<> Command10400939{"HubCommand10400939Notification"};  // 58: ignored

    // Every notification above, in the command's case order.
    static constexpr const char* kAll[] = {
        "HubMsg0225Notification",           "HubMsg0225ExactNotification",
        "HubCommand10400902Notification",   "HubCommand10400903Notification",
        "HubMsg0281Notification",           "HubCommand10400904Notification",
        "HubCommand10400907Notification",   "HubMap30201Notification",
        "HubMsg0339Notification",           "HubMsg0433Notification",
        "HubMsg0377Notification",           "HubMsg0395Notification",
        "HubMsg0398Notification",           "HubCommand10400911Notification",
        "HubCommand11401201Notification",   "HubCommand11401205Notification",
        "HubMsg0382Notification",           "HubCommand11401203Notification",
        "HubCommand11401204Notification",   "HubMsg0293Notification",
        "HubMsg0324Notification",           "HubReservedNotification",
        "HubMsg0404Notification",           "HubCommand10100415Notification",
        "HubCommand10100403Notification",   "HubCommand11401204AltNotification",
        "HubMsg0408Notification",           "HubCommand10400913Notification",
        "HubCommand11401207Notification",   "HubCommand11401206Notification",
        "HubMsg0301Notification",           "HubCommand10100402Notification",
        "HubMsg0302Notification",           "HubMsg0303Notification",
        "HubCommand10100301Notification",   "HubCommand11401208Notification",
        "HubMsg0415Notification",           "HubMsg0356Notification",
        names::kHubStageEntryNotification,  "HubCommand10400915Notification",
        ui::popup::kHubMsg0444Notification, ui::popup::kHubMsg0442Notification,
        "HubCommand10400918Notification",   "HubMsg0406Notification",
        "HubMsg0499Notification",           "HubMsg0542Notification",
        "HubMsg0325Notification",           "HubMsg0550Notification",
        "HubMsg0552Notification",           "HubCommand10401511Notification",
        "HubCommand10400936Notification",   "HubCommand10400935Notification",
        "HubMsg0501Notification",           "HubMsg0897Notification",
        "HubCommand10401401Notification",   "HubMsg0857Notification",
        "HubCommand10401501Notification",   "HubMsg0998Notification",
        "HubCommand10400939Notification",
    };
};

}  // namespace features
