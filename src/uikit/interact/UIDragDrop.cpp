/*
 * Carries out a drag as a gesture owned by one pointer. OnDragStart checks the restriction,
 * OnDragDropStart detaches the item and records the pointer id, OnDrag moves it, and OnDragEnd
 * passes the hovered object to OnDragDropRelease. With cloneOnDrag the source redirects the
 * pointer to a copy, whose own methods do the rest. dragStartParent_ holds first the parent left
 * behind and then the one landed in, and RequestLayoutReposition works from whichever it holds.
 * Dragged items share the static UIDragDropParent::root().
 */
#include "uikit/interact/UIDragDrop.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "uikit/UIAnchoredRect.h"
#include "uikit/UIRealClock.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/interaction/UITableLayout.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/tween/UIPositionSpring.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace uikit {

using engine::Vector3;

// --- item -----------------------------------------------------------------------

void UIDraggableItem::Start() {
    // These lookups can be repeated without harm, which matters because OnDragStart and
    // OnDragDropStart also call Start directly.
    cachedTransform_ = transform();
    cachedCollider_ = GetComponent<engine::Collider>();
    scrollForwarder_ = GetComponent<UIScrollDragForwarder>();
}

void UIDraggableItem::OnPress(bool pressed) {
    if (pressed) pressTime_ = UIRealClock::GetTime();
}

void UIDraggableItem::OnDragStart() {
    // A drag already under way keeps its pointer, so a second finger cannot start another on the
    // same item.
    if (!enabled() || dragPointerId_ != kNoPointer) return;
    UIPointerState* pointer = UICamera::currentPointer;
    const engine::Vector2 d = pointer != nullptr ? pointer->totalDelta : engine::Vector2(0, 0);
    switch (restriction) {
        case UIDragRestriction::Horizontal:
            // Example: a total movement of (3, 8) is refused under Horizontal and accepted under
            // Vertical, while (5, 5) passes both. After a refusal dragPointerId_ stays kNoPointer,
            // so OnDrag and OnDragEnd ignore the rest of the gesture.
            if (std::fabs(d.x) < std::fabs(d.y)) return;
            break;
        case UIDragRestriction::Vertical:
            if (std::fabs(d.x) > std::fabs(d.y)) return;
            break;
        case UIDragRestriction::PressAndHold:
            // The hold must last one second. Pressed at 10.0, a drag starting at 10.6 is refused
            // because 11.0 is later; one starting at 11.2 goes ahead.
            if (pressTime_ + 1.0f > UIRealClock::GetTime()) return;
            break;
        default:
            break;
    }
    if (!cloneOnDrag) {
        OnDragDropStart();
        return;
    }
    engine::Transform* parent = transform()->parent();
    engine::Handle<engine::GameObject> copy =
        UITools::AddChildCopy(parent != nullptr ? parent->gameObject() : nullptr, gameObject());
    if (!copy) return;
    engine::Transform* ct = copy->transform();
    // Source and copy have the same parent, so the local values can be taken over unchanged.
    ct->SetLocalPosition(transform()->localPosition());
    ct->SetLocalRotation(transform()->localRotation());
    ct->SetLocalScale(transform()->localScale());
    // The copy shows the source's resting tint, not the pressed one it was
    // copied in.
    if (engine::Handle<UIButtonTint> copyTint = copy->GetComponent<UIButtonTint>())
        if (engine::Handle<UIButtonTint> sourceTint = GetComponent<UIButtonTint>())
            copyTint->SetDefaultColor(sourceTint->GetDefaultColor());
    if (pointer != nullptr) {
        // The source is told at once that it is no longer pressed; the rest
        // of the gesture goes to the copy.
        UICamera::NotifyDirect(pointer->pressedObject.get(), "OnPress", engine::Value(false));
        // Without this redirect the later drag events would still reach the source, whose
        // dragPointerId_ was never set, and the copy would not move.
        pointer->pressedObject = copy;
        pointer->draggedObject = copy;
    }
    if (engine::Handle<UIDraggableItem> item = copy->GetComponent<UIDraggableItem>()) {
        // Fills the copy's cached handles before its drag begins within this same call.
        item->Start();
        item->OnDragDropStart();
    }
}

void UIDraggableItem::OnDragDropStart() {
    if (!cachedTransform_) Start();
    if (scrollForwarder_) scrollForwarder_->SetEnabled(false);
    // With its collider off, the item does not cover the surface beneath it, which OnDragEnd reads
    // as the hovered object.
    if (cachedCollider_) cachedCollider_->SetEnabled(false);
    dragPointerId_ = UICamera::currentPointerId;
    engine::Transform* t = cachedTransform_.get();
    // Has to be read before the item moves under the drag root: the screen root search, the layout
    // request and the way back all need the old parent.
    dragStartParent_ = t->parent();
    screenRoot_ = UITools::FindInParentsOfTransform<UIScreenRoot>(dragStartParent_.get());
    if (UIDragDropParent::root()) t->SetParent(UIDragDropParent::root().get(), true);
    Vector3 p = t->localPosition();
    t->SetLocalPosition(Vector3(p.x, p.y, 0));
    // A running position tween or spring would fight the pointer.
    if (engine::Handle<UIPositionTween> tween = GetComponent<UIPositionTween>()) tween->SetEnabled(false);
    if (engine::Handle<UIPositionSpring> spring = GetComponent<UIPositionSpring>()) spring->SetEnabled(false);
    UITools::NotifyElementsInChildren(gameObject());
    // dragStartParent_ is still the old parent here, so the layouts the item leaves are the ones
    // asked.
    RequestLayoutReposition();
}

