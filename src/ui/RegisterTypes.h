// Registers the game UI's component classes by name (idempotent); also
// registers the UI kit's and the engine's.
#pragma once

namespace ui {

void RegisterTypes();

}  // namespace ui
