/*
 * Carries requests and replies between the client and the game server for the settings, the
 * announcement with its claim, and the periodic action service. A notification reaches the
 * command, which picks one proxy method, and that method sends at most one message on the main
 * connection. Answers arrive at the handlers bound in the proxy's constructor. These store what
 * they receive in shared holders such as GameSettings and PeriodicActionStore, or pack it into a
 * new announcement, and notify listeners where a change matters to them. RegisterModule26 ties the
 * notification names and the proxy to the facade, so the flow depends on it.
 */
#include "features/module26/Module26.h"

#include "engine/core/Reflection.h"
#include "features/guidance/GuideSession.h"
#include "features/messages/MainConnection.h"
#include "features/module26/Module26EntryCell.h"
#include "features/module26/Module26Names.h"
#include "features/module26/Module26Panel.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0386.h"
#include "net/messages/Msg0387.h"
#include "net/messages/Msg0402.h"
#include "net/messages/Msg0403.h"
#include "net/messages/Msg0468.h"
#include "net/messages/Msg0469.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1073.h"
#include "net/messages/Msg1078.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/window/WindowBase.h"

namespace features {

namespace n = names;

namespace {
constexpr int32_t kClaimedText = 100810;

void Notify(const framework::NotificationDef<>& note) { framework::Send(framework::AppFacade::Instance(), note); }

void OpenWindow(const std::string& name) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, 0, {}});
}
}  // namespace

// ---------------------------------------------------------------- proxy

Module26Proxy::Module26Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection may still be null here, which is why SendCommand looks for it again. Handlers
    // taking a raw packet are bound by reply id; for the others the message type in the handler's
    // signature selects the reply.
    connection_ = MainConnectionAtStart(NAME);
    framework::OnPacketReply(this, n::kModule26AckAReplyId, &Module26Proxy::OnAckA);
    framework::OnPacketReply(this, n::kModule26AckBReplyId, &Module26Proxy::OnAckB);
    framework::OnReply(this, &Module26Proxy::OnSettingsReply);
    framework::OnReply(this, &Module26Proxy::OnAnnouncementReply);
    framework::OnReply(this, &Module26Proxy::OnStatusReply);
    framework::OnPacketReply(this, n::kModule26ClaimReplyId, &Module26Proxy::OnClaimReply);
    framework::OnReply(this, &Module26Proxy::OnAutoSettingsReply);
}

void Module26Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

// Sends a request that consists of its id alone. A connection found here is kept for later calls;
// if there is still none, the request is logged and dropped, not queued, so the caller has to ask
// again.
void Module26Proxy::SendCommand(int32_t id) {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; request " + std::to_string(id) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(id));
}

void Module26Proxy::RequestSettings() { SendCommand(n::kModule26SettingsRequest); }
void Module26Proxy::RequestAnnouncement() { SendCommand(n::kModule26AnnouncementRequest); }
void Module26Proxy::RequestClaim() { SendCommand(n::kModule26ClaimRequest); }
void Module26Proxy::RequestSceneStart() { SendCommand(n::kModule26SceneStartRequest); }
void Module26Proxy::ReportServiceStarted() { SendCommand(n::kModule26ServiceStartedRequest); }
void Module26Proxy::ReportServiceStopped() { SendCommand(n::kModule26ServiceStoppedRequest); }

void Module26Proxy::SaveSettings(const GameSettingsData& data) {
    net::Msg0402 m;
    m.settings = RecordFromSettings(data);
    GameSettings::ApplySoundSettings();
    SendOn(m);
}

// Accepts null: the message then carries a default record, so its settings field is filled either
// way. The copy belongs to the message, and the caller keeps its own record.
void Module26Proxy::SaveAutoSettings(const net::Msg1073* record) {
    net::Msg0386 m;
    // The record goes out as it came (a copy through its bytes).
    if (record)
        m.settings = framework::MessageHub::Deserialize<net::Msg1073>(
            framework::MessageEncoder::Serialize(const_cast<net::Msg1073&>(*record)));
    if (!m.settings) m.settings = std::make_unique<net::Msg1073>();
    SendOn(m);
}

std::shared_ptr<GameSettingsData> Module26Proxy::SettingsFromRecord(const net::Msg1078& record) {
    return GameSettingsData::FromRecord(record);
}

std::unique_ptr<net::Msg1078> Module26Proxy::RecordFromSettings(const GameSettingsData& data) {
    return data.ToRecord();
}

void Module26Proxy::OnAckA(const framework::NetPacket&) {}
void Module26Proxy::OnAckB(const framework::NetPacket&) {}

// A reply without a record is ignored, and one that cannot be converted leaves the held data in
// place. The new data is stored before the sound settings are applied and before Loaded goes out,
// so listeners run after both steps.
void Module26Proxy::OnSettingsReply(const net::Msg0403& m) {
    if (!m.settings) return;
    auto data = SettingsFromRecord(*m.settings);
    if (!data) {
        engine::Debug::LogWarning("game settings with a short option list; the held settings stay");
        return;
    }
    GameSettings::Instance().SetData(data);
    GameSettings::ApplySoundSettings();
    framework::Send(framework::AppFacade::Instance(), GameSettingsNote::Loaded, data);
}

