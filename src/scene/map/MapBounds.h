// The map's rectangles in map units: the whole map, the camera's range, the
// visible area at the view offset and that area grown by Margin on every
// side, which decides what is near enough to the screen to be shown.
// Containment is half-open (xMin <= x < xMax, the same for y). All zero
// until the first map and view: nothing is near the view before that.
// Class-wide, main thread only.
//
//   MapBounds::SetView(offset.x, offset.y);
//   if (MapBounds::Contains(x, y)) entity->Show();
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace scene {

class SceneSetupHelper;

class MapBounds {
public:
    static constexpr int32_t Margin = 250;

    static inline engine::Rect mapRect;
    static inline engine::Rect paddedViewRect;
    static inline engine::Rect viewRect;
    static inline engine::Rect cameraRect;

    // The map and camera rectangles from a parsed map (and the scene's view
    // size); nothing for none.
    static void SetFromMap(const SceneSetupHelper* data);
    // The view rectangles at a view offset.
    static void SetView(float x, float y);
    static bool Contains(float x, float y) { return Inside(paddedViewRect, x, y); }
    static bool ContainsInView(float x, float y) { return Inside(viewRect, x, y); }
    // Every rectangle back to zero (tests, a new session).
    static void Reset();

private:
    static bool Inside(const engine::Rect& r, float x, float y) {
        return x >= r.xMin() && x < r.xMax() && y >= r.yMin() && y < r.yMax();
    }
};

}  // namespace scene
