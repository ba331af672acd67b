// The feature area's classes that the engine reaches by name (components
// with engine messages such as OnGUI); called once at start with the other
// areas' (app/Startup.cpp). The modules register their own windows.
#pragma once

namespace features {

void RegisterTypes();

}  // namespace features
