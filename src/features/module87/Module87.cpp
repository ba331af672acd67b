/*
 * Carries the ring draw's traffic between its window and the server, and works out which cells the
 * highlight passes through. A request note goes to Module87Command, which calls the matching
 * Module87Proxy method, and that sends on the main connection. State and draw replies are written
 * into the shared Module87Data and announced by a note without a body, so receivers read the
 * record; the batch reply travels inside its note. Module87Mediator hands these notes to the
 * window. RegisterModule87 must run before any of this, since it ties the command, proxy and
 * windows to their names.
 */
#include "features/module87/Module87.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module87/Module87Data.h"
#include "features/module87/Module87InfoWindow.h"
#include "features/module87/Module87Names.h"
#include "features/module87/Module87Window.h"
#include "features/module87/RewardListPopup.h"
#include "features/module87/TweenEndHider.h"
#include "features/notes/RankingLists.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0611.h"
#include "net/messages/Msg0612.h"
#include "net/messages/Msg0613.h"
#include "net/messages/Msg0614.h"
#include "net/messages/Msg0641.h"
#include "net/messages/Msg0646.h"
#include "net/messages/Msg0647.h"
#include "net/messages/Msg1014.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;
// The modulus of both runs. OnState caps the prizes with its own literal 12, so the two must
// change together.
constexpr int32_t kRingCells = 12;

}  // namespace

// The end is the landing cell plus two laps, counted without wrapping; only the pushed value
// wraps. From cell 5 to landing cell 3 the loop goes from 5 to 27 and gives 23 entries, the last
// being 27 % 12 = 3. The length depends on both cells: 11 to 0 gives 14 entries, 0 to 11 gives 36.
// landingCell must be a real ring index, because the -1 of a missing result would end the run on
// 23 % 12 = 11.
std::vector<int32_t> Module87SingleRun(int32_t currentCell, int32_t landingCell) {
    std::vector<int32_t> run;
    for (int32_t i = currentCell; i <= landingCell + 2 * kRingCells; ++i) run.push_back(i % kRingCells);
    return run;
}

// The start cell is both the first and the last entry: from cell 5 the loop goes from 5 to 17 and
// pushes 13 entries, 5 to 11 and then 0 to 5.
std::vector<int32_t> Module87BatchRun(int32_t currentCell) {
    std::vector<int32_t> run;
    for (int32_t i = currentCell; i - currentCell <= kRingCells; ++i) run.push_back(i % kRingCells);
    return run;
}

// ---------------------------------------------------------------- proxy

Module87Proxy::Module87Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module87Proxy::OnRegister() {
    // Keeps a repeated registration from adding the reply handlers a second time.
    if (listening_) return;
    listening_ = true;
    using framework::ReplyCodes;
    framework::OnPacketReply(this, net::Msg0612::kMessageId, &Module87Proxy::OnState, ReplyCodes::Any);
    // Failed draws have to arrive as well: OnDrawResult and OnBatchResult check the result code
    // themselves and pass the failure on.
    framework::OnPacketReply(this, net::Msg0614::kMessageId, &Module87Proxy::OnDrawResult, ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule87IgnoredReplyA, &Module87Proxy::OnIgnored, ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule87IgnoredReplyB, &Module87Proxy::OnIgnored, ReplyCodes::Any);
    framework::OnPacketReply(this, net::Msg0647::kMessageId, &Module87Proxy::OnBatchResult, ReplyCodes::Any);
}

void Module87Proxy::RequestState(int32_t boardId) {
    net::Msg0611 m;
    m.boardId = boardId;
    SendOnMainConnection(connection_, m);
}

// The body's value is a draw count here, a result id in SendResultShown and a batch size in
// RequestBatchDraw, so a body only makes sense with the note it was built for.
void Module87Proxy::RequestDraw(const Module87Request& body) {
    net::Msg0613 m;
    m.count = body.value;
    m.boardId = body.boardId;
    SendOnMainConnection(connection_, m);
}

void Module87Proxy::SendResultShown(const Module87Request& body) {
    net::Msg0641 m;
    m.resultId = body.value;
    m.boardId = body.boardId;
    SendOnMainConnection(connection_, m);
}

void Module87Proxy::RequestBatchDraw(const Module87Request& body) {
    net::Msg0646 m;
    m.batchSize = body.value;
    m.boardId = body.boardId;
    SendOnMainConnection(connection_, m);
}

