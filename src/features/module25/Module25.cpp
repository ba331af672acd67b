/*
 * Carries the messages of this module and Module24's windows between the game and the server.
 * Windows send notifications, Module25Command checks the body's type and calls the matching proxy
 * method, and the proxy sends a message or a bare command over the main connection. Replies come
 * back to the proxy's listeners, which hand them to the open window of the right kind, send them
 * on as notifications, or just set a flag. Window kind 6 is reached by notification instead of
 * through GetOpenWindow. The proxy can exist before the connection does, so SendCommand looks for
 * one when needed.
 */
#include "features/module25/Module25.h"

#include <exception>

#include "engine/core/Log.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/messages/MainConnection.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module25/Module25Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0607.h"
#include "net/messages/Msg0608.h"
#include "net/messages/Msg0630.h"
#include "net/messages/Msg0631.h"
#include "net/messages/Msg0632.h"
#include "net/messages/Msg0633.h"
#include "net/messages/Msg0722.h"
#include "net/messages/Msg0748.h"
#include "net/messages/Msg0749.h"
#include "net/messages/Msg0777.h"
#include "net/messages/Msg0778.h"
#include "net/messages/Msg0973.h"
#include "net/messages/Msg0974.h"
#include "net/messages/Msg0975.h"
#include "net/messages/Msg0976.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1120.h"
#include "net/messages/Msg1127.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

constexpr int32_t kSpecialEntry = 1041;
// Replies for this kind are sent as notifications; other kinds are looked up with GetOpenWindow.
constexpr int32_t kOwnWindowKind = 6;

// Null stands for both a missing key and a value of another type. The pointer leads into the
// table, so it is valid only while the table lives and the entry is unchanged.
const int32_t* IntAt(const ui::KeyValueTable& table, const char* key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second.TryAs<int32_t>();
}

