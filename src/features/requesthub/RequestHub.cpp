/*
 * Turns notifications into requests to the game server and binds the server's replies to handlers.
 * A notification enters RequestHubCommand::Execute, which finds its position in HubNote::kAll,
 * reads the body as the type that position expects, and calls one sender of RequestHubProxy. The
 * sender fills a message and puts it on the connection the proxy took in its constructor, where
 * the reply handlers are bound as well. The two classes meet through the facade: Execute looks the
 * proxy up by type at each notification, so requests that need it are dropped until it is
 * registered. Besides the connection, senders share entryMapId_ and the map id kept in
 * scene::SceneState.
 */
#include "features/requesthub/RequestHub.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "features/messages/MainConnection.h"
#include "features/module19/Module19Config.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/DropListSelector.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0225.h"
#include "net/messages/Msg0227.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0230.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0280.h"
#include "net/messages/Msg0281.h"
#include "net/messages/Msg0293.h"
#include "net/messages/Msg0301.h"
#include "net/messages/Msg0302.h"
#include "net/messages/Msg0303.h"
#include "net/messages/Msg0304.h"
#include "net/messages/Msg0308.h"
#include "net/messages/Msg0310.h"
#include "net/messages/Msg0323.h"
#include "net/messages/Msg0324.h"
#include "net/messages/Msg0325.h"
#include "net/messages/Msg0339.h"
#include "net/messages/Msg0340.h"
#include "net/messages/Msg0347.h"
#include "net/messages/Msg0355.h"
#include "net/messages/Msg0356.h"
#include "net/messages/Msg0377.h"
#include "net/messages/Msg0382.h"
#include "net/messages/Msg0383.h"
#include "net/messages/Msg0384.h"
#include "net/messages/Msg0385.h"
#include "net/messages/Msg0395.h"
#include "net/messages/Msg0396.h"
#include "net/messages/Msg0398.h"
#include "net/messages/Msg0399.h"
#include "net/messages/Msg0401.h"
#include "net/messages/Msg0404.h"
#include "net/messages/Msg0405.h"
#include "net/messages/Msg0406.h"
#include "net/messages/Msg0408.h"
#include "net/messages/Msg0409.h"
#include "net/messages/Msg0410.h"
#include "net/messages/Msg0411.h"
#include "net/messages/Msg0413.h"
#include "net/messages/Msg0414.h"
#include "net/messages/Msg0415.h"
#include "net/messages/Msg0416.h"
#include "net/messages/Msg0417.h"
#include "net/messages/Msg0433.h"
#include "net/messages/Msg0442.h"
#include "net/messages/Msg0443.h"
#include "net/messages/Msg0444.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg0499.h"
#include "net/messages/Msg0500.h"
#include "net/messages/Msg0501.h"
#include "net/messages/Msg0542.h"
#include "net/messages/Msg0544.h"
#include "net/messages/Msg0550.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0552.h"
#include "net/messages/Msg0565.h"
#include "net/messages/Msg0599.h"
#include "net/messages/Msg0628.h"
#include "net/messages/Msg0629.h"
#include "net/messages/Msg0666.h"
#include "net/messages/Msg0723.h"
#include "net/messages/Msg0730.h"
#include "net/messages/Msg0732.h"
#include "net/messages/Msg0734.h"
#include "net/messages/Msg0758.h"
#include "net/messages/Msg0773.h"
#include "net/messages/Msg0835.h"
#include "net/messages/Msg0837.h"
#include "net/messages/Msg0856.h"
#include "net/messages/Msg0857.h"
#include "net/messages/Msg0886.h"
#include "net/messages/Msg0892.h"
#include "net/messages/Msg0893.h"
#include "net/messages/Msg0897.h"
#include "net/messages/Msg0958.h"
#include "net/messages/Msg0984.h"
#include "net/messages/Msg0998.h"
#include "scene/entity/EntityNames.h"
#include "scene/state/SceneState.h"
#include "ui/widgets/CountdownNoticeWindow.h"
#include "ui/window/WindowShortcutBar.h"

