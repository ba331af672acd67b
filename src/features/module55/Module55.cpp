/*
 * Moves the page's data between the server and the open window. A note from the window reaches the
 * command, which has the proxy send a body-less request; the reply arrives later in one of the
 * proxy's handlers, which writes the static Module55Data first and then sends a note that the
 * mediator turns into a window call. The views read that state themselves, so the notes carry no
 * data they depend on. Drawn items take a longer way: they are stored at once, but their notices
 * stay pending until the ring's run ends. RegisterModule55 must run before the window is used.
 */
#include "features/module55/Module55.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module55/Module55Names.h"
#include "features/module55/Module55Window.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/SubView.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0200.h"
#include "net/messages/Msg0203.h"
#include "net/messages/Msg0216.h"
#include "net/messages/Msg0505.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1047.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace n = names;

namespace {
constexpr int32_t kNoticeText = 101223;

// A page item from a server item record: the item of its id, with the
// record's ring index, count and state. None for an id without item data.
Module55Item ItemOf(const net::Msg1014& record) {
    const std::string id = std::to_string(record.itemId);
    Module55Item item;
    // The lookup may throw. Catching it here costs the list this one item; the records after it
    // are still read.
    try {
        item = ui::ItemUtil::GetItemData(id);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("Module55: server item " + id + ": " + e.what());
        return nullptr;
    }
    if (!item) return nullptr;
    item->Index = record.index;
    item->count = record.amount;
    item->State = record.state;
    return item;
}

// Null records and ids without item data are dropped, so the result can be shorter than the
// server's list and later items move up: with the third of four records dropped, the fourth ends
// at position 2. An item's place on the ring is therefore also carried in its Index.
std::vector<Module55Item> ItemsOf(const net::MessageList<net::Msg1014>& records) {
    std::vector<Module55Item> items;
    for (const auto& record : records)
        if (record)
            if (auto item = ItemOf(*record)) items.push_back(std::move(item));
    return items;
}

// The copy is a message of its own, so the stored pair does not depend on the reply it was read
// from.
std::shared_ptr<net::Msg1029> PairOf(const net::Msg1029& pair) {
    auto copy = std::make_shared<net::Msg1029>();
    copy->first = pair.first;
    copy->second = pair.second;
    return copy;
}
}  // namespace

// ---------------------------------------------------------------- state

void Module55Data::FlushNotices() {
    // For an item named Gem with count 2 the notice is the text followed by "Gem x2". The ring
    // calls this at the end of a run.
    for (const Module55Item& item : PendingNotices) {
        if (!item) continue;
        ShowNotice(framework::TextTable::GetTextById(kNoticeText) + item->itemName + n::kModule55NoticeSeparator +
                   std::to_string(item->count));
    }
    // Emptied so that a second call before the next draw shows nothing.
    PendingNotices.clear();
}

// Drops records from the front until at most three are left, then appends: with 1, 2, 3, 4 held,
// adding 5 leaves 2, 3, 4, 5.
void Module55Data::AddRecord(std::shared_ptr<net::Msg1047> record) {
    while (Records.size() >= kMaxRecords) Records.erase(Records.begin());
    Records.push_back(std::move(record));
}

// The pairs become empty objects, not null. The cost panel tells the two apart: an empty CostA or
// CostE is still shown, as amount 0, while a null one gives way to the next pair. No note is sent,
// so an open window keeps showing what it had.
void Module55Data::Reset() {
    Items.clear();
    Results.clear();
    Rewards.clear();
    PendingNotices.clear();
    Records.clear();
    for (auto* pair : {&CostA, &CostB, &CostC, &CostD, &CostE, &CostF, &CostG})
        *pair = std::make_shared<net::Msg1029>();
    DrawCount = 1;
    DrawLimit = 1;
    Mode = 0;
    ShowResults = true;
    TargetSteps = 0;
    ConfirmDraw = true;
}

// ---------------------------------------------------------------- proxy

