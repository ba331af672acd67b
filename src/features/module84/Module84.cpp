/*
 * Carries Module84's requests to the server and brings the replies back to its window. A request
 * notification reaches the command, which picks the proxy method for it; the proxy fills a message
 * and sends it on the main connection. Replies arrive at the proxy's handlers, which turn them
 * into notifications, and the mediator hands their bodies to the window. Proxy and window
 * therefore never call each other here, and the notification names and body types are the contract
 * between them. The registration function at the end ties command, proxy and window classes to the
 * framework.
 */
#include "features/module84/Module84.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module84/Module84Data.h"
#include "features/module84/Module84Names.h"
#include "features/module84/Module84Popups.h"
#include "features/module84/Module84Window.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0904.h"
#include "net/messages/Msg0905.h"
#include "net/messages/Msg0906.h"
#include "net/messages/Msg0907.h"
#include "net/messages/Msg0908.h"
#include "net/messages/Msg1002.h"
#include "net/messages/Msg1140.h"

namespace features {

namespace {
namespace n = names;
using framework::AppFacade;
}  // namespace

// ---------------------------------------------------------------- proxy

Module84Proxy::Module84Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module84Proxy::OnRegister() {
    // Bound once the facade holds the proxy, so that a replaced proxy that
    // is gone hears nothing more.
    if (listening_) return;
    // Set before binding, so a second OnRegister on the same proxy returns early; otherwise the
    // handlers would be bound twice and one reply could raise two notifications.
    listening_ = true;
    framework::OnReply(this, &Module84Proxy::OnInfo);
    framework::OnReply(this, &Module84Proxy::OnEntryUpdate);
    framework::OnReply(this, &Module84Proxy::OnStageApplied);
    framework::OnReply(this, &Module84Proxy::OnRewardCount);
}

void Module84Proxy::RequestInfo() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule84InfoCommand));
}

void Module84Proxy::RequestReward() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule84RewardCommand));
}

// Both values are read inside the try, before anything is sent, so a body that makes a read throw
// std::invalid_argument is logged and no half-filled message leaves. True means the message was
// handed to the connection, not that the server accepted the advance.
bool Module84Proxy::SendAdvance(const BodyTable& body) {
    net::Msg0905 m;
    try {
        m.useCurrency = BodyValue<bool>(body, n::kModule84UseCurrencyKey) ? 1 : 0;
        m.entryId = BodyInt(body, n::kModule84EntryIdKey);
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogError(std::string("Module84: advance not sent: ") + e.what());
        return false;
    }
    SendOnMainConnection(connection_, m);
    return true;
}

// Works like SendAdvance, with a stage added. For example, a body with the apply flag true, entry
// 7 and stage 3 gives apply = 1, entryId = 7 and stage = 3; with the flag false the message is
// still sent, with apply = 0.
bool Module84Proxy::SendStageChoice(const BodyTable& body) {
    net::Msg0907 m;
    try {
        m.apply = BodyValue<bool>(body, n::kModule84ApplyFlagKey) ? 1 : 0;
        m.entryId = BodyInt(body, n::kModule84EntryIdKey);
        m.stage = BodyInt(body, n::kModule84StageKey);
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogError(std::string("Module84: stage choice not sent: ") + e.what());
        return false;
    }
    SendOnMainConnection(connection_, m);
    return true;
}

void Module84Proxy::OnInfo(const net::Msg0904& m) {
    // The handler only has a reference to the message, so the notification carries a copy; the
    // mediator tests that body for null before using it.
    framework::Send(AppFacade::Instance(), Module84Note::InfoReceived, CopyMessage(m));
}

void Module84Proxy::OnEntryUpdate(const net::Msg0906& m) {
    // The entry may be absent from the message; it is dereferenced below, so such a reply raises
    // no notification.
    if (!m.entry) return;
    framework::Send(AppFacade::Instance(), Module84Note::EntryUpdated, CopyMessage(*m.entry));
}

void Module84Proxy::OnStageApplied(const net::Msg0908& m) {
    framework::Send(AppFacade::Instance(), Module84Note::StageApplied, m.stage);
}

void Module84Proxy::OnRewardCount(const net::Msg1002& m) {
    framework::Send(AppFacade::Instance(), Module84Note::RewardCountUpdated, m.rewardCount);
}

// ---------------------------------------------------------------- command

