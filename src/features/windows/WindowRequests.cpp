/*
 * Sends a window-open notification only for a name the component registry contains. The result
 * tells the caller whether the send ran without a standard exception.
 */
#include "features/windows/WindowRequests.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "ui/window/ComponentRegistry.h"

namespace features {

bool SendWindowRequest(const std::string& name, int32_t argument, int32_t mode) {
    if (!ui::ComponentRegistry::Instance().Contains(name)) {
        engine::Debug::LogWarning("window request for " + name + ": no such window");
        return false;
    }
    // Only exceptions derived from std::exception are turned into a false result; anything else
    // thrown still reaches the caller.
    try {
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{name, argument, mode, {}});
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("window request for " + name + ": " + e.what());
        return false;
    }
    return true;
}

}  // namespace features
