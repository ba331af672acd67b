// The engine's random numbers: one global generator, deterministic from a seed.
//
// Generator: xorshift128 (Marsaglia), 32-bit output, state of four words.
// InitState(seed) fills the state as s0 = seed, s[i] = s[i-1] * 1812433253 + 1,
// so a given seed always yields the same sequence. Until InitState is called
// the state is seeded from the system's entropy. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static State state();
    static void SetState(const State& s);

    // Next raw 32-bit output.
    static uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max): max itself never comes out. When max <= min the
    // result is min.
    static int Range(int min, int max);

    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
};

}  // namespace engine
