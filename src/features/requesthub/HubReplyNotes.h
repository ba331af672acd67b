// What the request hub's proxy tells the windows that show its replies: the
// stage map, the map result and stage result windows, the scene-instance
// views and anyone else who listens. Each is sent once per reply with the
// decoded message (or one of its fields) as its body; the list replies carry
// the whole message, whose field 1 is the list.
#pragma once

#include <cstdint>
#include <memory>

#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"

namespace net {
class Msg0280;
class Msg0304;
class Msg0323;
class Msg0383;
class Msg0396;
class Msg0399;
class Msg0405;
class Msg0413;
class Msg0414;
class Msg0416;
class Msg0478;
class Msg0551;
class Msg0984;
}  // namespace net

namespace features {

struct HubReplyNote {
    template <class M>
    using Of = framework::NotificationDef<std::shared_ptr<const M>>;

    // The stage map window's replies: a chapter page, the challenge page
    // (field 1) and the chapter reward state. The milestone window takes
    // the same field 1 as its number of categories and the same state as
    // its category's counter and claims.
    static constexpr Of<net::Msg0396> StageMapMsg0396{"StageMapMsg0396Notification"};
    static constexpr framework::NotificationDef<int32_t> StageMapMsg0401{"StageMapMsg0401Notification"};
    static constexpr Of<net::Msg0551> StageMapMsg0551{"StageMapMsg0551Notification"};
    // The map result window's record (the window is opened first).
    static constexpr Of<net::Msg0383> MapResultMsg0383{"MapResultMsg0383Notification"};
    // The stage result window's rewards and record.
    static constexpr Of<net::Msg0399> StageResultMsg0399{"StageResultMsg0399Notification"};
    static constexpr Of<net::Msg0478> StageResultMsg0478{"StageResultMsg0478Notification"};
    // The same record list for the instance window (it merges the records
    // into its table and lists the entries).
    static constexpr Of<net::Msg0478> InstanceRecords{names::kInstanceRecordsNote};
    // Field 1 of Msg0384 or of Msg0385.
    static constexpr framework::NotificationDef<int32_t> CountChanged{"HubCountChanged"};
    static constexpr Of<net::Msg0405> Msg0405List{"HubMsg0405List"};
    static constexpr Of<net::Msg0304> Msg0304List{"HubMsg0304List"};
    static constexpr Of<net::Msg0414> Msg0414List{"HubMsg0414List"};
    static constexpr Of<net::Msg0416> Msg0416Arrived{"HubMsg0416Arrived"};
    static constexpr Of<net::Msg0413> Msg0413List{"HubMsg0413List"};
    static constexpr Of<net::Msg0323> Msg0323Arrived{"HubMsg0323Arrived"};
    // Field 3 of Msg0565.
    static constexpr framework::NotificationDef<int32_t> Msg0565Value{"HubMsg0565Value"};
    // A code-only success (the milestone window's claim).
    static constexpr framework::NotificationDef<> AckReceived{"HubAckReceived"};
    // The entry record kept while dropped items were collected; the hub
    // controller window was opened just before.
    static constexpr Of<net::Msg0280> EntryReady{"HubEntryReady"};
    // An entry the server acknowledged but the hub does not re-enter (the map id).
    static constexpr framework::NotificationDef<int32_t> EntryRefused{"HubEntryRefused"};
    // The scene-instance state: five frames after the proxy has asked for
    // the instance state window to be opened or closed; its mediator passes
    // the message on to the window.
    static constexpr Of<net::Msg0984> Msg0984Arrived{"HubMsg0984Arrived"};
};

}  // namespace features
