// Meters of a value between 0 and 1: the progress meter draws a foreground
// element over a background, filled or clipped to the value, with an
// optional thumb at the value's end; the slider lets the user press, drag
// and step it with the arrow keys; the scroll bar draws a bar of adjustable
// size along its track (the scroll areas drive it).
//
// A meter may be limited to a number of steps; every change of the stepped
// value runs `onChange` with `current` set to the changing meter.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/UIElement.h"
#include "uikit/input/EventDelegate.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace uikit {

class UIElement;

// How a meter fills: 0 left to right, 1 right to left, 2 bottom to top,
// 3 top to bottom.
struct MeterFillDirection {
    static constexpr int LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3;
};

using MeterDragFinishedHandler = engine::Multicast<void()>;

class UIProgressMeter : public engine::MonoBehaviour {
public:
    static constexpr int kMaxSteps = 20;

    MeterDragFinishedHandler onDragFinished;
    engine::Handle<engine::Transform> thumb;
    engine::Handle<UIElement> background;
    engine::Handle<UIElement> foreground;
    float rawValue = 1.0f;
    int fillDirection = MeterFillDirection::LeftToRight;
    // 0 or 1: continuous; otherwise the number of allowed values.
    int numberOfSteps = 0;
    EventDelegateList onChange;

    // The meter whose change is being announced, else null.
    static UIProgressMeter*& current();

    // The stepped value.
    float GetValue() const;
    void SetValue(float value);
    UIElement* GetForeground() const { return foreground.get(); }
    void SetForeground(UIElement* element);
    UIElement* GetBackground() const { return background.get(); }
    void SetBackground(UIElement* element);
    int GetFillDirection() const { return fillDirection; }
    void SetFillDirection(int direction);
    bool IsHorizontal() const { return fillDirection == 0 || fillDirection == 1; }
    bool IsInverted() const { return fillDirection == 1 || fillDirection == 3; }
    float GetAlpha() const;
    void SetAlpha(float alpha);
    engine::Transform* GetCachedTransform() const { return transform(); }
    engine::Camera* GetCachedCamera();
    void SetCachedCamera(engine::Camera* camera);
    bool IsDirty() const { return dirty_; }

    float ScreenToValue(const engine::Vector2& screenPoint);
    virtual float LocalToValue(const engine::Vector2& localPoint);
    virtual void ForceUpdate();
    void SetThumbPosition(const engine::Vector3& worldPoint);

    // Converts older stored data once (nothing for the plain meter).
    virtual void Upgrade() {}
    // The kinds' own start: the slider hooks up its input here.
    virtual void OnStart() {}

    void Start() override;
    void Update() override;
    void OnValidate();

protected:
    void MarkDirty() { dirty_ = true; }
    void ClearDirty() { dirty_ = false; }
    // Runs onChange with current set to this meter.
    void Announce(bool checkValid);

    float dragOffset_ = 0.0f;

private:
    engine::Handle<engine::Camera> cachedCamera_;
    bool dirty_ = false;
};

class UISliderMeter : public UIProgressMeter {
public:
    // Older stored form (direction 2 = already converted).
    engine::Handle<engine::Transform> legacyForeground;
    float legacyRawValue = 1.0f;
    int legacyDirection = 2;
    bool legacyInverted = false;

    // The older value and inverted properties.
    float GetSliderValue() const { return GetValue(); }
    void SetSliderValue(float v) { SetValue(v); }
    bool GetInverted() const { return IsInverted(); }
    void SetInverted(bool) {}

    void Upgrade() override;
    void OnStart() override;

    // Input from the event relays on the track and the thumb.
    void OnPressBackground(engine::GameObject* go, bool pressed);
    void OnDragBackground(engine::GameObject* go, engine::Vector2 delta);
    void OnPressForeground(engine::GameObject* go, bool pressed);
    void OnDragForeground(engine::GameObject* go, engine::Vector2 delta);
    void OnKey(int key);

protected:
    // The value under the pointer being processed.
    float TouchValue();
};

class UIScrollBarMeter : public UISliderMeter {
public:
    float barSize = 1.0f;
    float legacyScrollValue = 0.0f;
    int legacyScrollDirection = 2;

    float GetScrollValue() const { return GetValue(); }
    void SetScrollValue(float v) { SetValue(v); }
    float GetBarSize() const { return barSize; }
    void SetBarSize(float size);

    void Upgrade() override;
    void OnStart() override;
    float LocalToValue(const engine::Vector2& localPoint) override;
    void ForceUpdate() override;
};

}  // namespace uikit
