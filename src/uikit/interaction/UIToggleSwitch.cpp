/*
 * Set is where both kinds of toggle change state: a click goes through SetValue or SetChecked,
 * which may refuse it, and Set then switches off the rest of the group, stores the state, updates
 * the indicator, notifies listeners and plays the animation. Start inverts the stored state first,
 * so the initial value takes the same path and listeners hear it too. During a notification a
 * static pointer names the sender; the follower components read the new value through it and do
 * nothing when it is null.
 */
#include "uikit/interaction/UIToggleSwitch.h"

#include "engine/core/Value.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "uikit/UIElement.h"
#include "uikit/UITools.h"
#include "uikit/tween/UIAnimationPlayer.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace uikit {
namespace {

constexpr float kFadeSeconds = 0.15f;

UIToggleSwitch*& CurrentToggle() {
    static UIToggleSwitch* current = nullptr;
    return current;
}
UILegacyCheckbox*& CurrentCheckbox() {
    static UILegacyCheckbox* current = nullptr;
    return current;
}

void ShowAtOnce(UIElement* sprite, bool on) {
    if (sprite != nullptr) sprite->SetAlpha(on ? 1.0f : 0.0f);
}

void Fade(UIElement* sprite, bool on) {
    if (sprite != nullptr) UIAlphaTween::Begin(sprite->gameObject(), kFadeSeconds, on ? 1.0f : 0.0f);
}

// Plays the whole animation forward for on, backward for off; an instant
// change jumps to the end at once.
void PlayAnimation(engine::Animation* animation, bool on, bool instant) {
    if (animation == nullptr) return;
    UIAnimationPlayer* player =
        UIAnimationPlayer::Play(animation, {}, on ? UIPlayDirection::Forward : UIPlayDirection::Reverse);
    // Play only starts the animation, so an instant change has to finish the player as well to
    // land on the last pose.
    if (player != nullptr && instant) player->Finish();
}

void SendLegacy(const engine::Handle<engine::GameObject>& receiver, const std::string& name, bool state) {
    if (receiver && !name.empty())
        receiver->SendMessage(name, engine::Value(state), engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace

// --- toggle switch ---

UIFastList<engine::Handle<UIToggleSwitch>>& UIToggleSwitch::List() {
    static UIFastList<engine::Handle<UIToggleSwitch>> list;
    return list;
}

UIToggleSwitch* UIToggleSwitch::current() { return CurrentToggle(); }

// Searches enabled toggles only, since OnDisable takes a toggle off the list. The result is null
// when the whole group is off.
UIToggleSwitch* UIToggleSwitch::GetActiveToggle(int group) {
    UIFastList<engine::Handle<UIToggleSwitch>>& list = List();
    for (int i = 0; i < list.size; ++i) {
        UIToggleSwitch* t = list[i].get();
        if (t != nullptr && t->group == group && t->state_) return t;
    }
    return nullptr;
}

void UIToggleSwitch::OnEnable() { List().Add(engine::Handle<UIToggleSwitch>(this)); }

void UIToggleSwitch::OnDisable() { List().Remove(engine::Handle<UIToggleSwitch>(this)); }

void UIToggleSwitch::Start() {
    // The older flag is folded into startsActive and cleared, so a later read of the settings
    // finds one source for the initial state.
    if (startsChecked) {
        startsChecked = false;
        startsActive = true;
    }
    // Set ignores a state equal to the current one. Storing the opposite first makes the initial
    // value count as a change: with startsActive true, state_ becomes false and Set(true) runs in
    // full.
    state_ = !startsActive;
    started_ = true;
    // The initial state appears without a fade. The configured value is put back afterwards, so
    // later clicks fade or jump as set up.
    bool instant = instantTween;
    instantTween = true;
    Set(startsActive);
    instantTween = instant;
}

void UIToggleSwitch::OnClick() {
    if (enabled()) SetValue(!state_);
}

void UIToggleSwitch::SetValue(bool state) {
    // A grouped toggle cannot be switched off directly unless the group may be empty; it goes off
    // when another member goes on, because that path calls Set and skips this test.
    if (group != 0 && !state && !optionCanBeNone && started_) return;
    Set(state);
}

void UIToggleSwitch::Set(bool state) {
    // Before Start the value is only recorded as the initial one and shown. Group members and
    // listeners are left alone until Start applies it.
    if (!started_) {
        state_ = state;
        startsActive = state;
        ShowAtOnce(activeSprite.get(), state);
        return;
    }
    if (state_ == state) return;

    // The others go off before this toggle goes on, so their callbacks run first and each names
    // its own sender. Starting again after a list change ends, because members already off return
    // early from Set.
    if (group != 0 && state) {
        UIFastList<engine::Handle<UIToggleSwitch>>& list = List();
        for (int i = 0, n = list.size; i < n;) {
            UIToggleSwitch* other = list[i].get();
            if (other != nullptr && other != this && other->group == group) other->Set(false);
            // A callback that enabled or disabled a toggle changed the list:
            // go through it again from the start.
            if (list.size != n) {
                n = list.size;
                i = 0;
            } else {
                ++i;
            }
        }
    }
    // Stored before the callbacks, so a listener that calls GetValue on the current toggle reads
    // the new state.
    state_ = state;

    if (instantTween)
        ShowAtOnce(activeSprite.get(), state);
    else
        Fade(activeSprite.get(), state);

    CurrentToggle() = this;
    // The message to eventReceiver is a fallback: it is sent only when onChange holds nothing
    // valid to call.
    if (EventDelegate::IsValid(&onChange))
        EventDelegate::Execute(&onChange);
    else
        SendLegacy(eventReceiver, functionName, state_);
    CurrentToggle() = nullptr;

    PlayAnimation(activeAnimation.get(), state, instantTween);
}

// --- legacy checkbox ---

UILegacyCheckbox* UILegacyCheckbox::current() { return CurrentCheckbox(); }

void UILegacyCheckbox::Awake() {
    ShowAtOnce(checkSprite.get(), startsChecked);
    // The parent becomes the radio root only if none was assigned. Clearing the flag keeps the
    // lookup from being repeated.
    if (radioFromParent) {
        radioFromParent = false;
        if (!radioButtonRoot) radioButtonRoot = engine::Handle<engine::Transform>(transform()->parent());
    }
}

void UILegacyCheckbox::Start() {
    if (!eventReceiver) eventReceiver = engine::Handle<engine::GameObject>(gameObject());
    // Inverted for the same reason as in UIToggleSwitch::Start: otherwise Set would see no change
    // and announce nothing.
    checked_ = !startsChecked;
    started_ = true;
    Set(startsChecked);
}

void UILegacyCheckbox::OnClick() {
    if (enabled()) SetChecked(!checked_);
}

void UILegacyCheckbox::SetChecked(bool state) {
    if (radioButtonRoot && !state && !optionCanBeNone && started_) return;
    Set(state);
}

void UILegacyCheckbox::Set(bool state) {
    if (!started_) {
        checked_ = state;
        startsChecked = state;
        ShowAtOnce(checkSprite.get(), state);
        return;
    }
    if (checked_ == state) return;
    if (radioButtonRoot && state) {
        // The search covers everything below the root, inactive objects included, but only boxes
        // that name the same root are switched off, so nested radio groups stay independent.
        for (const engine::Handle<UILegacyCheckbox>& cb :
             radioButtonRoot->gameObject()->GetComponentsInChildren<UILegacyCheckbox>(true))
            if (cb && cb.get() != this && cb->radioButtonRoot.get() == radioButtonRoot.get()) cb->Set(false);
    }
    checked_ = state;
    Fade(checkSprite.get(), state);
    CurrentCheckbox() = this;
    // Unlike the toggle switch, the checkbox uses both channels: the handler first, then the
    // message.
    onStateChange(checked_);
    SendLegacy(eventReceiver, functionName, checked_);
    CurrentCheckbox() = nullptr;

    PlayAnimation(checkAnimation.get(), state, false);
}

// --- followers ---

void UIToggledComponents::Awake() {
    // The single target moves into a list only when both lists are empty. Once either list is
    // filled, the lists decide and the target is dropped.
    if (target) {
        if (activate.empty() && deactivate.empty())
            (inverse ? deactivate : activate).push_back(target);
        else
            target = {};
    }
    if (engine::Handle<UIToggleSwitch> toggle = gameObject()->GetComponent<UIToggleSwitch>())
        EventDelegate::Add(&toggle->onChange, EventCallback(this, "Toggle"));
}

void UIToggledComponents::Toggle() {
    // The sender exists only while a toggle is notifying, so a call to Toggle from elsewhere
    // changes nothing.
    UIToggleSwitch* toggle = UIToggleSwitch::current();
    if (!enabled() || toggle == nullptr) return;
    for (const auto& b : activate)
        if (b) b->SetEnabled(toggle->GetValue());
    for (const auto& b : deactivate)
        if (b) b->SetEnabled(!toggle->GetValue());
}

void UIToggledObjects::Awake() {
    if (target) {
        if (activate.empty() && deactivate.empty())
            (inverse ? deactivate : activate).push_back(target);
        else
            target = {};
    }
    if (engine::Handle<UIToggleSwitch> toggle = gameObject()->GetComponent<UIToggleSwitch>())
        EventDelegate::Add(&toggle->onChange, EventCallback(this, "Toggle"));
}

void UIToggledObjects::Toggle() {
    // The value comes from the notifying toggle, not from a stored reference, so this must run
    // inside its onChange callback.
    UIToggleSwitch* toggle = UIToggleSwitch::current();
    if (!enabled() || toggle == nullptr) return;
    for (const auto& o : activate)
        if (o) UITools::SetActive(o.get(), toggle->GetValue());
    for (const auto& o : deactivate)
        if (o) UITools::SetActive(o.get(), !toggle->GetValue());
}

}  // namespace uikit
