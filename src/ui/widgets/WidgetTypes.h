// Registers the code-built widgets' classes and the methods the engine
// calls by name on them (UI events, timed calls).
#pragma once

namespace ui {

void RegisterWidgetTypes();

}  // namespace ui
