/*
 * In each tween OnUpdate receives the factor, blends from and to and writes the result to the
 * target, in most tweens through SetValue. Most Begin functions hand the end value to BeginTo of
 * the base, while rotation, volume and pose fill in from and to themselves. Targets are held in
 * handles that are filled on demand, apart from the position tween's rect, which is looked up in
 * Awake. Size and scale tweens also ask the table above for a new layout after each step.
 */
#include "uikit/tween/UIPropertyTweens.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "uikit/UIAnchoredRect.h"
#include "uikit/UIElement.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/interaction/UITableLayout.h"

namespace uikit {

using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Asks the table above `go` to lay itself out again; without one the flag is
// cleared so the search is not repeated.
void RequestTable(engine::GameObject* go, bool& updateTable, engine::Handle<UITableLayout>& table) {
    // The handle belongs to the calling tween, so the walk up the parents is normally done once
    // and not on each step.
    if (!updateTable) return;
    if (!table) table = UITools::FindInParents<UITableLayout>(go);
    if (!table) {
        updateTable = false;
        return;
    }
    table->RequestReposition(true);
}

}  // namespace

// --- alpha ---

UIAnchoredRect* UIAlphaTween::GetCachedRect() {
    // While nothing is found each call searches again, so a rect added later is picked up; warned_
    // limits only the log line.
    if (!rect_) {
        rect_ = gameObject()->GetComponent<UIAnchoredRect>();
        if (!rect_) rect_ = gameObject()->GetComponentInChildren<UIAnchoredRect>(false);
        if (!rect_ && !warned_) {
            // The tween would otherwise dereference nothing on every step.
            warned_ = true;
            engine::Debug::LogWarning("UIAlphaTween on '" + gameObject()->name() +
                                      "': no element or panel to fade; the tween does nothing");
        }
    }
    return rect_.get();
}

float UIAlphaTween::GetValue() {
    UIAnchoredRect* r = GetCachedRect();
    return r != nullptr ? r->GetAlpha() : 1.0f;
}

void UIAlphaTween::SetValue(float v) {
    if (UIAnchoredRect* r = GetCachedRect()) r->SetAlpha(v);
}

void UIAlphaTween::OnUpdate(float factor, bool) { SetValue(Mathf::Lerp(from, to, factor)); }

UIAlphaTween* UIAlphaTween::Begin(engine::GameObject* go, float duration, float alpha) {
    return BeginTo<UIAlphaTween>(go, duration, alpha);
}

// --- colour ---

void UIColorTween::Cache() {
    // Set whatever the search finds, so GetValue and SetValue do not search again on each step.
    cached_ = true;
    element_ = gameObject()->GetComponent<UIElement>();
    if (engine::Handle<engine::Renderer> r = gameObject()->GetComponent<engine::Renderer>()) material_ = r->material();
    light_ = gameObject()->GetComponent<engine::Light>();
    // The children are searched only when the object itself has no element, material or light.
    if (!element_ && !material_ && !light_) element_ = gameObject()->GetComponentInChildren<UIElement>(false);
}

Color UIColorTween::GetValue() {
    if (!cached_) Cache();
    // Reading picks one source, the element before the light before the material, while SetValue
    // writes to all that exist. A tween that starts from the current value therefore brings the
    // others to the element's colour.
    if (element_) return element_->color;
    if (light_) return light_->color();
    if (material_) return material_->color();
    return Color(0, 0, 0, 1);
}

void UIColorTween::SetValue(const Color& c) {
    if (!cached_) Cache();
    if (element_) element_->SetColor(c);
    if (material_) material_->SetColor(c);
    if (light_) {
        light_->SetColor(c);
        // A nearly black light is switched off and comes back once it is brighter: 0.003 in each
        // channel sums to 0.009 and turns it off. Alpha does not count.
        light_->SetEnabled(c.r + c.g + c.b > 0.01f);
    }
}

void UIColorTween::OnUpdate(float factor, bool) { SetValue(Color::Lerp(from, to, factor)); }

UIColorTween* UIColorTween::Begin(engine::GameObject* go, float duration, const Color& color) {
    return BeginTo<UIColorTween>(go, duration, color);
}

// --- cameras ---

engine::Camera* UIFovTween::GetCachedCamera() {
    if (!camera_) camera_ = gameObject()->GetComponent<engine::Camera>();
    return camera_.get();
}
float UIFovTween::GetValue() {
    engine::Camera* c = GetCachedCamera();
    return c != nullptr ? c->fieldOfView() : 0.0f;
}
void UIFovTween::SetValue(float v) {
    if (engine::Camera* c = GetCachedCamera()) c->SetFieldOfView(v);
}
// This blend is not clamped: from 40 to 60, a factor of 1.1 gives -4 + 66 = 62, so an overshooting
// factor goes past the end value.
void UIFovTween::OnUpdate(float f, bool) { SetValue(from * (1.0f - f) + to * f); }
UIFovTween* UIFovTween::Begin(engine::GameObject* go, float duration, float fieldOfView) {
    return BeginTo<UIFovTween>(go, duration, fieldOfView);
}

