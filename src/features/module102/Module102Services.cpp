// What Module102 installs: the table request of an item use goes out as the
// proxy's Msg0407 request.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module102/Module102.h"
#include "framework/connection/SceneRequests.h"

namespace features {

namespace {

struct TableRequest final : IItemTableRequest {
    void Send(int32_t kind, int32_t value) override {
        try {
            Module102Requests::SendMsg0407(kind, value);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning("table request " + std::to_string(kind) + " not sent: " + e.what());
        }
    }
};

// The scene's requests go to the proxy once the session has made it; before
// that nothing goes out.
struct SceneRequestSender final : framework::ISceneRequests {
    static framework::ISceneRequests* Target(const char* what) {
        framework::ISceneRequests* target = Module102Requests::SceneSender();
        if (!target)
            engine::Debug::LogWarning(std::string("scene request ") + what + " not sent: no Module102 proxy yet");
        return target;
    }
    bool SendWalkPath(const std::vector<engine::Vector2>& points, int32_t value) override {
        auto* t = Target("walk");
        return t && t->SendWalkPath(points, value);
    }
    bool SendPickUp(int64_t id) override {
        auto* t = Target("pick-up");
        return t && t->SendPickUp(id);
    }
    bool SendPointRequest(int64_t id, float x, float y) override {
        auto* t = Target("point");
        return t && t->SendPointRequest(id, x, y);
    }
    bool SendTable(const engine::Value& table) override {
        auto* t = Target("table");
        return t && t->SendTable(table);
    }
    bool SendAction(const engine::Value& order) override {
        auto* t = Target("action");
        return t && t->SendAction(order);
    }
    void SendMsg0311(int64_t id) override {
        if (auto* t = Target("311")) t->SendMsg0311(id);
    }
    void SendMsg0863(int64_t id) override {
        if (auto* t = Target("863")) t->SendMsg0863(id);
    }
    bool SendCommand10400010() override {
        auto* t = Target("10400010");
        return t && t->SendCommand10400010();
    }
    bool SendCommand10400011() override {
        auto* t = Target("10400011");
        return t && t->SendCommand10400011();
    }
};

}  // namespace

IItemTableRequest& Module102TableRequest() {
    static TableRequest tableRequest;
    return tableRequest;
}

void InstallModule102Services() {
    static SceneRequestSender sceneRequests;
    if (!engine::Service<framework::ISceneRequests>::Installed())
        engine::Service<framework::ISceneRequests>::Install(&sceneRequests);
    if (!engine::Service<IItemTableRequest>::Installed())
        engine::Service<IItemTableRequest>::Install(&Module102TableRequest());
}

}  // namespace features
