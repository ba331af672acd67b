// A scene for trying the game widgets: a framed scroll grid of icon cells
// (normal, selected, greyed, disabled and badged looks) over the plain
// UI root. It draws with the development skin of the resource sample next
// to the program (build/data/dev) when it is there.
#pragma once

namespace app {

inline constexpr const char* kWidgetsScene = "Widgets";

void BuildWidgetsScene();
// Registers the scene's cell class (call with the other classes).
void RegisterWidgetsSceneTypes();

}  // namespace app
