/*
 * Moves the board's traffic between server, shared state and window. Notes reach the command,
 * which turns them into proxy requests; replies come back to the proxy, which writes Module56Data
 * first and then sends a note or opens the window, so that listeners read finished state. The
 * mediator hands those notes to the window. Opening takes two round trips unless the phase is 1:
 * the state reply leads to a spin request, and the full state that follows opens the window.
 * RequestPending, RefreshOnly, Busy and DrawKey are shared with the board view, which changes them
 * while a turn runs.
 */
#include "features/module56/Module56.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MainConnection.h"
#include "features/module56/Module56Names.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "net/messages/Msg0314.h"
#include "net/messages/Msg0315.h"
#include "net/messages/Msg0316.h"
#include "net/messages/Msg0317.h"
#include "net/messages/Msg0318.h"
#include "net/messages/Msg0532.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1062.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ProgressItemCell.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/panel/UISpriteFrameAnimation.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

// The calls in this file pass mode 0 to open and mode 2 to close only. For the module's own window
// the param is 0 while the spin is still to come and 1 once the full state is in Module56Data.
void OpenWindow(const std::string& name, int32_t param, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, framework::WindowOpenRequest{name, param, mode, {}});
}

}  // namespace

std::string Module56Picture(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule56Bundle, name, n::kModule56BundleFolder);
}

engine::Handle<ui::ButtonView> Module56PictureButton(engine::GameObject* parent, const std::string& path, int x, int y,
                                                     int width, int height) {
    return ui::UIFactory::CreatePictureButtonView(parent, path, x, y, width, height);
}

engine::GameObject* Module56SlotFrame(engine::GameObject* parent, float x, float y) {
    auto frame = ui::UIFactory::CreateSpriteScaled(parent, x, y);
    // The factory leaves the frame at its sprite's size; it spans the icon.
    frame->SetDimensions(ui::ProgressItemCellBase::overlayWidth, ui::ProgressItemCellBase::overlayHeight);
    frame->SetDepth(4);
    return frame->gameObject();
}

// Agrees with Module56SpinView::StopIndex: a result of 5 stops the light on index 2 and shows the
// third picture here, so the lit picture and the token match.
std::string Module56TokenPicture(int32_t spinResult) {
    return Module56Picture(spinResult == 0   ? n::kModule56TokenPicture1
                           : spinResult == 1 ? n::kModule56TokenPicture2
                                             : n::kModule56TokenPicture3);
}

// ================================================================ proxy

Module56Proxy::Module56Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnPacketReply(this, net::Msg0314::kMessageId, &Module56Proxy::OnState);
    framework::OnPacketReply(this, net::Msg0318::kMessageId, &Module56Proxy::OnFullState);
    // A failed draw also reaches the handler: it frees the next draw.
    framework::OnPacketReply(this, net::Msg0316::kMessageId, &Module56Proxy::OnDrawResult, framework::ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule56ClaimReplyId, &Module56Proxy::OnClaimed);
    framework::OnPacketReply(this, net::Msg0532::kMessageId, &Module56Proxy::OnRefill);
}

void Module56Proxy::RequestOpen() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule56OpenCommand));
}
void Module56Proxy::RequestClaim() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule56ClaimCommand));
}
void Module56Proxy::RequestSkip() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule56SkipCommand));
}

// OnState sends 1 to get the full state before the window opens; the board view sends 2 through
// the Spin note when the token comes round to the first cell and needs the next lap's records.
void Module56Proxy::SendSpin(int32_t value) {
    net::Msg0317 m;
    m.value = value;
    SendOnMainConnection(connection_, m);
}

// A plain roll passes 0 and the choice page passes the chosen number, 1 to 6. The request carries
// the token's cell from DrawKey, so DrawKey has to be settled before a draw goes out.
void Module56Proxy::SendDraw(int32_t value) {
    net::Msg0315 m;
    m.choice = value;
    m.drawKey = Module56Data::DrawKey;
    SendOnMainConnection(connection_, m);
}

