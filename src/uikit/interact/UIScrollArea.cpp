/*
 * Turns presses, drags and wheel turns into movement of a clipped panel, then lets leftover
 * momentum run down frame by frame. Pointer and momentum movement meet in MoveBy, which shifts the
 * object and counter-shifts the clip offset, while bar values go through SetScrollFraction, which
 * places the window by fraction. HandlePress has to come before HandleDrag, because it sets the
 * plane and the start point that dragging measures from. Content bounds are cached behind
 * boundsValid_ and stay as they were until a call such as HandlePress or ResetToPivot clears the
 * flag. ignoreBarEvents_ keeps bar writes made here from coming back as scroll requests.
 */
#include "uikit/interact/UIScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UIRealClock.h"
#include "uikit/UITools.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {
// Momentum no longer than this counts as stopped. FrameStep then zeroes it, so an invisible tail
// does not keep moving the panel.
constexpr float kRestingMomentum = 0.0001f;

float Round(float v) { return float(Mathf::RoundToInt(v)); }
}  // namespace

// The list is built on first use, so it is ready whatever order other statics start in. It holds
// plain pointers and owns nothing, so an area has to leave through OnDisable before it is
// destroyed.
UIFastList<UIScrollArea*>& UIScrollArea::activeAreas() {
    static UIFastList<UIScrollArea*> list;
    return list;
}

// Sets canMove_ as well, because FrameStep applies momentum only while that flag is on.
void UIScrollArea::SetMomentum(const Vector3& m) {
    momentum_ = m;
    canMove_ = true;
}

// --- engine entry points --------------------------------------------------------

void UIScrollArea::Awake() {
    panel_ = GetComponent<UIRenderPanel>();
    if (!panel_) panel_ = gameObject()->AddComponent<UIRenderPanel>();
    // Clamping is skipped for a panel with clipping None, so an unclipped panel is raised to
    // RegionOnly to give the content a window to stay inside.
    if (panel_->GetClipping() == PanelClipping::None) panel_->SetClipping(PanelClipping::RegionOnly);
    // A non-zero legacy scale overrides moveKind unless that is already Custom. Exact 0 and 1
    // pairs map to the named kinds; a scale of (0.5, 1) becomes Custom with those factors in
    // customAxes. Zeroing the old field afterwards keeps a later Awake from converting again.
    if (moveKind != ScrollMoveKind::Custom && legacyAxisScale.sqrMagnitude() > 0.001f) {
        const float x = legacyAxisScale.x, y = legacyAxisScale.y;
        if (x == 1.0f && y == 0.0f)
            moveKind = ScrollMoveKind::Horizontal;
        else if (x == 0.0f && y == 1.0f)
            moveKind = ScrollMoveKind::Vertical;
        else if (x == 1.0f && y == 1.0f)
            moveKind = ScrollMoveKind::Both;
        else {
            moveKind = ScrollMoveKind::Custom;
            customAxes = Vector2(x, y);
        }
        legacyAxisScale = Vector3(0, 0, 0);
    }
    // A pivot that is already set wins over the old offset. The y value is flipped on conversion,
    // so an old y of 0 is passed on as 1.
    if (restPivot == 0 && legacyResetOffset.sqrMagnitude() >= 1e-10f) {
        restPivot = UIMathUtil::PivotFromOffset(legacyResetOffset.x, 1.0f - legacyResetOffset.y);
        legacyResetOffset = Vector2(0, 0);
    }
}

void UIScrollArea::OnEnable() { activeAreas().Add(this); }

void UIScrollArea::OnDisable() { activeAreas().Remove(this); }

void UIScrollArea::Start() {
    if (!engine::Application::isPlaying()) return;
    // Subscribes to the bar and gives it its starting alpha at once, so a bar with nothing to
    // scroll does not show for a moment and then fade out.
    auto hook = [this](UIProgressMeter* bar, bool overflows) {
        if (bar == nullptr) return;
        EventDelegate::Add(&bar->onChange, EventCallback(this, "OnScrollBarChanged"));
        bar->SetAlpha(barVisibility == ScrollBarVisibility::Always || overflows ? 1.0f : 0.0f);
    };
    if (horizontalBar) hook(horizontalBar.get(), OverflowsHorizontally());
    if (verticalBar) hook(verticalBar.get(), OverflowsVertically());
}

