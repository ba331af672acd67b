// Frame time as the game code reads it. The engine's frame (Engine.h)
// advances it; a frame driver decides how much real time a frame took.
//
// Inside FixedUpdate, time() and deltaTime() read the fixed-step clock
// (fixedTime, fixedDeltaTime), as in the original engine.
#pragma once

namespace engine {

class Time {
public:
    // Scaled game time at the start of this frame, and this frame's share.
    static float time();
    static float deltaTime();
    // The same without the time scale.
    static float unscaledTime();
    static float unscaledDeltaTime();
    // Time of the latest fixed step, and the step (0.02 s by default).
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // <= 0 is refused
    // Real seconds since the engine started (the frame driver's clock; the
    // deterministic driver advances it by its fixed delta each frame).
    static float realtimeSinceStartup();
    // Game time since the latest scene load.
    static float timeSinceLevelLoad();
    // Frames begun since start; 1 in the first frame's callbacks.
    static int frameCount();
    // 0 stops scaled time (and with it fixed steps and Invoke); < 0 is refused.
    static float timeScale();
    static void SetTimeScale(float scale);
    // Upper bound for one frame's delta (1/3 s by default).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Frames per second the real clock driver paces to; <= 0 runs as fast as
    // it can. 30 by default, as the client wants.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Same values in double precision for the engine's own bookkeeping.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeAsDouble();
};

}  // namespace engine
