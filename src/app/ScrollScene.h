// A scene for trying the kit's interaction components: a soft-clipped list
// of cells (an icon and two labels each) that scrolls vertically with a
// scroll bar beside it, and a gem that can be dragged onto a slot. A small
// reporter logs where the list's content is while it moves, where it
// settles, and where the gem lands, for whoever drives the scene.
#pragma once

namespace app {

inline constexpr const char* kScrollListScene = "ScrollList";

// Builds it in the current scene (call it from the scene's builder).
void BuildScrollListScene();

}  // namespace app
