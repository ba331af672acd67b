// The reply handlers of RequestHubProxy. Each hands its decoded reply to the
// views that are alive, through their single instances (the hub's cards,
// HubPanels.h) or the services of HubSceneViews.h, or relays it by
// notification (features/requesthub/HubReplyNotes.h).
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "features/guidance/GuideSession.h"
#include "features/messages/MessageCopy.h"
#include "features/module01/Module01Data.h"
#include "features/module01/Module01StageHud.h"
#include "features/module19/Module19Command.h"
#include "features/module96/PhraseCollectPanel.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneRunner.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/EntityTable.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0227.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0230.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0280.h"
#include "net/messages/Msg0304.h"
#include "net/messages/Msg0308.h"
#include "net/messages/Msg0310.h"
#include "net/messages/Msg0323.h"
#include "net/messages/Msg0340.h"
#include "net/messages/Msg0347.h"
#include "net/messages/Msg0355.h"
#include "net/messages/Msg0383.h"
#include "net/messages/Msg0384.h"
#include "net/messages/Msg0385.h"
#include "net/messages/Msg0396.h"
#include "net/messages/Msg0399.h"
#include "net/messages/Msg0401.h"
#include "net/messages/Msg0405.h"
#include "net/messages/Msg0409.h"
#include "net/messages/Msg0410.h"
#include "net/messages/Msg0411.h"
#include "net/messages/Msg0413.h"
#include "net/messages/Msg0414.h"
#include "net/messages/Msg0416.h"
#include "net/messages/Msg0417.h"
#include "net/messages/Msg0443.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg0500.h"
#include "net/messages/Msg0544.h"
#include "net/messages/Msg0551.h"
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
#include "net/messages/Msg0886.h"
#include "net/messages/Msg0892.h"
#include "net/messages/Msg0893.h"
#include "net/messages/Msg0958.h"
#include "net/messages/Msg0984.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/player/PlayerEntity.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/EventFlash.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;
using scene::SceneState;

namespace {

framework::AppFacade& Facade() { return framework::AppFacade::Instance(); }

// Handlers that take a const reference may use the message only during the call. Whatever a timer
// or a view reads later has to be a copy of its own, as with pendingEntry_ and LastTargetList.
template <class M>
std::shared_ptr<const M> Copy(const M& m) {
    return CopyMessage(m);
}

// Passes name, argument and mode on unchanged in the open request. Only exceptions derived from
// std::exception are caught, and they end as a log warning, so callers get no sign of failure and
// go on with their next step.
void OpenWindow(const char* name, int32_t argument, int32_t mode) {
    framework::WindowOpenRequest request;
    request.windowName = name;
    request.openArgument = argument;
    request.mode = mode;
    // A window whose feature is not in this build is missed; the reply's
    // other steps still run.
    try {
        framework::Send(Facade(), framework::kWindowOpen, request);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("request hub: window ") + name + " not opened: " + e.what());
    }
}

void Notice(const std::string& text) { ui::NoticeManager::Instance().Show(text); }

// Intervals on this channel are counted in ticks, thirty to a second: 30 waits one second and 150
// five. The second number is how often the listener fires: 1 means once, 0 means until it is
// removed.
std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// False means there is no current map; callers test the result before they use the number.
bool CurrentMap(int32_t& map) { return SceneState::TryCurrentMapId(map); }

// Both ends belong to the range: with 20800 and 20899, the map 20899 is inside and 20900 is
// outside.
bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// A Msg0984 five ticks after its window was asked for, to the listeners of
// the hub's notification.
class HubDeferredNotice {
public:
    std::shared_ptr<const net::Msg0984> msg;
    void Run() { framework::Send(Facade(), HubReplyNote::Msg0984Arrived, msg); }
};

// A Msg0958 that arrived before the spot timer panel: applied 30 ticks
// later when the panel is there by then, dropped otherwise.
class HubDeferredStatus {
public:
    std::shared_ptr<const net::Msg0958> msg;
    void Run() {
        // The views are looked up when the step runs, not when it was queued, because the panel
        // may have come or gone in the ticks between.
        IHubSceneViews* views = HubSceneViews();
        if (views && views->SpotTimerAlive()) views->SpotTimerSetData(msg);
    }
};

}  // namespace

// ---------------------------------------------------------------- relays and dialogs

