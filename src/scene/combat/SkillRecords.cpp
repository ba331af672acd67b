/*
 * Tells whether the own character cast a request or is among its targets, reading the local
 * player's id afresh on each call.
 */
#include "scene/combat/SkillRecords.h"

#include <algorithm>

#include "framework/data/DataManager.h"

namespace scene {

bool SkillRequest::InvolvesOwn() const {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return false;
    const int64_t id = own->EntityId;
    return casterId == id || std::find(targetIds.begin(), targetIds.end(), id) != targetIds.end();
}

}  // namespace scene
