// OpenGL contexts for the GL backend (internal to the engine): a headless
// one from EGL, or the SDL window's (Window.h).
#pragma once

#include <memory>
#include <string>

namespace engine {

class GlContext {
public:
    virtual ~GlContext() = default;
    // Makes it the thread's current context (nothing to do when it is).
    virtual bool MakeCurrent() = 0;
    // True for a window's context: Present shows the frame there.
    virtual bool presents() const { return false; }
    // The window's drawable size in pixels (0 x 0 headless).
    virtual void DrawableSize(int& width, int& height) const {
        width = 0;
        height = 0;
    }
    // Shows the back buffer (a window's context only).
    virtual void SwapBuffers() {}
};

// A headless OpenGL 3.3 core context from EGL: Mesa's surfaceless platform
// first, then the default display with a small pbuffer. No display server
// is needed. Null with `error` set when none can be had.
std::unique_ptr<GlContext> CreateHeadlessGlContext(std::string* error);

// The context's GL_RENDERER string (made current first); empty when it
// cannot be made current.
std::string GlRendererName(GlContext& context);

}  // namespace engine