// Null reward entries are skipped, so a reward's place in the list can differ from its place in
// the message; its index field keeps the server's number. The claim state turns into text, 1
// becoming "1", because the page compares strings.
void Module26Proxy::OnAnnouncementReply(const net::Msg0468& m) {
    auto a = std::make_shared<Module26Announcement>();
    a->title = m.title;
    a->lines = m.lines;
    a->claimState = std::to_string(m.claimState);
    for (const auto& r : m.rewards)
        if (r) a->rewards.push_back({r->index, r->itemId, r->amount, r->state});
    framework::Send(framework::AppFacade::Instance(), Module26Note::Announcement, a);
}

void Module26Proxy::OnStatusReply(const net::Msg0469& m) {
    // A non-zero block holds back these two windows only; the panel and the pending count below
    // are still handled. With both flags at 1 the first window alone opens, and the second also
    // needs its feature to be open.
    if (m.windowBlock == 0) {
        if (m.firstWindowFlag == 1) {
            OpenWindow(n::kModule26FirstStatusWindow);
        } else if (m.secondWindowFlag == 1 && ui::GameGlobals::IsFeatureOpen(n::kModule26SecondStatusWindow, false)) {
            GuideSession::BeforeOpen();
            OpenWindow(n::kModule26SecondStatusWindow);
        }
    }
    if (m.panelFlag == 1) {
        GameSettings::Instance().Data().PanelRequested = true;
        OpenWindow(n::kModule26PanelName);
    }
    ui::PeriodicActionStore::ServerValue = m.serverValue;
    // The count is stored before the notification, so a listener can read it at once. A count of 3
    // is stored and announces true, 0 is stored and announces false, and -1 leaves the old count
    // and announces nothing.
    if (m.pendingCount >= 1) {
        ui::PeriodicActionStore::PendingCount = m.pendingCount;
        framework::Send(framework::AppFacade::Instance(), Module26Note::PendingChanged, true);
    } else if (m.pendingCount == 0) {
        ui::PeriodicActionStore::PendingCount = 0;
        framework::Send(framework::AppFacade::Instance(), Module26Note::PendingChanged, false);
    }
}

void Module26Proxy::OnClaimReply(const framework::NetPacket&) {
    ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(kClaimedText));
    Notify(Module26Note::Claimed);
    GameSettings::NotifyEntryMarker(false);
}

void Module26Proxy::OnAutoSettingsReply(const net::Msg0387& m) {
    if (m.settings) ui::PeriodicActionSettings::Apply(*m.settings);
}

// ---------------------------------------------------------------- command

void Module26Command::Execute(framework::INotification& notification) {
    // Looked up on first use and then kept; while no proxy is found, the notification is dropped.
    if (!proxy) proxy = framework::RetrieveProxy<Module26Proxy>();
    if (!proxy) return;
    if (Module26Note::FetchSettings.Matches(notification)) {
        proxy->RequestSettings();
    } else if (GameSettingsNote::Save.Matches(notification)) {
        // A missing or null body sends nothing here, whereas the periodic action settings below
        // still send an empty record.
        if (const GameSettingsPtr* d = framework::BodyOf(GameSettingsNote::Save, notification); d && *d)
            proxy->SaveSettings(**d);
    } else if (Module26Note::FetchAnnouncement.Matches(notification)) {
        proxy->RequestAnnouncement();
    } else if (Module26Note::Claim.Matches(notification)) {
        proxy->RequestClaim();
    } else if (GameSettingsNote::SceneStart.Matches(notification)) {
        proxy->RequestSceneStart();
    } else if (ui::kPeriodicActionSettingsNote.Matches(notification)) {
        const auto* record = notification.Body().TryAs<std::shared_ptr<net::Msg1073>>();
        proxy->SaveAutoSettings(record && *record ? record->get() : nullptr);
    } else if (ui::kPeriodicActionStartedNote.Matches(notification)) {
        proxy->ReportServiceStarted();
    } else if (ui::kPeriodicActionStoppedNote.Matches(notification)) {
        proxy->ReportServiceStopped();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule26() {
    // These names decide what reaches Execute, so a new branch there needs its notification added
    // to this list too.
    framework::AppFacade::SetCommandEntry<Module26Command>(
        framework::CommandSlot::Module26Command,
        {Module26Note::FetchSettings.Name(), GameSettingsNote::Save.Name(), Module26Note::FetchAnnouncement.Name(),
         Module26Note::Claim.Name(), GameSettingsNote::SceneStart.Name(), ui::kPeriodicActionSettingsNote.Name(),
         ui::kPeriodicActionStartedNote.Name(), ui::kPeriodicActionStoppedNote.Name()});
    framework::AppFacade::SetProxyEntry<Module26Proxy>(framework::ProxySlot::Module26Proxy);
    RegisterModule26Panel();
    RegisterModule26EntryCell();
}

}  // namespace features
