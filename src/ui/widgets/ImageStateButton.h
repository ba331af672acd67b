// Shows its target sprite's normal, hover and pressed sprite by the
// pointer's state (the switch view sets the target and the three names).
// The target keeps its size when its sprite changes.
#pragma once

#include <string>

#include "uikit/interact/UIButtons.h"

namespace ui {

class ImageStateButton : public uikit::UIImageSwapButton {
public:
    ImageStateButton() { pixelPerfectOnSwap = false; }
    // The same sprite for the three states.
    void SetNames(const std::string& name) { normalSpriteName = hoverSpriteName = pressedSpriteName = name; }
};

}  // namespace ui
