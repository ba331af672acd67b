/*
 * Connects items and pages to the scrolling around them: input on an item is passed to its area,
 * and children or clicked items are brought to the middle of the window. The centering classes
 * choose a target when a drag ends, clear the remaining momentum so it does not compete, and hand
 * the movement to UIPanelSpring. Their Recenter methods also subscribe to the drag-ended events in
 * the call that finds the area or panel, so that first call sets up the later ones.
 */
#include "uikit/interact/UIScrollHelpers.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {

using engine::Vector3;

// --- drag forwarder -------------------------------------------------------------

void UIScrollDragForwarder::OnEnable() {
    // An old reference is moved over only when the new field is empty, then cleared so that it is
    // not applied again.
    if (!scrollArea && legacyArea) {
        scrollArea = legacyArea;
        legacyArea = nullptr;
    }
    // Before Start has run, the search is left to Start. Later enables search again, since the
    // item may have been moved under another parent while it was off.
    if (started_ && (autoFind_ || !scrollArea)) FindScrollArea();
}

void UIScrollDragForwarder::Start() {
    started_ = true;
    FindScrollArea();
}

void UIScrollDragForwarder::FindScrollArea() {
    engine::Handle<UIScrollArea> found = UITools::FindInParentsOfTransform<UIScrollArea>(transform());
    if (!scrollArea) {
        scrollArea = found;
        // autoFind_ means the area is the one found among the parents, and so may be looked up
        // again. An area assigned by hand that differs from the found one does not set it.
        autoFind_ = true;
    } else if (scrollArea == found) {
        autoFind_ = true;
    }
    lastFoundArea_ = scrollArea;
}

void UIScrollDragForwarder::OnPress(bool pressed) {
    // The area differs from the last one recorded here, so other code has assigned it. That choice
    // is respected by ending the automatic lookup.
    if (autoFind_ && scrollArea != lastFoundArea_) {
        lastFoundArea_ = scrollArea;
        autoFind_ = false;
    }
    if (!scrollArea || !UITools::GetActiveBehaviour(this)) return;
    scrollArea->HandlePress(pressed);
    // The lookup waits until the release has been delivered, so the area that got the press also
    // gets its release. The next press then goes to the area the item sits under now.
    if (!pressed && autoFind_) {
        scrollArea = UITools::FindInParentsOfTransform<UIScrollArea>(transform());
        lastFoundArea_ = scrollArea;
    }
}

void UIScrollDragForwarder::OnDrag(engine::Vector2) {
    if (scrollArea && UITools::GetActiveBehaviour(this)) scrollArea->HandleDrag();
}

void UIScrollDragForwarder::OnScroll(float delta) {
    if (scrollArea && UITools::GetActiveBehaviour(this)) scrollArea->HandleScroll(delta);
}

// --- child centering ------------------------------------------------------------

namespace {
// Takes the midpoint of corners 0 and 2, which therefore have to be diagonally opposite. The
// result is in world space.
Vector3 WindowCenter(UIRenderPanel& panel) {
    const Vector3* corners = panel.GetWorldCorners();
    return Vector3::Lerp(corners[0], corners[2], 0.5f);
}
}  // namespace

void UIChildCentering::HandleDragEnded() {
    if (enabled()) Recenter();
}

// A negative threshold would make the two paging comparisons in Recenter overlap. Zero turns
// paging by swipe off.
void UIChildCentering::OnValidate() { pageThreshold = std::fabs(pageThreshold); }

