// The main scene's answers to what the scene's own parts and the areas
// below ask through service slots: the own character as the map ground
// sees it (ILocalPlayerView), the automatic targeting's neighbours
// (ITargetingHost), the effects' neighbours (IEffectHost), the entity
// prompt's walk to an entity (ui::IEntityNavigation) and the countdown
// notice's flag (ui::ISceneNoticeState). Installed by
// InstallMainSceneServices.
//
// Main thread only.
#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace scene {

class SceneEntity;
class ActorEntity;

// The skill caster's test that the targeting and the name colours call the
// route planner's Navigate(entity, 0): whether the own character may attack
// the entity (SkillCaster.CanAttack with skill 0).
bool OwnCharacterMayAttack(const SceneEntity& entity);

// The chase state: the entity a go-to order sent the own character after
// (none while no order runs); while it is set, player targets are kept.
struct ChaseState {
    static inline std::weak_ptr<SceneEntity> chaseObject;
    static bool Chasing() { return !chaseObject.expired(); }
};

void InstallSceneLookupServices();
// The scene as the automatic play drives it (ui::IAutoPlayScene).
void InstallAutoPlayScene();

}  // namespace scene
