// Components that turn the event camera's notifications on a clickable
// object into effects without code: UIAnimationTrigger plays an animation
// clip or animator state through UIAnimationPlayer, UITweenTrigger plays
// the tweens of one group on a target, UISoundTrigger plays a sound clip. UIEventTriggerList
// runs one callback list per kind of notification, and UILegacyForwardEvents
// (the older form) passes chosen notifications on to another object.
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/tween/UIAnimationPlayer.h"
#include "uikit/tween/UITweenBase.h"

namespace uikit {

enum class UITriggerCondition : int {
    Click = 0,
    Hover = 1,
    Press = 2,
    HoverStart = 3,
    HoverEnd = 4,
    PressStart = 5,
    PressEnd = 6,
    ToggleChange = 7,
    ToggleOn = 8,
    ToggleOff = 9,
    DoubleClick = 10,
    Select = 11,
    SelectStart = 12,
    SelectEnd = 13,
};

enum class UISoundTriggerCondition : int { Click = 0, HoverStart = 1, HoverEnd = 2, PressStart = 3, PressEnd = 4 };

class UIAnimationTrigger : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Animation> target;
    engine::Handle<engine::Animator> animator;  // used when no target is set
    std::string clipName;                       // empty: every clip
    UITriggerCondition trigger = UITriggerCondition::Click;
    UIPlayDirection playDirection = UIPlayDirection::Forward;
    bool resetOnPlay = false;
    bool clearSelection = false;
    UIInactiveTargetRule ifDisabledOnPlay = UIInactiveTargetRule::Skip;
    UIDeactivateRule disableWhenFinished = UIDeactivateRule::Never;
    EventDelegateList onFinished;
    engine::Handle<engine::GameObject> legacyReceiver;
    std::string legacyMessage;

    // Plays forward (or back); with onlyIfDifferent a dual-state trigger
    // plays only when the direction differs from the last one.
    void Play(bool forward) { Play(forward, true); }
    void Play(bool forward, bool onlyIfDifferent);
    bool IsDualState() const { return trigger == UITriggerCondition::Hover || trigger == UITriggerCondition::Press; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHover(bool over);
    void OnPress(bool pressed);
    void OnClick();
    void OnDoubleClick();
    void OnSelect(bool selected);
    void OnDragOver(engine::GameObject* dragged);
    void OnDragOut(engine::GameObject* dragged);
    void OnDrop(engine::GameObject* go);
    void OnToggle();
    void OnFinished();

private:
    bool started_ = false;
    bool activated_ = false;
    bool followsAnyDrag_ = false;
};

class UITweenTrigger : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> tweenTarget;
    int tweenGroup = 0;
    UITriggerCondition trigger = UITriggerCondition::Click;
    UIPlayDirection playDirection = UIPlayDirection::Forward;
    bool resetOnPlay = false;
    bool resetIfDisabled = false;
    UIInactiveTargetRule ifDisabledOnPlay = UIInactiveTargetRule::Skip;
    UIDeactivateRule disableWhenFinished = UIDeactivateRule::Never;
    bool includeChildren = false;
    EventDelegateList onFinished;
    engine::Handle<engine::GameObject> legacyReceiver;
    std::string legacyMessage;

    void Play(bool forward);
    int ActiveCount() const { return activeCount_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnHover(bool over);
    void OnDragOut(engine::GameObject* go);
    void OnPress(bool pressed);
    void OnClick();
    void OnDoubleClick();
    void OnSelect(bool selected);
    void OnToggle();
    void OnFinished();

private:
    // Plays on a change of state (see EdgePlay); the both-ways condition
    // keeps the state as the active one.
    void PlayOnChange(UITriggerCondition both, UITriggerCondition start, UITriggerCondition end, bool state);

    std::vector<engine::Handle<UITweenBase>> playedTweens_;
    bool hasPlayed_ = false;
    bool started_ = false;
    int activeCount_ = 0;
    bool activated_ = false;
};

class UISoundTrigger : public engine::MonoBehaviour {
public:
    engine::Handle<engine::AudioClip> audioClip;
    UISoundTriggerCondition trigger = UISoundTriggerCondition::Click;
    float volume = 1.0f;
    float pitch = 1.0f;

    void OnHover(bool over);
    void OnPress(bool pressed);
    void OnClick();
    void OnSelect(bool selected);
    void Play();

private:
    bool inside_ = false;
};

class UIEventTriggerList : public engine::MonoBehaviour {
public:
    EventDelegateList onHoverOver;
    EventDelegateList onHoverOut;
    EventDelegateList onPress;
    EventDelegateList onRelease;
    EventDelegateList onSelect;
    EventDelegateList onDeselect;
    EventDelegateList onClick;
    EventDelegateList onDoubleClick;

    // The component whose list is running, else null.
    static UIEventTriggerList* current();

    void OnHover(bool over) { Run(over ? onHoverOver : onHoverOut); }
    void OnPress(bool pressed) { Run(pressed ? onPress : onRelease); }
    void OnSelect(bool selected) { Run(selected ? onSelect : onDeselect); }
    void OnClick() { Run(onClick); }
    void OnDoubleClick() { Run(onDoubleClick); }

private:
    void Run(EventDelegateList& list);
};

class UILegacyForwardEvents : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> target;
    bool onHover = false;
    bool onPress = false;
    bool onClick = false;
    bool onDoubleClick = false;
    bool onSelect = false;
    bool onDrag = false;
    bool onDrop = false;
    bool onSubmit = false;
    bool onScroll = false;

    void OnHover(bool over);
    void OnPress(bool pressed);
    void OnClick();
    void OnDoubleClick();
    void OnSelect(bool selected);
    void OnDrag(engine::Vector2 delta);
    void OnDrop(engine::GameObject* go);
    void OnSubmit();
    void OnScroll(float delta);

private:
    void Forward(bool on, std::string_view name);
    void Forward(bool on, std::string_view name, const engine::Value& arg);
};

}  // namespace uikit