void Module55Proxy::OnRegister() {
    framework::OnPacketReply(this, n::kModule55PrizesReplyId, &Module55Proxy::OnPrizes);
    framework::OnPacketReply(this, n::kModule55CostsReplyId, &Module55Proxy::OnCosts);
    framework::OnPacketReply(this, n::kModule55RecordsReplyId, &Module55Proxy::OnRecords);
    framework::OnPacketReply(this, n::kModule55DrawReplyId, &Module55Proxy::OnDrawn);
}

// Returns without waiting; the answers come in through OnPrizes, OnCosts and OnRecords.
void Module55Proxy::RequestPage() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule55PageCommand));
}
// The request names no cost or count. Its answer is handled in OnDrawn.
void Module55Proxy::RequestDraw() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule55DrawCommand));
}

// A payload that cannot be read leaves the old lists in place and sends no note; the other three
// handlers do the same with theirs.
void Module55Proxy::OnPrizes(const framework::NetPacket& packet) {
    auto m = framework::MessageHub::Deserialize<net::Msg0200>(packet.Payload());
    if (!m) return;
    // Both lists are replaced before the first note goes out, so a view refreshed by it does not
    // see new prizes beside old rewards.
    Module55Data::Items = ItemsOf(m->items);
    Module55Data::Rewards = ItemsOf(m->rewards);
    auto& facade = framework::AppFacade::Instance();
    framework::Send(facade, Module55Note::RefreshRingAndBoard);
    framework::Send(facade, Module55Note::RefreshRewards);
}

void Module55Proxy::OnCosts(const framework::NetPacket& packet) {
    auto m = framework::MessageHub::Deserialize<net::Msg0505>(packet.Payload());
    if (!m) return;
    // The pairs in the order A to G; a pair the list does not reach is one
    // the page lacks.
    size_t i = 0;
    for (auto* pair : {&Module55Data::CostA, &Module55Data::CostB, &Module55Data::CostC, &Module55Data::CostD,
                       &Module55Data::CostE, &Module55Data::CostF, &Module55Data::CostG}) {
        // With three entries in the list, A, B and C are set and D to G become null. A null entry
        // in the middle also gives a null pair, and the pairs after it keep their own letters
        // because i still advances.
        const auto* entry = i < m->costs.size() ? m->costs[i].get() : nullptr;
        *pair = entry ? PairOf(*entry) : nullptr;
        ++i;
    }
    // The panel's draw button compares these two to decide whether to ask first, and a limit of 5
    // makes the ring rebuild its cells at its next refresh.
    Module55Data::DrawCount = m->drawCount;
    Module55Data::DrawLimit = m->drawLimit;
    framework::Send(framework::AppFacade::Instance(), Module55Note::RefreshCost);
}

void Module55Proxy::OnRecords(const framework::NetPacket& packet) {
    auto m = framework::MessageHub::Deserialize<net::Msg0216>(packet.Payload());
    if (!m) return;
    // Cleared first because the reply replaces the board. Going through AddRecord keeps the limit:
    // of six entries the last four remain.
    Module55Data::Records.clear();
    for (const auto& entry : m->entries) {
        if (!entry) continue;
        auto record = std::make_shared<net::Msg1047>();
        record->playerName = entry->playerName;
        record->itemId = entry->itemId;
        record->number = entry->number;
        Module55Data::AddRecord(std::move(record));
    }
    framework::Send(framework::AppFacade::Instance(), Module55Note::RefreshBoard);
}

void Module55Proxy::OnDrawn(const framework::NetPacket& packet) {
    auto m = framework::MessageHub::Deserialize<net::Msg0203>(packet.Payload());
    if (!m) return;
    Module55Data::Results = ItemsOf(m->results);
    // The two lists share the same item objects. Notices of an earlier draw that are still pending
    // are replaced here. The note comes last because the ring reads Results when its run ends.
    Module55Data::PendingNotices = Module55Data::Results;
    framework::Send(framework::AppFacade::Instance(), Module55Note::Draw, int32_t(Module55Data::Results.size()));
}

// ---------------------------------------------------------------- command

