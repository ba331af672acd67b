// The framework's own implementations of the interfaces it calls through
// service slots (its effects on the channels, the scenes and the log),
// installed at start before the upper areas' (the program calls
// InstallServices in start-up order). Calling it again changes nothing.
#pragma once

namespace framework {

void InstallServices();

}  // namespace framework
