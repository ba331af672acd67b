// The services the game UI offers the layers below it, installed once at
// start (the program calls InstallServices in start-up order; tests after a
// reset). Calling it again changes nothing.
#pragma once

namespace ui {

void InstallServices();

}  // namespace ui
