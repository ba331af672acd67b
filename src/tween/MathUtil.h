// Small maths helpers shared by the scene code and the tween engine.
#pragma once

namespace tween {

struct MathUtil {
    // The value when it is above zero, else its negation (so NaN stays NaN
    // and -0 becomes 0).
    static float Abs(float value) { return value > 0.0f ? value : -value; }
};

}  // namespace tween