// The packet's payload as the class when its result code is 0.
template <class Msg>
std::unique_ptr<Msg> Decoded(const engine::Value& packet) {
    // A missing packet and a non-zero result code look the same to the caller, so failed requests
    // are dropped here and leave the windows as they are.
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return nullptr;
    return framework::MessageHub::Deserialize<Msg>(p->Payload());
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module25Proxy::Module25Proxy() : framework::Proxy(std::string(NAME)) {
    // Two styles of listener are used below. Handlers taking an engine::Value get the raw packet
    // and check its result code themselves; those added through OnReply take the decoded message
    // as their parameter.
    connection_ = MainConnectionAtStart(NAME);
    using framework::MessageHandler;
    using framework::MessageHub;
    using framework::OnReply;
    MessageHub::AddListener(framework::KeyOf(net::Msg0631::kMessageId),
                            MessageHandler(this, &Module25Proxy::OnDetailReply));
    OnReply(this, &Module25Proxy::OnBadgeRecordReply);
    MessageHub::AddListener(framework::KeyOf(net::Msg0749::kMessageId),
                            MessageHandler(this, &Module25Proxy::OnEntriesReply));
    OnReply(this, &Module25Proxy::OnBadgeListReply);
    OnReply(this, &Module25Proxy::OnIdPairsReply);
    framework::MessageHub::AddListener(framework::KeyOf(net::Msg0607::kMessageId),
                                       framework::MessageHandler(this, &Module25Proxy::OnListReply));
    // This reply is keyed by a bare id, as its handler needs the result code and not the payload.
    framework::MessageHub::AddListener(framework::KeyOf(n::kModule25StateAckReplyId),
                                       framework::MessageHandler(this, &Module25Proxy::OnStateAck));
    OnReply(this, &Module25Proxy::OnTextReply);
    OnReply(this, &Module25Proxy::OnFeatureFlagReply);
    OnReply(this, &Module25Proxy::OnFeatureStateReply);
    OnReply(this, &Module25Proxy::OnModule24FlagReply);
}

void Module25Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module25Proxy::SendCommand(int32_t id) {
    // The proxy may have been built before there was a connection, so it looks again on the first
    // send and keeps what it finds. Without one the request is logged and dropped, not queued for
    // later.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; request " + std::to_string(id) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(id));
}

void Module25Proxy::RequestEntry(int32_t id) {
    net::Msg0630 m;
    // The special entry travels in a field of its own: id 1041 sends entryId 0 and specialId 1041,
    // while id 7 sends entryId 7 and leaves specialId at its default.
    if (id == kSpecialEntry) {
        m.entryId = 0;
        m.specialId = kSpecialEntry;
    } else {
        m.entryId = id;
    }
    SendOn(m);
}

bool Module25Proxy::RequestClaim(const ui::KeyValueTable& table) {
    // Both ids must be present as int32_t, as Module24's ClaimTable stores them; otherwise nothing
    // is sent and the result is false.
    const int32_t* entry = IntAt(table, n::kModule24ClaimEntryKey);
    const int32_t* sub = IntAt(table, n::kModule24ClaimSubEntryKey);
    if (!entry || !sub) return false;
    net::Msg0632 m;
    m.entryId = *entry;
    m.subEntryId = *sub;
    m.extra = 0;
    SendOn(m);
    return true;
}

void Module25Proxy::RequestKindEntries(int32_t kind) {
    net::Msg0748 m;
    m.kind = kind;
    SendOn(m);
}

void Module25Proxy::RequestState() { SendCommand(n::kModule25StateCommand); }

bool Module25Proxy::RequestUseItem(const framework::ItemData& item) {
    int64_t id = 0;
    try {
        // The bounds passed to the parser are those of int32_t, so the cast below cannot lose
        // digits. Text that is no number or lies out of range ends in the catch, and nothing is
        // sent.
        id = ui::ConfigPath::ParseInteger(item.IdText, INT32_MIN, INT32_MAX);
    } catch (const std::exception&) {
        engine::Debug::LogWarning("Module25: item id " + item.IdText + " is no whole number; nothing sent");
        return false;
    }
    net::Msg0608 m;
    m.itemId = int32_t(id);
    m.itemValue = item.count;
    SendOn(m);
    return true;
}

void Module25Proxy::RequestOverview() { SendCommand(n::kModule25OverviewCommand); }

void Module25Proxy::RequestSetValue(int32_t value) {
    net::Msg0975 m;
    m.value = value;
    SendOn(m);
}

void Module25Proxy::RefreshOpenWindow() {
    // The window is found through the kind Module24 last recorded as current; if none of that kind
    // is open, the call does nothing.
    if (IModule24KindWindow* window = GetOpenWindow(Module24Detail::CurrentKind)) window->RefreshListPage();
}

void Module25Proxy::OnDetailReply(const engine::Value& packet) {
    auto m = Decoded<net::Msg0631>(packet);
    if (!m || !m->detail) return;
    // Ownership moves from the message to a shared pointer, because the message dies with this
    // function while the window or the notification's receivers may keep the detail.
    std::shared_ptr<net::Msg1108> detail(m->detail.release());
    if (detail->windowKind == kOwnWindowKind) {
        framework::Send(AppFacade::Instance(), Module25Note::SpecialDetail, detail);
        return;
    }
    if (IModule24KindWindow* window = GetOpenWindow(detail->windowKind)) window->ShowDetail(detail);
}

void Module25Proxy::OnEntriesReply(const engine::Value& packet) {
    auto m = Decoded<net::Msg0749>(packet);
    // The first entry decides which window the whole reply belongs to, so an empty list or an
    // empty first entry cannot be placed and is dropped.
    if (!m || m->entries.empty() || !m->entries[0]) return;
    const net::Msg1120& first = *m->entries[0];
    if (first.windowKind == kOwnWindowKind) {
        // For kind 6 the reply leads to a second request: Module25Command receives this
        // notification and calls RequestEntry, and the detail that comes back goes out as
        // SpecialDetail.
        framework::Send(AppFacade::Instance(), Module25Note::SelectEntry, first.entryId);
        return;
    }
    if (IModule24KindWindow* window = GetOpenWindow(first.windowKind)) window->ShowEntries(*m);
}

void Module25Proxy::OnBadgeListReply(const net::Msg0778& m) {
    // One reply can carry badges for several kinds. Each goes to its own window, and those for a
    // kind with no open window are skipped.
    for (const auto& b : m.badges) {
        if (!b) continue;
        if (IModule24KindWindow* window = GetOpenWindow(b->kind))
            window->MarkBadges(std::vector<int32_t>(b->entryIds.begin(), b->entryIds.end()));
    }
}

void Module25Proxy::OnListReply(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return;
    // The list is shared because it travels in a notification body; Feature58Mediator receives it
    // and passes it to the countdown window.
    std::shared_ptr<net::Msg0607> list(framework::MessageHub::Deserialize<net::Msg0607>(p->Payload()));
    framework::Send(AppFacade::Instance(), Module25Note::List, list);
}

void Module25Proxy::OnStateAck(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return;
    // The acknowledgement is used only as a signal: on success the state is asked for again, so
    // the new values come from the server and not from a local guess.
    RequestState();
}

void Module25Proxy::OnTextReply(const net::Msg0722& m) {
    framework::Send(AppFacade::Instance(), PayNotes::Module25Got0722, m.text);
}

// The two feature replies and the flag reply change state only: the feature's
// open flag (and, when it closes, its window) and Module24's value switch,
// which the windows read when they next refresh; none sends a notification.
void Module25Proxy::OnFeatureFlagReply(const net::Msg0976& m) {
    // The flag is inverted: 0 means open, and any other value closes the feature.
    ui::GameGlobals::SetFeatureOpen(n::kModule24Kind6WindowName, m.closedFlag == 0);
}

void Module25Proxy::OnFeatureStateReply(const net::Msg0973& m) {
    // Only 1 opens the feature, and only 0 also sends the window request. A value such as 2 would
    // close the feature and leave its window alone.
    ui::GameGlobals::SetFeatureOpen(n::kModule24Kind6WindowName, m.openState == 1);
    if (m.openState == 0)
        framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule24Kind6WindowName, 0, 2, {}});
}

