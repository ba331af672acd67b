/*
 * Connects Module70's views with the main connection and the notification facade. Requests arrive
 * as notifications, which Module70Command turns into proxy calls, and the proxy sends them as
 * commands or messages. Replies come back to the proxy's handlers, which send a copy on as a
 * notification, keep the record in Module70State, or drive the HUD, the event panel and the result
 * window directly. RegisterModule70 sets up the command, the proxy and the view classes by name,
 * and the reply handlers are bound later, in OnRegister.
 */
#include "features/module70/Module70.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module70/Module70Data.h"
#include "features/module70/Module70EntryWindow.h"
#include "features/module70/Module70Hud.h"
#include "features/module70/Module70Lists.h"
#include "features/module70/Module70Names.h"
#include "features/module70/Module70Window.h"
#include "features/names/FeatureNames.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0884.h"
#include "net/messages/Msg0926.h"
#include "net/messages/Msg0929.h"
#include "net/messages/Msg0930.h"
#include "net/messages/Msg0931.h"
#include "net/messages/Msg0932.h"
#include "net/messages/Msg0933.h"
#include "net/messages/Msg0934.h"
#include "net/messages/Msg0939.h"
#include "net/messages/Msg0940.h"
#include "net/messages/Msg0941.h"
#include "net/messages/Msg0942.h"
#include "net/messages/Msg0943.h"
#include "net/messages/Msg0944.h"
#include "net/messages/Msg0947.h"
#include "net/messages/Msg0951.h"
#include "net/messages/Msg0952.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/window/ComponentRegistry.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

constexpr float kHudX = 230, kHudY = -65;
// Channel ticks before a pending event record is handed to the panel.
constexpr int32_t kPanelDelayTicks = 30;

// M is deduced from both arguments, so a notification declared for another record does not
// compile. Receivers get a copy, because m is only a reference to the reply being handled.
template <class M>
void Pass(const framework::NotificationDef<Module70Rec<M>>& note, const M& m) {
    framework::Send(AppFacade::Instance(), note, CopyMessage(m));
}

// The head-up view, made under the HUD root when there is none.
Module70Hud* EnsureHud() {
    if (Module70Hud::Instance) return Module70Hud::Instance.get();
    engine::GameObject* root = ui::HudScreenAnchors::TopLeftAnchor.get();
    auto hud = ui::UIFactory::AddChildComponent<Module70Hud>(root, kHudX, kHudY, 0);
    hud->gameObject()->SetName(n::kModule70HudName);
    // Stored at once, so that the next call returns this view instead of adding a second one under
    // the root.
    Module70Hud::Instance = hud;
    return hud.get();
}

// Checks the range before narrowing: 2147483647 passes, while 2147483648 throws instead of turning
// into a different number.
int32_t Int32Of(int64_t v) {
    if (v < INT32_MIN || v > INT32_MAX) throw std::out_of_range("Module70: a number beyond 32 bits");
    return int32_t(v);
}

}  // namespace

// Accepts a text only when the whole of it is a decimal number. "-12" gives -12; "12a" stops at
// the letter, so p differs from end and it throws. An empty text, a leading space or plus sign,
// and a number beyond 64 bits throw as well, all as std::invalid_argument.
int64_t Module70ParseInt(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || p != end || text.empty())
        throw std::invalid_argument("Module70: '" + text + "' is not a number");
    return value;
}

// Sends an open request through the facade instead of making the window here. Of the request's
// fields only name and mode come from the caller.
void Module70OpenWindow(const char* name, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, framework::WindowOpenRequest{name, 0, mode, {}});
}

// ---------------------------------------------------------------- proxy

