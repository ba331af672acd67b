/*
 * Carries automatic play between server and client. Requests arrive as notifications, which the
 * command turns into calls on the proxy, and the proxy sends them over the main connection.
 * Replies come back through listeners the proxy adds in its constructor; they switch the periodic
 * action service, open windows, fill the countdown overlay or ask the player a question. The
 * current target lives in two static values, TargetEntityId and ProtectedEntityA, which are set
 * together and cleared together. The overlay and the countdown panel are separate components, each
 * reachable through its own static Current handle.
 */
#include "features/module24/Module24.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module24/Module24Data.h"
#include "features/module24/Module24Names.h"
#include "features/module24/Module24Windows.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0642.h"
#include "net/messages/Msg0643.h"
#include "net/messages/Msg0644.h"
#include "net/messages/Msg0645.h"
#include "net/messages/Msg0728.h"
#include "net/messages/Msg0729.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/MessageBox.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;
using framework::TextTable;

void OpenWindowRequest(const std::string& window, int32_t param, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, param, mode, {}});
}

// A value that holds no packet counts as a failure, just like a nonzero result code, so callers
// need no null check of their own.
bool CodeIsZero(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    return p && p->ResultCode() == 0;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module24Proxy::Module24Proxy() : framework::Proxy(std::string(NAME)) {
    // May still be empty after this; SendCommand looks the connection up again when it needs it.
    connection_ = MainConnectionAtStart(NAME);
    using framework::MessageHandler;
    using framework::MessageHub;
    // The start, stop and forced-stop replies are listened for by id and reach their handlers as
    // raw packets, so a handler that cares about the result code has to check it itself. The other
    // replies go through OnReply and arrive as typed messages.
    MessageHub::AddListener(framework::KeyOf(n::kModule24StartAckReplyId),
                            MessageHandler(this, &Module24Proxy::OnStartAck));
    framework::OnReply(this, &Module24Proxy::OnStatus);
    framework::OnReply(this, &Module24Proxy::OnTarget);
    framework::OnReply(this, &Module24Proxy::OnCountdown);
    MessageHub::AddListener(framework::KeyOf(n::kModule24StopAckReplyId),
                            MessageHandler(this, &Module24Proxy::OnStopAck));
    MessageHub::AddListener(framework::KeyOf(n::kModule24ForcedStopReplyId),
                            MessageHandler(this, &Module24Proxy::OnForcedStop));
    // Registered for any reply code, unlike the three typed replies above, so whether the prompt
    // appears rests on promptFlag alone.
    framework::OnReply(this, &Module24Proxy::OnPrompt, framework::ReplyCodes::Any);
}

void Module24Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

// Sends a request that consists of nothing but its id. A connection found late is kept for the
// following calls; if there is still none, the request is logged and dropped, not queued, so the
// caller has to ask again.
void Module24Proxy::SendCommand(int32_t id) {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; request " + std::to_string(id) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(id));
}

void Module24Proxy::RequestStart() { SendCommand(n::kModule24StartCommand); }

void Module24Proxy::SendChoice(int32_t option) {
    net::Msg0642 m;
    m.option = option;
    SendOn(m);
}

void Module24Proxy::RequestStatus() { SendCommand(n::kModule24StatusCommand); }

// The window opens only once the server has accepted the start. A refused start changes nothing
// here and shows the player no message.
void Module24Proxy::OnStartAck(const engine::Value& packet) {
    if (!CodeIsZero(packet)) return;
    OpenWindowRequest(n::kModule24Module42Window, -1, 2);
}

// Nothing is stored here: the status goes straight out as the CountUpdated note, so a window
// opened later has to send RequestCount to get a value.
void Module24Proxy::OnStatus(const net::Msg0644& m) {
    framework::Send(AppFacade::Instance(), Module24Shared::CountUpdated, m.status);
}

// The service is toggled, not started, so the effect of this reply depends on whether the service
// was running before it. The target id is written to both static values whichever way the toggle
// went; OnStopAck and OnForcedStop set both back to 0.
void Module24Proxy::OnTarget(const net::Msg0643& m) {
    ui::PeriodicActionService::Instance().Toggle();
    Module24State::TargetEntityId = m.targetEntityId;
    // The entity the service works on is nobody's opponent meanwhile.
    ui::GameGlobals::ProtectedEntityA = m.targetEntityId;
}

// The overlay is found through its service interface, so this module does not depend on the class
// behind it. It is opened before the values are set, and without an overlay the values are only
// logged.
void Module24Proxy::OnCountdown(const net::Msg0645& m) {
    IModule67Overlay* overlay = engine::Service<IModule67Overlay>::Find();
    if (!overlay) {
        engine::Debug::Log("Module24: no countdown overlay for " + std::to_string(m.remainingSeconds) + " s, " +
                           std::to_string(m.count));
        return;
    }
    overlay->Open();
    overlay->SetValues(m.remainingSeconds, m.count);
}

void Module24Proxy::OnStopAck(const engine::Value& packet) {
    if (!CodeIsZero(packet)) return;
    // Goes out while TargetEntityId still holds the old target; the service is stopped and the
    // target cleared after it.
    framework::Send(AppFacade::Instance(), Module24Note::Stopped);
    ui::PeriodicActionService::Instance().Stop();
    Module24State::TargetEntityId = 0;
    ui::GameGlobals::ProtectedEntityA = 0;
}

// The server ends automatic play on its own, so there is no result code to test and the packet is
// ignored. The reset is the same as in OnStopAck, but the player gets a notice in place of the
// Stopped note.
void Module24Proxy::OnForcedStop(const engine::Value&) {
    Module24State::TargetEntityId = 0;
    ui::GameGlobals::ProtectedEntityA = 0;
    ui::PeriodicActionService::Instance().Stop();
    ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule24TextStopNotice));
}

