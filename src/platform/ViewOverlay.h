// The phone-OS views over the game frame, and their touches.
//
// Drawing: once a frame, when something changed, the main view's tree
// (UnityGetGLView) and the shown alerts are painted on the screen's pixels,
// of which a texture keeps the rectangle of the visible ones; a quad over
// that rectangle shows it to an orthographic camera that draws after every
// other camera (depth kCameraDepth, only its own layer,
// far away from the scene so that no game camera sees the quad). The
// overlay's object is hidden while nothing of the toolkit is shown.
//
// Input: the overlay is the last source of the engine's input events
// (InputEvents). A press (mouse button 0 or a finger) that lands on a shown
// view other than the bare main view, or any press while an alert is shown,
// is taken out of the queue and goes to the toolkit, with that pointer's
// moves and release; everything else stays for the game's UI. Typed text
// goes through the engine's on-screen keyboard, which the focused text
// field opened (Controls.h).
//
// The overlay's behaviour also runs the platform's main-thread queue once a
// frame (MainThread::Pump).
#pragma once

#include "platform/Painter.h"
#include "platform/View.h"

namespace platform {

class ViewOverlay {
public:
    static constexpr float kCameraDepth = 10000.0f;
    static constexpr int kLayer = 31;

    // Adds the overlay's object (kept across scene loads) unless there is one.
    static void Install();
    static bool Installed();

    // Something is shown: a child of the main view or an alert.
    static bool Active();
    // Paints the main view's tree and the alerts (the painter's picture is
    // the screen).
    static void Paint(Painter& painter);

    // Touches in screen points (top-left origin); TouchBegan answers whether
    // the toolkit took the touch.
    static bool TouchBegan(int pointer, CGPoint point);
    static void TouchMoved(int pointer, CGPoint point);
    static void TouchEnded(int pointer, CGPoint point);
    static void CancelTouches();
    // One pointer's touch is cancelled (the system took it): a pan it
    // drives ends as cancelled.
    static void CancelTouch(int pointer);
    // A whole tap, as a finger would make it (tests).
    static bool Tap(CGPoint point);
    // A press at `from`, moves in `steps` to `to` and the release there (tests).
    static bool Drag(CGPoint from, CGPoint to, int steps = 4);
};

}  // namespace platform
