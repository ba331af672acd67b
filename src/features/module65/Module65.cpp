/*
 * Hands the module over to the framework: RegisterModule65 provides its window name, command,
 * proxy, windows, notice hooks and reader of the own-character record. After that, control comes
 * from outside. The reader copies the record's state id and text into the player's module state,
 * and the hooks read that state's flag back when they are asked about a stage entry. The
 * server-time listener passes a sync on the module's map to the labelled entities held by
 * Module65Data.
 */
#include "features/module65/Module65.h"

#include <string>

#include "engine/core/Service.h"
#include "features/module01/Module01Window.h"
#include "features/module65/Module65FormWindows.h"
#include "features/module65/Module65ListWindows.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Proxy.h"
#include "features/module65/Module65SingleWindows.h"
#include "features/module65/Module65Window.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0005.h"
#include "ui/util/ConfigPath.h"

namespace features {

void Module65ServerTime::AfterServerTimeSet(int32_t mapId) {
    if (mapId == kModule65MapId) Module65Data::RefreshLabelledEntities();
}

// The listener is built on the first call and lives until the program ends, so callers may keep
// the reference.
Module65ServerTime& Module65ServerTimeListener() {
    static Module65ServerTime listener;
    return listener;
}

namespace {

// Module01's window announces a stage entry while the own character's
// state flag is set.
struct StageEntryHooks final : IModule01Hooks {
    bool StageEntryNoticeWanted() override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own && Module65StateOf(*own).GetFlag();
    }
    std::string HelpText(const char* key) override {
        // A text the table lacks comes back as an empty string.
        return ui::ConfigPath::GetString(Module65Data::GetTable(), key).value_or("");
    }
};

}  // namespace

void RegisterModule65() {
    framework::WindowNames::Provide(kModule65WindowName, "Module65");
    framework::AppFacade::SetCommandEntry<Module65Command>(framework::CommandSlot::Module65Command,
                                                           Module65Command::Names());
    framework::AppFacade::SetProxyEntry<Module65Proxy>(framework::ProxySlot::Module65Proxy);
    RegisterModule65Window();
    framework::OpenWindowCommand::RequestAtlasFirst(kModule65WindowName);
    RegisterModule65SingleWindows();
    RegisterModule65ListWindows();
    RegisterModule65FormWindows();
    // Static because the service is given its address, which must stay valid after this function
    // returns. Hooks that are already installed are kept.
    static StageEntryHooks stageEntryHooks;
    if (!engine::Service<IModule01Hooks>::Installed()) engine::Service<IModule01Hooks>::Install(&stageEntryHooks);
    // The own character's state: its flag set exactly when the record's
    // state id is 1 or more.
    framework::DataManager::AddOwnCharacterReader("Module65", [](const net::Msg0005& m, framework::LocalPlayerData& d) {
        // Id and name are copied even when the id is below 1, so a record with id 0 clears the
        // flag and also replaces the earlier id and name.
        Module65State& state = Module65StateOf(d);
        state.SetFlag(m.module65StateId >= 1);
        state.Id = m.module65StateId;
        state.Name = m.module65StateText;
        // The same record is the character's group: the hostility rules compare its id.
        d.GroupId = m.module65StateId;
    });
}

}  // namespace features
