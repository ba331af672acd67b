/*
 * Storage for the module's shared values, with a reset for tests.
 */
#include "features/module70/Module70Data.h"

#include "net/messages/Msg0933.h"

namespace features {

int32_t Module70State::stateValue = 0;
int32_t Module70State::stageValue = 0;
std::shared_ptr<const net::Msg0933> Module70State::lastResult;

void Module70State::ResetForTests() {
    stateValue = 0;
    stageValue = 0;
    // ownEntrantId is a reference, so this also clears scene::FeatureHeldIds::bracketSide.
    ownEntrantId = 0;
    lastResult.reset();
}

}  // namespace features
