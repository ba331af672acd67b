/*
 * Moves or resizes things by dragging, and lets them glide on afterwards. UIDragMover moves a
 * target inside a panel, UIDraggableView moves a camera over its content, and UIDragResizer
 * changes a widget's size; UIDragCameraTarget passes events on to a UIDraggableView. In both
 * movers a press measures bounds and stops old movement, drags build up momentum, the wheel fills
 * scroll_, and the per-frame update turns both into fading steps. Corrections at the bounds happen
 * at once or through a spring run by the IUIInteraction service.
 */
#include "uikit/interact/UIDragMovers.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "uikit/UIKitServices.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIRealClock.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UIDragDrop.h"

namespace uikit {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {
void StopSpringOn(engine::Transform* t) {
    if (t == nullptr) return;
    // Without an installed interaction service there is no spring to stop through it, and the call
    // does nothing.
    if (IUIInteraction* interaction = engine::Service<IUIInteraction>::Get()) interaction->StopPositionSpring(*t);
}
}  // namespace

// --- drag mover -----------------------------------------------------------------

void UIDragMover::OnEnable() {
    // Converts the old wheel setting once. Setting it to zero keeps a later enable from
    // overwriting scrollMovement again.
    if (legacyWheelFactor != 0.0f) {
        scrollMovement = dragScale_ * legacyWheelFactor;
        legacyWheelFactor = 0.0f;
    }
    if (!contentRect && target && engine::Application::isPlaying())
        contentRect = engine::Handle<UIAnchoredRect>(target->gameObject()->GetComponent<UIElement>().get());
}

void UIDragMover::FindPanel() {
    // The search starts at the target's parent, so a panel on the target itself is not the one
    // that confines it.
    panel_ = target ? UIRenderPanel::Find(target->parent()) : nullptr;
    // Without a panel the option is switched off for good, so callers must test keepInsidePanel
    // again after this call.
    if (!panel_) keepInsidePanel = false;
}

void UIDragMover::UpdateBounds() {
    // Both panel_ and target must be set. The resulting box is in the panel's local space.
    engine::Transform* pt = panel_->GetCachedTransform();
    if (contentRect) {
        const Vector3* corners = contentRect->GetWorldCorners();
        const engine::Matrix4x4 toLocal = pt->worldToLocalMatrix();
        Vector3 first = toLocal.MultiplyPoint3x4(corners[0]);
        // The box starts as a point at the first corner, since one started at the origin would
        // always include it. Example: corners from x 100 to 300 give 100 to 300, not 0 to 300.
        bounds_ = engine::Bounds(first, Vector3(0, 0, 0));
        for (int i = 1; i < 4; ++i) bounds_.Encapsulate(toLocal.MultiplyPoint3x4(corners[i]));
    } else {
        bounds_ = UIMathUtil::RelativeWidgetBoundsEx(pt, target.get(), false);
    }
}

void UIDragMover::OnPress(bool pressed) {
    if (!enabled() || !UITools::GetActive(gameObject()) || !target) return;
    if (pressed) {
        // While one pointer holds the target, presses by others are ignored.
        if (pressed_) return;
        dragPointerId_ = UICamera::currentPointerId;
        dragStarted_ = false;
        pressed_ = true;
        // Also sets targetPosition_ to the present position, from which Move adds up its offsets.
        CancelMovement();
        if (keepInsidePanel) {
            if (!panel_) FindPanel();
            if (keepInsidePanel) UpdateBounds();
        }
        CancelSpring();
        engine::Quaternion rotation = panel_                    ? panel_->GetCachedTransform()->rotation()
                                      : UICamera::currentCamera ? UICamera::currentCamera->transform()->rotation()
                                                                : engine::Quaternion::identity;
        // The plane goes through the touched point and faces as the panel does, or else the
        // camera, or else the world axes. OnDrag intersects pointer rays with it, so the target
        // follows the pointer at the touched depth.
        dragPlane_ = engine::Plane(rotation * Vector3(0, 0, -1), UICamera::lastHit.point);
        return;
    }
    if (pressed_ && dragPointerId_ == UICamera::currentPointerId) {
        pressed_ = false;
        // With spring-back the target may have been pulled past the bounds and is sent back on
        // release. Leftover momentum would work against that return, so it is dropped.
        if (keepInsidePanel && panel_ && dragResponse == ScrollDragResponse::MomentumSpringBack &&
            panel_->ConstrainTargetToBounds(target.get(), bounds_, false))
            CancelMovement();
    }
}

void UIDragMover::OnDrag(Vector2) {
    if (!pressed_ || dragPointerId_ != UICamera::currentPointerId || !enabled() || !UITools::GetActive(gameObject()) ||
        !target)
        return;
    UIPointerState* pointer = UICamera::currentPointer;
    engine::Camera* cam = UICamera::currentCamera.get();
    if (pointer == nullptr || cam == nullptr) return;
    pointer->clickMode = UIClickMode::WithinThreshold;
    engine::Ray ray = cam->ScreenPointToRay(Vector3(pointer->position.x, pointer->position.y, 0));
    float distance = 0.0f;
    if (!dragPlane_.Raycast(ray, distance)) return;
    const Vector3 hit = ray.GetPoint(distance);
    Vector3 offset = hit - lastHitPosition_;
    lastHitPosition_ = hit;
    // lastHitPosition_ is not set by the press and may stem from an earlier gesture, so the first
    // drag event just records the point and moves nothing.
    if (!dragStarted_) {
        dragStarted_ = true;
        offset = Vector3(0, 0, 0);
    }
    if (offset.x != 0.0f || offset.y != 0.0f) {
        // The scale applies along the target's own axes, so the offset is turned into local
        // directions, scaled and turned back. With a y scale of 0, a rotated target slides along
        // its own x axis.
        offset = target->InverseTransformDirection(offset);
        offset = Vector3(offset.x * dragScale_.x, offset.y * dragScale_.y, offset.z * dragScale_.z);
        offset = target->TransformDirection(offset);
    }
    // Adds part of each offset to the momentum. With a gain of 35, an offset of 10 from rest gives
    // 10 * 0.35 = 3.5, of which 0.67 is taken, about 2.35.
    if (dragResponse != ScrollDragResponse::Plain)
        momentum_ = Vector3::Lerp(momentum_, momentum_ + offset * (0.01f * momentumGain), 0.67f);
    // Move rounds the position, so the bounds are shifted by the distance really covered and not
    // by the offset asked for.
    const Vector3 before = target->localPosition();
    Move(offset);
    if (keepInsidePanel && panel_) {
        bounds_.center += target->localPosition() - before;
        // Spring-back lets the target overshoot while it is held; the other responses correct it
        // at once.
        if (dragResponse != ScrollDragResponse::MomentumSpringBack &&
            panel_->ConstrainTargetToBounds(target.get(), bounds_, true))
            CancelMovement();
    }
}

void UIDragMover::Move(const Vector3& offset) {
    if (panel_) {
        // targetPosition_ keeps the unrounded position, so small steps of a glide are not lost.
        // Three steps of 0.4 from 0 give 0.4, 0.8 and 1.2, shown as 0, 1 and 1; adding to the
        // rounded position would stay at 0.
        targetPosition_ += offset;
        target->SetPosition(targetPosition_);
        Vector3 p = target->localPosition();
        target->SetLocalPosition(Vector3(float(Mathf::RoundToInt(p.x)), float(Mathf::RoundToInt(p.y)), p.z));
        if (engine::Handle<UIScrollArea> area = panel_->GetComponent<UIScrollArea>()) area->RefreshScrollBars(true);
    } else {
        target->SetPosition(target->position() + offset);
    }
}

void UIDragMover::CancelMovement() {
    targetPosition_ = target ? target->position() : Vector3(0, 0, 0);
    momentum_ = Vector3(0, 0, 0);
    scroll_ = Vector3(0, 0, 0);
}

void UIDragMover::CancelSpring() { StopSpringOn(target.get()); }

void UIDragMover::OnScroll(float delta) {
    // The minus here and the one in LateUpdate cancel out. With a scrollMovement of 20, a delta of
    // 1 makes scroll_ -1 and so adds 1 to the momentum.
    if (enabled() && UITools::GetActive(gameObject())) scroll_ = scroll_ - scrollMovement * (delta * 0.05f);
}

void UIDragMover::LateUpdate() {
    if (!target) return;
    const float dt = UIRealClock::GetDelta();
    // The wheel amount feeds the momentum over several frames while it fades, which spreads one
    // wheel step into a smooth movement.
    momentum_ = momentum_ - scroll_;
    scroll_ = Vector3::Lerp(scroll_, Vector3(0, 0, 0), UIMathUtil::SpringLerp(20.0f, dt));
    if (pressed_) {
        // While the target is held, OnDrag does the moving. Momentum just fades here, so a pointer
        // held still before release leaves little glide.
        targetPosition_ = target->position();
        UIMathUtil::SpringDampen(momentum_, 9.0f, dt);
        return;
    }
    if (momentum_.magnitude() < 0.0001f) return;
    if (!panel_) FindPanel();
    Move(UIMathUtil::SpringDampen(momentum_, 9.0f, dt));
    if (keepInsidePanel && panel_) {
        UpdateBounds();
        // A correction ends the glide. If none was needed, a spring still running from before
        // would pull against the movement, so it is stopped.
        if (panel_->ConstrainTargetToBounds(target.get(), bounds_, dragResponse == ScrollDragResponse::Plain))
            CancelMovement();
        else
            CancelSpring();
    }
    UIMathUtil::SpringDampen(momentum_, 9.0f, dt);
}

// --- drag resizer ---------------------------------------------------------------

void UIDragResizer::OnDragStart() {
    if (!target) return;
    const Vector3* c = target->GetWorldCorners();
    // Three corners fix the plane the widget lies in, so the drag also works on a tilted widget.
    dragPlane_ = engine::Plane(c[0], c[1], c[3]);
    engine::Ray ray = UICamera::GetCurrentRay();
    float distance = 0.0f;
    if (!dragPlane_.Raycast(ray, distance)) return;
    rayHitStart_ = ray.GetPoint(distance);
    // The position and size at the start are the base for every later drag event.
    startLocalPosition_ = target->GetCachedTransform()->localPosition();
    startWidth_ = target->width;
    startHeight_ = target->height;
    dragging_ = true;
}

void UIDragResizer::OnDrag(Vector2) {
    if (!dragging_ || !target) return;
    engine::Ray ray = UICamera::GetCurrentRay();
    float distance = 0.0f;
    if (!dragPlane_.Raycast(ray, distance)) return;
    engine::Transform* t = target->GetCachedTransform();
    // Each event goes back to the starting rectangle and applies the whole movement since then, so
    // rounding and size limits do not add up. A widget that began 200 wide is resized from 200
    // each time, not from its last width.
    t->SetLocalPosition(startLocalPosition_);
    target->SetWidth(startWidth_);
    target->SetHeight(startHeight_);
    // Moves the widget for a moment so that its transform converts the world offset into the
    // parent's units. The next line turns the result into the widget's own axes, and then the
    // position is put back before the resize.
    t->SetPosition(t->position() + (ray.GetPoint(distance) - rayHitStart_));
    const Vector3 offset = engine::Quaternion::Inverse(t->localRotation()) * (t->localPosition() - startLocalPosition_);
    t->SetLocalPosition(startLocalPosition_);
    UIMathUtil::ResizeWidget(*target, pivot, offset.x, offset.y, minWidth, minHeight, maxWidth, maxHeight);
}

// --- draggable view -------------------------------------------------------------

void UIDraggableView::Awake() {
    cachedCamera_ = GetComponent<engine::Camera>();
    if (!rootForBounds) {
        engine::Debug::Write(engine::LogType::Error,
                             UITools::GetHierarchyPath(gameObject()) +
                                 " needs the root of the content that bounds its movement (rootForBounds)",
                             ToString());
        // Update measures the content under rootForBounds without testing it, so the component
        // must not run without one.
        SetEnabled(false);
    }
}

void UIDraggableView::Start() { screenRoot_ = UITools::FindInParents<UIScreenRoot>(gameObject()); }

void UIDraggableView::StopSpring() { StopSpringOn(transform()); }

void UIDraggableView::Press(bool pressed) {
    if (pressed) dragStarted_ = false;
    if (!rootForBounds) return;
    pressed_ = pressed;
    if (pressed) {
        // Measured once per press: dragging moves the view and not the content, so the box stays
        // valid for the whole drag.
        bounds_ = UIMathUtil::AbsoluteWidgetBounds(rootForBounds.get());
        momentum_ = Vector2(0, 0);
        scroll_ = 0.0f;
        StopSpring();
    } else if (dragResponse == ScrollDragResponse::MomentumSpringBack) {
        ConstrainToBounds(false);
    }
}

void UIDraggableView::Drag(Vector2 delta) {
    // Drops the first delta of a drag, so the view does not jump by the distance gathered before
    // the drag was recognised.
    if (easeDragStart && !dragStarted_) {
        dragStarted_ = true;
        return;
    }
    if (UIPointerState* p = UICamera::currentPointer) p->clickMode = UIClickMode::WithinThreshold;
    if (screenRoot_) delta = delta * screenRoot_->GetPixelSizeAdjustment();
    // The view moves against the pointer so that the content seems to follow it: a delta of (10,
    // 0) at scale 1 moves the view by -10 in x.
    const Vector2 offset(delta.x * -dragScale.x, delta.y * -dragScale.y);
    engine::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + Vector3(offset.x, offset.y, 0));
    momentum_ = Vector2::Lerp(momentum_, momentum_ + offset * (0.01f * momentumGain), 0.67f);
    if (dragResponse != ScrollDragResponse::MomentumSpringBack && ConstrainToBounds(true)) {
        momentum_ = Vector2(0, 0);
        scroll_ = 0.0f;
    }
}

