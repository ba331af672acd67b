// The kit's clock in real seconds, unaffected by the game's time scale, and
// the real time of the last frame (clamped to 0..1 s). One instance for the
// whole run, on an object that survives scene loads, made by the first read
// (and again after it was destroyed).
#pragma once

#include "engine/core/Component.h"

namespace uikit {

class UIRealClock : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "_UIRealClock";

    float time = 0.0f;
    float delta = 0.0f;

    static float GetTime();
    static float GetDelta();
    // The live clock, made when there is none.
    static UIRealClock& Instance();

    void Update() override;
};

}  // namespace uikit
