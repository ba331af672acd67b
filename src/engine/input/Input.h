// The input service as game code reads it: touches, the mouse, keys by the
// engine's numeric codes (KeyCode in InputEvents.h), named axes, the scroll
// wheel, the text typed this frame and the input method's composition.
//
// Once a frame, in the frame's input phase, the service samples: the event
// sources run (the window, an input script; InputEvents::AddSource), then
// the queued events are applied in order. What went down or up, the text
// and the wheel count for that one frame. An event that would undo
// something that happened earlier in the same sample (a release of a key,
// button or finger that went down in it, a press of one that went up in
// it) waits in the queue for the next frame, so that every press is seen
// down in one frame and up in a later one, however quickly it was made.
//
// Touches: on the phone platforms (Application::platform() iPhone or
// Android; the program reports the iPhone by default) mouse button 0 also
// arrives as the touch of finger 0, so a window's mouse drives the client
// as a finger would. Tests and scripts may push touches of any finger. A
// touch is Began in its first frame, Moved or Stationary while it lasts,
// and Ended or Canceled in its last frame; it is gone in the frame after.
// A touch that begins within kMultiTapSeconds (real time) and
// kMultiTapPixels of the previous touch's beginning counts one more tap.
//
// Named axes: "Horizontal" (right arrow or D +1, left arrow or A -1),
// "Vertical" (up arrow or W +1, down arrow or S -1), "Mouse X" and
// "Mouse Y" (the mouse's movement this frame times 0.1), "Mouse
// ScrollWheel" (the wheel's y this frame times 0.1), plus the value a
// controller axis event last set for an axis of that name (added to the
// keys' value, clamped to -1..1). An unknown axis reads 0, with one error
// in the log per name.
//
// While an on-screen keyboard is open (TouchScreenKeyboard.h) the typed
// text goes to it instead of inputString, Backspace deletes from it, Return
// and keypad Enter finish it and Escape cancels it; those keys are then the
// keyboard's and not seen as keys here.
//
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};       // screen pixels, origin bottom-left
    Vector2 deltaPosition{0, 0};  // movement since the previous frame
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class IMECompositionMode { Auto = 0, On = 1, Off = 2 };

class Input {
public:
    static constexpr float kMultiTapSeconds = 0.5f;
    static constexpr float kMultiTapPixels = 40.0f;
    static constexpr int kMouseFinger = 0;  // the finger id of mouse button 0's touch

    // --- touches ---
    static int touchCount();
    // Index 0 .. touchCount() - 1, in the order the touches began; another
    // index logs an error and gives an empty Ended touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // True on the phone platforms (where the mouse arrives as a touch).
    static bool touchSupported();

    // --- mouse ---
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    // --- keys ---
    static bool GetKey(int keyCode);
    static bool GetKeyDown(int keyCode);
    static bool GetKeyUp(int keyCode);
    static bool anyKey();
    static bool anyKeyDown();

    // --- axes ---
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // --- text ---
    static const std::string& inputString();
    static const std::string& compositionString();
    static IMECompositionMode imeCompositionMode();
    static void SetImeCompositionMode(IMECompositionMode mode);
    static Vector2 compositionCursorPos();
    static void SetCompositionCursorPos(const Vector2& position);

    // --- the engine's side ---
    // Samples the frame's input (the frame's input phase calls it).
    static void Sample();
    // Nothing held, no touches, no queued events, no keyboard open (tests).
    static void Reset();
};

}  // namespace engine
