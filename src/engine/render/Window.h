// The SDL2 window behind Display::OpenWindow (internal to the engine).
#pragma once

#include <string>

namespace engine {
class FrameBuffer;
namespace window {
bool Open(int width, int height, const std::string& title, std::string* error);
void Close();
bool IsOpen();
// Moves SDL's events into InputEvents; a close request stops the engine.
void Poll();
void Present(const FrameBuffer& frame);
}  // namespace window
}  // namespace engine