namespace features {

namespace n = names;

// The members are static, so their values outlive any one proxy or view and would leak from one
// test into the next. The values set here must match the initialisers in the header; note that
// ControllerOpen and ReenterOnAck start as true, not false.
void HubViewState::ResetForTests() {
    LastMsg0856.reset();
    RewardPopupValue = 0;
    LastTargetList.reset();
    EntryInfo = {};
    EntryDigit = 0;
    PendingId = 0;
    ControllerOpen = true;
    ReenterOnAck = true;
    RunnerStage = 0;
}

// ---------------------------------------------------------------- proxy: construction

RequestHubProxy::RequestHubProxy() : framework::Proxy(std::string(NAME)) {
    using framework::OnPacketReply;
    using framework::OnReply;
    using framework::ReplyCodes;
    // Taken once and kept: the senders all go out on this stored connection and do not look it up
    // again.
    connection_ = MainConnectionAtStart(NAME);
    // In the order of the hub's reply table.
    OnPacketReply(this, n::kHubAttachBadgeReplyId, &RequestHubProxy::OnAttachBadge);
    // OnReply is given no id, so the message comes from the handler's parameter type, while
    // OnPacketReply needs the id spelled out because its handlers take the raw packet. Where
    // ReplyCodes::Any is absent the helper's default filter applies, so adding or removing that
    // argument changes which replies reach the handler.
    OnReply(this, &RequestHubProxy::OnMsg0228, ReplyCodes::Any);
    OnPacketReply(this, n::kHubActionBarModeReplyId, &RequestHubProxy::OnActionBarMode);
    OnPacketReply(this, n::kHubActionBarResetReplyId, &RequestHubProxy::HandleActionBarReset);
    OnReply(this, &RequestHubProxy::OnMsg0396, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0399, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0401, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0383);
    OnReply(this, &RequestHubProxy::OnMsg0384);
    // This handler is bound to two ids, here and a few lines below, so a change to IgnoreReply
    // affects both replies.
    OnPacketReply(this, n::kHubIgnoredReplyBId, &RequestHubProxy::IgnoreReply, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0405);
    OnReply(this, &RequestHubProxy::OnMsg0385);
    OnReply(this, &RequestHubProxy::OnMsg0304, ReplyCodes::Any);
    OnPacketReply(this, n::kHubIgnoredReplyAId, &RequestHubProxy::IgnoreReply, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0409);
    OnReply(this, &RequestHubProxy::OnMsg0410);
    OnReply(this, &RequestHubProxy::OnMsg0411);
    OnPacketReply(this, n::kHubOpenSelectReplyId, &RequestHubProxy::OnOpenSelectWindow);
    OnPacketReply(this, n::kHubCloseSelectReplyId, &RequestHubProxy::OnCloseSelectWindow);
    OnReply(this, &RequestHubProxy::OnMsg0414);
    OnReply(this, &RequestHubProxy::OnMsg0416);
    OnReply(this, &RequestHubProxy::OnMsg0443, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0478, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0500);
    OnPacketReply(this, n::kHubEntryAckReplyId, &RequestHubProxy::OnEntryAck);
    OnPacketReply(this, n::kHubRefreshAckReplyId, &RequestHubProxy::OnRefreshAck);
    OnReply(this, &RequestHubProxy::HandleMsg0544, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0551, ReplyCodes::Any);
    OnPacketReply(this, n::kHubPlainAckReplyId, &RequestHubProxy::OnPlainAck);
    OnReply(this, &RequestHubProxy::OnMsg0310, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0413, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0308, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0227, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0323, ReplyCodes::Any);
    OnPacketReply(this, n::kHubShowOverlayReplyId, &RequestHubProxy::OnShowOverlay, ReplyCodes::Any);
    OnPacketReply(this, n::kHubForceCloseSelectReplyId, &RequestHubProxy::OnForceCloseSelectWindow, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::HandleMsg0229, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::HandleMsg0230, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0241, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0280, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0340);
    OnPacketReply(this, n::kHubStartSceneRunReplyId, &RequestHubProxy::OnStartSceneRun, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0347, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::HandleMsg0355, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0417, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0565, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::HandleMsg0892, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0628, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0629, ReplyCodes::Any);
    OnPacketReply(this, n::kHubSceneAckReplyId, &RequestHubProxy::HandleIgnored, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0599, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0723, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0730, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0732, ReplyCodes::Any);
    OnPacketReply(this, n::kHubGuideAckReplyId, &RequestHubProxy::OnGuideAck, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0734, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::OnMsg0758, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::HandleMsg0666);
    OnReply(this, &RequestHubProxy::HandleMsg0773, ReplyCodes::Any);
    OnPacketReply(this, n::kHubMarkersClearedReplyId, &RequestHubProxy::HandleMarkersCleared, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::HandleMsg0835);
    OnReply(this, &RequestHubProxy::HandleMsg0837);
    // Msg0856, Msg0958 and Msg0984 have message types, but their handlers take the packet itself,
    // so the id is passed from the type's constant.
    OnPacketReply(this, net::Msg0856::kMessageId, &RequestHubProxy::HandleMsg0856);
    OnReply(this, &RequestHubProxy::HandleMsg0893, ReplyCodes::Any);
    OnReply(this, &RequestHubProxy::HandleMsg0886);
    OnPacketReply(this, net::Msg0958::kMessageId, &RequestHubProxy::HandleMsg0958, ReplyCodes::Any);
    OnPacketReply(this, net::Msg0984::kMessageId, &RequestHubProxy::HandleMsg0984, ReplyCodes::Any);
    OnPacketReply(this, n::kHubRetryPromptReplyId, &RequestHubProxy::HandleRetryPrompt);
}

RequestHubProxy::~RequestHubProxy() = default;

// ---------------------------------------------------------------- proxy: requests

void RequestHubProxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

// For requests that consist of a command id alone. Requests that carry values have a message type
// and a sender of their own.
void RequestHubProxy::SendCommand(int32_t commandId) {
    SendOnMainConnection(connection_, framework::CommandRequest(commandId));
}

// Shared first step of SendMsg0225 and SendMsg0303. It is more than a table builder: it records
// the requested map and decides whether anything may be sent, so both callers must run it even
// when they end up sending a message that does not use the table.
bool RequestHubProxy::EntryTable(int32_t mapId, HubEntryTable& table) {
    // Stored before the character check, so the scene state holds the new map id even when the
    // function returns false and no request goes out.
    scene::SceneState::SpecialMapId = mapId;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) {
        engine::Debug::LogWarning("RequestHubProxy: no own character; the entry request for map " +
                                  std::to_string(mapId) + " is not sent");
        return false;
    }
    table.map = mapId;
    // Travels as the quantity of Msg0499; an entry made through this table therefore always asks
    // for one.
    table.second = 1;
    // The character's balance is read at the moment of the request, which is why the table is
    // built afresh for each call and not kept.
    table.own = own->OwnBalances.value1;
    return true;
}

