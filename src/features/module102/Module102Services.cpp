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
    // Send has no result to hand back, so a standard exception ends here: it becomes a warning
    // with the kind and the error text and does not unwind into the item use that asked.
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
    // Each sender below asks this first. Through the short circuit of && the proxy's request is
    // not called while there is no proxy; the caller gets false and the log names the request that
    // was dropped.
    static bool Ready(const char* what) {
        if (Module102Requests::HasProxy()) return true;
        engine::Debug::LogWarning(std::string("scene request ") + what + " not sent: no Module102 proxy yet");
        return false;
    }
    bool SendWalkPath(const std::vector<engine::Vector2>& points, int32_t value) override {
        return Ready("walk") && Module102Requests::SendMsg0008(points, value);
    }
    bool SendPickUp(int64_t id) override { return Ready("pick-up") && Module102Requests::SendMsg0246(id); }
    bool SendPointRequest(int64_t id, float x, float y) override {
        return Ready("point") && Module102Requests::SendMsg0653(id, x, y);
    }
    bool SendTable(const engine::Value& table) override {
        return Ready("table") && Module102Requests::SendMsg0055(table);
    }
    bool SendAction(const engine::Value& order) override {
        return Ready("action") && Module102Requests::SendMsg0054(order);
    }
    void SendMsg0311(int64_t id) override {
        // With no return value, the caller cannot tell a dropped request from a sent one; only the
        // warning of Ready shows it.
        if (Ready("311")) Module102Requests::SendMsg0311(id);
    }
    void SendMsg0863(int64_t id) override {
        if (Ready("863")) Module102Requests::SendMsg0863(id);
    }
    bool SendCommand10400010() override { return Ready("10400010") && Module102Requests::SendRequest10400010(); }
    bool SendCommand10400011() override { return Ready("10400011") && Module102Requests::SendRequest10400011(); }
};

}  // namespace

IItemTableRequest& Module102TableRequest() {
    // A static of the function is made on the first call and lives until the program ends, so the
    // address given to the service below stays valid.
    static TableRequest tableRequest;
    return tableRequest;
}

void InstallModule102Services() {
    static SceneRequestSender sceneRequests;
    // A service that is already installed stays, so a second call, or another installer that ran
    // earlier, is not overridden.
    if (!engine::Service<framework::ISceneRequests>::Installed())
        engine::Service<framework::ISceneRequests>::Install(&sceneRequests);
    if (!engine::Service<IItemTableRequest>::Installed())
        engine::Service<IItemTableRequest>::Install(&Module102TableRequest());
}

}  // namespace features
