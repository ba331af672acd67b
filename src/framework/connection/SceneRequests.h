// The local player's scene requests as the scene sends them: its walk, the
// pick-up of a drop, a point request, a key/value table, its actions (a
// skill, the interaction with an object, the opening of one) and the two
// commands of its action routine (the start and the cancel of an action).
// The module that owns these requests installs their sender
// (engine::Service<ISceneRequests>) and builds every message; the statics
// below hand each call to it. Each returns false when nothing went out: no
// sender installed (one log line) or no game connection; SendMsg0311 and
// SendMsg0863 report nothing. Main thread only.
//
//   framework::SceneRequests::SendPickUp(dropId);
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace framework {

class ISceneRequests {
public:
    static constexpr const char* kServiceName = "framework::ISceneRequests";
    virtual ~ISceneRequests() = default;
    // The walk report: the points (truncated toward zero) and a value.
    virtual bool SendWalkPath(const std::vector<engine::Vector2>& points, int32_t value) = 0;
    // A drop's pick-up, all 64 bits of its id.
    virtual bool SendPickUp(int64_t id) = 0;
    // A point request for an actor at (x, y).
    virtual bool SendPointRequest(int64_t id, float x, float y) = 0;
    // A key/value table (an unordered_map<string, engine::Value>).
    virtual bool SendTable(const engine::Value& table) = 0;
    // An action order (the scene's skill request); it starts the request gap.
    virtual bool SendAction(const engine::Value& order) = 0;
    // The interaction with an object and the opening of one, by entity id.
    virtual void SendMsg0311(int64_t id) = 0;
    virtual void SendMsg0863(int64_t id) = 0;
    // The body-less commands 10400010 and 10400011.
    virtual bool SendCommand10400010() = 0;
    virtual bool SendCommand10400011() = 0;
};

class SceneRequests {
public:
    static bool SendWalkPath(const std::vector<engine::Vector2>& points, int32_t value);
    static bool SendPickUp(int64_t id);
    static bool SendPointRequest(int64_t id, float x, float y);
    static bool SendTable(const engine::Value& table);
    static bool SendAction(const engine::Value& order);
    static void SendMsg0311(int64_t id);
    static void SendMsg0863(int64_t id);
    static bool SendCommand10400010();
    static bool SendCommand10400011();
};

}  // namespace framework
