// The window models' test scene: the character showcase (client --scene list names it).
#pragma once

namespace features {

void RegisterModelsScenes();

}  // namespace features
