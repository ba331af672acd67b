/*
 * Asks the installed IPlayerLevels service for the level, falls back to the local player's record,
 * and answers 0 without either.
 */
#include "features/items/PlayerLevels.h"

#include "engine/core/Service.h"
#include "framework/data/DataManager.h"

namespace features {

int32_t PlayerLevels::EffectiveLevel() {
    if (const auto* levels = engine::Service<IPlayerLevels>::Find()) return levels->EffectiveLevel();
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

}  // namespace features
