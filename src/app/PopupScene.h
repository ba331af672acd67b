// A small scene for trying the kit's interaction parts: a popup list of
// three languages and a group of three toggles, on a window. Each pick and
// each toggle change is logged, so a script driving the scene can check it.
#pragma once

namespace app {

// The scene's registered name.
inline constexpr const char* kPopupListScene = "PopupList";

// Builds it in the current scene (call it from the scene's builder).
void BuildPopupListScene();

}  // namespace app