engine::Camera* UIOrthoSizeTween::GetCachedCamera() {
    if (!camera_) camera_ = gameObject()->GetComponent<engine::Camera>();
    return camera_.get();
}
float UIOrthoSizeTween::GetValue() {
    engine::Camera* c = GetCachedCamera();
    return c != nullptr ? c->orthographicSize() : 0.0f;
}
void UIOrthoSizeTween::SetValue(float v) {
    if (engine::Camera* c = GetCachedCamera()) c->SetOrthographicSize(v);
}
void UIOrthoSizeTween::OnUpdate(float f, bool) { SetValue(from * (1.0f - f) + to * f); }
UIOrthoSizeTween* UIOrthoSizeTween::Begin(engine::GameObject* go, float duration, float size) {
    return BeginTo<UIOrthoSizeTween>(go, duration, size);
}

// --- width and height ---

UIElement* UISizeTween::GetCachedElement() {
    if (!element_) element_ = gameObject()->GetComponent<UIElement>();
    return element_.get();
}
int UISizeTween::GetValue() {
    UIElement* e = GetCachedElement();
    if (e == nullptr) return 0;
    return width_ ? e->GetWidth() : e->GetHeight();
}
void UISizeTween::SetValue(int v) {
    UIElement* e = GetCachedElement();
    if (e == nullptr) return;
    if (width_)
        e->SetWidth(v);
    else
        e->SetHeight(v);
}
void UISizeTween::OnUpdate(float f, bool) {
    // The blend is done in floats and rounded only at the end: 100 to 105 at factor 0.5 gives
    // 102.5, which is set as 102.
    SetValue(Mathf::RoundToInt(float(from) * (1.0f - f) + float(to) * f));
    // Comes after the resize so the request follows the new size; it is made even when rounding
    // left the size unchanged.
    RequestTable(gameObject(), updateTable, table_);
}

namespace {
template <class T>
T* BeginSize(UIElement* element, float duration, int size, const char* kind) {
    // The element is dereferenced below to get its object, so null has to be caught here. The
    // caller gets null and a warning that names the tween kind.
    if (element == nullptr) {
        engine::Debug::LogWarning(std::string(kind) + ".Begin: no element to resize");
        return nullptr;
    }
    return UITweenBase::BeginTo<T>(element->gameObject(), duration, size);
}
}  // namespace

UIWidthTween* UIWidthTween::Begin(UIElement* element, float duration, int width) {
    return BeginSize<UIWidthTween>(element, duration, width, "UIWidthTween");
}
UIHeightTween* UIHeightTween::Begin(UIElement* element, float duration, int height) {
    return BeginSize<UIHeightTween>(element, duration, height, "UIHeightTween");
}

// --- position ---

void UIPositionTween::Awake() { rect_ = gameObject()->GetComponent<UIAnchoredRect>(); }

engine::Transform* UIPositionTween::GetCachedTransform() { return transform(); }

Vector3 UIPositionTween::GetValue() { return worldSpace ? transform()->position() : transform()->localPosition(); }

void UIPositionTween::SetValue(const Vector3& v) {
    // rect_ is filled in Awake, so a write before that goes straight to the transform, as it does
    // for unanchored rects and world space.
    if (!rect_ || !rect_->IsAnchored() || worldSpace) {
        if (worldSpace)
            transform()->SetPosition(v);
        else
            transform()->SetLocalPosition(v);
        return;
    }
    // MoveRect takes an offset, not a position: going from x 10 to x 25 passes 15. The z of v is
    // not used on this path.
    Vector3 d = v - transform()->localPosition();
    UIMathUtil::MoveRect(*rect_, d.x, d.y);
}

void UIPositionTween::OnUpdate(float f, bool) { SetValue(from * (1.0f - f) + to * f); }

UIPositionTween* UIPositionTween::Begin(engine::GameObject* go, float duration, const Vector3& position) {
    return BeginTo<UIPositionTween>(go, duration, position);
}

// --- rotation ---

Quaternion UIRotationTween::GetValue() { return transform()->localRotation(); }
void UIRotationTween::SetValue(const Quaternion& q) { transform()->SetLocalRotation(q); }

void UIRotationTween::OnUpdate(float f, bool) {
    // The lerps below are unclamped, so this line alone keeps the angles between from and to.
    f = Mathf::Clamp01(f);
    Vector3 e(Mathf::LerpUnclamped(from.x, to.x, f), Mathf::LerpUnclamped(from.y, to.y, f),
              Mathf::LerpUnclamped(from.z, to.z, f));
    SetValue(Quaternion::Euler(e));
}

