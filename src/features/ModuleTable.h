// The calls of the feature folders' table (src/features/modules.txt) in
// their order, as the program makes them: RegisterModules() runs
// StartCalls(), InstallServices() ServiceCalls() and RegisterScenes()
// SceneCalls(). The build writes them from the table
// (tools/moduletable/moduletable.py, into the build tree's
// src/features/generated/ModuleTable.cpp).
#pragma once

#include <span>

namespace features {

struct ModuleCall {
    // The folder whose line names the call, and the call's name.
    const char* folder;
    const char* name;
    void (*run)();
};

std::span<const ModuleCall> StartCalls();
std::span<const ModuleCall> ServiceCalls();
std::span<const ModuleCall> SceneCalls();

}  // namespace features
