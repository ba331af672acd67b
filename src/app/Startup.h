// What the program sets up before its first frame, in start-up order: every
// area's classes in the reflection table, then the feature modules'
// registrations, then the services of the upper areas.
#pragma once

namespace app {

void RegisterAreas();

}  // namespace app
