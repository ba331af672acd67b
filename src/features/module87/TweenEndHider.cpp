/*
 * Stops an object's tweens before deactivating it, and does nothing when the object is missing or
 * already destroyed.
 */
#include "features/module87/TweenEndHider.h"

#include "engine/core/GameObject.h"
#include "tween/TweenEngine.h"

namespace features {

void TweenEndHider::Hide() {
    engine::GameObject* go = gameObject();
    if (!go || go->IsDestroyed()) return;
    tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(go));
    go->SetActive(false);
}

}  // namespace features
