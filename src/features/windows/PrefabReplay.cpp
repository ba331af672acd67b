/*
 * Replays a prefab's effect at a fixed interval by switching the prefab off and on again.
 */
#include "features/windows/PrefabReplay.h"

#include "engine/core/Time.h"
#include "engine/render/Animator.h"

namespace features {

// One component serves a host: a second call swaps its target and restarts the wait. The first
// replay comes a full interval later, not at once.
PrefabReplay* PrefabReplay::Attach(engine::GameObject* host, engine::GameObject* prefab) {
    if (!host) return nullptr;
    engine::Handle<PrefabReplay> replay = host->GetComponent<PrefabReplay>();
    if (!replay) replay = host->AddComponent<PrefabReplay>();
    replay->target = engine::Handle<engine::GameObject>(prefab);
    replay->waited = 0;
    return replay.get();
}

void PrefabReplay::Update() {
    if (!target) return;
    waited += engine::Time::deltaTime();
    if (waited < kInterval) return;
    // Time beyond the interval is dropped, so one long frame causes a single replay and no
    // catching up.
    waited = 0;
    ++replays;
    Restart(target.get());
}

// With show false the prefab is left switched off.
void PrefabReplay::Restart(engine::GameObject* prefab, bool show) {
    if (!prefab) return;
    prefab->SetActive(false);
    if (!show) return;
    prefab->SetActive(true);
    // Particle systems start over on activation themselves; animators are
    // started over here.
    for (auto& animator : prefab->GetComponentsInChildren<engine::Animator>(true))
        if (animator) animator->Rebind();
}

}  // namespace features
