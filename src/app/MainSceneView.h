// A scene that shows the main scene on the development map without a
// server: an own character of its own on the map at the development
// server's entry point, the camera on it, the ground streaming in.
#pragma once

namespace app {

// The scene's registered name.
inline constexpr const char* kMainSceneView = "MainScene";

// Builds it in the current scene (call it from the scene's builder).
void BuildMainSceneView();

}  // namespace app
