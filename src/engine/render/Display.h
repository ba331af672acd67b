// The frame: what the cameras drew in the render phase, as a picture that
// can be saved or shown.
//
// Every frame's render phase (Engine.h) draws the cameras in order of depth
// into a frame of Screen::width() x Screen::height(): each camera clears
// its pixel rectangle by its clear flags, then draws the renderers on its
// culling mask's layers in order of render queue, sorting order and
// creation (Renderer.h). With no camera the frame is black. Then the
// immediate-mode GUI pass runs (Gui.h), and, when a window is shown, the
// GUI and gizmo overlay is drawn into the frame and the window shows it.
//
// The drawing itself is done by one of two backends (RenderBackend.h):
// OpenGL 3.3 (headless through EGL, in the window through SDL2) or the
// software rasteriser, the reference for golden images. GL is asked for
// unless set otherwise; ChooseDefaultRenderer picks by the driver. When no
// OpenGL context can be had, the first frame says so in one log line and
// the software backend draws instead.
//
// Headless is the default: no display is needed, and SDL is only started by
// OpenWindow.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class FrameBuffer;
struct BackendStats;

enum class RendererKind { GL = 0, Software = 1 };

class Display {
public:
    // The last rendered frame (empty before the first render); a GL frame
    // is read back from the GPU here when it changed since the last read.
    static const FrameBuffer& frame();
    // Writes the last frame as an RGB PNG; false (and an error in the log)
    // when there is no frame yet or the file cannot be written.
    static bool SaveScreenshot(const std::string& path);

    // Off: the render phase still gives every camera's renderers their
    // OnWillRenderObject, but draws nothing (for tests that do not look at
    // pictures). On by default.
    static bool rasterEnabled();
    static void SetRasterEnabled(bool on);
    // Draws the frame now (the render phase calls this).
    static void Render();
    // Frames rendered since start.
    static int renderedFrames();

    // The backend asked for (GL unless set); a change takes effect at the
    // next frame, and a shown window is opened anew for it.
    static void SetRenderer(RendererKind kind);
    static RendererKind requestedRenderer();
    // The backend drawing the frames (after a fall-back to software), made
    // now when no frame has been drawn yet.
    static RendererKind renderer();
    // The renderer by default, chosen before the first frame (after the
    // window is opened, when there is one): OpenGL on a hardware driver, the
    // software renderer where the OpenGL driver is itself a software
    // rasteriser (or there is no OpenGL at all). Returns why, for the log.
    static std::string ChooseDefaultRenderer();
    // Whether an OpenGL renderer string (GL_RENDERER) names a driver that
    // rasterises on the CPU: llvmpipe, softpipe or swrast, in any case.
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
    // "gl" and "software".
    static const char* RendererName(RendererKind kind);
    static bool ParseRenderer(std::string_view name, RendererKind& out);
    // The counters of the backend in use (RenderBackend.h).
    static const BackendStats& backendStats();

    // A window showing every frame, whose mouse and keys go to InputEvents;
    // closing it asks the engine to stop. False with `error` set when no
    // window can be opened (no display).
    static bool OpenWindow(const std::string& title, std::string* error = nullptr);
    static void CloseWindow();
    static bool windowOpen();
};

namespace detail {
// Puts the render and input hooks into the frame (once); cameras and
// renderers call it when they are made.
void EnsureRenderHooks();
// For tests: every OpenGL context fails as on a machine without a driver,
// from the next backend made on (Display::SetRenderer makes one anew).
void SetGLBlockedForTesting(bool blocked);
}  // namespace detail

}  // namespace engine
