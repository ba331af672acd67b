// On/off components on a clickable object. UIToggleSwitch shows its state
// with an indicator element that fades in and out, keeps the toggles of one
// group mutually exclusive and announces changes through onChange;
// UILegacyCheckbox is the older form, grouped under a radio-button root.
// UIToggledComponents and UIToggledObjects follow the toggle on their
// object, switching behaviours or objects on and off.
//
//   EventDelegate::Add(&toggle->onChange, EventCallback(panel, "OnSoundToggled"));
//   bool on = UIToggleSwitch::current()->GetValue();   // inside the callback
//
// An active animation (a legacy Animation) plays forward when the toggle
// turns on and backward when it turns off, on the kit's real-time clock.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uikit/UIFastList.h"
#include "uikit/input/EventDelegate.h"

namespace engine {
class Animation;
}

namespace uikit {

class UIElement;

class UIToggleSwitch : public engine::MonoBehaviour {
public:
    static constexpr const char* kDefaultFunctionName = "OnActivate";

    int group = 0;
    engine::Handle<UIElement> activeSprite;
    engine::Handle<engine::Animation> activeAnimation;
    bool startsActive = false;
    bool instantTween = false;
    bool optionCanBeNone = false;
    EventDelegateList onChange;
    engine::Handle<engine::GameObject> eventReceiver;
    std::string functionName = kDefaultFunctionName;
    bool startsChecked = false;  // older form of startsActive

    static UIFastList<engine::Handle<UIToggleSwitch>>& List();
    static UIToggleSwitch* current();
    static UIToggleSwitch* GetActiveToggle(int group);

    bool GetValue() const { return state_; }
    void SetValue(bool state);
    // The older property: reads the state, writes through SetValue.
    bool isChecked() const { return state_; }
    void SetChecked(bool state) { SetValue(state); }
    void Set(bool state);
    bool HasStarted() const { return started_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnClick();

private:
    bool state_ = true;
    bool started_ = false;
};

class UILegacyCheckbox : public engine::MonoBehaviour {
public:
    using CheckboxStateHandler = engine::Multicast<void(bool)>;

    engine::Handle<UIElement> checkSprite;
    engine::Handle<engine::Animation> checkAnimation;
    bool startsChecked = true;
    engine::Handle<engine::Transform> radioButtonRoot;
    bool optionCanBeNone = false;
    engine::Handle<engine::GameObject> eventReceiver;
    std::string functionName = UIToggleSwitch::kDefaultFunctionName;
    CheckboxStateHandler onStateChange;
    bool radioFromParent = false;

    static UILegacyCheckbox* current();

    bool IsChecked() const { return checked_; }
    void SetChecked(bool state);
    void Set(bool state);

    void Awake() override;
    void Start() override;
    void OnClick();

private:
    bool checked_ = true;
    bool started_ = false;
};

// Enables `activate` and disables `deactivate` while the toggle on the same
// object is on, and the reverse while it is off.
class UIToggledComponents : public engine::MonoBehaviour {
public:
    std::vector<engine::Handle<engine::Behaviour>> activate;
    std::vector<engine::Handle<engine::Behaviour>> deactivate;
    engine::Handle<engine::Behaviour> target;  // older single-target form
    bool inverse = false;

    void Awake() override;
    void Toggle();
};

class UIToggledObjects : public engine::MonoBehaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> activate;
    std::vector<engine::Handle<engine::GameObject>> deactivate;
    engine::Handle<engine::GameObject> target;
    bool inverse = false;

    void Awake() override;
    void Toggle();
};

}  // namespace uikit
