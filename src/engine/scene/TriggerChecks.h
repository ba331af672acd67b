// How much work the last step of trigger contacts did.
#pragma once

#include <cstddef>

namespace engine {

// The pairs of colliders Physics::UpdateTriggers tested in its last run
// (those whose boxes were near enough along one axis to touch).
std::size_t LastTriggerPairChecks();

}  // namespace engine
