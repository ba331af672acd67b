// The requests the scene entities send to the game server themselves: the
// own character's move reports, a drop's pick-up and a snapped position.
// Each goes out on the game connection; without one it is logged and
// dropped. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace net {
class MessageBase;
}

namespace scene {

class SceneRequests {
public:
    // False (and one log line) without a game connection.
    static bool Send(net::MessageBase& message);
    // Msg0008: the points (truncated toward zero), the direction, the rate.
    static bool SendMoveReport(const std::vector<engine::Vector2>& points, int32_t direction);
    // Msg0246: the drop's id, all 64 bits of it.
    static bool SendPickup(int64_t dropId);
    // Msg0653: the actor, the cell centre, the skill, the own id and
    // whether the actor is the own character.
    static bool SendSnapReport(int64_t entityId, int32_t x, int32_t y, int32_t skillId, int64_t ownId, bool own);
};

}  // namespace scene
