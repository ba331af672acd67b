#include "DisplayOptions.h"

#include <cstdio>
#include <string_view>

#include "engine/render/Display.h"

namespace app {

bool StartDisplay(const DisplayOptions& options) {
    if (!options.window) return true;
    std::string error;
    if (!engine::Display::OpenWindow("client", &error)) {
        std::fprintf(stderr, "client: --window: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool FinishDisplay(const DisplayOptions& options) {
    bool ok = options.screenshot.empty() || engine::Display::SaveScreenshot(options.screenshot);
    engine::Display::CloseWindow();
    return ok;
}

}  // namespace app
