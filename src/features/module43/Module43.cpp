/*
 * Carries Module43's traffic between the main connection, the shared data and the windows. Request
 * notifications reach the command, which has the proxy send them. An entry list reply is stored in
 * Module43Data and then announced without a body, so its readers fetch the entries from there; a
 * player lists reply travels whole as the body of its notification and is not kept by the proxy.
 * The mediators pass both on to their windows. Registration binds the command, proxy, windows and
 * tracker panel to their names, and the services installed at the end let the entry cells walk the
 * character without calling this code directly.
 */
#include "features/module43/Module43.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module29/ChainedFeatureSwitches.h"
#include "features/module43/Module43Data.h"
#include "features/module43/Module43EntryCell.h"
#include "features/module43/Module43Names.h"
#include "features/module43/Module43Tracker.h"
#include "features/module43/Module43Windows.h"
#include "features/module79/PlayerViewRequests.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0519.h"
#include "net/messages/Msg0521.h"
#include "net/messages/Msg0620.h"
#include "net/messages/Msg1089.h"
#include "net/messages/Msg1105.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace n = names;

// The values are matched to the members by position, so a member added to or moved in
// Module43Player needs the same change here. numberA, numberB and numberC share a type, and a swap
// among them would compile unnoticed.
Module43Player Module43Player::From(const net::Msg1105& m) {
    return Module43Player{m.playerId, m.name, m.numberA, m.numberB, m.numberC, m.walkable, m.portrait, m.textLine};
}

// False also covers an object that is registered but is no SceneEntity (the cast gives null) and
// the time without a local player. Both checks come before the first change, so a failed call
// leaves the run request flag and the target as they were.
bool Module43WalkTo(int64_t entityId) {
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(entityId));
    if (!entity) return false;
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (!player) return false;
    // A walk the player asked for: the scene picks no target of its own on the way.
    framework::IMainScene::IdleOrRunRequested = false;
    player->SetTarget(entity);
    player->MoveTo(std::weak_ptr<scene::SceneEntity>(entity), scene::LocalPlayer::kModeGo);
    return true;
}

namespace {
struct EntryWalk final : IModule43EntryWalk {
    bool WalkTo(int64_t entityId) override { return Module43WalkTo(entityId); }
};
}  // namespace

// ---------------------------------------------------------------- proxy

Module43Proxy::Module43Proxy() : framework::Proxy(std::string(NAME)) {
    // Taken once at construction and reused by the three requests.
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module43Proxy::HandlePlayerLists);
    // Module03 decodes the same reply for its own list; this module's data
    // is filled from it too.
    framework::OnReply(this, &Module43Proxy::HandleEntryList);
}

void Module43Proxy::SendGroupRequest(int32_t group) {
    net::Msg0519 m;
    m.kind = group;
    SendOnMainConnection(connection_, m);
}

void Module43Proxy::RequestList() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule43ListCommand));
}

void Module43Proxy::RequestPlayerLists() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule43PlayerListsCommand));
}

void Module43Proxy::HandleEntryList(const net::Msg0521& m) {
    std::vector<Module43Record> entries;
    entries.reserve(m.entries.size());
    for (const auto& e : m.entries) {
        if (!e) continue;
        // The record goes in before its tab is checked, because Fill has to meet the bad one to
        // return false. With tabs 1, 2, 5, 3 three records are passed on: Fill files the first
        // two, stops at the 5, and the last entry is never converted.
        entries.push_back(Module43Record::From(*e));
        // The filling stops at an entry outside the groups: none after it is kept.
        if (e->tab < 1 || e->tab > 3) break;
    }
    if (!Module43Data::Fill(std::move(entries))) {
        engine::Debug::LogWarning("Module43: an entry list with a group number outside 1-3");
        return;
    }
    // Sent only after Fill has replaced the groups, since the notification has no body and its
    // receivers read the shared data.
    framework::Send(framework::AppFacade::Instance(), Module43Note::DetailChanged);
    if (IModule43Tracker* tracker = engine::Service<IModule43Tracker>::Find(); tracker && tracker->Exists()) {
        tracker->RefreshList();
        // The list is refreshed first; then the tracker is given its own navigation target again,
        // so the target is set against the new entries.
        tracker->SetTarget(tracker->NavigationTargetId());
    }
}

// Null elements are skipped and the order of the others is kept. An empty reply still sends the
// notification, with two empty lists, so a window can clear what it showed.
void Module43Proxy::HandlePlayerLists(const net::Msg0620& m) {
    Module43PlayerLists body;
    for (const auto& p : m.firstList)
        if (p) body.first.push_back(Module43Player::From(*p));
    for (const auto& p : m.secondList)
        if (p) body.second.push_back(Module43Player::From(*p));
    framework::Send(framework::AppFacade::Instance(), Module43Note::PlayerListsArrived, std::move(body));
}

