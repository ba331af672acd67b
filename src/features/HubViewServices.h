// The request hub's intro scene's neighbours: the guide session's scene flag
// and the main screen's skip anchor.
#pragma once

namespace features {

// Installs the intro scene's hooks (IIntroSceneHooks).
void InstallHubViewServices();

}  // namespace features
