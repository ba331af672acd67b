// The demo scene (client --scene Demo): a UI root with a window panel, a
// sliced frame with a filled bar and a round gauge, drawn from a tiny atlas
// made in code. The frame logs a tap ("start window: clicked") and drags the
// window, logging where it was let go ("start window: released at X, Y").
#pragma once

namespace app {

inline constexpr const char* kDemoScene = "Demo";

// Builds it in the current scene (the scene's builder).
void BuildDemoScene();

}  // namespace app
