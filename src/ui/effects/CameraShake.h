// Shakes the main scene's camera rig through the tween engine, and the
// older step shake that moves one transform by random offsets that die
// away. All state is static; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace ui {

class CameraShake {
public:
    // The tween options of a shake: x and y amount, time and delay.
    static constexpr const char* kAmountXKey = "x";
    static constexpr const char* kAmountYKey = "y";
    static constexpr const char* kTimeKey = "time";
    static constexpr const char* kDelayKey = "delay";
    static constexpr double kDelay = 0.1;

    // Shakes the camera rig (found on the first shake) by amount units for
    // time seconds. Without a rig it logs and does nothing.
    static void Shake(int32_t amount, float time);
    static void StopTweens();
    static void Stop();
    static void Step();
    // The rig the shakes move (the camera follow object unless set).
    static void SetTarget(engine::GameObject* target);
    static void ResetForTests();

    static float amplitude;
    static bool active;
    static engine::Transform* stepTransform;
    static engine::Vector3 basePosition;
    static bool shaking;
    static int32_t rangeFactor;
    static engine::GameObject* Target();
};

}  // namespace ui