void UIDraggableItem::OnDrag(engine::Vector2 delta) {
    if (!enabled() || dragPointerId_ != UICamera::currentPointerId) return;
    float scale = 1.0f;
    if (screenRoot_) {
        // Converts screen pixels to the units of the UI: with an adjustment of 1.5, a pointer
        // movement of 10 pixels moves the item by 15.
        scale = screenRoot_->GetPixelSizeAdjustment();
    } else {
        // Without a screen root the drag goes by screen pixels.
        if (!warnedNoScreenRoot_)
            engine::Debug::LogWarning("draggable item '" + gameObject()->name() +
                                      "' is under no screen root; it moves by screen pixels");
        warnedNoScreenRoot_ = true;
    }
    OnDragDropMove(Vector3(delta.x, delta.y, 0) * scale);
}

void UIDraggableItem::OnDragDropMove(const Vector3& delta) {
    engine::Transform* t = cachedTransform_ ? cachedTransform_.get() : transform();
    t->SetLocalPosition(t->localPosition() + delta);
}

void UIDraggableItem::OnDragEnd() {
    // Events from pointers other than the one that began the drag are ignored, so lifting a second
    // finger does not drop the item.
    if (!enabled() || dragPointerId_ != UICamera::currentPointerId) return;
    OnDragDropRelease(UICamera::hoveredObject.get());
}

void UIDraggableItem::OnDragDropRelease(engine::GameObject* surface) {
    if (cloneOnDrag) {
        // A copy is removed wherever it is released, without looking for a container. A subclass
        // that wants to react to the surface has to override this method.
        UITools::DestroyObject(gameObject());
        return;
    }
    dragPointerId_ = kNoPointer;
    if (cachedCollider_) cachedCollider_->SetEnabled(true);
    // The search climbs from the surface through its parents, so a drop on a child of a container
    // counts as well.
    engine::Handle<UIDragDropContainer> container = surface != nullptr
                                                        ? UITools::FindInParents<UIDragDropContainer>(surface)
                                                        : engine::Handle<UIDragDropContainer>();
    engine::Transform* t = cachedTransform_ ? cachedTransform_.get() : transform();
    if (container) {
        engine::Transform* into = container->reparentTarget ? container->reparentTarget.get() : container->transform();
        t->SetParent(into, true);
        Vector3 p = t->localPosition();
        t->SetLocalPosition(Vector3(p.x, p.y, 0));
    } else if (dragStartParent_) {
        // Only the parent is restored, not the position the item had when it was picked up; a
        // layout above it may then put it in place.
        t->SetParent(dragStartParent_.get(), true);
    }
    // From here on this is the parent the item landed in, so the request below reaches the layouts
    // there.
    dragStartParent_ = t->parent();
    if (scrollForwarder_) scrollForwarder_->SetEnabled(true);
    UITools::NotifyElementsInChildren(gameObject());
    RequestLayoutReposition();
}

void UIDraggableItem::RequestLayoutReposition() {
    // The nearest table and the nearest grid at or above the parent close
    // the gap (or take the item in) at their next update: table first.
    engine::Transform* parent = dragStartParent_.get();
    if (parent == nullptr) return;
    engine::GameObject* tableObject = nullptr;
    if (engine::Handle<UITableLayout> table = UITools::FindInParentsOfTransform<UITableLayout>(parent)) {
        tableObject = table->gameObject();
        tableObject->SendMessage("RequestReposition", engine::Value(true),
                                 engine::SendMessageOptions::DontRequireReceiver);
    }
    // If the table and the grid sit on one object, the first message was already sent to that
    // object, so it is not sent twice.
    if (engine::Handle<UIGridLayout> grid = UITools::FindInParentsOfTransform<UIGridLayout>(parent))
        if (grid->gameObject() != tableObject)
            grid->gameObject()->SendMessage("RequestReposition", engine::Value(true),
                                            engine::SendMessageOptions::DontRequireReceiver);
}

// --- drag-drop parent -----------------------------------------------------------

engine::Handle<engine::Transform>& UIDragDropParent::root() {
    static engine::Handle<engine::Transform> current;
    return current;
}

void UIDragDropParent::Awake() { root() = transform(); }

void UIDragDropParent::OnDestroy() {
    // Clears the root only if it is still this transform. If A wakes and then B, destroying A must
    // leave B in place.
    if (root().get() == transform()) root() = nullptr;
}

}  // namespace uikit
