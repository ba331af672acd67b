/*
 * Scrolls a clipped panel by moving its transform one way and its clip window the other, so the
 * content slides while the window stays put. Input comes through UILegacyDragContents: a press
 * fixes a drag plane, drag steps move the panel and feed momentum, and the wheel fills an
 * accumulator. FrameStep() turns momentum and wheel into coasting while nothing is pressed. Scroll
 * bars both follow and drive the position, with ignoreBarEvents_ breaking the loop. Content bounds
 * are cached for the fit test, the clamp and the bars, so boundsValid_ must be cleared when
 * widgets change.
 */
#include "uikit/interact/UILegacyDragPanel.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"

namespace uikit {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {
bool IsZero(float v) { return Mathf::Approximately(v, 0.0f); }
}  // namespace

void UILegacyDragPanel::Awake() {
    panel_ = GetComponent<UIRenderPanel>();
    // MoveBy(), Window() and ClampToPanel() use panel_ without testing it, so an object that lacks
    // a panel is given one before any of them runs.
    if (!panel_) panel_ = gameObject()->AddComponent<UIRenderPanel>();
}

void UILegacyDragPanel::SetMomentum(const Vector3& m) {
    momentum_ = m;
    // FrameStep() coasts only while canMove_ is set, so without this a momentum given from code
    // would move nothing until some input had run the fit test.
    canMove_ = true;
}

// The window the player sees: the clip range plus the clip offset. A
// spring-back moves the offset, not the range; measured against the range
// alone, the bars, the fit test and a reset to a fraction would stay off
// by the spring's travel after every spring-back, until a drag moved the
// range again.
Vector4 UILegacyDragPanel::Window() {
    const Vector4& range = panel_->GetClipRange();
    const Vector2& offset = panel_->GetClipOffset();
    return Vector4(range.x + offset.x, range.y + offset.y, range.z, range.w);
}

// Places the window's centre (range plus offset) at (x, y), so that a
// fraction set after a spring-back shows where it says.
void UILegacyDragPanel::SetWindowCenter(float x, float y) {
    const Vector4& range = panel_->GetClipRange();
    const Vector2& offset = panel_->GetClipOffset();
    panel_->SetClipRange(Vector4(x - offset.x, y - offset.y, range.z, range.w));
}

// Measured relative to the panel's own transform, so scrolling leaves the cached box valid. A
// press or release, a recalculating bar refresh and a reset clear the flag and force a new
// measurement.
engine::Bounds UILegacyDragPanel::GetContentBounds() {
    if (!boundsValid_) {
        boundsValid_ = true;
        contentBounds_ = UIMathUtil::RelativeWidgetBoundsEx(transform(), transform(), false);
    }
    return contentBounds_;
}

bool UILegacyDragPanel::OverflowsHorizontally() {
    float size = GetContentBounds().size().x;
    // Soft edges fade content on both sides, so the softness counts twice: content 390 wide with
    // softness 10 needs 410 and overflows a window of 400.
    if (panel_->GetClipping() == PanelClipping::SoftEdge) size += panel_->GetClipSoftness().x * 2.0f;
    return size > Window().z;
}

bool UILegacyDragPanel::OverflowsVertically() {
    float size = GetContentBounds().size().y;
    if (panel_->GetClipping() == PanelClipping::SoftEdge) size += panel_->GetClipSoftness().y * 2.0f;
    return size > Window().w;
}

// Compares positions, not just sizes: content smaller than the window still needs scrolling if
// part of it lies outside. An axis whose axisScale is zero is ignored, so sideways overflow
// doesn't unlock a vertical-only panel.
bool UILegacyDragPanel::NeedsScrolling() {
    if (!lockWhenContentFits) return true;
    if (!panel_) panel_ = GetComponent<UIRenderPanel>();
    const Vector4 c = Window();
    engine::Bounds b = GetContentBounds();
    const Vector3 mn = b.min(), mx = b.max();
    const float hx = c.z == 0.0f ? float(engine::Screen::width()) : c.z * 0.5f;
    const float hy = c.w == 0.0f ? float(engine::Screen::height()) : c.w * 0.5f;
    if (!IsZero(axisScale.x) && (mn.x < c.x - hx || mx.x > c.x + hx)) return true;
    if (!IsZero(axisScale.y) && (mn.y < c.y - hy || mx.y > c.y + hy)) return true;
    return false;
}

void UILegacyDragPanel::MoveBy(const Vector3& offset) {
    engine::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + offset);
    const Vector4& range = panel_->GetClipRange();
    // The range moves against the transform. Moving the panel from x 0 to 30 takes the clip centre
    // from 0 to -30, so their sum, the place of the window, stays the same.
    panel_->SetClipRange(Vector4(range.x - offset.x, range.y - offset.y, range.z, range.w));
    RefreshScrollBars(false);
}