Module70Proxy::Module70Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module70Proxy::OnRegister() {
    // Bound once the facade holds the proxy, so that a proxy replaced by a
    // newer one hears nothing more.
    if (listening_) return;
    // Set before the handlers are bound, so a further OnRegister call on this proxy returns early
    // and does not bind them again.
    listening_ = true;
    using framework::OnPacketReply;
    using framework::OnReply;
    // No message id is given: the handler's parameter type says which reply it hears, so changing
    // that type changes the binding.
    OnReply(this, &Module70Proxy::OnState);
    // Bound by an explicit id, because this handler takes the raw packet and its signature names
    // no message type.
    OnPacketReply(this, n::kModule70ActionReplyId, &Module70Proxy::OnActionResult);
    OnReply(this, &Module70Proxy::OnMsg0931);
    OnReply(this, &Module70Proxy::OnMsg0944);
    OnReply(this, &Module70Proxy::OnMsg0941);
    OnReply(this, &Module70Proxy::OnMsg0940);
    OnReply(this, &Module70Proxy::OnMsg0884);
    OnReply(this, &Module70Proxy::OnMsg0952);
    // The pushed records are read whatever their result code.
    OnReply(this, &Module70Proxy::OnMsg0933, framework::ReplyCodes::Any);
    OnReply(this, &Module70Proxy::OnMsg0932, framework::ReplyCodes::Any);
    OnReply(this, &Module70Proxy::OnMsg0939, framework::ReplyCodes::Any);
    OnReply(this, &Module70Proxy::OnMsg0934, framework::ReplyCodes::Any);
    OnReply(this, &Module70Proxy::OnMsg0930, framework::ReplyCodes::Any);
}

// Requests without fields go out as a bare command id; the requests with fields below fill a
// message of their own.
void Module70Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module70Proxy::RequestState() { SendCommand(n::kModule70StateCommand); }
void Module70Proxy::RequestAction() { SendCommand(n::kModule70ActionCommand); }
void Module70Proxy::RequestTable() { SendCommand(n::kModule70TableCommand); }
void Module70Proxy::RequestList() { SendCommand(n::kModule70ListCommand); }

void Module70Proxy::RequestEntrants(int32_t value) {
    net::Msg0942 m;
    m.stageValue = value;
    SendOnMainConnection(connection_, m);
}

// Carries the same single field as RequestEntrants; only the message type tells the two requests
// apart.
void Module70Proxy::RequestRoster(int32_t value) {
    net::Msg0943 m;
    m.stageValue = value;
    SendOnMainConnection(connection_, m);
}

void Module70Proxy::RequestEntry(int32_t value, int64_t id) {
    net::Msg0951 m;
    m.stageValue = value;
    m.entrantId = id;
    SendOnMainConnection(connection_, m);
}

void Module70Proxy::SendMsg0929(int64_t id) {
    net::Msg0929 m;
    m.entrantId = id;
    SendOnMainConnection(connection_, m);
}

// All five values are read and checked before the send, so a value that does not fit stops the
// whole message. An amount of 3000000000, for example, throws in Int32Of. The entrant id is the
// one value that stays 64 bits wide and skips that check.
void Module70Proxy::SendMsg0947(const Module70EntryTable& table) {
    net::Msg0947 m;
    m.stage = Int32Of(table.at(n::kModule70KeyStage));
    m.amount = Int32Of(table.at(n::kModule70KeyAmount));
    m.match = Int32Of(table.at(n::kModule70KeyMatch));
    m.entrantId = table.at(n::kModule70KeyEntrant);
    m.stageValue = Int32Of(table.at(n::kModule70KeyStageValue));
    SendOnMainConnection(connection_, m);
}

void Module70Proxy::OnState(const net::Msg0926& m) { Pass(Module70Note::StateReceived, m); }

// The arrival of the reply is the whole signal: the packet's content is not read. That is why the
// state is requested again at the end instead of being taken from the packet.
void Module70Proxy::OnActionResult(const framework::NetPacket&) {
    Module70OpenWindow(n::kModule70EntryWindowName, 0);
    ShowNotice(framework::TextTable::GetText(n::kModule70TextActionDone));
    RequestState();
}

// This handler and the next four only forward: each record goes out as a copy under its own
// notification.
void Module70Proxy::OnMsg0931(const net::Msg0931& m) { Pass(Module70Note::Msg0931Received, m); }
void Module70Proxy::OnMsg0944(const net::Msg0944& m) { Pass(Module70Note::Msg0944Received, m); }
void Module70Proxy::OnMsg0941(const net::Msg0941& m) { Pass(Module70Note::Msg0941Received, m); }
void Module70Proxy::OnMsg0940(const net::Msg0940& m) { Pass(Module70Note::Msg0940Received, m); }
void Module70Proxy::OnMsg0952(const net::Msg0952& m) { Pass(Module70Note::Msg0952Received, m); }

