/*
 * Keeps a raw value between 0 and 1, shows it by filling or clipping the foreground and placing
 * the thumb, and announces changes of the stepped value. Pointer input runs from the slider's
 * relay handlers through ScreenToValue and the virtual LocalToValue into SetValue, which redraws
 * and then announces. The scroll bar reuses that path but replaces the mapping and the drawing, so
 * that the bar's size counts in both. Start converts older stored data first, since the later
 * steps read the converted fields.
 */
#include "uikit/interact/UIProgressMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIElement.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"

namespace uikit {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {
constexpr int kKeyUp = 273, kKeyDown = 274, kKeyRight = 275, kKeyLeft = 276;

engine::Collider* ColliderOf(const engine::GameObject* go) {
    return go != nullptr ? go->GetComponent<engine::Collider>().get() : nullptr;
}
}  // namespace

// Returns a reference so that Announce can both set and restore the shared pointer.
UIProgressMeter*& UIProgressMeter::current() {
    static UIProgressMeter* meter = nullptr;
    return meter;
}

// Rounds to the nearest of the evenly spaced values. With 5 steps n is 4, so a raw 0.3 becomes
// round(1.2) / 4 = 0.25. Counts of 0 and 1 skip this, which also avoids a division by zero.
float UIProgressMeter::GetValue() const {
    if (numberOfSteps > 1) {
        const float n = float(numberOfSteps - 1);
        return float(Mathf::RoundToInt(rawValue * n)) / n;
    }
    return rawValue;
}

// Restoring the previous meter keeps `current` right for an outer announcement when a handler
// changes a second meter.
void UIProgressMeter::Announce(bool checkValid) {
    if (checkValid && !EventDelegate::IsValid(&onChange)) return;
    UIProgressMeter* previous = current();
    current() = this;
    EventDelegate::Execute(&onChange);
    current() = previous;
}

void UIProgressMeter::SetValue(float value) {
    const float v = Mathf::Clamp01(value);
    if (v == rawValue) return;
    const float before = GetValue();
    rawValue = v;
    if (before == GetValue()) return;
    ForceUpdate();
    if (UITools::GetActiveBehaviour(this)) Announce(true);
}

// Only marks the meter; the redraw waits for the next Update, so several swaps in one frame cost
// one redraw.
void UIProgressMeter::SetForeground(UIElement* element) {
    if (foreground.get() == element) return;
    foreground = element;
    dirty_ = true;
}

void UIProgressMeter::SetBackground(UIElement* element) {
    if (background.get() == element) return;
    background = element;
    dirty_ = true;
}

void UIProgressMeter::SetFillDirection(int direction) {
    if (fillDirection == direction) return;
    fillDirection = direction;
    ForceUpdate();
}

float UIProgressMeter::GetAlpha() const {
    if (foreground) return foreground->GetAlpha();
    if (background) return background->GetAlpha();
    return 1.0f;
}

// Each part's collider follows its visibility: at an alpha of 0.001 or less it is switched off, so
// a faded meter stops taking input there.
void UIProgressMeter::SetAlpha(float alpha) {
    auto apply = [alpha](UIElement* e) {
        if (e == nullptr) return;
        e->SetAlpha(alpha);
        if (engine::Collider* c = ColliderOf(e->gameObject())) c->SetEnabled(e->GetAlpha() > 0.001f);
    };
    apply(foreground.get());
    apply(background.get());
    if (thumb) apply(thumb->gameObject()->GetComponent<UIElement>().get());
}

engine::Camera* UIProgressMeter::GetCachedCamera() {
    if (!cachedCamera_) cachedCamera_ = UITools::FindCameraForLayer(gameObject()->layer());
    return cachedCamera_.get();
}

void UIProgressMeter::SetCachedCamera(engine::Camera* camera) { cachedCamera_ = camera; }

// Casts a ray from the screen point onto the meter's own plane, so a tilted meter works too.
// Without a camera, or when the ray misses the plane, the current value comes back and the meter
// stays put.
float UIProgressMeter::ScreenToValue(const Vector2& screenPoint) {
    engine::Transform* t = GetCachedTransform();
    engine::Plane plane(t->rotation() * Vector3(0, 0, -1), t->position());
    engine::Camera* cam = GetCachedCamera();
    if (cam == nullptr) return GetValue();
    engine::Ray ray = cam->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) return GetValue();
    Vector3 local = t->InverseTransformPoint(ray.GetPoint(distance));
    return LocalToValue(Vector2(local.x, local.y));
}