void UIChildCentering::Recenter() {
    if (!scrollArea) {
        scrollArea = UITools::FindInParents<UIScrollArea>(gameObject());
        if (!scrollArea) {
            engine::Debug::Write(engine::LogType::Warning,
                                 "UIChildCentering on '" + gameObject()->name() +
                                     "' needs a UIScrollArea on its object or above it; it is switched off",
                                 ToString());
            SetEnabled(false);
            return;
        }
        // Assigning a fresh handler drops whatever was subscribed before, so this object becomes
        // the single listener for drag ends on the area and its bars. Handlers added by other code
        // have to be attached after this point.
        scrollArea->dragEnded = ScrollAreaDragHandler();
        scrollArea->dragEnded.Add(engine::Callback<void()>(this, &UIChildCentering::HandleDragEnded));
        for (UIProgressMeter* bar : {scrollArea->horizontalBar.get(), scrollArea->verticalBar.get()}) {
            if (bar == nullptr) continue;
            bar->onDragFinished = MeterDragFinishedHandler();
            bar->onDragFinished.Add(engine::Callback<void()>(this, &UIChildCentering::HandleDragEnded));
        }
    }
    UIRenderPanel* panel = scrollArea->GetPanel();
    if (panel == nullptr) return;
    const Vector3 center = WindowCenter(*panel);
    // Looks ahead to where the glide would lead. With momentumGain 35 the factor is 3.5, so
    // content moving right at 20 is searched 70 to the left of the centre, near the child that is
    // on its way in.
    const Vector3 pick = center - scrollArea->GetMomentum() * (scrollArea->momentumGain * 0.1f);
    // The spring takes over from here; leftover momentum would go on moving the panel in
    // FrameStep.
    scrollArea->SetMomentum(Vector3(0, 0, 0));
    engine::Transform* t = transform();
    engine::Transform* closest = nullptr;
    int index = 0;
    float best = 0.0f;
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        const float d = (child->position() - pick).sqrMagnitude();
        if (closest == nullptr || d < best) {
            closest = child;
            best = d;
            index = i;
        }
    }
    UIPointerState* pointer = UICamera::currentPointer;
    // Paging by swipe is for a drag too short to change the nearest child. If another child is
    // already nearest, the drag has turned the page itself and a further step would skip one. In a
    // horizontal area with a threshold of 50, a drag of 80 picks the child before the current one.
    if (pageThreshold > 0.0f && pointer != nullptr && centeredObject_ && closest != nullptr &&
        centeredObject_->transform() == t->GetChild(index)) {
        float d = 0.0f;
        if (scrollArea->moveKind == ScrollMoveKind::Horizontal)
            d = pointer->totalDelta.x;
        else if (scrollArea->moveKind == ScrollMoveKind::Vertical)
            d = pointer->totalDelta.y;
        else
            d = pointer->totalDelta.magnitude();
        if (d > pageThreshold && index > 0)
            closest = t->GetChild(index - 1);
        else if (d < -pageThreshold && index < t->childCount() - 1)
            closest = t->GetChild(index + 1);
    }
    // Centres on the true window centre, not on the look-ahead point, which served just for
    // choosing. With no children closest is null, and CenterOn clears the centred object.
    CenterOn(closest, center);
}

void UIChildCentering::CenterOn(engine::Transform* target) {
    if (!scrollArea || scrollArea->GetPanel() == nullptr) return;
    CenterOn(target, WindowCenter(*scrollArea->GetPanel()));
}

// Both points are converted into the panel's space and their difference is taken off its position.
// A child at 300 with the centre at 100 gives an offset of 200, so a panel at -100 springs to
// -300. Locked axes are zeroed so that they keep their position.
void UIChildCentering::CenterOn(engine::Transform* target, const Vector3& center) {
    UIRenderPanel* panel = scrollArea ? scrollArea->GetPanel() : nullptr;
    if (target == nullptr || panel == nullptr) {
        centeredObject_ = nullptr;
        return;
    }
    // Recorded before the spring starts, so it names the target and not a child that has already
    // arrived.
    centeredObject_ = target->gameObject();
    engine::Transform* pt = panel->GetCachedTransform();
    Vector3 offset = pt->InverseTransformPoint(target->position()) - pt->InverseTransformPoint(center);
    if (!scrollArea->AllowsHorizontalMove()) offset.x = 0;
    if (!scrollArea->AllowsVerticalMove()) offset.y = 0;
    offset.z = 0;
    UIPanelSpring* spring = UIPanelSpring::Begin(panel->gameObject(), pt->localPosition() - offset, springStrength);
    // Set again for every centering, so the spring does not keep a callback from an earlier use.
    if (spring != nullptr) spring->onFinished = centeringFinished;
}

// --- centring messenger ---------------------------------------------------------

void UIChildCenteringMessenger::HandleDragEnded() {
    if (enabled()) Recenter();
    // Recenter decides through sendPending_ whether a child was chosen, so it has to run before
    // this test.
    if (sendPending_) Send();
}

