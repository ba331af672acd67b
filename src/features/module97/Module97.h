// What Module97 keeps on a player's record (PlayerData.Module97State): its
// flag, filled for the own character from the own-character record.
#pragma once

namespace framework {
class PlayerData;
}

namespace features {

struct Module97State {
    bool Flag = false;
};
Module97State& Module97StateOf(framework::PlayerData& player);

// Its part of the own-character record.
void RegisterModule97();

}  // namespace features
