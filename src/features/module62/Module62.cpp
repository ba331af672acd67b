/*
 * Carries item-state queries and upgrade requests to the server and brings the replies back to the
 * open window. The command hands a notification to the proxy, the proxy sends it as a message, and
 * each reply becomes a notification that the mediator turns into a window call. The proxy keeps
 * the player's upgrade request in offer and a flag in coverConfirmed: when a reply reports a
 * shortfall, a yes sends the kept request once more with the flag set.
 */
#include "features/module62/Module62.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Reflection.h"
#include "features/items/ItemWindowShared.h"
#include "features/messages/MainConnection.h"
#include "features/module62/Module62Names.h"
#include "features/module62/Module62Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0110.h"
#include "net/messages/Msg0111.h"
#include "net/messages/Msg0125.h"
#include "net/messages/Msg0234.h"

namespace features {

namespace {

// The item id text as the requests carry it; none (and a log line) for a
// text that is no decimal int32: such a request is not sent.
std::optional<int32_t> ParseItemId(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is no digit, so p must have reached the end:
    // "12a" would otherwise pass as 12. An id beyond the int32 range is reported in ec.
    if (text.empty() || ec != std::errc() || p != end) {
        engine::Debug::LogWarning("Module62: item id '" + text + "' is no number; request not sent");
        return std::nullopt;
    }
    return value;
}

// The window handles item ids as text, so each numeric id becomes its decimal text. The order is
// kept, since the window's material tip describes the last entry.
std::vector<Module62Material> MaterialsOf(const net::MessageList<net::Msg1029>& list) {
    std::vector<Module62Material> out;
    for (const auto& e : list) out.push_back({std::to_string(e->first), e->second});
    return out;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module62Proxy::Module62Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module62Proxy");
    framework::OnReply(this, &Module62Proxy::OnItemState);
    framework::OnReply(this, &Module62Proxy::OnUpgradeResult);
}

void Module62Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module62Proxy::QueryItem(const Module62ItemKey& key) {
    const auto id = ParseItemId(key.itemId);
    if (!id) return;
    net::Msg0125 m;
    m.itemId = *id;
    m.rowValue3 = key.rowValue3;
    m.itemB = key.itemB;
    SendOn(m);
}

void Module62Proxy::Upgrade(const Module62UpgradeBody& body) {
    // Recorded before the send, so that ConfirmCoverShortfall has a request to repeat when the
    // reply reports a shortfall.
    offer.Sent(body);
    Send(body);
}

// Shared by a first request and its confirmed repeat. It leaves offer alone, so a repeat is not
// recorded as a new request of the player.
void Module62Proxy::Send(const Module62UpgradeBody& body) {
    const auto id = ParseItemId(body.item.itemId);
    if (!id) return;
    net::Msg0110 m;
    m.itemId = *id;
    m.rowValue3 = body.item.rowValue3;
    m.itemB = body.item.itemB;
    m.useCurrency = body.useCurrency;
    m.variantA = body.variantA;
    // The confirmation is this proxy's own, not a flag kept for several
    // modules: another module's confirmation must not make an upgrade here
    // cover a shortfall the player never agreed to.
    m.coverConfirmed = coverConfirmed;
    m.variantB = body.variantB;
    SendOn(m);
    // The flag counts for one request: after the send it stays 1 only where a yes to the cover
    // question is remembered. Resetting it before the message is filled would lose the
    // confirmation.
    coverConfirmed = ui::KeyedTipPopup::Answered(names::kTipCoverShortfall) ? 1 : 0;
}

void Module62Proxy::OnItemState(const net::Msg0234& m) {
    Module62ItemState body;
    body.stateValue = m.stateValue;
    body.progress = m.progress;
    if (m.costs) {
        const net::Msg1013& c = *m.costs;
        body.costA = c.amountB;
        // Summed in 64 bits and then checked, since two int32 values can exceed the int32 range.
        // An amount of 50 with an amountD of 4 gives a costB of 54.
        body.costB = engine::CheckedInt<int32_t>(int64_t(c.amount) + c.amountD, "Msg1013", "amount + amountD");
        // Rounded up to a whole number: the same 50 and 4 give 5.0 + 0.04 = 5.04, so extraValue is
        // 6.
        body.extraValue = static_cast<int32_t>(std::ceil(c.amount / 10.0 + c.amountD / 100.0));
    }
    // A list on the wire has at least one entry: none sent is no list.
    if (!m.materials.empty()) body.materials = MaterialsOf(m.materials);
    if (m.shortfall) body.shortfallCost = m.shortfall->amountB;
    framework::Send(framework::AppFacade::Instance(), Module62Note::ItemState, body);
}

void Module62Proxy::OnUpgradeResult(const net::Msg0111& m) {
    // Either value being non-zero leads to the question. No UpgradeResult is sent on this path;
    // UpgradeAnswered goes out instead, so the window stops waiting without adding progress.
    if (m.shortfallTenths != 0 || m.shortfallHundredths != 0) {
        ui::TipCallback confirm;
        confirm += engine::Callback<void()>(this, &Module62Proxy::ConfirmCoverShortfall);
        offer.Offer(names::kTipCoverShortfall, m.shortfallTenths, m.shortfallHundredths, confirm,
                    framework::TextTable::GetTextById(101227));
        framework::Send(framework::AppFacade::Instance(), Module62Note::UpgradeAnswered);
        return;
    }
    offer.Answered();
    Module62UpgradeResult body;
    body.progress = m.progressGained;
    body.levelUp = m.levelUp;
    body.rowValue3 = m.rowValue3;
    body.itemB = m.itemB;
    if (m.upgradeState) {
        const net::Msg1013& s = *m.upgradeState;
        body.upgradeState = std::array<int32_t, 4>{s.amount, s.amountB, s.amountC, s.amountD};
    }
    body.materials = MaterialsOf(m.materials);
    framework::Send(framework::AppFacade::Instance(), Module62Note::UpgradeResult, body);
}

void Module62Proxy::ConfirmCoverShortfall() {
    std::optional<Module62UpgradeBody> request = offer.TakeForConfirm();
    // The flag is set only with a kept request in hand; set earlier, it would go out with the next
    // upgrade, which the player has not confirmed.
    if (!request) return;
    coverConfirmed = 1;
    Send(*request);
}

// ---------------------------------------------------------------- command

void Module62Command::Execute(framework::INotification& notification) {
    // Looked up on first use and kept. While there is no proxy the notification is dropped, and
    // the next one looks again.
    if (!proxy) proxy = framework::RetrieveProxy<Module62Proxy>();
    if (!proxy) return;
    if (Module62Note::QueryItem.Matches(notification)) {
        if (const auto* key = framework::BodyOf(Module62Note::QueryItem, notification)) proxy->QueryItem(*key);
    } else if (Module62Note::Upgrade.Matches(notification)) {
        if (const auto* body = framework::BodyOf(Module62Note::Upgrade, notification)) proxy->Upgrade(*body);
    }
}

// ---------------------------------------------------------------- mediator

Module62Mediator::Module62Mediator(Module62Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module62Mediator::ListNotificationInterests() {
    return {Module62Note::ItemState.Name(),       Module62Note::UpgradeResult.Name(),
            ui::ItemIconCell::ItemTapped.Name(),  ItemWindowNote::ItemChangeNotice.Name(),
            item_names::CatalogChangeNote.Name(), item_names::RefreshAllNote.Name(),
            item_names::ItemChangeKind1.Name(),   OwnCharacterNote::OwnBalancesChanged.Name(),
            Module62Note::UpgradeAnswered.Name()};
}

void Module62Mediator::HandleNotification(framework::INotification& notification) {
    Module62Window* window = Window();
    if (!window) return;
    if (Module62Note::ItemState.Matches(notification)) {
        if (const auto* state = framework::BodyOf(Module62Note::ItemState, notification)) window->StoreReply(*state);
    } else if (Module62Note::UpgradeResult.Matches(notification)) {
        if (const auto* result = framework::BodyOf(Module62Note::UpgradeResult, notification))
            window->OnUpgradeResult(*result);
    } else if (ui::ItemIconCell::ItemTapped.Matches(notification)) {
        if (const auto* item = framework::BodyOf(ui::ItemIconCell::ItemTapped, notification)) window->ShowItem(*item);
    } else if (Module62Note::UpgradeAnswered.Matches(notification)) {
        window->OnUpgradeAnswered();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule62() {
    framework::AppFacade::SetCommandEntry<Module62Command>(
        framework::CommandSlot::Module62Command, {Module62Note::QueryItem.Name(), Module62Note::Upgrade.Name()});
    framework::AppFacade::SetProxyEntry<Module62Proxy>(framework::ProxySlot::Module62Proxy);
    framework::WindowNames::Provide(names::kModule62WindowName, "Module62");
    // GuideStep is registered under a name because the window starts it by that name with Invoke.
    engine::Class<Module62Window>(names::kModule62WindowName)
        .Base<ui::WindowBase>()
        .Method(names::kModule62GuideStepMethod, &Module62Window::GuideStep);
}

}  // namespace features
