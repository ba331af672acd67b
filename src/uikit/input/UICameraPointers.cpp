// The event camera's frame driver and its touch and mouse processing: one
// press / drag / click state machine per pointer.
#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "uikit/UIRealClock.h"
#include "uikit/input/UICamera.h"

namespace uikit {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr int kMouse0 = 323;  // the engine's key code of mouse button 0
}

// Only the main event camera handles input, on behalf of them all. Resize handlers run first so
// that listeners can react before anything is hit-tested, and keys come last because they use the
// hover state the mouse pass leaves behind. With touch enabled, the mouse gets its turn only from
// inside ProcessTouches.
void UICamera::Update() {
    if (!engine::Application::isPlaying() || !IsMainEventCamera()) return;
    currentEventCamera = this;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (w != lastScreenWidth || h != lastScreenHeight) {
        lastScreenWidth = w;
        lastScreenHeight = h;
        screenResizeHandler.Invoke();
    }
    if (touchEnabled)
        ProcessTouches();
    else if (mouseEnabled)
        ProcessMouse();
    customInputHandler.Invoke();
    ProcessOthers();
    currentEventCamera = nullptr;
}

// On a miss the fall-through object takes the events, and the observer steps in if there is still
// none. hoveredObject therefore ends up null only when eventObserver is null too.
void UICamera::HitTest(const Vector2& position) {
    if (!Raycast(Vector3(position.x, position.y, 0), lastHit)) hoveredObject = fallThroughTarget;
    if (!hoveredObject) hoveredObject = eventObserver;
}

void UICamera::ProcessTouches() {
    currentScheme = UIControlScheme::Touch;
    const int count = engine::Input::touchCount();
    std::vector<int> live, seen;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !multiTouchEnabled) break;
        engine::Touch touch = engine::Input::GetTouch(i);
        // Without multi-touch only the first touch is read, and it goes by id 1 whatever its
        // finger, so the same record serves each gesture.
        currentPointerId = multiTouchEnabled ? touch.fingerId : 1;
        const bool ends = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        seen.push_back(currentPointerId);
        // OnApplicationPause has already released this finger. The rest of its gesture is ignored
        // until it lifts; it still counts as seen, which keeps it on the list for now.
        if (auto it = std::find(fingersReleasedByPause_.begin(), fingersReleasedByPause_.end(), currentPointerId);
            it != fingersReleasedByPause_.end()) {
            if (ends) fingersReleasedByPause_.erase(it);
            continue;
        }
        currentPointer = GetPointer(currentPointerId);
        UIPointerState* p = currentPointer;
        // A record flagged isNewPress presses even without a Began phase. The flag is cleared
        // below so that the next frame does not press again.
        const bool pressed = touch.phase == engine::TouchPhase::Began || p->isNewPress;
        const bool released = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        p->isNewPress = false;
        // On a press the stored position does not belong to this gesture, and subtracting it would
        // report a jump as movement.
        p->delta = pressed ? Vector2(0, 0) : touch.position - p->position;
        p->position = touch.position;
        HitTest(p->position);
        p->previousTarget = p->currentTarget;
        p->currentTarget = hoveredObject;
        lastPointerPosition = p->position;
        // The camera of the press is kept for the whole hold, so currentCamera stays the same for
        // the drag and release handlers even when the finger has moved over something else.
        if (pressed)
            p->pressCamera = currentCamera;
        else if (p->pressedObject)
            currentCamera = p->pressCamera;
        // A multi-tap counted by the engine is passed on by dating the last click to now: if this
        // touch ends in a click, it falls within the double-click window.
        if (touch.tapCount > 1) p->lastClickTime = UIRealClock::GetTime();
        ProcessTouch(pressed, released);
        // Cleared before the record goes, not after.
        if (currentPointer != nullptr) currentPointer->previousTarget = nullptr;
        if (released)
            RemovePointer(currentPointerId);
        else
            live.push_back(currentPointerId);
        currentPointer = nullptr;
    }
    ReleaseLostTouches(live);
    // A finger gone without an end phase is forgotten too.
    std::erase_if(fingersReleasedByPause_,
                  [&](int id) { return std::find(seen.begin(), seen.end(), id) == seen.end(); });
    // With no finger down the mouse still works while touch is enabled.
    if (count == 0 && mouseEnabled) ProcessMouse();
}

