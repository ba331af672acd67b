/*
 * Hands each scene request to the ISceneRequests service and holds no state of its own. The sender
 * is looked up again on each call, so one installed, replaced or removed between two calls takes
 * effect at once. Without a sender the bool requests short-circuit to false, the same answer a
 * sender gives when it refuses, so a caller cannot tell the two apart.
 */
#include "framework/connection/SceneRequests.h"

#include "engine/core/Service.h"

namespace framework {

bool SceneRequests::SendWalkPath(const std::vector<engine::Vector2>& points, int32_t value) {
    auto* sender = engine::Service<ISceneRequests>::Get();
    return sender && sender->SendWalkPath(points, value);
}

bool SceneRequests::SendPickUp(int64_t id) {
    auto* sender = engine::Service<ISceneRequests>::Get();
    return sender && sender->SendPickUp(id);
}

bool SceneRequests::SendPointRequest(int64_t id, float x, float y) {
    auto* sender = engine::Service<ISceneRequests>::Get();
    return sender && sender->SendPointRequest(id, x, y);
}

bool SceneRequests::SendTable(const engine::Value& table) {
    auto* sender = engine::Service<ISceneRequests>::Get();
    return sender && sender->SendTable(table);
}

bool SceneRequests::SendAction(const engine::Value& order) {
    auto* sender = engine::Service<ISceneRequests>::Get();
    return sender && sender->SendAction(order);
}

// With no sender the request is dropped and the caller gets no sign of it.
void SceneRequests::SendMsg0311(int64_t id) {
    if (auto* sender = engine::Service<ISceneRequests>::Get()) sender->SendMsg0311(id);
}

void SceneRequests::SendMsg0863(int64_t id) {
    if (auto* sender = engine::Service<ISceneRequests>::Get()) sender->SendMsg0863(id);
}

bool SceneRequests::SendCommand10400010() {
    auto* sender = engine::Service<ISceneRequests>::Get();
    return sender && sender->SendCommand10400010();
}

bool SceneRequests::SendCommand10400011() {
    auto* sender = engine::Service<ISceneRequests>::Get();
    return sender && sender->SendCommand10400011();
}

}  // namespace framework
