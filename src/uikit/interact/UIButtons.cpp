/*
 * Turns pointer and selection events into the look of buttons and into callbacks or messages. The
 * UIButtonTint handlers reduce events to a state number and pass it to the virtual SetState, so a
 * UIPushButton first gets the base class's colour tween and then its sprite swap. Init has to find
 * something to tint before that works; handlers run it when needed and do nothing if it finds no
 * target. Whether a button ends up hovered or normal is read from UICamera's static pointer,
 * control scheme and hovered object, which are meant to be read during event handling.
 */
#include "uikit/interact/UIButtons.h"

#include "engine/core/Application.h"
#include "engine/core/Value.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace uikit {

using engine::Color;

namespace {
// Gives null both for a null object and for one without a collider; callers treat the two alike.
engine::Collider* ColliderOf(const engine::GameObject* go) {
    return go != nullptr ? go->GetComponent<engine::Collider>().get() : nullptr;
}
}  // namespace

// --- tint -----------------------------------------------------------------------

Color UIButtonTint::GetDefaultColor() {
    // If Init finds nothing to tint, initialized_ stays false, the stored colour is returned as it
    // is, and the next call searches again.
    if (!initialized_) Init();
    return defaultColor_;
}

void UIButtonTint::SetDefaultColor(const Color& c) {
    // Init runs first because it would otherwise overwrite the given colour later with the one
    // read from the target. The new colour is not shown here; it is used when the state next
    // changes to Normal.
    if (!initialized_) Init();
    defaultColor_ = c;
}

// Looks for the resting colour on the target in a fixed order: UI element, renderer material,
// light. The first one found wins. When none is there, both tintTarget and initialized_ are
// cleared, so handlers skip their work and a later call starts over with the button's own object.
void UIButtonTint::Init() {
    initialized_ = true;
    if (!tintTarget) tintTarget = gameObject();
    targetElement_ = tintTarget->GetComponent<UIElement>();
    if (targetElement_) {
        defaultColor_ = targetElement_->GetColor();
        return;
    }
    if (engine::Handle<engine::Renderer> r = tintTarget->GetComponent<engine::Renderer>()) {
        engine::Handle<engine::Material> m = engine::Application::isPlaying() ? r->material() : r->sharedMaterial();
        if (m) {
            defaultColor_ = m->color();
            return;
        }
    }
    if (engine::Handle<engine::Light> light = tintTarget->GetComponent<engine::Light>()) {
        defaultColor_ = light->color();
        return;
    }
    tintTarget = nullptr;
    initialized_ = false;
}

void UIButtonTint::TintTo(const Color& c, bool instant) {
    UIColorTween* tween = UIColorTween::Begin(tintTarget.get(), tintDuration, c);
    if (instant && tween != nullptr) {
        tween->SetValue(tween->to);
        tween->SetEnabled(false);
    }
}

void UIButtonTint::SetState(int state, bool instant) {
    if (!initialized_) {
        initialized_ = true;
        Init();
    }
    // Repeating the current state starts no new tween, so a colour field changed meanwhile shows
    // at the next change of state. A fresh button is already in Normal, and setting Normal on it
    // does nothing here.
    if (state_ == state) return;
    state_ = state;
    const Color c = state == UIButtonState::Hover      ? hoverColor
                    : state == UIButtonState::Pressed  ? pressedColor
                    : state == UIButtonState::Disabled ? disabledColor
                                                       : defaultColor_;
    TintTo(c, instant);
}

void UIButtonTint::OnHover(bool over) {
    // IsEnabled is virtual: in a UIPushButton this also asks whether the collider is on.
    if (!IsEnabled()) return;
    if (!initialized_) Init();
    if (tintTarget) SetState(over ? UIButtonState::Hover : UIButtonState::Normal, false);
}