void UIChildCenteringMessenger::Recenter() {
    if (!dragPanel) {
        dragPanel = UITools::FindInParents<UILegacyDragPanel>(gameObject());
        if (!dragPanel) {
            engine::Debug::Write(engine::LogType::Warning,
                                 "UIChildCenteringMessenger on '" + gameObject()->name() +
                                     "' needs a UILegacyDragPanel on its object or above it; it is switched off",
                                 ToString());
            SetEnabled(false);
            return;
        }
        // As in UIChildCentering, the fresh handler replaces earlier subscribers on the panel, and
        // the same is done for its bars below.
        dragPanel->dragFinished = DragPanelFinishedHandler();
        dragPanel->dragFinished.Add(engine::Callback<void()>(this, &UIChildCenteringMessenger::HandleDragEnded));
        for (UIScrollBarMeter* bar : {dragPanel->horizontalBar.get(), dragPanel->verticalBar.get()}) {
            if (bar == nullptr) continue;
            bar->onDragFinished = MeterDragFinishedHandler();
            bar->onDragFinished.Add(engine::Callback<void()>(this, &UIChildCenteringMessenger::HandleDragEnded));
        }
    }
    UIRenderPanel* panel = dragPanel->GetPanel();
    if (panel == nullptr) return;
    engine::Transform* pt = panel->GetCachedTransform();
    const engine::Vector4& range = panel->GetClipRange();
    const Vector3 local = pt->localPosition();
    // The clip range is given relative to the panel, so adding the panel's local position
    // expresses the centre in the parent's space. The parent's transform then takes it to world
    // space; without a parent it is there already.
    Vector3 center(range.x + local.x, range.y + local.y, local.z);
    if (pt->parent() != nullptr) center = pt->parent()->TransformPoint(center);
    const Vector3 pick = center - dragPanel->GetMomentum() * (dragPanel->momentumGain * 0.1f);
    dragPanel->SetMomentum(Vector3(0, 0, 0));
    engine::Transform* t = transform();
    engine::Transform* closest = nullptr;
    // Stays -1 when there are no children, which the neighbour checks below rely on.
    int index = -1;
    float best = 0.0f;
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        const float d = (child->position() - pick).sqrMagnitude();
        if (closest == nullptr || d < best) {
            closest = child;
            best = d;
            index = i;
        }
    }
    // Cleared for each new choice, so the early return below leaves no message waiting.
    sendPending_ = false;
    if (pageOnSwipe && UICamera::currentPointer != nullptr) {
        const float dx = UICamera::currentPointer->totalDelta.x;
        // Paging counts from the child nearest the look-ahead point, not from the one centred
        // before. A swipe of 8 picks the previous child, and at the first child the nearest one is
        // kept.
        if (dx > 5.0f) {
            if (index >= 1) closest = t->GetChild(index - 1);
        } else if (dx < -5.0f) {
            if (index >= 0 && index + 1 < t->childCount()) closest = t->GetChild(index + 1);
        } else {
            // A swipe of 5 units or less picks nothing, so no spring is started and no message is
            // sent.
            closest = nullptr;
        }
    }
    if (closest == nullptr) {
        centeredObject_ = nullptr;
        return;
    }
    sendPending_ = true;
    centeredObject_ = closest->gameObject();
    Vector3 offset = pt->InverseTransformPoint(closest->position()) - pt->InverseTransformPoint(center);
    const Vector3& axis = dragPanel->axisScale;
    if (axis.x == 0.0f) offset.x = 0;
    if (axis.y == 0.0f) offset.y = 0;
    if (axis.z == 0.0f) offset.z = 0;
    // The callback runs now, when the target is chosen, and is also given to the spring as
    // onFinished, so a handler has to cope with both.
    centeringCallback.Invoke();
    UIPanelSpring* spring = UIPanelSpring::Begin(dragPanel->gameObject(), pt->localPosition() - offset, springStrength);
    if (spring != nullptr) spring->onFinished = centeringCallback;
}

// The argument sent is this object, not the centred child. Without a target the message goes to
// this object too, and that default is stored for later sends.
void UIChildCenteringMessenger::Send() {
    if (messageName.empty()) return;
    if (!messageTarget) messageTarget = gameObject();
    const engine::Value self(gameObject());
    if (!includeChildren) {
        // DontRequireReceiver lets objects without a matching method ignore the message, which
        // matters most when it is spread over a whole subtree.
        messageTarget->SendMessage(messageName, self, engine::SendMessageOptions::DontRequireReceiver);
        return;
    }
    for (const engine::Handle<engine::Transform>& child :
         messageTarget->GetComponentsInChildren<engine::Transform>(false))
        if (child) child->gameObject()->SendMessage(messageName, self, engine::SendMessageOptions::DontRequireReceiver);
}

// --- click centering ------------------------------------------------------------

void UIClickCentering::OnClick() {
    engine::Handle<UIChildCentering> centering = UITools::FindInParents<UIChildCentering>(gameObject());
    // A UIChildCentering above the item takes charge of the click even when it is disabled, so
    // switching it off turns click centering off instead of falling through to the panel code
    // below.
    if (centering) {
        if (centering->enabled()) centering->CenterOn(transform());
        return;
    }
    engine::Handle<UIRenderPanel> panel = UITools::FindInParents<UIRenderPanel>(gameObject());
    if (!panel || panel->GetClipping() == PanelClipping::None) return;
    engine::Handle<UIScrollArea> area = panel->GetComponent<UIScrollArea>();
    if (!area) {
        // A clipping panel without a scroll area has nothing to centre.
        engine::Debug::LogWarning("UIClickCentering on '" + gameObject()->name() + "': the clipping panel '" +
                                  panel->gameObject()->name() + "' has no UIScrollArea");
        return;
    }
    engine::Transform* pt = panel->GetCachedTransform();
    // This is an absolute position for the panel, not a change to it: an item at (300, 50) inside
    // the panel gives a target of (-300, -50). A locked axis takes the panel's current value, so a
    // horizontal area springs to x = -300 and keeps its y.
    Vector3 target = -pt->InverseTransformPoint(transform()->position());
    if (!area->AllowsHorizontalMove()) target.x = pt->localPosition().x;
    if (!area->AllowsVerticalMove()) target.y = pt->localPosition().y;
    UIPanelSpring::Begin(panel->gameObject(), target, 6.0f);
}

}  // namespace uikit
