// The small records of the scene's skill code: one skill cast (what the own
// character's caster asks the server for, and what the server reports of
// any caster's cast, completed by the cast presentation), the configuration
// of one skill as the caster loaded it, and a named payload that the quest
// code hands to its view.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace scene {

class SceneEntity;

class SkillRequest {
public:
    SkillRequest() = default;

    int32_t skillId = 0;
    int32_t comboStep = 0;
    // The cast-start record's third field (copied through, not read here).
    int32_t castValue = 0;
    std::string actionText;
    // The aimed point in map units.
    engine::Vector2 point;
    int64_t casterId = 0;
    int64_t targetId = 0;
    std::vector<int64_t> targetIds;
    bool noTurn = false;
    bool launch = false;
    int32_t launchArgument = 0;
    bool flagA = false;
    int32_t range = 0;
    int32_t spareValue1 = 0;
    int32_t spareValue2 = 0;
    float shakeTime = 0;
    int32_t shakeAmount = 0;
    bool shakeForOthers = false;
    int32_t effectId = 0;
    int32_t animationId = 2;
    std::string secondText;
    int32_t hitEffectArgument = 0;
    // Empty when the skill has no first effect.
    std::string firstEffectKey;
    float playValueA = 1.0f;
    std::string thirdText;
    float playValueB = 0;
    bool directionMarker = false;
    // The cast-start record's link id (copied through, not read here).
    int64_t spareValue3 = 0;
    // The cast-start record's time value (copied through, not read here).
    float timeValue = 0;
    // The caster and the entity hit, while they are there. Held weakly: the
    // entities keep the request themselves (as their current or waiting
    // cast, or their last hit), and a strong link back would keep an entity
    // that leaves the scene mid-cast alive for good.
    std::weak_ptr<SceneEntity> caster;
    std::weak_ptr<SceneEntity> target;
    // 1: play the launch effect.
    int32_t castEffectMode = 0;

    // The caster while it is there; FALLBACK when the request names none;
    // null when the caster has left the scene.
    std::shared_ptr<SceneEntity> CasterOr(const std::shared_ptr<SceneEntity>& fallback) const {
        if (auto there = caster.lock()) return there;
        const std::weak_ptr<SceneEntity> none;
        return caster.owner_before(none) || none.owner_before(caster) ? nullptr : fallback;
    }
    // The first of the target ids; 0 without targets.
    int64_t FirstTargetId() const { return targetIds.empty() ? 0 : targetIds.front(); }
    // The own character cast it or is among its targets. False while there
    // is no own character.
    bool InvolvesOwn() const;
};

class SkillConfig {
public:
    int32_t id = 0;
    int32_t range = 0;
    bool loaded = false;
    bool used = false;
    int32_t secondRange = 0;
    int32_t areaWidth = 0;
    int32_t areaHeight = 0;
};

class NamedPayload {
public:
    NamedPayload(std::string name, std::any body) : name_(std::move(name)), body_(std::move(body)) {}
    const std::string& Name() const { return name_; }
    const std::any& Body() const { return body_; }

private:
    std::string name_;
    std::any body_;
};

}  // namespace scene
