/*
 * Links server replies about a target, a count and a located player to windows, notifications and
 * walking. Notifications reach the command, which calls the proxy to send requests; replies come
 * back to the proxy's handlers, which store shared state, open windows or notify the mediator. The
 * same player reply serves two purposes, and the pending walk kept in Module66Data decides which
 * one applies. Services installed at the end let other modules read and set the page position and
 * target id, and arm such a walk.
 */
#include "features/module66/Module66.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/instance/InfoPanel.h"
#include "features/messages/MainConnection.h"
#include "features/module65/Module65Ranking.h"
#include "features/module65/Module65Records.h"
#include "features/module66/Module66Data.h"
#include "features/module66/Module66Names.h"
#include "features/module66/Module66Window.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0573.h"
#include "net/messages/Msg0574.h"
#include "net/messages/Msg0592.h"
#include "net/messages/Msg0761.h"
#include "net/messages/Msg1102.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "ui/autoplay/PeriodicActionService.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

void OpenWindow(const std::string& name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

class SceneWalker final : public IModule66Walker {
public:
    // The player is looked up on each call, so a change of scene or a death counts at once. With
    // no player the answer is false.
    bool CanWalk() const override {
        const scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        return player && !player->IsDead();
    }
    void WalkTo(float x, float y) override {
        // Without a current scene the request is dropped silently.
        if (scene::MainScene* main = scene::MainScene::Current()) main->WalkLocalPlayerTo(x, y);
    }
};

}  // namespace

// ---------------------------------------------------------------- proxy

Module66Proxy::Module66Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    // Two replies are bound by packet id because their handlers do not use the contents. The
    // others are matched by the message type that the handler takes.
    framework::OnPacketReply(this, n::kModule66CloseReplyId, &Module66Proxy::OnCloseRequest);
    framework::OnReply(this, &Module66Proxy::OnTargetAssigned);
    framework::OnReply(this, &Module66Proxy::OnCount);
    framework::OnReply(this, &Module66Proxy::OnPlayerRecord);
    // The clearing holds whatever the reply's code.
    framework::OnPacketReply(this, n::kModule66TargetClearedReplyId, &Module66Proxy::OnTargetCleared,
                             framework::ReplyCodes::Any);
}

void Module66Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module66Proxy::SendKind(int32_t kind) {
    net::Msg0573 m;
    m.kind = kind;
    SendOnMainConnection(connection_, m);
}

// These three send a bare command id and return at once; whatever the server answers arrives
// through the handlers bound in the constructor.
void Module66Proxy::RequestState() { SendCommand(n::kModule66StateCommand); }
void Module66Proxy::RequestLocate() { SendCommand(n::kModule66LocateCommand); }
void Module66Proxy::RequestExtra() { SendCommand(n::kModule66ExtraCommand); }

void Module66Proxy::OnCloseRequest(const framework::NetPacket&) { OpenWindow(n::kModule42WindowName, -1, 2); }

void Module66Proxy::OnTargetAssigned(const net::Msg0761& m) {
    // Stored before the window is opened, so that the window can already read the new target.
    Module66Target::TargetId = m.targetId;
    OpenWindow(n::kModule66WindowName, 2, 0);
}

void Module66Proxy::OnCount(const net::Msg0574& m) {
    framework::Send(AppFacade::Instance(), Module66Note::CountArrived, m.count);
}

void Module66Proxy::OnPlayerRecord(const net::Msg0592& m) {
    const net::Msg1102* r = m.player.get();
    // With no walk pending, the record is published as a found player. A missing record or a
    // target id of 0 is dropped and leaves the current target unchanged.
    if (!Module66Data::WalkPending) {
        if (!r || r->targetId == 0) return;
        auto player = std::make_shared<framework::PlayerData>();
        player->EntityId = r->targetId;
        player->Kind = r->entityKind;
        // The player's name travels in ExtraText, so receivers of PlayerFound have to read it
        // there.
        player->ExtraText = r->playerName;
        player->MapX = r->x;
        player->MapY = r->y;
        Module66Target::TargetId = player->EntityId;
        framework::Send(AppFacade::Instance(), Module66Note::PlayerFound, player);
        return;
    }
    // While a walk is pending, a record for another name is ignored and the wait goes on. If
    // WalkName is "A", a reply for "B" changes nothing, and one for "A" at 12, 30 walks there and
    // ends the wait.
    if (!r || Module66Data::WalkName != r->playerName) return;
    IModule66Walker* walker = engine::Service<IModule66Walker>::Find();
    if (!walker || !walker->CanWalk()) return;  // the walk stays pending
    walker->WalkTo(float(r->x), float(r->y));
    // Disarmed only after the walk was requested, so later records are published as found players
    // again.
    Module66Data::WalkPending = false;
    Module66Data::WalkName.clear();
}