void RequestHubProxy::OnMsg0396(std::shared_ptr<const net::Msg0396> m) {
    framework::Send(Facade(), HubReplyNote::StageMapMsg0396, std::move(m));
}
void RequestHubProxy::OnMsg0399(std::shared_ptr<const net::Msg0399> m) {
    framework::Send(Facade(), HubReplyNote::StageResultMsg0399, std::move(m));
}
void RequestHubProxy::OnMsg0401(const net::Msg0401& m) {
    framework::Send(Facade(), HubReplyNote::StageMapMsg0401, m.page);
}
void RequestHubProxy::OnMsg0383(std::shared_ptr<const net::Msg0383> m) {
    // The window is asked for before the note is sent, so that it can already be listening when
    // the result arrives.
    OpenWindow(n::kHubMapResultWindowName, 0, 1);
    framework::Send(Facade(), HubReplyNote::MapResultMsg0383, std::move(m));
}
// Msg0384 and Msg0385 both end in the same CountChanged note with a bare count, so a listener
// can't tell which of the two replies it came from.
void RequestHubProxy::OnMsg0384(const net::Msg0384& m) {
    framework::Send(Facade(), HubReplyNote::CountChanged, m.count);
}
void RequestHubProxy::OnMsg0385(const net::Msg0385& m) {
    framework::Send(Facade(), HubReplyNote::CountChanged, m.count);
}
void RequestHubProxy::OnMsg0405(std::shared_ptr<const net::Msg0405> m) {
    framework::Send(Facade(), HubReplyNote::Msg0405List, std::move(m));
}
void RequestHubProxy::OnMsg0304(std::shared_ptr<const net::Msg0304> m) {
    framework::Send(Facade(), HubReplyNote::Msg0304List, std::move(m));
}
void RequestHubProxy::OnMsg0414(std::shared_ptr<const net::Msg0414> m) {
    framework::Send(Facade(), HubReplyNote::Msg0414List, std::move(m));
}
void RequestHubProxy::OnMsg0416(std::shared_ptr<const net::Msg0416> m) {
    framework::Send(Facade(), HubReplyNote::Msg0416Arrived, std::move(m));
}
void RequestHubProxy::OnMsg0413(std::shared_ptr<const net::Msg0413> m) {
    framework::Send(Facade(), HubReplyNote::Msg0413List, std::move(m));
}
void RequestHubProxy::OnMsg0478(std::shared_ptr<const net::Msg0478> m) {
    // The first note takes a copy of the pointer and only the second moves it. Moving it in the
    // first would leave the second note with a null message.
    framework::Send(Facade(), HubReplyNote::StageResultMsg0478, m);
    framework::Send(Facade(), HubReplyNote::InstanceRecords, std::move(m));
}
void RequestHubProxy::OnMsg0323(std::shared_ptr<const net::Msg0323> m) {
    framework::Send(Facade(), HubReplyNote::Msg0323Arrived, std::move(m));
}
void RequestHubProxy::OnMsg0551(std::shared_ptr<const net::Msg0551> m) {
    framework::Send(Facade(), HubReplyNote::StageMapMsg0551, std::move(m));
}
void RequestHubProxy::OnMsg0565(const net::Msg0565& m) {
    framework::Send(Facade(), HubReplyNote::Msg0565Value, m.value);
}
void RequestHubProxy::OnPlainAck(const framework::NetPacket&) { framework::Send(Facade(), HubReplyNote::AckReceived); }

void RequestHubProxy::IgnoreReply(const framework::NetPacket&) {}

// Tells the player about the refresh and then sends a follow-up command of its own.
void RequestHubProxy::OnRefreshAck(const framework::NetPacket&) {
    Notice(framework::TextTable::GetText(n::kHubRefreshNotice));
    SendCommand(10400918);
}

// Any nonzero stageOpen opens the two stage windows; zero shows only a notice.
void RequestHubProxy::OnMsg0409(const net::Msg0409& m) {
    if (m.stageOpen != 0) {
        OpenStageWindows();
    } else {
        Notice(framework::TextTable::GetText(n::kHubStageClosedNotice));
    }
}

void RequestHubProxy::OpenStageWindows() {
    // The map result window then closes back into the stage map.
    MapResultWindow::CurrentMapId = n::kHubStageMapId;
    OpenWindow(n::kHubMapResultWindowName, 0, 0);
    OpenWindow(n::kHubStageMapWindowName, 0, 0);
}

namespace {
// Formats a duration as two-digit fields, with negative input treated as zero: 3725 gives
// 01:02:05. Hours are not wrapped into days, so 360000 gives 100:00:00.
std::string HourMinSec(int32_t seconds) {
    if (seconds < 0) seconds = 0;
    const int32_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    auto two = [](int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(h) + ":" + two(m) + ":" + two(s);
}

// Wraps a plain function into the callback type the dialog takes. The lambdas passed in here hold
// a bare this, so the proxy has to outlive the dialog that keeps them.
ui::DialogCallback Call(std::function<void()> f) {
    ui::DialogCallback callback;
    callback += engine::Callback<void()>(std::move(f));
    return callback;
}

// Shows the shared dialog with one action. The second caption and callback are left empty, and
// nothing is shown when the dialog has no instance.
void ShowConfirm(const std::string& text, ui::DialogCallback onOk, int32_t buttonTextId) {
    // The caption is a static of the dialog class, not an argument of Show, so it has to be set
    // before the dialog is shown.
    ui::ConfirmDialog::firstCaption = framework::TextTable::GetTextById(buttonTextId);
    if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
        dialog->Show(text, std::move(onOk), "", ui::DialogCallback(), 0, false, 24, 400, 250);
}
}  // namespace

// Puts the waiting time into the text as hours, minutes and seconds; the command goes out only
// when the player confirms.
void RequestHubProxy::OnMsg0410(const net::Msg0410& m) {
    const std::string text =
        framework::FormatIndexedSafe(framework::TextTable::GetText(n::kHubWaitFormat), {HourMinSec(m.seconds)});
    ShowConfirm(text, Call([this] { SendCommand(11401203); }), n::kHubWaitButtonTextId);
}

// Works as OnMsg0410 does, with a plain count in the text and a different command on confirmation.
void RequestHubProxy::OnMsg0411(const net::Msg0411& m) {
    const std::string text =
        framework::FormatIndexedSafe(framework::TextTable::GetText(n::kHubCountFormat), {std::to_string(m.count)});
    ShowConfirm(text, Call([this] { SendCommand(11401206); }), n::kHubCountButtonTextId);
}

// The server's revive offer goes to the revive popup while it exists: the
// price of a paid revive and how many revives are on offer.
void RequestHubProxy::OnMsg0443(const net::Msg0443& m) {
    if (ui::ConfigDetailPopup* popup = ui::ConfigDetailPopup::instance.get())
        popup->SetReviveOffer(ui::ConfigDetailPopup::ReviveOffer{m.priceCount, m.availableCount});
}

// The own character sent on to the map point (without one, nowhere), as a
// character's move order takes it: no speed of its own, the value in
// hundredths as its factor.
void RequestHubProxy::OnMsg0340(const net::Msg0340& m) {
    // A value of 250 becomes the factor 2.5; dividing by 100.0 keeps the fraction.
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance())
        player->MoveToPoint(float(m.x), float(m.y), 0, double(m.value) / 100.0);
}

