#include "DisplayOptions.h"

#include <cstdio>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"

namespace app {

bool StartDisplay(const DisplayOptions& options) {
    engine::RendererKind kind;
    const bool chosen = !options.renderer.empty() && engine::Display::ParseRenderer(options.renderer, kind);
    if (chosen) engine::Display::SetRenderer(kind);
    if (options.window) {
        std::string error;
        if (!engine::Display::OpenWindow("client", &error)) {
            std::fprintf(stderr, "client: --window: %s\n", error.c_str());
            return false;
        }
        // The shown window is heard as well: its sound goes to the sound
        // device. Without one the run goes on silent (the null sink).
        if (engine::Audio::OpenDevice(&error))
            engine::Debug::Log("client: sound played on the sound device");
        else
            engine::Debug::LogWarning("client: " + error + "; the window runs without sound");
    }
    // Without --renderer the driver decides (after the window is open, so
    // that its own context is the one looked at).
    const std::string why = chosen ? std::string("as --renderer asks") : engine::Display::ChooseDefaultRenderer();
    engine::Debug::Log(std::string("client: frames drawn by the ") +
                       engine::Display::RendererName(engine::Display::renderer()) + " renderer" +
                       (options.window ? " in a window" : ", headless") + ": " + why);
    return true;
}

bool FinishDisplay(const DisplayOptions& options) {
    bool ok = options.screenshot.empty() || engine::Display::SaveScreenshot(options.screenshot);
    engine::Audio::CloseDevice();
    engine::Display::CloseWindow();
    return ok;
}

}  // namespace app