// Measures the point between opposite corners of the foreground. With edges at -100 and 100, x =
// 50 gives 0.75, or 0.25 when inverted. The result may fall outside 0 to 1; SetValue clamps it.
float UIProgressMeter::LocalToValue(const Vector2& p) {
    if (!foreground) return GetValue();
    const Vector3* c = foreground->GetLocalCorners();
    float t = IsHorizontal() ? (p.x - c[0].x) / (c[2].x - c[0].x) : (p.y - c[0].y) / (c[2].y - c[0].y);
    return IsInverted() ? 1.0f - t : t;
}

void UIProgressMeter::ForceUpdate() {
    dirty_ = false;
    const float v = GetValue();
    if (UIElement* fg = foreground.get()) {
        auto* sprite = dynamic_cast<UIAtlasSprite*>(fg);
        // A filled sprite does its own partial drawing; other elements are clipped by a draw
        // region given as left, bottom, right and top fractions. At 0.25, right to left keeps the
        // region from 0.75 to 1.
        if (sprite != nullptr && sprite->GetSpriteType() == UISpriteType::Filled) {
            sprite->SetFillDirection(IsHorizontal() ? 0 : 1);
            sprite->SetInvertFill(IsInverted());
            sprite->SetFillAmount(v);
        } else {
            switch (fillDirection) {
                case MeterFillDirection::LeftToRight:
                    fg->SetDrawRegion(Vector4(0, 0, v, 1));
                    break;
                case MeterFillDirection::RightToLeft:
                    fg->SetDrawRegion(Vector4(1 - v, 0, 1, 1));
                    break;
                case MeterFillDirection::BottomToTop:
                    fg->SetDrawRegion(Vector4(0, 0, 1, v));
                    break;
                default:
                    fg->SetDrawRegion(Vector4(0, 1 - v, 1, 1));
                    break;
            }
        }
    }
    // The background stands in as the thumb's track when there is no foreground.
    UIElement* e = foreground ? foreground.get() : background.get();
    if (!thumb || e == nullptr) return;
    const Vector3* lc = e->GetLocalCorners();
    Vector3 c[4] = {lc[0], lc[1], lc[2], lc[3]};
    Vector4 border = e->GetBorder();
    // The corners run bottom left, top left, top right, bottom right. Pulling them in by the
    // border keeps the thumb's path within the element's inner area.
    c[0].x += border.x;
    c[1].x += border.x;
    c[2].x -= border.z;
    c[3].x -= border.z;
    c[0].y += border.y;
    c[3].y += border.y;
    c[1].y -= border.w;
    c[2].y -= border.w;
    engine::Transform* et = e->GetCachedTransform();
    for (Vector3& p : c) p = et->TransformPoint(p);
    // The path runs between the midpoints of two opposite edges, from left to right or from bottom
    // to top. Inverted meters walk it backwards, so a value of 0.25 puts the thumb at 0.75.
    Vector3 a, b;
    if (IsHorizontal()) {
        a = Vector3::Lerp(c[0], c[1], 0.5f);
        b = Vector3::Lerp(c[2], c[3], 0.5f);
    } else {
        a = Vector3::Lerp(c[0], c[3], 0.5f);
        b = Vector3::Lerp(c[1], c[2], 0.5f);
    }
    const float t = IsInverted() ? 1.0f - v : v;
    SetThumbPosition(a + (b - a) * t);
}

void UIProgressMeter::SetThumbPosition(const Vector3& w) {
    engine::Transform* th = thumb.get();
    if (th == nullptr) return;
    if (engine::Transform* parent = th->parent()) {
        Vector3 local = parent->InverseTransformPoint(w);
        Vector3 target(float(Mathf::RoundToInt(local.x) + 5), float(Mathf::RoundToInt(local.y)), 0);
        if ((th->localPosition() - target).magnitude() > 0.001f) th->SetLocalPosition(target);
    } else if ((th->position() - w).magnitude() > 0.00001f) {
        th->SetPosition(w);
    }
}

void UIProgressMeter::Start() {
    Upgrade();
    // Input is hooked up and the starting value announced only in play mode; outside it the meter
    // is just converted and drawn. A missing foreground ends the start before OnStart, so no relay
    // calls a meter that is switched off.
    if (engine::Application::isPlaying()) {
        if (!foreground) {
            engine::Debug::Write(
                engine::LogType::Warning,
                "progress meter '" + gameObject()->name() + "' has no foreground element; it is switched off",
                ToString());
            SetEnabled(false);
            return;
        }
        if (background) background->autoResizeBoxCollider = true;
        OnStart();
        Announce(false);
    }
    ForceUpdate();
}