// --- input ----------------------------------------------------------------------

void UIScrollArea::HandlePress(bool pressed) {
    // Forgets the previous drag's start shift, so the first HandleDrag after this press records a
    // new one. This runs ahead of the early returns below, even when the press itself is then
    // ignored.
    if (easeDragStart && pressed) {
        dragHasStarted_ = false;
        dragStartShift_ = Vector2(0, 0);
    }
    if (!UITools::GetActiveBehaviour(this)) return;
    // Only the pointer that owns the drag gives it up; lifting a second finger leaves dragTouchId_
    // alone.
    if (!pressed && dragTouchId_ == UICamera::currentPointerId) dragTouchId_ = kNoTouch;
    // Items may have moved or changed size since the last press, so the bounds are measured afresh
    // before NeedsScrolling reads them.
    boundsValid_ = false;
    canMove_ = NeedsScrolling();
    if (!canMove_) return;
    isPressed_ = pressed;
    engine::Transform* t = transform();
    if (pressed) {
        // Touching a gliding area stops it: momentum, pending wheel travel and a running spring
        // would otherwise pull against the finger.
        momentum_ = Vector3(0, 0, 0);
        wheelAccumulator_ = 0.0f;
        StopSpring();
        lastDragPoint_ = UICamera::lastHit.point;
        // The drag plane goes through the touched point and faces along the area's own z axis.
        // HandleDrag casts pointer rays onto it, so the content follows the pointer even when the
        // area is tilted or seen in perspective.
        dragPlane_ = engine::Plane(t->rotation() * Vector3(0, 0, -1), lastDragPoint_);
        Vector2 co = panel_->GetClipOffset();
        // Position and clip offset are both rounded, so a drag starts from whole units after a
        // glide or spring stopped between them.
        panel_->SetClipOffset(Round(co.x), Round(co.y));
        Vector3 p = t->localPosition();
        t->SetLocalPosition(Vector3(Round(p.x), Round(p.y), p.z));
        return;
    }
    // With spring-back, content may have been dragged past the edge, so release starts the return.
    // The other responses were already clamped during the drag.
    if (keepInsidePanel && panel_->GetClipping() != PanelClipping::None &&
        dragResponse == ScrollDragResponse::MomentumSpringBack)
        ClampToPanel(false, AllowsHorizontalMove(), AllowsVerticalMove());
    // Raised on release, while momentum may still be running. FrameStep raises it again when the
    // glide dies out, so one swipe can reach a handler twice.
    dragEnded.Invoke();
}

void UIScrollArea::HandleDrag() {
    if (!UITools::GetActiveBehaviour(this) || !canMove_) return;
    UIPointerState* pointer = UICamera::currentPointer;
    engine::Camera* cam = UICamera::currentCamera.get();
    if (pointer == nullptr || cam == nullptr) {
        // Only the event camera's delivery has a pointer to follow.
        engine::Debug::LogWarning("scroll area '" + gameObject()->name() + "': a drag step outside the event camera");
        return;
    }
    if (dragTouchId_ == kNoTouch) dragTouchId_ = UICamera::currentPointerId;
    pointer->clickMode = UIClickMode::WithinThreshold;
    // The travel made before the first drag step is kept and taken off the pointer position from
    // then on. If the pointer had moved 12 units by then, the content starts from where it was
    // instead of jumping 12 units.
    if (easeDragStart && !dragHasStarted_) {
        dragHasStarted_ = true;
        dragStartShift_ = pointer->totalDelta;
    }
    Vector2 screen = easeDragStart ? pointer->position - dragStartShift_ : pointer->position;
    engine::Ray ray = cam->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    float distance = 0.0f;
    if (!dragPlane_.Raycast(ray, distance)) return;
    const Vector3 currentPoint = ray.GetPoint(distance);
    Vector3 offset = currentPoint - lastDragPoint_;
    lastDragPoint_ = currentPoint;
    engine::Transform* t = transform();
    if (offset.x != 0.0f || offset.y != 0.0f) {
        // Axis limits are meant in the area's own directions, so the world offset is turned into
        // local space, filtered, and turned back. Filtering in world space would let a rotated
        // area slide along a locked axis.
        offset = t->InverseTransformDirection(offset);
        switch (moveKind) {
            case ScrollMoveKind::Horizontal:
                offset.y = offset.z = 0;
                break;
            case ScrollMoveKind::Vertical:
                offset.x = offset.z = 0;
                break;
            case ScrollMoveKind::Both:
                offset.z = 0;
                break;
            default:
                offset = Vector3(offset.x * customAxes.x, offset.y * customAxes.y, 0);
                break;
        }
        offset = t->TransformDirection(offset);
    }
    // Blends 67% of the way towards the momentum plus the new push. With momentumGain 35, an
    // offset of 10 aims at 3.5 more and adds about 2.35, which evens out jerky steps.
    momentum_ = Vector3::Lerp(momentum_, momentum_ + offset * (0.01f * momentumGain), 0.67f);
    if (elasticEdges && dragResponse == ScrollDragResponse::MomentumSpringBack) {
        engine::Bounds b = GetContentBounds();
        Vector3 mn = b.min(), mx = b.max();
        Vector3 c = panel_->GetConstrainOffset(Vector2(mn.x, mn.y), Vector2(mx.x, mx.y));
        c.z = 0;
        // Past the edge by more than one unit, the content follows at half speed and keeps half
        // its momentum, which gives the elastic feel. The offset is measured before this step's
        // move.
        if (c.magnitude() > 1.0f) {
            MoveByWorld(offset * 0.5f);
            momentum_ = momentum_ * 0.5f;
        } else {
            MoveByWorld(offset);
        }
    } else {
        MoveByWorld(offset);
    }
    // Without spring-back the edge is hard: the overshoot is undone in the same step, and
    // ClampToPanel drops the momentum too.
    if (keepInsidePanel && panel_->GetClipping() != PanelClipping::None &&
        dragResponse != ScrollDragResponse::MomentumSpringBack)
        ClampToPanel(true, AllowsHorizontalMove(), AllowsVerticalMove());
}

