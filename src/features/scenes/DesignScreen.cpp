/*
 * Resets the UI roots, then applies a fixed screen scale and cover size and returns the new root.
 */
#include "features/scenes/DesignScreen.h"

#include "engine/core/GameObject.h"
#include "ui/globals/GameGlobals.h"
#include "ui/window/UIRoots.h"
#include "uikit/panel/UIScreenRoot.h"

namespace features::scenes {

engine::GameObject* ResetDesignScreen() {
    ui::UIRoots::Reset();
    engine::GameObject* root = ui::UIRoots::UIRoot();
    // A root without this component skips the scaling, but the cover size is still set.
    if (auto screen = root->GetComponent<uikit::UIScreenRoot>()) {
        screen->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        screen->manualHeight = 640;
    }
    ui::GameGlobals::CoverWidth = 1136 + 100;
    ui::GameGlobals::CoverHeight = 640 + 100;
    return root;
}

}  // namespace features::scenes
