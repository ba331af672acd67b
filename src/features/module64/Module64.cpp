/*
 * Carries Module64's requests from the windows to the main connection and the replies back. A
 * window's notification reaches Module64Command, which hands its body to Module64Proxy, and the
 * proxy copies it into a network message. A reply takes the way back: the proxy copies it into a
 * body and sends a notification, which Module64Mediator passes to Module64Window. RegisterModule64
 * ties the command, the proxy and the two window classes to the names by which they are found.
 */
#include "features/module64/Module64.h"

#include <charconv>

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module64/Module64Names.h"
#include "features/module64/Module64SecondWindow.h"
#include "features/module64/Module64Window.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0674.h"
#include "net/messages/Msg0675.h"
#include "net/messages/Msg0683.h"
#include "net/messages/Msg0684.h"
#include "net/messages/Msg0696.h"
#include "net/messages/Msg0697.h"
#include "net/messages/Msg1029.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

// Keeps the order of the reply, so a set's index in the result is its index in the message.
std::vector<Module64Set> SetsOf(const net::MessageList<net::Msg1114>& list) {
    std::vector<Module64Set> sets;
    for (const auto& s : list) sets.push_back(SetOf(s.get()));
    return sets;
}

// A pair the reply left out becomes {0, 0}; the receiver cannot tell it from a pair of two zeros.
std::pair<int32_t, int32_t> PairOf(const net::Msg1029* m) {
    return m ? std::pair<int32_t, int32_t>{m->first, m->second} : std::pair<int32_t, int32_t>{};
}

}  // namespace

int32_t Module64ItemId(const framework::ItemData& item) {
    int32_t id = 0;
    const std::string& t = item.IdText;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), id);
    // Both tests are needed, because from_chars stops at the first character that is no digit and
    // still reports success. "300101" gives 300101, while "12a" gives 0 instead of 12; an empty or
    // overflowing text also gives 0.
    return ec == std::errc() && end == t.data() + t.size() ? id : 0;
}

// ---------------------------------------------------------------- proxy

Module64Proxy::Module64Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    // The handlers are bound once, here. None of them checks whether a request is open, so a reply
    // is passed on whenever it arrives.
    framework::OnReply(this, &Module64Proxy::OnItemInfo);
    framework::OnReply(this, &Module64Proxy::OnRerollResult);
    framework::OnReply(this, &Module64Proxy::OnApplyResult);
}

void Module64Proxy::SendQueryItem(const Module64QueryBody& body) {
    if (!body.item) return;
    // An item that is not eligible is stopped before any message is built: the player gets the
    // notice and no request leaves.
    if (!Module64State::IsEligible(*body.item)) {
        ShowNotice(framework::TextTable::GetText(n::kModule64TextItemTooLow));
        return;
    }
    net::Msg0683 m;
    m.itemId = Module64ItemId(*body.item);
    m.itemValueA = body.item->Container;
    m.itemValueB = body.item->Index;
    m.mode = body.mode;
    SendOnMainConnection(connection_, m);
}

void Module64Proxy::SendReroll(const Module64RerollBody& body) {
    net::Msg0674 m;
    m.itemId = body.itemId;
    m.itemValueA = body.itemA;
    m.itemValueB = body.itemB;
    m.progressFull = body.progressFull;
    m.mode = body.mode;
    m.autoBuy = body.autoBuy;
    // Row numbers count from 1, as RefreshLocks in the second window fills them, and go out
    // unchanged.
    for (int32_t row : body.lockedRows) m.lockedRows.push_back(row);
    SendOnMainConnection(connection_, m);
}

void Module64Proxy::SendApply(const Module64ApplyBody& body) {
    net::Msg0696 m;
    m.itemId = body.itemId;
    m.itemValueA = body.itemA;
    // applyItemB holds the item's Index and itemB the chosen set, so the two must not be swapped
    // here.
    m.itemValueB = body.applyItemB;
    m.mode = body.mode;
    // Outside mode 1 the message keeps its own default for setIndex. In mode 1 it is the line's
    // index counted from 0, unlike the locked rows.
    if (body.mode == 1) m.setIndex = body.itemB;
    for (int32_t row : body.lockedRows) m.lockedRows.push_back(row);
    SendOnMainConnection(connection_, m);
}

void Module64Proxy::OnItemInfo(const net::Msg0684& m) {
    // The values are matched to the body's fields by position: itemId, mode, progress, rows.
    // Reordering the integers in the struct would still compile and would mix them up.
    Module64ItemInfoBody body{m.itemId, m.mode, m.progress, SetsOf(m.rowSets)};
    framework::Send(AppFacade::Instance(), Module64Note::ItemInfo, std::move(body));
}

