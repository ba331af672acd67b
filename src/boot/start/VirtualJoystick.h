// The main scene's on-screen movement pad: a knob resting at (70, 20), a
// base ring shown where the finger goes down and an invisible 250-unit
// touch area. While a finger drags it publishes a direction (knob minus
// base over 95, each axis zeroed inside the dead zone) and a dragging flag
// as statics; the release resets the pad, stops the local player's run and
// lets the periodic action service resume about 3 s later.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "uikit/input/UIEventRelay.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace boot {

class VirtualJoystick : public engine::MonoBehaviour {
public:
    static constexpr const char* kKnobSprite = "joystick_knob";
    static constexpr const char* kBaseSprite = "joystick_base";
    static constexpr const char* kAreaSprite = "joystick_area";
    // The guide's hint effect: the bundle of this name in this folder.
    static constexpr const char* kHintBundle = "joystick_hint";
    static constexpr const char* kHintFolder = "effect";
    static inline const engine::Vector2 kKnobRest{70, 20};
    // The local player's model state while it runs.
    static constexpr int32_t kRunningModelState = 1;

    uikit::UIBoolEventHandler extraPressHandler;
    engine::Vector2 deadZone{0, 0};
    int32_t maxDrag = 100;
    int32_t knobRadius = 95;
    float uiScale = 1.0f;
    int32_t trackedFinger = 0;
    bool pressed = false;
    engine::Vector2 fingerPos{0, 0};
    engine::Vector2 clampedPos{0, 0};
    engine::Vector2 basePos{0, 0};

    static inline VirtualJoystick* instance = nullptr;
    static inline engine::Vector2 direction{0, 0};
    static bool IsDragging() { return dragging; }
    static void SetDragging(bool value) { dragging = value; }

    void OnPress(engine::GameObject* sender, bool isPressed);
    void ShowHint();
    void HideHint();
    engine::Vector2 ClampThumb(engine::Vector2 p) const;
    static float Abs(float x) { return x < 0 ? -x : x; }
    // One frame of a drag with the finger at p (widget units).
    void DragTo(engine::Vector2 p);
    void Release();

    engine::GameObject* knob() const { return knob_.get(); }
    engine::GameObject* base() const { return base_.get(); }
    engine::GameObject* hint() const { return hint_.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline bool dragging = false;
    engine::Handle<engine::GameObject> knob_, base_, area_, hint_;
};

}  // namespace boot