void Module56Proxy::OnState(const framework::NetPacket& packet) {
    auto m = framework::MessageHub::Deserialize<net::Msg0314>(packet.Payload());
    if (!m) return;
    Module56Data::Phase = m->phase;
    // The launching panel closes (close only: it is never created here).
    OpenWindow(ui::shortcut::kHostP52, -1, 2);
    // A draw that was never answered stops blocking the buttons here, because each state message
    // starts the board afresh.
    Module56Data::RequestPending = false;
    // Only phase 1 can open the window at once, on the spin. In any other phase the board needs
    // its records first, so the window waits for OnFullState.
    if (Module56Data::Phase != 1) {
        SendSpin(1);
        return;
    }
    OpenWindow(n::kModule56WindowName, 0, 0);
}

void Module56Proxy::OnFullState(const framework::NetPacket& packet) {
    // Held by shared pointer because the two record lists point into this message and share its
    // ownership. It stays alive after the handler returns, until both lists are cleared or
    // replaced.
    std::shared_ptr<const net::Msg0318> m = framework::MessageHub::Deserialize<net::Msg0318>(packet.Payload());
    if (!m) return;
    Module56Data::SpinResult = m->spinResult;
    Module56Data::FreeDraws = m->freeDraws;
    Module56Data::DrawKey = m->drawKey;
    Module56Data::CounterB = m->counterB;
    Module56Data::CounterA = m->counterA;
    Module56Data::LapCount = m->lapCount;
    Module56Data::LapLimit = m->lapLimit;
    Module56Data::CostStepSeconds = m->costStepSeconds;
    Module56Data::CostPerStep = m->costPerStep;
    Module56Data::Rewards = ToItemList(m->items);
    // The records are made from the message when the board reads them.
    Module56Data::RecordsA = ToRecordList({m, &m->recordsA});
    Module56Data::RecordsB = ToRecordList({m, &m->recordsB});
    // FinishBoard empties both lists and sets Busy, so the arrival of any records is what opens
    // the board for play again.
    if (!Module56Data::RecordsA.empty() || !Module56Data::RecordsB.empty()) Module56Data::Busy = false;
    // The board view sets this flag when it asks for fresh records in the middle of a turn.
    // Returning here leaves Phase alone and does not open the window a second time.
    if (Module56Data::RefreshOnly) {
        framework::Send(AppFacade::Instance(), Module56Note::DataRefreshed);
        return;
    }
    // In phase 1 the window is already open on the spin, so it only needs the target to stop on.
    // Phase must be tested before it becomes 2 below.
    if (Module56Data::Phase == 1)
        framework::Send(AppFacade::Instance(), Module56Note::SpinTarget, m->spinResult);
    else
        OpenWindow(n::kModule56WindowName, 1, 0);
    Module56Data::Phase = 2;
}

// A failure frees the next draw at once. After a success RequestPending stays set while the board
// plays the move, and EndTurn clears it.
void Module56Proxy::OnDrawResult(const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) {
        Module56Data::RequestPending = false;
        return;
    }
    auto m = framework::MessageHub::Deserialize<net::Msg0316>(packet.Payload());
    if (!m) return;
    Module56DrawResult result{m->value1, m->value2, m->value3, m->value4};
    // Counts one draw off without going below zero: 3 becomes 2, and 0 stays 0. EndTurn later
    // replaces the number with the result's Value4.
    Module56Data::FreeDraws = Module56Data::FreeDraws < 1 ? 0 : Module56Data::FreeDraws - 1;
    Module56Data::CounterA = m->counterA;
    Module56Data::CounterB = m->counterB;
    framework::Send(AppFacade::Instance(), Module56Note::DrawResult, result);
}

void Module56Proxy::OnClaimed(const framework::NetPacket&) {
    // Emptied before the note goes out, so that a listener redrawing the reward slots finds
    // nothing left to show.
    if (Module56Data::Rewards) Module56Data::Rewards->clear();
    framework::Send(AppFacade::Instance(), Module56Note::Claimed);
}