void RequestHubProxy::OnMsg0308(const net::Msg0308& m) {
    // A reply without a requester has no entry to show and is dropped.
    if (!m.requester) return;
    if (IHubPartyState* party = engine::Service<IHubPartyState>::Find()) party->Module97ShowEntry(m);
}

// ---------------------------------------------------------------- map entry and selection window

void RequestHubProxy::OnMsg0500(const net::Msg0500& m) {
    entryMapId_ = m.configId;
    HubViewState::EntryInfo.Kind = 5;
    HubViewState::EntryInfo.RequiredValue = m.requiredValue;
    // For 22000 the block is skipped, so ExtraValue and Text keep whatever an earlier reply left
    // in them.
    if (m.configId != 22000) {
        HubViewState::EntryInfo.ExtraValue = m.maxQuantity;
        auto table = framework::ConfigTables::Instance().Get(n::kHubPriceNameTable);
        // The lookup key is the id followed by a fixed suffix. A missing entry gives an empty
        // name, and the text is then just the prefix and the closing part.
        const std::string name =
            ui::ConfigPath::GetString(table.get(), std::to_string(m.configId) + n::kHubPriceNameSuffix).value_or("");
        HubViewState::EntryInfo.Text = std::string(n::kHubInfoPrefix) + name + n::kHubInfoClosing;
    }
    if (IHubInstanceViews* views = HubInstanceViews()) views->AttemptWindowRefresh();
}

// Either enters the map of the last Msg0500 again or reports a refusal. It depends on entryMapId_
// set there, and it leaves ReenterOnAck as it is, so the flag stays on until another handler
// clears it.
void RequestHubProxy::OnEntryAck(const framework::NetPacket&) {
    if (HubViewState::ReenterOnAck) {
        const int32_t m = entryMapId_;
        // Maps 20600 to 20699 and 20800 to 20899 are entered with Msg0303, other maps with
        // Msg0225. So 20650 takes the first way and 20750 the second.
        if (InRange(m, 20600, 20699) || InRange(m, 20800, 20899)) {
            SendMsg0303(m, 0);
        } else {
            SendMsg0225(m, 0, 0);
        }
        return;
    }
    Notice(framework::TextTable::GetText(n::kHubEntryRefusedNotice));
    framework::Send(Facade(), HubReplyNote::EntryRefused, entryMapId_);
}

void RequestHubProxy::OnMsg0310(const net::Msg0310& m) {
    const int32_t id = m.entryId;
    // Done before the party check, so it applies to players outside a party as well. An id not in
    // the list clears the stored text, so no earlier stage map lingers.
    Module01Data::Instance().StageMapId = Module01IdList::Contains(id) ? std::to_string(id) : std::string();
    IHubPartyState* party = engine::Service<IHubPartyState>::Find();
    // Only a party member who is not the leader follows the selection; without the party service
    // nothing more happens.
    if (!party || !party->PartyMember() || party->PartyLeader()) return;
    HubViewState::PendingId = id;
    // The fourth digit of the id (ids below 1000 have none).
    const std::string digits = std::to_string(id);
    // For 28110 the result is 1 and for 20345 it is 4. An id of 999 is too short and a negative id
    // is kept out by its sign; both give -1.
    HubViewState::EntryDigit = digits.size() >= 4 && id >= 0 ? digits[3] - '0' : -1;
    // Kept in a member because the timer callback takes no arguments. If another reply comes
    // before the window is there, the newer id is the one applied.
    selectedId_ = id;
    framework::EventChannels::GetTimer(framework::kMainChannelName)
        ->Add(1, 0, framework::ChannelListener(this, &RequestHubProxy::ApplySelectionWhenOpen));
}

// Polls at each timer firing until the selection window exists, then applies the id left by
// OnMsg0310 and stops.
void RequestHubProxy::ApplySelectionWhenOpen() {
    auto timer = framework::EventChannels::GetTimer(framework::kMainChannelName);
    IHubInstanceViews* views = HubInstanceViews();
    // Until the window is there, the next firing looks again.
    if (!views || !views->EnterWindowExists()) return;
    // Leaves the timer before the selection is applied, so that it is applied once and not again
    // at each later firing.
    timer->Remove(framework::ChannelListener(this, &RequestHubProxy::ApplySelectionWhenOpen));
    // These ids count their fourth digit from 1 while EntryDigit counts from 0: 28110 gives 0,
    // 28125 gives 1 and 28140 gives 3. The range guarantees five digits, so the index needs no
    // length check.
    if (InRange(selectedId_, 28110, 28140)) {
        const std::string digits = std::to_string(selectedId_);
        HubViewState::EntryDigit = (digits[3] - '0') - 1;
    }
    views->EnterWindowApplySelection(selectedId_);
}

void RequestHubProxy::OnOpenSelectWindow(const framework::NetPacket&) {
    // The request is honoured only while the overlay is active; otherwise the reply has no effect.
    if (HubOverlay::Active) OpenWindow(SceneInstanceWindow::kWindowName, 0, 1);
}

void RequestHubProxy::OnCloseSelectWindow(const framework::NetPacket&) {
    Notice(framework::TextTable::GetText(n::kHubSelectClosedNotice));
    OpenWindow(SceneInstanceWindow::kWindowName, -1, 0);
}

// Differs from OnCloseSelectWindow only in the mode, 2 instead of 0.
void RequestHubProxy::OnForceCloseSelectWindow(const framework::NetPacket&) {
    Notice(framework::TextTable::GetText(n::kHubSelectClosedNotice));
    OpenWindow(SceneInstanceWindow::kWindowName, -1, 2);
}

