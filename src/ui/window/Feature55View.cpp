/*
 * Creates the view's object on demand and keeps a handle to it, so later calls return the same
 * view while it exists.
 */
#include "ui/window/Feature55View.h"

#include "engine/scene/Transform.h"
#include "ui/window/UIRoots.h"

namespace ui {

Feature55View* Feature55View::Instance() {
    if (instance) return instance.get();
    auto object = engine::GameObject::Create(kObjectName);
    if (engine::GameObject* root = UIRoots::UIRoot()) {
        // The new object takes over the root's layer.
        object->SetLayer(root->layer());
        object->transform()->SetParent(root->transform(), false);
    }
    instance = object->AddComponent<Feature55View>();
    return instance.get();
}

}  // namespace ui
