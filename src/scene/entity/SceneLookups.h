// Small shared routines of the entity layer: whether the own character may
// act now, the kind category and registry key of an entity, the walk-grid
// path search and the cached scene objects that entities hang under.
//
//   if (SceneLookups::CanPlayerAct()) ...
//   auto path = SceneLookups::FindPath(x0, y0, x1, y1);   // none: no way
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace scene {

class SceneLookups {
public:
    // Set while the own character leaps.
    static inline bool leaping = false;
    // Set while a guide step holds the own character: the scene's automatic
    // targeting keeps its current target.
    static inline bool GuidedMove = false;
    // The scene's scripted-sequence hold: set while the introductory story
    // runs (the story's own walks lift it for their orders) and while the
    // guide's action prompt waits; the player's own actions are held back.
    static inline bool StoryLock = false;

    // The scene-wide holds on the own character: its leap, the story lock, a
    // scripted sequence holding the scene (SceneState::InputBlocked, which
    // two feature views raise) and the entity registry's hide-all flag (its
    // action block).
    static bool SceneHolds();
    // SceneContext.CanPlayerAct: an own character whose own test passes
    // (LocalPlayer::CanAct), no hold.
    static bool CanPlayerAct();
    // The kind's group (kind >> 8, keeping the sign).
    static int32_t Category(int32_t kind) { return kind >> 8; }
    // The registry key: category, the separator, id.
    static std::string EntityKey(int32_t category, int64_t id);
    // A fixed prefix and the value.
    static std::string Concat(int32_t value);
    // A path of map points over the walk grid from (fx, fy) to (tx, ty) (the
    // start first); a blocked target moves to the nearest walkable cell on
    // the line back. None for a path to the start itself and when there is
    // no way.
    static std::optional<std::vector<engine::Vector2>> FindPath(float fx, float fy, float tx, float ty);
    // The walk cell under the map point (x, y); -1 without a grid, outside
    // it, or left of or above the map. `who` names the caller in the log
    // line of a point past the int32 range.
    static int32_t WalkCellAt(float x, float y, const char* who);
    // The scene objects the own character's screen effects and the entity
    // roots hang under, found by name and kept while they live.
    static engine::Handle<engine::GameObject> FindEffectParent();
    static engine::Handle<engine::GameObject> FindEntityParent();
    // The entity container, made at the scene root when the scene has none,
    // with the render panel that the labels, bars and plates of the entities
    // under it draw through. A widget that found no panel above it would move
    // the whole container under the UI root, into the UI's layer and camera.
    static engine::Handle<engine::GameObject> EntityContainer();
};

}  // namespace scene