void RequestHubProxy::OnShowOverlay(const framework::NetPacket&) { HubOverlay::Instance()->Show(); }

// Adds the badge at most once, and only when the current map is known and lies outside 20700 to
// 20899.
void RequestHubProxy::OnAttachBadge(const framework::NetPacket&) {
    IHubSceneViews* views = HubSceneViews();
    int32_t map = 0;
    if (!views || views->BadgeExists() || !CurrentMap(map)) return;
    if (!InRange(map, 20700, 20899)) views->AddBadge();
}

void RequestHubProxy::OnActionBarMode(const framework::NetPacket&) {
    IHubSceneViews* views = HubSceneViews();
    if (views && views->ActionBarExists()) views->ActionBarSetMode(1);
}

// Handles the end of a stage. Arena maps hand over to the countdown view and stop there. Elsewhere
// a cleared stage starts the wait for drop items, which ends in FinishDropCountdown, and one not
// cleared schedules the event overlay instead.
void RequestHubProxy::OnMsg0280(const net::Msg0280& m) {
    int32_t map = 0;
    if (!CurrentMap(map) || map < 20000) return;
    // With the controller window already there, a repeated reply is ignored, so no second wait is
    // started.
    if (ui::ComponentRegistry::Instance().Get(n::kHubControllerWindowName, false)) return;
    if (SceneState::IsMap28100to28740(map) && !SceneState::IsMap28700to28740(map) && m.cleared == 1) {
        // A stage of the arena series before its last maps: Module19's
        // countdown shows the result and then moves on to the next stage.
        Module19CountdownView* countdown = Module19CountdownView::Instance();
        countdown->SetValues(m.seconds, m.counterC, 3);
        countdown->Show();
        return;
    }
    HubViewState::ControllerOpen = m.cardsClosed == 0;
    // Must be settled before a later ack arrives: on these maps OnEntryAck then reports a refusal
    // instead of entering again.
    if (SceneState::IsMap22000to22099(map)) HubViewState::ReenterOnAck = false;
    if (m.cleared == 1) {
        // While the items are waited for, leaving through the action bar runs OnTimerViewDone,
        // which ends the wait early.
        if (HubActionBar::Instance)
            HubActionBar::Instance->leaveCallback =
                HubActionBar::HubLeaveCallback(this, &RequestHubProxy::OnTimerViewDone);
        // Kept until FinishDropCountdown sends it with EntryReady, which can be many firings after
        // this call has returned.
        pendingEntry_ = Copy(m);
        framework::EventChannels::GetTimer(framework::kMainChannelName)
            ->Add(1, 0, framework::ChannelListener(this, &RequestHubProxy::CheckDropItems));
    } else {
        // Drops any callback left from an earlier cleared stage, since there is no drop wait here
        // for it to finish.
        if (HubActionBar::Instance) HubActionBar::Instance->leaveCallback = {};
        // Fires once, a second from now.
        MainChannel()->AddListener(30, 1, framework::ChannelListener(this, &RequestHubProxy::ShowEventOverlay));
    }
    if (IHubSceneViews* views = HubSceneViews()) {
        if (views->CountdownExists()) views->CountdownStopTick();
        if (views->SlotPanelAlive()) views->SlotPanelDestroyEffect();
    }
    // An entry record of the first stage maps while the guide is at stage 1,
    // step 1: the guide to Module93's window runs once a map of the first
    // band is entered again.
    if (m.guideFlag == 1 && SceneState::IsMapBand203(map) && SceneState::HubValue1 == 1 && SceneState::HubValue2 == 1)
        GuideSession::deferredAction = &GuideSession::RunModule93Guide;
}

void RequestHubProxy::ShowEventOverlay() { ui::EventFlash::Instance()->Show(); }

// Looks for the listener on the timer instead of keeping a flag, so the answer can't drift from
// the real registration. The const_cast is needed because the listener is built from a non-const
// pointer; nothing is called through it here.
bool RequestHubProxy::DropCheckRunning() const {
    return framework::EventChannels::GetTimer(framework::kMainChannelName)
               ->IndexOf(framework::ChannelListener(const_cast<RequestHubProxy*>(this),
                                                    &RequestHubProxy::CheckDropItems)) >= 0;
}

// Runs at each timer firing while the wait lasts: items on the ground advance the countdown, and
// none ends it. If the first check finds nothing, the wait finishes without a countdown ever being
// shown.
void RequestHubProxy::CheckDropItems() {
    // Uses up the flag and skips exactly one firing; the countdown and dropItemsPresent_ stay as
    // they were.
    if (skipNextDropCheck_) {
        skipNextDropCheck_ = false;
        return;
    }
    dropItemsPresent_ = false;
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        // The registry holds entities of several kinds; the cast gives null for those that are not
        // drop items.
        if (std::dynamic_pointer_cast<scene::DropItemEntity>(entity)) {
            dropItemsPresent_ = true;
            break;
        }
    }
    if (dropItemsPresent_) {
        TickDropCountdown();
    } else {
        FinishDropCountdown();
    }
}

void RequestHubProxy::TickDropCountdown() {
    // The first firing only builds the empty label. Starting from 30, the second firing shows 29,
    // and the thirty-first shows 0 and finishes.
    if (!countdownRoot_) {
        countdownRoot_ = ui::UIFactory::AddChildAt(ui::GameObjectUtil::GetSlot18(), -100, 208, 0);
        countdownLabel_ = ui::UIFactory::CreateLabel(countdownRoot_.get(), "", 0, 0, 100, 30, 20);
        countdownLabel_->SetText("");
        countdownLabel_->gameObject()->SetName(n::kHubDropCountdownName);
        return;
    }
    countdownSeconds_ -= 1;
    if (countdownLabel_)
        countdownLabel_->SetText(framework::FormatIndexedSafe(
            framework::TextTable::GetTextById(n::kHubDropCountdownTextId), {std::to_string(countdownSeconds_)}));
    // Time is up even though items still lie there, so the result is no longer held back.
    if (countdownSeconds_ <= 0) FinishDropCountdown();
}