// Sends just the amounts, not the whole record, so Pass, which expects a notification of the full
// record, does not fit here.
void Module70Proxy::OnMsg0884(const net::Msg0884& m) {
    framework::Send(AppFacade::Instance(), Module70Note::Msg0884Received, m.amounts);
}

void Module70Proxy::OnMsg0933(std::shared_ptr<const net::Msg0933> m) {
    // The decoded reply is the proxy's own: kept as it is, not copied.
    Module70State::lastResult = std::move(m);
    // Must follow the assignment to lastResult: ShowResult takes no argument, so the record has to
    // be in Module70State before a window shows it. If the registry holds no result window, the
    // cast below gives null and the refresh is skipped.
    Module70OpenWindow(n::kModule70ResultWindowName, 1);
    // A result window kept from an earlier match shows the new record.
    if (auto* window = dynamic_cast<Module70ResultWindow*>(
            ui::ComponentRegistry::Instance().Get(n::kModule70ResultWindowName, false)))
        window->ShowResult();
}

// Makes the HUD when there is none, so a mapping that arrives before the view exists is still
// kept.
void Module70Proxy::OnMsg0932(const net::Msg0932& m) { EnsureHud()->MapEntity(m.entrantId, m.entityId); }

void Module70Proxy::OnMsg0934(const net::Msg0934& m) { EnsureHud()->SetState(CopyMessage(m)); }

// Unlike the two handlers above, this one does not make the HUD: without one, the link is dropped.
void Module70Proxy::OnMsg0930(const net::Msg0930& m) {
    if (Module70Hud::Instance) Module70Hud::Instance->ShowLink(m);
}

// Hands the record to the event panel at once if it exists, otherwise after a delay. The copy is
// taken first because the delayed listener runs after this call has returned, when the reference m
// may no longer be valid. The panel is not created here.
void Module70Proxy::OnMsg0939(const net::Msg0939& m) {
    auto record = CopyMessage(m);
    if (Module70EventPanel::Instance) {
        Module70EventPanel::Instance->SetData(record);
        return;
    }
    framework::EventChannels::Get(n::kDefaultChannelName)
        ->AddListener(kPanelDelayTicks, 1, framework::ChannelListener([record] {
                          // Instance is read again when the listener runs, since the panel may
                          // have appeared in the meantime. If it is still absent, the record is
                          // dropped without a notice.
                          if (Module70EventPanel::Instance) Module70EventPanel::Instance->SetData(record);
                      }));
}

// ---------------------------------------------------------------- command

