// The start scene's UI: a UI root with a window panel, a sliced frame with
// a filled bar and a round gauge, drawn from a tiny atlas made in code.
#pragma once

namespace app {

// Builds it in the current scene (call it from the scene's builder).
void BuildStartUI();

}  // namespace app
