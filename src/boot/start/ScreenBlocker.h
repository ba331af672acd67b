// The screen blocker: a dimmed, touch-swallowing layer with a spinner over
// everything (render queue 4010) while the client waits for something it
// cannot show progress for, above all the connect to the chosen server.
// One at a time; it hides itself 150 ticks of the main event channel after
// it was shown unless someone hides it first.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace framework {
class LoadParam;
}

namespace boot {

class ScreenBlocker {
public:
    static constexpr int kPanelDepth = 20;
    static constexpr int kRenderQueue = 4010;
    static constexpr const char* kDimmerSprite = "blocker_dim";
    static constexpr float kDimmerAlpha = 0.7f;
    static constexpr int kDimmerSize = 5000;
    static constexpr int kHideTicks = 150;
    static constexpr const char* kSpinnerBundle = "spinner";
    static constexpr const char* kSpinnerFolder = "ui";
    static constexpr const char* kSpinnerPrefab = "spinner";

    // Creates the blocker under `owner` unless one exists.
    static void Show(engine::GameObject* owner);
    // Removes the blocker when there is one.
    static void Hide();
    static void OnSpinnerLoaded(framework::LoadParam& asset);

    static engine::GameObject* blocker();
    static engine::GameObject* owner();
};

}  // namespace boot
