// The UI kit's components in the reflection table (engine/core/
// Reflection.h), after the engine's own. The program calls this at start;
// the kit tests' fixture calls it too. Calling it again does nothing.
#pragma once

namespace uikit {

void RegisterTypes();

}  // namespace uikit
