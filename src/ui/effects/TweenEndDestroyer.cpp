/*
 * Stops the object's tweens, destroys it and then a parent with the effect name, which is looked
 * up before the destroy; an object already destroyed is left alone.
 */
#include "ui/effects/TweenEndDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "tween/TweenEngine.h"

namespace ui {

void TweenEndDestroyer::DestroySelf() {
    engine::GameObject* go = gameObject();
    if (!go || go->IsDestroyed()) return;
    tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(go));
    engine::Transform* parent = go->transform()->parent();
    engine::Object::Destroy(go);
    if (parent && parent->gameObject()->name() == kEffectParentName) engine::Object::Destroy(parent->gameObject());
}

}  // namespace ui
