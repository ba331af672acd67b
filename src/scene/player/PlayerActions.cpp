// A player's casts: the action start (dismounting first, standing still)
// and its cast effect (the basic attacks' weapon trail and class keys).
#include <string>

#include "engine/core/Service.h"
#include "engine/render/Animator.h"
#include "framework/data/DataManager.h"
#include "scene/SceneChannel.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/SkillRecords.h"
#include "scene/combat/SkillRules.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerNames.h"
#include "ui/widgets/ModelAnimator.h"

namespace scene {

namespace pn = player_names;

// Starts and draws a player's casts, and moves the player by tween. StartAction records the cast,
// dismounts and stops the player, then hands over to the base class. PlayCastEffect turns a cast
// into an effect key and plays it through the effect registry unless the stage hides it. The two
// share the busy flag: the spin skill raises it in PlayCastEffect, and StartAction skips the base
// start while it is set. On some maps the selection is held, and SetSelected then changes nothing.
bool PlayerEntity::SelectionHeldByMap() const {
    const framework::PlayerData* d = GetPlayerData();
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!d || !own) return false;
    if (d->MapId == kTitleMap) {
        const PlayerLook* theirs = FindLook(*d);
        const PlayerLook* mine = FindLook(*own);
        if (theirs && mine) {
            auto a = theirs->titles.find(PlayerLook::kTitleKey);
            auto b = mine->titles.find(PlayerLook::kTitleKey);
            // Both players must carry the same one of the two titles. Two holders of kTitleA
            // match, but kTitleA against kTitleB does not and goes on to the group check.
            if (a != theirs->titles.end() && b != mine->titles.end() && a->second == b->second &&
                (a->second == kTitleA || a->second == kTitleB))
                return true;
        }
    }
    return (d->MapId == 30501 || d->MapId == 30502) && own->GroupId == d->GroupId;
}

void PlayerEntity::SetSelected(bool flag) {
    if (SelectionHeldByMap()) return;
    ActorEntity::SetSelected(flag);
}

void PlayerEntity::StartAction(const std::shared_ptr<SkillRequest>& cast) {
    if (!cast) return;
    // Recorded before the busy check, so currentCast changes even when the base start is skipped.
    Values().currentCast = cast;
    if (GetModelHolder() && GetModelHolder()->IsInState()) Dismount();
    if (cast->skillId != pn::kSpinSkill) Stop();
    if (!busy) ActorEntity::StartAction(cast);
    if (cast->skillId != pn::kSpinSkill) return;
    // The player's own display mode (the filter sets it on the player, not on the actor).
    const std::shared_ptr<SceneEntity> casterEntity = cast->caster.lock();
    auto* caster = dynamic_cast<PlayerEntity*>(casterEntity.get());
    if (!caster || caster->displayMode == IPlayerHost::kHiddenDisplayMode) return;
    const ICastStage* stage = engine::Service<ICastStage>::Find();
    // Below the low frame rate the hook is skipped; a rate equal to it still passes. With no stage
    // registered the hook runs.
    if (stage && stage->FrameRate() < stage->LowFrameRate()) return;
    OnAnimationEvent1();
}

void PlayerEntity::PlayCastEffect(const std::shared_ptr<SkillRequest>& cast) {
    if (!cast) return;
    if (moving) Stop();
    const ICastStage* stage = engine::Service<ICastStage>::Find();
    const bool own = IsOwnPlayer();
    auto hidden = [&] { return stage && (own ? stage->HideOwnEffects() : stage->HideOthersEffects()); };
    std::string key = cast->secondText;
    auto self = std::static_pointer_cast<SceneEntity>(shared_from_this());
    if (BasicAttackSkills::Contains(cast->skillId)) {
        int32_t step = cast->comboStep;
        const int32_t bodyClass = BodyClass();
        if (bodyClass == 2) {
            if (step == 0) return;
            if (heldItem) {
                if (hidden()) return;
                const int32_t counts[3] = {20, 25, 30};
                // Steps 1, 2 and 3 give 20, 25 and 30. The range test keeps the index inside the
                // array, and a step such as 4 gives 0.
                const int32_t count = step >= 1 && step <= 3 ? counts[step - 1] : 0;
                SceneEffectRegistry::Instance().Play(self, pn::kWeaponTrailEffect, count, heldItem, 0);
            }
            if (step < 2) step = 1;
        }
        // With secondText "abc", step 2 and body class 3 the key is "abc2", the separator, then
        // "3".
        key += std::to_string(step) + pn::kEffectKeySeparator + std::to_string(bodyClass);
    } else if (cast->skillId == pn::kSpinSkill) {
        // Set before the hidden check below, so a spin whose effect is not drawn still marks the
        // player busy.
        busy = true;
    }
    if (hidden()) return;
    // A caster that has left the scene plays nothing.
    const std::shared_ptr<SceneEntity> caster = cast->CasterOr(self);
    if (!caster) return;
    // The hit record gets its own copy of the request, so later changes to the cast's own fields
    // do not reach it.
    if (cast->launch) {
        // A lingering cast: its effect flies from the caster to the cast's second entity.
        SceneEffectRegistry::Instance()
            .GetProjectile(key, cast->launchArgument,
                           HitRecord{cast->targetIds, cast->actionText, std::make_shared<SkillRequest>(*cast)})
            ->Play(caster, cast->target.lock(), cast->playValueA, 0);
        return;
    }
    SceneEffectRegistry::Instance().Play(caster, key, 0, nullptr, cast->playValueB);
}

void PlayerEntity::TweenTo(float x, float y, int32_t state, const std::string& completion, float time) {
    if (!rootObject) return;
    // State -1 asks for the bare move: no class effect and no animation state.
    if (state == -1) {
        ActorEntity::TweenTo(completion, x, y, time);
        return;
    }
    // The base's stop idles the model: the move starts first, then the
    // class effect and the state.
    const bool local = IsLocalPlayer();
    // The local player's move ignores the caller's completion and time.
    ActorEntity::TweenTo(local ? std::string(pn::kOwnTweenCompletion) : completion, x, y, local ? 0.25f : time);
    auto self = std::static_pointer_cast<SceneEntity>(shared_from_this());
    SceneEffectRegistry::Instance().Play(self, pn::kClassEffectPrefix + std::to_string(BodyClass()), 0, nullptr, 0);
    SetAnimState(state, 1, false);
    // The own character's fifth animation hook runs at the next scene tick.
    if (local)
        SceneChannel()->AddListener(1, 1, framework::ChannelListener(this, &PlayerEntity::OnAnimationEvent5), nullptr,
                                    -1);
}

}  // namespace scene
