#include "features/module65/Module65.h"

#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0005.h"

namespace features {

Module65State& Module65StateOf(framework::PlayerData& player) { return player.Modules.Get<Module65State>(); }

void Module65Data::RefreshEntities() {
    if (!Entities) return;
    // A refresh may change the list: walk the entities it had.
    const std::vector<std::shared_ptr<IModule65Entity>> entities = *Entities;
    for (const auto& entity : entities) {
        if (entity) entity->Refresh();
    }
}

void Module65ServerTime::AfterServerTimeSet(int32_t mapId) {
    if (mapId == kModule65MapId) Module65Data::RefreshEntities();
}

Module65ServerTime& Module65ServerTimeListener() {
    static Module65ServerTime listener;
    return listener;
}

void RegisterModule65() {
    framework::WindowNames::Provide(kModule65WindowName, "Module65");
    framework::OpenWindowCommand::RequestAtlasFirst(kModule65WindowName);
    framework::DataManager::AddOwnCharacterReader("Module65", [](const net::Msg0005& m, framework::LocalPlayerData& d) {
        Module65State& state = Module65StateOf(d);
        state.Flag = m.module65StateId >= 1;
        state.Id = m.module65StateId;
        state.Text = m.module65StateText;
    });
}

}  // namespace features
