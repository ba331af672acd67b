// The feature modules' registrations, in start-up order: the Register...
// calls of the folders' table (src/features/modules.txt), which the build
// writes out (features/ModuleTable.h). A module's registration sets its
// start-up command slot and names and its proxy slot
// (AppFacade::SetCommandEntry / SetProxyEntry, StartupTable.h), any command
// of its own (AppFacade::SetModuleCommand), the window registry names it
// provides (WindowNames) and its part of the own-character record
// (DataManager::AddOwnCharacterReader). The program calls RegisterModules()
// once at start, before the application facade is first used; calling it
// again sets the same entries again.
#pragma once

namespace features {

void RegisterModules();

}  // namespace features
