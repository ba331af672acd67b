// Installs the map entry's service (scene::IMapEntry) for the main scene.
// Calling it again changes nothing.
#pragma once

namespace scene {

void InstallMapEntryServices();

}  // namespace scene