// Records whose finger is gone without an end phase would keep their
// object pressed for good: they are released as a pause releases them (no
// click) and removed.
void UICamera::ReleaseLostTouches(const std::vector<int>& liveIds) {
    // The ids are gathered first because RemovePointer changes the map being walked. Each is
    // looked up again below, since a handler run by an earlier release may have removed its
    // record.
    std::vector<int> lost;
    for (const auto& [id, record] : touchPointers)
        if (std::find(liveIds.begin(), liveIds.end(), id) == liveIds.end()) lost.push_back(id);
    for (int id : lost) {
        auto it = touchPointers.find(id);
        if (it == touchPointers.end()) continue;
        UIPointerState* p = &it->second;
        if (p->pressedObject) {
            engine::Debug::Log("UICamera: touch " + std::to_string(id) +
                               " went away without being lifted; it is released without a click");
            currentPointerId = id;
            currentPointer = p;
            currentScheme = UIControlScheme::Touch;
            p->clickMode = UIClickMode::None;
            // No movement to report: only the release.
            p->delta = Vector2(0, 0);
            p->previousTarget = p->currentTarget;
            ProcessTouch(false, true);
            currentPointer = nullptr;
        }
        RemovePointer(id);
    }
}

// The three buttons share one position and one target, and mousePointers[0] carries the movement
// and hover state. The order matters: the old object loses hover first, then the buttons are
// processed, then the new object gains hover, so handlers see leave, press or release, enter.
void UICamera::ProcessMouse() {
    const float now = UIRealClock::GetTime();
    Vector3 mp = engine::Input::mousePosition();
    Vector2 pos(mp.x, mp.y);
    lastPointerPosition = pos;
    UIPointerState& p0 = mousePointers[0];
    p0.delta = pos - p0.position;
    p0.position = pos;
    // The limit is on the squared length, so movement under about 0.03 units counts as standing
    // still.
    const bool moved = p0.delta.sqrMagnitude() > 0.001f;
    for (int b = 1; b < 3; ++b) {
        mousePointers[b].position = p0.position;
        mousePointers[b].delta = p0.delta;
    }
    bool anyDown = false, anyHeld = false;
    for (int b = 0; b < 3; ++b) {
        if (engine::Input::GetMouseButtonDown(b)) {
            currentScheme = UIControlScheme::Mouse;
            anyDown = anyHeld = true;
        } else if (engine::Input::GetMouseButton(b)) {
            currentScheme = UIControlScheme::Mouse;
            anyHeld = true;
        }
    }
    // A resting mouse is hit-tested only at intervals, which still notices objects that move under
    // it. Between tests the targets keep their last value, so no highlight change is seen.
    if (moved || anyHeld || nextHoverRaycastTime < now) {
        nextHoverRaycastTime = now + kHoverRaycastInterval;
        HitTest(pos);
        for (UIPointerState& p : mousePointers) p.currentTarget = hoveredObject;
    }
    const bool highlightChanged = !(p0.previousTarget == p0.currentTarget);
    if (highlightChanged) currentScheme = UIControlScheme::Mouse;
    // A held button cancels a waiting tooltip. Otherwise movement restarts the countdown or hides
    // the tooltip on show; with tooltipStaysOnMove set, only movement onto another target does so.
    if (anyHeld) {
        tooltipShowTime = 0.0f;
    } else if (moved && (highlightChanged || !tooltipStaysOnMove)) {
        if (tooltipShowTime != 0.0f)
            tooltipShowTime = now + tooltipDelay;
        else if (tooltipTarget)
            ShowTooltip(false);
    }
    // During a hold the hovered object keeps its hover even when the pointer leaves it. The
    // exception is the frame of the press itself, where the old object is left before the new one
    // is pressed.
    if ((anyDown || !anyHeld) && highlightChanged && hoverTarget) {
        currentScheme = UIControlScheme::Mouse;
        if (tooltipTarget) ShowTooltip(false);
        Notify(hoverTarget, "OnHover", false);
        hoverTarget = nullptr;
    }
    for (int b = 0; b < 3; ++b) {
        const bool down = engine::Input::GetMouseButtonDown(b), up = engine::Input::GetMouseButtonUp(b);
        if (down || up) currentScheme = UIControlScheme::Mouse;
        currentPointer = &mousePointers[b];
        // Mouse pointers use negative ids: button 2 becomes pointer -3 with key 325.
        currentPointerId = -1 - b;
        currentKey = kMouse0 + b;
        if (down)
            currentPointer->pressCamera = currentCamera;
        else if (currentPointer->pressedObject)
            currentCamera = currentPointer->pressCamera;
        // Called for each button in each frame, also with both flags false, because that is how a
        // held button reports its drag.
        ProcessTouch(down, up);
        currentKey = 0;
    }
    currentPointer = nullptr;
    if (!anyHeld && highlightChanged) {
        currentScheme = UIControlScheme::Mouse;
        tooltipShowTime = now + tooltipDelay;
        hoverTarget = p0.currentTarget;
        Notify(hoverTarget, "OnHover", true);
    }
    // Becomes the reference for the next frame's highlight test. ProcessTouch may have changed the
    // field during a drag, so it is set for all three buttons here.
    p0.previousTarget = p0.currentTarget;
    mousePointers[1].previousTarget = p0.currentTarget;
    mousePointers[2].previousTarget = p0.currentTarget;
}

