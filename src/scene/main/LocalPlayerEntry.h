// The main scene's targets of the own character's moves: an entity, a map
// point, an index pair, a travel target or nothing, with a move mode. The
// own character moves through LocalPlayer::MoveTo; the main scene keeps
// the record of its last move (MainLocalPlayer::Movement).
//
//   engine::Vector2 point;
//   if (LocalPlayerMovement::PointOf(target, point)) ...
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/SceneMath.h"

namespace scene {

class SceneEntity;
class ActorEntity;

// A travel target of the automatic travel: a map point and its map.
struct TravelTarget {
    int32_t x = 0;
    int32_t y = 0;
    int32_t mapId = 0;
    // The target's text (empty unless the sender names it).
    std::string text;
};

// What a move goes to.
using MoveTarget =
    std::variant<std::monostate, std::shared_ptr<SceneEntity>, engine::Vector2, framework::IndexPair, TravelTarget>;

// The thirteen move modes (1 to 13).
struct MoveMode {
    static constexpr int32_t k1 = 1, k2 = 2, k3 = 3, k4 = 4, k5 = 5, k6 = 6, k7 = 7, k8 = 8, k9 = 9, k10 = 10, k11 = 11,
                             k12 = 12, k13 = 13;
};

// The last move as the main scene gave it, and what the own character made
// of it (its mode, the navigator's value, the target point).
class LocalPlayerMovement {
public:
    MoveTarget moveTarget;
    int32_t moveMode = 0;
    int32_t navigatorValue = 0;
    engine::Vector2 targetPoint;

    // The point of a target, none for no target.
    static bool PointOf(const MoveTarget& target, engine::Vector2& out);
};

}  // namespace scene