void UIDraggableView::Scroll(float delta) {
    if (!enabled() || !UITools::GetActive(gameObject())) return;
    // A change of wheel direction discards what is left of the old one. With 0.5 pending, a
    // negative delta starts again from 0 and not from 0.5.
    if ((scroll_ >= 0.0f) != (delta >= 0.0f)) scroll_ = 0.0f;
    scroll_ += delta * wheelFactor;
}

Vector3 UIDraggableView::CalculateConstrainOffset() {
    if (!rootForBounds || rootForBounds->childCount() == 0 || !cachedCamera_) return Vector3(0, 0, 0);
    // The camera's rectangle is given in fractions of the screen: an xMax of 0.5 on a screen 1000
    // pixels wide is pixel 500. Its two corners, taken to world space, are compared with the
    // content bounds.
    const engine::Rect r = cachedCamera_->rect();
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    const Vector3 bl = cachedCamera_->ScreenToWorldPoint(Vector3(r.xMin() * w, r.yMin() * h, 0));
    const Vector3 tr = cachedCamera_->ScreenToWorldPoint(Vector3(r.xMax() * w, r.yMax() * h, 0));
    const Vector2 o =
        UIMathUtil::ConstrainRect(Vector2(bounds_.min().x, bounds_.min().y), Vector2(bounds_.max().x, bounds_.max().y),
                                  Vector2(bl.x, bl.y), Vector2(tr.x, tr.y));
    return Vector3(o.x, o.y, 0);
}