void RequestHubProxy::SendMsg0225(int32_t mapId, int32_t b, int32_t c) {
    HubEntryTable table;
    if (!EntryTable(mapId, table)) return;
    // The value 100 for c selects another message. With (5, 2, 3) the server gets Msg0225 with map
    // 5, page 2, node 3; with (5, 2, 100) it gets Msg0499 with map 5, quantity 1 and the own
    // balance, and b is dropped.
    if (c == 100) {
        SendMsg0499(table);
        return;
    }
    net::Msg0225 m;
    m.mapId = mapId;
    m.page = b;
    m.node = c;
    SendOn(m);
}

void RequestHubProxy::SendMsg0303(int32_t mapId, int32_t mode) {
    HubEntryTable table;
    if (!EntryTable(mapId, table)) return;
    // Only -1 has a meaning here: it switches to Msg0499. Any other mode leads to Msg0303, which
    // carries the map id but not the mode.
    if (mode == -1) {
        SendMsg0499(table);
        return;
    }
    net::Msg0303 m;
    m.mapId = mapId;
    SendOn(m);
}

void RequestHubProxy::SendMsg0499(const HubEntryTable& table) {
    // Copies the table as it is. A table that arrives directly from a notification (case 44 of the
    // command) has not passed through EntryTable, so on that path SpecialMapId is left alone and
    // the own character is not checked.
    net::Msg0499 m;
    m.mapId = table.map;
    m.quantity = table.second;
    m.ownValue = table.own;
    SendOn(m);
}

