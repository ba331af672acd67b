#include "engine/core/Service.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

void ReportMissingService(std::string_view serviceName) {
    Debug::Log("service " + std::string(serviceName) + " is not installed; going on without it");
}

}  // namespace engine::detail