void Module24Proxy::OnPrompt(const net::Msg0728& m) {
    // Zero and negative flags mean there is nothing to ask, so a flag of 0 ends here and a flag of
    // 1 shows the box.
    if (m.promptFlag < 1) return;
    ui::MessageBox::Show(
        TextTable::GetText(n::kModule24TextPrompt), ui::MessageBox::Delegate(this, &Module24Proxy::OnPromptConfirmed),
        ui::MessageBox::Delegate(this, &Module24Proxy::OnPromptDeclined),
        TextTable::GetText(n::kModule24TextPromptConfirm), TextTable::GetText(n::kModule24TextPromptCancel), 0, 0);
}

// The entity is looked up when the player confirms, not when the box opens, because it may have
// left the scene in between. In that case no answer is sent. Declining sends nothing either.
void Module24Proxy::OnPromptConfirmed() {
    framework::EntityPtr entity = ui::EntityRegistry::Get(n::kModule24PromptEntityId);
    framework::EntityData* data = entity ? entity->GetData() : nullptr;
    if (!data) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    net::Msg0729 m;
    // Without a local player the answer still goes out, with 0 as the own value.
    m.ownValue = own ? own->ActorF07 : 0;
    m.entityValueA = data->MapX;
    m.entityValueB = data->MapY;
    SendOn(m);
}

// ---------------------------------------------------------------- command

void Module24Command::Execute(framework::INotification& notification) {
    // The proxy is fetched on the first notification and kept. As long as none is registered,
    // notifications are ignored and the lookup is repeated on the next one.
    if (!proxy) proxy = framework::RetrieveProxy<Module24Proxy>();
    if (!proxy) return;
    if (Module24Note::Start.Matches(notification)) {
        proxy->RequestStart();
    } else if (Module24Shared::Choose.Matches(notification)) {
        // A Choose note without a number in its body sends nothing, since there is no option to
        // pass on.
        if (const int32_t* option = framework::BodyOf(Module24Shared::Choose, notification)) proxy->SendChoice(*option);
    } else if (Module24Shared::RequestCount.Matches(notification)) {
        proxy->RequestStatus();
    }
}

// ---------------------------------------------------------------- overlay

