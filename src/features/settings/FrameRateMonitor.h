// Measures the frame rate once a second and, when the game runs slowly for
// long enough, switches the display settings to the low-frame-rate preset:
// 6 seconds below 8 frames a second within an 8-second window, or 20
// seconds of 8 to 11 within a 30-second window. Publishes the last rate as
// SceneContext::FrameRate. Does nothing while Enabled is off (a guided
// sequence runs), before the first map is entered (SceneMath's map id text
// still at its start value), with display mode 1 or without the settings'
// automatic preset. Times are real seconds since start-up.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace features {

class FrameRateMonitor : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "FrameRateMonitor";
    static inline bool Enabled = true;

    float SampleInterval = 1.0f;
    float LowWindowStart = 0;
    float MidWindowStart = 0;
    float LastSampleTime = 0;
    int32_t FrameCount = 0;
    float CurrentRate = 0;
    int32_t LowCount = 0;
    int32_t MidCount = 0;

    // The one monitor of the run (made on first use, kept across scenes).
    static FrameRateMonitor* Ensure();

    // The engine start's and one frame's steps at the time given.
    void Begin(float now);
    void Step(float now);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace features
