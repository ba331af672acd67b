// The two helpers the HUD's panels and its controller share: the grouped
// figures of the frames and the slide of a part by tween.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace features {

// "1,234,567" for 1234567; a minus sign before the digits.
std::string FormatThousands(int64_t value);

// Moves the object's local position by a tween (local coordinates, the
// row ease) over the seconds.
void SlideTo(engine::GameObject* object, engine::Vector3 target, float seconds);

}  // namespace features
