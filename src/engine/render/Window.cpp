/*
 * Keeps one SDL window for the whole process and shows frames in it, either through an OpenGL
 * context handed to a renderer or by copying pixels from memory into a streaming texture. Open
 * tries OpenGL when asked and falls back to the plain way, then registers Poll as an input source.
 * Poll drains SDL's queue and passes what it finds to the input, screen, application and engine
 * code. The functions share a single State, which Close releases and resets, so the window can be
 * opened again afterwards.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Screen.h"
#include "engine/render/GlContext.h"
#include "engine/render/Raster.h"

namespace engine::window {

namespace {

// An open window has either `gl`, or `renderer` with `texture`, never both kinds. A default State
// means closed.
struct State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_GLContext gl = nullptr;
    // Once set, the SdlGlContext handed out owns `gl`, and Close no longer deletes it.
    bool glTaken = false;
    int width = 0;
    // ToScreen flips y with this height, so it must follow the window: at 600, SDL's row 0 becomes
    // 599 and row 599 becomes 0.
    int height = 0;
    int inputSource = 0;  // InputEvents source id while open
};
State& S() {
    static State s;
    return s;
}

// SDL key to the engine's key code (0 for keys it has no code for).
int ToKeyCode(SDL_Keycode k) {
    // Each range relies on both sides numbering its keys in one unbroken run: SDLK_c is two past
    // SDLK_a, so it gives KeyCode::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode::A + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode::Alpha0 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode::F1 + (k - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so it cannot join this run and has its own case below.
    // Keypad 3 gives Keypad0 + 1 + 2.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return KeyCode::Keypad0 + 1 + (k - SDLK_KP_1);
    switch (k) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            if (k > 32 && k < 127) return int(k);  // punctuation keeps its ASCII code, as in the engine
            return KeyCode::None;
    }
}

// SDL counts left 1, middle 2, right 3, while the engine has left 0, right 1, middle 2, so a plain
// subtraction would swap right and middle. Further buttons just shift down by one: 4 gives 3.
int ToButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return int(b) - 1;
    }
}

// SDL's top-left window pixels to screen coordinates (bottom-left, y up).
Vector2 ToScreen(int x, int y) { return Vector2(float(x), float(S().height - 1 - y)); }

}  // namespace

namespace {

// Owns the context but only borrows the window, so its calls are valid only while that window
// exists.
class SdlGlContext final : public GlContext {
public:
    SdlGlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    ~SdlGlContext() override {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
        // With this cleared, TakeGlContext returns null for the rest of this window's life: a
        // context is given out once.
        S().gl = nullptr;
    }
    bool MakeCurrent() override {
        // Both are compared because a context can be current on another window; a match saves the
        // switch.
        if (SDL_GL_GetCurrentContext() == context_ && SDL_GL_GetCurrentWindow() == window_) return true;
        return SDL_GL_MakeCurrent(window_, context_) == 0;
    }
    bool presents() const override { return true; }
    void DrawableSize(int& width, int& height) const override { SDL_GL_GetDrawableSize(window_, &width, &height); }
    void SwapBuffers() override { SDL_GL_SwapWindow(window_); }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

// Each step runs only if the one before succeeded, so a null texture at the end stands for a
// failure of any of them. Whatever was made stays in State for Open to release through Close.
bool OpenPlain(int width, int height, const std::string& title, std::string* error) {
    State& s = S();
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
    if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
    if (s.renderer)
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!s.texture) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    return true;
}

// Unlike OpenPlain, this removes its own window on failure, since OpenPlain may follow and would
// overwrite the pointer.
bool OpenGL(int width, int height, const std::string& title, std::string* error) {
    State& s = S();
    // These attributes are global to SDL and must be set before the window is made, because they
    // affect how it is created.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (s.window) s.gl = SDL_GL_CreateContext(s.window);
    if (!s.gl) {
        // The message is read before the window is destroyed, as later SDL calls may replace it.
        if (error) *error = std::string("no OpenGL 3.3 context for the window: ") + SDL_GetError();
        if (s.window) SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    SDL_GL_SetSwapInterval(0);  // the engine paces the frames
    return true;
}

}  // namespace

// When a window is already open this succeeds at once and leaves its size, title and kind as they
// are.
bool Open(int width, int height, const std::string& title, bool gl, std::string* error, std::string* glError) {
    State& s = S();
    if (s.window) return true;
    // SDL counts the starts of a subsystem, so it is started only when not yet running.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    // OpenPlain runs when `gl` is false or OpenGL failed. In the second case Open can still return
    // true with `glError` filled.
    if (!(gl && OpenGL(width, height, title, glError)) && !OpenPlain(width, height, title, error)) {
        Close();
        return false;
    }
    s.width = width;
    s.height = height;
    s.glTaken = false;
    // Makes SDL send the text and composition events that Poll forwards.
    SDL_StartTextInput();
    // The input service polls the window right before it samples.
    s.inputSource = InputEvents::AddSource(&Poll);
    return true;
}

std::unique_ptr<GlContext> TakeGlContext() {
    State& s = S();
    if (!s.window || !s.gl || s.glTaken) return nullptr;
    s.glTaken = true;
    return std::make_unique<SdlGlContext>(s.window, s.gl);
}

// SDL's video system stays up once started: shutting it down closes the X
// connection, which unloads the OpenGL driver (a window opened later would
// load it again) and leaves the driver's own allocations without a name in
// the leak report.
void Close() {
    State& s = S();
    if (s.inputSource != 0) InputEvents::RemoveSource(s.inputSource);
    // Parts go before what they belong to: destroying the renderer also frees its textures, so the
    // texture must go first, and the window last.
    if (s.gl && !s.glTaken) SDL_GL_DeleteContext(s.gl);
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s = State{};
}

bool IsOpen() { return S().window != nullptr; }

// In the switch, `break` leads to the Push at the bottom, while `continue` moves on to the next
// SDL event and pushes nothing.
void Poll() {
    if (!IsOpen()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                Engine::RequestStop();
                continue;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
                ev.button = ToButton(e.button.button);
                ev.position = ToScreen(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                ev.type = InputEvent::Type::MouseMove;
                ev.position = ToScreen(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                ev.type = InputEvent::Type::MouseWheel;
                ev.scroll = Vector2(float(e.wheel.x), float(e.wheel.y));
                // The wheel event's x and y are scroll amounts, so the position comes from the
                // last known mouse position.
                ev.position = InputEvents::mousePosition();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                ev.keyCode = ToKeyCode(e.key.keysym.sym);
                ev.repeat = e.key.repeat != 0;
                break;
            case SDL_TEXTINPUT:
                ev.type = InputEvent::Type::Text;
                ev.text = e.text.text;
                break;
            case SDL_TEXTEDITING:  // the input method's text being composed
                ev.type = InputEvent::Type::Composition;
                ev.text = e.edit.text;
                break;
            case SDL_WINDOWEVENT:
                // A minimised or hidden window is the application in the
                // background; restored or shown again, in the foreground.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    Application::SetInBackground(true);
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    Application::SetInBackground(false);
                // Zero sizes are skipped, keeping the last usable size. The height is stored here
                // so that mouse events later in the queue are flipped with the new one.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data1 > 0 && e.window.data2 > 0) {
                    S().width = e.window.data1;
                    S().height = e.window.data2;
                    Screen::SetResolution(e.window.data1, e.window.data2, Screen::fullScreen());
                }
                // Keys, buttons and fingers held when the focus goes would
                // never see their release.
                if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) continue;
                ev.type = InputEvent::Type::FocusLost;
                break;
            default:
                continue;
        }
        InputEvents::Push(std::move(ev));
    }
}

// Does nothing for an OpenGL window, which has no renderer.
void Present(const FrameBuffer& frame) {
    State& s = S();
    if (!s.renderer || frame.width() < 1 || frame.height() < 1) return;
    int tw = 0, th = 0;
    if (s.texture) SDL_QueryTexture(s.texture, nullptr, nullptr, &tw, &th);
    // A missing texture leaves tw and th at 0, which never matches a frame of at least 1 by 1, so
    // one is made here.
    if (tw != frame.width() || th != frame.height()) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                      frame.height());
        // This frame is dropped; the texture is now null, so the next call tries again.
        if (!s.texture) return;
    }
    // The last argument is the row length in bytes, four a pixel: 800 pixels give 3200.
    SDL_UpdateTexture(s.texture, nullptr, frame.pixels().data(), frame.width() * 4);
    SDL_RenderClear(s.renderer);
    // Null rectangles stretch the whole frame over the whole window when their sizes differ.
    SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    SDL_RenderPresent(s.renderer);
}

}  // namespace engine::window
