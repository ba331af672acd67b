#include "features/module75/Module75.h"

#include "framework/data/EntityData.h"

namespace features {

Module75State& Module75StateOf(framework::PlayerData& player) { return player.Modules.Get<Module75State>(); }

void RegisterModule75() {}

}  // namespace features