void UIScrollArea::HandleScroll(float delta) {
    if (!UITools::GetActiveBehaviour(this) || wheelFactor == 0.0f) return;
    StopSpring();
    canMove_ = NeedsScrolling();
    // Turning the wheel the other way discards the travel still pending, so the reversal acts at
    // once. With 0.5 pending and wheelFactor 0.25, a delta of -1 leaves -0.25, not 0.25.
    if ((wheelAccumulator_ >= 0.0f) != (delta >= 0.0f)) wheelAccumulator_ = 0.0f;
    wheelAccumulator_ += delta * wheelFactor;
}

// Both halves have to change together: an offset of (10, 0) adds 10 to the position and takes 10
// from the clip offset. The cached bounds are measured relative to this transform, so they remain
// usable and the bars refresh without recalculating.
void UIScrollArea::MoveBy(const Vector3& offset) {
    engine::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + offset);
    Vector2 co = panel_->GetClipOffset();
    panel_->SetClipOffset(co.x - offset.x, co.y - offset.y);
    RefreshScrollBars(false);
}

void UIScrollArea::MoveByWorld(const Vector3& offset) {
    engine::Transform* t = transform();
    // Subtracting the transformed origin cancels the translation, so the world offset is converted
    // as a displacement and not as a place.
    MoveBy(t->InverseTransformPoint(offset) - t->InverseTransformPoint(Vector3(0, 0, 0)));
}

Vector3 UIScrollArea::AxisVector(float s) const {
    switch (moveKind) {
        case ScrollMoveKind::Horizontal:
            return Vector3(s, 0, 0);
        case ScrollMoveKind::Vertical:
            return Vector3(0, s, 0);
        case ScrollMoveKind::Both:
            return Vector3(s, s, 0);
        default:
            return Vector3(s * customAxes.x, s * customAxes.y, 0);
    }
}

