// The links of Modules 86-100 and the debug window to the scene and to
// the modules around them (part of InstallServices).
#pragma once

namespace features {

// Installs each link not installed yet: Module95's gift window, Module98's
// window hooks, the target button's and Module96's scene, the phrase
// panel's scene, the debug window's test buttons and Module92's event host.
void InstallModule86To100Services();

}  // namespace features
