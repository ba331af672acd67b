// The scene-instance feature's registration: its windows by registry name,
// the classes called by name, and the subsystem-52 window service that
// Module51 uses to close the instance window.
#pragma once

namespace features {

void RegisterInstance();
// Registers its test scenes (client --scene list names them).
void RegisterInstanceScenes();
void InstallInstanceServices();
// The automatic play's view of the progress panel (part of InstallInstanceServices).
void InstallInstanceProgress();

}  // namespace features