void UIButtonTint::OnPress(bool pressed) {
    if (!IsEnabled() || UICamera::currentPointer == nullptr) return;
    if (!initialized_) Init();
    if (!tintTarget) return;
    if (pressed) {
        SetState(UIButtonState::Pressed, false);
    } else if (UICamera::currentPointer->currentTarget.get() == gameObject()) {
        // After a release on the button itself, a mouse still over it gives Hover, a controller
        // gives Hover because it has no pointer to move away, and touch gives Normal.
        const bool hover =
            UICamera::currentScheme == UIControlScheme::Controller ||
            (UICamera::currentScheme == UIControlScheme::Mouse && UICamera::hoveredObject.get() == gameObject());
        SetState(hover ? UIButtonState::Hover : UIButtonState::Normal, false);
    } else {
        SetState(UIButtonState::Normal, false);
    }
}

void UIButtonTint::OnDragOver(engine::GameObject*) {
    if (!IsEnabled()) return;
    if (!initialized_) Init();
    if (tintTarget) SetState(UIButtonState::Pressed, false);
}

void UIButtonTint::OnDragOut(engine::GameObject*) {
    if (!IsEnabled()) return;
    if (!initialized_) Init();
    if (tintTarget) SetState(UIButtonState::Normal, false);
}

void UIButtonTint::OnSelect(bool selected) {
    if (!IsEnabled()) return;
    // Being selected counts as hover for a controller alone, while losing the selection ends the
    // hover under any control scheme.
    if (selected && UICamera::currentScheme != UIControlScheme::Controller) return;
    if (tintTarget) OnHover(selected);
}

void UIButtonTint::Awake() {
    if (!initialized_) Init();
}

void UIButtonTint::Start() {
    // A UIPushButton whose collider is off at the start takes the disabled look at once, without a
    // visible fade.
    if (!IsEnabled()) SetState(UIButtonState::Disabled, true);
}

void UIButtonTint::OnEnable() {
    // The hover state is set first and the pointer is looked at afterwards, so a button enabled
    // while it is the pressed object ends up in Pressed.
    if (initialized_) OnHover(UICamera::IsHighlighted(gameObject()));
    if (UIPointerState* p = UICamera::currentPointer) {
        if (p->pressedObject.get() == gameObject())
            OnPress(true);
        else if (p->currentTarget.get() == gameObject())
            OnHover(true);
    }
}

void UIButtonTint::OnDisable() {
    if (!initialized_ || !tintTarget) return;
    SetState(UIButtonState::Normal, true);
    // SetState does nothing if the state is already Normal, even while the fade to it is still
    // running. Example: 0.1 s into a 0.2 s fade from Hover, the tween would be left to run or stop
    // halfway, so it is set to the resting colour and switched off here.
    if (engine::Handle<UIColorTween> tween = tintTarget->GetComponent<UIColorTween>()) {
        tween->SetValue(defaultColor_);
        tween->SetEnabled(false);
    }
}

// --- push button ----------------------------------------------------------------

UIPushButton*& UIPushButton::current() {
    static UIPushButton* button = nullptr;
    return button;
}

const std::string& UIPushButton::GetNormalSprite() {
    if (!initialized_) Init();
    return normalSpriteName_;
}

void UIPushButton::SetNormalSprite(const std::string& name) {
    // Compares with the sprite on show, not with the state. Example: a button in Hover with no
    // hover sprite still shows its normal sprite "a"; setting "b" swaps the picture at once,
    // although the state is not Normal.
    if (targetSprite_ && !normalSpriteName_.empty() && targetSprite_->GetSpriteName() == normalSpriteName_) {
        normalSpriteName_ = name;
        SetSprite(name);
        return;
    }
    normalSpriteName_ = name;
    if (state_ == UIButtonState::Normal) SetSprite(name);
}

void UIPushButton::SetSprite(const std::string& name) {
    // An empty name means the state has no sprite of its own, and the picture stays as it was.
    // Leaving early on an equal name also keeps MakePixelPerfect from resizing the sprite when
    // nothing was swapped.
    if (!targetSprite_ || name.empty() || targetSprite_->GetSpriteName() == name) return;
    targetSprite_->SetSpriteName(name);
    if (pixelPerfectOnSwap) targetSprite_->MakePixelPerfect();
}

