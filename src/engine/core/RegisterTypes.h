// The engine's classes in the reflection table (Reflection.h). The program
// calls this at start, before anything is made or called by name;
// engine::test::Reset calls it for the tests. Calling it again does nothing.
#pragma once

namespace engine {

void RegisterTypes();

}  // namespace engine
