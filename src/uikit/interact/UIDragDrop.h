// Drag and drop: an item the user picks up, moves with the pointer and drops
// into the container under the pointer (or back where it came from); it can
// drag a copy of itself instead, which disappears on release. Containers
// mark where items may land; the drag-drop parent is the transform dragged
// items travel under.
//
// Layouts that hold items (grids, tables) are asked to reposition through
// the message "RequestReposition" (bool) on the item's parent object, when
// the item leaves it at the drag start and when it lands in a new parent.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace uikit {

class UIScreenRoot;
class UIScrollDragForwarder;

struct UIDragRestriction {
    static constexpr int None = 0, Horizontal = 1, Vertical = 2, PressAndHold = 3;
};

class UIDraggableItem : public engine::MonoBehaviour {
public:
    static constexpr int32_t kNoPointer = std::numeric_limits<int32_t>::min();

    int restriction = UIDragRestriction::None;
    bool cloneOnDrag = false;

    bool IsDragging() const { return dragPointerId_ != kNoPointer; }
    engine::Transform* GetDragStartParent() const { return dragStartParent_.get(); }

    void Start() override;
    virtual void OnDragDropStart();
    virtual void OnDragDropMove(const engine::Vector3& delta);
    virtual void OnDragDropRelease(engine::GameObject* surface);

    void OnPress(bool pressed);
    void OnDragStart();
    void OnDrag(engine::Vector2 delta);
    void OnDragEnd();

private:
    void RequestLayoutReposition();

    engine::Handle<engine::Transform> cachedTransform_;
    engine::Handle<engine::Transform> dragStartParent_;
    engine::Handle<engine::Collider> cachedCollider_;
    engine::Handle<UIScreenRoot> screenRoot_;
    int32_t dragPointerId_ = kNoPointer;
    float pressTime_ = 0.0f;
    engine::Handle<UIScrollDragForwarder> scrollForwarder_;
    bool warnedNoScreenRoot_ = false;
};

class UIDragDropContainer : public engine::MonoBehaviour {
public:
    // Receives the items dropped on the container; the container's own
    // transform when none.
    engine::Handle<engine::Transform> reparentTarget;
};

class UIDragDropParent : public engine::MonoBehaviour {
public:
    // The transform dragged items travel under (the last to wake wins).
    static engine::Handle<engine::Transform>& root();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace uikit
