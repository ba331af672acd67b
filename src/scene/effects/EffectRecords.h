// The records the scene's effects are started with: the hit of an action
// (its targets, code text and the action itself), a point, and a server's
// effect request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace scene {

class SkillRequest;

struct HitRecord {
    std::vector<int64_t> targetIds;
    std::string code;
    // The action that fired it, whose hits the arrival shows (none: nothing to show).
    std::shared_ptr<SkillRequest> action;
    // 0 when there is no target.
    int64_t FirstTargetId() const { return targetIds.empty() ? 0 : targetIds.front(); }
};

struct PointRecord {
    float x = 0;
    float y = 0;
};

struct EffectRequest {
    int32_t value = 0;
    int32_t effectId = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// The argument of an effect on an entity, filled by the server records' handlers.
struct EntityEffectRequest {
    int64_t entityId = 0;
    int32_t value = 0;
    int32_t count = 1;
};

}  // namespace scene
