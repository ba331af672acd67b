// Removes a temporary effect object once its tween is over: effect code adds
// it to the object it moves and names DestroySelf (kDestroyMethod) as the
// tween's completion method. A parent made only to hold the effect (named
// kEffectParentName) goes with it.
#pragma once

#include "engine/core/Component.h"

namespace ui {

class TweenEndDestroyer : public engine::MonoBehaviour {
public:
    static constexpr const char* kDestroyMethod = "DestroySelf";
    // The name effect code gives a parent that exists only for the effect.
    static constexpr const char* kEffectParentName = "TweenEffectParent";

    void DestroySelf();
};

}  // namespace ui
