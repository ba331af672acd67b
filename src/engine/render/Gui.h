// The immediate-mode GUI and gizmo lines.
//
// Once a frame, after the cameras have drawn, the GUI pass calls "OnGUI" on
// every enabled behaviour (on an active game object) whose class registers
// a method of that name in the reflection table, in creation order; each
// call is isolated like any callback. Then, while gizmos are on, it calls
// "OnDrawGizmos" the same way. The pass runs while GuiPass is enabled: by a
// shown window (Display::OpenWindow) or by tests (GuiPass::SetEnabled).
//
// Controls are recorded (GuiPass::items) and, when a window is shown, drawn
// over the frame with a small built-in ASCII font (other characters show
// as '?'). GUI rectangles are in screen pixels with the origin at the top-
// left and y down, as the original's GUI has them.
//
// A button reports a press in the pass of a frame in which the left mouse
// button went down inside it (InputEvents), or when a test asked for it:
// GuiPass::Click(caption) presses the next button drawn with that caption.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FrameBuffer;
class OverlayCanvas;

struct GuiItem {
    enum class Kind { Label, Button, Box, TextField };
    Kind kind = Kind::Label;
    Rect rect;  // top-left origin, y down
    std::string text;
    Color color = Color::white;  // GUI::color when it was drawn
    bool pressed = false;        // buttons: pressed in this pass
    // Inside a scroll view: drawn only within its area.
    bool clipped = false;
    Rect clip;
};

class GUI {
public:
    static void Label(const Rect& position, std::string_view text);
    static bool Button(const Rect& position, std::string_view text);
    static void Box(const Rect& position, std::string_view text);
    // Returns the text (typing into fields is not supported yet).
    static std::string TextField(const Rect& position, std::string_view text);
    // A scroll view: the controls drawn until EndScrollView are placed in
    // viewRect's coordinates, moved by the scroll position and shown only
    // within `position`. Returns the scroll position, kept within the view
    // and moved by the mouse wheel over the area (kScrollStep pixels a
    // notch); a vertical bar shows at the right edge only while the view is
    // taller than the area.
    static Vector2 BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect);
    static void EndScrollView();
    static constexpr float kScrollStep = 20.0f;
    // Tint of the controls drawn after it (white at the start of each pass).
    static Color color();
    static void SetColor(const Color& c);
};

// Controls placed one after another from the top-left (vertically, or side
// by side inside Begin/EndHorizontal).
class GUILayout {
public:
    static void Label(std::string_view text);
    static bool Button(std::string_view text);
    static std::string TextField(std::string_view text);
    static void Space(float pixels);
    static void BeginVertical();
    static void EndVertical();
    static void BeginHorizontal();
    static void EndHorizontal();
    // The size a control with this text takes.
    static Vector2 CalcSize(std::string_view text);
};

struct GizmoLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

class Gizmos {
public:
    static Color color();
    static void SetColor(const Color& c);
    // World-space line in the current gizmo colour, kept for this frame.
    static void DrawLine(const Vector3& from, const Vector3& to);
    // The same in a given colour (what the engine's debug lines use).
    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color);
    // Lines recorded since the last pass began.
    static const std::vector<GizmoLine>& lines();
    static bool enabled();
    static void SetEnabled(bool on);
};

class GuiPass {
public:
    static bool enabled();
    static void SetEnabled(bool on);
    // Controls of the last pass, in drawing order.
    static const std::vector<GuiItem>& items();
    // The next button drawn with exactly this caption reports a press.
    static void Click(std::string_view caption);
    // Runs the pass now (the render phase does this every frame).
    static void Run();
    // Draws the recorded controls and gizmo lines over the frame; lines go
    // through the main camera (or the first camera) when there is one.
    // (A frame in memory, or a backend's frame.)
    static void DrawOverlay(FrameBuffer& frame);
    static void DrawOverlay(OverlayCanvas& frame);
};

}  // namespace engine
