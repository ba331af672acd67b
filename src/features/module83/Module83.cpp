/*
 * Sends travel requests to the server and applies its arrival reply to the own character and the
 * scene. Module83Command turns each notification into a call on Module83Proxy, except the walk,
 * which it hands to AutoTravel without the server. The reply comes back through OnArrival, which
 * updates the player record first and then drives the scene through the IModule83Arrival service.
 * A teleport guard, shared by SendTeleport and OnArrival, keeps a second teleport from going out
 * while one is pending. The pending auto-travel request links the walk to the nearby-point check
 * made after an arrival.
 */
#include "features/module83/Module83.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "features/messages/MainConnection.h"
#include "features/module83/Module83Names.h"
#include "features/module83/Module83Window.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/sound/SoundSettings.h"
#include "net/messages/Msg0011.h"
#include "net/messages/Msg0231.h"
#include "net/messages/Msg0233.h"
#include "net/messages/Msg0527.h"
#include "net/messages/Msg0562.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/state/SceneState.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/effects/CameraShake.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {
namespace n = names;
using framework::AppFacade;

// Travel to either of these two maps goes to one fixed point of the first.
constexpr int32_t kJoinedMapA = 40103, kJoinedMapB = 40113;
constexpr int32_t kJoinedX = 2588, kJoinedY = 7420;

// The service is looked up on every call, so an arrival installed later takes over from the next
// step on. Until then the scene-backed fallback serves, and SetMapBounds, which it does not
// override, does nothing.
IModule83Arrival& Arrival() {
    static Module83Arrival fallback;
    if (IModule83Arrival* installed = engine::Service<IModule83Arrival>::Find()) return *installed;
    return fallback;
}

// A configured point's coordinate, a number or a text; none when missing
// or no integer (such a point is not checked).
std::optional<int32_t> PointCoordinate(const framework::JsonValue& point, const char* key) {
    const framework::JsonValue* v = point.Find(key);
    if (v == nullptr) return std::nullopt;
    try {
        // The value is turned into text first, so 250 and "250" both give 250. Text that is no
        // integer, or one outside the int32 range, throws and ends as no coordinate.
        return int32_t(ui::ConfigPath::ParseInteger(ui::ConfigPath::TextOf(*v), INT32_MIN, INT32_MAX));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Both fields are references to state owned elsewhere, so this also clears the scene's map banner
// wish and the talk NPC's id.
void Module83State::Reset() {
    ArrivalFlag = false;
    GuidePoint = 0;
}

// ---------------------------------------------------------------- scene-backed arrival

void Module83Arrival::ResetAction() {
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->ClearTarget();
}

void Module83Arrival::BeforePlacement(int32_t mapId) {
    // Both ends count as inside the range. An arrival on those maps leaves the periodic action
    // running; on any other map it stops.
    if (mapId < n::kModule83AttachmentMapsFrom || mapId > n::kModule83AttachmentMapsTo)
        ui::PeriodicActionService::Instance().Stop();
}

void Module83Arrival::ReleaseHeldModel() {
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->ReleaseScreenEffect();
}

void Module83Arrival::ClearArrivalFlag() {
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->arrivalFlag = false;
}

void Module83Arrival::SetEntityPosition(int32_t x, int32_t y) {
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (!player) return;
    // The entity can exist without a record. In that case only its map position is set.
    if (player->data) {
        player->data->MapX = x;
        player->data->MapY = y;
    }
    player->SetMapPosition(float(x), float(y));
}

// For an arrival on the map already loaded. The camera is updated last, so that it works from the
// new position.
void Module83Arrival::PlaceOnMap(int32_t x, int32_t y) {
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (!player) return;
    player->ClearTarget();
    player->PlaceAt(float(x), float(y));
    player->UpdateCamera();
}

// The coordinates are unused here, so the record must already hold the arrival point when this is
// called. OnArrival writes MapX and MapY before it gets this far.
void Module83Arrival::ChangeMap(int32_t mapId, int32_t, int32_t) {
    // The scene places the own character from its record once the map is in.
    if (scene::MainScene* main = scene::MainScene::Current()) main->LoadMap(mapId);
}

int32_t Module83Arrival::CurrentMapValue() { return scene::SceneState::GetEnteredMapId(); }

// The point's id is not needed here, because CheckNearbyPoints has put it in
// Module83State::GuidePoint before the call.
void Module83Arrival::OnNearbyPoint(int32_t, bool openGuide) {
    if (!openGuide) return;
    framework::WindowOpenRequest request;
    request.windowName = n::kModule83GuideWindow;
    request.openArgument = 1;
    request.mode = 0;
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, request);
}

// ---------------------------------------------------------------- proxy

Module83Proxy::Module83Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module83Proxy::OnRegister() {
    // Bound once the facade holds the proxy (the hub skips the handler once
    // the proxy is gone); a removed proxy ignores the replies.
    active_ = true;
    // The binding outlives a removal, so registering the same proxy again only sets active_ and
    // does not bind OnArrival twice.
    if (bound_) return;
    bound_ = true;
    framework::OnPacketReply(this, net::Msg0233::kMessageId, &Module83Proxy::OnArrival, framework::ReplyCodes::Any);
}

void Module83Proxy::OnRemove() { active_ = false; }

bool Module83Proxy::SendOn(net::MessageBase& message) {
    // The connection may not exist yet when the proxy is constructed, so it is looked up again at
    // each send until one is found, and then kept. A true result means the message was handed to
    // the connection, not that the server answered.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log(std::string("no game connection; ") + message.Type().name + " dropped");
        return false;
    }
    connection_->Send(message);
    return true;
}

