// What the layers below read of the game settings and the display filter:
// the sound channels' switches, the display-mode button's level, the
// players' hide options and the filter's view of the scene; and the debug
// window's filter buttons.
#pragma once

namespace features {

void InstallGameSettingsServices();

}  // namespace features
