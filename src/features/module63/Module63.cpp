#include "features/module63/Module63.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/items/ItemWindowShared.h"
#include "features/messages/MainConnection.h"
#include "features/module63/Module63Names.h"
#include "features/module63/Module63Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0112.h"
#include "net/messages/Msg0113.h"
#include "net/messages/Msg0115.h"
#include "net/messages/Msg0610.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace n = names;

namespace {
constexpr int32_t kTextSecondButton = 110475;

std::string NameOfItem(int32_t id) {
    auto item = ui::ItemUtil::GetItemData(std::to_string(id));
    return item ? item->itemName : std::string();
}
}  // namespace

// ---------------------------------------------------------------- proxy

// The module's one request is its upgrade (Msg0112); it builds no other
// request from entries. Its replies count on result code 0 only: a failed
// second result (Msg0115) is dropped and leaves every flag as it was.
Module63Proxy::Module63Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module63Proxy");
    framework::OnReply(this, &Module63Proxy::OnUpgradeReply);
    framework::OnReply(this, &Module63Proxy::OnResultB);
    framework::OnReply(this, &Module63Proxy::OnResultC);
}

void Module63Proxy::SendUpgrade(const Module63UpgradeBody& body) {
    offer.Sent(body);
    Send(body);
}

void Module63Proxy::Send(const Module63UpgradeBody& body) {
    int32_t id = 0;
    const char* end = body.itemId.data() + body.itemId.size();
    auto [p, ec] = std::from_chars(body.itemId.data(), end, id);
    if (body.itemId.empty() || ec != std::errc() || p != end) {
        engine::Debug::LogWarning("Module63: item id '" + body.itemId + "' is no number; request not sent");
        return;
    }
    net::Msg0112 m;
    m.itemId = id;
    m.rowValue3 = body.rowValue3;
    m.itemB = body.itemB;
    // Its own request carries the confirmation (field 4), so it never sets
    // a flag that Module62's next upgrade would read.
    m.coverShortfall = body.coverShortfall;
    SendOnMainConnection(connection_, m);
}

void Module63Proxy::OnUpgradeReply(const net::Msg0113& m) {
    if (m.shortfallTenths == 0 && m.shortfallHundredths == 0) {
        offer.Answered();
        framework::Send(framework::AppFacade::Instance(), Module63Note::Upgraded, m.upgradedItemId);
        return;
    }
    // The request to send again is the one the reply names (its fields 2-4),
    // still once for the player's one request.
    if (offer.HasPending()) offer.Sent(Module63UpgradeBody{std::to_string(m.itemId), m.rowValue3, m.itemB, 0});
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(this, &Module63Proxy::ConfirmCoverShortfall);
    offer.Offer(n::kTipCoverShortfall, m.shortfallTenths, m.shortfallHundredths, confirm,
                framework::TextTable::GetTextById(kTextSecondButton));
}

void Module63Proxy::OnResultB(const net::Msg0115& m) {
    ui::NoticeManager::Instance().Show(framework::TextTable::GetText(n::kModule61UpgradeButtonText) +
                                       NameOfItem(m.itemId));
    framework::Send(framework::AppFacade::Instance(), Module63Note::ResultB);
}

void Module63Proxy::OnResultC(const net::Msg0610& m) {
    ui::NoticeManager::Instance().Show(framework::TextTable::GetText(n::kModule63TextResultC) + NameOfItem(m.itemId));
    framework::Send(framework::AppFacade::Instance(), Module63Note::ResultC, m.itemId);
}

void Module63Proxy::ConfirmCoverShortfall() {
    std::optional<Module63UpgradeBody> request = offer.TakeForConfirm();
    if (!request) return;
    // The player agreed to cover the shortfall: the repeated request says so.
    request->coverShortfall = 1;
    Send(*request);
}

// ---------------------------------------------------------------- command

void Module63Command::Execute(framework::INotification& notification) {
    if (!proxy) proxy = framework::RetrieveProxy<Module63Proxy>();
    if (!proxy) return;
    if (!Module63Note::Upgrade.Matches(notification)) return;
    if (const auto* body = framework::BodyOf(Module63Note::Upgrade, notification)) proxy->SendUpgrade(*body);
}

// ---------------------------------------------------------------- mediator

Module63Mediator::Module63Mediator(Module63Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module63Mediator::ListNotificationInterests() {
    return {Module63Note::Upgraded.Name(), ui::ItemIconCell::ItemTapped.Name(), item_names::CatalogChangeNote.Name(),
            item_names::ItemChangeKind1.Name(), OwnCharacterNote::OwnBalancesChanged.Name()};
}

void Module63Mediator::HandleNotification(framework::INotification& notification) {
    Module63Window* window = Window();
    if (!window) return;
    if (Module63Note::Upgraded.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module63Note::Upgraded, notification)) window->OnUpgradeDone(*id);
    } else if (ui::ItemIconCell::ItemTapped.Matches(notification)) {
        if (const auto* item = framework::BodyOf(ui::ItemIconCell::ItemTapped, notification))
            window->OnItemChosen(*item);
    } else if (item_names::CatalogChangeNote.Matches(notification) ||
               item_names::ItemChangeKind1.Matches(notification) ||
               OwnCharacterNote::OwnBalancesChanged.Matches(notification)) {
        window->RefreshCost();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule63() {
    // The start-up table gives the command four names: the two it acts on and
    // the two item announcements of the proxy, which it lets pass.
    framework::AppFacade::SetCommandEntry<Module63Command>(
        framework::CommandSlot::Module63Command, {Module63Note::WindowOpened.Name(), Module63Note::Upgrade.Name(),
                                                  Module63Note::ResultB.Name(), Module63Note::ResultC.Name()});
    framework::AppFacade::SetProxyEntry<Module63Proxy>(framework::ProxySlot::Module63Proxy);
    framework::WindowNames::Provide(n::kModule63WindowName, "Module63");
    engine::Class<Module63Window>(n::kModule63WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule63GuideStepMethod, &Module63Window::GuideStep);
}

}  // namespace features