// Takes the check off the timer and removes the countdown. It also works when no countdown was
// built. The handles are reset so that the next wait builds a new label.
void RequestHubProxy::EndDropWait() {
    framework::EventChannels::GetTimer(framework::kMainChannelName)
        ->Remove(framework::ChannelListener(this, &RequestHubProxy::CheckDropItems));
    if (countdownRoot_) engine::Object::Destroy(countdownRoot_.get());
    countdownRoot_ = {};
    countdownLabel_ = {};
}

// The common end of the wait, reached when no items are left, when the time is up or when the
// player leaves through the action bar.
void RequestHubProxy::FinishDropCountdown() {
    // Comes first, so the timer can't start another check while the windows below are being
    // opened.
    EndDropWait();
    GuideSession::BeforeOpen();
    if (HubActionBar::Instance) {
        HubActionBar::Instance->gameObject()->SetActive(true);
        // The wait is over; a callback left here would run this ending a second time.
        HubActionBar::Instance->leaveCallback = {};
    }
    // The window is asked for before EntryReady is sent, so that it can take the saved reply.
    OpenWindow(n::kHubControllerWindowName, 0, 1);
    framework::Send(Facade(), HubReplyNote::EntryReady, pendingEntry_);
    // Ready for the next stage; without this, a wait after a full countdown would start from 0 and
    // end at its first decrement.
    countdownSeconds_ = 30;
}

void RequestHubProxy::OnTimerViewDone() {
    // After leaving one of these maps, a later ack must not send the player back in.
    if (SceneState::IsMap23000to23041()) HubViewState::ReenterOnAck = false;
    FinishDropCountdown();
    if (HubActionBar::Instance) HubActionBar::Instance->leaveCallback = {};
}

// Starts the runner and the tick panel, each if it is there, and shows the gate a second later
// through OnSceneEvent.
void RequestHubProxy::OnStartSceneRun(const framework::NetPacket&) {
    if (HubSceneRunner* runner = HubSceneRunner::Instance()) runner->StartRun();
    if (auto* tick = engine::Service<IInstanceTickPanel>::Find()) tick->StartInstanceTickPanelRun();
    MainChannel()->AddListener(30, 1, framework::ChannelListener(this, &RequestHubProxy::OnSceneEvent));
}

void RequestHubProxy::OnSceneEvent() { SceneState::Instance().SetGateVisible(true); }

// ---------------------------------------------------------------- the scene-instance records

void RequestHubProxy::OnMsg0228(const net::Msg0228& m) {
    // The stage is stored in both statics even when no runner exists, so code that reads them
    // later finds the current value.
    HubSceneRunner::Stage = m.runnerStage;
    HubViewState::RunnerStage = m.runnerStage;
    if (HubSceneRunner* runner = HubSceneRunner::Instance()) {
        // The record goes in before the stage is set, so SetStage works on a runner that already
        // holds the new record.
        runner->ApplyRecord(m);
        runner->SetStage(m.runnerStage);
    }
    // The views in the record's order, each while it is there: the stage
    // and score cards, the instance panels, the timer and item cards, the
    // slot card, the action bar's mode and the ring's time, Module01's
    // panel, the waypoint and zone cards, the phrase and the controller.
    IHubSceneViews* views = HubSceneViews();
    if (HubStagePanel::Instance) HubStagePanel::Instance->Refresh(m);
    if (HubScorePanel::Instance) HubScorePanel::Instance->Refresh(m);
    if (IHubInstanceViews* instance = HubInstanceViews()) instance->ApplyRecord(m);
    if (HubTimerPanel::Instance) HubTimerPanel::Instance->Refresh(m);
    if (HubItemPanel::Instance) HubItemPanel::Instance->Refresh(m);
    if (views) {
        if (views->SlotPanelAlive()) views->SlotPanelRefresh(m);
        if (views->ActionBarExists()) views->ActionBarSetMode(m.state);
        if (views->CountdownExists()) views->CountdownSetElapsed(m.elapsed);
    }
    if (Module01StageHud::Instance) Module01StageHud::Instance->OnStageStart(m);
    if (HubWaypointPanel::Instance) HubWaypointPanel::Instance->Refresh(m);
    if (HubZonePanel::Instance) HubZonePanel::Instance->Refresh(m);
    if (PhraseCollectPanel::Instance) PhraseCollectPanel::Instance->SetPhrase(m.markerValues, m.markerText);
    if (views && views->SceneControllerAlive()) views->SceneControllerApply(m);
    int32_t map = 0;
    // The badge needs no special map, state 3, no badge yet and a known map outside both ranges.
    // The second range, 24000 to 24041, is excluded only here and not in OnAttachBadge.
    if (views && SceneState::SpecialMapId == 0 && m.state == 3 && !views->BadgeExists() && CurrentMap(map) &&
        !InRange(map, 20700, 20899) && !InRange(map, 24000, 24041))
        views->AddBadge();
}

