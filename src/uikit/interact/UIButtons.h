// Buttons: the button tint keeps a state (normal, hover, pressed, disabled)
// and tints a target to that state's colour; the push button adds click
// callbacks, a sprite per state, and ties its enabled state to its
// collider. Small companions: the button messenger sends a named message on
// one trigger, the activator switches an object on click, the image swap
// button swaps an atlas sprite per state.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIElement.h"
#include "uikit/input/EventDelegate.h"

namespace uikit {

struct UIButtonState {
    static constexpr int Normal = 0, Hover = 1, Pressed = 2, Disabled = 3;
};

class UIButtonTint : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> tintTarget;
    engine::Color hoverColor{225.0f / 255, 200.0f / 255, 150.0f / 255, 1};
    engine::Color pressedColor{183.0f / 255, 163.0f / 255, 123.0f / 255, 1};
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    float tintDuration = 0.2f;

    int GetState() const { return state_; }
    bool IsInitialized() const { return initialized_; }
    engine::Color GetDefaultColor();
    void SetDefaultColor(const engine::Color& c);

    virtual bool IsEnabled() { return enabled(); }
    virtual void SetIsEnabled(bool value) { SetEnabled(value); }
    virtual void Init();
    virtual void SetState(int state, bool instant);

    virtual void OnHover(bool over);
    virtual void OnPress(bool pressed);
    virtual void OnDragOver(engine::GameObject* dragged);
    virtual void OnDragOut(engine::GameObject* dragged);
    virtual void OnSelect(bool selected);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Starts the target's colour tween towards the colour over
    // `tintDuration`; instant jumps to the end and stops the tween.
    virtual void TintTo(const engine::Color& c, bool instant);

    engine::Color defaultColor_{0, 0, 0, 0};
    bool initialized_ = false;
    engine::Handle<UIElement> targetElement_;
    int state_ = UIButtonState::Normal;
};

class UIPushButton : public UIButtonTint {
public:
    bool highlightAnyDrag = false;
    std::string hoverSpriteName;
    std::string pressedSpriteName;
    std::string disabledSpriteName;
    bool pixelPerfectOnSwap = false;
    EventDelegateList clickCallbacks;

    // The button whose click callbacks are running, else null.
    static UIPushButton*& current();

    const std::string& GetNormalSprite();
    void SetNormalSprite(const std::string& name);
    void SetSprite(const std::string& name);

    bool IsEnabled() override;
    void SetIsEnabled(bool value) override;
    void Init() override;
    void SetState(int state, bool instant) override;
    void OnDragOver(engine::GameObject* dragged) override;
    void OnDragOut(engine::GameObject* dragged) override;
    void OnClick();

    void OnEnable() override;

private:
    std::string normalSpriteName_;
    engine::Handle<UIAtlasSprite> targetSprite_;
};

struct ButtonMessageTrigger {
    static constexpr int Click = 0, HoverOn = 1, HoverOff = 2, Press = 3, Release = 4, DoubleClick = 5;
};

class UIButtonMessenger : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> target;
    std::string functionName;
    int trigger = ButtonMessageTrigger::Click;
    bool includeChildren = false;

    void OnHover(bool over);
    void OnPress(bool pressed);
    void OnSelect(bool selected);
    void OnClick();
    void OnDoubleClick();
    void Send();

    void Start() override { started_ = true; }
    void OnEnable() override;

private:
    bool started_ = false;
};

class UIButtonActivator : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> target;
    bool activeState = true;

    void OnClick();
};

class UIImageSwapButton : public engine::MonoBehaviour {
public:
    engine::Handle<UIAtlasSprite> target;
    std::string normalSpriteName;
    std::string hoverSpriteName;
    std::string pressedSpriteName;
    std::string disabledSpriteName;
    bool pixelPerfectOnSwap = true;

    bool IsEnabled();
    void SetIsEnabled(bool value);
    void UpdateImage();
    void SetSprite(const std::string& name);

    void OnHover(bool over);
    void OnPress(bool pressed);
    void OnValidate();
    void OnEnable() override;
};

}  // namespace uikit