UIRotationTween* UIRotationTween::Begin(engine::GameObject* go, float duration, const Quaternion& rotation) {
    // The end points are Euler angles while the value is a quaternion, so both are converted here
    // instead of being passed through BeginTo.
    UIRotationTween* t = UITweenBase::Begin<UIRotationTween>(go, duration);
    if (t == nullptr) return nullptr;
    t->from = t->GetValue().eulerAngles();
    t->to = rotation.eulerAngles();
    // Without a duration the end rotation is applied within this call, and disabling the tween
    // keeps it from running further. from and to have to be set by then.
    if (duration <= 0.0f) {
        t->Sample(1.0f, true);
        t->SetEnabled(false);
    }
    return t;
}

// --- scale ---

Vector3 UIScaleTween::GetValue() { return transform()->localScale(); }
void UIScaleTween::SetValue(const Vector3& v) { transform()->SetLocalScale(v); }
void UIScaleTween::OnUpdate(float f, bool) {
    SetValue(from * (1.0f - f) + to * f);
    // Requested after the new scale is written, so the table is asked once per step with the scale
    // in place.
    RequestTable(gameObject(), updateTable, table_);
}
UIScaleTween* UIScaleTween::Begin(engine::GameObject* go, float duration, const Vector3& scale) {
    return BeginTo<UIScaleTween>(go, duration, scale);
}

// --- volume ---

engine::AudioSource* UIVolumeTween::GetAudioSource() {
    if (!source_) {
        source_ = gameObject()->GetComponent<engine::AudioSource>();
        if (!source_) {
            engine::Debug::Write(engine::LogType::Error,
                                 "UIVolumeTween on '" + gameObject()->name() + "' needs an AudioSource", ToString());
            // Stops the updates, which would otherwise log the same error on each step.
            SetEnabled(false);
        }
    }
    return source_.get();
}
float UIVolumeTween::GetValue() {
    engine::AudioSource* s = GetAudioSource();
    return s != nullptr ? s->volume() : 0.0f;
}
void UIVolumeTween::SetValue(float v) {
    if (engine::AudioSource* s = GetAudioSource()) s->SetVolume(v);
}
void UIVolumeTween::OnUpdate(float f, bool) {
    SetValue(from * (1.0f - f) + to * f);
    // Judged by the volume read back from the source after the write. A fade to 0 disables the
    // source at 0.01 or below, and a rising fade enables it again; SetValue alone does not change
    // that.
    if (engine::AudioSource* s = GetAudioSource()) s->SetEnabled(s->volume() > 0.01f);
}
UIVolumeTween* UIVolumeTween::Begin(engine::GameObject* go, float duration, float volume) {
    UIVolumeTween* t = UITweenBase::Begin<UIVolumeTween>(go, duration);
    if (t == nullptr) return nullptr;
    // Without a source this read logs the error, disables the tween and gives 0; the tween is
    // still returned.
    t->from = t->GetValue();
    t->to = volume;
    return t;
}

// --- whole pose ---

void UITransformTween::OnUpdate(float f, bool finished) {
    // Without a target nothing moves and the start pose is not captured yet.
    if (!to) return;
    // Captured once, before the first write. Reading the pose on each step instead would blend
    // from an already moved position.
    if (!cached_) {
        cached_ = transform();
        startPosition_ = cached_->position();
        startRotation_ = cached_->rotation();
        startScale_ = cached_->localScale();
    }
    // Both end transforms are read on each step, so the tween follows them if they move; the
    // captured pose stands in when from is not set.
    Vector3 fromPosition = from ? from->position() : startPosition_;
    Vector3 fromScale = from ? from->localScale() : startScale_;
    Quaternion fromRotation = from ? from->rotation() : startRotation_;
    // Position and rotation are blended in world space but scale in local space, so differently
    // scaled parents can still make the final sizes differ.
    cached_->SetPosition(fromPosition * (1.0f - f) + to->position() * f);
    cached_->SetLocalScale(fromScale * (1.0f - f) + to->localScale() * f);
    cached_->SetRotation(Quaternion::Slerp(fromRotation, to->rotation(), f));
    // Reparenting waits for the finishing step and comes after the pose is written, so the blend
    // itself runs under the old parent.
    if (parentWhenFinished && finished) cached_->SetParent(to.get());
}

UITransformTween* UITransformTween::Begin(engine::GameObject* go, float duration, engine::Transform* target) {
    // A null source makes the tween start from the object's own captured pose.
    return Begin(go, duration, nullptr, target);
}

UITransformTween* UITransformTween::Begin(engine::GameObject* go, float duration, engine::Transform* source,
                                          engine::Transform* target) {
    UITransformTween* t = UITweenBase::Begin<UITransformTween>(go, duration);
    if (t == nullptr) return nullptr;
    t->from = engine::Handle<engine::Transform>(source);
    t->to = engine::Handle<engine::Transform>(target);
    // Both handles are set before this immediate sample, because OnUpdate does nothing without a
    // target.
    if (duration <= 0.0f) {
        t->Sample(1.0f, true);
        t->SetEnabled(false);
    }
    return t;
}

}  // namespace uikit
