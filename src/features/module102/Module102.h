// The request senders of the Module102 proxy, the class-wide access
// through which scene and feature code reach them, and the proxy.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "features/world/EffectToggleFlags.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/Facade.h"

namespace net {
class MessageBase;
class Msg0056;
class Msg0224;
class Msg0357;
class Msg0503;
class Msg0247;
class Msg0635;
class Msg0654;
}  // namespace net

namespace features {

// The request senders of the Module102 proxy. Those that return a bool
// give false when nothing went out.
class IModule102Requests {
public:
    virtual ~IModule102Requests() = default;
    virtual bool SendMsg0008(const std::vector<engine::Vector2>& points, int32_t value) = 0;
    virtual bool SendMsg0054(const engine::Value& routeRecord) = 0;
    virtual void SendMsg0863(int64_t id) = 0;
    virtual void SendMsg0311(int64_t id) = 0;
    virtual bool SendRequest10400010() = 0;
    virtual bool SendRequest10400011() = 0;
    virtual void SendRequest10400706() = 0;
    virtual void SendRequest10400703() = 0;
    virtual void SendMsg0504(int32_t value) = 0;
    virtual bool SendMsg0246(int64_t id) = 0;
    virtual void SendMsg0407(int32_t kind, int32_t value) = 0;
    virtual bool SendMsg0055(const engine::Value& table) = 0;
    virtual void SendMsg0477(int32_t value) = 0;
    virtual bool SendMsg0653(int64_t id, float x, float y) = 0;
};

// Scene and feature code reach the Module102 proxy's senders through here;
// the proxy's constructor stores itself (replacing the one before) and its
// destructor takes itself out again. Calling with no proxy stored throws.
class Module102Requests {
public:
    static void SetProxy(IModule102Requests* proxy);
    // Forgets the proxy if it is the one stored.
    static void ClearProxy(const IModule102Requests* proxy);
    static bool HasProxy();

    static bool SendMsg0008(const std::vector<engine::Vector2>& points, int32_t value);
    static bool SendMsg0054(const engine::Value& routeRecord);
    static void SendMsg0863(int64_t id);
    static void SendMsg0311(int64_t id);
    static bool SendRequest10400010();
    static bool SendRequest10400011();
    static void SendRequest10400706();
    static void SendRequest10400703();
    static void SendMsg0504(int32_t value);
    static bool SendMsg0246(int64_t id);
    static void SendMsg0407(int32_t kind, int32_t value);
    static bool SendMsg0055(const engine::Value& table);
    static void SendMsg0477(int32_t value);
    static bool SendMsg0653(int64_t id, float x, float y);

private:
    static IModule102Requests& Proxy();
};

// The proxy of the local player's scene requests. It sends each request on
// the main connection (nothing while the connection is down) and handles
// the replies about the local player: a pick-up's result, a set position,
// a teleport and its group id. Its constructor makes it the current proxy of
// Module102Requests, which the scene's request sender (framework::
// SceneRequests, installed by InstallModule102Services) calls; its
// destructor takes it out again.
class Module102Proxy : public framework::Proxy, public IModule102Requests {
public:
    static constexpr const char* NAME = "Module102Proxy";
    // The keys of the table SendMsg0055 sends (both boxed int32).
    static constexpr const char* kTableModeKey = "mode";
    static constexpr const char* kTableValueKey = "value";
    // The rate every walk report carries.
    static constexpr int32_t kWalkRate = 100;
    // The message ids of the replies without a body: the action reply (the
    // action request's own id), the hold's end and the jump reply (the jump
    // request's id).
    static constexpr int32_t kActionResultId = 54;
    static constexpr int32_t kFlagClearId = 358;
    static constexpr int32_t kJumpResultId = 407;
    // The jump replies' texts: after a mode-2 jump, after any other.
    static constexpr int32_t kJumpMode2Text = 100224;
    static constexpr int32_t kJumpOtherText = 100225;
    // The effects of a hold's end, by the own character's model number 1-3.
    static constexpr const char* kHoldEffectA = "hold_end_a";
    static constexpr const char* kHoldEffectB = "hold_end_b";
    // The sound of an arrival at a set position.
    static constexpr const char* kArrivalSound = "arrive";
    // The planner id the server refused last (0: none).
    static inline int32_t RefusedNavigatorId = 0;

    Module102Proxy();
    ~Module102Proxy() override;

    // The mode of the last Msg0407 request (1 before any).
    int32_t LastJumpMode = 1;

    bool SendMsg0008(const std::vector<engine::Vector2>& points, int32_t value) override;
    // Msg0054 of an order that holds a scene::SkillRequest (any other sends
    // nothing, logged), with the selected target; first it sets the
    // caster's last request time to now and its request gap to 0.5.
    bool SendMsg0054(const engine::Value& routeRecord) override;
    void SendMsg0863(int64_t id) override;
    void SendMsg0311(int64_t id) override;
    bool SendRequest10400010() override;
    bool SendRequest10400011() override;
    void SendRequest10400706() override;
    void SendRequest10400703() override;
    void SendMsg0504(int32_t value) override;
    bool SendMsg0246(int64_t id) override;
    void SendMsg0407(int32_t kind, int32_t value) override;
    // The table: an unordered_map<string, engine::Value> with both keys
    // holding an int32; anything else sends nothing (logged).
    bool SendMsg0055(const engine::Value& table) override;
    void SendMsg0477(int32_t value) override;
    bool SendMsg0653(int64_t id, float x, float y) override;

    void OnMsg0224(const net::Msg0224& m, const framework::NetPacket& packet);
    // Any code: 0 lets a refused id go while the planner is in stage 3; any
    // other code remembers the planner's id and steps it back.
    void OnActionResult(const framework::NetPacket& packet);
    // The own character is held: its walk and action stop; a hold of value
    // 0 on a model in state 0 or 1 plays the end effect of its model number.
    void OnMsg0357(const net::Msg0357& m, const framework::NetPacket& packet);
    void OnFlagClear(const framework::NetPacket& packet);
    void OnMsg0503(const net::Msg0503& m, const framework::NetPacket& packet);
    void OnJumpResult(const framework::NetPacket& packet);
    void OnPickUpResult(const net::Msg0247& m, const framework::NetPacket& packet);
    void OnPositionSet(const net::Msg0056& m);
    void OnTeleport(const net::Msg0654& m, const framework::NetPacket& packet);
    // The own character's group id (any result code).
    void OnMsg0635(const net::Msg0635& m, const framework::NetPacket& packet);

private:
    // False (logged) without the game connection.
    bool SendOn(net::MessageBase& message);
};

// The proxy in its start-up slot.
void RegisterModule102();
// The item use's table request, and its installation.
class IItemTableRequest;
IItemTableRequest& Module102TableRequest();
void InstallModule102Services();

}  // namespace features