void UILegacyDragPanel::MoveByWorld(const Vector3& offset) {
    engine::Transform* t = transform();
    // Subtracting the converted origin removes the translation and leaves a pure offset in local
    // units, with the transform's scale accounted for.
    MoveBy(t->InverseTransformPoint(offset) - t->InverseTransformPoint(Vector3(0, 0, 0)));
}

// Returns true if the content was out of place, even when a spring has only been started and
// nothing has moved yet. An instant correction also drops momentum and wheel, which would
// otherwise push the content straight out again.
bool UILegacyDragPanel::ClampToPanel(bool instant) {
    engine::Bounds b = GetContentBounds();
    const Vector3 mn = b.min(), mx = b.max();
    const Vector3 d = panel_->GetConstrainOffset(Vector2(mn.x, mn.y), Vector2(mx.x, mx.y));
    if (d.magnitude() <= 0.001f) return false;
    if (!instant && dragResponse == ScrollDragResponse::MomentumSpringBack) {
        UIPanelSpring::Begin(panel_->gameObject(), transform()->localPosition() + d, 13.0f);
    } else {
        MoveBy(d);
        momentum_ = Vector3(0, 0, 0);
        wheelAccumulator_ = 0.0f;
    }
    return true;
}

void UILegacyDragPanel::StopSpring() {
    if (engine::Handle<UIPanelSpring> spring = GetComponent<UIPanelSpring>()) spring->SetEnabled(false);
}

// Fractions run from 0 at left and top to 1 at right and bottom. With updateBars the window alone
// is recentred and the bars follow; without it the transform moves as well, so the content slides
// under a still window, and the bars are left alone.
void UILegacyDragPanel::SetScrollFraction(float x, float y, bool updateBars) {
    StopSpring();
    engine::Bounds b = GetContentBounds();
    const Vector3 mn = b.min(), mx = b.max();
    if (mn.x == mx.x || mn.y == mx.y) return;
    const Vector4 c = Window();
    const float hx = c.z * 0.5f, hy = c.w * 0.5f;
    float left = mn.x + hx, right = mx.x - hx, bottom = mn.y + hy, top = mx.y - hy;
    if (panel_->GetClipping() == PanelClipping::SoftEdge) {
        const Vector2 soft = panel_->GetClipSoftness();
        left -= soft.x;
        right += soft.x;
        bottom -= soft.y;
        top += soft.y;
    }
    // With content from 0 to 1000 and a window 400 wide, the centre may run from 200 to 800, so a
    // fraction of 0.25 gives 350. If the window was at 200, the panel then moves by 200 - 350 =
    // -150.
    const float ox = Mathf::Lerp(left, right, x), oy = Mathf::Lerp(top, bottom, y);
    if (updateBars) {
        SetWindowCenter(ox, oy);
        RefreshScrollBars(false);
        return;
    }
    Vector3 p = transform()->localPosition();
    if (axisScale.x != 0.0f) p.x += c.x - ox;
    if (axisScale.y != 0.0f) p.y += c.y - oy;
    transform()->SetLocalPosition(p);
    SetWindowCenter(ox, oy);
}

