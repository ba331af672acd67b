// What Module102 installs: the table request of an item use goes out as the
// proxy's Msg0407 request.
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module102/Module102.h"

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

}  // namespace

IItemTableRequest& Module102TableRequest() {
    static TableRequest tableRequest;
    return tableRequest;
}

void InstallModule102Services() {
    if (!engine::Service<IItemTableRequest>::Installed())
        engine::Service<IItemTableRequest>::Install(&Module102TableRequest());
}

}  // namespace features
