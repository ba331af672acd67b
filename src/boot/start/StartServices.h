// The start-up's classes reached by name (the SDK interface's "OnMessage",
// the start-up behaviour's entries) and its services.
#pragma once

namespace boot {

void RegisterStartTypes();
void InstallStartServices();

}  // namespace boot