void RequestHubProxy::SendMsg0281() {
    net::Msg0281 m;
    SendOn(m);
}

void RequestHubProxy::SendMsg0301(bool v) {
    net::Msg0301 m;
    m.ready = v;
    SendOn(m);
}

void RequestHubProxy::SendMsg0302(int32_t v) {
    IHubPartyState* party = engine::Service<IHubPartyState>::Find();
    // Only a party leader's request goes out. Without a party service, or for a player who does
    // not lead, the call ends silently, so a caller cannot tell that nothing was sent.
    if (!party || !party->PartyLeader()) return;
    net::Msg0302 m;
    m.mapId = v;
    SendOn(m);
}

namespace {
// A float truncated towards zero; values outside int32 are clamped (the
// cast of such a float has no defined result).
int32_t Truncated(float v) {
    // NaN has to be caught first: both comparisons below are false for it, so it would otherwise
    // reach the cast.
    if (std::isnan(v)) return 0;
    // The literal is not representable as a float and rounds up to 2147483648, the first value
    // that no longer fits. The largest float below it is 2147483520, which does fit, so >= draws
    // the line exactly.
    if (v >= 2147483647.0f) return INT32_MAX;
    // -2147483648 is exact as a float and equals INT32_MIN, so including it in the comparison
    // gives the same result as the cast would.
    if (v <= -2147483648.0f) return INT32_MIN;
    // The fraction is cut, not rounded or floored: 12.9 becomes 12 and -3.7 becomes -3.
    return static_cast<int32_t>(v);
}
}  // namespace

// Reached in two ways, from the hub's own notification (case 8) and from the scene's map-point
// request, so a change here affects both.
void RequestHubProxy::SendMsg0339(float x, float y) {
    net::Msg0339 m;
    m.x = Truncated(x);
    m.y = Truncated(y);
    SendOn(m);
}

void RequestHubProxy::SendMsg0433(float x, float y) {
    net::Msg0433 m;
    m.x = Truncated(x);
    m.y = Truncated(y);
    SendOn(m);
}

void RequestHubProxy::SendMsg0377(float x, float y) {
    net::Msg0377 m;
    m.x = Truncated(x);
    m.y = Truncated(y);
    SendOn(m);
}

void RequestHubProxy::SendMsg0356(int32_t v) {
    net::Msg0356 m;
    m.entryId = v;
    SendOn(m);
}

// The senders whose message carries the request's one number.
#define HUB_FIRST_FIELD_SENDER(N, FIELD)          \
    void RequestHubProxy::SendMsg##N(int32_t v) { \
        net::Msg##N m;                            \
        m.FIELD = v;                              \
        SendOn(m);                                \
    }
// This line expands to SendMsg0293(int32_t v), which sets m.entryId = v on a net::Msg0293 and
// sends it. The number is only pasted into names and never evaluated, so the leading zero does not
// make it octal and 0398 works too. A new line also needs its declaration in the class and the
// include of its message header.
HUB_FIRST_FIELD_SENDER(0293, entryId)
HUB_FIRST_FIELD_SENDER(0324, choice)
HUB_FIRST_FIELD_SENDER(0325, guideStage)
HUB_FIRST_FIELD_SENDER(0382, mapId)
HUB_FIRST_FIELD_SENDER(0395, page)
HUB_FIRST_FIELD_SENDER(0398, cellNumber)
HUB_FIRST_FIELD_SENDER(0406, value)
HUB_FIRST_FIELD_SENDER(0408, mapId)
HUB_FIRST_FIELD_SENDER(0415, value)
HUB_FIRST_FIELD_SENDER(0442, value)
HUB_FIRST_FIELD_SENDER(0444, value)
HUB_FIRST_FIELD_SENDER(0542, mapId)
HUB_FIRST_FIELD_SENDER(0550, page)
HUB_FIRST_FIELD_SENDER(0897, value)
HUB_FIRST_FIELD_SENDER(0998, pick)
#undef HUB_FIRST_FIELD_SENDER

