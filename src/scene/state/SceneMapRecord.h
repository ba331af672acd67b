// The scene context's record of the current map: its two coordinates (-1
// while none is recorded) and the map it was taken for. A scene-instance
// panel resets it when a run starts counting.
#pragma once

#include <cstdint>

#include "scene/state/SceneState.h"

namespace scene {

struct SceneMapRecord {
    static inline int32_t X = -1;
    static inline int32_t Y = -1;
    static inline int32_t MapId = 0;

    // No coordinates, taken again for the current map.
    static void Reset() {
        X = Y = -1;
        int32_t map = 0;
        MapId = SceneState::TryCurrentMapId(map) ? map : 0;
    }
};

}  // namespace scene
