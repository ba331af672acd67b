// Module83, travel by the server: the request notifications other parts of
// the client post (teleport, travel to a point, move, the fixed request and
// two body-less requests), the proxy that sends them and handles the
// arrival reply (the own character placed on its map or the scene switched
// to the new one), and the command. The travel window and its map views
// are in Module83Window.h.
//
// One teleport is in flight at a time: the guard lets the next one go once
// the arrival reply came, the send failed or the reply is overdue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/guidance/GuideWindowRequest.h"
#include "features/module83/Module83Names.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "scene/main/LocalPlayerEntry.h"
#include "scene/state/SceneState.h"
#include "ui/travel/AutoTravel.h"
#include "ui/travel/TeleportGuard.h"

namespace framework {
class IConnection;
class ICommandRequest;
class NetPacket;
class PlayerData;
}  // namespace framework
namespace net {
class MessageBase;
}

namespace features {

struct Module83Note {
    // Requests (the command's names).
    static constexpr framework::NotificationDef<int32_t> TeleportRequest{"Module83TeleportRequest"};
    static constexpr framework::NotificationDef<> PlainRequestA{"Module83PlainRequestA"};
    static constexpr framework::NotificationDef<ui::TravelTarget> MoveRequest{"Module83MoveRequest"};
    static constexpr framework::NotificationDef<> FixedRequest{"Module83FixedRequest"};
    static constexpr framework::NotificationDef<> PlainRequestB{"Module83PlainRequestB"};

    // Posted on arrival.
    static constexpr framework::NotificationDef<int32_t> PositionUpdated{names::kModule83PositionUpdatedNote};
    static constexpr framework::NotificationDef<int32_t> MapChanged{"MapChanged"};
    static constexpr framework::NotificationDef<> ArrivalDone{"Module83ArrivalDone"};

