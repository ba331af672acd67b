/*
 * Passes native log lines unchanged to the engine's debug log.
 */
#include "platform/Log.h"

#include "engine/core/Log.h"

namespace platform {

void NSLog(std::string_view line) { engine::Debug::Log(line); }

}  // namespace platform