// Opening and closing have no fields to send, so the command id alone forms the request.
void Module87Proxy::SendOpen() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule87OpenCommand));
}

void Module87Proxy::SendClose() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule87CloseCommand));
}

void Module87Proxy::OnState(const framework::NetPacket& packet) {
    auto m = framework::MessageHub::Deserialize<net::Msg0612>(packet.Payload());
    // An unreadable payload leaves the previous state in place and sends no note.
    if (!m) return;
    Module87Data& d = Module87Data::Instance();
    d.value1 = m->startTime;
    d.value2 = m->endTime;
    d.countdown = m->clockSeconds;
    // The reply replaces the whole prize list; without the clear, each state reply would append to
    // the old one.
    d.prizes.clear();
    // The ring has twelve cells: prizes beyond them are not shown.
    for (size_t i = 0; i < m->prizes.size() && i < 12; ++i) {
        // A null entry is skipped but still uses up one of the twelve places, and later prizes
        // move up in the vector. A prize's ring place is therefore its index field, not its
        // position in the vector.
        const net::Msg1014* p = m->prizes[i].get();
        if (p) d.prizes.push_back(Module87Prize{p->index, p->itemId, p->amount, p->state});
    }
    d.bigNumber = m->bigNumber;
    d.drawCountShown = m->drawCountShown;
    d.info7 = m->info7;
    d.info8 = m->info8;
    d.info9 = m->info9;
    d.info10 = m->info10;
    d.cooldown = m->cooldown;
    d.info12 = m->info12;
    d.price = m->price;
    d.lastFlag = m->lastFlag;
    // Sent last, once the record is complete, because the note has no body and its receivers read
    // Module87Data.
    framework::Send(AppFacade::Instance(), Module87Note::StateChanged);
}

void Module87Proxy::OnDrawResult(const framework::NetPacket& packet) {
    Module87Data& d = Module87Data::Instance();
    // Both fields are cleared before the reply is looked at, so a failed or unreadable one leaves
    // -1 instead of the previous draw's result.
    d.landingCell = -1;
    d.resultId = -1;
    if (packet.ResultCode() == 0) {
        if (auto m = framework::MessageHub::Deserialize<net::Msg0614>(packet.Payload())) {
            const net::Msg1014* prize = m->prize.get();
            if (m->noticeValue >= 1 && prize)
                ShowNotice(TextFormat(framework::TextTable::GetText(n::kModule87TextPrizeNotice),
                                      {std::to_string(prize->amount)}));
            // A reply without a prize keeps -1 as the landing cell but still stores its result id,
            // so one field cannot stand in for the other.
            d.landingCell = prize ? prize->index : -1;
            d.resultId = m->resultId;
        }
    }
    // Sent on failure too; the two -1 values then mark the missing result.
    framework::Send(AppFacade::Instance(), Module87Note::DrawResult);
}

void Module87Proxy::OnBatchResult(const framework::NetPacket& packet) {
    // Stays null when the result code is not 0 or the payload cannot be read. The note goes out
    // anyway, with that null as its body.
    std::shared_ptr<net::Msg0647> m;
    if (packet.ResultCode() == 0) m = framework::MessageHub::Deserialize<net::Msg0647>(packet.Payload());
    framework::Send(AppFacade::Instance(), Module87Note::BatchResult, m);
}

// ---------------------------------------------------------------- command

void Module87Command::Execute(framework::INotification& notification) {
    auto proxy = framework::RetrieveProxy<Module87Proxy>();
    // Without a registered proxy the request is dropped silently.
    if (!proxy) return;
    if (Module87Note::StateRequest.Matches(notification)) {
        if (const int32_t* board = framework::BodyOf(Module87Note::StateRequest, notification))
            proxy->RequestState(*board);
    } else if (Module87Note::DrawRequest.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module87Note::DrawRequest, notification)) proxy->RequestDraw(*body);
    } else if (Module87Note::ResultShown.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module87Note::ResultShown, notification))
            proxy->SendResultShown(*body);
    } else if (Module87Note::OpenRequest.Matches(notification)) {
        proxy->SendOpen();
    } else if (Module87Note::CloseRequest.Matches(notification)) {
        proxy->SendClose();
    } else if (Module87Note::BatchDrawRequest.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module87Note::BatchDrawRequest, notification))
            proxy->RequestBatchDraw(*body);
    }
}

