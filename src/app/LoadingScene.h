// A scene for trying the loading overlay: shown as a map entry shows it,
// with a message and 37 percent, drawn with the development skin of the
// resource sample next to the program (build/data/dev) when it is there.
#pragma once

namespace app {

inline constexpr const char* kLoadingScene = "Loading";

void BuildLoadingScene();

}  // namespace app