void UIProgressMeter::Update() {
    if (dirty_) ForceUpdate();
}

// Conversion precedes the clamping so that a value taken from the older fields is brought into
// range as well. An inactive meter still has its fields clamped but is not redrawn.
void UIProgressMeter::OnValidate() {
    const bool active = UITools::GetActiveBehaviour(this);
    if (active) {
        Upgrade();
        dirty_ = true;
    }
    rawValue = Mathf::Clamp01(rawValue);
    numberOfSteps = std::clamp(numberOfSteps, 0, kMaxSteps);
    if (active) ForceUpdate();
}

// --- slider ---------------------------------------------------------------------

void UISliderMeter::Upgrade() {
    if (legacyDirection == 2) return;
    rawValue = legacyRawValue;
    if (legacyForeground) foreground = legacyForeground->gameObject()->GetComponent<UIElement>();
    if (legacyDirection == 0)
        fillDirection = legacyInverted ? 1 : 0;
    else
        fillDirection = legacyInverted ? 3 : 2;
    legacyDirection = 2;
}

// Presses on the track come from the background if it has a collider, else from the meter's own
// object. A thumb that is the foreground itself is not hooked up here; the scroll bar hooks its
// foreground separately, and doing both would run the handlers twice.
void UISliderMeter::OnStart() {
    engine::GameObject* track =
        (background && ColliderOf(background->gameObject()) != nullptr) ? background->gameObject() : gameObject();
    if (UIEventRelay* relay = UIEventRelay::Get(track)) {
        relay->onPress.Add(UIBoolEventHandler::Callback(this, &UISliderMeter::OnPressBackground));
        relay->onDrag.Add(UIVectorEventHandler::Callback(this, &UISliderMeter::OnDragBackground));
    }
    if (thumb && ColliderOf(thumb->gameObject()) != nullptr &&
        (!foreground || thumb.get() != foreground->GetCachedTransform())) {
        if (UIEventRelay* relay = UIEventRelay::Get(thumb->gameObject())) {
            relay->onPress.Add(UIBoolEventHandler::Callback(this, &UISliderMeter::OnPressForeground));
            relay->onDrag.Add(UIVectorEventHandler::Callback(this, &UISliderMeter::OnDragForeground));
        }
    }
}

float UISliderMeter::TouchValue() { return ScreenToValue(UICamera::lastPointerPosition); }

// Press and release both move the value to the pointer, and the release then reports the end of
// the drag. The event's camera replaces the cached one first, because TouchValue casts its ray
// through it.
void UISliderMeter::OnPressBackground(engine::GameObject*, bool pressed) {
    if (UICamera::currentScheme == UIControlScheme::Controller) return;
    SetCachedCamera(UICamera::currentCamera.get());
    SetValue(TouchValue());
    if (!pressed) onDragFinished.Invoke();
}

// The value comes from the pointer's position, not from summed deltas, so it cannot drift away
// from the pointer.
void UISliderMeter::OnDragBackground(engine::GameObject*, Vector2) {
    if (UICamera::currentScheme == UIControlScheme::Controller) return;
    SetCachedCamera(UICamera::currentCamera.get());
    SetValue(TouchValue());
}

// Remembers how far the value lies from the grabbed point so that the thumb does not jump.
// Grabbing at 0.47 with the value at 0.5 stores 0.03, and dragging to 0.6 then gives 0.63.
void UISliderMeter::OnPressForeground(engine::GameObject*, bool pressed) {
    if (UICamera::currentScheme == UIControlScheme::Controller) return;
    if (pressed)
        dragOffset_ = foreground ? GetValue() - TouchValue() : 0.0f;
    else
        onDragFinished.Invoke();
}

void UISliderMeter::OnDragForeground(engine::GameObject*, Vector2) {
    if (UICamera::currentScheme == UIControlScheme::Controller) return;
    SetCachedCamera(UICamera::currentCamera.get());
    SetValue(dragOffset_ + TouchValue());
}

// One key press moves by one step, 0.25 with 5 steps, or by an eighth when the meter is
// continuous. Keys of the other axis are ignored, and SetValue stops the value at both ends.
void UISliderMeter::OnKey(int key) {
    if (!enabled()) return;
    const float step = numberOfSteps > 1 ? 1.0f / float(numberOfSteps - 1) : 0.125f;
    if (IsHorizontal()) {
        if (key == kKeyRight)
            SetValue(rawValue + step);
        else if (key == kKeyLeft)
            SetValue(rawValue - step);
    } else {
        if (key == kKeyUp)
            SetValue(rawValue + step);
        else if (key == kKeyDown)
            SetValue(rawValue - step);
    }
}