// ---------------------------------------------------------------- records

Module87Records Module87Records::FromReply(const ui::KeyValueTable& body) {
    Module87Records out;
    // A missing key and a value that is not an int32_t both read as 0.
    auto number = [&](const char* key) {
        auto it = body.find(key);
        const int32_t* v = it == body.end() ? nullptr : it->second.TryAs<int32_t>();
        return v ? *v : 0;
    };
    out.kind = number(names::kModule89KindKey);
    out.mode = number(names::kModule89ReplyFlagKey);
    // Without rows, the kind and mode read so far are still returned, with an empty list.
    auto rows = body.find(names::kModule89RowsKey);
    if (rows == body.end()) return out;
    // Rows are copied into new shared items, so the records do not depend on the notification body
    // staying alive.
    if (const auto* list = rows->second.TryAs<std::vector<engine::Value>>())
        for (const auto& row : *list)
            if (const auto* item = row.TryAs<PlainListItem>())
                out.list.push_back(std::make_shared<PlainListItem>(*item));
    return out;
}

// ---------------------------------------------------------------- mediator

Module87Mediator::Module87Mediator(Module87Window* window) : WindowMediator(NAME, window) {}

Module87Window* Module87Mediator::GetView() const { return Window(); }

std::vector<std::string> Module87Mediator::ListNotificationInterests() {
    // Only notes listed here are delivered to HandleNotification, so a new branch there also needs
    // its name here.
    return {Module87Note::StateChanged.Name(), Module87Note::DrawResult.Name(), Module87Note::Unused.Name(),
            RankingLists::PlainListReady.Name(), Module87Note::BatchResult.Name()};
}

void Module87Mediator::HandleNotification(framework::INotification& notification) {
    Module87Window* window = GetView();
    if (!window) return;
    if (Module87Note::StateChanged.Matches(notification)) {
        window->OnStateChanged();
    } else if (Module87Note::DrawResult.Matches(notification)) {
        window->OnDrawResult();
    } else if (RankingLists::PlainListReady.Matches(notification)) {
        // The list arrives as a generic key-value table and is turned into typed records before
        // the window gets it.
        if (const auto* body = framework::BodyOf(RankingLists::PlainListReady, notification))
            window->OnRecords(Module87Records::FromReply(*body));
    } else if (Module87Note::BatchResult.Matches(notification)) {
        // Either the body or the shared pointer inside it can be absent. Both cases reach the
        // window as null, which OnBatchResult has to accept.
        const auto* body = framework::BodyOf(Module87Note::BatchResult, notification);
        window->OnBatchResult(body ? *body : nullptr);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule87() {
    // These names must match the branches in Module87Command::Execute: a branch whose note is not
    // listed here is not reached.
    framework::AppFacade::SetCommandEntry<Module87Command>(
        framework::CommandSlot::Module87Command,
        {Module87Note::StateRequest.Name(), Module87Note::DrawRequest.Name(), Module87Note::ResultShown.Name(),
         Module87Note::OpenRequest.Name(), Module87Note::CloseRequest.Name(), Module87Note::BatchDrawRequest.Name()});
    framework::AppFacade::SetProxyEntry<Module87Proxy>(framework::ProxySlot::Module87Proxy);
    framework::WindowNames::Provide(n::kModule87WindowName, "Module87");
    // The two methods are registered under names held as constants on the window class, so that
    // they can be found by name.
    engine::Class<Module87Window>(n::kModule87WindowName)
        .Base<ui::WindowBase>()
        .Method(Module87Window::kStepMethod, &Module87Window::AnimationStep)
        .Method(Module87Window::kRewardsMethod, &Module87Window::ShowRewards);
    engine::Class<Module87InfoWindow>(n::kModule87InfoWindowName).Base<ui::WindowBase>();
    framework::WindowNames::Provide(n::kModule87InfoWindowName, "Module87");
    engine::Class<TweenEndHider>("TweenEndHider")
        .Base<engine::MonoBehaviour>()
        .Method(TweenEndHider::kHideMethod, &TweenEndHider::Hide);
    engine::Class<RewardListPopup>("RewardListPopup")
        .Base<ui::WindowBase>()
        .Method(n::kRewardListLayoutMethod, &RewardListPopup::Layout);
}

}  // namespace features
