/*
 * Carries Module85's traffic between the game's notifications and the server. A request
 * notification reaches Module85Command, which picks the matching proxy call, and the proxy sends a
 * message over the main connection it obtained in its constructor. Replies come back through the
 * handlers bound in OnRegister, which turn them into notifications, so senders and receivers do
 * not call each other. A progress reply also updates game-wide state: the feature's open flag and
 * the shared level. RegisterModule85 makes the command, proxy, windows and views known to the
 * framework by name.
 */
#include "features/module85/Module85.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module85/Module85ModelWindow.h"
#include "features/module85/Module85Names.h"
#include "features/module85/Module85Window.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0094.h"
#include "net/messages/Msg0095.h"
#include "net/messages/Msg0096.h"
#include "net/messages/Msg0097.h"
#include "net/messages/Msg0604.h"
#include "net/messages/Msg0605.h"
#include "net/messages/Msg0838.h"
#include "net/messages/Msg0839.h"
#include "net/messages/Msg0852.h"
#include "net/messages/Msg0854.h"
#include "ui/globals/GameGlobals.h"

namespace features {

namespace {
namespace n = names;
using framework::AppFacade;
// Inclusive lower bound: with Switch26 on, level 18 leaves the feature closed and level 19 opens
// it.
constexpr int32_t kOpenLevel = 19;
}  // namespace

// ---------------------------------------------------------------- proxy

Module85Proxy::Module85Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module85Proxy::OnRegister() {
    // A repeated call must not bind the handlers again, or one reply could be handled twice. The
    // flag is not cleared in this file, so binding happens once per proxy object.
    if (listening_) return;
    listening_ = true;
    using framework::OnPacketReply;
    using framework::OnReply;
    // OnReply is given no id, so the handler's message parameter tells which reply it wants. The
    // OnPacketReply lines name an id because their handlers take just the raw packet.
    OnReply(this, &Module85Proxy::OnProgress);
    OnReply(this, &Module85Proxy::OnStepResult);
    OnPacketReply(this, n::kModule85StartReplyId, &Module85Proxy::OnStarted);
    OnPacketReply(this, n::kModule85StopReplyId, &Module85Proxy::OnStopped);
    OnPacketReply(this, n::kModule85FinishReplyId, &Module85Proxy::OnFinished);
    // The price reply is read whatever its code (see OnPrice).
    OnReply(this, &Module85Proxy::OnPrice, framework::ReplyCodes::Any);
    OnReply(this, &Module85Proxy::OnModelList);
    OnReply(this, &Module85Proxy::OnActiveModel);
    OnReply(this, &Module85Proxy::OnModelUpdate);
    OnPacketReply(this, n::kModule85WindowReplyId, &Module85Proxy::OnWindowReply);
}

// Serves the requests that consist of an id alone; those carrying a value have their own Send
// methods with a message type.
void Module85Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module85Proxy::SendUseModel(int32_t v) {
    net::Msg0097 m;
    m.modelId = v;
    SendOnMainConnection(connection_, m);
}

void Module85Proxy::SendStep(int32_t v) {
    net::Msg0095 m;
    m.payKind = v;
    SendOnMainConnection(connection_, m);
}

// Carries a model id just as SendUseModel does, but in a different message: ActivateModel ends
// here as Msg0839, while UseModelRequest goes out as Msg0097. The two are not interchangeable.
void Module85Proxy::SendSelect(int32_t v) {
    net::Msg0839 m;
    m.modelId = v;
    SendOnMainConnection(connection_, m);
}

void Module85Proxy::SendPriceQuery(const net::Msg0604& m) {
    // Binds a reference to the caller's own object, so no copy is made at this point.
    net::Msg0604& message = const_cast<net::Msg0604&>(m);
    SendOnMainConnection(connection_, message);
}

void Module85Proxy::OnProgress(const net::Msg0094& m) {
    // The values are filled in by position, so this order must follow the field order of
    // Module85Progress.
    Module85Progress p{m.level, m.state, m.modelId, m.value4};
    framework::Send(AppFacade::Instance(), Module85Note::ProgressChanged, p);
    ui::GameGlobals::SetFeatureOpen(n::kModule85OpenedFeature, m.level >= kOpenLevel && ui::GameGlobals::Switch26);
    // Written after the notification is sent, so code that runs during that send still reads the
    // previous level here and should take the new one from the notification's body.
    Module85Data::SharedLevel = m.level;
}

void Module85Proxy::OnStepResult(const net::Msg0096& m) {
    // The notification's body is a shared_ptr, so receivers can keep the copy after this handler
    // has returned.
    framework::Send(AppFacade::Instance(), Module85Note::StepResult, CopyMessage(m));
}

void Module85Proxy::OnStarted(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module85Note::Started);
}

void Module85Proxy::OnStopped(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module85Note::Stopped);
}

// The finish reply is announced as ModelUsed; there is no separate notification for finishing.
void Module85Proxy::OnFinished(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module85Note::ModelUsed);
}

