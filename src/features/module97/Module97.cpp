#include "features/module97/Module97.h"

#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0005.h"

namespace features {

Module97State& Module97StateOf(framework::PlayerData& player) { return player.Modules.Get<Module97State>(); }

void RegisterModule97() {
    framework::DataManager::AddOwnCharacterReader("Module97", [](const net::Msg0005& m, framework::LocalPlayerData& d) {
        Module97StateOf(d).Flag = m.module97Value > 0;
    });
}

}  // namespace features
