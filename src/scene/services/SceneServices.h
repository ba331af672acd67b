// The scene services offered to the layers below (the error-code table and
// its loading from the start-up files), and the action bar's host and the
// class table of basic attacks (unless installed already), installed once at start after the lower
// areas' services. Calling it again changes nothing.
#pragma once

namespace scene {

void InstallSceneServices();
// The player action menu's scene flag (part of InstallSceneServices).
void InstallPlayerMenuScene();

}  // namespace scene