void UIScrollArea::FrameStep() {
    if (!engine::Application::isPlaying()) return;
    const float dt = UIRealClock::GetDelta();
    // Fading comes before the early return below, so the bars keep changing during a glide.
    FadeBars(dt);
    if (canMove_ && !isPressed_) {
        // Pending wheel travel is fed into momentum bit by bit: 0.25 pending adds 0.0125 along
        // each allowed axis this frame, turned to world space and negated.
        momentum_ = momentum_ - transform()->TransformDirection(AxisVector(wheelAccumulator_ * 0.05f));
        if (momentum_.magnitude() > kRestingMomentum) {
            wheelAccumulator_ = UIMathUtil::SpringLerp(wheelAccumulator_, 0.0f, 20.0f, dt);
            Vector3 step = UIMathUtil::SpringDampen(momentum_, 9.0f, dt);
            MoveByWorld(step);
            if (keepInsidePanel && panel_->GetClipping() != PanelClipping::None)
                ClampToPanel(false, AllowsHorizontalMove(), AllowsVerticalMove());
            // The magnitude was above the threshold before braking, so this holds just on the
            // frame that crosses it and dragEnded is raised once per glide.
            if (momentum_.magnitude() < kRestingMomentum) dragEnded.Invoke();
            return;
        }
        wheelAccumulator_ = 0.0f;
        momentum_ = Vector3(0, 0, 0);
    } else {
        wheelAccumulator_ = 0.0f;
    }
    // The returned step is dropped on purpose; the call is made for its braking of momentum_.
    // While the area is held still, this bleeds off speed, so a late release does not fling the
    // content.
    UIMathUtil::SpringDampen(momentum_, 9.0f, dt);
}

// --- bounds and clamping --------------------------------------------------------

engine::Bounds UIScrollArea::GetContentBounds() {
    if (!boundsValid_) {
        boundsValid_ = true;
        contentBounds_ = UIMathUtil::RelativeWidgetBoundsEx(transform(), transform(), false);
    }
    return contentBounds_;
}

bool UIScrollArea::AllowsHorizontalMove() const {
    return moveKind == ScrollMoveKind::Horizontal || moveKind == ScrollMoveKind::Both ||
           (moveKind == ScrollMoveKind::Custom && customAxes.x != 0.0f);
}

bool UIScrollArea::AllowsVerticalMove() const {
    return moveKind == ScrollMoveKind::Vertical || moveKind == ScrollMoveKind::Both ||
           (moveKind == ScrollMoveKind::Custom && customAxes.y != 0.0f);
}

// Soft edges fade content on both sides, so their width counts twice. Content of 400 with softness
// 10 needs 420; in a view of 410 that overflows. Rounding keeps a fraction of a unit from showing
// a bar.
bool UIScrollArea::OverflowsHorizontally() {
    float size = GetContentBounds().size().x;
    if (panel_->GetClipping() == PanelClipping::SoftEdge) size += panel_->GetClipSoftness().x * 2.0f;
    return Mathf::RoundToInt(size - panel_->GetViewSize().x) > 0;
}

bool UIScrollArea::OverflowsVertically() {
    float size = GetContentBounds().size().y;
    if (panel_->GetClipping() == PanelClipping::SoftEdge) size += panel_->GetClipSoftness().y * 2.0f;
    return Mathf::RoundToInt(size - panel_->GetViewSize().y) > 0;
}

// Without lockWhenContentFits the area can move even when everything is visible. With it, content
// has to stick out of the window on an axis that is allowed to move.
bool UIScrollArea::NeedsScrolling() {
    if (!lockWhenContentFits) return true;
    if (!panel_) panel_ = GetComponent<UIRenderPanel>();
    Vector4 c = panel_->GetFinalClipRegion();
    engine::Bounds b = GetContentBounds();
    Vector3 mn = b.min(), mx = b.max();
    // A zero clip size falls back to the whole screen size, not half of it.
    const float hx = c.z == 0.0f ? float(engine::Screen::width()) : c.z * 0.5f;
    const float hy = c.w == 0.0f ? float(engine::Screen::height()) : c.w * 0.5f;
    if (AllowsHorizontalMove() && (mn.x < c.x - hx || mx.x > c.x + hx)) return true;
    if (AllowsVerticalMove() && (mn.y < c.y - hy || mx.y > c.y + hy)) return true;
    return false;
}

bool UIScrollArea::ClampToPanel(bool instant, bool horizontal, bool vertical) {
    engine::Bounds b = GetContentBounds();
    Vector3 mn = b.min(), mx = b.max();
    Vector3 d = panel_->GetConstrainOffset(Vector2(mn.x, mn.y), Vector2(mx.x, mx.y));
    // Locked axes are cleared before the size test, so an overshoot there can neither start a
    // correction nor be reported as one.
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    // Corrections up to one unit long are ignored: (0.6, 0.7) has a squared length of 0.85 and is
    // left alone. This keeps tiny errors from restarting the spring.
    if (d.sqrMagnitude() <= 1.0f) return false;
    if (!instant && dragResponse == ScrollDragResponse::MomentumSpringBack) {
        Vector3 p = transform()->localPosition() + d;
        UIPanelSpring::Begin(panel_->gameObject(), Vector3(Round(p.x), Round(p.y), p.z), 13.0f);
    } else {
        MoveBy(d);
        momentum_ = Vector3(0, 0, 0);
        wheelAccumulator_ = 0.0f;
    }
    return true;
}