void RequestHubProxy::OnMsg0241(const net::Msg0241& m) {
    if (HubStagePanel::Instance) {
        // Runs before the reset below, so an update of kind 5 is itself still handled with the old
        // highestStage.
        HubStagePanel::Instance->OnStage(m);
        // Stage update kind 5 forgets the highest stage seen, so that the next
        // stage loads its map assets again.
        if (m.kind == 5) HubStagePanel::Instance->highestStage = -1;
    }
    IHubSceneViews* views = HubSceneViews();
    if (views && views->SlotPanelAlive()) views->SlotPanelShowStage(m);
    if (views && views->SceneControllerAlive()) views->SceneControllerStep(m.stage);
    if (Module01StageHud::Instance) Module01StageHud::Instance->OnProgress(m);
    if (IHubInstanceViews* instance = HubInstanceViews()) instance->ApplyStageUpdate(m);
}

void RequestHubProxy::OnMsg0347(const net::Msg0347& m) {
    IHubSceneViews* views = HubSceneViews();
    if (views && views->SlotPanelAlive()) views->SlotPanelShowProgress(m);
    if (Module01StageHud::Instance) Module01StageHud::Instance->OnStatus(m);
}

// Decoded; the runner is looked for and nothing more is done with it.
void RequestHubProxy::OnMsg0417(const net::Msg0417&) { (void)HubSceneRunner::Instance(); }

void RequestHubProxy::OnMsg0599(const net::Msg0599& m) {
    // The message counts waypoints from 1 and the panel from 0, so waypoint 1 unlocks index 0.
    if (HubWaypointPanel::Instance) HubWaypointPanel::Instance->UnlockWaypoint(m.waypointNumber - 1);
}

// A letter of map 21201's phrase collected by an entity (its id widened).
void RequestHubProxy::OnMsg0723(const net::Msg0723& m) {
    if (PhraseCollectPanel::Instance) PhraseCollectPanel::Instance->Collect(m.letter, int64_t(m.entityId));
}

void RequestHubProxy::OnMsg0227(const net::Msg0227& m) {
    // The banner stops at 100: a percent of 130 is shown as 100. The score card gets the message
    // unclamped.
    if (IHubSceneViews* views = HubSceneViews()) views->NumberBannerShow(std::min(m.bannerPercent, 100), m.bannerValue);
    if (HubScorePanel::Instance) HubScorePanel::Instance->ShowNumber(m);
}

void RequestHubProxy::OnMsg0628(const net::Msg0628& m) {
    // Stored before the list is looked for, so the latest targets are kept even while no list is
    // there to show them.
    HubViewState::LastTargetList = Copy(m);
    IHubSceneViews* views = HubSceneViews();
    if (views && views->TargetListAlive()) views->TargetListRefresh(m);
}

void RequestHubProxy::OnMsg0629(const net::Msg0629& m) {
    IHubSceneViews* views = HubSceneViews();
    if (views && views->TargetListAlive()) views->TargetListShowReward(m);
}

void RequestHubProxy::OnMsg0758(const net::Msg0758& m) {
    IHubSceneViews* views = HubSceneViews();
    if (views && views->SceneControllerAlive()) views->SceneControllerSetTarget(m.entityId, m.mapId, m.seconds);
}

void RequestHubProxy::OnMsg0732(const net::Msg0732& m) {
    Notice(framework::FormatIndexedSafe(framework::TextTable::GetTextById(n::kHubPlayerNoticeATextId),
                                        {m.firstName, m.secondName}));
}

void RequestHubProxy::OnMsg0734(const net::Msg0734& m) {
    Notice(framework::FormatIndexedSafe(framework::TextTable::GetTextById(n::kHubPlayerNoticeBTextId),
                                        {m.firstName, m.secondName}));
}

void RequestHubProxy::OnGuideAck(const framework::NetPacket&) {
    if (IHubGuideReplies* guide = engine::Service<IHubGuideReplies>::Find()) guide->GuideServerAck();
}

void RequestHubProxy::OnMsg0730(const net::Msg0730& m) {
    if (IHubGuideReplies* guide = engine::Service<IHubGuideReplies>::Find()) guide->GuideApplyStep(m.stage);
    // In the watched scene, drop items are checked once a second, up to thirty times.
    // OnDropWatchAction is handed over with the watch and deals with items that are still lying.
    if (HubSceneTag::Text == n::kHubDropWatchSceneTag)
        MainChannel()->AddListener(30, 30, framework::ChannelListener(this, &RequestHubProxy::WatchDropItems),
                                   framework::ActionCallback(this, &RequestHubProxy::OnDropWatchAction));
}

namespace {
bool AnyDropItem() {
    for (const auto& [key, entity] : ui::EntityRegistry::All())
        if (std::dynamic_pointer_cast<scene::DropItemEntity>(entity)) return true;
    return false;
}
}  // namespace

// As soon as no drop item is left, the watch ends and the closing of the windows is set for five
// seconds later.
void RequestHubProxy::WatchDropItems() {
    if (AnyDropItem()) return;
    // Removed before the closing is scheduled; otherwise the next firing would find no items
    // either and schedule it again.
    MainChannel()->RemoveListener(framework::ChannelListener(this, &RequestHubProxy::WatchDropItems));
    MainChannel()->AddListener(150, 1, framework::ChannelListener(this, &RequestHubProxy::CloseGuideWindows));
}

// Ends the watch as WatchDropItems does, but with items possibly still on the ground, which it
// then collects. A changed scene tag means the player has moved on, and nothing is done.
void RequestHubProxy::OnDropWatchAction() {
    if (HubSceneTag::Text != n::kHubDropWatchSceneTag) return;
    MainChannel()->RemoveListener(framework::ChannelListener(this, &RequestHubProxy::WatchDropItems));
    MainChannel()->AddListener(150, 1, framework::ChannelListener(this, &RequestHubProxy::CloseGuideWindows));
    // The items still lying are collected (a copy: collecting may change the registry).
    std::vector<std::shared_ptr<scene::DropItemEntity>> items;
    for (const auto& [key, entity] : ui::EntityRegistry::All())
        if (auto item = std::dynamic_pointer_cast<scene::DropItemEntity>(entity)) items.push_back(std::move(item));
    // The vector holds shared pointers, so each item stays alive here even if collecting another
    // one takes it out of the registry.
    for (const auto& item : items) item->OnInteract();
}

