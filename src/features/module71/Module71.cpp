/*
 * Moves the feature's traffic between the main connection, the notification facade and the window.
 * A request notification runs the command, which finds a proxy method by the notification's name,
 * and that method sends a bare command id. Replies return to the proxy's handlers; some send the
 * decoded message on as a notification, which the mediator turns into a window call, while others
 * act on the scene or other windows directly. RegisterModule71 makes the startup entries, and
 * InstallModule71Services installs adapters through which other modules reach the window and the
 * rank board without holding either.
 */
#include "features/module71/Module71.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/render/Animator.h"
#include "features/messages/MainConnection.h"
#include "features/module65/Module65PagedListWindow.h"
#include "features/module71/Module71Names.h"
#include "features/module71/Module71Window.h"
#include "features/module72/Module72.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowRequests.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0716.h"
#include "net/messages/Msg0717.h"
#include "net/messages/Msg0719.h"
#include "net/messages/Msg0721.h"
#include "net/messages/Msg0779.h"
#include "scene/entity/ActorEntity.h"
#include "scene/services/QueuedPrefabLoader.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

constexpr int32_t kActionDoneText = 110269;
constexpr int64_t kRekeyStep = 100;
constexpr int32_t kRekeyAnimState = 4;

// The reply's message; none (logged) for a payload that does not decode.
template <class Msg>
std::shared_ptr<const Msg> Decoded(const framework::NetPacket& packet) {
    std::shared_ptr<const Msg> m = framework::MessageHub::Deserialize<Msg>(packet.Payload());
    // The handlers test the returned pointer in their own if, so after this log line an
    // undecodable reply changes neither window nor scene.
    if (!m) engine::Debug::LogError(std::string("Module71: a reply that is no ") + Msg::kName);
    return m;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module71Proxy::Module71Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

Module71Proxy::~Module71Proxy() = default;

void Module71Proxy::OnRegister() {
    // A repeated registration of the same proxy object does nothing, so its reply handlers are
    // bound once.
    if (bound_) return;
    bound_ = true;
    auto& facade = AppFacade::Instance();
    // The board placer follows map changes and belongs to no window, so it is registered together
    // with the proxy. The name check keeps one that is already there.
    if (!facade.HasMediator(Module71BoardPlacer::NAME))
        facade.RegisterMediator(std::make_shared<Module71BoardPlacer>());
    using framework::OnPacketReply;
    using framework::OnReply;
    using framework::ReplyCodes;
    OnPacketReply(this, net::Msg0716::kMessageId, &Module71Proxy::OnMsg0716);
    OnPacketReply(this, net::Msg0717::kMessageId, &Module71Proxy::OnMsg0717);
    OnPacketReply(this, n::kModule71ActionDoneReplyId, &Module71Proxy::OnActionDone);
    OnPacketReply(this, net::Msg0719::kMessageId, &Module71Proxy::OnMsg0719);
    // From here on the bindings pass ReplyCodes::Any, while those above keep the default choice.
    // No handler looks at a code itself, so what is chosen here is the only filter.
    OnPacketReply(this, n::kModule71InviteClosedReplyId, &Module71Proxy::OnInviteClosed, ReplyCodes::Any);
    OnPacketReply(this, net::Msg0721::kMessageId, &Module71Proxy::OnMsg0721, ReplyCodes::Any);
    OnPacketReply(this, n::kModule71PrefabReplyId, &Module71Proxy::OnPrefabReply, ReplyCodes::Any);
    OnPacketReply(this, net::Msg0779::kMessageId, &Module71Proxy::OnMsg0779, ReplyCodes::Any);
}

void Module71Proxy::Command(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module71Proxy::RequestToggleAction() { Command(n::kModule71ToggleActionCommand); }
void Module71Proxy::RequestInfo() { Command(n::kModule71InfoCommand); }
void Module71Proxy::RequestList() { Command(n::kModule71ListCommand); }
void Module71Proxy::RequestPaidAction() { Command(n::kModule71PaidActionCommand); }
void Module71Proxy::RequestAcceptInvite() { Command(n::kModule71AcceptInviteCommand); }

void Module71Proxy::OnMsg0716(const framework::NetPacket& packet) {
    if (auto m = Decoded<net::Msg0716>(packet)) framework::Send(AppFacade::Instance(), Module71Note::InfoReceived, m);
}

void Module71Proxy::OnMsg0717(const framework::NetPacket& packet) {
    if (auto m = Decoded<net::Msg0717>(packet))
        framework::Send(AppFacade::Instance(), Module71Note::RankingReceived, m);
}

void Module71Proxy::OnActionDone(const framework::NetPacket&) {
    // The packet is not read: the arrival of the reply is the whole message, and the notice text
    // comes from the text table.
    ShowNotice(framework::TextTable::GetTextById(kActionDoneText));
}

void Module71Proxy::OnMsg0719(const framework::NetPacket& packet) {
    // This is a static call, so the invitation is stored and its actor placed even while no panel
    // exists. The panel itself opens later, through Module71OnNavigationTarget.
    if (auto m = Decoded<net::Msg0719>(packet)) Module71InvitePanel::OnMsg0719(m);
}

void Module71Proxy::OnInviteClosed(const framework::NetPacket&) {
    // Only the guide window is asked to go; the panel is not destroyed by this handler.
    if (Module71InvitePanel::Instance()) SendWindowRequest(n::kGuideWindowName, -1, 2);
}

void Module71Proxy::OnMsg0721(const framework::NetPacket& packet) {
    if (auto m = Decoded<net::Msg0721>(packet)) RekeyActor(m->actorId);
}

// Runs in three steps: take the actor out of the registry, change its data, put it back. For id
// 20350 the data ends with 20250, the actor is found under that id from then on, and its game
// object is named "20250".
void Module71Proxy::RekeyActor(int64_t id) {
    framework::EntityPtr entity = ui::EntityRegistry::Get(id);
    auto* actor = dynamic_cast<scene::ActorEntity*>(entity.get());
    // An id without an entity gives a null cast here, just as an entity of another type does, so
    // one test covers both. An actor without data is left alone too, since there would be no id to
    // change.
    if (!actor || !actor->GetData()) return;
    framework::EntityData* data = actor->GetData();
    // The registry finds entities by id, so removal has to come before the id changes and adding
    // after it. Otherwise the entry and the entity's data would disagree about the id.
    ui::EntityRegistry::Table().Remove(entity);
    data->EntityId -= kRekeyStep;
    actor->SetAnimState(kRekeyAnimState, 0, false);
    data->Field12 = 0;
    ui::EntityRegistry::Table().Add(entity);
    // An actor without a game object is still re-keyed. The name and the animator parameter only
    // mirror the new id and state where there is something to set them on.
    if (engine::GameObject* go = actor->GetGameObject().get()) {
        go->SetName(std::to_string(data->EntityId));
        if (auto animator = go->GetComponent<engine::Animator>())
            animator->SetInteger(n::kModule71AnimatorParameter, kRekeyAnimState);
    }
}

void Module71Proxy::OnPrefabReply(const framework::NetPacket&) {
    scene::QueuedPrefabLoader::Enqueue(n::kModule71PrefabName);
}

void Module71Proxy::OnMsg0779(const framework::NetPacket& packet) {
    if (auto m = Decoded<net::Msg0779>(packet)) framework::Send(AppFacade::Instance(), Module71Note::ModelReceived, m);
}

// ---------------------------------------------------------------- command

namespace {

using ProxyCall = void (Module71Proxy::*)();

// The keys must match Module71Command::Names(): a name listed only there reaches Execute but falls
// through to the base class, and one listed only here is never registered for the command. The
// table is built on first use and shared afterwards.
const std::unordered_map<std::string, ProxyCall>& CommandTable() {
    static const std::unordered_map<std::string, ProxyCall> table = {
        {Module71Note::RequestToggleAction.Name(), &Module71Proxy::RequestToggleAction},
        {Module71Note::RequestInfo.Name(), &Module71Proxy::RequestInfo},
        {Module71Note::RequestList.Name(), &Module71Proxy::RequestList},
        {Module71Note::RequestPaidAction.Name(), &Module71Proxy::RequestPaidAction},
        {Module71Note::RequestAcceptInvite.Name(), &Module71Proxy::RequestAcceptInvite},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& Module71Command::Names() {
    static const std::vector<std::string> names = {
        Module71Note::RequestToggleAction.Name(), Module71Note::RequestInfo.Name(), Module71Note::RequestList.Name(),
        Module71Note::RequestPaidAction.Name(), Module71Note::RequestAcceptInvite.Name()};
    return names;
}

void Module71Command::Execute(framework::INotification& notification) {
    auto it = CommandTable().find(notification.Name());
    if (it == CommandTable().end()) return Command::Execute(notification);
    auto proxy = framework::RetrieveProxy<Module71Proxy>();
    // Without a registered proxy the request is logged and dropped; it is not kept for later.
    if (!proxy) {
        engine::Debug::LogError("Module71: no proxy for " + notification.Name());
        return;
    }
    ((*proxy).*(it->second))();
}

// ---------------------------------------------------------------- mediator

Module71Mediator::Module71Mediator(Module71Window* w) : WindowMediator(NAME, w) {}

// Each name here needs its branch in HandleNotification, and a new branch there needs its name
// here.
std::vector<std::string> Module71Mediator::ListNotificationInterests() {
    return {Module71Note::InfoReceived.Name(), Module71Note::RankingReceived.Name(), n::kModule71OwnValueChangedNote,
            Module71Note::ModelReceived.Name()};
}

void Module71Mediator::HandleNotification(framework::INotification& notification) {
    Module71Window* w = Window();
    if (!w) return;
    if (Module71Note::InfoReceived.Matches(notification)) {
        if (const auto* info = framework::BodyOf(Module71Note::InfoReceived, notification)) w->ShowInfo(*info);
    } else if (Module71Note::RankingReceived.Matches(notification)) {
        // Two tests are needed: BodyOf returns a pointer to the body, and the body is a shared
        // pointer that may itself be empty. ShowInfo takes the shared pointer whole and checks it
        // itself, so its branch tests once.
        const auto* ranking = framework::BodyOf(Module71Note::RankingReceived, notification);
        if (ranking && *ranking) w->ShowRanking(**ranking);
    } else if (notification.Name() == n::kModule71OwnValueChangedNote) {
        // The body is not read, so any such notification closes the window. Close also takes this
        // mediator out of the facade, so nothing may use w after this call.
        w->Close();
    } else if (Module71Note::ModelReceived.Matches(notification)) {
        const auto* model = framework::BodyOf(Module71Note::ModelReceived, notification);
        if (model && *model) w->ShowModel(**model);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule71() {
    framework::AppFacade::SetCommandEntry<Module71Command>(framework::CommandSlot::Module71Command,
                                                           Module71Command::Names());
    framework::AppFacade::SetProxyEntry<Module71Proxy>(framework::ProxySlot::Module71Proxy);
    framework::WindowNames::Provide(n::kModule71WindowName, "Module71");
    RegisterModule71Views();
}

namespace {
// Looks the window up on each call and keeps no pointer to it, so the adapter can outlive any
// number of windows. Without a window the model call does nothing.
struct WindowView final : IModule71WindowView {
    bool Exists() const override { return Module71Window::Instance() != nullptr; }
    void SetModelVisible(bool visible) override {
        if (Module71Window* w = Module71Window::Instance()) w->SetModelVisible(visible);
    }
};
}  // namespace

void InstallModule71Services() {
    // The adapters are handed over by address and must outlive this call, hence the statics. The
    // Installed tests leave an implementation that is already in place, which also makes a second
    // call harmless.
    static WindowView view;
    if (!engine::Service<IModule71WindowView>::Installed()) engine::Service<IModule71WindowView>::Install(&view);
    // Module72's close shows the window's model again.
    struct Module72Neighbours final : IModule72Neighbours {
        void ShowModule71Model() override {
            auto* window = engine::Service<IModule71WindowView>::Find();
            if (window && window->Exists()) window->SetModelVisible(true);
        }
    };
    static Module72Neighbours module72;
    if (!engine::Service<IModule72Neighbours>::Installed()) engine::Service<IModule72Neighbours>::Install(&module72);
    // The request hub's replies reach the rank board.
    struct HubRankBoard final : IHubModule71Board {
        bool Module71ViewAlive() override { return Module71RankBoardAlive(); }
        void Module71Apply(const net::Msg0666& m) override { Module71RankBoardApply(m); }
    };
    static HubRankBoard hubRankBoard;
    if (!engine::Service<IHubModule71Board>::Installed()) engine::Service<IHubModule71Board>::Install(&hubRankBoard);
}

}  // namespace features