// Needs both the component and the collider to be on; a button without a collider counts as
// disabled.
bool UIPushButton::IsEnabled() {
    if (!enabled()) return false;
    engine::Collider* c = ColliderOf(gameObject());
    return c != nullptr && c->enabled();
}

void UIPushButton::SetIsEnabled(bool value) {
    engine::Collider* c = ColliderOf(gameObject());
    if (c == nullptr) {
        SetEnabled(value);
        return;
    }
    // With a collider present, the component itself stays as it was and just the collider is
    // switched, so the change to the new look can fade.
    c->SetEnabled(value);
    SetState(value ? UIButtonState::Normal : UIButtonState::Disabled, false);
}

void UIPushButton::Init() {
    // The base has to run first, since it finds targetElement_. If that element is not an atlas
    // sprite, the cast gives null and the button works by tint alone.
    UIButtonTint::Init();
    targetSprite_ = engine::Handle<UIAtlasSprite>(dynamic_cast<UIAtlasSprite*>(targetElement_.get()));
    if (targetSprite_) normalSpriteName_ = targetSprite_->GetSpriteName();
}

void UIPushButton::SetState(int state, bool instant) {
    // The base call also runs Init when needed, which fills normalSpriteName_ before the switch
    // reads it. The base leaves early on an unchanged state, but the switch still runs and applies
    // the sprite name again.
    UIButtonTint::SetState(state, instant);
    switch (state) {
        case UIButtonState::Normal:
            SetSprite(normalSpriteName_);
            break;
        case UIButtonState::Hover:
            SetSprite(hoverSpriteName);
            break;
        case UIButtonState::Pressed:
            SetSprite(pressedSpriteName);
            break;
        case UIButtonState::Disabled:
            SetSprite(disabledSpriteName);
            break;
        default:
            break;
    }
}

void UIPushButton::OnDragOver(engine::GameObject* dragged) {
    if (!IsEnabled()) return;
    UIPointerState* p = UICamera::currentPointer;
    // A drag that began on another object changes this button's look only when highlightAnyDrag is
    // set.
    if (highlightAnyDrag || (p != nullptr && p->pressedObject.get() == gameObject())) UIButtonTint::OnDragOver(dragged);
}

void UIPushButton::OnDragOut(engine::GameObject* dragged) {
    if (!IsEnabled()) return;
    UIPointerState* p = UICamera::currentPointer;
    if (highlightAnyDrag || (p != nullptr && p->pressedObject.get() == gameObject())) UIButtonTint::OnDragOut(dragged);
}

void UIPushButton::OnClick() {
    if (!IsEnabled()) return;
    // The button clicked before stays current after a click raised inside
    // its callbacks: clearing it would leave the outer callbacks that read
    // the current button after the inner click with none.
    UIPushButton* previous = current();
    current() = this;
    EventDelegate::Execute(&clickCallbacks);
    current() = previous;
}

void UIPushButton::OnEnable() {
    if (IsEnabled()) {
        // Before Init there is no resting colour or sprite to return to, so an enabled button
        // waits. The disabled branch needs no such test because SetState runs Init itself.
        if (!initialized_) return;
        if (UICamera::currentScheme == UIControlScheme::Controller)
            OnHover(UICamera::GetSelectedObject() == gameObject());
        else if (UICamera::currentScheme == UIControlScheme::Mouse)
            OnHover(UICamera::hoveredObject.get() == gameObject());
        else
            SetState(UIButtonState::Normal, false);
    } else {
        SetState(UIButtonState::Disabled, true);
    }
}

// --- messenger and activator ----------------------------------------------------

void UIButtonMessenger::OnEnable() {
    // An enable that comes before Start sends nothing. Later ones count as a hover change, so a
    // HoverOff messenger that is not highlighted sends its message then.
    if (started_) OnHover(UICamera::IsHighlighted(gameObject()));
}

