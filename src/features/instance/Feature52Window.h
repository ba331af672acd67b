// The window of the subsystem-52 feature that asks Module51 for its game
// info: Module51 closes it when the info reply opens Module51's window. The
// feature installs it once it exists; until then nothing is closed.
#pragma once

namespace features {

struct IFeature52Window {
    static constexpr const char* kServiceName = "features::IFeature52Window";
    virtual ~IFeature52Window() = default;
    // Closes the window when it is open (the window-open notification with
    // parameter -1 and mode 2).
    virtual void CloseFeature52Window() = 0;
};

}  // namespace features
