// The platform log of the native side. Lines go to the engine's log (and
// so to its listeners and the log file); nothing here keeps them.
#pragma once

#include <string_view>

namespace platform {

void NSLog(std::string_view line);

}  // namespace platform
