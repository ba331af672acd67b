// What the program sets up before its first frame, in start-up order: every
// area's classes in the reflection table, then the feature modules'
// registrations, then the services of the upper areas.
#pragma once

#include <string>

namespace app {

void RegisterAreas();

// The interfaces the code calls that nothing installed, as one log line
// ("services not installed: A, B"); empty when every one is installed.
std::string UninstalledServicesLine();

}  // namespace app
