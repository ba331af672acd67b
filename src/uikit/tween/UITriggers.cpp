#include "uikit/tween/UITriggers.h"

#include "engine/core/Value.h"
#include "engine/render/Animator.h"
#include "engine/render/Model.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/interaction/UIToggleSwitch.h"

namespace uikit {

// --- animation trigger ---

void UIAnimationTrigger::Awake() {
    if (engine::Handle<UIPushButton> button = gameObject()->GetComponent<UIPushButton>())
        followsAnyDrag_ = button->highlightAnyDrag;
    if (legacyReceiver && EventDelegate::IsValid(&onFinished)) {
        legacyReceiver = {};
        legacyMessage.clear();
    }
}

void UIAnimationTrigger::Start() {
    started_ = true;
    if (!target && !animator) animator = gameObject()->GetComponentInChildren<engine::Animator>();
    if (animator) {
        // The player steps it by hand.
        if (animator->enabled()) animator->SetEnabled(false);
        return;
    }
    if (!target) target = gameObject()->GetComponentInChildren<engine::Animation>();
    if (target && target->enabled()) target->SetEnabled(false);
}

void UIAnimationTrigger::OnEnable() {
    if (started_) OnHover(UICamera::IsHighlighted(gameObject()));
    if (UIPointerState* p = UICamera::currentPointer) {
        if (trigger == UITriggerCondition::Press || trigger == UITriggerCondition::PressStart)
            activated_ = p->pressedObject.get() == gameObject();
        if (trigger == UITriggerCondition::Hover || trigger == UITriggerCondition::HoverStart)
            activated_ = p->currentTarget.get() == gameObject();
    }
    if (engine::Handle<UIToggleSwitch> toggle = gameObject()->GetComponent<UIToggleSwitch>())
        EventDelegate::Add(&toggle->onChange, EventCallback(this, "OnToggle"));
}

void UIAnimationTrigger::OnDisable() {
    if (engine::Handle<UIToggleSwitch> toggle = gameObject()->GetComponent<UIToggleSwitch>())
        EventDelegate::Remove(&toggle->onChange, EventCallback(this, "OnToggle"));
}

void UIAnimationTrigger::OnHover(bool over) {
    if (!enabled()) return;
    if (trigger == UITriggerCondition::Hover)
        Play(over, true);
    else if (trigger == UITriggerCondition::HoverStart && over)
        Play(true, false);
    else if (trigger == UITriggerCondition::HoverEnd && !over)
        Play(false, false);
}

void UIAnimationTrigger::OnPress(bool pressed) {
    if (!enabled()) return;
    if (trigger == UITriggerCondition::Press)
        Play(pressed, true);
    else if (trigger == UITriggerCondition::PressStart && pressed)
        Play(true, false);
    else if (trigger == UITriggerCondition::PressEnd && !pressed)
        Play(false, false);
}

void UIAnimationTrigger::OnClick() {
    if (enabled() && trigger == UITriggerCondition::Click) Play(true, false);
}

void UIAnimationTrigger::OnDoubleClick() {
    if (enabled() && trigger == UITriggerCondition::DoubleClick) Play(true, false);
}

void UIAnimationTrigger::OnSelect(bool selected) {
    if (!enabled()) return;
    if (trigger == UITriggerCondition::Select)
        Play(selected, false);
    else if (trigger == UITriggerCondition::SelectStart && selected)
        Play(true, false);
    else if (trigger == UITriggerCondition::SelectEnd && !selected)
        Play(false, false);
}

void UIAnimationTrigger::OnToggle() {
    UIToggleSwitch* toggle = UIToggleSwitch::current();
    if (!enabled() || toggle == nullptr) return;
    bool v = toggle->GetValue();
    if (trigger == UITriggerCondition::ToggleChange)
        Play(v, false);
    else if (trigger == UITriggerCondition::ToggleOn && v)
        Play(true, false);
    else if (trigger == UITriggerCondition::ToggleOff && !v)
        Play(false, false);
}

void UIAnimationTrigger::OnDragOver(engine::GameObject*) {
    if (!enabled() || !IsDualState()) return;
    UIPointerState* p = UICamera::currentPointer;
    if ((p != nullptr && p->draggedObject.get() == gameObject()) ||
        (followsAnyDrag_ && trigger == UITriggerCondition::Press))
        Play(true, true);
}

void UIAnimationTrigger::OnDragOut(engine::GameObject*) {
    if (!enabled() || !IsDualState()) return;
    if (UICamera::hoveredObject.get() != gameObject()) Play(false, true);
}

void UIAnimationTrigger::OnDrop(engine::GameObject*) {
    if (!enabled() || trigger != UITriggerCondition::Press) return;
    UIPointerState* p = UICamera::currentPointer;
    if (p == nullptr || p->draggedObject.get() != gameObject()) Play(false, true);
}

void UIAnimationTrigger::Play(bool forward, bool onlyIfDifferent) {
    if (!target && !animator) return;
    if (onlyIfDifferent) {
        if (activated_ == forward) return;
        activated_ = forward;
    }
    if (clearSelection && UICamera::GetSelectedObject() == gameObject()) UICamera::SetSelectedObject(nullptr);
    auto d = UIPlayDirection(forward ? int(playDirection) : -int(playDirection));
    UIAnimationPlayer* player =
        target ? UIAnimationPlayer::Play(target.get(), clipName, d, ifDisabledOnPlay, disableWhenFinished)
               : UIAnimationPlayer::Play(animator.get(), clipName, d, ifDisabledOnPlay, disableWhenFinished);
    if (player == nullptr) return;
    if (resetOnPlay) player->Rewind();
    if (!onFinished.empty()) EventDelegate::Add(&player->onFinished, EventCallback(this, "OnFinished"), true);
}

void UIAnimationTrigger::OnFinished() {
    EventDelegate::Execute(&onFinished);
    if (legacyReceiver && !legacyMessage.empty())
        legacyReceiver->SendMessage(legacyMessage, engine::SendMessageOptions::DontRequireReceiver);
    legacyReceiver = {};
}

// --- tween trigger ---

void UITweenTrigger::Awake() {
    if (legacyReceiver && EventDelegate::IsValid(&onFinished)) {
        legacyReceiver = {};
        legacyMessage.clear();
    }
}

void UITweenTrigger::Start() {
    started_ = true;
    if (!tweenTarget) tweenTarget = engine::Handle<engine::GameObject>(gameObject());
}

void UITweenTrigger::OnEnable() {
    if (started_) OnHover(UICamera::IsHighlighted(gameObject()));
    if (UIPointerState* p = UICamera::currentPointer) {
        if (trigger == UITriggerCondition::Press || trigger == UITriggerCondition::PressStart)
            activated_ = p->pressedObject.get() == gameObject();
        if (trigger == UITriggerCondition::Hover || trigger == UITriggerCondition::HoverStart)
            activated_ = p->currentTarget.get() == gameObject();
    }
    if (engine::Handle<UIToggleSwitch> toggle = gameObject()->GetComponent<UIToggleSwitch>())
        EventDelegate::Add(&toggle->onChange, EventCallback(this, "OnToggle"));
}

void UITweenTrigger::OnDisable() {
    if (engine::Handle<UIToggleSwitch> toggle = gameObject()->GetComponent<UIToggleSwitch>())
        EventDelegate::Remove(&toggle->onChange, EventCallback(this, "OnToggle"));
}

void UITweenTrigger::OnHover(bool over) {
    if (!enabled()) return;
    if (trigger == UITriggerCondition::Hover) {
        activated_ = over;
        Play(over);
    } else if (trigger == UITriggerCondition::HoverStart && over) {
        activated_ = false;
        Play(true);
    } else if (trigger == UITriggerCondition::HoverEnd && !over) {
        activated_ = false;
        Play(false);
    }
}

void UITweenTrigger::OnDragOut(engine::GameObject*) {
    if (enabled() && activated_) {
        activated_ = false;
        Play(false);
    }
}

void UITweenTrigger::OnPress(bool pressed) {
    if (!enabled()) return;
    if (trigger == UITriggerCondition::Press) {
        activated_ = pressed;
        Play(pressed);
    } else if (trigger == UITriggerCondition::PressStart && pressed) {
        activated_ = false;
        Play(true);
    } else if (trigger == UITriggerCondition::PressEnd && !pressed) {
        activated_ = false;
        Play(false);
    }
}

void UITweenTrigger::OnSelect(bool selected) {
    if (!enabled()) return;
    if (trigger == UITriggerCondition::Select) {
        activated_ = selected;
        Play(selected);
    } else if (trigger == UITriggerCondition::SelectStart && selected) {
        activated_ = false;
        Play(true);
    } else if (trigger == UITriggerCondition::SelectEnd && !selected) {
        activated_ = false;
        Play(false);
    }
}

void UITweenTrigger::OnClick() {
    if (enabled() && trigger == UITriggerCondition::Click) Play(true);
}

void UITweenTrigger::OnDoubleClick() {
    if (enabled() && trigger == UITriggerCondition::DoubleClick) Play(true);
}

void UITweenTrigger::OnToggle() {
    UIToggleSwitch* toggle = UIToggleSwitch::current();
    if (!enabled() || toggle == nullptr) return;
    bool v = toggle->GetValue();
    if (trigger == UITriggerCondition::ToggleChange)
        Play(v);
    else if (trigger == UITriggerCondition::ToggleOn && v)
        Play(true);
    else if (trigger == UITriggerCondition::ToggleOff && !v)
        Play(false);
}

void UITweenTrigger::Play(bool forward) {
    activeCount_ = 0;
    engine::GameObject* go = tweenTarget ? tweenTarget.get() : gameObject();
    if (!UITools::GetActive(go)) {
        if (ifDisabledOnPlay != UIInactiveTargetRule::Activate) return;
        UITools::SetActive(go, true);
    }
    playedTweens_ =
        includeChildren ? go->GetComponentsInChildren<UITweenBase>(false) : go->GetComponents<UITweenBase>();
    hasPlayed_ = true;
    if (playedTweens_.empty()) {
        if (disableWhenFinished != UIDeactivateRule::Never) UITools::SetActive(go, false);
        hasPlayed_ = false;
        return;
    }
    if (playDirection == UIPlayDirection::Reverse) forward = !forward;
    for (const engine::Handle<UITweenBase>& tw : playedTweens_) {
        if (!tw || tw->group != tweenGroup) continue;
        if (!UITools::GetActive(go)) UITools::SetActive(go, true);
        ++activeCount_;
        if (playDirection == UIPlayDirection::Toggle) {
            EventDelegate::Add(&tw->onFinished, EventCallback(this, "OnFinished"), true);
            tw->Toggle();
        } else {
            if (resetOnPlay || (resetIfDisabled && !tw->enabled())) tw->Rewind();
            EventDelegate::Add(&tw->onFinished, EventCallback(this, "OnFinished"), true);
            tw->Play(forward);
        }
    }
}

void UITweenTrigger::OnFinished() {
    if (--activeCount_ != 0) return;
    EventDelegate::Execute(&onFinished);
    if (legacyReceiver && !legacyMessage.empty())
        legacyReceiver->SendMessage(legacyMessage, engine::SendMessageOptions::DontRequireReceiver);
    legacyReceiver = {};
}

void UITweenTrigger::Update() {
    if (disableWhenFinished == UIDeactivateRule::Never || !hasPlayed_) return;
    bool allInDirection = true;
    for (const engine::Handle<UITweenBase>& tw : playedTweens_) {
        if (!tw || tw->group != tweenGroup) continue;
        if (tw->enabled()) return;
        if (int(tw->GetDirection()) != int(disableWhenFinished)) allInDirection = false;
    }
    if (allInDirection) UITools::SetActive(tweenTarget ? tweenTarget.get() : gameObject(), false);
    playedTweens_.clear();
    hasPlayed_ = false;
}

// --- sound trigger ---

void UISoundTrigger::OnHover(bool over) {
    if (trigger == UISoundTriggerCondition::HoverStart) {
        if (inside_ == over) return;
        inside_ = over;
    }
    if (enabled() && ((over && trigger == UISoundTriggerCondition::HoverStart) ||
                      (!over && trigger == UISoundTriggerCondition::HoverEnd)))
        Play();
}

void UISoundTrigger::OnPress(bool pressed) {
    if (trigger == UISoundTriggerCondition::PressStart) {
        if (inside_ == pressed) return;
        inside_ = pressed;
    }
    if (enabled() && ((pressed && trigger == UISoundTriggerCondition::PressStart) ||
                      (!pressed && trigger == UISoundTriggerCondition::PressEnd)))
        Play();
}

void UISoundTrigger::OnClick() {
    if (enabled() && trigger == UISoundTriggerCondition::Click) Play();
}

void UISoundTrigger::OnSelect(bool selected) {
    if (enabled() && (!selected || UICamera::currentScheme == UIControlScheme::Controller)) OnHover(selected);
}

void UISoundTrigger::Play() { UITools::PlaySound(audioClip, volume, pitch); }

// --- event trigger list and forwarder ---

namespace {
UIEventTriggerList*& CurrentTriggerList() {
    static UIEventTriggerList* current = nullptr;
    return current;
}
}  // namespace

UIEventTriggerList* UIEventTriggerList::current() { return CurrentTriggerList(); }

void UIEventTriggerList::Run(EventDelegateList& list) {
    CurrentTriggerList() = this;
    EventDelegate::Execute(&list);
    CurrentTriggerList() = nullptr;
}

void UILegacyForwardEvents::Forward(bool on, std::string_view name, const engine::Value& arg) {
    if (on && target) target->SendMessage(name, arg, engine::SendMessageOptions::DontRequireReceiver);
}

void UILegacyForwardEvents::OnHover(bool over) { Forward(onHover, "OnHover", engine::Value(over)); }
void UILegacyForwardEvents::OnPress(bool pressed) { Forward(onPress, "OnPress", engine::Value(pressed)); }
void UILegacyForwardEvents::OnClick() { Forward(onClick, "OnClick", engine::Value()); }
void UILegacyForwardEvents::OnDoubleClick() { Forward(onDoubleClick, "OnDoubleClick", engine::Value()); }
void UILegacyForwardEvents::OnSelect(bool selected) { Forward(onSelect, "OnSelect", engine::Value(selected)); }
void UILegacyForwardEvents::OnDrag(engine::Vector2 delta) { Forward(onDrag, "OnDrag", engine::Value(delta)); }
void UILegacyForwardEvents::OnDrop(engine::GameObject* go) { Forward(onDrop, "OnDrop", engine::Value(go)); }
void UILegacyForwardEvents::OnSubmit() { Forward(onSubmit, "OnSubmit", engine::Value()); }
void UILegacyForwardEvents::OnScroll(float delta) { Forward(onScroll, "OnScroll", engine::Value(delta)); }

}  // namespace uikit
