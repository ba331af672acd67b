#pragma once
// The UI's scale and the screen measured in UI units, read by the windows
// and blockers that size themselves to the screen.

#include "engine/core/Math.h"
#include "engine/input/Screen.h"
#include "framework/mvc/Services.h"

namespace framework {

// A UI scale as given, or 1 while it is unset (zero or less).
constexpr float UsableUiScale(float scale) { return scale > 0 ? scale : 1.0f; }

// The main scene's UI scale (screen pixels per UI unit), 1 until a main
// scene has set it.
inline float CurrentUiScale() { return UsableUiScale(SceneContext::UiScale); }

// A screen of width x height pixels in UI units at the given scale.
inline engine::Vector2 ScreenInUiUnits(int32_t width, int32_t height, float scale) {
    const float k = UsableUiScale(scale);
    return engine::Vector2(float(width) / k, float(height) / k);
}

// The current screen in UI units at the main scene's UI scale.
inline engine::Vector2 CurrentScreenInUiUnits() {
    return ScreenInUiUnits(engine::Screen::width(), engine::Screen::height(), SceneContext::UiScale);
}

}  // namespace framework
