/*
 * Makes one shared widget object on demand and keeps it for re-use after hiding.
 */
#include "scene/services/SharedFloatingWidget.h"

#include "engine/core/GameObject.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"

namespace scene {

SharedFloatingWidget* SharedFloatingWidget::Instance() {
    if (instance) return instance.get();
    engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
    go->SetName(kObjectName);
    instance = go->AddComponent<SharedFloatingWidget>();
    return instance.get();
}

// The object is only deactivated, and Instance does not activate it again, so whoever shows the
// widget next must do that.
void SharedFloatingWidget::Hide() {
    engine::Handle<engine::GameObject> go(gameObject());
    if (!go) return;
    tween::TweenEngine::StopAll(go);
    go->SetActive(false);
}

}  // namespace scene