void UILegacyDragPanel::ResetToOffset() {
    boundsValid_ = false;
    // The first call slides the content to the reset fraction; the second finds the window already
    // there and brings the bars into line.
    SetScrollFraction(resetOffset.x, resetOffset.y, false);
    SetScrollFraction(resetOffset.x, resetOffset.y, true);
}

void UILegacyDragPanel::OnBarChanged() {
    // RefreshScrollBars() sets bar values itself; without this test those changes would come back
    // as requests to scroll.
    if (ignoreBarEvents_) return;
    SetScrollFraction(horizontalBar ? horizontalBar->GetValue() : 0.0f, verticalBar ? verticalBar->GetValue() : 0.0f,
                      false);
}

void UILegacyDragPanel::RefreshScrollBars(bool recalculate) {
    if (!panel_) return;
    if (!horizontalBar && !verticalBar) {
        if (recalculate) boundsValid_ = false;
        return;
    }
    if (recalculate) {
        boundsValid_ = false;
        canMove_ = NeedsScrolling();
    }
    engine::Bounds b = GetContentBounds();
    Vector2 lo(b.min().x, b.min().y), hi(b.max().x, b.max().y);
    if (panel_->GetClipping() == PanelClipping::SoftEdge) {
        const Vector2 soft = panel_->GetClipSoftness();
        lo = lo - soft;
        hi = hi + soft;
    }
    const Vector4 c = Window();
    auto apply = [this](UIScrollBarMeter* bar, float min, float max, float size, bool inverted) {
        // a and z are the shares of content hidden before and after the window. For content 0 to
        // 1000 and a window of 400 centred at 350, they are 0.15 and 0.45, giving bar size 0.4 and
        // value 0.25. The vertical bar is inverted because its value counts from the top while y
        // grows upwards.
        const float a = Mathf::Clamp01(min / size), z = Mathf::Clamp01(max / size), s = a + z;
        ignoreBarEvents_ = true;
        bar->SetBarSize(1.0f - s);
        if (inverted)
            bar->SetValue(s > 0.001f ? 1.0f - a / s : 0.0f);
        else
            bar->SetValue(s > 0.001f ? a / s : 0.0f);
        ignoreBarEvents_ = false;
    };
    if (horizontalBar && hi.x > lo.x) {
        const float h = c.z * 0.5f;
        apply(horizontalBar.get(), (c.x - h) - b.min().x, (b.max().x - h) - c.x, hi.x - lo.x, false);
    }
    if (verticalBar && hi.y > lo.y) {
        const float h = c.w * 0.5f;
        apply(verticalBar.get(), (c.y - h) - lo.y, (hi.y - h) - c.y, hi.y - lo.y, true);
    }
}

void UILegacyDragPanel::Start() {
    RefreshScrollBars(true);
    if (horizontalBar)
        horizontalBar->SetAlpha(barVisibility == ScrollBarVisibility::Always || OverflowsHorizontally() ? 1.0f : 0.0f);
    if (verticalBar)
        verticalBar->SetAlpha(barVisibility == ScrollBarVisibility::Always || OverflowsVertically() ? 1.0f : 0.0f);
}