void Module64Proxy::OnRerollResult(const net::Msg0675& m) {
    Module64RerollResultBody body;
    body.itemId = m.itemId;
    body.progressFull = m.progressFull;
    body.progress = m.progress;
    body.rows = SetsOf(m.rowSets);
    body.pairA = PairOf(m.pairA.get());
    body.pairB = PairOf(m.pairB.get());
    body.valueA = m.valueA;
    body.valueB = m.valueB;
    framework::Send(AppFacade::Instance(), Module64Note::RerollResult, std::move(body));
}

void Module64Proxy::OnApplyResult(const net::Msg0697& m) {
    Module64ApplyResultBody body;
    body.itemId = m.itemId;
    // Without a set in the reply the optional stays empty, which is not the same as a set without
    // rows.
    if (m.rows) body.rows = SetOf(m.rows.get());
    framework::Send(AppFacade::Instance(), Module64Note::ApplyResult, std::move(body));
}

// ---------------------------------------------------------------- command

void Module64Command::Execute(framework::INotification& notification) {
    // The proxy is looked up at the first use and then kept in the member. If the lookup finds
    // none, the notification is dropped and the lookup is repeated at the next call.
    if (!proxy) proxy = framework::RetrieveProxy<Module64Proxy>();
    if (!proxy) return;
    if (Module64Note::Reroll.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module64Note::Reroll, notification)) proxy->SendReroll(*body);
    } else if (Module64Note::Apply.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module64Note::Apply, notification)) proxy->SendApply(*body);
    } else if (ItemListNote::Module64QueryItem.Matches(notification)) {
        if (const auto* body = framework::BodyOf(ItemListNote::Module64QueryItem, notification))
            proxy->SendQueryItem(*body);
    }
}

// ---------------------------------------------------------------- mediator

Module64Mediator::Module64Mediator(Module64Window* window) : WindowMediator(NAME, window) {}

// Each name listed here has its branch in HandleNotification; a new notification needs both.
std::vector<std::string> Module64Mediator::ListNotificationInterests() {
    return {Module64Note::ItemInfo.Name(), Module64Note::RerollResult.Name(), Module64Note::ApplyResult.Name(),
            Module64Note::LocksChanged.Name()};
}

void Module64Mediator::HandleNotification(framework::INotification& notification) {
    Module64Window* window = Window();
    if (!window) return;
    if (Module64Note::ItemInfo.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module64Note::ItemInfo, notification)) window->ShowItemInfo(*body);
    } else if (Module64Note::RerollResult.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module64Note::RerollResult, notification))
            window->ShowRerollResult(*body);
    } else if (Module64Note::ApplyResult.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module64Note::ApplyResult, notification))
            window->ShowApplyResult(*body);
    } else if (Module64Note::LocksChanged.Matches(notification)) {
        // This notification has no body: the second window sends it after a lock tap, and the
        // first window redraws its locks from what is already stored.
        window->RefreshLocks();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule64() {
    // Gives the item list the same eligibility rule that SendQueryItem applies; an empty item
    // counts as not eligible.
    ItemListHosts::module64IsEligible = [](const ItemListItem& item) {
        return item && Module64State::IsEligible(*item);
    };
    // These names must agree with the branches of Module64Command::Execute, since a name without a
    // branch would have no effect there.
    framework::AppFacade::SetCommandEntry<Module64Command>(
        framework::CommandSlot::Module64Command,
        {Module64Note::Reroll.Name(), Module64Note::Apply.Name(), ItemListNote::Module64QueryItem.Name()});
    framework::AppFacade::SetProxyEntry<Module64Proxy>(framework::ProxySlot::Module64Proxy);
    framework::WindowNames::Provide(n::kModule64WindowName, "Module64");
    engine::Class<Module64Window>(n::kModule64WindowName)
        .Base<ui::WindowBase>()
        .Method("GuideStep", &Module64Window::GuideStep);
    // RefreshView, ResetLockCells and RefreshLocks are the strings the second window passes to
    // Invoke and CancelInvoke, so renaming one means changing it there too.
    engine::Class<Module64SecondWindow>(n::kModule64SecondWindowName)
        .Base<ui::WindowBase>()
        .Method("RefreshView", &Module64SecondWindow::RefreshView)
        .Method("ResetLockCells", &Module64SecondWindow::ResetLockCells)
        .Method("RefreshLocks", &Module64SecondWindow::RefreshLocks);
}

}  // namespace features