void UIScrollArea::StopSpring() {
    if (engine::Handle<UIPanelSpring> spring = GetComponent<UIPanelSpring>()) spring->SetEnabled(false);
}

void UIScrollArea::SetScrollFraction(float x, float y, bool updateBars) {
    if (!panel_) panel_ = GetComponent<UIRenderPanel>();
    StopSpring();
    engine::Bounds b = GetContentBounds();
    Vector3 mn = b.min(), mx = b.max();
    // Content with no width or no height gives no range to place the window in, so nothing is
    // moved.
    if (mn.x == mx.x || mn.y == mx.y) return;
    Vector4 c = panel_->GetFinalClipRegion();
    const float hx = c.z * 0.5f, hy = c.w * 0.5f;
    float left = mn.x + hx, right = mx.x - hx, bottom = mn.y + hy, top = mx.y - hy;
    // The range grows by the softness, so the first and last items can scroll clear of the faded
    // edge.
    if (panel_->GetClipping() == PanelClipping::SoftEdge) {
        Vector2 soft = panel_->GetClipSoftness();
        left -= soft.x;
        right += soft.x;
        bottom -= soft.y;
        top += soft.y;
    }
    const float ox = Mathf::Lerp(left, right, x), oy = Mathf::Lerp(top, bottom, y);
    if (!updateBars) {
        Vector3 p = transform()->localPosition();
        if (AllowsHorizontalMove()) p.x += c.x - ox;
        if (AllowsVerticalMove()) p.y += c.y - oy;
        transform()->SetLocalPosition(p);
    }
    const Vector4& base = panel_->GetBaseClipRegion();
    const float cx = AllowsHorizontalMove() ? ox : c.x, cy = AllowsVerticalMove() ? oy : c.y;
    panel_->SetClipOffset(cx - base.x, cy - base.y);
    if (updateBars) RefreshScrollBars(dragTouchId_ == kNoTouch);
}

void UIScrollArea::ResetToPivot() {
    if (!UITools::GetActiveBehaviour(this)) return;
    boundsValid_ = false;
    Vector2 p = UIMathUtil::PivotOffset(restPivot);
    // The pivot's y counts up from the bottom and the scroll fraction counts down from the top,
    // hence 1 - y. The first call moves the object and clip offset together; the second finds the
    // window already there and brings the bars in line.
    SetScrollFraction(p.x, 1.0f - p.y, false);
    SetScrollFraction(p.x, 1.0f - p.y, true);
}

void UIScrollArea::OnClipRegionChanged() {
    if (ignoreBarEvents_ || (!horizontalBar && !verticalBar)) return;
    ignoreBarEvents_ = true;
    boundsValid_ = false;
    Vector2 p = UIMathUtil::PivotOffset(restPivot);
    // The bars hold the wanted position across a change of window. An axis without a bar falls
    // back to the rest pivot.
    const float x = horizontalBar ? horizontalBar->GetValue() : p.x;
    const float y = verticalBar ? verticalBar->GetValue() : 1.0f - p.y;
    SetScrollFraction(x, y, false);
    RefreshScrollBars(true);
    ignoreBarEvents_ = false;
}

void UIScrollArea::OnScrollBarChanged() {
    if (ignoreBarEvents_) return;
    ignoreBarEvents_ = true;
    // A missing bar reads as 0, which is the left or top end of an axis that can move.
    const float x = horizontalBar ? horizontalBar->GetValue() : 0.0f;
    const float y = verticalBar ? verticalBar->GetValue() : 0.0f;
    SetScrollFraction(x, y, false);
    ignoreBarEvents_ = false;
}

// --- scroll bars ----------------------------------------------------------------

