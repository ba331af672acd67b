/*
 * Turns queued input events into per-frame state that game code polls: what is held, what went
 * down or up in this sample, the touches, axes and text. Sample runs from the frame's input hook,
 * clears the one-frame fields, then feeds events in order to Apply, which offers each to the open
 * on-screen keyboard first. A change that would hide another one of the same frame, such as a
 * release right after its press, is refused and waits, with the events behind it, for the next
 * sample.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvents.h"
#include "engine/input/TouchScreenKeyboard.h"

namespace engine {

namespace {

constexpr int kButtons = 8;

// Everything the getters report. A key or button is never in both its down and its up set within
// one sample; Apply keeps this by making the second change wait.
struct InputState {
    // Held, and what changed in this frame's sample.
    std::set<int> keys, keysDown, keysUp;
    std::set<int> keyboardKeys;  // held keys the on-screen keyboard took
    bool buttons[kButtons] = {};
    bool buttonsDown[kButtons] = {};
    bool buttonsUp[kButtons] = {};
    Vector2 mouse{0, 0};
    Vector2 mouseAtFrameStart{0, 0};
    Vector2 scroll{0, 0};
    std::vector<Touch> touches;
    // A stick keeps its last value across samples until another Axis event replaces it.
    // std::less<> lets GetAxisRaw look up a string_view without building a string.
    std::map<std::string, float, std::less<>> sticks;  // controller axes by name
    std::set<std::string, std::less<>> unknownAxes;    // reported once each
    std::string inputString;
    std::string composition;
    IMECompositionMode imeMode = IMECompositionMode::Auto;
    Vector2 compositionCursor{0, 0};
    // The previous touch's beginning, for tap counts.
    float lastTapTime = -1.0f;
    Vector2 lastTapPosition{0, 0};
    int lastTapCount = 0;
};
// A function-local static, built on first use, so it does not depend on the order in which
// translation units are initialised.
InputState& InputData() {
    static InputState s;
    return s;
}

// Initialising this constant is what registers the sampling hook; its value is not read.
[[maybe_unused]] const int kSampleHook = Engine::AddHook(FrameHook::Input, [] { Input::Sample(); });

// Where this is true, the left mouse button also acts as a finger, so Apply mirrors its events
// into the touch list.
bool PhonePlatform() {
    RuntimePlatform p = Application::platform();
    return p == RuntimePlatform::IPhonePlayer || p == RuntimePlatform::Android;
}

// Has to pass before a button number indexes the state arrays.
bool ValidButton(int b) { return b >= 0 && b < kButtons; }

// The pointer goes into the touches vector, so it must not be kept past a push_back or an erase.
Touch* FindTouch(int finger) {
    for (Touch& t : InputData().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

bool Ending(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// --- touches -----------------------------------------------------------------

bool TouchDown(int finger, const Vector2& at) {
    InputState& s = InputData();
    if (Touch* t = FindTouch(finger)) {
        // Reusing the entry now would overwrite Ended or Canceled before game code could see it.
        // The next Sample erases the entry, and then the event succeeds.
        if (Ending(*t)) return false;  // lifted in this frame: the new touch starts in the next
        // Already down: a touch that did not see its end; it just moves.
        t->deltaPosition += at - t->position;
        t->position = at;
        // Began is kept, so a touch that starts and moves in one frame is still seen as starting.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        return true;
    }
    Touch t;
    t.fingerId = finger;
    t.position = at;
    t.phase = TouchPhase::Began;
    float now = Time::realtimeSinceStartup();
    // Each touch is compared with the beginning of the one before it, not with the first of the
    // series, so three quick touches on one spot count 1, 2, 3. A negative lastTapTime means there
    // has been no touch yet. The distance is compared squared, which saves a square root.
    bool again = s.lastTapTime >= 0 && now - s.lastTapTime <= Input::kMultiTapSeconds &&
                 (at - s.lastTapPosition).sqrMagnitude() <= Input::kMultiTapPixels * Input::kMultiTapPixels;
    t.tapCount = again ? s.lastTapCount + 1 : 1;
    s.lastTapTime = now;
    s.lastTapPosition = at;
    s.lastTapCount = t.tapCount;
    s.touches.push_back(t);
    return true;
}

void TouchMove(int finger, const Vector2& at) {
    Touch* t = FindTouch(finger);
    if (t == nullptr || Ending(*t)) return;
    // Moves within one frame add up: from x 100 to 110 and then to 125 gives a delta of 10 + 15 =
    // 25.
    t->deltaPosition += at - t->position;
    t->position = at;
    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
}

bool TouchEnd(int finger, const Vector2* at, TouchPhase phase) {
    Touch* t = FindTouch(finger);
    // An unknown or already ending finger counts as handled. Returning false would make the event
    // wait for something that is not coming.
    if (t == nullptr || Ending(*t)) return true;
    // By the next sample the phase has become Stationary, so the end is accepted then. Even the
    // shortest tap therefore shows Began in one frame and its end in a later one.
    if (t->phase == TouchPhase::Began) return false;  // began in this frame: it ends in the next
    // A cancel brings no position, so the touch stays where it last was.
    if (at != nullptr) {
        t->deltaPosition += *at - t->position;
        t->position = *at;
    }
    t->phase = phase;
    return true;
}

// --- keys ----------------------------------------------------------------------

bool KeyboardKey(int key) {
    return key == KeyCode::Backspace || key == KeyCode::Return || key == KeyCode::KeypadEnter || key == KeyCode::Escape;
}

// The open on-screen keyboard takes text and its keys. True when it did.
bool ToKeyboard(const InputEvent& e) {
    InputState& s = InputData();
    // Checked before asking whether a keyboard is active, so the release of a key that closed the
    // keyboard is still taken here.
    if (e.type == InputEvent::Type::KeyUp && s.keyboardKeys.erase(e.keyCode) > 0) return true;
    std::shared_ptr<TouchScreenKeyboard> k = TouchScreenKeyboard::current();
    if (!k || !k->active()) return false;
    if (e.type == InputEvent::Type::Text) {
        k->Type(e.text);
        return true;
    }
    if (e.type != InputEvent::Type::KeyDown || !KeyboardKey(e.keyCode)) return false;
    if (!e.repeat && s.keys.count(e.keyCode) > 0) return false;  // held from before the keyboard opened
    s.keyboardKeys.insert(e.keyCode);
    // Backspace acts again on each repeat. A repeated Return is taken as well but does nothing, so
    // holding it does not finish the input twice.
    if (e.keyCode == KeyCode::Backspace)
        k->Backspace();
    else if (e.keyCode == KeyCode::Escape)
        k->Cancel();
    else if (!e.repeat)
        k->Finish();
    return true;
}

// Unlike Input::anyKeyDown, this counts touches that have just begun too, because losing focus
// would turn them from Began to Canceled.
bool AnythingWentDown() {
    InputState& s = InputData();
    if (!s.keysDown.empty()) return true;
    for (bool b : s.buttonsDown)
        if (b) return true;
    for (const Touch& t : s.touches)
        if (t.phase == TouchPhase::Began) return true;
    return false;
}

// Reports a release for all held keys and buttons, since their real up events may go to another
// window. If such an event does arrive later, it finds nothing held and changes nothing.
void LetEverythingGo() {
    InputState& s = InputData();
    for (int k : s.keys) s.keysUp.insert(k);
    s.keys.clear();
    s.keyboardKeys.clear();
    for (int b = 0; b < kButtons; ++b)
        if (s.buttons[b]) {
            s.buttons[b] = false;
            s.buttonsUp[b] = true;
        }
    for (Touch& t : s.touches)
        if (!Ending(t)) t.phase = TouchPhase::Canceled;
    s.composition.clear();
}

// Applies one event; false when it has to wait for the next frame.
bool Apply(const InputEvent& e) {
    InputState& s = InputData();
    if (ToKeyboard(e)) return true;
    const bool mouseTouch = PhonePlatform();
    switch (e.type) {
        case InputEvent::Type::MouseMove:
            s.mouse = e.position;
            // Without the button held the pointer is only hovering, and a finger has no such
            // state.
            if (mouseTouch && s.buttons[0]) TouchMove(Input::kMouseFinger, e.position);
            return true;
        case InputEvent::Type::MouseDown: {
            if (!ValidButton(e.button)) return true;
            // A quick press, release and press in one batch spreads over three samples: down in
            // the first, up in the second, down again in the third.
            if (s.buttonsUp[e.button]) return false;
            // Comes before any change to the mouse fields, so a refused event leaves nothing half
            // applied when it is tried again.
            if (mouseTouch && e.button == 0 && !TouchDown(Input::kMouseFinger, e.position)) return false;
            s.mouse = e.position;
            // A second down without an up between is not reported as a new press.
            if (!s.buttons[e.button]) s.buttonsDown[e.button] = true;
            s.buttons[e.button] = true;
            return true;
        }
        case InputEvent::Type::MouseUp: {
            if (!ValidButton(e.button)) return true;
            if (s.buttonsDown[e.button]) return false;
            if (mouseTouch && e.button == 0 && !TouchEnd(Input::kMouseFinger, &e.position, TouchPhase::Ended))
                return false;
            s.mouse = e.position;
            if (s.buttons[e.button]) s.buttonsUp[e.button] = true;
            s.buttons[e.button] = false;
            return true;
        }
        case InputEvent::Type::MouseWheel:
            // Summed, as several wheel events can arrive in one frame.
            s.scroll += e.scroll;
            return true;
        case InputEvent::Type::KeyDown:
            // Auto-repeats are dropped, so GetKeyDown is true just for the first press.
            if (e.keyCode == KeyCode::None || e.repeat) return true;
            if (s.keysUp.count(e.keyCode) > 0) return false;
            // insert tells whether the key was new; one already held does not go down again.
            if (s.keys.insert(e.keyCode).second) s.keysDown.insert(e.keyCode);
            return true;
        case InputEvent::Type::KeyUp:
            if (e.keyCode == KeyCode::None) return true;
            if (s.keysDown.count(e.keyCode) > 0) return false;
            // A key that was not held, for example because the on-screen keyboard took its press,
            // reports no release.
            if (s.keys.erase(e.keyCode) > 0) s.keysUp.insert(e.keyCode);
            return true;
        case InputEvent::Type::Text:
            s.inputString += e.text;
            return true;
        case InputEvent::Type::Composition:
            // Replaced, not appended, and not cleared by Sample: the composition stays until the
            // next such event or a loss of focus.
            s.composition = e.text;
            return true;
        case InputEvent::Type::TouchDown:
            return TouchDown(e.finger, e.position);
        case InputEvent::Type::TouchMove:
            TouchMove(e.finger, e.position);
            return true;
        case InputEvent::Type::TouchUp:
            return TouchEnd(e.finger, &e.position, TouchPhase::Ended);
        case InputEvent::Type::TouchCancel:
            return TouchEnd(e.finger, nullptr, TouchPhase::Canceled);
        case InputEvent::Type::Axis:
            if (!e.text.empty()) s.sticks[e.text] = std::clamp(e.value, -1.0f, 1.0f);
            return true;
        case InputEvent::Type::FocusLost:
            // Letting go now would put a key into both keysDown and keysUp, or cancel a touch
            // whose beginning was not yet seen.
            if (AnythingWentDown()) return false;
            LetEverythingGo();
            return true;
    }
    return true;
}

// Two keys for the same direction count once, and opposite directions cancel: right and D give 1,
// right and left give 0.
float KeyAxis(int plus, int plusAlt, int minus, int minusAlt) {
    float v = 0;
    if (Input::GetKey(plus) || Input::GetKey(plusAlt)) v += 1;
    if (Input::GetKey(minus) || Input::GetKey(minusAlt)) v -= 1;
    return v;
}

}  // namespace

// --- touches ---------------------------------------------------------------------

int Input::touchCount() { return int(InputData().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = InputData().touches;
    // A bad index is logged and answered with a blank touch whose phase is Ended, so a caller that
    // checks phases does not take it for a live finger.
    if (index < 0 || index >= int(touches.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " out of bounds (" +
                        std::to_string(touches.size()) + " touches)");
        Touch none;
        none.phase = TouchPhase::Ended;
        return none;
    }
    return touches[size_t(index)];
}

// A reference to the live list, which the next Sample changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() { return InputData().touches; }
// Decided by platform alone, under the same condition that turns the mouse into a finger.
bool Input::touchSupported() { return PhonePlatform(); }

// --- mouse -------------------------------------------------------------------------

Vector3 Input::mousePosition() { return Vector3(InputData().mouse.x, InputData().mouse.y, 0); }
bool Input::GetMouseButton(int button) { return ValidButton(button) && InputData().buttons[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && InputData().buttonsDown[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && InputData().buttonsUp[button]; }
Vector2 Input::mouseScrollDelta() { return InputData().scroll; }

// --- keys ----------------------------------------------------------------------------

bool Input::GetKey(int keyCode) {
    // Seven key codes from Mouse0 on stand for buttons 0 to 6, so Mouse0 + 2 asks for button 2.
    // The eighth button can be read only through the GetMouseButton calls.
    if (keyCode >= KeyCode::Mouse0 && keyCode <= KeyCode::Mouse0 + 6) return GetMouseButton(keyCode - KeyCode::Mouse0);
    return InputData().keys.count(keyCode) > 0;
}
bool Input::GetKeyDown(int keyCode) {
    if (keyCode >= KeyCode::Mouse0 && keyCode <= KeyCode::Mouse0 + 6)
        return GetMouseButtonDown(keyCode - KeyCode::Mouse0);
    return InputData().keysDown.count(keyCode) > 0;
}
bool Input::GetKeyUp(int keyCode) {
    if (keyCode >= KeyCode::Mouse0 && keyCode <= KeyCode::Mouse0 + 6)
        return GetMouseButtonUp(keyCode - KeyCode::Mouse0);
    return InputData().keysUp.count(keyCode) > 0;
}
bool Input::anyKey() {
    InputState& s = InputData();
    if (!s.keys.empty()) return true;
    for (bool b : s.buttons)
        if (b) return true;
    return false;
}
bool Input::anyKeyDown() {
    InputState& s = InputData();
    if (!s.keysDown.empty()) return true;
    for (bool b : s.buttonsDown)
        if (b) return true;
    return false;
}

// --- axes ------------------------------------------------------------------------------

float Input::GetAxisRaw(std::string_view name) {
    InputState& s = InputData();
    float v = 0;
    bool known = true;
    // The letter codes are computed by offset, 'd' - 'a' being 3, which relies on KeyCode
    // numbering the letters in alphabetical order. The mouse axes scale pixels moved in this
    // sample by 0.1, so 25 pixels give 2.5; they are not limited to 1.
    if (name == "Horizontal")
        v = KeyAxis(KeyCode::RightArrow, KeyCode::A + ('d' - 'a'), KeyCode::LeftArrow, KeyCode::A);
    else if (name == "Vertical")
        v = KeyAxis(KeyCode::UpArrow, KeyCode::A + ('w' - 'a'), KeyCode::DownArrow, KeyCode::A + ('s' - 'a'));
    else if (name == "Mouse X")
        v = (s.mouse.x - s.mouseAtFrameStart.x) * 0.1f;
    else if (name == "Mouse Y")
        v = (s.mouse.y - s.mouseAtFrameStart.y) * 0.1f;
    else if (name == "Mouse ScrollWheel")
        v = s.scroll.y * 0.1f;
    else
        known = false;
    // A controller axis is added to the built-in one of the same name and the sum is limited: a
    // held key's 1 plus a stick's 0.5 gives 1. A name known only from the controller works by
    // itself.
    if (auto it = s.sticks.find(name); it != s.sticks.end()) {
        v = std::clamp(v + it->second, -1.0f, 1.0f);
        known = true;
    }
    // Game code tends to read an axis each frame, so the set limits the error to one per name; the
    // axis then reads 0.
    if (!known && s.unknownAxes.insert(std::string(name)).second)
        Debug::LogError("Input: the axis '" + std::string(name) + "' is not set up");
    return v;
}

// No smoothing: a key axis jumps from 0 to 1 within one frame.
float Input::GetAxis(std::string_view name) { return GetAxisRaw(name); }

// --- text ----------------------------------------------------------------------------------

const std::string& Input::inputString() { return InputData().inputString; }
const std::string& Input::compositionString() { return InputData().composition; }
IMECompositionMode Input::imeCompositionMode() { return InputData().imeMode; }
void Input::SetImeCompositionMode(IMECompositionMode mode) { InputData().imeMode = mode; }
Vector2 Input::compositionCursorPos() { return InputData().compositionCursor; }
void Input::SetCompositionCursorPos(const Vector2& position) { InputData().compositionCursor = position; }

// --- sampling ---------------------------------------------------------------------------------

void Input::Sample() {
    // Runs before Take, so that events the sources queue can be applied in this same sample.
    InputEvents::RunSources();
    InputState& s = InputData();
    s.keysDown.clear();
    s.keysUp.clear();
    for (int b = 0; b < kButtons; ++b) s.buttonsDown[b] = s.buttonsUp[b] = false;
    s.scroll = Vector2(0, 0);
    s.inputString.clear();
    // Taken before the new events are applied, so the mouse axes measure just this sample's
    // movement.
    s.mouseAtFrameStart = s.mouse;
    // Finished touches were visible for one full frame and go now. This must precede the loop
    // below, which would overwrite their phase and keep them alive.
    std::erase_if(s.touches, [](const Touch& t) { return Ending(t); });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0, 0);
    }
    std::vector<InputEvent> events = InputEvents::Take();
    // Stops at the first refused event, keeping the order: with key down, key up, mouse move
    // queued, the first is applied and the other two wait. The refusals in Apply depend on changes
    // made in the same sample, which were just cleared, so the first event is always accepted and
    // the queue moves on. A new kind of refusal must keep to that.
    size_t i = 0;
    while (i < events.size() && Apply(events[i])) ++i;
    if (i < events.size())
        InputEvents::PutBack(std::vector<InputEvent>(events.begin() + std::ptrdiff_t(i), events.end()));
}

// Held keys and touches vanish without an up or Canceled being reported. Tap history, stick values
// and the list of axes already reported start afresh too.
void Input::Reset() {
    TouchScreenKeyboard::CloseAll();
    InputEvents::Clear();
    InputData() = InputState{};
}

}  // namespace engine