void Module83Proxy::SendOn(const framework::ICommandRequest& request) { SendOnMainConnection(connection_, request); }

bool Module83Proxy::Pending() const { return guard_.Pending(engine::Time::realtimeSinceStartup()); }

void Module83Proxy::SendTeleport(int32_t id) {
    // The guard is taken before the send and a refused request ends here, before the character's
    // action is touched. The time is real time, the same clock Pending reads.
    if (!guard_.TryBegin(engine::Time::realtimeSinceStartup())) return;
    Arrival().ResetAction();
    net::Msg0011 m;
    m.destinationId = id;
    // A request that never left waits for no reply.
    if (!SendOn(m)) guard_.OnFailure();
}

void Module83Proxy::RequestPlainA() { SendOn(framework::CommandRequest(n::kModule83PlainRequestAId)); }

void Module83Proxy::SendTravel(const ui::TravelTarget& target) {
    net::Msg0562 m;
    m.mapId = target.mapId;
    m.x = target.x;
    m.y = target.y;
    // A request for map 40113 at 100, 200 leaves as map 40103 at 2588, 7420; the caller's point is
    // dropped. Other maps go out unchanged.
    if (target.mapId == kJoinedMapA || target.mapId == kJoinedMapB) {
        m.mapId = kJoinedMapA;
        m.x = kJoinedX;
        m.y = kJoinedY;
    }
    SendOn(m);
}

// Sends the target as given: unlike SendTravel it does not redirect the joined maps. Neither of
// the two takes the teleport guard.
void Module83Proxy::SendMove(const ui::TravelTarget& target) {
    net::Msg0231 m;
    m.mapId = target.mapId;
    m.x = target.x;
    m.y = target.y;
    SendOn(m);
}

void Module83Proxy::SendFixed() {
    net::Msg0527 m;
    m.value = n::kModule83FixedRequestValue;
    SendOn(m);
}

void Module83Proxy::RequestPlainB() { SendOn(framework::CommandRequest(n::kModule83PlainRequestBId)); }

// The order matters throughout: the guard is released before anything can return early, and the
// record is written before the scene steps and notifications that may read it.
void Module83Proxy::OnArrival(const framework::NetPacket& packet) {
    if (!active_) return;
    // The scene's running tweens (a camera shake) end with any answer.
    ui::CameraShake::StopTweens();
    // Any answer, also a failed one or one that does not decode, ends the
    // pending teleport.
    guard_.OnReply();
    Arrival().ClearArrivalFlag();
    auto m = framework::MessageHub::Deserialize<net::Msg0233>(packet.Payload());
    if (!m) return;
    // Taken from any reply that decodes, also one with a failing result code. A flag other than 1
    // clears what an earlier arrival set.
    Module83State::ArrivalFlag = m->flag == 1;
    if (packet.ResultCode() == 0) {
        const int32_t mapId = m->mapId, x = m->x, y = m->y;
        IModule83Arrival& arrival = Arrival();
        arrival.BeforePlacement(mapId);
        auto& own = framework::DataManager::Instance().LocalPlayer;
        // Only the position and the value are written here. MapId keeps the old map for now,
        // because the comparison below needs it to tell a map change from a move on the same map.
        if (own) {
            own->MapX = x;
            own->MapY = y;
            own->ArrivalValue = m->value;
        }
        arrival.SetEntityPosition(x, y);
        framework::Send(AppFacade::Instance(), Module83Note::PositionUpdated, mapId);
        arrival.ReleaseHeldModel();
        // With the own character on map 10300, a reply for 10300 only places it, while a reply for
        // another map stores the new id, loads that map, posts MapChanged and then sets the map
        // bounds. Without a record there is no old map to compare, so the character is placed on
        // the current one.
        if (own && own->MapId != mapId) {
            own->MapId = mapId;
            arrival.ChangeMap(mapId, x, y);
            framework::Send(AppFacade::Instance(), Module83Note::MapChanged, mapId);
            arrival.SetMapBounds(x, y);
        } else {
            arrival.PlaceOnMap(x, y);
        }
        framework::Send(AppFacade::Instance(), Module03Shared::Tracker, false);
        // Runs after MapId is up to date, since the configured points are looked up by it.
        CheckNearbyPoints();
    }
    // Posted for a refused arrival as well, as long as the reply decoded, so listeners must not
    // take it as proof that the character moved.
    framework::Send(AppFacade::Instance(), Module83Note::ArrivalDone);
}

