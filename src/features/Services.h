// The services that the feature area offers to the layers below
// (framework/mvc/Services.h), installed by the program at start in
// start-up order with the other areas' (app/Startup.cpp).
#pragma once

namespace features {

void InstallServices();

}  // namespace features
