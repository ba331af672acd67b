/*
 * Input notifications on an object arrive here as On... methods and become animation plays, tween
 * plays, sounds, callback lists or forwarded messages. For the first two, EdgePlay compares the
 * configured condition with the new state and yields forward, back or nothing, and Play then
 * starts the player or tweens and hooks OnFinished on them. When those end, OnFinished runs the
 * component's own callbacks through RunFinished. The activated_ flag links the handlers,
 * remembering the last two-way state so that enabling and drags neither repeat nor lose a play.
 * Start must run before enabling may replay the hover state.
 */
#include "uikit/tween/UITriggers.h"

#include <optional>

#include "engine/core/Value.h"
#include "engine/render/Animator.h"
#include "engine/render/Model.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/interaction/UIToggleSwitch.h"

namespace uikit {

namespace {

// Callbacks for the end replace the older receiver and message.
void DropLegacyIfCallbacks(EventDelegateList& onFinished, engine::Handle<engine::GameObject>& receiver,
                           std::string& message) {
    // Both parts are needed: a receiver without valid callbacks stays in place, so an object set
    // up only in the older form keeps its receiver and message.
    if (receiver && EventDelegate::IsValid(&onFinished)) {
        receiver = {};
        message.clear();
    }
}

// On enabling: the pressed or hovered state taken from the current pointer,
// and the object's toggle watched.
void EnableTrigger(engine::MonoBehaviour& self, UITriggerCondition trigger, bool& activated) {
    engine::GameObject* go = self.gameObject();
    // Without a current pointer activated keeps its old value, and conditions other than these
    // four never touch it here.
    if (UIPointerState* p = UICamera::currentPointer) {
        if (trigger == UITriggerCondition::Press || trigger == UITriggerCondition::PressStart)
            activated = p->pressedObject.get() == go;
        if (trigger == UITriggerCondition::Hover || trigger == UITriggerCondition::HoverStart)
            activated = p->currentTarget.get() == go;
    }
    if (engine::Handle<UIToggleSwitch> toggle = go->GetComponent<UIToggleSwitch>())
        EventDelegate::Add(&toggle->onChange, EventCallback(&self, "OnToggle"));
}

// Undoes the watch set by EnableTrigger. The entry is built afresh from the same object and method
// name, so the two calls must keep using the same name or the toggle would go on calling a
// disabled component.
void DisableTrigger(engine::MonoBehaviour& self) {
    if (engine::Handle<UIToggleSwitch> toggle = self.gameObject()->GetComponent<UIToggleSwitch>())
        EventDelegate::Remove(&toggle->onChange, EventCallback(&self, "OnToggle"));
}

void RunFinished(EventDelegateList& onFinished, engine::Handle<engine::GameObject>& receiver,
                 const std::string& message) {
    EventDelegate::Execute(&onFinished);
    if (receiver && !message.empty()) receiver->SendMessage(message, engine::SendMessageOptions::DontRequireReceiver);
    // Clearing the receiver means the older message goes out for the first finish only, while the
    // callback list stays for later plays.
    receiver = {};
}

// The play a change of state starts: with the both-ways condition the new
// state; with the start (end) condition forward (back) when the state turns
// on (off); else none.
std::optional<bool> EdgePlay(UITriggerCondition trigger, UITriggerCondition both, UITriggerCondition start,
                             UITriggerCondition end, bool state) {
    // An empty result differs from false, which means play back. With HoverStart, over = true
    // gives true and over = false gives nothing; with HoverEnd, over = false gives false. Callers
    // must therefore test the optional itself before reading it.
    if (trigger == both) return state;
    if (trigger == start && state) return true;
    if (trigger == end && !state) return false;
    return std::nullopt;
}

}  // namespace

// --- animation trigger ---

void UIAnimationTrigger::Awake() {
    // Copied once, so a later change of the button's setting isn't seen. OnDragOver reads the copy
    // to decide whether a drag begun elsewhere counts as a press.
    if (engine::Handle<UIPushButton> button = gameObject()->GetComponent<UIPushButton>())
        followsAnyDrag_ = button->highlightAnyDrag;
    DropLegacyIfCallbacks(onFinished, legacyReceiver, legacyMessage);
}

void UIAnimationTrigger::Start() {
    started_ = true;
    // The search for an animator comes first and only when neither field is set; finding one ends
    // the method, so an Animation is looked for only as the fallback.
    if (!target && !animator) animator = gameObject()->GetComponentInChildren<engine::Animator>();
    if (animator) {
        // The player steps it by hand.
        if (animator->enabled()) animator->SetEnabled(false);
        return;
    }
    // Only an animation found here is stopped from playing by itself; an
    // assigned one is left as it was set up.
    if (target) return;
    target = gameObject()->GetComponentInChildren<engine::Animation>();
    if (target && target->enabled()) target->SetEnabled(false);
}

void UIAnimationTrigger::OnEnable() {
    // The first enabling comes before Start, when the target may not have been looked up, so the
    // hover replay waits for started_. It must also precede EnableTrigger: that call can set
    // activated_ to the hovered state, and Play would then drop the Hover play as no change.
    if (started_) OnHover(UICamera::IsHighlighted(gameObject()));
    EnableTrigger(*this, trigger, activated_);
}

void UIAnimationTrigger::OnDisable() { DisableTrigger(*this); }

void UIAnimationTrigger::OnHover(bool over) {
    if (!enabled()) return;
    // Only the two-way Hover condition asks Play to skip a repeated state. HoverStart and HoverEnd
    // pass false, so they play on every matching notification and leave activated_ alone.
    if (std::optional<bool> forward = EdgePlay(trigger, UITriggerCondition::Hover, UITriggerCondition::HoverStart,
                                               UITriggerCondition::HoverEnd, over))
        Play(*forward, trigger == UITriggerCondition::Hover);
}

void UIAnimationTrigger::OnPress(bool pressed) {
    if (!enabled()) return;
    if (std::optional<bool> forward = EdgePlay(trigger, UITriggerCondition::Press, UITriggerCondition::PressStart,
                                               UITriggerCondition::PressEnd, pressed))
        Play(*forward, trigger == UITriggerCondition::Press);
}

void UIAnimationTrigger::OnClick() {
    if (enabled() && trigger == UITriggerCondition::Click) Play(true, false);
}

void UIAnimationTrigger::OnDoubleClick() {
    if (enabled() && trigger == UITriggerCondition::DoubleClick) Play(true, false);
}

void UIAnimationTrigger::OnSelect(bool selected) {
    if (!enabled()) return;
    if (std::optional<bool> forward = EdgePlay(trigger, UITriggerCondition::Select, UITriggerCondition::SelectStart,
                                               UITriggerCondition::SelectEnd, selected))
        Play(*forward, false);
}

void UIAnimationTrigger::OnToggle() {
    // The notification has no argument, so the new value is read from the toggle that is current
    // while its callbacks run. A call with no current toggle does nothing.
    UIToggleSwitch* toggle = UIToggleSwitch::current();
    if (!enabled() || toggle == nullptr) return;
    const bool v = toggle->GetValue();
    if (std::optional<bool> forward = EdgePlay(trigger, UITriggerCondition::ToggleChange, UITriggerCondition::ToggleOn,
                                               UITriggerCondition::ToggleOff, v))
        Play(*forward, false);
}

void UIAnimationTrigger::OnDragOver(engine::GameObject*) {
    if (!enabled() || !IsDualState()) return;
    UIPointerState* p = UICamera::currentPointer;
    // Dragging this object back over itself restores the forward state that OnDragOut reversed.
    // With followsAnyDrag_ a drag of another object does the same, but only for the Press
    // condition.
    if ((p != nullptr && p->draggedObject.get() == gameObject()) ||
        (followsAnyDrag_ && trigger == UITriggerCondition::Press))
        Play(true, true);
}

void UIAnimationTrigger::OnDragOut(engine::GameObject*) {
    if (!enabled() || !IsDualState()) return;
    // Leaving plays back only if the pointer's hovered object is no longer this one.
    if (UICamera::hoveredObject.get() != gameObject()) Play(false, true);
}

void UIAnimationTrigger::OnDrop(engine::GameObject*) {
    if (!enabled() || trigger != UITriggerCondition::Press) return;
    UIPointerState* p = UICamera::currentPointer;
    // Something else dropped here ends the pressed look that OnDragOver may have started. When
    // this object is itself the one dragged, the drop is ignored.
    if (p == nullptr || p->draggedObject.get() != gameObject()) Play(false, true);
}

void UIAnimationTrigger::Play(bool forward, bool onlyIfDifferent) {
    if (!target && !animator) return;
    if (onlyIfDifferent) {
        // The state is recorded before the player starts, and only on this path. If activated_ is
        // false, Play(true, true) sets it and goes on, and a second such call returns here.
        if (activated_ == forward) return;
        activated_ = forward;
    }
    if (clearSelection && UICamera::GetSelectedObject() == gameObject()) UICamera::SetSelectedObject(nullptr);
    // Playing back negates the number behind playDirection, so this relies on opposite directions
    // having opposite values in UIPlayDirection.
    auto d = UIPlayDirection(forward ? int(playDirection) : -int(playDirection));
    UIAnimationPlayer* player =
        target ? UIAnimationPlayer::Play(target.get(), clipName, d, ifDisabledOnPlay, disableWhenFinished)
               : UIAnimationPlayer::Play(animator.get(), clipName, d, ifDisabledOnPlay, disableWhenFinished);
    if (player == nullptr) return;
    if (resetOnPlay) player->Rewind();
    // The last argument makes the entry one-shot: each play hooks its own finish, and old entries
    // don't pile up on the player.
    if (!onFinished.empty()) EventDelegate::Add(&player->onFinished, EventCallback(this, "OnFinished"), true);
}

void UIAnimationTrigger::OnFinished() { RunFinished(onFinished, legacyReceiver, legacyMessage); }

// --- tween trigger ---

void UITweenTrigger::Awake() { DropLegacyIfCallbacks(onFinished, legacyReceiver, legacyMessage); }

void UITweenTrigger::Start() {
    started_ = true;
    if (!tweenTarget) tweenTarget = engine::Handle<engine::GameObject>(gameObject());
}

void UITweenTrigger::OnEnable() {
    if (started_) OnHover(UICamera::IsHighlighted(gameObject()));
    EnableTrigger(*this, trigger, activated_);
}

void UITweenTrigger::OnDisable() { DisableTrigger(*this); }

void UITweenTrigger::OnHover(bool over) {
    if (enabled())
        PlayOnChange(UITriggerCondition::Hover, UITriggerCondition::HoverStart, UITriggerCondition::HoverEnd, over);
}

void UITweenTrigger::OnDragOut(engine::GameObject*) {
    // Only a state still marked active is played back. The flag is cleared first, so a second drag
    // out does nothing.
    if (enabled() && activated_) {
        activated_ = false;
        Play(false);
    }
}

void UITweenTrigger::OnPress(bool pressed) {
    if (enabled())
        PlayOnChange(UITriggerCondition::Press, UITriggerCondition::PressStart, UITriggerCondition::PressEnd, pressed);
}

void UITweenTrigger::OnSelect(bool selected) {
    if (enabled())
        PlayOnChange(UITriggerCondition::Select, UITriggerCondition::SelectStart, UITriggerCondition::SelectEnd,
                     selected);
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
    const bool v = toggle->GetValue();
    if (std::optional<bool> forward = EdgePlay(trigger, UITriggerCondition::ToggleChange, UITriggerCondition::ToggleOn,
                                               UITriggerCondition::ToggleOff, v))
        Play(*forward);
}

void UITweenTrigger::PlayOnChange(UITriggerCondition both, UITriggerCondition start, UITriggerCondition end,
                                  bool state) {
    std::optional<bool> forward = EdgePlay(trigger, both, start, end, state);
    if (!forward) return;
    // Only the two-way condition can leave the flag set; a start or end condition that plays
    // clears it, so OnDragOut won't reverse those plays.
    activated_ = trigger == both && state;
    Play(*forward);
}

void UITweenTrigger::Play(bool forward) {
    // Counting starts anew with each play, so OnFinished waits for the tweens of the latest one.
    activeCount_ = 0;
    engine::GameObject* go = tweenTarget ? tweenTarget.get() : gameObject();
    if (!UITools::GetActive(go)) {
        if (ifDisabledOnPlay != UIInactiveTargetRule::Activate) return;
        UITools::SetActive(go, true);
    }
    playedTweens_ =
        includeChildren ? go->GetComponentsInChildren<UITweenBase>(false) : go->GetComponents<UITweenBase>();
    hasPlayed_ = true;
    // With no tweens there will be no finish to wait for, so a target that is to be disabled
    // afterwards is disabled at once, and hasPlayed_ is lowered to keep Update idle.
    if (playedTweens_.empty()) {
        if (disableWhenFinished != UIDeactivateRule::Never) UITools::SetActive(go, false);
        hasPlayed_ = false;
        return;
    }
    // Reverse swaps the meaning of the request: Play(true) runs the tweens backward and
    // Play(false) forward.
    if (playDirection == UIPlayDirection::Reverse) forward = !forward;
    for (const engine::Handle<UITweenBase>& tw : playedTweens_) {
        if (!tw || tw->group != tweenGroup) continue;
        if (!UITools::GetActive(go)) UITools::SetActive(go, true);
        // The count and the callback must be in place before the tween starts, because
        // UITweenBase::Play runs an update immediately and a tween of zero duration can finish
        // inside that call.
        ++activeCount_;
        if (playDirection == UIPlayDirection::Toggle) {
            EventDelegate::Add(&tw->onFinished, EventCallback(this, "OnFinished"), true);
            // Here the tween picks its direction from its own position, so the requested one is
            // ignored and no rewind is done, as that would lose the position.
            tw->Toggle();
        } else {
            if (resetOnPlay || (resetIfDisabled && !tw->enabled())) tw->Rewind();
            EventDelegate::Add(&tw->onFinished, EventCallback(this, "OnFinished"), true);
            tw->Play(forward);
        }
    }
}

void UITweenTrigger::OnFinished() {
    // Runs the callbacks once for the whole group: with three tweens the count goes 2, 1, 0 and
    // only the last finish gets through.
    if (--activeCount_ == 0) RunFinished(onFinished, legacyReceiver, legacyMessage);
}

void UITweenTrigger::Update() {
    if (disableWhenFinished == UIDeactivateRule::Never || !hasPlayed_) return;
    bool allInDirection = true;
    for (const engine::Handle<UITweenBase>& tw : playedTweens_) {
        if (!tw || tw->group != tweenGroup) continue;
        // One tween of the group still running puts the decision off to a later frame; the list is
        // kept until then.
        if (tw->enabled()) return;
        // Compares two different enums by number, so the values of UIDeactivateRule must stay
        // matched to the tween directions. A single tween that ended the other way keeps the
        // target active.
        if (int(tw->GetDirection()) != int(disableWhenFinished)) allInDirection = false;
    }
    if (allInDirection) UITools::SetActive(tweenTarget ? tweenTarget.get() : gameObject(), false);
    playedTweens_.clear();
    hasPlayed_ = false;
}

// --- sound trigger ---

void UISoundTrigger::OnHover(bool over) {
    if (trigger == UISoundTriggerCondition::HoverStart) {
        // Repeats of the same state are dropped, so the sound plays once per entry. The state is
        // stored even while the component is disabled, which keeps it current for later.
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
    // Selection counts as hovering only under the controller scheme, but deselection passes under
    // any scheme, so inside_ is reset even if the scheme changed in between.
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
    // Set just for the run, so that callbacks, which get no argument, can ask current() which
    // component called them.
    CurrentTriggerList() = this;
    EventDelegate::Execute(&list);
    CurrentTriggerList() = nullptr;
}

void UILegacyForwardEvents::Forward(bool on, std::string_view name) {
    // A message needs both its switch and a living target; a target with no method of that name is
    // accepted silently.
    if (on && target) target->SendMessage(name, engine::SendMessageOptions::DontRequireReceiver);
}

void UILegacyForwardEvents::Forward(bool on, std::string_view name, const engine::Value& arg) {
    if (on && target) target->SendMessage(name, arg, engine::SendMessageOptions::DontRequireReceiver);
}

void UILegacyForwardEvents::OnHover(bool over) { Forward(onHover, "OnHover", engine::Value(over)); }
void UILegacyForwardEvents::OnPress(bool pressed) { Forward(onPress, "OnPress", engine::Value(pressed)); }
void UILegacyForwardEvents::OnClick() { Forward(onClick, "OnClick"); }
void UILegacyForwardEvents::OnDoubleClick() { Forward(onDoubleClick, "OnDoubleClick"); }
void UILegacyForwardEvents::OnSelect(bool selected) { Forward(onSelect, "OnSelect", engine::Value(selected)); }
void UILegacyForwardEvents::OnDrag(engine::Vector2 delta) { Forward(onDrag, "OnDrag", engine::Value(delta)); }
void UILegacyForwardEvents::OnDrop(engine::GameObject* go) { Forward(onDrop, "OnDrop", engine::Value(go)); }
void UILegacyForwardEvents::OnSubmit() { Forward(onSubmit, "OnSubmit"); }
void UILegacyForwardEvents::OnScroll(float delta) { Forward(onScroll, "OnScroll", engine::Value(delta)); }

}  // namespace uikit
