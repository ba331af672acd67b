// A scene that shows the main scene on the development map without a
// server: an own character of its own on the map at the development
// server's entry point, the camera on it, the ground streaming in.
#pragma once

#include <cstdint>

namespace app {

// The scene's registered name.
inline constexpr const char* kMainSceneView = "MainScene";

// Builds it in the current scene (call it from the scene's builder); the
// own character stands on the development map, or on mapId at (x, y).
void BuildMainSceneView();
void BuildMainSceneViewOn(int32_t mapId, int32_t x, int32_t y);

}  // namespace app
