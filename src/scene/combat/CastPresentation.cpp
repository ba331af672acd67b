/*
 * Turns a skill request into what the player sees and hears of it: the caster's turn and cast, the
 * hits, the camera shake, the effects and their sound. OnCastStart, OnCastHit and OnCastTurn first
 * send the request through PrepareCast, which fills it from the caster's skill table or drops it
 * by returning null. The later steps (TurnAndPlay, ShowHits, PlayCastEffects) read those filled
 * fields, so they need a prepared request. Actors are looked up by id through the ICastStage
 * service at each step, and the effects come from SceneEffectRegistry.
 */
#include "scene/combat/CastPresentation.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/ConfigTables.h"
#include "framework/sound/SoundFacade.h"
#include "scene/combat/CombatNames.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillRules.h"
#include "scene/effects/SceneEffectRegistry.h"

namespace scene {

namespace {

// The service is looked up on each call, so a stage installed later is picked up; until then a
// plain ICastStage answers with its own default bodies.
ICastStage& Stage() {
    static ICastStage none;
    if (auto* stage = engine::Service<ICastStage>::Find()) return *stage;
    return none;
}

// The key of a step-keyed value: the key itself at step 0, else key_(n-1).
std::string StepKey(const char* key, int32_t step) {
    // Step 0 or below reads the plain key; step 1 reads the key with separator and "0", step 3 the
    // one with "2".
    if (step <= 0) return key;
    return std::string(key) + combat_names::kStepSeparator + std::to_string(step - 1);
}

// A missing node, a missing key and a null value all give empty text. Where an earlier value of
// the request must survive a missing key, the caller tests NodeHas first.
std::string NodeText(const framework::JsonValue* node, const char* key) {
    const framework::JsonValue* v = node ? node->Find(key) : nullptr;
    return v && !v->IsNull() ? v->ToText() : std::string();
}

bool HiddenByCaster(const SkillRequest& request) {
    const ICastStage& stage = Stage();
    return request.casterId == stage.OwnId() ? stage.HideOwnEffects() : stage.HideOthersEffects();
}

}  // namespace

SceneSharedFlags& SceneSharedFlags::Instance() {
    static SceneSharedFlags instance;
    return instance;
}

SceneEffectRegistry& SceneSharedFlags::Effects() { return SceneEffectRegistry::Instance(); }

// Fills the given request in place and returns the same object. Null means there is nothing to
// show: no request, a caster that is absent, not an actor, not ready or hidden (Kind259), no
// table, or no row for the skill.
std::shared_ptr<SkillRequest> SceneSharedFlags::PrepareCast(std::shared_ptr<SkillRequest> request) {
    if (!request) return nullptr;
    ICastStage& stage = Stage();
    const std::optional<CastActor> caster = stage.Actor(request->casterId);
    if (!caster || !caster->isActor || !caster->ready) return nullptr;
    if (caster->kind == framework::EntityKind::Kind259 && caster->hidden) return nullptr;
    request->caster = caster->entity;

    std::shared_ptr<const framework::JsonValue> table;
    auto& tables = framework::ConfigTables::Instance();
    if (caster->kind == framework::EntityKind::Kind261) {
        table = tables.Get(combat_names::kMonsterSkillTable);
    } else if (caster->kind == framework::EntityKind::Kind263) {
        table = tables.Get(combat_names::kCompanionSkillTable);
        // The line is spoken for the own character's companion alone, and just when the skill's
        // list is an array of two or more entries; the text itself stands under a second key built
        // from the same skill id.
        if (table && request->skillId != combat_names::kSilentCompanionSkill && caster->ownerId == stage.OwnId()) {
            const std::string id = std::to_string(request->skillId);
            const framework::JsonValue* lines = table->Find(id + combat_names::kCompanionListSuffix);
            if (lines && lines->IsArray() && lines->AsArray().size() >= 2)
                stage.CompanionSays(caster->id,
                                    NodeText(table.get(), (id + combat_names::kCompanionTextSuffix).c_str()));
        }
    } else {
        table = tables.Get(combat_names::kSkillTable);
    }
    if (!table) {
        engine::Debug::LogWarning(combat_names::kMissingTableWarning);
        return nullptr;
    }
    const framework::JsonValue* node = MapIdRules::SkillNode(table.get(), request->skillId);
    if (!node) return nullptr;

    // An explicit target id wins; 0 falls back to the first of the target list. A target that is
    // no actor counts as none, and request->target is then cleared, so no earlier target stays in
    // it.
    const int64_t targetId = request->targetId != 0 ? request->targetId : request->FirstTargetId();
    std::optional<CastActor> target = stage.Actor(targetId);
    if (target && !target->isActor) target.reset();
    request->target = target ? target->entity : nullptr;

    request->actionText = NodeText(node, combat_names::kText);
    request->range = NodeInt32(node, combat_names::kRange);
    if (caster->isPlayer) {
        int32_t animation =
            NodeHas(node, combat_names::kAnimation) ? NodeInt32(node, combat_names::kAnimation) : request->skillId;
        // Skills other than basic attacks are brought into 10000-19999: skill 23456 without an
        // animation of its own gives 3456 + 10000 = 13456. Basic attacks keep their number
        // unchanged.
        if (!BasicAttackSkills::Contains(request->skillId)) animation = animation % 10000 + 10000;
        request->animationId = animation;
    }
    if (NodeHas(node, combat_names::kSecondText)) request->secondText = NodeText(node, combat_names::kSecondText);
    if (const framework::JsonValue* list = node->Find(combat_names::kEffectList)) {
        const framework::JsonArray* items = list->TryArray();
        std::string first = items && !items->empty() ? (*items)[0].ToText() : list->ToText();
        if (target && target->variant == 1 && target->keyText == combat_names::kVariantTargetKey)
            first += combat_names::kVariantEffectSuffix;
        request->firstEffectKey = first;
    }
    // The plain key decides whether a value is taken at all, and the combo step then decides which
    // key it is read from. The launch value has no step variants.
    const int32_t step = request->comboStep;
    if (NodeHas(node, combat_names::kEffectId))
        request->effectId = NodeInt32(node, StepKey(combat_names::kEffectId, step));
    if (NodeHas(node, combat_names::kHitArgument))
        request->hitEffectArgument = NodeInt32(node, StepKey(combat_names::kHitArgument, step));
    if (NodeInt(node, combat_names::kLaunch) != 0) {
        request->launch = true;
        request->launchArgument = NodeInt32(node, combat_names::kLaunch);
    }
    request->flagA = NodeHas(node, combat_names::kMarker);
    if (NodeHas(node, combat_names::kThirdText)) request->thirdText = NodeText(node, combat_names::kThirdText);
    request->directionMarker = NodeHas(node, combat_names::kDirectionMarker);
    request->shakeForOthers = NodeHas(node, combat_names::kShakeForOthers);
    // For another character's cast without the shake marker the request is complete here, and its
    // shake values stay as they came.
    if (!caster->isLocalPlayer && !request->shakeForOthers) return request;
    request->shakeTime = float(NodeNumber(node, StepKey(combat_names::kShakeTime, step)));
    request->shakeAmount = NodeInt32(node, StepKey(combat_names::kShakeAmount, step));
    return request;
}

void SceneSharedFlags::OnCastStart(std::shared_ptr<SkillRequest> request) {
    if (!request) return;
    ICastStage& stage = Stage();
    // This runs before PrepareCast, so an own cast marks its slot and resets the request gap even
    // when it is then dropped and not shown.
    if (request->casterId == stage.OwnId()) {
        if (!BasicAttackSkills::Contains(request->skillId)) stage.MarkSlotUsed(request->skillId);
        SkillCaster::requestGap = 0;
    }
    request = PrepareCast(std::move(request));
    if (!request) return;
    const std::optional<CastActor> caster = stage.Actor(request->casterId);
    if (!caster) return;
    // A caster still in a cast with model state 2 or more gets this one as its waiting cast;
    // otherwise it plays at once.
    if (caster->hasCurrentCast && caster->modelState >= 2)
        stage.SetWaitingCast(caster->id, request);
    else
        stage.PlayCast(caster->id, request);
}

void SceneSharedFlags::OnCastHit(std::shared_ptr<SkillRequest> request) {
    request = PrepareCast(std::move(request));
    if (!request) return;
    ICastStage& stage = Stage();
    const std::optional<CastActor> caster = stage.Actor(request->casterId);
    // The shake comes before the target test, so an own hit shakes the camera even if its target
    // is gone.
    if (caster && caster->isLocalPlayer && request->shakeTime > 0)
        stage.ShakeCamera(request->shakeAmount, request->shakeTime);
    const int64_t targetId = request->targetId != 0 ? request->targetId : request->FirstTargetId();
    const std::optional<CastActor> target = stage.Actor(targetId);
    if (target && target->isActor) ShowHits(request);
}

void SceneSharedFlags::ShowHits(const std::shared_ptr<SkillRequest>& request) {
    ICastStage& stage = Stage();
    // Below the low frame rate, hits that do not involve the own character are skipped entirely.
    if (stage.FrameRate() < stage.LowFrameRate() && !request->InvolvesOwn()) return;
    for (int64_t id : request->targetIds) {
        const std::optional<CastActor> target = stage.Actor(id);
        if (!target || !target->isActor) continue;
        if (target->isPlayer && target->hidden) continue;
        // The one request is shared by all its targets: PlayCastEffects reads its target, so it
        // must be set anew for each before the hit.
        request->target = target->entity;
        stage.Hit(id, request);
        // The actor is read again because the hit may have killed it; a dead one gets no effect.
        const std::optional<CastActor> after = stage.Actor(id);
        if (after && !after->dead) PlayCastEffects(*request, kFirstPart);
    }
}

void SceneSharedFlags::OnCastTurn(std::shared_ptr<SkillRequest> request) {
    request = PrepareCast(std::move(request));
    if (request) TurnAndPlay(request);
}

void SceneSharedFlags::TurnAndPlay(const std::shared_ptr<SkillRequest>& request) {
    ICastStage& stage = Stage();
    const std::optional<CastActor> caster = stage.Actor(request->casterId);
    if (!caster || !caster->isActor || !caster->ready) return;
    engine::Vector2 aim = request->point;
    // With either flag set the caster aims at the request's point; otherwise at the first listed
    // target, and without one the cast is not played.
    if (!request->noTurn && !request->directionMarker) {
        if (request->targetIds.empty()) return;
        const std::optional<CastActor> first = stage.Actor(request->targetIds.front());
        if (!first) return;
        aim = first->position;
    }
    // Equal positions give no direction, so the caster keeps its facing.
    if (!(caster->position == aim))
        stage.SetDirection(caster->id,
                           framework::SceneMath::DirectionAngle(caster->position.x, caster->position.y, aim.x, aim.y));
    stage.PlayCast(caster->id, request);
}

// The mask picks the parts to play. Caster and target are weak links and may be null by now; the
// first effect still plays then, but without the caster's data there is no sound.
void SceneSharedFlags::PlayCastEffects(const SkillRequest& request, int32_t mask) {
    if (HiddenByCaster(request)) return;
    SceneEffectRegistry& effects = SceneEffectRegistry::Instance();
    const std::shared_ptr<SceneEntity> caster = request.caster.lock(), target = request.target.lock();
    if (!request.firstEffectKey.empty() && (mask & kFirstPart)) {
        effects.GetAnchored(request.firstEffectKey, 1)->Play(caster, target, request.playValueA, 0);
        const framework::EntityData* owner = caster ? caster->GetData() : nullptr;
        if (owner) framework::SoundFacade::PlayForEffect(request.skillId, request.firstEffectKey, owner->Kind);
    }
    // An effect id of 0 is a skill without a launch or hit effect: asking the
    // registry for an effect "0" would only load a bundle that is not there.
    if (request.effectId == 0) return;
    const std::string key = std::to_string(request.effectId);
    if (mask & kHitPart)
        effects.GetLocated(key, request.hitEffectArgument, PointRecord{request.point.x, request.point.y})
            ->Play(caster, target, request.playValueA, request.playValueB);
    // The projectile carries its own copy of the request, so a later change of the original, such
    // as ShowHits moving its target, does not reach the hit it brings.
    if (mask & kLaunchPart)
        effects
            .GetProjectile(key, request.launchArgument,
                           HitRecord{request.targetIds, request.actionText, std::make_shared<SkillRequest>(request)})
            ->Play(caster, target, request.playValueA, 0);
}

void SceneSharedFlags::PlayCastEffect(const SkillRequest& request) {
    if (HiddenByCaster(request) || request.castEffectMode != 1) return;
    // Plays either the launch or the hit part, never both, and leaves out the first effect.
    PlayCastEffects(request, request.launch ? kLaunchPart : kHitPart);
}

}  // namespace scene
