// A small scene for trying text: a window with a Chinese title and a name
// field (a label with an input field and a collider, so that a tap selects
// it and the keyboard types into it).
#pragma once

namespace app {

// The scene's registered name.
inline constexpr const char* kTextInputScene = "TextInput";

// Builds it in the current scene (call it from the scene's builder).
void BuildTextInputScene();

}  // namespace app