// Once five seconds after the watch, then once a second until removed: the
// shown windows and the confirm dialog close and the action bar marks its
// leave button for the guide.
void RequestHubProxy::CloseGuideWindows() {
    // Checked at each firing, so that windows of another scene are not closed.
    if (HubSceneTag::Text != n::kHubDropWatchSceneTag) return;
    // Reads the existing instance directly and closes the dialog only if it is shown.
    if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::instance.get(); dialog && dialog->gameObject()->activeSelf())
        dialog->Close();
    // With an action bar the closing goes through it; the window manager is used only when there
    // is none.
    if (HubActionBar::Instance) {
        HubActionBar::Instance->Close();
    } else {
        ui::WindowManager::Close();
    }
    MainChannel()->AddListener(30, 0, framework::ChannelListener(this, &RequestHubProxy::CloseGuideWindows));
}

// ---------------------------------------------------------------- the cards and scene views

void RequestHubProxy::HandleActionBarReset(const framework::NetPacket&) {
    IHubSceneViews* views = HubSceneViews();
    // Mode 2 is set by this reply alone; OnActionBarMode sets 1, and OnMsg0228 passes on the state
    // from its record.
    if (views && views->ActionBarExists()) views->ActionBarSetMode(2);
}

void RequestHubProxy::HandleMsg0355(const net::Msg0355& m) {
    IHubSceneViews* views = HubSceneViews();
    if (views && views->SlotPanelAlive()) views->SlotPanelApply(m);
}

void RequestHubProxy::HandleMsg0892(const net::Msg0892& m) {
    if (HubItemPanel::Instance) HubItemPanel::Instance->ShowCounts(m);
}

void RequestHubProxy::HandleIgnored(const framework::NetPacket&) {}

// Offers one reply to each card and panel that is there. None of them depends on another, so a
// missing one does not stop the rest.
void RequestHubProxy::HandleMsg0229(const net::Msg0229& m) {
    if (HubStagePanel::Instance) HubStagePanel::Instance->ShowGoals(m);
    if (HubScorePanel::Instance) HubScorePanel::Instance->ShowProgress(m);
    IHubInstanceViews* instance = HubInstanceViews();
    if (instance && instance->TickPanelAlive()) instance->TickPanelShowGoals(m);
    if (HubWaypointPanel::Instance) HubWaypointPanel::Instance->ShowNumber(m);
    if (Module01StageHud::Instance) Module01StageHud::Instance->OnRewards(m);
    if (instance && instance->ProgressPanelAlive()) instance->ProgressPanelApply(m);
}

void RequestHubProxy::HandleMsg0958(const framework::NetPacket& packet) {
    std::shared_ptr<const net::Msg0958> m = framework::MessageHub::Deserialize<net::Msg0958>(packet.Payload());
    IHubSceneViews* views = HubSceneViews();
    // With the panel present the reply is applied at once, and nothing is queued.
    if (views && views->SpotTimerAlive()) {
        views->SpotTimerSetData(m);
        return;
    }
    auto step = std::make_shared<HubDeferredStatus>();
    step->msg = std::move(m);
    // The lambda holds the step by shared pointer, which keeps it and its message alive until the
    // single firing.
    MainChannel()->AddListener(30, 1, framework::ChannelListener([step] { step->Run(); }));
}

void RequestHubProxy::HandleMsg0984(const framework::NetPacket& packet) {
    std::shared_ptr<const net::Msg0984> m = framework::MessageHub::Deserialize<net::Msg0984>(packet.Payload());
    // A null reply, no seconds left or the ended mark all count as the end of the choice. This has
    // to be worked out before the message is moved into the step below.
    const bool close = !m || m->secondsLeft == 0 || m->ended == 1;
    // Mode 2 goes with the end of the choice, and mode 1 with one that is still running.
    OpenWindow(n::kHubChoiceWindowName, 0, close ? 2 : 1);
    auto step = std::make_shared<HubDeferredNotice>();
    step->msg = std::move(m);
    // The delay gives the window five ticks to come up before the message reaches its listeners.
    // After a null reply the note carries a null pointer.
    MainChannel()->AddListener(5, 1, framework::ChannelListener([step] { step->Run(); }));
}

void RequestHubProxy::HandleMsg0230(const net::Msg0230& m) {
    // Set even when none of the panels is there, so the counter follows the latest wave.
    SceneState::HubCounter = m.wave;
    if (HubStagePanel::Instance) HubStagePanel::Instance->ShowWave(m);
    if (HubWaypointPanel::Instance) HubWaypointPanel::Instance->ShowWave(m);
    IHubInstanceViews* instance = HubInstanceViews();
    if (instance && instance->TickPanelAlive()) instance->TickPanelShowWave(m.wave, m.waves);
}

// The story stage prompt of the guide kind (0, 2 or 4; others open nothing).
void RequestHubProxy::HandleMsg0544(const net::Msg0544& m) {
    if (IHubGuideReplies* guide = engine::Service<IHubGuideReplies>::Find()) guide->GuideStoryStage(m.guideKind);
}

void RequestHubProxy::HandleMsg0666(const net::Msg0666& m) {
    IHubModule71Board* board = engine::Service<IHubModule71Board>::Find();
    if (board && board->Module71ViewAlive()) board->Module71Apply(m);
    // Not tied to the board: the gate follows each of these replies, shown for 1 and hidden for
    // any other value.
    SceneState::Instance().SetGateVisible(m.gateVisible == 1);
}

