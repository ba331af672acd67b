#include "DisplayOptions.h"

#include <cstdio>
#include <string_view>

#include "engine/core/Log.h"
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
        if (arg == "--renderer" || arg.rfind("--renderer=", 0) == 0) {
            std::string_view value;
            if (arg == "--renderer") {
                if (i + 1 >= argc) {
                    std::fprintf(stderr, "client: --renderer needs gl or software\n");
                    return 2;
                }
                value = argv[++i];
            } else {
                value = arg.substr(11);
            }
            engine::RendererKind kind;
            if (!engine::Display::ParseRenderer(value, kind)) {
                std::fprintf(stderr, "client: --renderer needs gl or software, not '%.*s'\n", int(value.size()),
                             value.data());
                return 2;
            }
            out.renderer = std::string(value);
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
    engine::RendererKind kind;
    if (!options.renderer.empty() && engine::Display::ParseRenderer(options.renderer, kind))
        engine::Display::SetRenderer(kind);
    if (options.window) {
        std::string error;
        if (!engine::Display::OpenWindow("client", &error)) {
            std::fprintf(stderr, "client: --window: %s\n", error.c_str());
            return false;
        }
    }
    engine::Debug::Log(std::string("client: frames drawn by the ") +
                       engine::Display::RendererName(engine::Display::renderer()) + " renderer" +
                       (options.window ? " in a window" : ", headless"));
    return true;
}

bool FinishDisplay(const DisplayOptions& options) {
    bool ok = options.screenshot.empty() || engine::Display::SaveScreenshot(options.screenshot);
    engine::Display::CloseWindow();
    return ok;
}

}  // namespace app
