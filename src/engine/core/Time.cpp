/*
 * Answers questions about time from the clock fields of the shared engine State, which the setters
 * here also change. Only the realtime calls bypass State and ask the frame driver directly. The
 * scaled clock has two sources: while State marks a fixed step as running, time and delta come
 * from the fixed-step fields.
 */
#include "engine/core/Time.h"

#include "engine/core/EngineInternal.h"
#include "engine/core/Log.h"

namespace engine {

using detail::State;

float Time::time() { return float(timeAsDouble()); }
double Time::timeAsDouble() {
    auto& s = State();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::deltaTime() {
    auto& s = State();
    return s.inFixedStep ? s.fixedDelta : float(s.deltaTime);
}
float Time::unscaledTime() { return float(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::unscaledDeltaTime() { return float(State().unscaledDelta); }
float Time::fixedTime() { return float(State().fixedTime); }
float Time::fixedDeltaTime() { return State().fixedDelta; }

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated test so that NaN, which is not greater than 0, is refused along with
    // zero and negatives.
    if (!(seconds > 0)) {
        Debug::LogError("Time.fixedDeltaTime must be greater than 0");
        return;
    }
    State().fixedDelta = seconds;
}

float Time::realtimeSinceStartup() { return float(realtimeAsDouble()); }
double Time::realtimeAsDouble() { return Engine::driver().Realtime(); }

float Time::timeSinceLevelLoad() {
    auto& s = State();
    // Subtracted in double and narrowed last, so a small difference survives even late in a long
    // session.
    return float(timeAsDouble() - s.levelLoadTime);
}

int Time::frameCount() { return State().frameCount; }

float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0)) {
        Debug::LogError("Time.timeScale can't be negative");
        return;
    }
    State().timeScale = scale;
}

float Time::maximumDeltaTime() { return State().maxDelta; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        Debug::LogError("Time.maximumDeltaTime must be greater than 0");
        return;
    }
    State().maxDelta = seconds;
}

int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

}  // namespace engine
