/*
 * Holds one shared object at the UI root that catches taps over the whole screen. Instance makes
 * it, Show activates and raises it, Start adds the panel, cover and collider, and Close destroys
 * it. Show may run before Start, so it leaves its result in `depth` for Start to pick up.
 */
#include "features/windows/TouchBlocker.h"

#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/windows/WindowWidgets.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

using engine::Vector3;

TouchBlocker* TouchBlocker::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = CreateAtUIRoot(kObjectName);
        instance = go->AddComponent<TouchBlocker>();
        instance->holder = go;
    }
    return instance.get();
}

void TouchBlocker::Start() {
    engine::GameObject* self = gameObject();
    panel = self->AddComponent<uikit::UIRenderPanel>();
    // Uses the depth of a Show that ran while there was no panel yet.
    panel->SetDepth(depth);
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = kQueue;
    const int32_t w = engine::Screen::width(), h = engine::Screen::height();
    cover = ui::UIFactory::CreateButton(self, kCoverSprite, 480, -320, nullptr, ui::UIAssets::GetAtlasA());
    if (cover) {
        cover->gameObject()->SetName(kCoverName);
        cover->SetSpriteType(1);
        cover->SetPivot(uikit::UIElementPivot::TopLeft);
        cover->SetColor(Tint);
        cover->SetDepth(0);
        cover->SetDimensions(w, h);
        // The cover hangs from its top left corner, so it starts at (-w/2, h/2), while the
        // collider below is centred on the origin.
        cover->transform()->SetLocalPosition(Vector3(float(-(w / 2)), float(h / 2), 0));
        cover->gameObject()->SetActive(true);
    }
    collider = uikit::UITools::AddBoxCollider(self);
    collider->SetCenter(Vector3(0, 0, 0));
    collider->SetSize(Vector3(float(w), float(h), 0));
    started = true;
    EnableCollider();
}

void TouchBlocker::EnableCollider() {
    if (collider) collider->SetEnabled(true);
}

void TouchBlocker::Show() {
    gameObject()->SetActive(true);
    shown = true;
    depth = ui::WindowManager::NextDepth() + kDepthAboveWindows;
    if (panel) panel->SetDepth(depth);
    // Before Start there is no collider; Start enables it itself.
    if (started) EnableCollider();
}

void TouchBlocker::Close() {
    shown = false;
    TouchBlocker* blocker = instance.get();
    // The shared handle is cleared first, so the next Instance call makes a new blocker.
    instance = {};
    if (!blocker) return;
    if (blocker->collider) {
        // Disabled before it is destroyed, so that it stops taking taps without depending on when
        // the destruction takes effect.
        blocker->collider->SetEnabled(false);
        engine::Object::Destroy(blocker->collider.get());
    }
    engine::Object::Destroy(blocker->gameObject());
}

}  // namespace features