void RequestHubProxy::SendMsg0404(int64_t v) {
    // Written out because the id is 64 bits wide; the macro above takes an int32_t and would cut
    // off the upper half.
    net::Msg0404 m;
    m.entryId = v;
    SendOn(m);
}

void RequestHubProxy::SendMsg0501(int32_t v) {
    net::Msg0501 m;
    // The caller supplies only the quantity. The config id is the map of the last Msg0500, so the
    // request depends on that reply having arrived; before it the field goes out as 0.
    m.configId = entryMapId_;
    m.quantity = v;
    SendOn(m);
}

void RequestHubProxy::SendMsg0552(int32_t a, int32_t b) {
    net::Msg0552 m;
    m.page = a;
    m.starTotal = b;
    SendOn(m);
}

void RequestHubProxy::SendMsg0857(const net::Msg0857& body) {
    net::Msg0857 m;
    // Only the reward id is taken over into a fresh message. Other fields set in the caller's body
    // are not forwarded.
    m.rewardId = body.rewardId;
    SendOn(m);
}

// Repeats the request for the map of the last Msg0500, which need not be the value last passed to
// SendMsg0382.
void RequestHubProxy::ResendMsg0382() { SendMsg0382(entryMapId_); }

// ---------------------------------------------------------------- command

int32_t RequestHubCommand::CaseOf(const std::string& name) {
    // Built once, on the first call. A name's number is its position in HubNote::kAll, so the
    // third name gives 2, and the switch in Execute relies on exactly these positions: inserting
    // or moving a name shifts the later ones and would send the wrong requests. If a name occurred
    // twice, emplace would keep its first position while the counter still moved on.
    static const std::unordered_map<std::string, int32_t> table = [] {
        std::unordered_map<std::string, int32_t> t;
        t.reserve(std::size(HubNote::kAll));
        int32_t i = 0;
        for (const char* note : HubNote::kAll) t.emplace(note, i++);
        return t;
    }();
    auto it = table.find(name);
    return it == table.end() ? -1 : it->second;
}

