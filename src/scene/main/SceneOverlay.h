// The overlay holder a map change closes: one overlay object under the UI
// root, made on first use, with a listener on the main timer channel while
// it is open.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace scene {

class SceneOverlayPrefab : public engine::MonoBehaviour {
public:
    static constexpr float kX = -6, kY = -12;

    int32_t state = 0;

    // The open overlay, made under the UI root at (kX, kY, 0) when there is none.
    static SceneOverlayPrefab* Instance();
    static bool Exists();
    // Clears its state, forgets it, takes its timer listener off and
    // destroys its object when it still exists.
    static void Close(SceneOverlayPrefab* overlay);

    // Its listener on the main timer channel.
    void OnSecond() {}
};

}  // namespace scene
