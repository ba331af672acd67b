// The shared colour of the item cells' cooldown mask (black, half
// transparent), a static of the procedural mesh builder's class.
#pragma once

#include "engine/core/Math.h"

namespace scene {

class SweepMesh {
public:
    static inline const engine::Color kSharedMaskColour{0, 0, 0, 0.5f};
};

}  // namespace scene