void Module84Command::Execute(framework::INotification& notification) {
    // Looked up on first use and kept; while the lookup yields nothing, each later Execute tries
    // again and the current request is dropped.
    if (!proxy) proxy = framework::RetrieveProxy<Module84Proxy>();
    if (!proxy) return;
    if (Module84Note::InfoRequest.Matches(notification)) {
        proxy->RequestInfo();
    } else if (Module84Note::AdvanceRequest.Matches(notification)) {
        // This request needs a body: a notification without a readable one sends nothing. The info
        // and reward requests take no body and go straight to the proxy.
        if (const BodyTable* body = Module84Note::AdvanceRequest.Matches(notification)
                                        ? framework::BodyOf(Module84Note::AdvanceRequest, notification)
                                        : nullptr)
            proxy->SendAdvance(*body);
    } else if (Module84Note::StageChoiceRequest.Matches(notification)) {
        if (const BodyTable* body = Module84Note::StageChoiceRequest.Matches(notification)
                                        ? framework::BodyOf(Module84Note::StageChoiceRequest, notification)
                                        : nullptr)
            proxy->SendStageChoice(*body);
    } else if (Module84Note::RewardRequest.Matches(notification)) {
        proxy->RequestReward();
    }
}

// ---------------------------------------------------------------- mediator

Module84Mediator::Module84Mediator(Module84Window* window) : WindowMediator(NAME, window) {}

// Keep this list in step with the branches of HandleNotification: each name here has its branch
// there.
std::vector<std::string> Module84Mediator::ListNotificationInterests() {
    return {Module84Note::InfoReceived.Name(), Module84Note::EntryUpdated.Name(), Module84Note::StageApplied.Name(),
            Module84SharedNote::AttentionMarkersChanged.Name(), Module84Note::RewardCountUpdated.Name()};
}

void Module84Mediator::HandleNotification(framework::INotification& notification) {
    Module84Window* window = Window();
    if (!window) return;
    if (const auto* info = Module84Note::InfoReceived.Matches(notification)
                               ? framework::BodyOf(Module84Note::InfoReceived, notification)
                               : nullptr) {
        // Two levels are checked: info points to the notification's body, and the body is itself a
        // pointer that may be null.
        if (*info) window->ShowAll(*info);
    } else if (const auto* entry = Module84Note::EntryUpdated.Matches(notification)
                                       ? framework::BodyOf(Module84Note::EntryUpdated, notification)
                                       : nullptr) {
        if (*entry) window->ShowEntry(*entry);
    } else if (const int32_t* stage = Module84Note::StageApplied.Matches(notification)
                                          ? framework::BodyOf(Module84Note::StageApplied, notification)
                                          : nullptr) {
        // The condition tests the pointer and not the number, so a stage of 0 still reaches the
        // window. The reward count below behaves the same way.
        window->SetPanelValue(*stage);
    } else if (Module84SharedNote::AttentionMarkersChanged.Matches(notification)) {
        // Nothing is read from this notification's body; it only tells the window to refresh.
        window->RefreshHint();
    } else if (const int32_t* count = Module84Note::RewardCountUpdated.Matches(notification)
                                          ? framework::BodyOf(Module84Note::RewardCountUpdated, notification)
                                          : nullptr) {
        window->SetField4(*count);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule84() {
    // These four names are the ones Execute tests for. A new request needs both an entry here and
    // a branch there.
    framework::AppFacade::SetCommandEntry<Module84Command>(
        framework::CommandSlot::Module84Command,
        {Module84Note::InfoRequest.Name(), Module84Note::AdvanceRequest.Name(), Module84Note::StageChoiceRequest.Name(),
         Module84Note::RewardRequest.Name()});
    framework::AppFacade::SetProxyEntry<Module84Proxy>(framework::ProxySlot::Module84Proxy);
    framework::WindowNames::Provide(n::kModule84WindowName, "Module84");
    framework::WindowNames::Provide(n::kModule84RewardWindowName, "Module84");
    // Uses the same name constants as the Provide calls above, so each window's class and its
    // provided name stay in agreement.
    engine::Class<Module84Window>(n::kModule84WindowName).Base<ui::WindowBase>();
    engine::Class<Module84RewardWindow>(n::kModule84RewardWindowName).Base<ui::WindowBase>();
    engine::Class<Module84DetailPanel>(n::kModule84DetailPanelName)
        .Base<engine::MonoBehaviour>()
        .Method(Module84DetailPanel::kHideFlyerMethod, &Module84DetailPanel::HideFlyer);
}

}  // namespace features