void Module66Proxy::OnTargetCleared(const framework::NetPacket&) {
    // An id of 0 stands for no target, as in OnPlayerRecord. The periodic action is stopped along
    // with it.
    Module66Target::TargetId = 0;
    ui::PeriodicActionService::Instance().Stop();
}

// ---------------------------------------------------------------- command

void Module66Command::Execute(framework::INotification& notification) {
    // Looked up on first use and then kept. If the proxy is not found, the notification is dropped
    // and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module66Proxy>();
    if (!proxy) return;
    if (Module66Note::ChooseKind.Matches(notification)) {
        // The only one of the four requests with a body; without a readable kind nothing is sent.
        if (const int32_t* kind = framework::BodyOf(Module66Note::ChooseKind, notification)) proxy->SendKind(*kind);
    } else if (Module66Note::RequestState.Matches(notification)) {
        proxy->RequestState();
    } else if (Module66Note::LocateTarget.Matches(notification)) {
        proxy->RequestLocate();
    } else if (Module66Note::RequestExtra.Matches(notification)) {
        proxy->RequestExtra();
    }
}

// ---------------------------------------------------------------- mediator

Module66Mediator::Module66Mediator(Module66Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module66Mediator::ListNotificationInterests() { return {Module66Note::CountArrived.Name()}; }

void Module66Mediator::HandleNotification(framework::INotification& notification) {
    Module66Window* window = Window();
    // A count that arrives before the window has its panel is dropped, not stored for later.
    if (!window || !window->Panel) return;
    if (const int32_t* count = framework::BodyOf(Module66Note::CountArrived, notification))
        window->Panel->SetCount(*count);
}

// ---------------------------------------------------------------- registration

void RegisterModule66() {
    // The names listed here are what brings a notification to Execute, so a new branch there also
    // needs its name in this list.
    framework::AppFacade::SetCommandEntry<Module66Command>(
        framework::CommandSlot::Module66Command,
        {Module66Note::ChooseKind.Name(), Module66Note::RequestState.Name(), Module66Note::LocateTarget.Name(),
         Module66Note::RequestExtra.Name()});
    framework::AppFacade::SetProxyEntry<Module66Proxy>(framework::ProxySlot::Module66Proxy);
    framework::WindowNames::Provide(n::kModule66WindowName, "Module66");
    engine::Class<Module66Window>(n::kModule66WindowName).Base<ui::WindowBase>();
}

namespace {

// A score board row on the hunt map: the located player's reply walks to
// the row's name, so the walk is armed before the request goes out.
class RowLocator final : public IInfoRowLocator {
public:
    void Locate(const std::string& name) override {
        // Only one walk can wait at a time, so a second call replaces the first name. While it
        // waits, OnPlayerRecord does not publish found players.
        Module66Data::WalkPending = true;
        Module66Data::WalkName = name;
        framework::Send(Module66Note::LocateTarget);
    }
};

}  // namespace

void InstallModule66Services() {
    // The services receive plain pointers to these objects; being static, they outlive this
    // function.
    static SceneWalker walker;
    static RowLocator rows;
    // An implementation installed earlier is kept for these two services, whereas the two further
    // down are installed unconditionally.
    if (!engine::Service<IModule66Walker>::Installed()) engine::Service<IModule66Walker>::Install(&walker);
    if (!engine::Service<IInfoRowLocator>::Installed()) engine::Service<IInfoRowLocator>::Install(&rows);
    // Module65's ranking pulls its pages from the page position kept here.
    struct RankPages final : IModule65RankPages {
        // Reads the current values on each call, so the ranking follows any change made through
        // SetModule66Page below.
        int32_t Page() const override { return Module66Data::Page; }
        int32_t PageCount() const override { return Module66Data::PageCount; }
        int32_t StepPage(int32_t step) override { return Module66Data::StepPage(step); }
    };
    static RankPages pages;
    engine::Service<IModule65RankPages>::Install(&pages);
    // Module65's proxy sets the page position and the target kept here.
    struct SharedData final : IModule66SharedData {
        // Both numbers are stored together, so the position and the count come from the same call.
        void SetModule66Page(int32_t page, int32_t pageCount) override {
            Module66Data::Page = page;
            Module66Data::PageCount = pageCount;
        }
        void SetModule66TargetId(int64_t id) override { Module66Target::TargetId = id; }
    };
    static SharedData sharedData;
    engine::Service<IModule66SharedData>::Install(&sharedData);
}

}  // namespace features
