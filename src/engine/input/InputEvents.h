// The input seam: raw mouse, touch and key events from the window, from an
// input script or from tests, in one queue, for the input service (Input.h)
// to read. Main thread only.
//
// Positions are screen pixels with the origin at the bottom-left and y up,
// as the engine's mouse position is. Key codes are the engine's numeric
// key codes (KeyCode below: letters 97..122, digits 48..57, Return 13,
// Escape 27, arrows 273..276, F1 282, Left Control 306, ...).
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct KeyCode {
    static constexpr int None = 0;
    static constexpr int Backspace = 8;
    static constexpr int Tab = 9;
    static constexpr int Return = 13;
    static constexpr int Escape = 27;
    static constexpr int Space = 32;
    static constexpr int Alpha0 = 48;  // .. Alpha9 = 57
    static constexpr int A = 97;       // .. Z = 122 (lower-case ASCII)
    static constexpr int Delete = 127;
    static constexpr int Keypad0 = 256;  // .. Keypad9 = 265
    static constexpr int KeypadEnter = 271;
    static constexpr int UpArrow = 273;
    static constexpr int DownArrow = 274;
    static constexpr int RightArrow = 275;
    static constexpr int LeftArrow = 276;
    static constexpr int Insert = 277;
    static constexpr int Home = 278;
    static constexpr int End = 279;
    static constexpr int PageUp = 280;
    static constexpr int PageDown = 281;
    static constexpr int F1 = 282;  // .. F15 = 296
    static constexpr int RightShift = 303;
    static constexpr int LeftShift = 304;
    static constexpr int RightControl = 305;
    static constexpr int LeftControl = 306;
    static constexpr int RightAlt = 307;
    static constexpr int LeftAlt = 308;
    static constexpr int Mouse0 = 323;  // .. Mouse6 = 329
};

struct InputEvent {
    enum class Type {
        MouseDown,
        MouseUp,
        MouseMove,
        MouseWheel,
        KeyDown,
        KeyUp,
        Text,         // characters typed (committed by the input method)
        Composition,  // the input method's text being composed (empty: none)
        TouchDown,    // a finger touches the screen
        TouchMove,
        TouchUp,
        TouchCancel,  // the system took the touch away
        Axis,         // a controller axis moved to `value` (it stays there)
        FocusLost,    // the window lost the keyboard focus: everything held is let go
    };
    Type type = Type::MouseMove;
    int button = 0;          // mouse: 0 left, 1 right, 2 middle
    int finger = 0;          // touch events: the finger's id
    Vector2 position{0, 0};  // mouse and touch events: where the pointer is
    Vector2 scroll{0, 0};    // wheel: x right, y up
    int keyCode = KeyCode::None;
    bool repeat = false;  // a key held down repeating
    std::string text;     // Text, Composition: UTF-8; Axis: the axis name
    float value = 0.0f;   // Axis: -1..1
};

class InputEvents {
public:
    static constexpr size_t kMaxPending = 4096;  // older events are dropped beyond this

    static void Push(InputEvent event);
    // The events not taken yet, oldest first; Take empties the queue.
    static std::vector<InputEvent> Take();
    // Puts events that were taken but not used back in front of the queue,
    // in their order (the input service keeps what belongs to a later frame).
    static void PutBack(std::vector<InputEvent> events);
    // Sources that push their events when the input service samples (the
    // window, an input script), called before every sample by their order,
    // then in the order added (a filter that must see everyone's events
    // takes a higher order). Returns an id for RemoveSource.
    static int AddSource(std::function<void()> source, int order = 0);
    static void RemoveSource(int id);
    static void RunSources();
    static const std::deque<InputEvent>& pending();
    // Every event pushed since the previous render phase, whether taken or
    // not (the immediate-mode GUI reads clicks from here).
    static const std::vector<InputEvent>& sinceLastFrame();
    static void EndFrame();
    static void Clear();

    // Pointer state as the events left it.
    static Vector2 mousePosition();
    static bool mouseButton(int button);
};

}  // namespace engine
