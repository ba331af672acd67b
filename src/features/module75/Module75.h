// What Module75 keeps on a player's record (PlayerData.Module75State):
// nothing that the framework fills.
#pragma once

namespace framework {
class PlayerData;
}

namespace features {

struct Module75State {};
Module75State& Module75StateOf(framework::PlayerData& player);

// Nothing to register until the module's command and proxy exist.
void RegisterModule75();

}  // namespace features