void Module56Proxy::OnRefill(const framework::NetPacket& packet) {
    auto m = framework::MessageHub::Deserialize<net::Msg0532>(packet.Payload());
    if (!m) return;
    Module56Data::RefillSeconds = m->seconds;
    Module56Data::RefillAmount = m->refillAmount;
    // Stays set until StartCountdown clears it. A refill message that arrives before the board
    // view is built is therefore picked up at the end of its OnInit.
    Module56Data::RefillChanged = true;
    framework::Send(AppFacade::Instance(), Module56Note::RefillChanged);
}

std::shared_ptr<ItemGroupEntry> Module56Proxy::ToEntry(const net::Msg1014& record) {
    auto entry =
        std::make_shared<ItemGroupEntry>(12, record.index, std::to_string(record.itemId), record.amount, record.state);
    if (record.details) {
        entry->details = std::make_shared<ItemListPair>();
        entry->details->first = record.details->starLevel;
    }
    return entry;
}

// Null records and unknown items are dropped, so the result can be shorter than the server's list
// and positions in the two need not match.
std::vector<Module56Data::ItemRef> Module56Proxy::ToItemList(const net::MessageList<net::Msg1014>& list) {
    std::vector<Module56Data::ItemRef> out;
    out.reserve(list.size());
    for (const auto& record : list) {
        if (!record) continue;
        // An identifier without item data wraps to nothing and is left out.
        if (auto item = ItemCatalog::Instance().WrapItem(ToEntry(*record))) out.push_back(item);
    }
    return out;
}

std::shared_ptr<Module56RewardRecord> Module56Proxy::ToRecord(const net::Msg1062& m) {
    auto record = std::make_shared<Module56RewardRecord>();
    record->Kind = m.kind;
    record->Extra = m.extra;
    record->Value = m.value;
    // Without an item the record's Item stays null, which GrantReward takes as nothing to give.
    if (m.item) record->Item = ToEntry(*m.item);
    return record;
}

Module56RecordList Module56Proxy::ToRecordList(std::shared_ptr<const net::MessageList<net::Msg1062>> list) {
    return Module56RecordList(std::move(list));
}

// ---------------------------------------------------------------- record list

Module56RecordList::Module56RecordList(std::shared_ptr<const Records> records)
    : source_(std::move(records)), sourceCount_(source_ ? source_->size() : 0) {}

// With 32 records sent and none read yet this gives 32; after one push_back made_ holds 33 slots,
// and this gives 33.
size_t Module56RecordList::size() const { return std::max(sourceCount_, made_.size()); }

void Module56RecordList::clear() {
    source_.reset();
    sourceCount_ = 0;
    made_.clear();
}

// The slots for the sent records are reserved first, so that an added record lands behind them.
// Otherwise it would take the place of a sent record that nobody has read yet.
void Module56RecordList::push_back(std::shared_ptr<Module56RewardRecord> record) {
    if (made_.size() < sourceCount_) made_.resize(sourceCount_);
    made_.push_back(std::move(record));
}

// Makes a record on its first read and returns the same object afterwards, so a change such as
// MarkCell's is still there at the next read. The index must be below size(). The first read sizes
// the slots for the whole list, so later reads do not move them, but push_back and clear can end a
// returned reference.
const std::shared_ptr<Module56RewardRecord>& Module56RecordList::operator[](size_t i) const {
    if (i >= sourceCount_) return made_[i];
    if (made_.size() < sourceCount_) made_.resize(sourceCount_);
    std::shared_ptr<Module56RewardRecord>& slot = made_[i];
    if (!slot) {
        // A list element the sender left out reads as no record.
        if (const auto& m = (*source_)[i]) slot = Module56Proxy::ToRecord(*m);
    }
    return slot;
}

// ================================================================ command

std::vector<std::string> Module56Command::Names() {
    // Registration routes just these names to the command, so a note handled in Execute has to be
    // listed here too.
    return {Module56Shared::Open.Name(), Module56Note::Spin.Name(), Module56Note::Draw.Name(),
            Module56Note::Claim.Name(), Module56Note::Skip.Name()};
}

