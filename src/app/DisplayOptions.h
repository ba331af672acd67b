// The client's picture options:
//   --screenshot FILE   write the last frame as a PNG when the run ends
//   --window            show the frames in a window (needs a display) and
//                       play the sound on the sound device (none: silent);
//                       closing the window ends the run
//   --renderer gl|software  the backend that draws the frames: OpenGL or
//                       the software rasteriser. Without it, OpenGL on a
//                       hardware driver and the software rasteriser where
//                       the driver is a software one (llvmpipe, softpipe,
//                       swrast) or no OpenGL context can be had
// Headless, without a window, is the default.
#pragma once

#include <string>

namespace app {

struct DisplayOptions {
    std::string screenshot;  // empty: none
    bool window = false;
    std::string renderer;  // empty: the default
};

// Sets the renderer and opens the window when asked for; false after a
// one-line error.
bool StartDisplay(const DisplayOptions& options);
// Writes the screenshot when asked for; false when it could not be written
// (the reason is in the log).
bool FinishDisplay(const DisplayOptions& options);

}  // namespace app
