/*
 * Prices the skipping of the refill wait, and puts the shared static state back to its starting
 * values.
 */
#include "features/module56/Module56Data.h"

#include <cmath>
#include <limits>

#include "features/items/ItemRecords.h"

namespace features {

int32_t Module56Data::ComputeSkipCost(int32_t seconds, int32_t stepSeconds, int32_t perStep) {
    if (stepSeconds <= 0) return 0;
    // Part steps count as whole ones: 3599 seconds in steps of 600 give ceil(5.998) = 6, so 10 a
    // step costs 60.
    const float steps = std::ceil(float(seconds) / float(stepSeconds));
    const float cost = steps * float(perStep);
    if (std::isnan(cost)) return 0;
    // 2^31 is the first float above the int32 range.
    if (cost >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    // Both limits come before the cast, because casting a float outside the int32 range is
    // undefined.
    if (cost <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return int32_t(cost);
}

void Module56Data::ResetForTests() {
    Busy = false;
    Phase = 1;
    Rewards.reset();
    DrawKey = CounterA = CounterB = FreeDraws = 0;
    RecordsA.clear();
    RecordsB.clear();
    SpinResult = 0;
    RefreshOnly = RequestPending = ChoiceSent = Wrapped = PassedEnd = false;
    LapCount = LapLimit = RefillSeconds = SkipCost = RefillAmount = CostStepSeconds = CostPerStep = 0;
    RefillChanged = false;
}

}  // namespace features
