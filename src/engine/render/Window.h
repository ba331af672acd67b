// The SDL2 window behind Display::OpenWindow (internal to the engine).
//
// Opened for OpenGL, the window carries an OpenGL 3.3 core context that the
// GL backend takes (TakeGlContext) and presents through; otherwise, or when
// no such context can be made, it shows frames from memory (Present).
#pragma once

#include <memory>
#include <string>

namespace engine {
class FrameBuffer;
class GlContext;
namespace window {
// `gl`: try for an OpenGL context first; when that fails the window opens
// without one and `glError` says why.
bool Open(int width, int height, const std::string& title, bool gl, std::string* error, std::string* glError);
void Close();
bool IsOpen();
// The window's OpenGL context, once (null when it has none or gave it).
std::unique_ptr<GlContext> TakeGlContext();
// Moves SDL's events into InputEvents; a close request stops the engine; a
// new window size becomes the screen's size.
void Poll();
// Shows a frame from memory (windows without OpenGL).
void Present(const FrameBuffer& frame);
}  // namespace window
}  // namespace engine