// ---------------------------------------------------------------- command

void Module43Command::Execute(framework::INotification& notification) {
    auto proxy = framework::RetrieveProxy<Module43Proxy>();
    if (!proxy) return;
    if (Module43Note::RequestGroup.Matches(notification)) {
        const int32_t* group = framework::BodyOf(Module43Note::RequestGroup, notification);
        // The body comes as a pointer, so a notification sent without its number is logged and
        // dropped here and not taken for some group.
        if (!group) {
            engine::Debug::LogError("Module43: a group request without a group number");
            return;
        }
        proxy->SendGroupRequest(*group);
    } else if (Module43Note::RequestList.Matches(notification)) {
        proxy->RequestList();
    } else if (Module43Note::RequestPlayerLists.Matches(notification)) {
        proxy->RequestPlayerLists();
    }
}

// ---------------------------------------------------------------- mediators

Module43Mediator::Module43Mediator(Module43Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module43Mediator::ListNotificationInterests() { return {Module43Note::DetailChanged.Name()}; }

void Module43Mediator::HandleNotification(framework::INotification& notification) {
    if (!Module43Note::DetailChanged.Matches(notification)) return;
    if (Module43Window* window = Window()) window->RefreshDetail();
}

Module43SecondMediator::Module43SecondMediator(Module43SecondWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module43SecondMediator::ListNotificationInterests() {
    return {Module43Note::PlayerListsArrived.Name()};
}

void Module43SecondMediator::HandleNotification(framework::INotification& notification) {
    const Module43PlayerLists* body = framework::BodyOf(Module43Note::PlayerListsArrived, notification);
    if (!body) return;
    if (Module43SecondWindow* window = Window()) window->SetData(*body);
}

// ---------------------------------------------------------------- registration

void RegisterModule43() {
    // These three names have to stay in step with the branches of Module43Command::Execute: a
    // notification bound here without a branch there would be ignored without a log line.
    framework::AppFacade::SetCommandEntry<Module43Command>(
        framework::CommandSlot::Module43Command,
        {Module43Note::RequestGroup.Name(), Module43Note::RequestList.Name(), Module43Note::RequestPlayerLists.Name()});
    framework::AppFacade::SetProxyEntry<Module43Proxy>(framework::ProxySlot::Module43Proxy);
    framework::WindowNames::Provide(n::kModule43WindowName, "Module43");
    framework::WindowNames::Provide(n::kModule43SecondWindowName, "Module43");
    engine::Class<Module43Window>(n::kModule43WindowName).Base<ui::WindowBase>();
    engine::Class<Module43SecondWindow>(n::kModule43SecondWindowName).Base<ui::WindowBase>();
    engine::Class<Module43TrackerPanel>(n::kModule43TrackerName).Base<engine::MonoBehaviour>();
}

namespace {
// The own character's record names its group (field 34, 1-3): the group
// index the tracker panel shows and the linked ids are looked up in, until
// the window's request button asks for another.
class Module43Switches final : public ChainedFeatureSwitches {
public:
    using ChainedFeatureSwitches::ChainedFeatureSwitches;
    // The shared group is set before the base call, so whatever the base does with the index
    // already finds FindLinkedId looking in the new group.
    void SetFeatureIndex(int32_t index) override {
        Module43Data::currentGroup = index;
        ChainedFeatureSwitches::SetFeatureIndex(index);
    }
};
}  // namespace

void InstallModule43Services() {
    ChainedFeatureSwitches::InstallLink<Module43Switches>();
    // Install is given an address, so the object has to outlive this call; the static keeps it
    // until the program ends. The same holds for playerView below.
    static EntryWalk walk;
    engine::Service<IModule43EntryWalk>::Install(&walk);
    InstallModule43Tracker();
    // The window goes back to its place when the player view closes.
    struct PlayerViewDisplay final : IModule43PlayerViewDisplay {
        // Only the showing of the overlays matters here, and only while the window is open; hiding
        // them leaves the window alone.
        void SetOverlaysShown(bool shown) override {
            if (shown && Module43Window::isOpen) Module43Window::RestorePosition();
        }
    };
    static PlayerViewDisplay playerView;
    // Unlike the walk service above, this one gives way to a display that is already installed.
    if (!engine::Service<IModule43PlayerViewDisplay>::Installed())
        engine::Service<IModule43PlayerViewDisplay>::Install(&playerView);
}

}  // namespace features
