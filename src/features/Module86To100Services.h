// The links of Module95, Module96 and the debug window to the scene and to
// the modules around them (part of InstallServices).
#pragma once

namespace features {

// Installs each link not installed yet: Module95's gift window, Module96's
// scene, the phrase panel's scene and the debug window's test buttons.
void InstallModule86To100Services();

}  // namespace features
