/*
 * Keeps the display settings and the clipboard text in one process-wide record that the static
 * accessors read and write. The setters shown change this record and nothing else. The clipboard
 * text is guarded by a mutex; the other fields are read and written without a lock.
 */
#include "engine/input/Screen.h"

#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1136;
    int height = 640;
    bool fullScreen = true;
    float dpi = 326.0f;
    int sleepTimeout = SleepTimeout::SystemSetting;
    bool lockCursor = false;
    std::mutex clipboardMutex;
    std::string clipboard;
};

// A function-local static is built on first use, so code that runs during static initialisation
// can call in too.
ScreenState& ScreenData() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return ScreenData().width; }
int Screen::height() { return ScreenData().height; }
bool Screen::fullScreen() { return ScreenData().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullscreen) {
    // Both sides are checked before either is stored, so a refused call leaves size and
    // full-screen flag as they were.
    if (width < 1 || height < 1) {
        Debug::LogWarning("Screen.SetResolution: invalid size " + std::to_string(width) + " x " +
                          std::to_string(height));
        return;
    }
    ScreenState& s = ScreenData();
    s.width = width;
    s.height = height;
    s.fullScreen = fullscreen;
}

float Screen::dpi() { return ScreenData().dpi; }
void Screen::SetDpi(float dpi) { ScreenData().dpi = dpi; }
int Screen::sleepTimeout() { return ScreenData().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { ScreenData().sleepTimeout = timeout; }
bool Screen::lockCursor() { return ScreenData().lockCursor; }
void Screen::SetLockCursor(bool locked) { ScreenData().lockCursor = locked; }

std::string Clipboard::systemCopyBuffer() {
    ScreenState& s = ScreenData();
    // The returned copy is made before the lock is released.
    std::lock_guard lock(s.clipboardMutex);
    return s.clipboard;
}

void Clipboard::SetSystemCopyBuffer(std::string_view text) {
    ScreenState& s = ScreenData();
    std::lock_guard lock(s.clipboardMutex);
    s.clipboard = std::string(text);
}

}  // namespace engine
