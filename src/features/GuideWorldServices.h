// The guide's world in the game: what the guide and story sequences ask of
// the scene, the main screen's HUD (Module82), the camera rig, the movement
// pad's hint, the periodic action service and the item panels, each call
// passed to the part that does it. Installed with the feature area's
// services; a test scene may install its own world over it. Main thread
// only.
#pragma once

#include "features/guide/GuideWorld.h"

namespace features {

// The game's world (one instance for the run).
IGuideWorld& GameGuideWorld();
// Installs it as the guide's world (part of InstallServices).
void InstallGuideWorldServices();

}  // namespace features
