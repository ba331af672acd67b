// Replays an animated prefab shown under a window: every interval (the
// first time one interval after it was placed) the prefab is deactivated
// and activated again, so that its animators and particle systems start
// over. The component lives on the object that holds the prefab (a window's
// or view's object), never on the prefab itself, so that it keeps running
// while the prefab is off. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace features {

class PrefabReplay : public engine::MonoBehaviour {
public:
    static constexpr float kInterval = 1.5f;

    // Replays `prefab` from `host`'s (new or existing) replay component; a
    // new prefab replaces the one replayed before and starts the wait again.
    static PrefabReplay* Attach(engine::GameObject* host, engine::GameObject* prefab);
    // One replay: `prefab` off and on again (when `show`), its animators
    // started over.
    static void Restart(engine::GameObject* prefab, bool show = true);

    engine::Handle<engine::GameObject> target;
    float waited = 0;
    int replays = 0;

protected:
    void Update() override;
};

}  // namespace features