namespace {
// Describes a placed model by id, map position and model name and hands it to the registry. The id
// is what HandleMarkersCleared later removes it by.
void PlaceMarker(int64_t id, int32_t x, int32_t y, const char* model) {
    auto data = std::make_shared<scene::PlacedObjectData>();
    data->EntityId = id;
    data->Kind = framework::EntityKind::Kind2049;
    data->MapX = x;
    data->MapY = y;
    data->Field12 = 180;
    data->KindText = n::kHubMarkerKindText;
    data->ModelName = model;
    ui::EntityRegistry::CreatePlacedModel(data);
}
}  // namespace

// Does nothing at all without the map panel. With it, the hub panel is shown, the figures are
// refreshed and the two markers are placed if they are not there yet.
void RequestHubProxy::HandleMsg0773(const net::Msg0773& m) {
    IHubMapPanels* panels = engine::Service<IHubMapPanels>::Find();
    if (!panels || !panels->Module82TeardownExists()) return;
    panels->Module82SetHubPanelShown(true, 0);
    IHubSceneViews* views = HubSceneViews();
    if (views && views->StatsPanelAlive()) views->StatsPanelSetData(m);
    // The reply can come repeatedly with new figures. One marker found is enough to skip both, so
    // no id is placed twice.
    if (ui::EntityRegistry::Get(n::kHubMarkerAId) || ui::EntityRegistry::Get(n::kHubMarkerBId)) return;
    PlaceMarker(n::kHubMarkerAId, 5361, 5155, n::kHubMarkerAModel);
    PlaceMarker(n::kHubMarkerBId, 5326, 5207, n::kHubMarkerBModel);
}

// Undoes HandleMsg0773. The markers are removed even when the panel has already gone.
void RequestHubProxy::HandleMarkersCleared(const framework::NetPacket&) {
    IHubMapPanels* panels = engine::Service<IHubMapPanels>::Find();
    if (panels && panels->Module82TeardownExists()) panels->Module82SetHubPanelShown(false, 0);
    ui::EntityRegistry::Remove(n::kHubMarkerAId);
    ui::EntityRegistry::Remove(n::kHubMarkerBId);
}

// Marks or unmarks an entity. The value 1 marks and 0 unmarks; another value only takes the frozen
// look off a player.
void RequestHubProxy::HandleMsg0835(const net::Msg0835& m) {
    const bool on = m.marked == 1;
    IHubSceneViews* views = HubSceneViews();
    if (framework::EntityPtr entity = ui::EntityRegistry::Get(m.entityId)) {
        // A marked player shows the mark over its model (its frozen look).
        if (auto player = std::dynamic_pointer_cast<scene::PlayerEntity>(entity)) player->SetFrozen(on);
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        const bool self = own && own->EntityId == m.entityId;
        // The own character gets the frozen look but no attachment.
        if (on && !self && views) views->AttachmentAdd(m.entityId);
    }
    // The notice comes only with a mark that carries text, and it does not need the entity to be
    // present.
    if (!m.text.empty() && on)
        Notice(framework::FormatIndexedSafe(framework::TextTable::GetText(n::kHubMarkNoticeFormat), {m.text}));
    // Works by id outside the entity check, so the handle and the attachment are cleared even if
    // the entity has already left the scene.
    if (m.marked == 0) {
        HubViewHandleRegistry::Instance().Remove(m.entityId);
        if (views) views->AttachmentRemove(m.entityId);
    }
}

void RequestHubProxy::HandleMsg0837(const net::Msg0837& m) {
    // The number 1 is not displayed but takes the entity's handle away; 2, for instance, is set as
    // the number.
    if (m.number == 1) {
        HubViewHandleRegistry::Instance().Remove(m.entityId);
    } else {
        HubViewHandleRegistry::Instance().Get(m.entityId).SetNumber(m.number);
    }
}

void RequestHubProxy::HandleMsg0893(const net::Msg0893& m) {
    if (HubItemPanel::Instance) HubItemPanel::Instance->ShowItem(m.itemId);
}

void RequestHubProxy::HandleMsg0856(const framework::NetPacket& packet) {
    std::shared_ptr<const net::Msg0856> m = framework::MessageHub::Deserialize<net::Msg0856>(packet.Payload());
    // Stored before the panel is looked for, so the newest reply is kept when no panel is alive.
    HubViewState::LastMsg0856 = m;
    IHubSceneViews* views = HubSceneViews();
    if (views && views->GoalPanelAlive()) views->GoalPanelApply(m);
}

// Only stores the value; no view is told about it here.
void RequestHubProxy::HandleMsg0886(const net::Msg0886& m) { HubViewState::RewardPopupValue = m.stage; }

void RequestHubProxy::HandleRetryPrompt(const framework::NetPacket&) {
    // The prompt offers both buttons; the dialog's dismissal clears the flag.
    ui::ConfirmDialog::showSecondButton = true;
    const std::string text =
        framework::TextTable::GetText(n::kHubRetryText) + framework::TextTable::GetText(n::kHubRetrySuffix);
    // Confirming goes to OnRetryConfirmed. The second button has an empty callback, so it sends
    // nothing.
    if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
        dialog->Show(text, Call([this] { OnRetryConfirmed(); }), "", ui::DialogCallback(), 0, false, 24, 400, 250);
}

// Asks for the retry map by note instead of calling SendMsg0225 directly. The last of its three
// values is 1, where OnEntryAck passes 0.
void RequestHubProxy::OnRetryConfirmed() {
    framework::Send(Facade(), HubNote::Msg0225, std::vector<int32_t>{n::kHubRetryMapId, 0, 1});
}

}  // namespace features
