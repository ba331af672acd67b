// The screen (a phone's, 1136 x 640 points by default) and the clipboard.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 are refused with a warning.
    static void SetResolution(int width, int height, bool fullscreen);
    static bool fullScreen();
    static float dpi();
    static void SetDpi(float dpi);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    // Whether the pointer is held at the window's centre (off at start).
    static bool lockCursor();
    static void SetLockCursor(bool locked);
};

// The system clipboard, kept inside the process.
class Clipboard {
public:
    static std::string systemCopyBuffer();
    static void SetSystemCopyBuffer(std::string_view text);
};

}  // namespace engine