namespace {

// The body as the declaration's type, or null (with a log line).
template <class Body>
const Body* Read(const framework::NotificationDef<Body>& def, framework::INotification& notification) {
    // The result points at the body and is not owned by the caller; use it while the notification
    // is being handled and do not keep it.
    return framework::BodyOf(def, notification);
}

// Items 0 .. count-1 of an int list; false (with a log line) when the list
// is shorter.
bool Items(const framework::NotificationDef<std::vector<int32_t>>& def, framework::INotification& notification,
           size_t count, std::vector<int32_t>& out) {
    const std::vector<int32_t>* list = Read(def, notification);
    if (!list) return false;
    // Longer lists are accepted and their tail is ignored. With count 3, {7, 1, 2, 9} yields 7, 1,
    // 2, while {7, 1} is logged and refused, and out is left as it was.
    if (list->size() < count) {
        engine::Debug::LogError(std::string(def.Name()) + ": the list has " + std::to_string(list->size()) +
                                " items, " + std::to_string(count) + " are read; nothing is sent");
        return false;
    }
    // Replaces the old content, so after true the vector holds exactly count items and the caller
    // may index up to count - 1 without a further check.
    out.assign(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

// A convertible int: none gives 0.
bool ConvertibleInt(const framework::NotificationDef<int32_t>& def, framework::INotification& notification,
                    int32_t& out) {
    // Checked ahead of Read, which would report a missing body as an error. A body of another type
    // still fails, so "no body" means 0 but "wrong body" means no request.
    if (notification.Body().IsNull()) {
        out = 0;
        return true;
    }
    const int32_t* v = Read(def, notification);
    if (!v) return false;
    out = *v;
    return true;
}

}  // namespace

void RequestHubCommand::Execute(framework::INotification& notification) {
    // This name, the map-point request and the countdown confirmation are registered separately
    // from HubNote::kAll. They must be matched before CaseOf, whose table would answer -1 for them
    // and end the call.
    if (notification.Name() == n::kRequestHubPanelNote) {
        // The hub's entry on the main screen: the instance window opens, or
        // closes when it is open.
        engine::Debug::Log("request hub: the main screen's entry toggles the instance window");
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{ui::shortcut::kHostP52, 0, 0, {}});
        return;
    }
    if (scene::entity_names::kMapPointRequest.Matches(notification)) {
        const engine::Vector2* point = Read(scene::entity_names::kMapPointRequest, notification);
        // The body is read before the proxy is tested, and either one missing ends the branch
        // without a request. Unlike the hub notifications further down, a missing proxy is not
        // logged here.
        if (auto proxy = framework::RetrieveProxy<RequestHubProxy>(); proxy && point)
            proxy->SendMsg0339(point->x, point->y);
        return;
    }
    if (notification.Name() == ui::CountdownNoticeWindow::kConfirmNotification) {
        // The zone map's start notice was confirmed (or ran out): the player
        // is ready, as at the end of the start overlay's digits.
        if (auto proxy = framework::RetrieveProxy<RequestHubProxy>()) proxy->SendCommand(10400915);
        return;
    }
    const int32_t which = CaseOf(notification.Name());
    // A name outside the table is ignored without a log line.
    if (which < 0) return;
    // Dealt with before the proxy lookup because the value goes to the scene state and not to the
    // server, so it works without a proxy. This is also why the switch below has no case 7.
    if (which == 7) {
        if (const int32_t* v = Read(HubNote::Map30201, notification)) scene::SceneState::ForwardMap30201Value(*v);
        return;
    }
    auto proxy = framework::RetrieveProxy<RequestHubProxy>();
    if (!proxy) {
        engine::Debug::LogError("RequestHubCommand: no RequestHubProxy registered; " + notification.Name() +
                                " dropped");
        return;
    }
    RequestHubProxy& p = *proxy;
    std::vector<int32_t> items;
    // Tests the pointer, not the number: a body of 0 is sent like any other value, while a missing
    // or wrongly typed body sends nothing. Compare ConvertibleInt, where a missing body counts as
    // 0.
    auto intBody = [&](const framework::NotificationDef<int32_t>& def, void (RequestHubProxy::*send)(int32_t)) {
        if (const int32_t* v = Read(def, notification)) (p.*send)(*v);
    };
    // The same rule for a pair of floats: without a readable Vector2 the sender is not called. The
    // sender does the conversion to whole numbers.
    auto vec2 = [&](const framework::NotificationDef<engine::Vector2>& def,
                    void (RequestHubProxy::*send)(float, float)) {
        if (const engine::Vector2* v = Read(def, notification)) (p.*send)(v->x, v->y);
    };
    // The labels are positions in HubNote::kAll, not ids known to the server, so they may be
    // neither renumbered nor reordered independently of that array.
    switch (which) {
        case 0:
            // The third item is raised to at least 1: {5, 2, 0} asks for node 1. The value 100
            // passes unchanged and still takes the Msg0499 route inside SendMsg0225.
            if (Items(HubNote::Msg0225, notification, 3, items))
                p.SendMsg0225(items[0], items[1], std::max(items[2], 1));
            break;
        case 1:
            // The same sender as case 0 but without the lower bound, so {5, 2, 0} goes out with
            // node 0. Merging the two cases would change that.
            if (Items(Module19Notes::MapEnter, notification, 3, items)) p.SendMsg0225(items[0], items[1], items[2]);
            break;
        case 2:
            p.SendCommand(n::kHubLeaveCommand);
            break;
        case 3:
            p.SendCommand(10400903);
            break;
        case 4:
            p.SendMsg0281();
            break;
        case 5:
            p.SendCommand(10400904);
            break;
        case 6:
            p.SendCommand(10400907);
            break;
        case 8:
            vec2(HubNote::Msg0339, &RequestHubProxy::SendMsg0339);
            break;
        case 9:
            // The body has three coordinates, but the request uses only x and y; z is dropped.
            // This is why the vec2 helper does not fit here.
            if (const engine::Vector3* v = Read(HubNote::Msg0433, notification)) p.SendMsg0433(v->x, v->y);
            break;
        case 10:
            vec2(HubNote::Msg0377, &RequestHubProxy::SendMsg0377);
            break;
        case 11:
            intBody(HubNote::Msg0395, &RequestHubProxy::SendMsg0395);
            break;
        case 12:
            intBody(HubNote::Msg0398, &RequestHubProxy::SendMsg0398);
            break;
        case 13:
            p.SendCommand(10400911);
            break;
        case 14:
            p.SendCommand(11401201);
            break;
        case 15:
            p.SendCommand(11401205);
            break;
        case 16:
            intBody(HubNote::Msg0382, &RequestHubProxy::SendMsg0382);
            break;
        case 17:
            p.SendCommand(11401203);
            break;
        case 18:
            p.SendCommand(11401204);
            break;
        case 19:
            intBody(HubNote::Msg0293, &RequestHubProxy::SendMsg0293);
            break;
        case 20:
            intBody(HubNote::Msg0324, &RequestHubProxy::SendMsg0324);
            break;
        case 21:
            // Sends nothing, since NoRequest has an empty body. The case keeps the notification's
            // position occupied, so the numbers after it still agree with the array.
            p.NoRequest();
            break;
        case 22:
            if (const int64_t* v = Read(HubNote::Msg0404, notification)) p.SendMsg0404(*v);
            break;
        case 23:
            p.SendCommand(10100415);
            break;
        case 24:
            p.SendCommand(10100403);
            break;
        case 25:
            // The same command as case 18: two notifications lead to one request.
            p.SendCommand(11401204);
            break;
        case 26:
            intBody(HubNote::Msg0408, &RequestHubProxy::SendMsg0408);
            break;
        case 27:
            p.SendCommand(10400913);
            break;
        case 28:
            p.SendCommand(11401207);
            break;
        case 29:
            p.SendCommand(11401206);
            break;
        case 30:
            if (const bool* v = Read(HubNote::Msg0301, notification)) p.SendMsg0301(*v);
            break;
        case 31:
            p.SendCommand(10100402);
            break;
        case 32:
            // The value is passed on unconditionally; whether it is sent depends on the party
            // leader check inside SendMsg0302.
            intBody(HubNote::Msg0302, &RequestHubProxy::SendMsg0302);
            break;
        case 33:
            // The second item is the mode: {5, -1} leads to Msg0499 for map 5, and {5, 0} to
            // Msg0303.
            if (Items(HubNote::Msg0303, notification, 2, items)) p.SendMsg0303(items[0], items[1]);
            break;
        case 34:
            p.SendCommand(10100301);
            break;
        case 35:
            p.SendCommand(11401208);
            break;
        case 36:
            intBody(HubNote::Msg0415, &RequestHubProxy::SendMsg0415);
            break;
        case 37:
            intBody(HubNote::Msg0356, &RequestHubProxy::SendMsg0356);
            break;
        case 38:
            p.SendCommand(10100418);
            break;
        case 39:
            // The same command that the confirmed countdown notice sends above, so both ways
            // report the player in the same form.
            p.SendCommand(10400915);
            break;
        case 40:
            intBody(HubNote::Msg0444, &RequestHubProxy::SendMsg0444);
            break;
        case 41:
            intBody(HubNote::Msg0442, &RequestHubProxy::SendMsg0442);
            break;
        case 42:
            p.SendCommand(10400918);
            break;
        case 43:
            intBody(HubNote::Msg0406, &RequestHubProxy::SendMsg0406);
            break;
        case 44:
            // The table comes ready-made from the notification's sender, who is responsible for
            // all three values.
            if (const HubEntryTable* t = Read(HubNote::Msg0499, notification)) p.SendMsg0499(*t);
            break;
        case 45:
            intBody(HubNote::Msg0542, &RequestHubProxy::SendMsg0542);
            break;
        case 46:
            intBody(HubNote::Msg0325, &RequestHubProxy::SendMsg0325);
            break;
        case 47:
            intBody(HubNote::Msg0550, &RequestHubProxy::SendMsg0550);
            break;
        case 48:
            if (Items(HubNote::Msg0552, notification, 2, items)) p.SendMsg0552(items[0], items[1]);
            break;
        case 49:
            p.SendCommand(10401511);
            break;
        case 50:
            p.SendCommand(10400936);
            break;
        case 51:
            p.SendCommand(10400935);
            break;
        case 52: {
            int32_t v = 0;
            // A notification without a body is a valid request here and sends a quantity of 0.
            if (ConvertibleInt(HubNote::Msg0501, notification, v)) p.SendMsg0501(v);
            break;
        }
        case 53: {
            int32_t v = 0;
            // As in case 52, an absent body is sent as 0 and a body of another type sends nothing.
            if (ConvertibleInt(HubNote::Msg0897, notification, v)) p.SendMsg0897(v);
            break;
        }
        case 54:
            p.SendCommand(10401401);
            break;
        case 55: {
            const auto* m = Read(HubNote::Msg0857, notification);
            // There are two levels to test. A null m means the body was not of the expected type,
            // which Read has already logged; a non-null m can still hold an empty pointer, and
            // only that gets the extra log line below. Dereferencing twice is allowed only after
            // both tests.
            if (m && *m) {
                p.SendMsg0857(**m);
            } else if (m) {
                engine::Debug::LogError("HubMsg0857Notification without a message; nothing is sent");
            }
            break;
        }
        case 56:
            p.SendCommand(10401501);
            break;
        case 57:
            intBody(HubNote::Msg0998, &RequestHubProxy::SendMsg0998);
            break;
        case 58:
            p.SendCommand(10400939);
            break;
        // Case 7 has returned earlier and the other positions up to 58 have labels, so this is
        // where a name appended to HubNote::kAll without a case of its own would end, without any
        // request or log line.
        default:
            break;
    }
}

// ---------------------------------------------------------------- registration

void RegisterRequestHub() {
    RegisterDropListSelector();
    // Taken from the same array that CaseOf numbers, so the names the command is registered for
    // and the names it can resolve stay in step. A new notification needs an entry in that array
    // and a case in Execute, but no change here.
    std::vector<std::string> names(std::begin(HubNote::kAll), std::end(HubNote::kAll));
    framework::AppFacade::SetCommandEntry<RequestHubCommand>(framework::CommandSlot::RequestHubCommand,
                                                             std::move(names));
    // Execute finds the proxy through this entry's type. Without it the hub's notifications would
    // still reach the command, but nearly all would end in the "no RequestHubProxy registered" log
    // line.
    framework::AppFacade::SetProxyEntry<RequestHubProxy>(framework::ProxySlot::RequestHubProxy);
    // The main screen's hub entry, beside the slot's 59 notifications.
    framework::AppFacade::SetModuleCommand<RequestHubCommand>(n::kRequestHubPanelNote);
    // The scene's map-point request: the own character reached a configured
    // entity or came near a special map's point.
    framework::AppFacade::SetModuleCommand<RequestHubCommand>(scene::entity_names::kMapPointRequest.Name());
    // The start notice of the zone maps.
    framework::AppFacade::SetModuleCommand<RequestHubCommand>(ui::CountdownNoticeWindow::kConfirmNotification);
}

}  // namespace features