void UILegacyDragPanel::HandlePress(bool pressed) {
    if (easeDragStart && pressed) {
        dragHasStarted_ = false;
        dragStartShift_ = Vector2(0, 0);
    }
    if (!UITools::GetActiveBehaviour(this)) return;
    // Only the pointer that owns the drag gives it up; releasing another finger leaves the owner
    // in place.
    if (!pressed && dragTouchId_ == UICamera::currentPointerId) dragTouchId_ = kNoTouch;
    boundsValid_ = false;
    canMove_ = NeedsScrolling();
    if (!canMove_) return;
    isPressed_ = pressed;
    if (pressed) {
        momentum_ = Vector3(0, 0, 0);
        wheelAccumulator_ = 0.0f;
        StopSpring();
        lastDragPoint_ = UICamera::lastHit.point;
        // The plane lies in the panel's face and passes through the pressed point, so later
        // pointer rays are measured at the depth where the press landed.
        dragPlane_ = engine::Plane(transform()->rotation() * Vector3(0, 0, -1), lastDragPoint_);
        return;
    }
    if (keepInsidePanel && panel_->GetClipping() != PanelClipping::None &&
        dragResponse == ScrollDragResponse::MomentumSpringBack)
        ClampToPanel(false);
    dragFinished.Invoke();
}

void UILegacyDragPanel::HandleDrag() {
    if (!UITools::GetActiveBehaviour(this) || !canMove_) return;
    UIPointerState* pointer = UICamera::currentPointer;
    engine::Camera* cam = UICamera::currentCamera.get();
    if (pointer == nullptr || cam == nullptr) {
        engine::Debug::LogWarning("drag panel '" + gameObject()->name() + "': a drag step outside the event camera");
        return;
    }
    if (dragTouchId_ == kNoTouch) dragTouchId_ = UICamera::currentPointerId;
    pointer->clickMode = UIClickMode::WithinThreshold;
    if (easeDragStart && !dragHasStarted_) {
        dragHasStarted_ = true;
        // Taking off the travel made before the first step starts the drag at the press point. A
        // pointer that has already gone 12 pixels therefore causes no jump of 12 pixels.
        dragStartShift_ = pointer->totalDelta;
        dragBegan.Invoke();
    }
    const Vector2 screen = easeDragStart ? pointer->position - dragStartShift_ : pointer->position;
    engine::Ray ray = cam->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    float distance = 0.0f;
    // A ray that misses the plane leaves lastDragPoint_ alone, so the next hit covers the whole
    // gap.
    if (!dragPlane_.Raycast(ray, distance)) return;
    const Vector3 currentPoint = ray.GetPoint(distance);
    Vector3 offset = currentPoint - lastDragPoint_;
    lastDragPoint_ = currentPoint;
    engine::Transform* t = transform();
    if (offset.x != 0.0f || offset.y != 0.0f) {
        // axisScale applies to the panel's own axes, so the world offset is turned into local
        // directions, scaled and turned back.
        offset = t->InverseTransformDirection(offset);
        offset = Vector3(offset.x * axisScale.x, offset.y * axisScale.y, offset.z * axisScale.z);
        offset = t->TransformDirection(offset);
    }
    // Adds 0.67 * 0.01 * momentumGain of the offset; with a gain of 35 that is about 0.23 of each
    // step.
    momentum_ = Vector3::Lerp(momentum_, momentum_ + offset * (0.01f * momentumGain), 0.67f);
    engine::Bounds b = GetContentBounds();
    const Vector3 mn = b.min(), mx = b.max();
    if (panel_->GetConstrainOffset(Vector2(mn.x, mn.y), Vector2(mx.x, mx.y)).magnitude() > 0.001f) {
        // Content already past its limit follows at half speed, so a pull of 10 moves it 5 and
        // feels elastic.
        MoveByWorld(offset * 0.5f);
        momentum_ = momentum_ * 0.5f;
    } else {
        MoveByWorld(offset);
    }
    if (keepInsidePanel && panel_->GetClipping() != PanelClipping::None &&
        dragResponse != ScrollDragResponse::MomentumSpringBack)
        ClampToPanel(true);
}

void UILegacyDragPanel::HandleScroll(float delta) {
    if (!UITools::GetActiveBehaviour(this) || wheelFactor == 0.0f) return;
    StopSpring();
    canMove_ = NeedsScrolling();
    // Turning the wheel the other way discards what is left of the old direction, so the panel
    // reverses at once.
    if ((wheelAccumulator_ >= 0.0f) != (delta >= 0.0f)) wheelAccumulator_ = 0.0f;
    wheelAccumulator_ += delta * wheelFactor;
}