// Plays the left button as finger 1, using the record of mousePointers[0]. Nothing happens unless
// the button is down, held or just released, so this path gives no hover.
void UICamera::ProcessMouseAsTouch() {
    const bool down = engine::Input::GetMouseButtonDown(0), up = engine::Input::GetMouseButtonUp(0);
    if (!down && !up && !engine::Input::GetMouseButton(0)) return;
    currentPointerId = 1;
    currentPointer = &mousePointers[0];
    UIPointerState* p = currentPointer;
    p->isNewPress = down;
    Vector3 mp = engine::Input::mousePosition();
    Vector2 pos(mp.x, mp.y);
    p->delta = down ? Vector2(0, 0) : pos - p->position;
    p->position = pos;
    HitTest(p->position);
    p->previousTarget = p->currentTarget;
    p->currentTarget = hoveredObject;
    lastPointerPosition = p->position;
    if (down)
        p->pressCamera = currentCamera;
    else if (p->pressedObject)
        currentCamera = p->pressCamera;
    ProcessTouch(down, up);
    if (up) RemovePointer(1);
    p->previousTarget = nullptr;
    currentPointer = nullptr;
}

// The state machine shared by fingers, mouse buttons and the submit key. The caller must first set
// currentPointer, its id, the scheme, the movement delta and both targets. One call can press and
// release; with neither flag it only advances a drag. Handlers run in the middle of it, so the
// fields are read again after notifications instead of being cached.
void UICamera::ProcessTouch(bool pressed, bool released) {
    UIPointerState* p = currentPointer;
    if (p == nullptr) {
        engine::Debug::LogError("UICamera.ProcessTouch: no current pointer");
        return;
    }
    // Read once at entry, because the press branch may change currentScheme while the release part
    // still needs to know whether this was the mouse. The thresholds are squared to match
    // sqrMagnitude: with a limit of 4, a total of (3, 3) gives 18 and passes 16, while (3, 2)
    // gives 13 and does not.
    const bool mouseScheme = currentScheme == UIControlScheme::Mouse;
    const float drag = mouseScheme ? mouseDragThreshold : touchDragThreshold;
    const float click = mouseScheme ? mouseClickThreshold : touchClickThreshold;
    const float drag2 = drag * drag, click2 = click * click;

    if (pressed) {
        if (tooltipTarget) ShowTooltip(false);
        p->pressSent = true;
        // An object still held from an earlier press is released before it is replaced, so its
        // presses and releases stay paired.
        Notify(p->pressedObject, "OnPress", false);
        p->pressedObject = p->currentTarget;
        p->draggedObject = p->currentTarget;
        p->clickMode = UIClickMode::WithinThreshold;
        p->totalDelta = Vector2(0, 0);
        p->dragStarted = false;
        Notify(p->pressedObject, "OnPress", true);
        if (!(p->pressedObject == selectedObject)) {
            if (tooltipTarget) ShowTooltip(false);
            currentScheme = UIControlScheme::Touch;
            SetSelectedObject(nullptr);
        }
    } else if (p->pressedObject) {
        const bool still = p->delta.x == 0.0f && p->delta.y == 0.0f && p->currentTarget == p->previousTarget;
        if (!still) {
            p->totalDelta += p->delta;
            bool isNew = false;
            GameObject* dragged = p->draggedObject.get();
            // Leaving the object starts the drag at any distance. The object being left gets
            // OnDragOver here, so that the OnDragOut sent to it below has its counterpart.
            if (!p->dragStarted && !(p->previousTarget == p->currentTarget)) {
                // The pointer left the object before the threshold.
                p->dragStarted = true;
                p->delta = p->totalDelta;
                isDragging = true;
                Notify(p->draggedObject, "OnDragStart");
                Notify(p->previousTarget, "OnDragOver", dragged);
                isDragging = false;
            } else if (!p->dragStarted && p->totalDelta.sqrMagnitude() > drag2) {
                p->dragStarted = true;
                // The first OnDrag carries all the movement since the press. With a limit of 4 and
                // steps of 2, 1 and 5 along x, the drag starts at the third step and reports 8,
                // not 5.
                p->delta = p->totalDelta;
                isNew = true;
            }
            if (p->dragStarted) {
                if (tooltipTarget) ShowTooltip(false);
                isDragging = true;
                // Taken before the handlers run: a click already ruled out stays ruled out,
                // whatever they assign. Otherwise passing the click threshold rules it out, unless
                // a handler has chosen another mode.
                const int mode = p->clickMode;
                if (isNew) {
                    Notify(p->draggedObject, "OnDragStart");
                    Notify(p->currentTarget, "OnDragOver", dragged);
                } else if (!(p->previousTarget == p->currentTarget)) {
                    Notify(p->previousTarget, "OnDragOut", dragged);
                    Notify(p->currentTarget, "OnDragOver", dragged);
                }
                Notify(p->draggedObject, "OnDrag", p->delta);
                // Now the object under the pointer counts as entered, so a release in this same
                // call sends its OnDragOut there.
                p->previousTarget = p->currentTarget;
                isDragging = false;
                if (mode == UIClickMode::None)
                    p->clickMode = UIClickMode::None;
                else if (p->totalDelta.sqrMagnitude() > click2 && p->clickMode == UIClickMode::WithinThreshold)
                    p->clickMode = UIClickMode::None;
            }
        }
    }

    if (!released) return;
    p->pressSent = false;
    if (tooltipTarget) ShowTooltip(false);
    if (p->pressedObject) {
        GameObject* dragged = p->draggedObject.get();
        if (p->dragStarted) {
            Notify(p->previousTarget, "OnDragOut", dragged);
            Notify(p->draggedObject, "OnDragEnd");
        }
        Notify(p->pressedObject, "OnPress", false);
        // ProcessMouse holds back OnHover(true) while a button is down, so the object under the
        // pointer gets it here.
        if (mouseScheme) Notify(p->currentTarget, "OnHover", true);
        hoverTarget = p->currentTarget;
        // True when the pointer ends on the dragged object, or when a touch or mouse press strayed
        // less than the drag threshold. With a limit of 40, slipping 10 off the edge still selects
        // the pressed object and sends no OnDrop, but OnClick also needs the pointer to be on that
        // object.
        const bool clickPath = p->draggedObject == p->currentTarget ||
                               (currentScheme != UIControlScheme::Controller && p->clickMode != UIClickMode::None &&
                                p->totalDelta.sqrMagnitude() < drag2);
        if (clickPath) {
            pendingSelection = nullptr;
            if (!(p->pressedObject == selectedObject)) {
                // Selected at once, within the release, instead of through the end-of-frame
                // coroutine.
                selectedObject = p->pressedObject;
                Notify(selectedObject, "OnSelect", true);
            }
            if (p->clickMode != UIClickMode::None && p->pressedObject == p->currentTarget) {
                const float t = UIRealClock::GetTime();
                Notify(p->pressedObject, "OnClick");
                // A pointer that never clicked before cannot click twice, however
                // early in the run its first click comes.
                if (p->lastClickTime > 0.0f && t < p->lastClickTime + kDoubleClickSeconds)
                    Notify(p->pressedObject, "OnDoubleClick");
                // Also stored after a double click, so three quick clicks give two OnDoubleClick
                // notifications.
                p->lastClickTime = t;
            }
        } else if (p->dragStarted) {
            Notify(p->currentTarget, "OnDrop", dragged);
        }
    }
    // Reset even when the press had hit nothing, so no drag state reaches the next press.
    p->dragStarted = false;
    p->pressedObject = nullptr;
    p->draggedObject = nullptr;
}

