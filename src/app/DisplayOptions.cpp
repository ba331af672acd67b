#include "DisplayOptions.h"

#include <cstdio>
#include <string_view>

#include "engine/render/Display.h"

namespace app {

int TakeDisplayOptions(int& argc, char** argv, DisplayOptions& out) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--window") {
            out.window = true;
            continue;
        }
        std::string_view value;
        if (arg == "--screenshot") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "client: --screenshot needs a file name\n");
                return 2;
            }
            value = argv[++i];
        } else if (arg.rfind("--screenshot=", 0) == 0) {
            value = arg.substr(13);
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        if (value.empty()) {
            std::fprintf(stderr, "client: --screenshot needs a file name\n");
            return 2;
        }
        out.screenshot = std::string(value);
    }
    argc = kept;
    argv[argc] = nullptr;
    return 0;
}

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
