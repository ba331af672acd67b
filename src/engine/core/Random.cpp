/*
 * Keeps one four-word generator state and turns its successive 32-bit draws into floats, ranges
 * and points in or on circles and spheres. Saving and restoring that state replays the same
 * results.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

// The unsigned products wrap modulo 2^32. Seed 0 gives s1 = 1, so the state is never all zero,
// which the generator could not leave.
Random::State Seeded(uint32_t seed) {
    Random::State s;
    s.s0 = seed;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    static Random::State state = Seeded(std::random_device{}());
    return state;
}

}  // namespace

void Random::InitState(int seed) { Current() = Seeded(uint32_t(seed)); }

Random::State Random::state() { return Current(); }

void Random::SetState(const State& s) { Current() = s; }

uint32_t Random::NextUInt() {
    State& s = Current();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ (t ^ (t >> 8));
    return s.s3;
}

// The low 23 bits over 2^23 - 1, so both 0 and exactly 1 can come out.
float Random::value() { return float(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) {
    float t = value();
    float r = min + (max - min) * t;
    // Keep rounding from stepping outside the requested interval.
    float lo = Mathf::Min(min, max), hi = Mathf::Max(min, max);
    return Mathf::Clamp(r, lo, hi);
}

int Random::Range(int min, int max) {
    // Returns without a draw, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    uint32_t span = uint32_t(max) - uint32_t(min);
    // Scales the draw by its high word: with span 10, a draw of 0x80000000 gives offset 5.
    uint32_t offset = uint32_t((uint64_t(NextUInt()) * span) >> 32);
    return int(uint32_t(min) + offset);
}

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, Mathf::PI * 2.0f);
    // The square root spreads points evenly by area; a plain radius would crowd the centre.
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, Mathf::PI * 2.0f);
    float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace engine
