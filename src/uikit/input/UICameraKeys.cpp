// The event camera's keys, controller axes, selection and tooltips.
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Camera.h"
#include "uikit/UIRealClock.h"
#include "uikit/input/UICamera.h"

namespace uikit {

using engine::GameObject;
using engine::KeyCode;

namespace {
// The kit's text input field, by its registered class name (it lives in the
// text layer, which stands on this one).
constexpr const char* kInputFieldClass = "UIInput";
}  // namespace

// Runs after the pointer pass in Update, so hoverTarget is already settled for the frame. A cancel
// key only requests an empty selection here: the change waits for the end of the frame, so
// ProcessKeys below still runs with the old object and sends it the Escape notification.
void UICamera::ProcessOthers() {
    const float now = UIRealClock::GetTime();
    if (mouseEnabled && selectedObject) {
        int key = 0;
        if (cancelKeyPrimary != 0 && engine::Input::GetKeyDown(cancelKeyPrimary))
            key = cancelKeyPrimary;
        else if (cancelKeySecondary != 0 && engine::Input::GetKeyDown(cancelKeySecondary))
            key = cancelKeySecondary;
        if (key != 0) {
            currentScheme = UIControlScheme::Controller;
            currentKey = key;
            SetSelectedObject(nullptr);
        }
    }
    if (!selectedObject) inputHasFocus = false;
    if (selectedObject) ProcessKeys();
    if (mouseEnabled && hoverTarget) {
        if (!scrollAxis.empty()) {
            float v = engine::Input::GetAxis(scrollAxis);
            if (v != 0.0f) Notify(hoverTarget, "OnScroll", v);
        }
        // Zero means that no tooltip is waiting; either Shift key skips the rest of the delay.
        // ShowTooltip sets the time back to zero, so one countdown shows one tooltip.
        if (tooltipsEnabled && tooltipShowTime != 0.0f &&
            (tooltipShowTime < now || engine::Input::GetKey(KeyCode::LeftShift) ||
             engine::Input::GetKey(KeyCode::RightShift))) {
            tooltipTarget = hoverTarget;
            ShowTooltip(true);
        }
    }
}

// Treats the submit keys as a pointer that presses whatever is selected, then turns direction, Tab
// and cancel keys into OnKey notifications. The caller must have checked selectedObject.
void UICamera::ProcessKeys() {
    currentPointerId = kControllerPointerId;
    currentPointer = &controllerPointer;
    bool down = false, up = false;
    if (submitKeyPrimary != 0 && engine::Input::GetKeyDown(submitKeyPrimary)) {
        currentKey = submitKeyPrimary;
        down = true;
    }
    if (submitKeySecondary != 0 && engine::Input::GetKeyDown(submitKeySecondary)) {
        currentKey = submitKeySecondary;
        down = true;
    }
    if (submitKeyPrimary != 0 && engine::Input::GetKeyUp(submitKeyPrimary)) {
        currentKey = submitKeyPrimary;
        up = true;
    }
    if (submitKeySecondary != 0 && engine::Input::GetKeyUp(submitKeySecondary)) {
        currentKey = submitKeySecondary;
        up = true;
    }
    // The target is taken from the selection on both press and release. If the selection moved
    // while the key was held, the dragged object no longer matches the current target, and under
    // the Controller scheme ProcessTouch then sends no click.
    if (down || up) {
        currentScheme = UIControlScheme::Controller;
        controllerPointer.previousTarget = controllerPointer.currentTarget;
        controllerPointer.currentTarget = selectedObject;
        ProcessTouch(down, up);
        controllerPointer.previousTarget = nullptr;
    }

    // Keys and axes are summed and only the sign counts: a key up (+1) with a stick up (+1) gives
    // 2 but one UpArrow, while a key up and a stick down cancel to 0.
    int vertical = 0, horizontal = 0;
    if (keyboardEnabled) {
        // W, A, S and D are text while an input field has focus, so only the arrow keys navigate
        // then.
        if (inputHasFocus) {
            vertical += GetKeyDirection(KeyCode::UpArrow, KeyCode::DownArrow);
            horizontal += GetKeyDirection(KeyCode::RightArrow, KeyCode::LeftArrow);
        } else {
            vertical += GetKeyDirection(KeyCode::A + ('w' - 'a'), KeyCode::UpArrow, KeyCode::A + ('s' - 'a'),
                                        KeyCode::DownArrow);
            horizontal +=
                GetKeyDirection(KeyCode::A + ('d' - 'a'), KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
        }
    }
    if (controllerEnabled) {
        if (!verticalAxis.empty()) vertical += GetAxisDirection(verticalAxis);
        if (!horizontalAxis.empty()) horizontal += GetAxisDirection(horizontalAxis);
    }
    if (vertical != 0) {
        currentScheme = UIControlScheme::Controller;
        Notify(selectedObject, "OnKey", int32_t(vertical > 0 ? KeyCode::UpArrow : KeyCode::DownArrow));
    }
    if (horizontal != 0) {
        currentScheme = UIControlScheme::Controller;
        Notify(selectedObject, "OnKey", int32_t(horizontal > 0 ? KeyCode::RightArrow : KeyCode::LeftArrow));
    }
    if (keyboardEnabled && engine::Input::GetKeyDown(KeyCode::Tab)) {
        currentKey = KeyCode::Tab;
        currentScheme = UIControlScheme::Controller;
        Notify(selectedObject, "OnKey", int32_t(KeyCode::Tab));
    }
    // Either cancel key reaches the object as Escape; a handler that needs the real key reads
    // currentKey.
    for (int cancel : {cancelKeyPrimary, cancelKeySecondary}) {
        if (cancel != 0 && engine::Input::GetKeyDown(cancel)) {
            currentKey = cancel;
            currentScheme = UIControlScheme::Controller;
            Notify(selectedObject, "OnKey", int32_t(KeyCode::Escape));
        }
    }
    currentPointer = nullptr;
    currentKey = 0;
}

int UICamera::GetKeyDirection(int up, int down) {
    if (engine::Input::GetKeyDown(up)) return 1;
    if (engine::Input::GetKeyDown(down)) return -1;
    return 0;
}

int UICamera::GetKeyDirection(int up, int upAlt, int down, int downAlt) {
    if (engine::Input::GetKeyDown(up) || engine::Input::GetKeyDown(upAlt)) return 1;
    if (engine::Input::GetKeyDown(down) || engine::Input::GetKeyDown(downAlt)) return -1;
    return 0;
}

// Gives one step, then stays silent until the repeat delay has passed. The timer is shared by both
// axes, so a vertical step, read first, also holds back the horizontal one.
int UICamera::GetAxisDirection(const std::string& axis) {
    const float now = UIRealClock::GetTime();
    if (nextAxisRepeatTime >= now) return 0;
    if (axis.empty()) return 0;
    float v = engine::Input::GetAxis(axis);
    if (v > kAxisThreshold) {
        nextAxisRepeatTime = now + kAxisRepeatSeconds;
        return 1;
    }
    if (v < -kAxisThreshold) {
        nextAxisRepeatTime = now + kAxisRepeatSeconds;
        return -1;
    }
    return 0;
}

// The hide notification must go out before the target is cleared, or the object showing the
// tooltip would not hear of it.
void UICamera::ShowTooltip(bool show) {
    tooltipShowTime = 0.0f;
    Notify(tooltipTarget, "OnTooltip", show);
    if (!show) tooltipTarget = nullptr;
}

// --- selection ---------------------------------------------------------------------

void UICamera::SetSelectedObject(GameObject* go) { RequestSelection(go, currentScheme); }

void UICamera::RequestSelection(GameObject* go, int scheme) {
    // While an object is waiting, only the target is replaced: StartSelectionChange reads it when
    // it resumes, so no second coroutine is started. The scheme of the earlier request stays.
    if (pendingSelection) {
        pendingSelection = go;
        return;
    }
    if (selectedObject == go) return;
    pendingSelection = go;
    pendingScheme = scheme;
    if (cameraList.size == 0) return;
    UICamera* cam = go != nullptr ? FindCameraForLayer(go->layer()) : cameraList.buffer[0].get();
    if (cam != nullptr) cam->StartCoroutine(cam->StartSelectionChange());
}

engine::IEnumerator UICamera::StartSelectionChange() {
    co_yield engine::WaitForEndOfFrame();
    Notify(selectedObject, "OnSelect", false);
    selectedObject = pendingSelection;
    // Cleared before OnSelect(true), so a handler that selects something else starts a change of
    // its own.
    pendingSelection = nullptr;
    if (selectedObject) {
        // This runs at the end of the frame, outside Update, so the event camera has to be set for
        // the handler and reset afterwards.
        currentEventCamera = this;
        currentCamera = cachedCamera;
        currentScheme = pendingScheme;
        inputHasFocus = bool(selectedObject->GetComponent(kInputFieldClass));
        Notify(selectedObject, "OnSelect", true);
        currentEventCamera = nullptr;
    } else {
        inputHasFocus = false;
    }
}

}  // namespace uikit