void Module85Proxy::OnPrice(const net::Msg0605& m, const framework::NetPacket& packet) {
    // A failed query carries no price: forwarding its (empty) record would
    // show a price of 0 as if the server had answered.
    if (packet.ResultCode() != 0) return;
    framework::Send(AppFacade::Instance(), PriceQueryNote::PriceQueryResult, CopyMessage(m));
}

void Module85Proxy::OnModelList(const net::Msg0838& m) {
    framework::Send(AppFacade::Instance(), Module85Note::ModelList, CopyMessage(m));
}

void Module85Proxy::OnActiveModel(const net::Msg0852& m) {
    framework::Send(AppFacade::Instance(), Module85Note::ActiveModel, m.activeId);
}

void Module85Proxy::OnModelUpdate(const net::Msg0854& m) {
    framework::Send(AppFacade::Instance(), Module85Note::ModelUpdate, CopyMessage(m));
}

// The reply itself triggers the opening, and its content is not read. It opens the model
// collection window, not the track window.
void Module85Proxy::OnWindowReply(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule85ModelWindowName, 0, 0, {}});
}

// ---------------------------------------------------------------- command

void Module85Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. If the lookup fails, this notification is
    // dropped and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module85Proxy>();
    if (!proxy) return;
    using N = Module85Note;
    if (N::InfoRequest.Matches(notification)) {
        proxy->SendCommand(n::kModule85InfoCommand);
    } else if (N::StartRequest.Matches(notification)) {
        proxy->SendCommand(n::kModule85StartCommand);
    } else if (N::StopRequest.Matches(notification)) {
        proxy->SendCommand(n::kModule85StopCommand);
    } else if (N::RequestModelList.Matches(notification)) {
        proxy->SendCommand(n::kModule85ModelListCommand);
    } else if (N::DeactivateModel.Matches(notification)) {
        // From here on the branches need a body. Matches is tested before BodyOf, so a body is
        // read only as the type its own notification declares; a null pointer falls through and
        // ends with nothing sent.
        proxy->SendCommand(n::kModule85DeactivateCommand);
    } else if (const int32_t* use = N::UseModelRequest.Matches(notification)
                                        ? framework::BodyOf(N::UseModelRequest, notification)
                                        : nullptr) {
        proxy->SendUseModel(*use);
    } else if (const int32_t* step =
                   N::StepRequest.Matches(notification) ? framework::BodyOf(N::StepRequest, notification) : nullptr) {
        // The branch tests the pointer, not the number, so a StepRequest with body 0 (pay with
        // items) is still sent.
        proxy->SendStep(*step);
    } else if (const int32_t* select = N::ActivateModel.Matches(notification)
                                           ? framework::BodyOf(N::ActivateModel, notification)
                                           : nullptr) {
        proxy->SendSelect(*select);
    } else if (const auto* query = PriceQueryNote::PriceQueryRequest.Matches(notification)
                                       ? framework::BodyOf(PriceQueryNote::PriceQueryRequest, notification)
                                       : nullptr) {
        // The body is itself a pointer, hence the double dereference. A notification with an empty
        // one sends nothing.
        if (*query) proxy->SendPriceQuery(**query);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule85() {
    using N = Module85Note;
    // This list has to stay in step with the branches in Execute: a new request needs both its
    // name here and a branch there.
    framework::AppFacade::SetCommandEntry<Module85Command>(
        framework::CommandSlot::Module85Command,
        {N::InfoRequest.Name(), N::StartRequest.Name(), N::StopRequest.Name(), N::UseModelRequest.Name(),
         N::StepRequest.Name(), PriceQueryNote::PriceQueryRequest.Name(), N::RequestModelList.Name(),
         N::ActivateModel.Name(), N::DeactivateModel.Name()});
    framework::AppFacade::SetProxyEntry<Module85Proxy>(framework::ProxySlot::Module85Proxy);
    framework::WindowNames::Provide(n::kModule85WindowName, "Module85");
    framework::WindowNames::Provide(n::kModule85ModelWindowName, "Module85");
    engine::Class<Module85Window>(n::kModule85WindowName).Base<ui::WindowBase>();
    engine::Class<Module85ModelWindow>(n::kModule85ModelWindowName).Base<ui::WindowBase>();
    engine::Class<Module85ModelPage>("Module85ModelPage").Base<ui::ListCell>();
    engine::Class<Module85NewModelPopup>(n::kModule85NewModelPopupName).Base<ui::RegisteredView>();
    engine::Class<Module85LevelStatsWindow>(n::kModule85LevelStatsWindowName).Base<ui::WindowBase>();
    // These methods are registered under name constants so that they can be found by string;
    // renaming one in C++ is harmless as long as its constant stays paired with it.
    engine::Class<Module85Panel>(n::kModule85PanelName)
        .Base<engine::MonoBehaviour>()
        .Method(Module85Panel::kTimerMethod, &Module85Panel::OnTimer)
        .Method(Module85Panel::kUnlockMethod, &Module85Panel::ShowUnlockedModel)
        .Method(Module85Panel::kEffectStep2Method, &Module85Panel::EffectStep2)
        .Method(Module85Panel::kEffectStep3Method, &Module85Panel::EffectStep3)
        .Method(Module85Panel::kHideGlowMethod, &Module85Panel::HideGlow);
}

}  // namespace features