void UILegacyDragPanel::FrameStep() {
    // Handled before the playing test, so a pending reset takes effect outside play mode too.
    if (resetPending) {
        resetPending = false;
        boundsValid_ = false;
        SetScrollFraction(resetOffset.x, resetOffset.y, true);
    }
    if (!engine::Application::isPlaying()) return;
    const float dt = UpdateRealTimeDelta();
    if (barVisibility != ScrollBarVisibility::Always && (horizontalBar || verticalBar)) {
        bool showV = false, showH = false;
        if (barVisibility == ScrollBarVisibility::WhenScrollable ||
            (dragTouchId_ != kNoTouch || momentum_.magnitude() > 0.01f)) {
            showV = OverflowsVertically();
            showH = OverflowsHorizontally();
        }
        auto fade = [dt](UIProgressMeter* bar, bool show) {
            if (bar == nullptr) return;
            const float before = bar->GetAlpha();
            // A bar fades in fully in about 0.17 seconds and out in about 0.33.
            const float alpha = Mathf::Clamp01(before + (show ? 6.0f * dt : -3.0f * dt));
            if (alpha != before) bar->SetAlpha(alpha);
        };
        fade(verticalBar.get(), showV);
        fade(horizontalBar.get(), showH);
    }
    if (canMove_ && !isPressed_) {
        // The wheel acts through momentum: an accumulator of 2 takes 0.1 off an axis of scale 1 in
        // this frame, then decays towards zero.
        momentum_ = momentum_ - axisScale * (wheelAccumulator_ * 0.05f);
        if (momentum_.magnitude() > 0.0001f) {
            wheelAccumulator_ = UIMathUtil::SpringLerp(wheelAccumulator_, 0.0f, 20.0f, dt);
            MoveByWorld(UIMathUtil::SpringDampen(momentum_, 9.0f, dt));
            if (keepInsidePanel && panel_->GetClipping() != PanelClipping::None) ClampToPanel(false);
            return;
        }
        wheelAccumulator_ = 0.0f;
        momentum_ = Vector3(0, 0, 0);
    } else {
        wheelAccumulator_ = 0.0f;
    }
    // The returned offset is dropped on purpose of this path: nothing is moved here.
    UIMathUtil::SpringDampen(momentum_, 9.0f, dt);
}

// --- contents -------------------------------------------------------------------

void UILegacyDragContents::Awake() {
    // Moves an old legacyPanel link over to dragPanel, adding the drag component if the panel
    // lacks one. Clearing the link afterwards makes a later run return at once.
    if (!legacyPanel) return;
    if (!dragPanel) {
        dragPanel = legacyPanel->GetComponent<UILegacyDragPanel>();
        if (!dragPanel) dragPanel = legacyPanel->gameObject()->AddComponent<UILegacyDragPanel>();
    }
    legacyPanel = nullptr;
}

void UILegacyDragContents::Start() {
    // Runs after Awake(), so a link carried over there wins over the search through the parents.
    if (!dragPanel) dragPanel = UITools::FindInParents<UILegacyDragPanel>(gameObject());
}

void UILegacyDragContents::OnPress(bool pressed) {
    if (enabled() && UITools::GetActive(gameObject()) && dragPanel) dragPanel->HandlePress(pressed);
}

void UILegacyDragContents::OnDrag(engine::Vector2) {
    if (enabled() && UITools::GetActive(gameObject()) && dragPanel) dragPanel->HandleDrag();
}

void UILegacyDragContents::OnScroll(float delta) {
    if (enabled() && UITools::GetActive(gameObject()) && dragPanel) dragPanel->HandleScroll(delta);
}

}  // namespace uikit
