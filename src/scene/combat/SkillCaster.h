// The own character's skill casting: the selected skill's configuration,
// the target, the pace of casting and the three-step combo of basic
// attacks. A use of a skill walks the character into range (through the
// combat world's MoveTo, which comes back with Tick) and a cast step turns
// it into a SkillRequest for the skill sender (Msg0054), or the interaction
// request for a gatherable object (Msg0311). Whether an entity may be
// attacked at all is CanAttack (the attack rules); timed object
// interactions run through the action progress bar.
//
//   SkillCaster caster;              // one per local player, kept in Current()
//   caster.Reset();                  // back on the class's basic attack
//   caster.UseSkill(skillId);        // a skill button
//   caster.Tick();                   // the action routine, while acting on the target
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Value.h"
#include "framework/resources/Json.h"
#include "scene/combat/CombatWorld.h"
#include "scene/combat/SkillRecords.h"

namespace scene {

// Where the caster's requests go (the skill module's senders). The
// installed one, or the one that hands them to the scene's requests
// (framework::SceneRequests).
class ISkillSender {
public:
    static constexpr const char* kServiceName = "scene::ISkillSender";
    virtual ~ISkillSender() = default;
    // Msg0054; sets the caster's last request time and request gap.
    virtual void SendSkill(const SkillRequest& request) = 0;
    virtual void SendInteract(int64_t entityId) = 0;  // Msg0311
    virtual void SendOpen(int64_t entityId) = 0;      // Msg0863
    virtual void SendStartGather() = 0;               // the body-less request 10400010
};

// The installed sender (the scene's services install the one of the
// scene's requests), or the one of the scene's requests.
ISkillSender& SkillSenderInUse();
ISkillSender& ConnectionSkillSender();

class SkillCaster;
struct CastReportHandler;

// Hears the skill replies for one caster (registered by RegisterReplies).
struct SkillReplyHandler : std::enable_shared_from_this<SkillReplyHandler> {
    SkillCaster* caster = nullptr;
    void OnReply(const engine::Value& argument);
};

// The attack rules without a caster (SkillCaster::CanAttack is the same test).
bool CanAttackEntity(const Combatant& entity, int32_t skillId);

class SkillCaster {
public:
    static constexpr double kComboWindow = 2.0;
    static constexpr int32_t kCell = 30;
    static constexpr int32_t kMaxOwnerDepth = 8;
    static constexpr int32_t kSpecialWallSkill = 411100004;
    static constexpr int32_t kBlockedModelState = 10001;
    static constexpr int32_t kGatherAnimation = 7;
    static constexpr int32_t kLevelNoticeText = 110220;

    // Seconds since start-up when a skill request was last sent, and the
    // least gap between two requests (the sender sets 0.5; a failed reply or
    // a cast report for the own character sets 0).
    static inline double lastRequestTime = 0;
    static inline double requestGap = 0;
    // Real seconds since start-up; a test sets a fixed clock.
    static inline std::function<double()> clock;
    static double Now();
    // The request gap has passed since the last request (the skill buttons
    // and the automatic play start a skill only then).
    static bool RequestAllowed() { return Now() - lastRequestTime >= requestGap; }

    SkillCaster();
    ~SkillCaster();
    SkillCaster(const SkillCaster&) = delete;
    SkillCaster& operator=(const SkillCaster&) = delete;

    // The caster of the scene (the last one made and not yet destroyed).
    static SkillCaster* Current();

    void Reset();
    void EnsureBasicAttack();
    void LoadSkill(int32_t skillId);
    bool UseSkill(int32_t skillId);
    bool CastAtPoint(float x, float y);
    void Tick();
    void SendCast(int32_t step);
    bool InRange(float x, float y) const;
    int32_t DistanceTo(float x, float y) const;
    void SetTarget(const CastTarget& target) { target_ = target; }
    void ClearTarget() { target_ = CastTarget{}; }
    void CancelSpecial();
    void StampCastTime() { lastCastTime_ = Now(); }
    void ClearLastSkill() { lastSkillId_ = 0; }
    static std::vector<int32_t> AreaTargetKinds();

    // The attack rules.
    bool CanAttack(const Combatant& entity, int32_t skillId) const;
    bool CanAttack(const std::optional<Combatant>& entity, int32_t skillId) const {
        return entity && CanAttack(*entity, skillId);
    }

    // The object interaction.
    void Interact(const CastTarget& target);
    std::optional<Combatant> FindInteractTarget(const std::string& keyText) const;
    void StartCollect(const Combatant& entity);
    void NotifyTarget();
    bool CheckLevel(const framework::JsonValue* node) const;

    // A failed skill reply: no request gap, the combo one step back (not
    // below 1), the last skill forgotten.
    void OnSkillFailed();
    // Listens for the skill replies and the cast reports on the message hub
    // (again after the hub was cleared); the handlers fall silent with the caster.
    void RegisterReplies();

    const SkillConfig& CurrentSkill() const { return current_; }
    const CastTarget& Target() const { return target_; }
    int32_t LastSkillId() const { return lastSkillId_; }
    int32_t ComboStep() const { return comboStep_; }
    engine::Vector2 TargetPoint() const { return targetPoint_; }

private:
    void StartBar(const Combatant& entity, float seconds);

    SkillConfig current_;
    SkillConfig second_;
    SkillConfig special_;
    std::shared_ptr<const framework::JsonValue> table_;
    const framework::JsonValue* node_ = nullptr;
    CastTarget target_;
    int32_t lastSkillId_ = 0;
    double lastCastTime_ = 0;
    double comboTime_ = 0;
    int32_t comboStep_ = 1;
    engine::Vector2 targetPoint_;
    std::shared_ptr<SkillReplyHandler> replies_;
    std::shared_ptr<CastReportHandler> castReports_;
};

}  // namespace scene
