// The own character as the main scene uses it (LocalPlayer): its scene
// entity, its movement entry, its route planner, its action on a reached
// target, the camera that keeps it in view, its skill caster and the path
// helper that decides how it acts on an entity given to it.
// LocalPlayerInstance() is the one place that makes it: the scene's
// LocalPlayer entity, seen through the main scene's interface.
//
//   auto player = SpawnOwnCharacter(DataManager::Instance().LocalPlayer);
//   player->MoveTo(engine::Vector2(340, 529.6f), MoveMode::k6);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/EntityData.h"
#include "scene/main/LocalPlayerEntry.h"
#include "scene/player/PlayerEntity.h"

namespace scene {

class LocalPlayer;
class PathHelper;
class SkillCaster;

class MainLocalPlayer {
public:
    virtual ~MainLocalPlayer() = default;
    virtual std::shared_ptr<PlayerEntity> Entity() const = 0;
    // LocalPlayer.MoveTo.
    virtual void MoveTo(MoveTarget target, int32_t mode) = 0;
    // LocalPlayer.UpdateCamera: the view offset that keeps it in view, handed
    // to the main scene.
    virtual void UpdateCamera() = 0;
    // LocalPlayer.FindGridPath: a path over the walk grid, none when there is none.
    virtual std::optional<std::vector<engine::Vector2>> FindGridPath(engine::Vector2 from,
                                                                     engine::Vector2 to) const = 0;
    // Walks a planned path (reported to the server as it goes).
    virtual void SetPath(const std::vector<engine::Vector2>& path) = 0;
    virtual void ActOnTarget() = 0;
    // The movement entry's state (target, mode, target point) of the last move.
    virtual const LocalPlayerMovement& Movement() const = 0;
};

// LocalPlayer.Instance: made on the first call, kept until ResetLocalPlayer.
std::shared_ptr<MainLocalPlayer> LocalPlayerInstance();
// The own character on a loaded map: the record applied, placed,
// registered, its model loading, its skill caster back on the basic attack.
std::shared_ptr<MainLocalPlayer> SpawnOwnCharacter(const std::shared_ptr<framework::LocalPlayerData>& record);
// The made one, or none.
std::shared_ptr<MainLocalPlayer> ExistingLocalPlayer();
// The scene's own character entity, its skill caster and its path helper, or none.
std::shared_ptr<LocalPlayer> ExistingOwnEntity();
SkillCaster* OwnSkillCaster();
PathHelper* OwnPathHelper();
// Destroys the own character's entity and forgets it (a new session; tests).
void ResetLocalPlayer();

}  // namespace scene
