#include "features/module73/Module73.h"

#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0005.h"
#include "scene/player/PlayerLook.h"
#include "ui/globals/GameGlobals.h"

namespace features {

Module73Items& Module73ItemsOf(framework::PlayerData& player) { return player.Modules.Get<Module73Items>(); }

void RegisterModule73() {
    framework::DataManager::AddOwnCharacterReader("Module73", [](const net::Msg0005& m, framework::LocalPlayerData& d) {
        if (m.module73ItemId == 0) return;
        Module73ItemsOf(d).Items[kModule73OwnItemKey] = Module73Data{m.module73ItemId, 1, 1};
        // The hostility rule reads the entry's id from the stat table.
        d.Stats[ui::GameGlobals::kGroupStatKey] = m.module73ItemId;
        // The title the model and the selection rules read.
        scene::LookOf(d).titles[kModule73OwnItemKey] = m.module73ItemId;
    });
}

}  // namespace features
