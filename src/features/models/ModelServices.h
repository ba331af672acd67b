// What the window models ask of the scene: the character showcase's model of
// the own character.
#pragma once

namespace features {

void InstallModelServices();

}  // namespace features
