// The framework's components in the reflection table (engine/core/
// Reflection.h), after the engine's own. The program calls this at start;
// the framework tests that need the classes by name call it too. Calling it
// again does nothing.
#pragma once

namespace framework {

void RegisterTypes();

}  // namespace framework