// Any value other than 1 switches setting off, so an unknown value counts as not allowed.
void Module25Proxy::OnModule24FlagReply(const net::Msg0974& m) { Module24Detail::SetValueAllowed = m.allowed == 1; }

// ---------------------------------------------------------------- command

void Module25Command::Execute(framework::INotification& notification) {
    // The guides hold the feature back while they run.
    if (!QuestGuideFlags::Module25Enabled) return;
    // The proxy is looked up on first use and kept. While it is not registered, notifications are
    // dropped and the lookup is tried again on the next one.
    if (!proxy) proxy = framework::RetrieveProxy<Module25Proxy>();
    if (!proxy) return;
    const engine::Value& body = notification.Body();
    // Each branch that needs a body tests its type first, so a notification with the wrong body
    // does nothing. The bodies are int32_t ids, a key table or an item pointer, and senders must
    // use exactly those types.
    if (Module25Note::SelectEntry.Matches(notification)) {
        if (const int32_t* id = body.TryAs<int32_t>()) proxy->RequestEntry(*id);
    } else if (Module25Note::Claim.Matches(notification)) {
        if (const auto* table = body.TryAs<ui::KeyValueTable>()) proxy->RequestClaim(*table);
    } else if (Module25Note::OpenKind.Matches(notification)) {
        if (const int32_t* kind = body.TryAs<int32_t>()) proxy->RequestKindEntries(*kind);
    } else if (Module25Note::RequestState.Matches(notification)) {
        proxy->RequestState();
    } else if (Module25Shared::CountChosen.Matches(notification)) {
        const auto* item = body.TryAs<std::shared_ptr<framework::ItemData>>();
        // The pointer itself may be empty even when the type fits, hence the second test before it
        // is dereferenced.
        if (item && *item) proxy->RequestUseItem(**item);
    } else if (Module25Shared::Request0101.Matches(notification)) {
        proxy->RequestOverview();
    } else if (Module25Note::Refresh.Matches(notification)) {
        proxy->RefreshOpenWindow();
    } else if (Module25Note::SetValue.Matches(notification)) {
        if (const int32_t* value = body.TryAs<int32_t>()) proxy->RequestSetValue(*value);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule25() {
    // This list decides what reaches Execute: a notification handled there but missing here would
    // not arrive, so a new branch needs its name added here too.
    framework::AppFacade::SetCommandEntry<Module25Command>(
        framework::CommandSlot::Module25Command,
        {Module25Note::SelectEntry.Name(), Module25Note::Claim.Name(), Module25Note::OpenKind.Name(),
         Module25Note::RequestState.Name(), Module25Shared::CountChosen.Name(), Module25Shared::Request0101.Name(),
         Module25Note::Refresh.Name(), Module25Note::SetValue.Name()});
    // This entry provides the proxy that Module25Command retrieves; without it the command finds
    // none and drops its notifications.
    framework::AppFacade::SetProxyEntry<Module25Proxy>(framework::ProxySlot::Module25Proxy);
}

}  // namespace features