bool UIDraggableView::ConstrainToBounds(bool immediate) {
    if (!rootForBounds) return false;
    const Vector3 offset = CalculateConstrainOffset();
    // False tells callers that the view already lies within its bounds, or that there is nothing
    // to constrain it with.
    if (offset.sqrMagnitude() == 0.0f) return false;
    engine::Transform* t = transform();
    if (immediate) {
        t->SetPosition(t->position() - offset);
    } else if (IUIInteraction* interaction = engine::Service<IUIInteraction>::Get()) {
        interaction->BeginWorldPositionSpring(*t, t->position() - offset, 13.0f);
    } else {
        // Without an interaction service no spring can run, so the view is put in place at once.
        t->SetPosition(t->position() - offset);
    }
    return true;
}

void UIDraggableView::Update() {
    const float dt = UIRealClock::GetDelta();
    if (pressed_) {
        // Holding the view stops a running spring and discards wheel input, leaving the movement
        // to Drag.
        StopSpring();
        scroll_ = 0.0f;
        UIMathUtil::SpringDampen(momentum_, 9.0f, dt);
        return;
    }
    // A pending wheel amount of 0.1 at scale 1 adds 2 to the momentum in this frame, then shrinks
    // towards 0.
    momentum_ = momentum_ + dragScale * (scroll_ * 20.0f);
    scroll_ = UIMathUtil::SpringLerp(scroll_, 0.0f, 20.0f, dt);
    if (momentum_.magnitude() > 0.01f) {
        const Vector2 step = UIMathUtil::SpringDampen(momentum_, 9.0f, dt);
        engine::Transform* t = transform();
        t->SetLocalPosition(t->localPosition() + Vector3(step.x, step.y, 0));
        bounds_ = UIMathUtil::AbsoluteWidgetBounds(rootForBounds.get());
        // A spring just begun by this call has to keep running, so it is stopped only when no
        // correction was needed.
        if (!ConstrainToBounds(dragResponse == ScrollDragResponse::Plain)) StopSpring();
        return;
    }
    scroll_ = 0.0f;
    UIMathUtil::SpringDampen(momentum_, 9.0f, dt);
}

// --- drag camera target ---------------------------------------------------------

void UIDragCameraTarget::Awake() {
    // A view assigned beforehand is kept; otherwise the nearest one found upwards is used. If
    // there is none, the handlers below do nothing.
    if (!draggableView) draggableView = UITools::FindInParents<UIDraggableView>(gameObject());
}

void UIDragCameraTarget::OnPress(bool pressed) {
    if (enabled() && UITools::GetActive(gameObject()) && draggableView) draggableView->Press(pressed);
}

void UIDragCameraTarget::OnDrag(Vector2 delta) {
    if (enabled() && UITools::GetActive(gameObject()) && draggableView) draggableView->Drag(delta);
}

void UIDragCameraTarget::OnScroll(float delta) {
    if (enabled() && UITools::GetActive(gameObject()) && draggableView) draggableView->Scroll(delta);
}

}  // namespace uikit
