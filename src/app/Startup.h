// What the program sets up before its first frame, in start-up order: every
// area's classes in the reflection table, then the feature modules'
// registrations, then the services of the upper areas; and what it does
// on quitting.
#pragma once

#include <string>

namespace app {

void RegisterAreas();

// The interfaces the code calls that nothing installed, as one log line
// ("services not installed: A, B"); empty when every one is installed.
std::string UninstalledServicesLine();

// What the program does on quitting, after its last frame: the scene is
// destroyed (OnDisable / OnDestroy as usual), then the entities, while the
// channels they listen on are still there, and the preferences set during
// the run are saved, as the engine does on quit.
void Quit();

}  // namespace app