void Module83Proxy::CheckNearbyPoints() {
    IModule83Arrival& arrival = Arrival();
    // Maps with a value of 20000 or more have no point check. The interface's default of 9999999
    // falls under this too.
    if (arrival.CurrentMapValue() >= kFirstInstanceMapValue) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Points count only while an auto-travel request is pending, such as the one the walk
    // notification stores.
    if (!own || !ui::AutoTravel::pendingRequest) return;
    const framework::JsonValue* points = ui::ConfigLookup::NodeById(own->MapId);
    if (points == nullptr || !points->IsObject()) return;
    for (const auto& [key, point] : points->AsObject()) {
        if (!point.IsObject()) continue;
        const std::optional<int32_t> px = PointCoordinate(point, ui::AutoTravel::kPointXKey);
        const std::optional<int32_t> py = PointCoordinate(point, ui::AutoTravel::kPointYKey);
        if (!px || !py) continue;
        // The range is a square, tested per axis and excluding its edge. For a point at 500, 500
        // an arrival at 599, 401 is near, while 600, 500 is not.
        if (std::abs(own->MapX - *px) >= kNearbyRange || std::abs(own->MapY - *py) >= kNearbyRange) continue;
        int32_t id = 0;
        try {
            id = std::stoi(key);
        } catch (const std::exception&) {
            continue;
        }
        // Set before the call because the guide window speaks for this point, and set for quiet
        // points too. The loop goes on after a match, so with several points in range each is
        // reported and the last one stays in GuidePoint.
        Module83State::GuidePoint = id;
        arrival.OnNearbyPoint(id, id != n::kModule83QuietPointA && id != n::kModule83QuietPointB);
    }
}

// ---------------------------------------------------------------- command

std::vector<std::string> Module83CommandNames() {
    using N = Module83Note;
    return {N::TeleportRequest.Name(), N::PlainRequestA.Name(), ui::kModule83TravelRequest.Name(),
            N::MoveRequest.Name(),     N::FixedRequest.Name(),  N::PlainRequestB.Name()};
}

void Module83Command::Execute(framework::INotification& notification) {
    using N = Module83Note;
    // Handled before the proxy is fetched, so a walk works without one and does not quieten the
    // sound.
    if (Module83Shared::TravelNotification.Matches(notification)) {
        // A walk: no server request.
        if (const scene::TravelTarget* t = framework::BodyOf(Module83Shared::TravelNotification, notification)) {
            framework::IndexPair request;
            request.First = t->mapId;
            request.X = float(t->x);
            request.Y = float(t->y);
            request.Last = ui::AutoTravel::kTravelMoveKind;
            // Stored before the walk starts, and read again by CheckNearbyPoints if a server
            // arrival comes in while it is still pending.
            ui::AutoTravel::pendingRequest = request;
            ui::AutoTravel::GoTo(request);
        }
        return;
    }
    // A teleport quietens the sound, also when it is dropped: nothing new
    // sounds until the arrival (the set position, or the new map's music)
    // ends the quiet.
    if (N::TeleportRequest.Matches(notification)) framework::SoundSettings::Quiet();
    auto proxy = framework::RetrieveProxy<Module83Proxy>();
    if (!proxy) {
        engine::Debug::Log(std::string("Module83: no proxy for ") + notification.Name());
        return;
    }
    if (N::TeleportRequest.Matches(notification)) {
        // A notification without a usable body gives a null pointer here, and no request is sent.
        // The travel and move branches follow the same rule.
        if (const int32_t* id = framework::BodyOf(N::TeleportRequest, notification)) proxy->SendTeleport(*id);
    } else if (N::PlainRequestA.Matches(notification)) {
        proxy->RequestPlainA();
    } else if (ui::kModule83TravelRequest.Matches(notification)) {
        if (const auto* target = framework::BodyOf(ui::kModule83TravelRequest, notification))
            proxy->SendTravel(*target);
    } else if (N::MoveRequest.Matches(notification)) {
        if (const auto* target = framework::BodyOf(N::MoveRequest, notification)) proxy->SendMove(*target);
    } else if (N::FixedRequest.Matches(notification)) {
        proxy->SendFixed();
    } else if (N::PlainRequestB.Matches(notification)) {
        proxy->RequestPlainB();
    }
}

// Ties the command, the proxy and the window to the facade. It installs no arrival service, so
// Arrival uses the scene-backed fallback until one is installed separately.
void RegisterModule83() {
    framework::AppFacade::SetCommandEntry<Module83Command>(framework::CommandSlot::Module83Command,
                                                           Module83CommandNames());
    // The walk goes to the same command, outside the slot's six names.
    framework::AppFacade::SetModuleCommand<Module83Command>(Module83Shared::TravelNotification.Name());
    framework::AppFacade::SetProxyEntry<Module83Proxy>(framework::ProxySlot::Module83Proxy);
    RegisterModule83Window();
}

}  // namespace features