// --- scroll bar -----------------------------------------------------------------

void UIScrollBarMeter::Upgrade() {
    if (legacyScrollDirection == 2) return;
    rawValue = legacyScrollValue;
    if (legacyScrollDirection == 0)
        fillDirection = legacyInverted ? 1 : 0;
    else
        fillDirection = legacyInverted ? 2 : 3;
    legacyScrollDirection = 2;
}

void UIScrollBarMeter::OnStart() {
    UISliderMeter::OnStart();
    if (foreground && ColliderOf(foreground->gameObject()) != nullptr && foreground->gameObject() != gameObject()) {
        if (UIEventRelay* relay = UIEventRelay::Get(foreground->gameObject())) {
            relay->onPress.Add(UIBoolEventHandler::Callback(this, &UISliderMeter::OnPressForeground));
            relay->onDrag.Add(UIVectorEventHandler::Callback(this, &UISliderMeter::OnDragForeground));
        }
        foreground->autoResizeBoxCollider = true;
    }
}

// A new size runs onChange although the value is unchanged. An inactive bar only gets marked, and
// is redrawn once Update runs again.
void UIScrollBarMeter::SetBarSize(float size) {
    const float s = Mathf::Clamp01(size);
    if (s == barSize) return;
    barSize = s;
    MarkDirty();
    if (UITools::GetActiveBehaviour(this)) {
        Announce(false);
        ForceUpdate();
    }
}

// Maps the pointer to the bar's centre, which can travel only from half a bar after one end to
// half a bar before the other. With size 0.25 that range is 0.125 to 0.875 of the track, so a
// pointer at 0.5 gives 0.5 and one at 0.125 gives 0.
float UIScrollBarMeter::LocalToValue(const Vector2& p) {
    if (!foreground) return UIProgressMeter::LocalToValue(p);
    const Vector3* c = foreground->GetLocalCorners();
    const float h = Mathf::Clamp01(barSize) * 0.5f;
    float lo, hi, at;
    if (IsHorizontal()) {
        lo = c[0].x + (c[2].x - c[0].x) * h;
        hi = c[0].x + (c[2].x - c[0].x) * (1.0f - h);
        at = p.x;
    } else {
        lo = c[0].y + (c[1].y - c[0].y) * h;
        hi = c[3].y + (c[2].y - c[3].y) * (1.0f - h);
        at = p.y;
    }
    const float d = hi - lo;
    // A bar of full size has no room to travel, so the value stays and a division by zero is
    // avoided.
    if (d == 0.0f) return GetValue();
    return IsInverted() ? (hi - at) / d : (at - lo) / d;
}

void UIScrollBarMeter::ForceUpdate() {
    UIElement* fg = foreground.get();
    if (fg == nullptr) {
        UIProgressMeter::ForceUpdate();
        return;
    }
    ClearDirty();
    const float v = GetValue();
    const float h = Mathf::Clamp01(barSize) * 0.5f;
    // Places the bar's centre by the inverse of LocalToValue. With size 0.25 and value 1, h is
    // 0.125 and p is 0.875, so the bar covers 0.75 to 1 and never leaves the track.
    const float p = h + (1.0f - 2.0f * h) * v;
    const float lo = p - h, hi = p + h;
    switch (fillDirection) {
        case MeterFillDirection::LeftToRight:
            fg->SetDrawRegion(Vector4(lo, 0, hi, 1));
            break;
        case MeterFillDirection::RightToLeft:
            fg->SetDrawRegion(Vector4(1 - hi, 0, 1 - lo, 1));
            break;
        case MeterFillDirection::BottomToTop:
            fg->SetDrawRegion(Vector4(0, lo, 1, hi));
            break;
        default:
            fg->SetDrawRegion(Vector4(0, 1 - hi, 1, 1 - lo));
            break;
    }
    // The draw region must be set before this, since the thumb goes to the centre of the part now
    // drawn.
    if (thumb) {
        Vector4 d = fg->GetDrawingDimensions();
        Vector3 centre((d.x + d.z) * 0.5f, (d.y + d.w) * 0.5f, 0);
        SetThumbPosition(fg->GetCachedTransform()->TransformPoint(centre));
    }
}

}  // namespace uikit
