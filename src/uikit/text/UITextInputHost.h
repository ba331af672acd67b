// What the text input field needs from the input side of the kit: the event
// camera's selection and camera, the on-screen keyboard, and the input
// method's composition. The input side installs it in its engine::Service
// slot when it starts (UIInputServices.h); tests install stand-ins. Without
// one the field behaves as it would without that side (no keyboard opens,
// nothing is selected, there is no composition text).
//
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace uikit {

// What a field asks the keyboard for when it opens it.
struct UIKeyboardRequest {
    std::string text;      // the value the keyboard starts with (UTF-8)
    int keyboardType = 0;  // the engine's on-screen keyboard type
    bool autocorrection = false;
    bool multiline = false;
    bool secure = false;      // a password: the keyboard must not show or keep the text
    std::string placeholder;  // shown while the keyboard's text is empty
};

// An open on-screen keyboard.
class UIOnScreenKeyboard {
public:
    virtual ~UIOnScreenKeyboard() = default;
    // The text typed so far (UTF-8); setting it replaces it.
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // The person finished (submitted or cancelled).
    virtual bool IsDone() const = 0;
    virtual bool WasCanceled() const = 0;
    // Closes the keyboard (it is inactive from then on).
    virtual void Close() = 0;
};

class IUITextInputHost {
public:
    static constexpr const char* kServiceName = "uikit::IUITextInputHost";
    virtual ~IUITextInputHost() = default;

    // --- event camera ---
    // The selected object, and the selection change (the camera's own
    // selection change: deselect notification to the old object, select
    // notification to the new one).
    virtual engine::GameObject* SelectedObject() = 0;
    virtual void SetSelectedObject(engine::GameObject* go) = 0;
    // The camera of the event camera being processed, or null.
    virtual engine::Camera* CurrentCamera() = 0;

    // --- on-screen keyboard ---
    // Opens a keyboard; null when none can be opened.
    virtual std::shared_ptr<UIOnScreenKeyboard> OpenKeyboard(const UIKeyboardRequest& request) = 0;

    // --- input method (platforms without an on-screen keyboard) ---
    // The text being composed, not yet committed (UTF-8).
    virtual std::string CompositionString() = 0;
    // Composition on at a screen point (origin top-left), or back to automatic.
    virtual void SetComposition(bool on, const engine::Vector2& cursor) = 0;
};

}  // namespace uikit
