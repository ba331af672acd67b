// The presentation of the casts the server reports (cast start Msg0057,
// hits Msg0441, turn and play Msg0594), the own character's included: the
// request is completed from the caster's skill table and the entities act
// it out through the cast stage (the entity registry and the actors): the
// caster plays or queues its cast, turns to its target, the camera shakes,
// the targets react and the cast's effects play.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/resources/Json.h"
#include "scene/combat/SkillRecords.h"

namespace net {
class Msg0057;
class Msg0441;
class Msg0594;
}  // namespace net

namespace scene {

class SceneEffectRegistry;

// The handlers of the three cast reports; they fall silent with the object.
struct CastReportHandler : std::enable_shared_from_this<CastReportHandler> {
    static std::shared_ptr<CastReportHandler> Register();
    void OnCastStart(const net::Msg0057& m);
    void OnCastHit(const net::Msg0441& m);
    void OnCastTurn(const net::Msg0594& m);
};

// One entity as the presentation sees it.
struct CastActor {
    std::shared_ptr<SceneEntity> entity;
    int64_t id = 0;
    int32_t kind = 0;
    bool isActor = false;
    bool isPlayer = false;
    bool isLocalPlayer = false;
    // Both readiness flags (model present and shown).
    bool ready = false;
    // A player hidden by the display filter.
    bool hidden = false;
    bool dead = false;
    bool hasCurrentCast = false;
    int32_t modelState = 0;
    engine::Vector2 position;
    // Companions: the owner's id.
    int64_t ownerId = 0;
    // The actor data's variant value, and the configuration key.
    int32_t variant = 0;
    std::string keyText;
};

// What the presentation asks of the entities, the camera, the skill slots
// and the settings. Fallback: no entities, nothing shown.
class ICastStage {
public:
    static constexpr const char* kServiceName = "scene::ICastStage";
    virtual ~ICastStage() = default;
    virtual std::optional<CastActor> Actor(int64_t) const { return std::nullopt; }
    // The actor's play-cast operation, its waiting cast (replacing one
    // before), its hit operation, its facing.
    virtual void PlayCast(int64_t, const std::shared_ptr<SkillRequest>&) {}
    virtual void SetWaitingCast(int64_t, const std::shared_ptr<SkillRequest>&) {}
    virtual void Hit(int64_t, const std::shared_ptr<SkillRequest>&) {}
    virtual void SetDirection(int64_t, int32_t) {}
    // RandomScatter.Place on the camera.
    virtual void ShakeCamera(int32_t, float) {}
    // Module93Slots.SetUsed.
    virtual void MarkSlotUsed(int32_t) {}
    // The companion's text operation.
    virtual void CompanionSays(int64_t, const std::string&) {}
    // The game settings' hide switches.
    virtual bool HideOwnEffects() const { return false; }
    virtual bool HideOthersEffects() const { return false; }
    // SceneContext's measured frame rate and its low limit.
    virtual int32_t FrameRate() const { return 60; }
    virtual int32_t LowFrameRate() const { return 10; }
    // The own character's entity id.
    virtual int64_t OwnId() const { return 0; }
};

class SceneSharedFlags {
public:
    // The mask bits of the cast effects.
    static constexpr int32_t kHitPart = 1;
    // A part of the skill tables' bits that no cast effect plays.
    static constexpr int32_t kFourthPart = 2;
    static constexpr int32_t kFirstPart = 16;
    static constexpr int32_t kLaunchPart = 32;

    static SceneSharedFlags& Instance();

    // The request completed, or null when it is not to be shown.
    std::shared_ptr<SkillRequest> PrepareCast(std::shared_ptr<SkillRequest> request);
    void OnCastStart(std::shared_ptr<SkillRequest> request);
    void OnCastHit(std::shared_ptr<SkillRequest> request);
    void ShowHits(const std::shared_ptr<SkillRequest>& request);
    void OnCastTurn(std::shared_ptr<SkillRequest> request);
    void TurnAndPlay(const std::shared_ptr<SkillRequest>& request);
    SceneEffectRegistry& Effects();

    // The cast effects of the mask's parts, and the single launch effect;
    // nothing while the settings hide the caster's effects.
    static void PlayCastEffects(const SkillRequest& request, int32_t mask);
    static void PlayCastEffect(const SkillRequest& request);
};

}  // namespace scene