// Releases all that is held, without clicks, through the normal release path. The argument is
// ignored; a repeated call finds nothing pressed and sends nothing.
void UICamera::OnApplicationPause(bool) {
    UIPointerState* kept = currentPointer;
    if (touchEnabled) {
        std::vector<int> pressed;
        for (auto& [id, record] : touchPointers) {
            if (!record.pressedObject) continue;
            currentPointerId = id;
            currentPointer = &record;
            currentScheme = UIControlScheme::Touch;
            record.clickMode = UIClickMode::None;
            ProcessTouch(false, true);
            pressed.push_back(id);
        }
        currentPointer = nullptr;
        // Removal waits until the loop over the map is done. The id is stored once only, because
        // ProcessTouches erases a single entry when the finger lifts and a duplicate would go on
        // muting that id.
        for (int id : pressed) {
            RemovePointer(id);
            if (std::find(fingersReleasedByPause_.begin(), fingersReleasedByPause_.end(), id) ==
                fingersReleasedByPause_.end())
                fingersReleasedByPause_.push_back(id);
        }
    }
    // Buttons need no such list: with pressedObject empty, one that is still held does nothing
    // until it is pressed again.
    if (mouseEnabled) {
        for (int b = 0; b < 3; ++b) {
            if (!mousePointers[b].pressedObject) continue;
            currentPointer = &mousePointers[b];
            currentPointerId = -1 - b;
            currentKey = kMouse0 + b;
            currentScheme = UIControlScheme::Mouse;
            currentPointer->clickMode = UIClickMode::None;
            ProcessTouch(false, true);
        }
        currentKey = 0;
    }
    if (controllerEnabled && controllerPointer.pressedObject) {
        currentScheme = UIControlScheme::Controller;
        currentPointerId = kControllerPointerId;
        currentPointer = &controllerPointer;
        // The same target setup as in ProcessKeys, here with the click ruled out.
        controllerPointer.previousTarget = controllerPointer.currentTarget;
        controllerPointer.currentTarget = selectedObject;
        controllerPointer.clickMode = UIClickMode::None;
        ProcessTouch(false, true);
        controllerPointer.previousTarget = nullptr;
    }
    currentPointer = kept;
}

}  // namespace uikit
