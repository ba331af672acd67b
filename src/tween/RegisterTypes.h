// The tween engine's components in the reflection table (engine/core/
// Reflection.h), after the engine's own. The program calls this at start;
// the tween tests' fixture calls it too. Calling it again does nothing.
#pragma once

namespace tween {

void RegisterTypes();

}  // namespace tween