void UIScrollArea::RefreshScrollBars(bool recalculate) {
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
    const Vector2 bmin(b.min().x, b.min().y), bmax(b.max().x, b.max().y);
    const bool soft = panel_->GetClipping() == PanelClipping::SoftEdge;
    const Vector2 softness = panel_->GetClipSoftness();
    if (horizontalBar && bmax.x > bmin.x) {
        Vector4 c = panel_->GetFinalClipRegion();
        int w = Mathf::RoundToInt(c.z);
        // An odd size is lowered by one so that its half is a whole number: 201 becomes 200, then
        // 100.
        if ((w & 1) != 0) --w;
        float half = Round(float(w) * 0.5f);
        if (soft) half -= softness.x;
        // Passes how much content is hidden before and after the window. For bounds 0 to 1000 and
        // a 200 wide window centred on 300, that is 200 and 600.
        RefreshScrollBar(horizontalBar.get(), (c.x - half) - bmin.x, bmax.x - (c.x + half), bmax.x - bmin.x,
                         half * 2.0f, false);
    }
    if (verticalBar && bmax.y > bmin.y) {
        Vector4 c = panel_->GetFinalClipRegion();
        int h = Mathf::RoundToInt(c.w);
        if ((h & 1) != 0) --h;
        float half = Round(float(h) * 0.5f);
        if (soft) half -= softness.y;
        RefreshScrollBar(verticalBar.get(), (c.y - half) - bmin.y, bmax.y - (c.y + half), bmax.y - bmin.y, half * 2.0f,
                         true);
    }
}

void UIScrollArea::RefreshScrollBar(UIProgressMeter* bar, float contentMin, float contentMax, float contentSize,
                                    float viewSize, bool inverted) {
    if (bar == nullptr) return;
    // SetValue may raise onChange, which leads to OnScrollBarChanged; the flag makes that call
    // return. It is a plain flag, not a counter, so it is off after this method even if the caller
    // had set it.
    ignoreBarEvents_ = true;
    auto valueOf = [inverted](float a, float pad) {
        // Inverted bars measure from the bottom, so the share is turned round to make 0 the top.
        // With almost nothing hidden the division is avoided and a fixed end value is used.
        if (inverted) return pad > 0.001f ? 1.0f - a / pad : 0.0f;
        return pad > 0.001f ? a / pad : 1.0f;
    };
    float a, z;
    if (viewSize < contentSize) {
        // With 200 and 600 hidden out of 1000, a is 0.2 and z is 0.6. The value becomes 0.2 / 0.8
        // = 0.25, the same fraction SetScrollFraction takes, and the bar size becomes 0.2.
        a = Mathf::Clamp01(contentMin / contentSize);
        z = Mathf::Clamp01(contentMax / contentSize);
        bar->SetValue(valueOf(a, a + z));
    } else {
        // When the content fits, the amounts passed in are negative where there is blank space
        // beside it, so they are negated to measure that space.
        a = Mathf::Clamp01(-contentMin / contentSize);
        z = Mathf::Clamp01(-contentMax / contentSize);
        bar->SetValue(valueOf(a, a + z));
        if (contentSize > 0.0f) {
            a = Mathf::Clamp01(a / contentSize);
            z = Mathf::Clamp01(z / contentSize);
        }
    }
    if (auto* scrollBar = dynamic_cast<UIScrollBarMeter*>(bar)) scrollBar->SetBarSize(1.0f - (a + z));
    ignoreBarEvents_ = false;
}

void UIScrollArea::FadeBars(float dt) {
    if (barVisibility == ScrollBarVisibility::Always || (!horizontalBar && !verticalBar)) return;
    bool showV = false, showH = false;
    if (barVisibility == ScrollBarVisibility::WhenScrollable ||
        (barVisibility == ScrollBarVisibility::WhileMoving &&
         (dragTouchId_ != kNoTouch || momentum_.magnitude() > 0.01f))) {
        showV = OverflowsVertically();
        showH = OverflowsHorizontally();
    }
    auto fade = [dt](UIProgressMeter* bar, bool show) {
        if (bar == nullptr) return;
        const float before = bar->GetAlpha();
        // A full fade in takes a sixth of a second and a fade out a third. Alpha is written only
        // when it changes, so a settled bar costs no update.
        const float alpha = Mathf::Clamp01(before + (show ? 6.0f * dt : -3.0f * dt));
        if (alpha != before) bar->SetAlpha(alpha);
    };
    fade(verticalBar.get(), showV);
    fade(horizontalBar.get(), showH);
}

}  // namespace uikit
