/*
 * Turns a tap on an entity into a selection, a notification and a walk order for the own
 * character. OnEntityTapped sorts the tap by the entity's type and by the targeting host's
 * answers, and the first branch that fits ends it. The player is held weakly, so a tap that
 * arrives after it is gone does nothing.
 */
#include "scene/main/PathHelper.h"

#include <typeinfo>
#include <unordered_set>

#include "engine/core/Service.h"
#include "framework/mvc/Facade.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/player/PlayerEntity.h"

namespace scene {

namespace {

ITargetingHost& Targets() {
    static ITargetingHost fallback;
    auto* host = engine::Service<ITargetingHost>::Find();
    return host ? *host : fallback;
}

int64_t IdOf(const SceneEntity& e) { return e.data ? e.data->EntityId : 0; }
// The entity's own selection (its marker); deselecting the selected target
// also clears it as the target.
void SetSelected(SceneEntity& e, bool on) {
    // Read before the marker changes: only an entity that was marked may clear the shared id.
    const bool was = e.IsSelected();
    e.SetSelected(on);
    if (!on && was && TargetSelection::selectedId == IdOf(e)) TargetSelection::selectedId = 0;
}

void NotifyTapped(const SceneEntity& e) {
    framework::Facade::InstanceBase().SendNotification(mainnames::kEntityTapped, engine::Value(e.data));
}

}  // namespace

PathHelper::PathHelper(std::shared_ptr<MainLocalPlayer> player) : owner(std::move(player)) { last = this; }

// A newer helper may already have replaced this one in last, and its pointer must survive.
PathHelper::~PathHelper() {
    if (last == this) last = nullptr;
}

bool PathHelper::OnEntityTapped(const std::shared_ptr<SceneEntity>& entity) {
    auto player = owner.lock();
    if (!entity || !player) return false;
    // The plain kind (no periodic work) and the own character itself.
    const SceneEntity& tapped = *entity;
    if (typeid(tapped) == typeid(SceneEntity) || entity == std::static_pointer_cast<SceneEntity>(player->Entity()))
        return false;
    auto actor = std::dynamic_pointer_cast<ActorEntity>(entity);
    if (!actor) {
        player->MoveTo(entity, MoveMode::k5);
        return false;
    }
    ITargetingHost& targets = Targets();
    // With the TargetingHost of SceneLookupServices.cpp this asks whether the own character may
    // attack the actor; it starts no walk.
    if (targets.Navigate(*actor)) {
        if (actor->IsDead()) return false;
        // Tapping a marked actor again skips the selection and notification but still orders the
        // walk.
        if (!actor->IsSelected() && targets.IsHostile(*actor)) {
            SetSelected(*actor, true);
            NotifyTapped(*actor);
        }
        player->MoveTo(entity, targets.HasFixedPrefix(*actor) ? MoveMode::k3 : MoveMode::k1);
        return false;
    }
    if (std::dynamic_pointer_cast<PlayerEntity>(actor) && targets.IsHostile(*actor)) {
        const int32_t map = MainScene::CurrentMapId();
        TargetSelection::selectedId = IdOf(*actor);
        SetSelected(*actor, map != 40003);
        if (targets.IsArenaMap(map) && targets.ArenaFlag(*actor)) player->MoveTo(entity, MoveMode::k13);
        NotifyTapped(*actor);
        return false;
    }
    // The remaining actors are marked and approached without a notification.
    SetSelected(*actor, true);
    player->MoveTo(entity, MoveMode::k5);
    return false;
}

}  // namespace scene
