/*
 * Creates an OpenGL 3.3 core context that needs no window. The first request opens the
 * process-wide display, preferring Mesa's surfaceless platform over the default display, and later
 * requests reuse that result, even a failed one. The choice decides the rest: a surfaceless
 * context is bound without a surface, any other gets a 1x1 pbuffer. The returned object owns
 * context and surface but not the display.
 */
#include "engine/render/GlContext.h"

#include <cstdio>

#include <epoxy/egl.h>

namespace engine {

namespace {

// eglGetError returns the status of the latest EGL call on this thread and resets it, so call this
// directly after the failure. A code of 0x3003 ends the text as "(EGL error 0x3003)".
std::string EglError(const char* what) {
    char buf[96];
    std::snprintf(buf, sizeof(buf), "%s failed (EGL error 0x%04x)", what, unsigned(eglGetError()));
    return buf;
}

// One EGL display for the whole run. It is never terminated: drivers
// unload their code on eglTerminate, and the program's end frees it all.
struct EglDisplay {
    EGLDisplay display = EGL_NO_DISPLAY;
    bool surfaceless = false;
    std::string error;

    EglDisplay() {
        if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
                surfaceless = true;
                return;
            }
        }
        // Also reached when the surfaceless display exists but fails to initialise; its handle is
        // overwritten here.
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY) {
            error = "no EGL display";
            return;
        }
        if (!eglInitialize(display, nullptr, nullptr)) {
            error = EglError("eglInitialize");
            // Callers test only display for failure, so it must be reset along with setting error.
            display = EGL_NO_DISPLAY;
        }
    }
};

EglDisplay& EglDisplays() {
    static auto* d = new EglDisplay;  // see above: kept to the end
    return *d;
}

class EglContext final : public GlContext {
public:
    EglContext(EGLDisplay d, EGLContext c, EGLSurface s) : display_(d), context_(c), surface_(s) {}
    ~EglContext() override {
        // EGL puts off destroying a context or surface that is still current, so unbind first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
    }
    bool MakeCurrent() override {
        if (eglGetCurrentContext() == context_) return true;
        return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
    }

private:
    EGLDisplay display_;
    EGLContext context_;
    EGLSurface surface_;
};

}  // namespace

std::unique_ptr<GlContext> CreateHeadlessGlContext(std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<GlContext> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    EglDisplay& d = EglDisplays();
    if (d.display == EGL_NO_DISPLAY) return fail(d.error);
    // The bound API is per-thread state and starts as OpenGL ES; eglCreateContext follows it.
    if (!eglBindAPI(EGL_OPENGL_API)) return fail(EglError("eglBindAPI(OpenGL)"));
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed with zero matches, hence the separate count test.
    if (!eglChooseConfig(d.display, configAttribs, &config, 1, &count) || count < 1) {
        if (!d.surfaceless) return fail("no EGL configuration for OpenGL");
        config = nullptr;  // surfaceless contexts need none
    }
    const EGLint contextAttribs[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(d.display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) return fail(EglError("eglCreateContext(OpenGL 3.3 core)"));
    EGLSurface surface = EGL_NO_SURFACE;
    if (!d.surfaceless) {
        const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(d.display, config, pbufferAttribs);
        if (surface == EGL_NO_SURFACE) {
            // Fetch the error before eglDestroyContext, which would replace it with its own
            // status.
            std::string why = EglError("eglCreatePbufferSurface");
            eglDestroyContext(d.display, context);
            return fail(why);
        }
    }
    // From here the object owns both handles, so a failed MakeCurrent frees them on return.
    auto ctx = std::make_unique<EglContext>(d.display, context, surface);
    if (!ctx->MakeCurrent()) return fail(EglError("eglMakeCurrent"));
    return ctx;
}

}  // namespace engine
