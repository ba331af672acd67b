// A scene for looking at 3D models: the development character from its
// bundle, its animator set running, under a perspective camera, turning
// slowly.
#pragma once

namespace app {

// The scene's registered name.
inline constexpr const char* kModelScene = "Model";

// Builds it in the current scene (call it from the scene's builder).
void BuildModelScene();

}  // namespace app
