/*
 * Turns hover, press and selection events into one of three states and tweens the target to the
 * value of that state. The base class picks the state, while each subclass reads the rest value,
 * starts its tween and undoes it. ReadRest has to run before the first animation, so the hover and
 * press handlers start the effect themselves when an event comes early.
 */
#include "uikit/interact/UIPressEffects.h"

#include "engine/scene/Transform.h"
#include "uikit/input/UICamera.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace uikit {

using engine::Vector3;

// The guard matters because a handler may have run this already; a second pass could read a
// half-tweened value as the rest value.
void UIPressEffect::Start() {
    if (started_) return;
    started_ = true;
    if (!target) target = transform();
    ReadRest();
}

void UIPressEffect::OnHover(bool over) {
    if (!enabled()) return;
    if (!started_) Start();
    Animate(over ? Which::Hover : Which::Rest);
}

void UIPressEffect::OnPress(bool pressed) {
    if (!enabled()) return;
    if (!started_) Start();
    if (pressed)
        Animate(Which::Pressed);
    else
        Animate(UICamera::IsHighlighted(gameObject()) ? Which::Hover : Which::Rest);
}

// Losing the selection ends the hover state under any control scheme, but gaining it starts that
// state only with a controller.
void UIPressEffect::OnSelect(bool selected) {
    if (enabled() && (!selected || UICamera::currentScheme == UIControlScheme::Controller)) OnHover(selected);
}

void UIPressEffect::OnEnable() {
    if (started_) OnHover(UICamera::IsHighlighted(gameObject()));
}

// Before the start no rest value has been read, so a reset would write the field's default into
// the target.
void UIPressEffect::OnDisable() {
    if (started_ && target) Reset();
}

void UIPressOffset::ReadRest() { restPosition_ = target->localPosition(); }

void UIPressOffset::Animate(Which which) {
    const Vector3 v = which == Which::Hover     ? restPosition_ + hoverOffset
                      : which == Which::Pressed ? restPosition_ + pressedOffset
                                                : restPosition_;
    if (UIPositionTween* tween = UIPositionTween::Begin(target->gameObject(), duration, v))
        tween->method = UITweenEasing::EaseInOut;
}

// The tween is switched off after the value is set, or it would carry on towards its old goal.
void UIPressOffset::Reset() {
    if (engine::Handle<UIPositionTween> tween = target->gameObject()->GetComponent<UIPositionTween>()) {
        tween->SetValue(restPosition_);
        tween->SetEnabled(false);
    }
}

void UIPressRotation::ReadRest() { restRotation_ = target->localRotation(); }

void UIPressRotation::Animate(Which which) {
    const engine::Quaternion v = which == Which::Hover     ? restRotation_ * engine::Quaternion::Euler(hoverRotation)
                                 : which == Which::Pressed ? restRotation_ * engine::Quaternion::Euler(pressedRotation)
                                                           : restRotation_;
    if (UIRotationTween* tween = UIRotationTween::Begin(target->gameObject(), duration, v))
        tween->method = UITweenEasing::EaseInOut;
}

void UIPressRotation::Reset() {
    if (engine::Handle<UIRotationTween> tween = target->gameObject()->GetComponent<UIRotationTween>()) {
        tween->SetValue(restRotation_);
        tween->SetEnabled(false);
    }
}

void UIPressScale::ReadRest() { restScale_ = target->localScale(); }

void UIPressScale::Animate(Which which) {
    const Vector3 v = which == Which::Hover     ? Vector3::Scale(restScale_, hoverScale)
                      : which == Which::Pressed ? Vector3::Scale(restScale_, pressedScale)
                                                : restScale_;
    if (UIScaleTween* tween = UIScaleTween::Begin(target->gameObject(), duration, v))
        tween->method = UITweenEasing::EaseInOut;
}

void UIPressScale::Reset() {
    if (engine::Handle<UIScaleTween> tween = target->gameObject()->GetComponent<UIScaleTween>()) {
        tween->SetValue(restScale_);
        tween->SetEnabled(false);
    }
}

}  // namespace uikit