void Module55Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on the first note and kept. If none is registered yet the note is
    // dropped, and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module55Proxy>();
    if (!proxy) return;
    // The page's opening asks for its state and the start button for a
    // draw; the other names stand for no request.
    if (Module55Note::Opened.Matches(notification))
        proxy->RequestPage();
    else if (Module55Note::Start.Matches(notification))
        proxy->RequestDraw();
}

// ---------------------------------------------------------------- mediator

Module55Mediator::Module55Mediator(Module55Window* window) : WindowMediator(NAME, window) {}

// The names the mediator asks to receive; a new branch in HandleNotification needs its name here
// too. OwnBalancesChanged comes from outside the module and keeps the holdings in the cost panel
// up to date.
std::vector<std::string> Module55Mediator::ListNotificationInterests() {
    return {Module55Note::RefreshRingAndBoard.Name(),
            Module55Note::RefreshCost.Name(),
            Module55Note::Refresh.Name(),
            Module55Note::RefreshGrid.Name(),
            Module55Note::RefreshBoard.Name(),
            Module55Note::RefreshRewards.Name(),
            Module55Note::Draw.Name(),
            Module55Note::Touch.Name(),
            Module55Note::Deselect.Name(),
            Module55Note::SelectAll.Name(),
            OwnCharacterNote::OwnBalancesChanged.Name()};
}

// At most one branch runs for a note. Without a window the note is ignored, and the state it
// announced stays in Module55Data for the next refresh.
void Module55Mediator::HandleNotification(framework::INotification& notification) {
    Module55Window* window = Window();
    if (!window) return;
    if (Module55Note::Refresh.Matches(notification)) {
        window->Refresh();
    } else if (Module55Note::RefreshRingAndBoard.Matches(notification)) {
        window->RefreshRingAndBoard();
    } else if (Module55Note::RefreshCost.Matches(notification) ||
               OwnCharacterNote::OwnBalancesChanged.Matches(notification)) {
        window->RefreshCost();
    } else if (Module55Note::RefreshGrid.Matches(notification)) {
        window->RefreshGrid();
    } else if (Module55Note::RefreshBoard.Matches(notification)) {
        window->RefreshBoard();
    } else if (Module55Note::RefreshRewards.Matches(notification)) {
        window->RefreshRewards();
    } else if (Module55Note::Draw.Matches(notification)) {
        if (framework::BodyOf(Module55Note::Draw, notification)) window->StartDraw();
    } else if (Module55Note::Deselect.Matches(notification)) {
        window->SetCostSelected(false);
    } else if (Module55Note::SelectAll.Matches(notification)) {
        window->SetCostSelected(true);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule55() {
    // One command class takes twelve names; Execute picks out Opened and Start.
    framework::AppFacade::SetCommandEntry<Module55Command>(
        framework::CommandSlot::Module55Command,
        {Module55Note::Opened.Name(), Module55Note::Start.Name(), Module55Note::OpenedB.Name(),
         Module55Note::OpenedC.Name(), Module55Note::OpenedD.Name(), Module55Note::OpenedE.Name(),
         Module55Note::CostTipA.Name(), Module55Note::CostTipB.Name(), Module55Note::Extra.Name(),
         Module55Note::SpareA.Name(), Module55Note::SpareB.Name(), Module55Note::SpareC.Name()});
    framework::AppFacade::SetProxyEntry<Module55Proxy>(framework::ProxySlot::Module55Proxy);
    framework::WindowNames::Provide(n::kModule55WindowName, "Module55");
    framework::WindowNames::Provide(n::kModule55ConfirmWindowName, "Module55");
    engine::Class<Module55Window>(n::kModule55WindowName).Base<ui::WindowBase>();
    engine::Class<Module55ConfirmWindow>(n::kModule55ConfirmWindowName).Base<ui::WindowBase>();
    // The ring's Refresh invokes this method by name after a delay, so the name registered here
    // and the one used there must stay the same constant.
    engine::Class<Module55PrizeRing>(n::kModule55PrizeRingName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule55MarkDrawnMethod, &Module55PrizeRing::MarkDrawn);
}

}  // namespace features
