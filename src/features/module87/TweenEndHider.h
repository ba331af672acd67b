// Hides its object once the engine calls Hide by name (a tween's completion
// method on a prefab that carries it): the object's tweens stop first.
#pragma once

#include "engine/core/Component.h"

namespace features {

class TweenEndHider : public engine::MonoBehaviour {
public:
    static constexpr const char* kHideMethod = "Hide";
    void Hide();
};

}  // namespace features
