// The services that the feature area offers to the layers below
// (framework/mvc/Services.h) and its modules to each other, installed by
// the program at start in start-up order with the other areas'
// (app/Startup.cpp).
#pragma once

namespace features {

// The Install... calls of the folders' table (src/features/modules.txt) in
// its order: the shared folders', then the modules'.
void InstallServices();

}  // namespace features
