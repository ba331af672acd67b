/*
 * Each sender fills one message and returns the result of Send, which looks up the default
 * connection anew on every call. True means the message was handed to the connection, not that the
 * server received it.
 */
#include "scene/entity/SceneRequests.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "framework/connection/NetworkSession.h"
#include "net/messages/Msg0008.h"
#include "net/messages/Msg0246.h"
#include "net/messages/Msg0653.h"
#include "net/messages/Msg1011.h"
#include "scene/entity/EntityNames.h"

namespace scene {

bool SceneRequests::Send(net::MessageBase& message) {
    auto connection = framework::ConnectionRegistry::Find(framework::ConnectionRegistry::DefaultName);
    if (!connection) {
        engine::Debug::Log(std::string("scene request: no game connection; ") + message.Type().name + " dropped");
        return false;
    }
    connection->Send(message);
    return true;
}

bool SceneRequests::SendMoveReport(const std::vector<engine::Vector2>& points, int32_t direction) {
    net::Msg0008 m;
    // The points keep their order, and an empty list still sends a report with its direction and
    // rate. Send comes after the loop, so an exception from a conversion leaves nothing sent.
    for (const engine::Vector2& p : points) {
        auto point = std::make_unique<net::Msg1011>();
        point->x = engine::CheckedInt<int32_t>(p.x, "Msg0008", "x");
        point->y = engine::CheckedInt<int32_t>(p.y, "Msg0008", "y");
        m.points.push_back(std::move(point));
    }
    m.direction = direction;
    m.moveRate = entity_names::kMoveReportRate;
    return Send(m);
}

bool SceneRequests::SendPickup(int64_t dropId) {
    net::Msg0246 m;
    m.entityId = dropId;
    return Send(m);
}

// The values go out as given; only the flag changes form, to 1 or 0.
bool SceneRequests::SendSnapReport(int64_t entityId, int32_t x, int32_t y, int32_t skillId, int64_t ownId, bool own) {
    net::Msg0653 m;
    m.entityId = entityId;
    m.x = x;
    m.y = y;
    m.skillId = skillId;
    m.ownId = ownId;
    m.isOwn = own ? 1 : 0;
    return Send(m);
}

}  // namespace scene
