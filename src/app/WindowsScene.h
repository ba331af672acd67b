// A scene for trying the window framework: two registered windows opened by
// name over each other with the backdrop behind the newer one, and a notice.
// It draws with the development skin of the resource sample next to the
// program (build/data/dev) when it is there.
#pragma once

namespace app {

inline constexpr const char* kWindowsScene = "Windows";

void BuildWindowsScene();
// Registers the scene's two window classes (call with the other classes).
void RegisterWindowsSceneTypes();

}  // namespace app
