// The own character as the main scene uses it (LocalPlayer): its scene
// entity, its movement entry, its route planner, its action on a reached
// target and the camera that keeps it in view. LocalPlayerInstance() is
// the one place that makes it: until the own character's own class joins,
// a stand-in player character walks straight lines over the walk grid.
//
//   auto player = LocalPlayerInstance();
//   player->Entity()->SetEntityData(DataManager::Instance().LocalPlayer);
//   player->MoveTo(engine::Vector2(340, 529.6f), MoveMode::k6);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "scene/main/LocalPlayerEntry.h"
#include "scene/player/PlayerEntity.h"

namespace scene {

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
    virtual void ActOnTarget() = 0;
    // The movement entry's state (target, mode, target point).
    virtual const LocalPlayerMovement& Movement() const = 0;
};

// LocalPlayer.Instance: made on the first call, kept until ResetLocalPlayer.
std::shared_ptr<MainLocalPlayer> LocalPlayerInstance();
// The made one, or none.
std::shared_ptr<MainLocalPlayer> ExistingLocalPlayer();
// Destroys the own character's entity and forgets it (a new session; tests).
void ResetLocalPlayer();

// The view offset that keeps a point in view: the point at the centre of a
// view of the scene's view size, held inside the map (view larger than the
// map: offset 0).
engine::Vector2 ViewOffsetFor(engine::Vector2 point);

}  // namespace scene
