// A scene that shows a player character assembled from the development
// sample's bundles: a mounted player in an outfit, holding a sword with its
// effect, with its table attachment, name and group labels, and two more
// players of other classes on foot, walking back and forth, seen as the
// map's camera sees them.
#pragma once

namespace app {

// The scene's registered name.
inline constexpr const char* kPlayerScene = "Player";

// Builds it in the current scene (call it from the scene's builder).
void BuildPlayerScene();

}  // namespace app
