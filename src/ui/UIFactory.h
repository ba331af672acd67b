// The UI factory: static creators that each make one child object under a
// parent, attach one UI component, name it and set it up. Here so far: the
// prefab child (AddChildAt), a child with a component of any class
// (AddChildComponent), the plain label (CreateLabel), and the hand-back of a
// pooled component (Recycle).
//
// The shared label font is the factory's until the UI asset bundle brings
// one; without one, labels use the engine's default dynamic font.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "framework/data/ComponentPool.h"

namespace uikit {
class UIFont;
class UILabel;
}  // namespace uikit

namespace ui {

class UIFactory {
public:
    // The name every prefab child is given.
    static constexpr const char* kPrefabName = "Child";

    // A new object under the parent (with the parent's layer) at the local
    // position, rotation reset and scale one; at the scene root without a
    // parent.
    static engine::Handle<engine::GameObject> AddChildAt(engine::GameObject* parent, float x, float y, float z);
    // A label under the parent at (x, y): the shared font, the text, white,
    // depth 1, pivot left, resizing freely, a black shadow, the size and
    // font size given.
    static engine::Handle<uikit::UILabel> CreateLabel(engine::GameObject* parent, const std::string& text, int x, int y,
                                                      int width, int height, int fontSize);

    // A child under the parent at the local position (AddChildAt) with a new
    // component of class T, which is returned.
    template <class T>
    static engine::Handle<T> AddChildComponent(engine::GameObject* parent, float x, float y, float z) {
        return AddChildAt(parent, x, y, z)->template AddComponent<T>();
    }
    // Hands a component back to its class's pool: an accepted one leaves its
    // parent (a root object) and is deactivated; a refused one (the pool is
    // full or the class was never registered) has its object destroyed.
    // True when the pool took it. A null component gives false.
    template <class T>
    static bool Recycle(const engine::Handle<T>& component) {
        if (!component) return false;
        bool accepted = framework::ComponentPool::Put(component);
        engine::GameObject* go = component->gameObject();
        if (accepted) {
            go->transform()->SetParent(nullptr);
            go->SetActive(false);
        } else {
            engine::Object::Destroy(go);
        }
        return accepted;
    }

    static void SetSharedFont(uikit::UIFont* font);
    static uikit::UIFont* sharedFont();
};

}  // namespace ui
