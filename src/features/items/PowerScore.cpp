/*
 * Sums stats 2 to 8 with fixed weights, adds stats 3 and 4 again through their coefficients,
 * doubles the result and drops the fraction.
 */
#include "features/items/PowerScore.h"

#include <cmath>

#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"

namespace features {

int32_t PowerScore(const PowerStats& stats, double coefficientA, double coefficientB) {
    auto s = [&](int32_t n) { return stats[size_t(n - 2)]; };
    // Single precision, summed in this order.
    float f = float(s(2)) / 50.0f;
    f = f + float(s(3) + s(4));
    f = f + float(2 * s(7));
    f = f + float(2 * s(8));
    f = f + float(s(5));
    f = f + float(s(6));
    // With stat 2 at 100, the others at 10 and both coefficients 0.5, f is 82 and the total 2 *
    // (10 + 5 + 82) = 194.
    const double total = 2.0 * (2.0 * s(4) * coefficientB + (s(3) * coefficientA + double(f)));
    return int32_t(std::trunc(total));
}

int32_t PowerScore(const PowerStats& stats) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return PowerScore(stats, own ? own->ScoreCoefficientA : 0.0, own ? own->ScoreCoefficientB : 0.0);
}

}  // namespace features
