// Scenes for trying the loading overlay (shown as a map entry shows it,
// with a message and 37 percent) and the update's loading window, drawn
// with the development skin of the resource sample next to the program
// (build/data/dev) when it is there.
#pragma once

namespace app {

inline constexpr const char* kLoadingScene = "Loading";
// The loading window of the resource update as the update flow shows it
// before its downloads start: the picture, the reward icons of the
// development reward table, the bar and the two buttons.
inline constexpr const char* kLoadingWindowScene = "LoadingWindow";

void BuildLoadingScene();
void BuildLoadingWindowScene();

}  // namespace app