void UIButtonMessenger::OnHover(bool over) {
    if (!enabled()) return;
    if ((over && trigger == ButtonMessageTrigger::HoverOn) || (!over && trigger == ButtonMessageTrigger::HoverOff))
        Send();
}

void UIButtonMessenger::OnPress(bool pressed) {
    if (!enabled()) return;
    if ((pressed && trigger == ButtonMessageTrigger::Press) || (!pressed && trigger == ButtonMessageTrigger::Release))
        Send();
}

void UIButtonMessenger::OnSelect(bool selected) {
    if (!enabled()) return;
    // Passes on the same cases as the tint: selection by controller, and any loss of selection.
    if (!selected || UICamera::currentScheme == UIControlScheme::Controller) OnHover(selected);
}

void UIButtonMessenger::OnClick() {
    if (enabled() && trigger == ButtonMessageTrigger::Click) Send();
}

void UIButtonMessenger::OnDoubleClick() {
    if (enabled() && trigger == ButtonMessageTrigger::DoubleClick) Send();
}

void UIButtonMessenger::Send() {
    if (functionName.empty()) return;
    // The fallback is stored, so target stays this object for later sends. Receivers get the
    // messenger's object as the argument, even when target is another one.
    if (!target) target = gameObject();
    const engine::Value self(gameObject());
    if (!includeChildren) {
        target->SendMessage(functionName, self, engine::SendMessageOptions::DontRequireReceiver);
        return;
    }
    // A receiver may destroy objects that come later in the list, hence the test of each handle.
    for (const engine::Handle<engine::Transform>& t : target->GetComponentsInChildren<engine::Transform>(false))
        if (t) t->gameObject()->SendMessage(functionName, self, engine::SendMessageOptions::DontRequireReceiver);
}

void UIButtonActivator::OnClick() {
    if (target) UITools::SetActive(target.get(), activeState);
}

// --- image swap button ----------------------------------------------------------

bool UIImageSwapButton::IsEnabled() {
    engine::Collider* c = ColliderOf(gameObject());
    return c != nullptr && c->enabled();
}

void UIImageSwapButton::SetIsEnabled(bool value) {
    engine::Collider* c = ColliderOf(gameObject());
    // Without a collider there is nothing to switch, and an unchanged value skips the image
    // update.
    if (c == nullptr || c->enabled() == value) return;
    c->SetEnabled(value);
    UpdateImage();
}

void UIImageSwapButton::OnEnable() {
    if (!target) target = GetComponentInChildren<UIAtlasSprite>();
    UpdateImage();
}

void UIImageSwapButton::OnValidate() {
    if (!target) return;
    // Walks pointers to the four fields so that it can write to them; a state left blank gets the
    // sprite the target shows now.
    for (std::string* name : {&normalSpriteName, &hoverSpriteName, &pressedSpriteName, &disabledSpriteName})
        if (name->empty()) *name = target->GetSpriteName();
}

void UIImageSwapButton::UpdateImage() {
    if (!target) return;
    if (IsEnabled())
        SetSprite(UICamera::IsHighlighted(gameObject()) ? hoverSpriteName : normalSpriteName);
    else
        SetSprite(disabledSpriteName);
}

void UIImageSwapButton::OnHover(bool over) {
    if (IsEnabled() && target) SetSprite(over ? hoverSpriteName : normalSpriteName);
}

void UIImageSwapButton::OnPress(bool pressed) {
    // The release does not assume an outcome: UpdateImage works out disabled, hover or normal
    // afresh from the collider and the highlight.
    if (pressed)
        SetSprite(pressedSpriteName);
    else
        UpdateImage();
}

void UIImageSwapButton::SetSprite(const std::string& name) {
    if (!target) return;
    UISpriteAtlas* atlas = target->GetAtlas();
    // A name the atlas does not hold leaves the present picture in place.
    if (atlas == nullptr || !atlas->GetSprite(name)) return;
    target->SetSpriteName(name);
    if (pixelPerfectOnSwap) target->MakePixelPerfect();
}

}  // namespace uikit
