// The feature travel: the own character goes to the route table's
// destination, at once where the current map's route setting says so,
// otherwise once the player confirms the question naming the destination.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/data/SceneMath.h"

namespace features {

class FeatureTravel {
public:
    static constexpr int32_t kQuestionText = 107570;

    static void ConfirmTravel();
    // The walk to the destination (none configured: nothing).
    static void Travel();
    // The route table's destination; none without a map.
    static std::optional<framework::IndexPair> Destination();
};

}  // namespace features