    // The window's interests.
    static constexpr framework::NotificationDef<std::shared_ptr<framework::PlayerData>> PlayerEntered{
        "Module83PlayerEntered"};
    static constexpr framework::NotificationDef<std::shared_ptr<framework::PlayerData>> PlayerAdded{
        "Module83PlayerAdded"};
    static constexpr framework::NotificationDef<int64_t> PlayerRemoved{"Module83PlayerRemoved"};
    static constexpr framework::NotificationDef<int32_t> ShowMap{"Module83ShowMap"};
    static constexpr framework::NotificationDef<> WindowReady{"Module83WindowReady"};
    static constexpr framework::NotificationDef<> WindowClosed{"Module83WindowClosed"};
    static constexpr framework::NotificationDef<> Map10300Shown{names::kModule83Map10300Shown};
};

// What the arrival state holds beyond the own character's record.
struct Module83State {
    // Set from the arrival reply's flag (1 = set): the scene's map banner
    // shows at the end of the next map entry.
    static inline bool& ArrivalFlag = scene::SceneState::MapBannerWanted;
    // The configured point the own character arrived next to: the NPC the
    // guide's talk window then speaks for.
    static inline int32_t& GuidePoint = TalkNpc::id;
    static void Reset();
};

// What an arrival does to the scene and to other modules. The default
// (Module83Arrival, used when none is installed) works on the scene itself
// and leaves the other modules' parts alone; the module installs one that
// reaches them (through the interfaces below).
class IModule83Arrival {
public:
    static constexpr const char* kServiceName = "features::IModule83Arrival";
    virtual ~IModule83Arrival() = default;
    // A teleport goes out: the own character's action stops.
    virtual void ResetAction() {}
    // Before the placement: tweens stopped, the map's attachments or the
    // periodic action cleared, the skill panel's flag and the model view.
    virtual void BeforePlacement(int32_t /*mapId*/) {}
    // The screen effect the own character carried where it stood goes.
    virtual void ReleaseHeldModel() {}
    // Any teleport reply: the local player's arrival flag is cleared.
    virtual void ClearArrivalFlag() {}
    // A successful one: the local player entity's record and map position at (x, y).
    virtual void SetEntityPosition(int32_t /*x*/, int32_t /*y*/) {}
    // The own character on the same map at (x, y).
    virtual void PlaceOnMap(int32_t /*x*/, int32_t /*y*/) {}
    // The scene switched to the map, the own character at (x, y) there.
    virtual void ChangeMap(int32_t /*mapId*/, int32_t /*x*/, int32_t /*y*/) {}
    // The map view set from the own character's position on the new map
    // (after the map change was told).
    virtual void SetMapBounds(int32_t /*x*/, int32_t /*y*/) {}
    // The scene's current map value: 9999999 without a map record.
    virtual int32_t CurrentMapValue() { return 9999999; }
    // A configured point next to the arrival: the guide window (unless the
    // point is quiet) and the two points' overlays.
    virtual void OnNearbyPoint(int32_t /*pointId*/, bool /*openGuide*/) {}
};

// The other modules' parts of an arrival, one interface a module; none
// installed: that part is left out.
//
// The request hub's entity attachments, cleared by an arrival on its maps
// (28100-28740).
class IArrivalAttachments {
public:
    static constexpr const char* kServiceName = "features::IArrivalAttachments";
    virtual ~IArrivalAttachments() = default;
    virtual void ClearAttachments() = 0;
};
// The main screen's skill panel, its slots made ready before the placement.
class IArrivalSkillSlots {
public:
    static constexpr const char* kServiceName = "features::IArrivalSkillSlots";
    virtual ~IArrivalSkillSlots() = default;
    virtual void MakeSlotsReady() = 0;
};
// Module24's button, shown at the first overlay point.
class IModule24ArrivalOverlay {
public:
    static constexpr const char* kServiceName = "features::IModule24ArrivalOverlay";
    virtual ~IModule24ArrivalOverlay() = default;
    virtual void ShowOverlay() = 0;
};
// Module65's overlay, shown at the second overlay point.
class IModule65ArrivalOverlay {
public:
    static constexpr const char* kServiceName = "features::IModule65ArrivalOverlay";
    virtual ~IModule65ArrivalOverlay() = default;
    virtual void ShowOverlay() = 0;
};

// The scene-backed arrival (the local player, the main scene).
class Module83Arrival : public IModule83Arrival {
public:
    void ResetAction() override;
    void BeforePlacement(int32_t mapId) override;
    void ReleaseHeldModel() override;
    void ClearArrivalFlag() override;
    void SetEntityPosition(int32_t x, int32_t y) override;
    void PlaceOnMap(int32_t x, int32_t y) override;
    void ChangeMap(int32_t mapId, int32_t x, int32_t y) override;
    int32_t CurrentMapValue() override;
    void OnNearbyPoint(int32_t pointId, bool openGuide) override;
};

class Module83Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule83ProxyName;
    static constexpr int32_t kNearbyRange = 100;
    static constexpr int32_t kNoMapValue = 9999999;
    static constexpr int32_t kFirstInstanceMapValue = 20000;

    Module83Proxy();
    void OnRegister() override;
    void OnRemove() override;

    // One at a time: nothing goes out while a teleport is pending.
    void SendTeleport(int32_t id);
    void RequestPlainA();
    void SendTravel(const ui::TravelTarget& target);
    void SendMove(const ui::TravelTarget& target);
    void SendFixed();
    void RequestPlainB();
    void OnArrival(const framework::NetPacket& packet);
    void CheckNearbyPoints();

    bool Pending() const;

private:
    bool SendOn(net::MessageBase& message);
    void SendOn(const framework::ICommandRequest& request);
    std::shared_ptr<framework::IConnection> connection_;
    ui::TeleportGuard guard_;
    bool bound_ = false, active_ = false;
};

class Module83Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

// The six request names, in the command's order (the walk notification is
// registered on its own).
std::vector<std::string> Module83CommandNames();

void RegisterModule83();
// Registers its test scenes (client --scene list names them).
void RegisterModule83Scenes();
// The arrival of the running game: the scene-backed steps, the map view
// moved to the arrival point on a map change, and the other modules' parts.
void InstallModule83Services();

}  // namespace features
