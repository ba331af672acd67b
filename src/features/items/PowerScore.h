// The power score of the upgrade features: seven stat values and the own
// character's two score coefficients.
#pragma once

#include <array>
#include <cstdint>

namespace features {

// The seven stat values in stat-key order (stats 2 .. 8).
using PowerStats = std::array<int32_t, 7>;

// Single precision for the plain sum, double for the weighted part.
int32_t PowerScore(const PowerStats& stats, double coefficientA, double coefficientB);
// With the coefficients of the own character (0 while there is none).
int32_t PowerScore(const PowerStats& stats);

}  // namespace features
