// The services that the feature area offers to the layers below
// (framework/mvc/Services.h) and its modules to each other, installed by
// the program at start in start-up order with the other areas'
// (app/Startup.cpp).
#pragma once

namespace features {

// The shared folders' install functions, then every module's in the order
// of RegisterModules().
void InstallServices();

}  // namespace features
