// A scene that shows the development map's ground streaming in: its map
// data file read, its tiles loaded around a view that pans slowly across
// the map, under an orthographic camera looking down on the ground.
#pragma once

namespace app {

// The scene's registered name.
inline constexpr const char* kMapScene = "Map";

// Builds it in the current scene (call it from the scene's builder).
void BuildMapScene();

}  // namespace app