void Module56Command::Execute(framework::INotification& notification) {
    auto proxy = framework::RetrieveProxy<Module56Proxy>();
    if (!proxy) {
        engine::Debug::LogError("Module56Command: no proxy for " + notification.Name());
        return;
    }
    // A note with a missing or wrongly typed body is logged and yields null, and the caller then
    // sends no request.
    auto number = [&](const framework::NotificationDef<int32_t>& def) -> const int32_t* {
        const int32_t* v = framework::BodyOf(def, notification);
        if (!v) engine::Debug::LogError("Module56Command: " + notification.Name() + " needs an int body");
        return v;
    };
    if (Module56Note::Spin.Matches(notification)) {
        if (const int32_t* v = number(Module56Note::Spin)) proxy->SendSpin(*v);
    } else if (Module56Shared::Open.Matches(notification)) {
        proxy->RequestOpen();
    } else if (Module56Note::Draw.Matches(notification)) {
        if (const int32_t* v = number(Module56Note::Draw)) proxy->SendDraw(*v);
    } else if (Module56Note::Claim.Matches(notification)) {
        proxy->RequestClaim();
    } else if (Module56Note::Skip.Matches(notification)) {
        proxy->RequestSkip();
    }
}

// ================================================================ mediator

Module56Mediator::Module56Mediator(Module56Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module56Mediator::ListNotificationInterests() {
    // Every note that HandleNotification tests must be in this list, or it is not delivered to the
    // mediator.
    return {Module56Note::SpinTarget.Name(),    Module56Note::SpinStopped.Name(),  Module56Note::DrawResult.Name(),
            Module56Note::DataRefreshed.Name(), Module56Note::SwitchPage.Name(),   Module56Note::Claimed.Name(),
            Module56Note::DrawNow.Name(),       Module56Note::RefillChanged.Name()};
}

void Module56Mediator::HandleNotification(framework::INotification& notification) {
    Module56Window* window = Window();
    // Notes can arrive while no window is there; they are dropped, and the data that the proxy
    // stored stays in Module56Data.
    if (!window) return;
    if (Module56Note::SpinTarget.Matches(notification)) {
        if (const int32_t* v = framework::BodyOf(Module56Note::SpinTarget, notification)) window->SetSpinTarget(*v);
    } else if (Module56Note::SpinStopped.Matches(notification)) {
        window->OnSpinStopped();
    } else if (Module56Note::DrawResult.Matches(notification)) {
        if (const auto* r = framework::BodyOf(Module56Note::DrawResult, notification)) window->ShowDrawResult(*r);
    } else if (Module56Note::DataRefreshed.Matches(notification)) {
        window->RefreshData();
    } else if (Module56Note::SwitchPage.Matches(notification)) {
        if (const int32_t* v = framework::BodyOf(Module56Note::SwitchPage, notification)) window->SwitchPage(*v);
    } else if (Module56Note::Claimed.Matches(notification)) {
        window->OnClaimed();
    } else if (Module56Note::DrawNow.Matches(notification)) {
        window->DrawNow();
    } else if (Module56Note::RefillChanged.Matches(notification)) {
        window->OnRefillChanged();
    }
}

// ================================================================ registration

void RegisterModule56() {
    AppFacade::SetCommandEntry<Module56Command>(framework::CommandSlot::Module56Command, Module56Command::Names());
    AppFacade::SetProxyEntry<Module56Proxy>(framework::ProxySlot::Module56Proxy);
    framework::WindowNames::Provide(n::kModule56WindowName, "Module56");
    // Registration also gives the draw and board views their timed methods by name, which Invoke
    // needs, so it has to come before a view is created.
    Module56Window::RegisterType();
    Module56SpinView::RegisterType();
    Module56DrawView::RegisterType();
    Module56BoardView::RegisterType();
    Module56RewardPopup::RegisterType();
}

}  // namespace features