Module24Overlay* Module24Overlay::Instance() {
    // Creates the overlay on first use and again after Close has cleared Current. The panel depth
    // is taken at creation, so it reflects the windows known at that moment and is not renewed on
    // later calls.
    if (!Current) {
        auto overlay = ui::UIFactory::AddChildComponent<Module24Overlay>(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
        Current = overlay;
        overlay->gameObject()->SetName(n::kModule24OverlayName);
        auto panel = overlay->gameObject()->AddComponent<uikit::UIRenderPanel>();
        panel->depth = ui::WindowManager::NextDepth();
    }
    return Current.get();
}

void Module24Overlay::Build() {
    // A button that already exists is left alone, so Build can run again without stacking a second
    // pair. Both are 180 wide and their positions lie 223 apart (-90 and 133), which leaves a gap
    // of 43 between them.
    auto make = [&](engine::Handle<ui::SpriteButton>& button, int32_t text, int x,
                    void (Module24Overlay::*handler)(engine::GameObject*)) {
        if (button) return;
        button = ui::UIFactory::CreateWidget(gameObject(), TextTable::GetTextById(text), x, -290, 180, 50, 24);
        button->SetDepth(10);
        button->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
    };
    make(FirstButton, 102411, -90, &Module24Overlay::OnFirstButton);
    make(SecondButton, 102412, 133, &Module24Overlay::OnSecondButton);
}

void Module24Overlay::Close() {
    FirstButton = nullptr;
    SecondButton = nullptr;
    // Cleared before the destruction, so that an Instance call from here on makes a new overlay
    // and does not return the one going away.
    Current = nullptr;
    engine::Object::Destroy(gameObject());
}

void Module24Overlay::OnFirstButton(engine::GameObject*) {
    // Has to come before the two open requests; after them it would close the windows they ask
    // for.
    ui::WindowManager::Close();
    OpenWindowRequest(n::kGuideWindowName, 2, 0);
    OpenWindowRequest(n::kModule23ChoiceWindowName, 0, 0);
    Close();
}

void Module24Overlay::OnSecondButton(engine::GameObject*) {
    OpenWindowRequest(n::kGuideWindowName, 2, 0);
    Close();
}

// ---------------------------------------------------------------- countdown panel

Module24CountdownPanel::Module24CountdownPanel() = default;

// The current panel from its making on, before its build.
void Module24CountdownPanel::Awake() { Current = engine::Handle<Module24CountdownPanel>(this); }

// Places the background first, because both labels are its children and their positions and depths
// are relative to it. The labels start with 00:00 and 0 and keep these until SetValues runs.
void Module24CountdownPanel::Build() {
    Background = ui::UIFactory::CreateButton(gameObject(), n::kModule24FrameSprite, 0, 0);
    Background->SetDimensions(240, 80);
    Background->transform()->SetLocalPosition(engine::Vector3(159, -110, 2));
    Background->gameObject()->SetName("Module24CountdownBackground");
    auto label = [&](const std::string& text, float y, const char* name) {
        auto l = ui::UIFactory::CreateLabel(Background->gameObject(), text, 0, 0, 100, 30, 20);
        // Takes the next free depth under the background, so the text is drawn over the frame and
        // not hidden behind it.
        l->SetDepth(uikit::UITools::NextWidgetDepth(Background->gameObject()));
        l->gameObject()->SetName(name);
        l->SetPivot(4);
        l->transform()->SetLocalPosition(engine::Vector3(0, y, 0));
        l->SetColor(1, 1, 1, 1);
        return l;
    };
    TimeLabel =
        label(framework::FormatIndexedSafe(TextTable::GetTextById(102425), {"00:00"}), 10, "Module24CountdownTime");
    CountLabel =
        label(framework::FormatIndexedSafe(TextTable::GetTextById(102426), {"0"}), -20, "Module24CountdownCount");
}

// Labels that do not exist yet are skipped. Current is set in Awake but the labels are made in
// Start, so values passed between the two are not remembered and the panel shows its starting
// texts until the next call.
void Module24CountdownPanel::SetValues(int32_t seconds, int32_t count) {
    if (TimeLabel)
        TimeLabel->SetText(framework::FormatIndexedSafe(TextTable::GetTextById(102425),
                                                        {framework::DateTimeText::Instance().FormatMinSec(seconds)}));
    if (CountLabel)
        CountLabel->SetText(framework::FormatIndexedSafe(TextTable::GetTextById(102426), {std::to_string(count)}));
}

// ---------------------------------------------------------------- registration

void RegisterModule24() {
    // These three names are the ones Module24Command::Execute tests for. A new branch there also
    // needs its note listed here, or the command is not run for it. Stopped is absent because the
    // proxy sends it out and the command does not handle it.
    framework::AppFacade::SetCommandEntry<Module24Command>(
        framework::CommandSlot::Module24Command,
        {Module24Note::Start.Name(), Module24Shared::Choose.Name(), Module24Shared::RequestCount.Name()});
    framework::AppFacade::SetProxyEntry<Module24Proxy>(framework::ProxySlot::Module24Proxy);
    RegisterModule24Windows();
    engine::Class<Module24CountdownPanel>(n::kModule24CountdownPanelClass).Base<engine::MonoBehaviour>();
}

}  // namespace features
