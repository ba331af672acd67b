// The feature modules' registrations, in start-up order. Each module folder
// has one registration function: its start-up command slot and names and
// its proxy slot (AppFacade::SetCommandEntry / SetProxyEntry, StartupTable.h),
// any command of its own (AppFacade::SetModuleCommand), the window registry
// names it provides (WindowNames) and its part of the own-character record
// (DataManager::AddOwnCharacterReader). The program calls RegisterModules()
// once at start, before the application facade is first used; calling it
// again sets the same entries again.
#pragma once

namespace features {

void RegisterModules();

}  // namespace features