void Module70Command::Execute(framework::INotification& notification) {
    using N = Module70Note;
    // The numbers only link a name to its case in the switch below. A new notification needs an
    // entry here, a case there and its name in the list in RegisterModule70.
    static const std::map<std::string, int32_t> kIndex = {
        {N::RequestAction.Name(), 0}, {N::RequestEntrants.Name(), 1}, {N::RequestState.Name(), 2},
        {N::RequestRoster.Name(), 3}, {N::RequestTable.Name(), 4},    {N::RequestEntry.Name(), 5},
        {N::SendMsg0947.Name(), 6},   {N::RequestList.Name(), 7},     {N::SendMsg0929.Name(), 8},
    };
    auto found = kIndex.find(notification.Name());
    // An unknown name is ignored quietly, before the proxy is looked up; a missing proxy or body
    // for a known name throws.
    if (found == kIndex.end()) return;
    if (!proxy) proxy = framework::RetrieveProxy<Module70Proxy>();
    if (!proxy) throw std::logic_error("Module70: no proxy for " + notification.Name());
    // Turns a null body into an exception, so the cases below can dereference the result directly.
    // It is generic because the bodies differ in type: a number, a list of texts, a table.
    auto need = [&](const auto* body) {
        if (!body) throw std::invalid_argument("Module70: an unreadable body for " + notification.Name());
        return body;
    };
    switch (found->second) {
        case 0:
            proxy->RequestAction();
            break;
        case 1:
            proxy->RequestEntrants(*need(framework::BodyOf(N::RequestEntrants, notification)));
            break;
        case 2:
            proxy->RequestState();
            break;
        case 3:
            proxy->RequestRoster(*need(framework::BodyOf(N::RequestRoster, notification)));
            break;
        case 4:
            proxy->RequestTable();
            break;
        case 5: {
            const auto& list = *need(framework::BodyOf(N::RequestEntry, notification));
            if (list.size() != 2) throw std::invalid_argument("Module70: the entry request takes two texts");
            // The order matters: the stage value comes first, then the entrant id. {"3",
            // "5000000000"} sends 3 and 5000000000; swapped, the large number would throw in
            // Int32Of, as only the second text may exceed 32 bits.
            proxy->RequestEntry(Int32Of(Module70ParseInt(list[0])), Module70ParseInt(list[1]));
            break;
        }
        case 6:
            proxy->SendMsg0947(*need(framework::BodyOf(N::SendMsg0947, notification)));
            break;
        case 7:
            proxy->RequestList();
            break;
        case 8:
            proxy->SendMsg0929(*need(framework::BodyOf(N::SendMsg0929, notification)));
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule70() {
    using N = Module70Note;
    // The names listed here must match the keys of kIndex in Execute: a name missing there would
    // be ignored when it arrives.
    framework::AppFacade::SetCommandEntry<Module70Command>(
        framework::CommandSlot::Module70Command,
        {N::RequestAction.Name(), N::RequestEntrants.Name(), N::RequestState.Name(), N::RequestRoster.Name(),
         N::RequestTable.Name(), N::RequestEntry.Name(), N::SendMsg0947.Name(), N::RequestList.Name(),
         N::SendMsg0929.Name()});
    framework::AppFacade::SetProxyEntry<Module70Proxy>(framework::ProxySlot::Module70Proxy);
    for (const char* window :
         {n::kModule70WindowName, n::kModule70EntryWindowName, n::kModule70ResultWindowName,
          n::kModule70RosterWindowName, n::kModule70RecordWindowName, n::kModule70EntrantWindowName,
          n::kModule70TableWindowName, n::kModule70SummaryWindowName, n::kModule70SlotsWindowName})
        framework::WindowNames::Provide(window, "Module70");
    // Registered under the same constant that was given to WindowNames above. The methods listed
    // with a class are exposed under string names, so renaming the C++ method leaves those names
    // unchanged.
    engine::Class<Module70Window>(n::kModule70WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule70CountdownTickName, &Module70Window::TickCountdown)
        .Method(n::kModule70MatchSendName, &Module70Window::SendMatchEntrants);
    engine::Class<Module70EntryWindow>(n::kModule70EntryWindowName).Base<ui::WindowBase>();
    engine::Class<Module70ResultWindow>(n::kModule70ResultWindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule70ResultTickName, &Module70ResultWindow::Tick);
    engine::Class<Module70RosterWindow>(n::kModule70RosterWindowName).Base<ui::WindowBase>();
    engine::Class<Module70RecordWindow>(n::kModule70RecordWindowName).Base<ui::WindowBase>();
    engine::Class<Module70EntrantWindow>(n::kModule70EntrantWindowName).Base<ui::WindowBase>();
    engine::Class<Module70TableWindow>(n::kModule70TableWindowName).Base<ui::WindowBase>();
    engine::Class<Module70SummaryWindow>(n::kModule70SummaryWindowName).Base<ui::WindowBase>();
    engine::Class<Module70SlotsWindow>(n::kModule70SlotsWindowName).Base<ui::WindowBase>();
    // The HUD and the event panel are plain behaviours, not windows, so they have a different base
    // and are absent from the window names above. EnsureHud gives its object this same name.
    engine::Class<Module70Hud>(n::kModule70HudName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule70HudTickName, &Module70Hud::Tick);
    engine::Class<Module70EventPanel>(n::kModule70EventPanelName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule70PanelTickName, &Module70EventPanel::Tick);
}

}  // namespace features
